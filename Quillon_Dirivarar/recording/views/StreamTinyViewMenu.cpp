// SPDX-License-Identifier: GPL-3.0-or-later
#include "recording/views/StreamTinyView.h"

#include "platform/settings/SettingsStore.h"
#include "recording/RecordViewModel.h"
#include "recording/RecordWindow.h"
#include "settings/FloatWinStyles.h"
#include "settings/SettingsEnumLabels.h"
#include "settings/SettingsKeys_Editor.h"
#include "settings/SettingsKeys_Live.h"
#include "settings/SettingsKeys_Translation.h"
#include "shared/MIcons.h"
#include "shared/ui/FontPickerWin.h"
#include "texts/Texts.h"
#include "velkkit/KeyNames.h"
#include "velkkit/KitSettingsKeys.h"
#include "velkkit/MText.h"

#include <QActionGroup>
#include <QMenu>
#include <QTimer>

// Builds a fresh context menu for the caption view and hands it back without showing it. The check
// marks, the labels and the choice of entries are taken from the settings store and m_project
// while the menu is built, so the menu is a snapshot and a later change needs a new one. Switches
// come from two local helpers: one writes a setting directly, the other changes the project
// through writeProject. The remaining entries act on the record window, pick a colour style, open
// the font picker or only show information.
QMenu* StreamTinyView::makeContextMenu(QWidget* parent) {
    auto* menu = new QMenu(parent);
    menu->setObjectName(QStringLiteral("tinyMenu"));
    // A QMenu hides the tooltips of its actions by default; without this the help texts set below
    // would never appear.
    menu->setToolTipsVisible(true);
    // The connection keeps a reference to the key for as long as the menu lives, so the argument
    // must be an object that outlives the menu, never a temporary.
    const auto settingToggle = [menu](const QString& name, const QString& text, const Setting<bool>& key,
                                      const QString& help = QString()) {
        QAction* action = menu->addAction(text);
        action->setObjectName(name);
        action->setCheckable(true);
        // Set before the signal is connected, so showing the stored value does not write it back.
        action->setChecked(SettingsStore::read(key));
        action->setToolTip(help);
        QObject::connect(action, &QAction::toggled, menu, [&key](bool on) { SettingsStore::write(key, on); });
        return action;
    };
    // The change is a plain function pointer, so the lambdas passed in can capture nothing: they
    // get the project to alter and the new state as arguments. The value is only the check mark to
    // start with.
    const auto projectToggle = [this, menu](const QString& name, const QString& text, bool value,
                                            void (*apply)(RProject&, bool), const QString& help = QString()) {
        QAction* action = menu->addAction(text);
        action->setObjectName(name);
        action->setCheckable(true);
        action->setChecked(value);
        action->setToolTip(help);
        QObject::connect(action, &QAction::toggled, this, [this, apply](bool on) {
            writeProject([&](RProject& p) { apply(p, on); }, QStringLiteral("menu switch"));
        });
        return action;
    };

    QAction* window = menu->addAction(MText::sysWindow());
    window->setObjectName(QStringLiteral("tinyMenuWindow"));
    // The record is tested at the click, not while the menu is built, since it may be gone by
    // then.
    connect(window, &QAction::triggered, this, [this] {
        if (m_record)
            m_record->switchWinMode();
    });
    QAction* fullScreen = menu->addAction(MText::sysFullScreen());
    fullScreen->setObjectName(QStringLiteral("tinyMenuFullScreen"));
    connect(fullScreen, &QAction::triggered, this, [this] {
        // The switch runs 200 ms after the click, so both the record and its window are looked up
        // again when the timer fires. With the view as context, the call is dropped if the view is
        // destroyed first.
        QTimer::singleShot(200, this, [this] {
            if (m_record && m_record->recordWin())
                m_record->recordWin()->toggleFullScreen();
        });
    });
    menu->addSeparator();
    projectToggle(
        QStringLiteral("tinyMenuAutoScroll"), Texts::textAutoScroll(), m_project.recordAutoScroll,
        [](RProject& p, bool on) { p.recordAutoScroll = on; },
        Texts::textWhenTheCurrentWindowIsFocusedYouCanPressTheS());
    // Depends on the project as it was when the menu was built: switching auto scroll on in this
    // menu does not add the entry to it.
    if (m_project.recordAutoScroll)
        settingToggle(QStringLiteral("tinyMenuAutoScrollTop"), Texts::textAutoScrollTop(),
                      SettingsKey::tiny_float_auto_scroll_top,
                      Texts::textByDefaultTheViewAutomaticallyScrollsAndCente());
    settingToggle(QStringLiteral("tinyMenuReversed"), MText::sysReversed(), SettingsKey::tiny_stream_win_reversed,
                  Texts::textTheLatestTranscribedTextIsDisplayedAtTheTop());
    // A null result means no such setting applies to this project, and the entry is left out.
    // Otherwise the setting pointed to must outlive the menu, as settingToggle keeps a reference
    // to it.
    if (const Setting<bool>* breaks = moreBreaksSetting(m_project))
        settingToggle(QStringLiteral("tinyMenuMoreBreaks"), Texts::textMoreBreaks(), *breaks);
    menu->addSeparator();
    projectToggle(QStringLiteral("tinyMenuTranslate"), Texts::textTranslate(), m_project.recordAutoTranslate,
                  [](RProject& p, bool on) { p.recordAutoTranslate = on; });
    if (m_project.recordAutoTranslate) {
        projectToggle(QStringLiteral("tinyMenuTranslateOnly"), Texts::textShowTranslateOnly(),
                      m_project.tinyRecordShowTranslateOnly,
                      [](RProject& p, bool on) { p.tinyRecordShowTranslateOnly = on; });
        settingToggle(QStringLiteral("tinyMenuPartial"), Texts::textPartial(), SettingsKey::realtime_translate_part,
                      Texts::textAllowPartialTranslationOfASentenceBeforeItIs());
        // A disabled line that only informs: the label of the latest engine, an arrow and the
        // stored target.
        QAction* engine =
            menu->addAction(label(SettingsStore::read(SettingsKey::latest_auto_trans_engine)) + QStringLiteral(" → ") +
                            SettingsStore::read(SettingsKey::latest_auto_trans_to));
        engine->setObjectName(QStringLiteral("tinyMenuTranslateEngine"));
        engine->setEnabled(false);
    }
    menu->addSeparator();
    menu->addSection(MText::sysStyles())->setObjectName(QStringLiteral("tinyMenuStyles"));
    // Owned by the menu, so the group and its actions go together. Being exclusive, it unchecks
    // the previous style when another is picked.
    auto* styles = new QActionGroup(menu);
    styles->setExclusive(true);
    const FloatWinPredefinedStyle current = SettingsStore::read(SettingsKey::float_stream_win_color_style);
    for (FloatWinPredefinedStyle style : FloatWinStyles::allStyles) {
        // None has no label: it is the state the colour window leaves (the
        // custom colours in force, no preset chosen), so no entry is checked.
        if (FloatWinStyles::description(style).isEmpty())
            continue;
        QAction* action = menu->addAction(FloatWinStyles::description(style));
        // Named after the stored code and not the shown label, so the name does not depend on the
        // label's wording.
        action->setObjectName(QStringLiteral("tinyMenuStyle%1").arg(StoredEnum<FloatWinPredefinedStyle>::code(style)));
        action->setCheckable(true);
        action->setChecked(style == current);
        action->setActionGroup(styles);
        // Connected to triggered, not toggled: a pick makes one write, while the starting check
        // mark and the unchecking of the previous style make none.
        connect(action, &QAction::triggered, this,
                [style] { SettingsStore::write(SettingsKey::float_stream_win_color_style, style); });
    }
    QAction* font = menu->addAction(Texts::textCustomFont());
    font->setObjectName(QStringLiteral("tinyMenuFont"));
    connect(font, &QAction::triggered, this, [] { FontPickerWin::present(EFontPickerTarget::streamTiny); });
    const QIcon keyboard = MIcons::symbolIcon(QStringLiteral("keyboard"));
    // This entry and the next are disabled and have no handler; they only remind the user of the
    // keys.
    QAction* fontSize =
        menu->addAction(keyboard, Texts::textSubtitlesFontSize() + keyNamesInLanguage(QStringLiteral(" Ctrl+(+/-)")));
    fontSize->setObjectName(QStringLiteral("tinyMenuFontSizeKeys"));
    fontSize->setToolTip(Texts::textShortcuts());
    fontSize->setEnabled(false);
    QAction* transparency = menu->addAction(keyboard, Texts::textTransparentPercent() +
                                                          keyNamesInLanguage(QStringLiteral(" Ctrl+⇧+(+/-)")));
    transparency->setObjectName(QStringLiteral("tinyMenuTransparencyKeys"));
    transparency->setToolTip(Texts::textShortcuts());
    transparency->setEnabled(false);
    return menu;
}
