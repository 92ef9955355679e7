// SPDX-License-Identifier: GPL-3.0-or-later
#include "prefs/views/PrefGeneralView.h"

#include "platform/settings/SettingsStore.h"
#include "prefs/GeneralPrefRules.h"
#include "prefs/LaunchAtLogin.h"
#include "prefs/views/MoreLines.h"
#include "settings/SettingsKeys_General.h"
#include "settings/SettingsKeys_Templates.h"
#include "shared/MIcons.h"
#include "texts/InterfaceLanguage.h"
#include "texts/Texts.h"
#include "velkkit/KitSettingsKeys.h"
#include "velkkit/MacOSKit.h"
#include "velkkit/MText.h"
#include "velkkit/SysContainerViews.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QSignalBlocker>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// A small switch without a label of its own.
QCheckBox* newSwitch(const QString& name, const QString& title, QWidget* parent) {
    // The switch has no text because its title sits in a separate label of the row, so the title
    // goes in as the accessible name for screen readers. The object name is what switchFor() later
    // searches by.
    auto* box = new QCheckBox(parent);
    box->setObjectName(name);
    box->setAccessibleName(title);
    return box;
}

// Shows a state without running the toggled handlers: signals stay blocked until the function
// returns. Without the block, showing a stored value would count as a user's turn, writing the
// setting again and running its rule.
void showChecked(QCheckBox* box, bool on) {
    const QSignalBlocker quiet(box);
    box->setChecked(on);
}

// The rows of one section in the kit's rounded box.
class Section {
public:
    // The page layout must already be installed on a widget, since that widget becomes the parent
    // of the title and the rows. A Section is only a short-lived helper: the widgets it makes
    // belong to the Qt parents and outlive it.
    Section(QVBoxLayout* page, const QString& title, bool spaced) {
        QWidget* owner = page->parentWidget();
        if (spaced)
            page->addSpacing(50);
        page->addWidget(MoreLines::title(title, owner));
        m_rows = new QWidget(owner);
        m_column = new QVBoxLayout(m_rows);
        m_column->setContentsMargins(0, 0, 0, 0);
        m_column->setSpacing(24);
        // The box goes into the page while still empty; add() fills its column afterwards.
        page->addWidget(sysRoundedContainer(m_rows, 16));
    }

    // A line of symbol, title, space and control, with the explanation below
    // (lines: 0 for the body font and no limit, -1 for no explanation).
    void add(const QString& symbol, const QString& title, QWidget* control, const QString& explanation, int lines) {
        auto* row = new QWidget(m_rows);
        auto* column = new QVBoxLayout(row);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(6);
        auto* line = new QHBoxLayout;
        line->addWidget(MIcons::smallIcon(symbol, row));
        line->addWidget(new QLabel(title, row));
        line->addStretch(1);
        // The control arrives as a child of the view and moves into the row here. It stays a
        // descendant of the view, so the recursive search in switchFor() still finds it.
        control->setParent(row);
        line->addWidget(control);
        column->addLayout(line);
        // Three cases: 3 gives a note limited to three lines, 0 gives a body-font label of any
        // length, and -1 matches neither branch, so the explanation is ignored.
        if (lines > 0) {
            column->addWidget(MoreLines::note(explanation, row, lines));
        } else if (lines == 0) {
            auto* note = new QLabel(explanation, row);
            note->setForegroundRole(QPalette::PlaceholderText);
            sysMultiLinesUnlimit(note, MoreLines::lineSpacing);
            column->addWidget(note);
        }
        m_column->addWidget(row);
    }

private:
    QWidget* m_rows;
    QVBoxLayout* m_column;
};

} // namespace

// Builds the whole page once. The handlers capture the view and read m_hooks when they run, not
// the parameter, which has been moved from by then. Each hook is tested before it is called,
// because it may be empty.
PrefGeneralView::PrefGeneralView(Hooks hooks, QWidget* parent) : QWidget(parent), m_hooks(std::move(hooks)) {
    setObjectName(QStringLiteral("PrefGeneralView"));
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(20, 20, 20, 20);
    page->setSpacing(18);

    // A switch bound to a setting; `changed` runs after the user turned it
    // and decides what is written (by default the new value).
    const auto bound = [this](const Setting<bool>& key, const QString& title,
                              std::function<void(bool on)> changed = {}) {
        // The setting's name doubles as the object name of the switch, which ties switchFor() to
        // the stored key.
        QCheckBox* box = newSwitch(key.name(), title, this);
        showChecked(box, SettingsStore::read(key));
        // The key is captured by reference, so it must live as long as the switch. A given
        // `changed` replaces the write entirely: a handler that doesn't write leaves the store as
        // it was.
        connect(box, &QCheckBox::toggled, box, [&key, changed = std::move(changed)](bool on) {
            if (changed)
                changed(on);
            else
                SettingsStore::write(key, on);
        });
        // A change of the setting from elsewhere reaches the switch here. It is shown with signals
        // blocked, so it does not come back as another write.
        SettingsViewBinding(key).onChange(box, [box, &key] { showChecked(box, SettingsStore::read(key)); });
        return box;
    };
    // The usual case: the value is written, then the row's rule runs.
    const auto then = [](const Setting<bool>& key, std::function<void(bool on)> rule) {
        // The write comes before the rule, so a rule that reads the store, or code it calls,
        // already finds the new value.
        return [&key, rule = std::move(rule)](bool on) {
            SettingsStore::write(key, on);
            rule(on);
        };
    };

    Section general(page, Texts::textGeneralSettings(), false);
    m_language = new QComboBox(this);
    m_language->setObjectName(QStringLiteral("app_custom_language"));
    m_language->setAccessibleName(Texts::textAppearanceLanguage());
    m_language->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    const QList<MLang> choices = interfaceLanguageMenuList(currentInterfaceLanguage(m_hooks.systemLanguages));
    const MLang stored = SettingsStore::read(SettingsKey::app_custom_language);
    for (const MLang language : choices) {
        // The language is kept as an int in the item's data, and later lookups go by that data.
        // Positions would mislead because of the separator: if the system entry is at 0, the
        // separator takes 1 and the next language 2.
        m_language->addItem(nativeName(language), int(language));
        if (language == MLang::system)
            m_language->insertSeparator(m_language->count());
    }
    // If the stored language is not in the list, findData() gives -1 and the box shows no
    // selection.
    m_language->setCurrentIndex(m_language->findData(int(stored)));
    // A new language asks for a restart: it is picked in the open list only.
    MacOSKit::chooseOnlyInTheList(m_language);
    // activated comes only from a user's pick, not from setCurrentIndex(), so filling the box
    // above asks for no restart. It also comes when the current entry is picked again, which
    // languageChosen() sorts out.
    connect(m_language, &QComboBox::activated, this, &PrefGeneralView::languageChosen);
    general.add(QStringLiteral("globe"), Texts::textAppearanceLanguage(), m_language,
                MText::sysSwitchLanguageNeedRestart(), MoreLines::maxLines);

    general.add(QStringLiteral("menubar.rectangle"), Texts::textStatusbarIcon(),
                bound(SettingsKey::show_statusbar_icon, Texts::textStatusbarIcon(),
                      [this](bool on) {
                          // The rule answers true when the change is refused, so this switch does
                          // not use `then`: the write has to wait for the answer. On a refusal
                          // nothing is written and the store keeps its old value.
                          if (!GeneralPrefRules::statusIconSwitched(on,
                                                                    QSystemTrayIcon::isSystemTrayAvailable())) {
                              SettingsStore::write(SettingsKey::show_statusbar_icon, on);
                              return;
                          }
                          // Refused: the switch shows the icon on again, and says why.
                          if (QCheckBox* box = switchFor(QStringLiteral("show_statusbar_icon")))
                              showChecked(box, true);
                          // The message waits for the next turn of the event loop, so that the
                          // switch's own signal has finished before a dialog may open. With the
                          // view as context, the call is dropped if the view is gone by then.
                          QTimer::singleShot(0, this, [this] {
                              if (m_hooks.showError)
                                  m_hooks.showError(Texts::textWhenUsingStayOnOptionSt());
                          });
                      }),
                Texts::textStatusBarIconCanDisplay(), 3);
    general.add(QStringLiteral("sidebar.left"), Texts::textProjectGroup(),
                bound(SettingsKey::plugin_project_sidebar, Texts::textProjectGroup(),
                      then(SettingsKey::plugin_project_sidebar,
                           [this](bool on) {
                               // Bringing the window forward is put off to the event loop, after
                               // the setting has been written and its listeners told.
                               if (GeneralPrefRules::projectSidebarSwitched(on))
                                   QTimer::singleShot(0, this, [this] {
                                       if (m_hooks.bringMainWindowForward)
                                           m_hooks.bringMainWindowForward();
                                   });
                           })),
                Texts::textDisplayTheProjectGroupingSidebarRecommendedW(), 0);

    Section appearance(page, Texts::textAppearance(), true);
    appearance.add(QStringLiteral("l.square"), Texts::textHideMainToolbarLabel(),
                   bound(SettingsKey::hide_maintoolbar_label, Texts::textHideMainToolbarLabel()),
                   Texts::textOnlyShowTheActionIconHi(), 3);
    appearance.add(QStringLiteral("sun.max"), Texts::textLightMode(),
                   bound(SettingsKey::color_scheme_light, Texts::textLightMode()), Texts::textDefaultIsDarkMode(),
                   MoreLines::maxLines);

    Section behavior(page, Texts::textBehavior(), true);
    behavior.add(QStringLiteral("power"), Texts::textStayOn(),
                 bound(SettingsKey::keeprunning_on_mainwin_close, Texts::textStayOn(),
                       then(SettingsKey::keeprunning_on_mainwin_close, &GeneralPrefRules::stayOnSwitched)),
                 Texts::textKeepQuillonStayInBa(), 6);
    behavior.add(QStringLiteral("text.alignleft"), Texts::textTextMode(),
                 bound(SettingsKey::task_default_text_mode, Texts::textTextMode(),
                       then(SettingsKey::task_default_text_mode,
                            [this](bool on) {
                                // An empty event name means there is nothing to report for this
                                // turn.
                                const QString event = GeneralPrefRules::textModeEvent(on);
                                if (!event.isEmpty() && m_hooks.track)
                                    m_hooks.track(event);
                            })),
                 Texts::textSetTheDefaultEditorToLargeTextModeWhenYouOpe(), 6);

    auto* login = newSwitch(QStringLiteral("launch_at_login"), Texts::textLaunchAtLogin(), this);
    // This switch has no setting behind it: the helper holds the state. Without a helper it stays
    // visible but disabled.
    if (LaunchAtLogin* helper = m_hooks.launchAtLogin) {
        showChecked(login, helper->isEnabled());
        // The helper is the context object, so the connection ends when either the switch or the
        // helper is destroyed.
        connect(login, &QCheckBox::toggled, helper, [helper](bool on) { helper->setEnabled(on); });
        // The switch shows what is on disk, also when writing failed.
        connect(helper, &LaunchAtLogin::enabledChanged, login, [login](bool on) { showChecked(login, on); });
    } else {
        login->setEnabled(false);
    }
    behavior.add(QStringLiteral("power.circle"), Texts::textLaunchAtLogin(), login, QString(), -1);

    behavior.add(QStringLiteral("display"), Texts::textPreventScreensaver(),
                 bound(SettingsKey::prevent_screensaver, Texts::textPreventScreensaver()),
                 Texts::textPreventTheScreensaverOrSlee(), 3);
    behavior.add(QStringLiteral("speedometer"), Texts::textNewRunMode(),
                 bound(SettingsKey::new_run_mode, Texts::textNewRunMode()),
                 Texts::textFromV65AndLaterNewRunThreadModeMayImproveInf(), 3);
    behavior.add(QStringLiteral("speaker.wave.2"), Texts::textPlaySound(),
                 bound(SettingsKey::play_sound_on_finish, Texts::textPlaySound(),
                       then(SettingsKey::play_sound_on_finish,
                            [this](bool on) {
                                // Turning the switch on plays the sound once as a sample; turning
                                // it off is silent.
                                if (on && m_hooks.playDoneSound)
                                    m_hooks.playDoneSound();
                            })),
                 Texts::textPlaySoundWhenBatchTranscriptio(), MoreLines::maxLines);
    // The update check reads the setting when the program starts.
    behavior.add(QStringLiteral("sparkle"), Texts::textAutoCheckForUpdates(),
                 bound(SettingsKey::auto_check_upgrade, Texts::textAutoCheckForUpdates()),
                 Texts::textCheckForAvailableUpdatesEachTimeTheAppLaunch(), MoreLines::maxLines);
    // The stretch takes up spare height, so the sections stay together at the top.
    page->addStretch(1);
}

QCheckBox* PrefGeneralView::switchFor(const QString& name) const {
    // Searches all descendants, and gives null when no switch has that name. The name must equal
    // the setting's name(), as with "show_statusbar_icon" in the constructor.
    return findChild<QCheckBox*>(name);
}

// Runs after the box already shows the picked entry, so every way out must leave the box and the
// store in agreement.
void PrefGeneralView::languageChosen(int index) {
    const QVariant tag = m_language->itemData(index);
    // An entry without data, such as the separator, is no language; toInt() would turn it into 0
    // and pass it off as one.
    if (!tag.isValid())
        return;
    const auto chosen = MLang(tag.toInt());
    const MLang stored = SettingsStore::read(SettingsKey::app_custom_language);
    // Picking the language already stored asks nothing and writes nothing.
    if (chosen == stored)
        return;
    // The launch puts the stored choice in force; it shows after a restart.
    // Cancel at the question keeps the language in force, stored and shown.
    if (m_hooks.confirm && !m_hooks.confirm(Texts::textSwitchLanguageNeedRestart(), Texts::textRestart())) {
        // The box has moved to the new entry by now, so a refusal must put it back to the stored
        // one.
        const QSignalBlocker quiet(m_language);
        m_language->setCurrentIndex(m_language->findData(int(stored)));
        return;
    }
    // The choice is stored before the relaunch, so the next start can read it. Without a confirm
    // hook it is stored unasked and no relaunch follows, even if a relaunch hook is set.
    SettingsStore::write(SettingsKey::app_custom_language, chosen);
    if (m_hooks.confirm && m_hooks.relaunch)
        m_hooks.relaunch();
}
