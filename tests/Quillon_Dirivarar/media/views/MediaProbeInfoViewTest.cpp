// SPDX-License-Identifier: GPL-3.0-or-later
#include "media/views/MediaProbeInfoView.h"

#include "shared/ui/ViewOverlay.h"
#include "texts/Texts.h"

#include "Quillon_Dirivarar/subtitles/QStringPrinting.h"

#include <QCoreApplication>
#include <QLabel>

#include <gtest/gtest.h>

namespace {

// Shows that the media info view draws one row per entry in list order, and that a new list fully
// replaces the old one. This helper walks the view's own entries, finds each row by uuid and
// reduces it to "name=value". A row that is missing, or does not hold exactly two labels, is left
// out, so the caller's comparison fails on a shorter list.
QStringList rowTexts(const MediaProbeInfoView& view) {
    QCoreApplication::processEvents(); // lays the new rows out
    QStringList texts;
    for (const QCProbeInfo& info : view.mediaProbeInfos()) {
        const QWidget* row = view.rowWidget(info.uuid);
        if (!row)
            continue;
        const auto labels = row->findChildren<QLabel*>();
        if (labels.size() != 2)
            continue;
        // Names left, values right-aligned in the rest of the row.
        EXPECT_LT(labels[0]->geometry().left(), labels[1]->geometry().left());
        EXPECT_TRUE(labels[1]->alignment() & Qt::AlignTrailing);
        texts << labels[0]->text() + "=" + labels[1]->text();
    }
    return texts;
}

TEST(MediaProbeInfoViewTest, ShowsRowsInListOrderAndFollowsNewLists) {
    MediaProbeInfoView view;
    view.resize(400, 300);
    view.show();
    const auto title = view.findChild<QLabel*>("mediaInfoTitle");
    ASSERT_TRUE(title);
    EXPECT_EQ(title->text(), Texts::textMediaInfo());
    EXPECT_GE(view.minimumWidth(), 250);
    EXPECT_TRUE(ViewOverlay::find(view.findChild<QWidget*>("mediaInfoRows"), "roundedBorder"));

    // Two entries share the name "Codec", so only the uuid tells their rows apart.
    view.setMediaProbeInfos({{"Duration", "00:01:02", "a"}, {"Codec", "h264", "b"}, {"Codec", "aac", "c"}});
    EXPECT_EQ(rowTexts(view), QStringList({"Duration=00:01:02", "Codec=h264", "Codec=aac"}));

    view.setMediaProbeInfos({{"Size", "2 MB", "d"}});
    EXPECT_EQ(rowTexts(view), QStringList({"Size=2 MB"}));
    // The uuid of a replaced entry must no longer lead to a row.
    EXPECT_FALSE(view.rowWidget("a"));

    view.setMediaProbeInfos({});
    EXPECT_TRUE(view.findChild<QWidget*>("mediaInfoRows")->findChildren<QLabel*>().isEmpty());
    EXPECT_TRUE(title->isVisible());
}

} // namespace
