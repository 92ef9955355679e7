// SPDX-License-Identifier: GPL-3.0-or-later
#include "velkkit/SysContainerViews.h"

#include <QApplication>
#include <QBoxLayout>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>

#include <gtest/gtest.h>

TEST(SysContainerViews, BoxArrangesItsContentWithTheInset) {
    for (const bool row : {false, true}) {
        // Created without a parent: the box takes it over, as the parent check below confirms, and
        // deletes it at the end of each round.
        auto* content = new QLabel(QStringLiteral("inside"));
        MSysRoundedContainerView box(content, row, 12);
        auto* layout = qobject_cast<QBoxLayout*>(box.layout());
        ASSERT_TRUE(layout);
        EXPECT_EQ(layout->direction(), row ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
        EXPECT_EQ(layout->contentsMargins(), QMargins(12, 12, 12, 12));
        EXPECT_EQ(content->parentWidget(), &box);
    }
}

TEST(SysContainerViews, AFieldInsideTheBoxStandsOutFromTheBoxInEitherScheme) {
    // The palette is shared by the whole application, so it is put back at the end for the tests
    // that follow.
    const QPalette original = QApplication::palette();
    for (const bool dark : {true, false}) {
        QPalette scheme = original;
        scheme.setColor(QPalette::Window, dark ? QColor(50, 50, 50) : QColor(236, 236, 236));
        scheme.setColor(QPalette::Base, dark ? QColor(30, 30, 30) : QColor(255, 255, 255));
        QApplication::setPalette(scheme);
        auto* field = new QLineEdit;
        // Without a frame the pixel read from the field is its fill and not a border.
        field->setFrame(false);
        MSysRoundedContainerView box(field, false, 16);
        box.resize(200, 60);
        const QImage picture = box.grab().toImage();
        // At x 8 the point lies within the inset of 16 and shows the box; x 100 is the middle of
        // the field.
        const QColor boxFill = picture.pixelColor(8, 30);
        const QColor fieldFill = picture.pixelColor(100, 30);
        EXPECT_EQ(boxFill, scheme.color(QPalette::Base)) << dark;
        EXPECT_NE(fieldFill, boxFill) << dark;
    }
    QApplication::setPalette(original);
}

TEST(SysContainerViews, LineSpacingLimitsTheLinesAndKeepsTheWords) {
    QLabel label(QStringLiteral("one <two>\nthree"));
    // The text comes out as markup, so its own angle brackets must be escaped and its line break
    // turned into a tag.
    sysLineSpacing(&label, 5, 6);
    EXPECT_TRUE(label.wordWrap());
    EXPECT_TRUE(label.text().contains(QStringLiteral("&lt;two&gt;<br>three")));
    const double line = QFontMetricsF(label.font()).height() + 6;
    // The limit is five lines of font height plus 6; the extra 1 allows for rounding up.
    EXPECT_LE(label.maximumHeight(), int(line * 5) + 1);
    EXPECT_GE(label.maximumHeight(), int(line * 5));
}
