// SPDX-License-Identifier: GPL-3.0-or-later
#include "velkkit/SysContainerViews.h"

#include <QBoxLayout>
#include <QFontMetricsF>
#include <QLabel>

#include <gtest/gtest.h>

TEST(SysContainerViews, BoxArrangesItsContentWithTheInset) {
    for (const bool row : {false, true}) {
        auto* content = new QLabel(QStringLiteral("inside"));
        MSysRoundedContainerView box(content, row, 12);
        auto* layout = qobject_cast<QBoxLayout*>(box.layout());
        ASSERT_TRUE(layout);
        EXPECT_EQ(layout->direction(), row ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
        EXPECT_EQ(layout->contentsMargins(), QMargins(12, 12, 12, 12));
        EXPECT_EQ(content->parentWidget(), &box);
    }
}

TEST(SysContainerViews, LineSpacingLimitsTheLinesAndKeepsTheWords) {
    QLabel label(QStringLiteral("one <two>\nthree"));
    sysLineSpacing(&label, 5, 6);
    EXPECT_TRUE(label.wordWrap());
    EXPECT_TRUE(label.text().contains(QStringLiteral("&lt;two&gt;<br>three")));
    const double line = QFontMetricsF(label.font()).height() + 6;
    EXPECT_LE(label.maximumHeight(), int(line * 5) + 1);
    EXPECT_GE(label.maximumHeight(), int(line * 5));
}
