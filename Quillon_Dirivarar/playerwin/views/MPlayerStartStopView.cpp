// SPDX-License-Identifier: GPL-3.0-or-later
#include "playerwin/views/MPlayerStartStopView.h"

#include "playerwin/PlayerControlRules.h"

#include "editor/TaskEditorViewModel.h"
#include "player/MPlayerViewModel.h"
#include "shared/MIcons.h"
#include "texts/Texts.h"

#include <cmath>

// Shows the play state as an icon and toggles it on a click. The click changes no icon itself: it
// asks the player to toggle, and the icon follows when playStateChanged comes back. That signal,
// the editor's changed signal and the pointer entering or leaving lead to refresh(), which reads
// state and layout afresh and rebuilds the icon.
MPlayerStartStopView::MPlayerStartStopView(double iconSize, double iconSizeSmall, MPlayerViewModel& viewModel,
                                           TaskEditorViewModel& taskEditorViewModel, QWidget* parent)
    : QToolButton(parent), m_iconSize(iconSize), m_iconSizeSmall(iconSizeSmall), m_player(viewModel),
      m_editor(taskEditorViewModel) {
    setObjectName(QStringLiteral("MPlayerStartStopView"));
    setAutoRaise(true);
    setFocusPolicy(Qt::NoFocus);
    setToolTip(Texts::textUseShortcutSpaceToQuick());
    connect(this, &QToolButton::clicked, this, [this] { m_player.togglePlayPause(); });
    connect(&m_player, &MPlayerViewModel::playStateChanged, this, &MPlayerStartStopView::refresh);
    connect(&m_editor, &TaskEditorViewModel::changed, this, &MPlayerStartStopView::refresh);
    refresh();
}

QString MPlayerStartStopView::symbolName() const {
    // Only the paused state offers play; any other state gets the stop symbol.
    return m_player.playState() == MPlayState::paused ? QStringLiteral("arrowtriangle.right.circle")
                                                      : QStringLiteral("stop.circle");
}

void MPlayerStartStopView::refresh() {
    const bool side = PlayerControlRules::isSideBySide(m_editor.projectEditorLayout());
    const int width = int(std::lround(side ? m_iconSize : m_iconSizeSmall));
    const QColor colour = palette().color(m_isHover ? QPalette::WindowText : QPalette::PlaceholderText);
    // The symbol is asked for at twice the shown width, so a 20 wide icon has a 40 source to draw
    // from on dense screens.
    setIcon(QIcon(MIcons::symbolPixmap(symbolName(), width * 2, colour)));
    setIconSize(QSize(width, width));
}

void MPlayerStartStopView::enterEvent(QEnterEvent* event) {
    QToolButton::enterEvent(event);
    // The flag must change before refresh(), which picks the colour from it.
    m_isHover = true;
    refresh();
}

void MPlayerStartStopView::leaveEvent(QEvent* event) {
    QToolButton::leaveEvent(event);
    m_isHover = false;
    refresh();
}
