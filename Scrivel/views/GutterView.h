// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

// The strip left of the text with the line numbers: the theme's gutter
// background, a hairline along its trailing edge, each line's number
// right-aligned and centred on its first row, the caret's lines in the
// selected-lines colours.
namespace Scrivel {

class TextView;

class GutterView : public QWidget {
    Q_OBJECT
public:
    explicit GutterView(TextView* textView);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    TextView* m_textView;
};

} // namespace Scrivel
