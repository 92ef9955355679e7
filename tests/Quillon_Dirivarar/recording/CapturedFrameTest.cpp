// SPDX-License-Identifier: GPL-3.0-or-later
#include "recording/CapturedFrame.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Feeds makeCapturedFrame one sample, whole or with a single thing spoiled, and checks whether a
// frame comes out. The first test reads the values back from the frame. The second applies one
// change to a fresh sample per case and expects no frame; since the unchanged sample passes the
// first test, a refusal can be put down to that change.
CapturedVideoSample completeSample() {
    CapturedVideoSample s;
    s.surface = std::make_shared<QImage>(4, 4, QImage::Format_RGB32);
    // The list holds one map, which the cases below reach as [0]. The status goes in as a qint64
    // because the same value as text has to be refused.
    s.attachments = QList<QVariantMap>{{
        {CapturedVideoSample::kStatus, qint64(CapturedVideoSample::complete)},
        {CapturedVideoSample::kContentRect,
         QVariantMap{{"x", 0.0}, {"y", 10.0}, {"width", 1920.0}, {"height", 1080.0}}},
        {CapturedVideoSample::kContentScale, 1.0},
        {CapturedVideoSample::kScaleFactor, 2.0},
    }};
    return s;
}

} // namespace

TEST(CapturedFrame, ACompleteSampleGivesItsFrame) {
    const auto frame = makeCapturedFrame(completeSample());
    // An assertion, because the lines below dereference the result.
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->contentRect, QRectF(0, 10, 1920, 1080));
    EXPECT_DOUBLE_EQ(frame->scaleFactor, 2.0);
    EXPECT_DOUBLE_EQ(frame->contentScale, 1.0);
    EXPECT_TRUE(frame->surface);
}

TEST(CapturedFrame, AnythingMissingOrOfAnotherTypeGivesNothing) {
    // The last two cases differ: one sample has no list at all, the other has a list without an
    // element 0, so both have to be checked before the map is read.
    const QList<std::pair<const char*, std::function<void(CapturedVideoSample&)>>> cases{
        {"idle",
         [](auto& s) { (*s.attachments)[0][CapturedVideoSample::kStatus] = qint64(CapturedVideoSample::idle); }},
        {"blank",
         [](auto& s) { (*s.attachments)[0][CapturedVideoSample::kStatus] = qint64(CapturedVideoSample::blank); }},
        {"suspended",
         [](auto& s) { (*s.attachments)[0][CapturedVideoSample::kStatus] = qint64(CapturedVideoSample::suspended); }},
        {"started",
         [](auto& s) { (*s.attachments)[0][CapturedVideoSample::kStatus] = qint64(CapturedVideoSample::started); }},
        {"stopped",
         [](auto& s) { (*s.attachments)[0][CapturedVideoSample::kStatus] = qint64(CapturedVideoSample::stopped); }},
        {"status as text", [](auto& s) { (*s.attachments)[0][CapturedVideoSample::kStatus] = QString("0"); }},
        {"no shared picture", [](auto& s) { s.surface.reset(); }},
        {"no rectangle", [](auto& s) { (*s.attachments)[0].remove(CapturedVideoSample::kContentRect); }},
        {"rectangle short of a side",
         [](auto& s) {
             (*s.attachments)[0][CapturedVideoSample::kContentRect] = QVariantMap{{"x", 0.0}};
         }},
        {"no scale factor", [](auto& s) { (*s.attachments)[0].remove(CapturedVideoSample::kScaleFactor); }},
        {"scale as text", [](auto& s) { (*s.attachments)[0][CapturedVideoSample::kContentScale] = QString("1"); }},
        {"no attachments", [](auto& s) { s.attachments.reset(); }},
        {"empty attachments", [](auto& s) { s.attachments->clear(); }},
    };
    for (const auto& [name, change] : cases) {
        // Built anew in each round, so that no change carries over into the next case.
        CapturedVideoSample s = completeSample();
        change(s);
        EXPECT_FALSE(makeCapturedFrame(s)) << name;
    }
}
