// SPDX-License-Identifier: GPL-3.0-or-later
#include "quickcut/views/QuickCutPlayRow.h"

#include "player/MPlayerViewModel.h"
#include "quickcut/QuickCutViewModel.h"
#include "shared/MIcons.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"
#include "velkkit/NumberText.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>

namespace {

// Builds the playback line and keeps its widgets in step with the session and the player. Clicks,
// a typed position and a chosen speed go out to those two models, and their signals come back
// through the refresh methods, which read the current values again. The paused state decides
// whether the position is an editable field or a plain label. The event filter reports the field's
// focus to the cut point editor, and that same focus decides whether refreshTime may overwrite
// what is being typed.
QString timesX(double value) {
    return Double::text0f(value) + u'X';
}

} // namespace

QuickCutPlayRow::QuickCutPlayRow(QuickCutViewModel& session, MPlayerViewModel& playerViewModel,
                                 std::function<void()> focusKeyCatcher, QWidget* parent)
    : QWidget(parent), m_session(session), m_player(playerViewModel), m_focusKeyCatcher(std::move(focusKeyCatcher)) {
    setObjectName(QStringLiteral("quickCutPlayRow"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 10, 0, 10);
    row->setSpacing(10);
    QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);

    row->addStretch(1);
    m_play = new QToolButton(this);
    m_play->setObjectName(QStringLiteral("quickCutPlayButton"));
    m_play->setAutoRaise(true);
    m_play->setIconSize(QSize(20, 20));
    m_play->setToolTip(Texts::textUseShortcutSpaceToQuick());
    connect(m_play, &QToolButton::clicked, this, [this] { m_player.togglePlayPause(); });
    row->addWidget(m_play);

    m_field = new QLineEdit(this);
    m_field->setObjectName(QStringLiteral("quickCutPositionField"));
    m_field->setFont(mono);
    m_field->setFixedWidth(110);
    // Lets eventFilter see focus changes and Escape before the line edit handles them.
    m_field->installEventFilter(this);
    // The text goes to the session unparsed. This handler does not move the focus, and refreshTime
    // leaves a focused field alone, so the typed text stays until the field is left.
    connect(m_field, &QLineEdit::returnPressed, this, [this] { m_session.changePlayPosition(m_field->text()); });
    row->addWidget(m_field);
    m_position = new QLabel(this);
    m_position->setObjectName(QStringLiteral("quickCutPositionText"));
    m_position->setFont(mono);
    row->addWidget(m_position);
    m_duration = new QLabel(this);
    m_duration->setFont(mono);
    // A label takes no input anyway; disabling it draws the length in the palette's dimmed text
    // colour.
    m_duration->setEnabled(false);
    row->addWidget(m_duration);
    row->addStretch(1);

    m_cuts = new QLabel(this);
    m_cuts->setObjectName(QStringLiteral("quickCutCutCount"));
    row->addWidget(m_cuts);
    m_speed = new QToolButton(this);
    m_speed->setObjectName(QStringLiteral("quickCutSpeedButton"));
    // The button has no click action of its own: pressing it opens the menu at once.
    m_speed->setPopupMode(QToolButton::InstantPopup);
    m_speed->setToolTip(MText::sysShortCut() + QStringLiteral(": Shift+< & Shift+>"));
    auto* menu = new QMenu(m_speed);
    // The speeds are read once, here, so the menu keeps this list for the life of the row. Each
    // action captures its own copy of the value, as the loop variable is gone when the action
    // fires.
    for (const double speed : m_session.speeds()) {
        QAction* item = menu->addAction(timesX(speed));
        connect(item, &QAction::triggered, this, [this, speed] { m_session.setPlaybackSpeed(speed); });
    }
    m_speed->setMenu(menu);
    row->addWidget(m_speed);

    connect(&m_player, &MPlayerViewModel::playStateChanged, this, &QuickCutPlayRow::refreshPlayState);
    connect(&m_player, &MPlayerViewModel::timeChanged, this, &QuickCutPlayRow::refreshTime);
    connect(&m_session, &QuickCutViewModel::speedChanged, this, &QuickCutPlayRow::refreshSpeed);
    connect(&m_session.editor(), &QCCutPointEditor::cutPointsChanged, this, &QuickCutPlayRow::refreshCuts);
    connect(&m_session.editor(), &QCCutPointEditor::chunksChanged, this, &QuickCutPlayRow::refreshCuts);
    // The signals only report later changes, so the first values are filled in by hand. The time
    // needs no call of its own because refreshPlayState ends in refreshTime.
    refreshPlayState();
    refreshSpeed();
    refreshCuts();
}

// Only Escape in the field is consumed; focus events are noted here and still reach the line edit,
// which needs them for its cursor and selection.
bool QuickCutPlayRow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_field) {
        if (event->type() == QEvent::FocusIn) {
            m_session.editor().setTextFieldFocused(true);
        } else if (event->type() == QEvent::FocusOut) {
            m_session.editor().setTextFieldFocused(false);
            // Once the field no longer holds the focus, this puts the player's time back over text
            // that was typed but not submitted.
            refreshTime();
        } else if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            // Leaves the field without seeking.
            if (m_focusKeyCatcher)
                m_focusKeyCatcher();
            // Swallowed even when no key catcher was given, so Escape in the field never travels
            // on to a parent widget.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Each state other than paused gets the stop icon.
void QuickCutPlayRow::refreshPlayState() {
    const bool paused = m_player.playState() == MPlayState::paused;
    m_play->setIcon(
        MIcons::symbolIcon(paused ? QStringLiteral("arrowtriangle.right.circle") : QStringLiteral("stop.circle")));
    // Must come before refreshTime, which hides the field during playback: Qt would otherwise move
    // the focus of a hidden widget to the next one in the tab order instead of the key catcher.
    if (!paused && m_field->hasFocus() && m_focusKeyCatcher)
        m_focusKeyCatcher();
    refreshTime();
}

// Three layouts come out of two flags: with an empty current text all three widgets are hidden,
// when paused the field and the length show, and otherwise the label and the length.
void QuickCutPlayRow::refreshTime() {
    const bool paused = m_player.playState() == MPlayState::paused;
    const bool hasTime = !m_player.currentText().isEmpty();
    m_field->setVisible(hasTime && paused);
    m_position->setVisible(hasTime && !paused);
    m_duration->setVisible(hasTime);
    // Time updates must not replace text under the user's cursor. The field takes the player's SRT
    // form of the time, while the label below takes currentText.
    if (!m_field->hasFocus())
        m_field->setText(m_player.currentTextSrt());
    m_position->setText(m_player.currentText());
    m_duration->setText(QStringLiteral("/ ") + m_player.durationText());
}

void QuickCutPlayRow::refreshSpeed() {
    m_speed->setText(MText::sysSpeed() + u' ' + timesX(m_session.currentSpeed()));
}

// Counts cut points, not chunks, although a change to either one triggers it.
void QuickCutPlayRow::refreshCuts() {
    m_cuts->setText(Texts::textCutPoints() + QStringLiteral(": ") +
                    QString::number(m_session.editor().cutPoints().size()));
}
