// SPDX-License-Identifier: GPL-3.0-or-later
#include "dict/views/DictBottomStatusBarView.h"

#include "dict/DictConfViewModel.h"
#include "shared/ui/UiColors.h"
#include "texts/Texts.h"
#include "velkkit/Colours.h"
#include "velkkit/KitViews.h"
#include "velkkit/MText.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

namespace {
// The footnote size against the body text's, as the platform's type scale has it.
constexpr double kFootnoteScale = 10.0 / 13.0;
} // namespace

// The count is not kept here: the label is filled once from the model and again on each
// matchedRecordsChanged, both times through showCount. The model is held by reference, so it has
// to outlive the view.
DictBottomStatusBarView::DictBottomStatusBarView(DictConfViewModel& vm, QWidget* parent) : QWidget(parent), m_vm(vm) {
    setObjectName(QStringLiteral("dictStatusBar"));
    setMinimumHeight(20);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 6, 6, 6);
    row->setSpacing(10);
    m_label = new QLabel(this);
    m_label->setObjectName(QStringLiteral("dictStatusCount"));
    QFont font = m_label->font();
    // A body font of 13 points gives 10 here. The floor of 7 catches small fonts (9 points would
    // give about 6.9) and a font sized in pixels, whose pointSizeF is -1 and would turn into a
    // negative size.
    font.setPointSizeF(std::max(7.0, font.pointSizeF() * kFootnoteScale));
    m_label->setFont(font);
    UiColors::setThemedTextColor(m_label, &UiColors::secondaryLabel);
    row->addStretch();
    row->addWidget(m_label);
    row->addStretch();
    showCount();
    connect(&m_vm, &DictConfViewModel::matchedRecordsChanged, this, &DictBottomStatusBarView::showCount);
    // Both painted colours are looked up in paintEvent, so a repaint is enough after a theme
    // change.
    UiColors::onThemeChanged(this, [this] { update(); });
}

QString DictBottomStatusBarView::countText(qint64 count) {
    return Texts::counted("textNItems", count);
}

QString DictBottomStatusBarView::text() const {
    return m_label->text();
}

void DictBottomStatusBarView::showCount() {
    m_label->setText(countText(m_vm.matchedRecords()));
}

// The background goes first because the line is drawn at 0.3 opacity and has to blend with the
// window colour beneath it.
void DictBottomStatusBarView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    QColor line = Color::fromLightHexDarkHex(QStringLiteral("#aaaaaa"), QStringLiteral("#000000")).resolved();
    line.setAlphaF(0.3f);
    painter.fillPath(edgeBorderPath(QRectF(rect()), 1, {RectEdge::top}), line);
}
