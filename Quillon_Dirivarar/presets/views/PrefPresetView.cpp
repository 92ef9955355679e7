// SPDX-License-Identifier: GPL-3.0-or-later
#include "presets/views/PrefPresetView.h"

#include "prefs/views/MoreLines.h"
#include "shared/MIcons.h"
#include "shared/ui/SharedViewModifiers.h"
#include "shared/ui/UiColors.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Lays out a heading, a hint with a second paragraph that can be unfolded, and the preset list.
// The launch count sets the starting state: 29 shows both paragraphs, 30 shows the unfold button
// instead. A click on the button leads to showMore, which swaps the button for the paragraph,
// while an event filter recolours its icon as the pointer enters and leaves.
constexpr qint64 foldedFromLaunch = 30;

// Tints the unfold button with the accent colour while the pointer is over it.
class HoverTint : public QObject {
public:
    // The button is the filter's parent and deletes it, so the raw pointer stays valid. Painting
    // here gives the button its first icon, before any pointer event.
    explicit HoverTint(QToolButton* button) : QObject(button), m_button(button) { paint(false); }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Enter)
            paint(true);
        else if (event->type() == QEvent::Leave)
            paint(false);
        // Returning false lets the button handle the event too, so its own hover and press
        // behaviour goes on.
        return false;
    }

private:
    void paint(bool hovered) {
        const QColor color = hovered ? UiColors::accent() : UiColors::primaryLabel();
        const QIcon symbol = MIcons::symbolIcon(QStringLiteral("ellipsis.message"));
        QPixmap tinted = symbol.pixmap(QSize(12, 12), m_button->devicePixelRatioF());
        QPainter painter(&tinted);
        // SourceIn keeps the alpha of the drawn symbol and replaces its colour, so the fill tints
        // the glyph and leaves its surroundings transparent.
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        // The rect counts device pixels while the painter works in logical ones: at a ratio of 2
        // it is 24 by 24 over a 12 by 12 area, which still covers the whole symbol.
        painter.fillRect(tinted.rect(), color);
        painter.end();
        m_button->setIcon(QIcon(tinted));
    }
    QToolButton* m_button;
};

} // namespace

PrefPresetView::PrefPresetView(PresetStore& store, PresetListView::Hooks hooks, qint64 launchCount, QWidget* parent)
    : QWidget(parent), m_showMore(launchCount < foldedFromLaunch) {
    setObjectName(QStringLiteral("prefPresetView"));
    auto* column = new QVBoxLayout(this);
    column->setSpacing(18);
    QMargins margins = column->contentsMargins();
    // Adds 6 pixels to the style's own bottom margin instead of replacing it.
    margins.setBottom(margins.bottom() + 6);
    column->setContentsMargins(margins);

    auto* heading = new QHBoxLayout;
    heading->addWidget(MoreLines::title(MText::sysPreset(), this));
    heading->addStretch(1);
    column->addLayout(heading);

    auto* hints = new QVBoxLayout;
    hints->setSpacing(6);
    auto* first = new QHBoxLayout;
    first->addWidget(MoreLines::note(Texts::textWeRecommendUsingThePresetFeatureAfterYouAreF(), this), 1);
    m_unfold = new QToolButton(this);
    m_unfold->setObjectName(QStringLiteral("presetHintMore"));
    m_unfold->setAutoRaise(true);
    m_unfold->setFixedSize(16, 16);
    m_unfold->setIconSize(QSize(12, 12));
    m_unfold->setCursor(Qt::PointingHandCursor);
    m_unfold->installEventFilter(new HoverTint(m_unfold));
    connect(m_unfold, &QToolButton::clicked, this, &PrefPresetView::showMore);
    first->addWidget(m_unfold, 0, Qt::AlignTop);
    hints->addLayout(first);
    m_more = MoreLines::note(Texts::textIfYouOnlyUseASingleLanguageAndFixedParameter(), this);
    hints->addWidget(m_more);
    column->addLayout(hints);

    m_list = new PresetListView(store, std::move(hooks), this);
    // The border goes on the table alone, not on the whole list view.
    RoundedBorderModifier{12}.apply(m_list->table());
    column->addWidget(m_list, 1);

    // Button and second paragraph are opposites: exactly one of them is meant to show, here and in
    // showMore.
    m_unfold->setVisible(!m_showMore);
    m_more->setVisible(m_showMore);
}

// Nothing sets the flag back, so the paragraph stays unfolded for as long as this pane object
// lives.
void PrefPresetView::showMore() {
    m_showMore = true;
    m_unfold->hide();
    m_more->show();
}
