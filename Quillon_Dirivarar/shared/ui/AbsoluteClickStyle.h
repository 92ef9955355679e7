// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProxyStyle>

// A slider's style in which a press beside the handle puts the handle there
// and drags it from there (a position bar: a click goes where it was made),
// where the base style would step by a page. Owned by the slider it is set on.
class AbsoluteClickStyle : public QProxyStyle {
public:
    explicit AbsoluteClickStyle(QStyle* base) : QProxyStyle(base ? base->name() : QString()) {}
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == QStyle::SH_Slider_AbsoluteSetButtons)
            return Qt::LeftButton;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};
