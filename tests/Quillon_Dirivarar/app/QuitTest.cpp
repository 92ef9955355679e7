// SPDX-License-Identifier: GPL-3.0-or-later
#include "Quillon_Dirivarar/media/MediaFixtures.h"

#include "app/AppWork.h"
#include "media/FFmpegSession.h"

#include <QCoreApplication>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

namespace {

using Extraction = WorkResult<std::optional<int>>;

// Ten minutes of tone made into a 16 kHz mono WAV at the pace of playback.
std::optional<int> extractLongTone(const QString& wavPath, const CancelToken& cancel, const Progress& progress) {
    FFmpegSession session(FFmpegSession::Program::ffmpeg, {"-re", "-f", "lavfi", "-i", "sine=f=440:d=600", "-y", "-ar",
                                                           "16000", "-ac", "1", "-c:a", "pcm_s16le", wavPath});
    session.run(cancel, [&progress](double ms) { progress(ms); });
    return session.returnCode();
}

TEST(QuitTest, QuittingDuringAnExtractionLeavesNoProcessOrThreadBehind) {
    MediaFixtures media;
    AppWork work;
    QObject view; // what shows the extraction
    QList<QThread*> deliveredOn;
    bool running = false;
    std::optional<Extraction> outcome;
    work.runner().run(
        &view,
        [wav = media.path("long.wav")](const CancelToken& cancel, const Progress& progress) {
            return extractLongTone(wav, cancel, progress);
        },
        [&](const Extraction& result) {
            deliveredOn << QThread::currentThread();
            outcome = result;
        },
        [&](double) {
            deliveredOn << QThread::currentThread();
            running = true;
        });
    ASSERT_TRUE(QTest::qWaitFor([&] { return running; }, 30000));
    const qint64 pid = waitForChildProcess("ffmpeg");
    ASSERT_NE(pid, 0);

    // The tone runs ten minutes at its own pace: a quit that waited for it
    // instead of cancelling it would outlast the hang report's limit.
    work.shutDown();

    EXPECT_FALSE(processExists(pid));
    EXPECT_EQ(work.activeThreadCount(), 0);
    // The result came during the wait, as a cancellation and not a success.
    ASSERT_TRUE(outcome.has_value());
    EXPECT_TRUE(outcome->cancelled);
    EXPECT_FALSE(outcome->succeeded());
    EXPECT_EQ(outcome->value, std::optional<int>(255));
    for (QThread* thread : deliveredOn)
        EXPECT_EQ(thread, qApp->thread());
}

} // namespace
