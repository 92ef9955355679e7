// SPDX-License-Identifier: GPL-3.0-or-later
#include "velkkit/SysContainerViews.h"

#include <QBoxLayout>
#include <QFontMetricsF>
#include <QLabel>

#include <cmath>

MSysRoundedContainerView::MSysRoundedContainerView(QWidget* contentView, bool isHStack, int padding, QWidget* parent)
    : QFrame(parent), m_contentView(contentView), m_isHStack(isHStack), m_padding(padding) {
    setObjectName(QStringLiteral("MSysRoundedContainerView"));
    setFrameShape(QFrame::StyledPanel);
    setStyleSheet(QStringLiteral("#MSysRoundedContainerView { border: 1px solid palette(mid); border-radius: 8px; "
                                 "background: palette(base); }"));
    auto* layout = new QBoxLayout(isHStack ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom, this);
    layout->setContentsMargins(padding, padding, padding, padding);
    if (contentView)
        layout->addWidget(contentView);
}

void sysLineSpacing(QLabel* label, int maxLines, double lineSpacing) {
    label->setWordWrap(true);
    const QFontMetricsF metrics(label->font());
    const double line = metrics.height() + lineSpacing;
    // Rich text carries the spacing between lines; plain text keeps its words.
    if (label->textFormat() != Qt::RichText) {
        const QString text = label->text().toHtmlEscaped().replace(u'\n', QStringLiteral("<br>"));
        label->setTextFormat(Qt::RichText);
        label->setText(QStringLiteral("<div style=\"line-height:%1px\">%2</div>").arg(std::lround(line)).arg(text));
    }
    label->setMaximumHeight(int(std::ceil(line * maxLines)));
}
