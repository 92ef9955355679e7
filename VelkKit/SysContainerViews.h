// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFrame>

class QLabel;

// The kit's container box: its content in a box with rounded corners in the
// system's style, arranged in a row or a column with the given inset.
class MSysRoundedContainerView : public QFrame {
    Q_OBJECT
public:
    MSysRoundedContainerView(QWidget* contentView, bool isHStack = false, int padding = 8, QWidget* parent = nullptr);

    QWidget* contentView() const { return m_contentView; }
    bool isHStack() const { return m_isHStack; }
    int padding() const { return m_padding; }

private:
    QWidget* m_contentView;
    bool m_isHStack;
    int m_padding;
};

// Limits a label to maxLines lines (the rest is cut) and sets the space
// between its lines in points.
void sysLineSpacing(QLabel* label, int maxLines, double lineSpacing);
