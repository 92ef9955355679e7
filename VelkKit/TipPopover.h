// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFrame>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

// A click on a small view (usually an info icon beside a setting) opens a
// popover with an explanation; a second click, a click elsewhere or Escape
// closes it. While the pointer rests on the view, its tooltip says to click.
//
//   tooltipOnClick(infoIcon, tr("What this setting does…"));
//   tooltipOnClick(infoIcon, command, 500, 4, /*copyButton=*/true);
//
// Main thread only.

// The popover window (a Qt::Popup); built anew on every opening.
class TipPopover : public QFrame {
    Q_OBJECT
public:
    TipPopover(QWidget* anchor, QWidget* content);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    // Return and Enter press the content's default button, if it has one.
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPointer<QWidget> m_anchor;
};

// Watches one anchor view: each left click toggles the popover. Owned by the anchor.
class TipsOnClickModifier : public QObject {
    Q_OBJECT
public:
    // Builds the popover's content; `close` closes the popover from inside.
    using ContentBuilder = std::function<QWidget*(std::function<void()> close)>;

    TipsOnClickModifier(QWidget* anchor, const QString& tips, ContentBuilder content,
                        std::optional<Qt::Edge> edge = std::nullopt);

    bool isShown() const { return m_popover && m_popover->isVisible(); }
    TipPopover* popover() const { return m_popover; }
    void toggle();
    void open();
    void close();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void place();

    QWidget* m_anchor;
    ContentBuilder m_content;
    std::optional<Qt::Edge> m_edge;
    QPointer<TipPopover> m_popover;
};

// Any content; the popover opens below the anchor unless an edge is given
// (the edge of the anchor the popover stands at).
TipsOnClickModifier* tooltipOnClick(QWidget* anchor, const QString& tips, TipsOnClickModifier::ContentBuilder content,
                                    std::optional<Qt::Edge> edge = std::nullopt);

// A selectable text of exactly maxWidth points, wrapped to as many lines as
// it needs, with lineSpacing points between lines; with copyButton, a Copy
// button (also Return) puts the whole text on the clipboard through the kit's
// clipboard queue and leaves the popover open. The tooltip is the kit text
// "sysClickToViewDetails".
TipsOnClickModifier* tooltipOnClick(QWidget* anchor, const QString& text, int maxWidth = 300, double lineSpacing = 4,
                                    bool copyButton = false);
