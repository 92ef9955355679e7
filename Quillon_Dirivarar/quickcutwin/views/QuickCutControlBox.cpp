// SPDX-License-Identifier: GPL-3.0-or-later
#include "quickcutwin/views/QuickCutControlBox.h"

#include "player/MPlayerViewModel.h"
#include "quickcut/QuickCutViewModel.h"
#include "quickcutwin/views/QuickCutStripPlan.h"
#include "quickcutwin/views/QuickCutTipsView.h"
#include "settings/SettingsKeys_MediaTools.h"
#include "shared/MIcons.h"
#include "shared/ui/MenuBarModifiers.h"
#include "texts/Texts.h"
#include "velkkit/KeyNames.h"
#include "velkkit/MText.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QStyle>
#include <QStyleOption>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

namespace {

// Makes an icon button owned by parent. With NoFocus a click leaves the keyboard where it is, so
// pressing play or cut while a time is being typed doesn't take the focus from the field;
// refreshPlayState hands it back on its own when playback starts.
QToolButton* symbolButton(QWidget* parent, const QString& name, const QString& symbol, int size) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setAutoRaise(true);
    button->setIcon(MIcons::symbolIcon(symbol));
    button->setIconSize(QSize(size, size));
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

// Installs a row without margins on the group, so the group's size hint is its visible children
// plus the spacing between them. sizeHint and placeGroups rely on that and add the outer 10 points
// themselves.
QHBoxLayout* groupRow(QWidget* group, int spacing) {
    auto* row = new QHBoxLayout(group);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(spacing);
    return row;
}

} // namespace

// Builds the three groups as plain children with no layout over them: placeGroups sets their
// geometry by hand, because the centre group has to shift when space runs short. Clicks go to the
// session, its editor or the player, and the strip changes when their signals come back to the
// refresh methods. focusKeyCatcher may be empty, so it is tested before each call.
QuickCutControlBox::QuickCutControlBox(QuickCutViewModel& session, MPlayerViewModel& playerViewModel,
                                       std::function<void()> focusKeyCatcher, QWidget* parent)
    : QWidget(parent), m_session(session), m_player(playerViewModel), m_focusKeyCatcher(std::move(focusKeyCatcher)) {
    setObjectName(QStringLiteral("quickCutControlBox"));
    // A fixed-pitch font keeps the times equally wide as their digits change, so the centre group
    // doesn't jitter during playback.
    QFont mono11 = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    mono11.setPointSizeF(11);
    QFont mono12 = mono11;
    mono12.setPointSizeF(12);
    QFont menuFont = font();
    menuFont.setPointSizeF(11);

    // Centre: play, cut, position.
    m_centre = new QWidget(this);
    QHBoxLayout* centre = groupRow(m_centre, 10);
    m_play =
        symbolButton(m_centre, QStringLiteral("quickCutPlayButton"), QStringLiteral("arrowtriangle.right.circle"), 20);
    m_play->setToolTip(Texts::textUseShortcutSpaceToQuick());
    // The icon isn't switched here: refreshPlayState does it once the player reports the new
    // state.
    connect(m_play, &QToolButton::clicked, this, [this] { m_player.togglePlayPause(); });
    centre->addWidget(m_play);
    m_cut = symbolButton(m_centre, QStringLiteral("quickCutCutButton"), QStringLiteral("scissors"), 20);
    m_cut->setText(QStringLiteral("- C"));
    m_cut->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_cut->setToolTip(Texts::textInsertDivideCutPointOnCurre());
    // Named by what it does; the "C" beside the scissors is its key.
    m_cut->setAccessibleName(Texts::textInsertDivideCutPointOnCurre());
    MenuBarButtonModifier{.isPlain = true}.apply(m_cut);
    connect(m_cut, &QToolButton::clicked, this, [this] { m_session.editor().cutAtPlayhead(); });
    centre->addWidget(m_cut);
    // Holds the field, the running time and the duration, so that all three are hidden with one
    // call while the pause state decides between field and label inside it.
    m_positionBox = new QWidget(m_centre);
    QHBoxLayout* position = groupRow(m_positionBox, 2);
    m_field = new QLineEdit(m_positionBox);
    m_field->setObjectName(QStringLiteral("quickCutPositionField"));
    m_field->setFont(mono12);
    // As wide as the longest position it shows ("00:00:00.000") needs in its
    // font and style: its first digit never scrolls out of sight.
    {
        QStyleOptionFrame option;
        option.initFrom(m_field);
        const QFontMetrics metrics(mono12);
        // The field's own margins (2 on each side) and the cursor.
        const QSize text(metrics.horizontalAdvance(QStringLiteral("00:00:00.000")) + 2 * 2 + 2, metrics.height());
        // With a text advance of 84 the contents ask for 84 + 4 + 2 = 90; if the style adds 8 for
        // its frame that makes 98 and the minimum of 110 stands. A wider font or frame takes over
        // once it passes 110.
        m_field->setFixedWidth(std::max(
            110, m_field->style()->sizeFromContents(QStyle::CT_LineEdit, &option, text, m_field).width()));
    }
    // Lets eventFilter see the field's focus changes and Escape before the field handles them.
    m_field->installEventFilter(this);
    m_field->setAccessibleName(MText::sysPosition());
    // Hands over the text as typed, with no check here. The field keeps showing it while it has
    // the focus, since refreshTime leaves a focused field alone.
    connect(m_field, &QLineEdit::returnPressed, this, [this] { m_session.changePlayPosition(m_field->text()); });
    position->addWidget(m_field);
    m_position = new QLabel(m_positionBox);
    m_position->setObjectName(QStringLiteral("quickCutPositionText"));
    m_position->setFont(mono11);
    position->addWidget(m_position);
    m_duration = new QLabel(m_positionBox);
    m_duration->setObjectName(QStringLiteral("quickCutDurationText"));
    m_duration->setFont(mono11);
    m_duration->setEnabled(false); // the secondary colour
    position->addWidget(m_duration);
    centre->addWidget(m_positionBox);

    // Trailing: detection, clear, zoom, speed.
    m_trailing = new QWidget(this);
    QHBoxLayout* trailing = groupRow(m_trailing, 10);
    m_detection = symbolButton(m_trailing, QStringLiteral("quickCutDetectionButton"),
                               QStringLiteral("waveform.and.magnifyingglass"), 16);
    m_detection->setToolTip(Texts::textAutoCutSegmentsByVad());
    MenuBarButtonModifier{}.apply(m_detection);
    // Flips the flag in the editor and opens nothing itself; detectionButton gives the popup its
    // anchor.
    connect(m_detection, &QToolButton::clicked, this,
            [this] { m_session.editor().setShowVADDetect(!m_session.editor().isShowVADDetect()); });
    trailing->addWidget(m_detection);
    m_clear = symbolButton(m_trailing, QStringLiteral("quickCutClearButton"), QStringLiteral("eraser"), 16);
    m_clear->setToolTip(Texts::textCleanAllCutPoints() + QStringLiteral(" - E"));
    MenuBarButtonModifier{}.apply(m_clear);
    connect(m_clear, &QToolButton::clicked, this, [this] { m_session.editor().eraseAllCutPoints(); });
    trailing->addWidget(m_clear);

    // Made without symbolButton because it shows a text instead of an icon. refreshTitles fills
    // that in, here and for the speed button.
    m_zoom = new QToolButton(m_trailing);
    m_zoom->setObjectName(QStringLiteral("quickCutZoomMenu"));
    m_zoom->setPopupMode(QToolButton::InstantPopup);
    m_zoom->setFont(menuFont);
    m_zoom->setFocusPolicy(Qt::NoFocus);
    MenuBarButtonModifier{.isMenu = true, .isMenuBorderless = true}.apply(m_zoom);
    auto* zoomMenu = new QMenu(m_zoom);
    zoomMenu->setToolTipsVisible(true);
    // The plan gives the order and kind of the entries. The menu is filled once, so levels that
    // change later would not appear in it.
    for (const QCStrip::MenuItem& item : QCStrip::zoomMenuPlan(m_session.waveZoomLevels())) {
        switch (item.kind) {
        case QCStrip::MenuItem::Kind::level: {
            // Copied for the lambda: item refers into a list that is gone when the loop ends, long
            // before the entry is chosen.
            const double level = item.value;
            connect(zoomMenu->addAction(item.title), &QAction::triggered, this,
                    [this, level] { m_session.setWaveformZoomLevel(level); });
            break;
        }
        case QCStrip::MenuItem::Kind::divider:
            zoomMenu->addSeparator();
            break;
        case QCStrip::MenuItem::Kind::redraw: {
            QAction* redraw = zoomMenu->addAction(item.title);
            redraw->setToolTip(Texts::textUseTheCurrentZoomLevelToRed());
            // Asks for a redraw at the current level without setting a zoom.
            connect(redraw, &QAction::triggered, this, [this] { emit m_session.zoomRedrawRequested(); });
            break;
        }
        case QCStrip::MenuItem::Kind::stripedSwitch:
            m_striped = zoomMenu->addAction(item.title);
            m_striped->setObjectName(QStringLiteral("quickCutStripedStyle"));
            m_striped->setCheckable(true);
            // Set before toggled is connected, so loading the stored value doesn't write it back.
            m_striped->setChecked(SettingsStore::read(SettingsKey::quickcut_wave_striped_style));
            // Only stores the choice. The redraw follows from the settings binding near the end of
            // the constructor, which also serves changes made elsewhere.
            connect(m_striped, &QAction::toggled, this,
                    [](bool on) { SettingsStore::write(SettingsKey::quickcut_wave_striped_style, on); });
            break;
        }
    }
    m_zoom->setMenu(zoomMenu);
    trailing->addWidget(m_zoom);

    m_speed = new QToolButton(m_trailing);
    m_speed->setObjectName(QStringLiteral("quickCutSpeedButton"));
    m_speed->setPopupMode(QToolButton::InstantPopup);
    m_speed->setFont(menuFont);
    m_speed->setFocusPolicy(Qt::NoFocus);
    m_speed->setToolTip(MText::sysShortCut() + keyNamesInLanguage(QStringLiteral(": Shift+< & Shift+>")));
    MenuBarButtonModifier{.isMenu = true, .isMenuBorderless = true}.apply(m_speed);
    auto* speedMenu = new QMenu(m_speed);
    for (const QCStrip::MenuItem& item : QCStrip::speedMenuPlan(m_session.speeds())) {
        // A copy for the same reason as the zoom level: the plan's list doesn't outlive the loop.
        const double speed = item.value;
        connect(speedMenu->addAction(item.title), &QAction::triggered, this,
                [this, speed] { m_session.setPlaybackSpeed(speed); });
    }
    m_speed->setMenu(speedMenu);
    trailing->addWidget(m_speed);

    // Leading: tips, previous and next edge.
    m_leading = new QWidget(this);
    QHBoxLayout* leading = groupRow(m_leading, 0);
    m_tips = symbolButton(m_leading, QStringLiteral("quickCutTipsButton"), QStringLiteral("keyboard"), 12);
    connect(m_tips, &QToolButton::clicked, this,
            [this] { m_session.editor().setShowPopKBHelp(!m_session.editor().isShowPopKBHelp()); });
    m_tips->setToolTip(Texts::textShortcuts());
    leading->addWidget(m_tips);
    leading->addSpacing(16);
    m_previousEdge =
        symbolButton(m_leading, QStringLiteral("quickCutPreviousEdge"), QStringLiteral("chevron.left"), 12);
    m_previousEdge->setToolTip(Texts::textSwitchBetweenSegmentEdge() + QStringLiteral(" (") +
                               desktopKeyNames(QStringLiteral("⌥←")) + u')');
    MenuBarButtonModifier{.isPlain = true}.apply(m_previousEdge);
    connect(m_previousEdge, &QToolButton::clicked, this,
            [this] { m_session.editor().stepPlayhead(PositionStep::backwardShort, false, true); });
    leading->addWidget(m_previousEdge);
    leading->addSpacing(16 + 10);
    m_nextEdge = symbolButton(m_leading, QStringLiteral("quickCutNextEdge"), QStringLiteral("chevron.right"), 12);
    m_nextEdge->setToolTip(Texts::textSwitchBetweenSegmentEdge() + QStringLiteral(" (") +
                           desktopKeyNames(QStringLiteral("⌥→")) + u')');
    MenuBarButtonModifier{.isPlain = true}.apply(m_nextEdge);
    // Same flags as the previous-edge button; the two differ in the direction of the step alone.
    connect(m_nextEdge, &QToolButton::clicked, this,
            [this] { m_session.editor().stepPlayhead(PositionStep::forwardShort, false, true); });
    leading->addWidget(m_nextEdge);
    leading->addSpacing(10);

    // Connected after the widgets are made, because the refresh methods use them without null
    // checks. refreshPlayState covers the time display as well, so a change of state needs no
    // second connection.
    connect(&m_player, &MPlayerViewModel::playStateChanged, this, &QuickCutControlBox::refreshPlayState);
    connect(&m_player, &MPlayerViewModel::timeChanged, this, &QuickCutControlBox::refreshTime);
    connect(&m_session, &QuickCutViewModel::speedChanged, this, &QuickCutControlBox::refreshTitles);
    connect(&m_session, &QuickCutViewModel::zoomChanged, this, &QuickCutControlBox::refreshTitles);
    connect(&m_session.editor(), &QCCutPointEditor::lockChanged, this, &QuickCutControlBox::refreshLock);
    connect(&m_session.editor(), &QCCutPointEditor::popupsChanged, this, &QuickCutControlBox::refreshPopups);
    // The window takes the keyboard back from the field through this mark.
    connect(&m_session.editor(), &QCCutPointEditor::currentPosFocusMarkChanged, this, [this] {
        if (m_field->hasFocus() && m_focusKeyCatcher)
            m_focusKeyCatcher();
    });
    // A new style shows once the waveform is drawn again, a little later;
    // every change asks for its own redraw.
    SettingsViewBinding<decltype(SettingsKey::quickcut_wave_striped_style)>(SettingsKey::quickcut_wave_striped_style)
        .onChange(this, [this] {
            // After a choice in the menu the action already matches and is left alone. A change
            // from elsewhere ticks it here, and its toggled handler then stores the same value
            // again.
            const bool on = SettingsStore::read(SettingsKey::quickcut_wave_striped_style);
            if (m_striped && m_striped->isChecked() != on)
                m_striped->setChecked(on);
            // Bound to this, so a redraw still waiting is dropped when the strip is destroyed. The
            // timers aren't merged: two changes within 600 ms lead to two redraws.
            QTimer::singleShot(600, this, [this] { emit m_session.zoomRedrawRequested(); });
        });
    // Fills in the state held before the connections were made. refreshLock comes last and ends in
    // placeGroups, so the first placement already counts the hidden buttons out.
    refreshPlayState();
    refreshTitles();
    refreshLock();
}

// The 20 in width is the gap of 10 on both sides of the centre group, the 20 in height the margin
// of 10 above and below. Groups of 120 x 24, 300 x 28 and 220 x 24 give 660 x 48.
QSize QuickCutControlBox::sizeHint() const {
    const QSize l = m_leading->sizeHint(), c = m_centre->sizeHint(), t = m_trailing->sizeHint();
    return QSize(l.width() + c.width() + t.width() + 20, std::max({l.height(), c.height(), t.height()}) + 20);
}

// No minimum width, so the strip doesn't keep its window from getting narrow; placeGroups copes
// with the lack of room. The height can't shrink.
QSize QuickCutControlBox::minimumSizeHint() const {
    return QSize(0, sizeHint().height());
}

// No layout reacts to a new size here, so the groups have to be placed again by hand.
void QuickCutControlBox::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeGroups();
}

// Must run after each change that alters a group's size hint, such as a new title or a hidden
// button, since nothing else moves or resizes the groups. Running it again without a change gives
// the same geometry.
void QuickCutControlBox::placeGroups() {
    // Each group at its natural size: the centre one centred, the others at
    // their edges, 10 points from the top and bottom. Where the centred group
    // would reach under the trailing one (a narrow video area), it moves left
    // beside it, and never under the leading one: its times stay readable.
    const int h = height() - 20;
    const QSize l = m_leading->sizeHint(), c = m_centre->sizeHint(), t = m_trailing->sizeHint();
    // Centred vertically inside the margins: in a strip 48 high h is 28, and a group 24 high
    // starts at 10 + (28 - 24) / 2 = 12.
    m_leading->setGeometry(0, 10 + (h - l.height()) / 2, l.width(), l.height());
    constexpr int gap = 10;
    // With groups 120, 300 and 220 wide in a strip of 700, centring gives 200, the trailing limit
    // 700 - 220 - 10 - 300 = 170 and the leading limit 130, so the group starts at 170. At 600 the
    // trailing limit falls to 70 and the leading one lifts it to 130: the order of min and max
    // makes the leading limit win.
    int centreX = (width() - c.width()) / 2;
    centreX = std::min(centreX, width() - t.width() - gap - c.width());
    centreX = std::max(centreX, l.width() + gap);
    m_centre->setGeometry(centreX, 10 + (h - c.height()) / 2, c.width(), c.height());
    m_trailing->setGeometry(width() - t.width(), 10 + (h - t.height()) / 2, t.width(), t.height());
}

// Watches the position field. The editor is told while the field has the focus, and losing it runs
// refreshTime, which puts the player's time over text that was typed but not entered.
bool QuickCutControlBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_field) {
        if (event->type() == QEvent::FocusIn) {
            m_session.editor().setTextFieldFocused(true);
        } else if (event->type() == QEvent::FocusOut) {
            m_session.editor().setTextFieldFocused(false);
            refreshTime();
        } else if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            // Leaves the field without seeking.
            if (m_focusKeyCatcher)
                m_focusKeyCatcher();
            // Stops Escape at this point, even without a key catcher; the field's other events go
            // on to it.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Any state other than paused shows the stop symbol. When playback starts, the focus leaves the
// field before refreshTime hides it; hiding a focused widget would let Qt choose the next one to
// take the keyboard.
void QuickCutControlBox::refreshPlayState() {
    const bool paused = m_player.playState() == MPlayState::paused;
    m_play->setIcon(
        MIcons::symbolIcon(paused ? QStringLiteral("arrowtriangle.right.circle") : QStringLiteral("stop.circle")));
    if (!paused && m_field->hasFocus() && m_focusKeyCatcher)
        m_focusKeyCatcher();
    refreshTime();
}

// Runs on each time change, so it places the groups again only when needed. Paused shows the
// editable field, any other state the label; both texts are kept current, so switching between
// them shows no old time.
void QuickCutControlBox::refreshTime() {
    const bool paused = m_player.playState() == MPlayState::paused;
    const QCStrip::ControlVisibility shown =
        QCStrip::controlVisibility(m_session.editor().isChunksLocked(), !m_player.currentText().isEmpty());
    // Asks relative to the group, because isVisible would be false for everything until the window
    // is shown.
    const bool wasShown = m_positionBox->isVisibleTo(m_centre);
    m_positionBox->setVisible(shown.position);
    m_field->setVisible(paused);
    m_position->setVisible(!paused);
    // A focused field may hold a half-typed time, which the next time change would otherwise
    // overwrite.
    if (!m_field->hasFocus())
        m_field->setText(m_player.currentTextSrt());
    m_position->setText(m_player.currentText());
    m_duration->setText(QStringLiteral("/ ") + m_player.durationText());
    // placeGroups gives the centre group exactly its hinted width, so a difference means that its
    // contents have grown or shrunk since then.
    if (wasShown != shown.position || m_centre->sizeHint().width() != m_centre->width())
        placeGroups();
}

void QuickCutControlBox::refreshTitles() {
    m_zoom->setText(QCStrip::zoomMenuTitle(m_session.waveformZoomLevel()));
    m_speed->setText(QCStrip::speedMenuTitle(m_session.currentSpeed()));
    // Read as it shows, "Speed 1X": what it sets with the rate chosen.
    m_speed->setAccessibleName(m_speed->text());
    // Titles differ in width, and the trailing group is anchored at its right edge, so it has to
    // be measured and moved again.
    placeGroups();
}

// Hides or shows the editing buttons, then the position through refreshTime. The closing
// placeGroups is needed because refreshTime looks at the centre group alone and would miss a
// change in the trailing one.
void QuickCutControlBox::refreshLock() {
    const QCStrip::ControlVisibility shown =
        QCStrip::controlVisibility(m_session.editor().isChunksLocked(), !m_player.currentText().isEmpty());
    m_cut->setVisible(shown.cut);
    m_detection->setVisible(shown.detection);
    m_clear->setVisible(shown.clear);
    refreshTime();
    placeGroups();
}

// Brings the popup in line with the editor's flag. If both already agree it does nothing, so it
// can run on a popup change that concerns something else.
void QuickCutControlBox::refreshPopups() {
    const bool wanted = m_session.editor().isShowPopKBHelp();
    if (wanted && !m_tipsPopup) {
        m_tipsPopup = new QuickCutTipsPopup(this);
        // Closing the popup (Escape, a click outside) clears the flag.
        connect(m_tipsPopup, &QuickCutTipsPopup::closed, this, [this] {
            // The member is cleared before the flag, so a refreshPopups set off by the flag finds
            // nothing left to hide. deleteLater is needed because the popup is still sending its
            // closed signal.
            QuickCutTipsPopup* closing = m_tipsPopup;
            m_tipsPopup = nullptr;
            if (closing)
                closing->deleteLater();
            // Already false when the flag itself closed the popup, so it isn't set a second time.
            if (m_session.editor().isShowPopKBHelp())
                m_session.editor().setShowPopKBHelp(false);
            if (m_focusKeyCatcher)
                m_focusKeyCatcher();
        });
        m_tipsPopup->showUnder(m_tips);
    } else if (!wanted && m_tipsPopup) {
        // Hides without deleting: the closed handler above clears the pointer and frees the popup.
        m_tipsPopup->hide();
    }
}
