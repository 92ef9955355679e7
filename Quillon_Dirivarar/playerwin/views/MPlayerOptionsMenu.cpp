// SPDX-License-Identifier: GPL-3.0-or-later
#include "playerwin/views/MPlayerOptionsMenu.h"

#include "playerwin/PlayerOptionChoices.h"

#include "editor/TaskEditorViewModel.h"
#include "platform/settings/SettingsStore.h"
#include "player/MPlayerViewModel.h"
#include "settings/SettingsKeys_Editor.h"
#include "settings/SettingsKeys_Export.h"
#include "shared/MIcons.h"
#include "texts/Texts.h"
#include "velkkit/KeyNames.h"
#include "velkkit/MText.h"

#include <QActionGroup>
#include <QMenu>
#include <QPointer>

namespace {

// One exclusive picker as a submenu: an action per choice, the current one checked.
template <class T>
QMenu* addPicker(QMenu& menu, const QString& symbol, const QString& title, const QString& name,
                 const QList<QPair<QString, T>>& choices, const T& current, std::function<void(T)> choose) {
    // The submenu becomes a direct child of the given menu, which is how rebuild() finds it again
    // for deletion.
    QMenu* picker = menu.addMenu(MIcons::symbolIcon(symbol), title);
    picker->setObjectName(name);
    // QMenu does not show the tooltips of its actions unless this is set; the key reminder in the
    // size picker has one.
    picker->setToolTipsVisible(true);
    auto* group = new QActionGroup(picker);
    group->setExclusive(true);
    for (const auto& [caption, value] : choices) {
        QAction* action = picker->addAction(caption);
        action->setCheckable(true);
        // The comparison is exact, for doubles too. A current value that matches no choice leaves
        // the whole picker unchecked.
        action->setChecked(value == current);
        group->addAction(action);
        // The signal triggered comes from activating an action, not from setChecked(), so building
        // the picker never calls choose. Each handler holds its own copy of the value, as the list
        // of choices is gone by the time of a click.
        QObject::connect(action, &QAction::triggered, picker, [choose, value = value] { choose(value); });
    }
    return picker;
}

} // namespace

// The button keeps one menu for its lifetime and refills it on aboutToShow, so tracks, speed and
// settings are read fresh at each opening and no change signals need to be followed. The call at
// the end fills the menu before it is first opened.
MPlayerOptionsMenu::MPlayerOptionsMenu(MPlayerViewModel& player, TaskEditorViewModel& editor, QWidget* parent)
    : QToolButton(parent), m_player(player), m_editor(editor) {
    setObjectName(QStringLiteral("MPlayerOptionsMenu"));
    setIcon(MIcons::symbolIcon(QStringLiteral("slider.horizontal.3")));
    setAutoRaise(true);
    setFocusPolicy(Qt::NoFocus);
    setPopupMode(QToolButton::InstantPopup);
    // Hides the arrow Qt draws on a tool button with a menu, leaving only the icon.
    setStyleSheet(QStringLiteral("QToolButton::menu-indicator { image: none; width: 0; }"));
    m_menu = new QMenu(this);
    m_menu->setObjectName(QStringLiteral("playerOptionsMenu"));
    setMenu(m_menu);
    connect(m_menu, &QMenu::aboutToShow, this, &MPlayerOptionsMenu::rebuild);
    rebuild();
}

void MPlayerOptionsMenu::rebuild() {
    // The pickers of the last opening go with their actions.
    qDeleteAll(m_menu->findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly));
    // clear() removes the actions but does not delete child menus. Without the deletion above,
    // each opening would leave another set of hidden submenus behind.
    m_menu->clear();
    // The handlers capture these weak pointers instead of the references, and do nothing if the
    // object has gone.
    QPointer<MPlayerViewModel> player(&m_player);
    QPointer<TaskEditorViewModel> editor(&m_editor);

    // Each picker takes pairs of caption and value: the caption is only shown, the value is
    // compared with the current one and passed to the handler.
    QList<QPair<QString, double>> speeds;
    for (double speed : PlayerOptionChoices::speeds())
        speeds.append({PlayerOptionChoices::speedCaption(speed), speed});
    QMenu* speed =
        addPicker<double>(*m_menu, QStringLiteral("tortoise"), MText::sysSpeed(), QStringLiteral("speedPicker"), speeds,
                          m_editor.currentSpeed, [editor](double value) {
                              if (editor)
                                  PlayerOptionChoices::chooseSpeed(*editor, value);
                          });
    speed->menuAction()->setToolTip(QStringLiteral("shift+> or shift+<"));

    if (PlayerOptionChoices::offersAudioTracks(m_player.audioChannels())) {
        // Tracks are identified by their id and not by their place in the list, so the id can be
        // compared with audioTrackId() and passed on as it is.
        QList<QPair<QString, qint64>> tracks;
        for (const MPVTrackPtr& track : m_player.audioChannels())
            tracks.append({PlayerOptionChoices::trackCaption(*track), track->id});
        QMenu* audio =
            addPicker<qint64>(*m_menu, QStringLiteral("speaker.wave.3"), MText::sysAudio(),
                              QStringLiteral("audioPicker"), tracks, m_player.audioTrackId(), [player](qint64 id) {
                                  if (player)
                                      PlayerOptionChoices::chooseAudioTrack(*player, id);
                              });
        audio->menuAction()->setToolTip(Texts::textChangeAudioChannel());
    }

    if (PlayerOptionChoices::offersSubtitleTracks(m_player.subTracks())) {
        // The editor's own subtitles are not among the player's tracks, so they get a first entry
        // with a reserved id. It goes through the same handler as the real tracks.
        QList<QPair<QString, qint64>> tracks{{Texts::textEditorSubtitle(), PlayerOptionChoices::editorSubtitleTrack}};
        for (const MPVTrackPtr& track : m_player.subTracks())
            tracks.append({PlayerOptionChoices::trackCaption(*track), track->id});
        addPicker<qint64>(*m_menu, QStringLiteral("list.bullet.rectangle"), Texts::textSubtitle(),
                          QStringLiteral("subtitlePicker"), tracks, m_player.stTrackId(), [player](qint64 id) {
                              if (player)
                                  PlayerOptionChoices::chooseSubtitleTrack(*player, id);
                          });
    }

    QMenu* size = nullptr;
    // The setting decides which picker exists: fixed sizes as whole numbers, or scales as doubles.
    // Each reads and changes its own value, and both branches set size, so the pointer is never
    // null below.
    if (SettingsStore::read(SettingsKey::embed_st_font_size_fixed)) {
        QList<QPair<QString, qint64>> sizes;
        for (qint64 value : PlayerOptionChoices::fontSizes())
            sizes.append({QString::number(value), value});
        size = addPicker<qint64>(*m_menu, QStringLiteral("textformat.size"), MText::sysFontSize(),
                                 QStringLiteral("sizePicker"), sizes,
                                 SettingsStore::read(SettingsKey::embed_st_font_size), [editor](qint64 value) {
                                     if (editor)
                                         PlayerOptionChoices::chooseFontSize(*editor, value);
                                 });
    } else {
        QList<QPair<QString, double>> scales;
        for (double value : PlayerOptionChoices::fontScales())
            scales.append({PlayerOptionChoices::scaleCaption(value), value});
        size = addPicker<double>(*m_menu, QStringLiteral("textformat.size"), Texts::textFontScale(),
                                 QStringLiteral("scalePicker"), scales,
                                 SettingsStore::read(SettingsKey::embed_st_font_scale), [editor](double value) {
                                     if (editor)
                                         PlayerOptionChoices::chooseFontScale(*editor, value);
                                 });
    }
    // The separator and the reminder are added to the menu directly and not to the picker's action
    // group, so they take no part in the exclusive choice.
    size->addSeparator();
    // A reminder of the keys that step the size, not a choice.
    QAction* keys = size->addAction(keyNamesInLanguage(QStringLiteral("Ctrl+Shift+(+/-)")));
    // Disabled, so it can be read but not triggered.
    keys->setEnabled(false);
    keys->setToolTip(MText::sysFontSize() + keyNamesInLanguage(QStringLiteral(": Ctrl+Shift+(+/-)")));

    QList<QPair<QString, double>> delays;
    for (double value : PlayerOptionChoices::subtitleDelays())
        delays.append({PlayerOptionChoices::delayCaption(value), value});
    // The delay is read from a setting and chosen without the editor or the player, so this
    // handler captures nothing and needs no pointer check.
    addPicker<double>(*m_menu, QStringLiteral("rectangle.trailinghalf.inset.filled.arrow.trailing"),
                      Texts::textSubtitleDelay(), QStringLiteral("delayPicker"), delays,
                      SettingsStore::read(SettingsKey::previewer_subtitle_delay),
                      [](double value) { PlayerOptionChoices::chooseSubtitleDelay(value); });
}
