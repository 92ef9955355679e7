// SPDX-License-Identifier: GPL-3.0-or-later
// The plug-in pane over a database and settings of its own: which parts each
// switch shows, the live project picker over the live projects, and the
// shortcut recorders over a key grabber of the test's own.
#include "../../pipeline/PipelineFixture.h"

#include "platform/settings/SettingsStore.h"
#include "prefs/views/PrefPluginView.h"
#include "settings/SettingsKeys_Download.h"
#include "settings/SettingsKeys_Editor.h"
#include "settings/SettingsKeys_General.h"
#include "settings/SettingsKeys_Live.h"
#include "shell/GlobalShortcuts.h"
#include "shell/X11KeyGrabber.h"
#include "texts/Texts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeySequenceEdit>
#include <QLabel>
#include <QPushButton>

namespace {

// Grabs whatever no other application is said to hold.
class FakeGrabber : public KeyGrabber {
public:
    // The map belongs to the test and is held by reference, so the test can still see what is
    // grabbed once the grabber has been handed over. It must outlive the grabber.
    explicit FakeGrabber(QHash<QString, QKeyCombination>& held, QList<QKeySequence> takenElsewhere)
        : m_held(held), m_takenElsewhere(std::move(takenElsewhere)) {}
    // Lets go of the name's old key first, so a name holds at most one key and a refused grab
    // leaves it with none. Whoever wants the old key kept must grab it again. Two names asking for
    // the same key are not told apart here: both would be granted.
    Result grab(const QString& name, QKeyCombination key) override {
        release(name);
        if (m_takenElsewhere.contains(QKeySequence(key)))
            return Result::taken;
        m_held.insert(name, key);
        return Result::grabbed;
    }
    // Removing a name that holds nothing does no harm, which lets grab call this without checking.
    void release(const QString& name) override { m_held.remove(name); }

private:
    QHash<QString, QKeyCombination>& m_held;
    QList<QKeySequence> m_takenElsewhere;
};

const QString kWindowMode = QString::fromLatin1(GlobalShortcuts::kToggleRecWinMode);
const QString kRecording = QString::fromLatin1(GlobalShortcuts::kToggleRecording);

// Takes the project database and the waiting helpers from the pipeline fixture, and adds a way to
// read a picker as plain strings and to make live projects.
class PrefPluginViewTest : public PipelineTest {
protected:
    // Turns each row into text=key, so order, names and keys are compared in one go: the name
    // Standup with the key older reads "Standup=older", and the row for no project reads "=".
    static QStringList entries(QComboBox* picker) {
        QStringList out;
        for (int i = 0; i < picker->count(); ++i)
            out << picker->itemText(i) + QLatin1Char('=') + picker->itemData(i).toString();
        return out;
    }
    // The stream file kind is what makes an ordinary ready project a live one for the picker.
    RProject addLiveProject(const QString& id, const QString& fileName, bool archived = false) {
        return addReadyProject(id, [&](RProject& p) {
            p.fileKind = ProjectFileKind::stream;
            p.fileName = fileName;
            p.archived = archived;
        });
    }
};

TEST_F(PrefPluginViewTest, OnAFirstRunTheDownloaderAndScriptBoxesAreOnAndTheOthersOff) {
    // No hook is given and no setting written first, so the boxes show their defaults.
    PrefPluginView pane({});
    const QList<QPair<QString, bool>> switches{
        {"plugin_download_v2", true}, {"plugin_batchjs", true},          {"plugin_openai_realtime", false},
        {"plugin_deepgram", false},   {"plugin_global_shortcut", false},
    };
    for (const auto& [setting, on] : switches) {
        ASSERT_TRUE(pane.switchFor(setting)) << setting.toStdString();
        EXPECT_EQ(pane.switchFor(setting)->isChecked(), on) << setting.toStdString();
    }
    // Parts are hidden in two ways: the download settings exist only while their box is on and are
    // null otherwise, while the button and the shortcut form stay in place and are merely hidden.
    EXPECT_TRUE(pane.downloadSettings());
    EXPECT_EQ(pane.scriptEditorButton()->text(), QStringLiteral("Config"));
    // This pane is lent no script editor: no button to lead to one.
    EXPECT_TRUE(pane.scriptEditorButton()->isHidden());
    EXPECT_TRUE(pane.shortcutForm()->isHidden());
}

TEST_F(PrefPluginViewTest, EachSwitchWritesItsSettingAndShowsItsPartAndFollowsChangesMadeElsewhere) {
    PrefPluginView::Hooks hooks;
    // Never called here. A pane that has this hook can show the button, which leaves its
    // visibility to the switch alone.
    hooks.openScriptEditor = [] {};
    PrefPluginView pane(hooks);
    struct Case {
        const Setting<bool>& setting;
        // These functions hold the pane by reference and are asked anew after each change.
        std::function<bool()> partShown; // empty: the box has no part of its own
    };
    const QList<Case> cases{
        {SettingsKey::plugin_batchjs, [&] { return !pane.scriptEditorButton()->isHidden(); }},
        {SettingsKey::plugin_openai_realtime, {}},
        {SettingsKey::plugin_deepgram, {}},
        {SettingsKey::plugin_global_shortcut, [&] { return !pane.shortcutForm()->isHidden(); }},
        {SettingsKey::plugin_download_v2, [&] { return pane.downloadSettings() != nullptr; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting.name().toStdString());
        QCheckBox* toggle = pane.switchFor(c.setting.name());
        const bool before = SettingsStore::read(c.setting);
        toggle->click();
        EXPECT_EQ(SettingsStore::read(c.setting), !before);
        if (c.partShown) {
            // Checked without waiting, since a click on the box shows or hides its part at once.
            // For the downloader, on by default, the click stores false and the download settings
            // are gone.
            EXPECT_EQ(c.partShown(), !before);
        }
        SettingsStore::write(c.setting, before);
        // A change made elsewhere arrives later, so the test waits for the box before it looks at
        // the part.
        ASSERT_TRUE(waitFor([&] { return toggle->isChecked() == before; }));
        if (c.partShown) {
            EXPECT_EQ(c.partShown(), before);
        }
    }
}

TEST_F(PrefPluginViewTest, ThePickerListsTheLiveProjectsNewestFirstUnderTheirNamesWithoutExtension) {
    // Made before any project exists, so the rows expected below can only come from the pane
    // following the database.
    PrefPluginView pane({});
    EXPECT_EQ(entries(pane.projectPicker()), QStringList{"="});

    addLiveProject("older", "Standup.m4a");
    addLiveProject("newer", "Standup.m4a"); // the same name: listed twice, each with its own key
    addLiveProject("plain", "notes");
    addLiveProject("shelved", "Old talk.wav", true);
    addReadyProject("file"); // not a live project
    // The last project added comes first. The archived one and the one that is not live are left
    // out, and a name without an extension stays as it is.
    const QStringList expected{"=", "notes=plain", "Standup=newer", "Standup=older"};
    ASSERT_TRUE(waitFor([&] { return entries(pane.projectPicker()) == expected; }))
        << entries(pane.projectPicker()).join(", ").toStdString();
}

TEST_F(PrefPluginViewTest, ChoosingAProjectStoresItsKeyAndAKeyNoLongerListedKeepsItsValue) {
    SettingsStore::write(SettingsKey::plugin_global_shortcut, true);
    addLiveProject("first", "Morning.wav");
    addLiveProject("second", "Evening.wav");
    PrefPluginView pane({});
    QComboBox* picker = pane.projectPicker();
    // The row for no project and the two live ones, there at once because the projects were added
    // before the pane was made.
    ASSERT_EQ(picker->count(), 3);

    // Newest first puts this project at index 1. The index is used again further down, which works
    // because the list does not change until the project is archived.
    const int evening = picker->findData(QStringLiteral("second"));
    picker->setCurrentIndex(evening);
    // Setting the index in code does not count as a user's choice, so the signal that stores the
    // key is sent by hand.
    emit picker->activated(evening);
    EXPECT_EQ(SettingsStore::read(SettingsKey::auto_open_stream_project_id), QStringLiteral("second"));
    picker->setCurrentIndex(0);
    emit picker->activated(0);
    EXPECT_EQ(SettingsStore::read(SettingsKey::auto_open_stream_project_id), QString());

    // Chosen, then archived: no selection shown, the key stays stored.
    SettingsStore::write(SettingsKey::auto_open_stream_project_id, QStringLiteral("second"));
    ASSERT_TRUE(waitFor([&] { return picker->currentIndex() == evening; }));
    update(QStringLiteral("second"), [](RProject& p) { p.archived = true; });
    ASSERT_TRUE(waitFor([&] { return picker->count() == 2; }));
    // Index 0 would say that no project was chosen, while the stored key still names one; -1 shows
    // nothing instead.
    EXPECT_EQ(picker->currentIndex(), -1);
    EXPECT_EQ(SettingsStore::read(SettingsKey::auto_open_stream_project_id), QStringLiteral("second"));

    pane.tinySwitch()->click();
    EXPECT_TRUE(SettingsStore::read(SettingsKey::auto_open_stream_tiny));
}

TEST_F(PrefPluginViewTest, TheRecordersTakeACombinationAtOnceAndRefuseOneAnotherApplicationHolds) {
    SettingsStore::write(SettingsKey::plugin_global_shortcut, true);
    // Declared before the shortcuts object, whose grabber refers to it, so that it is destroyed
    // after it.
    QHash<QString, QKeyCombination> held;
    const QKeySequence takenElsewhere(Qt::ControlModifier | Qt::AltModifier | Qt::Key_X);
    GlobalShortcuts shortcuts(std::make_unique<FakeGrabber>(held, QList<QKeySequence>{takenElsewhere}));
    // Comes before the pane is made, so the default key is already held when the recorders appear.
    ASSERT_TRUE(shortcuts.registerShortcuts());
    // The window mode's default: Ctrl+Alt+T; recording has none.
    EXPECT_EQ(QKeySequence(held.value(kWindowMode)), QKeySequence(Qt::ControlModifier | Qt::AltModifier | Qt::Key_T));
    EXPECT_FALSE(held.contains(kRecording));

    PrefPluginView::Hooks hooks;
    // Borrowed, not owned: the shortcuts object is declared earlier and so outlives the pane.
    hooks.shortcuts = &shortcuts;
    PrefPluginView pane(std::move(hooks));
    QKeySequenceEdit* recorder = pane.recorder(kRecording);
    ASSERT_TRUE(recorder);
    EXPECT_TRUE(recorder->isEnabled());
    EXPECT_EQ(pane.recorder(kWindowMode)->keySequence(), GlobalShortcuts::defaultShortcut(kWindowMode));

    const QKeySequence chosen(Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_R);
    recorder->setKeySequence(chosen);
    // Setting the sequence in code does not send this signal, so the end of the user's typing is
    // played by hand.
    emit recorder->editingFinished();
    EXPECT_EQ(GlobalShortcuts::shortcut(kRecording), chosen);
    EXPECT_EQ(QKeySequence(held.value(kRecording)), chosen);
    EXPECT_TRUE(pane.shortcutMessage()->isHidden());

    // Held by another application: refused with the reason, the previous one kept.
    recorder->setKeySequence(takenElsewhere);
    emit recorder->editingFinished();
    EXPECT_EQ(GlobalShortcuts::shortcut(kRecording), chosen);
    // The fake drops a name's old key before it refuses a new one, so the old key is held here
    // only if it was grabbed again after the refusal.
    EXPECT_EQ(QKeySequence(held.value(kRecording)), chosen);
    EXPECT_EQ(recorder->keySequence(), chosen);
    EXPECT_FALSE(pane.shortcutMessage()->isHidden());
    // The message names the combination that was refused, not the one the recorder went back to.
    EXPECT_EQ(pane.shortcutMessage()->text(), Texts::textAnotherApplicationAlreadyUses1ChooseAnotherS().arg(
                                                  takenElsewhere.toString(QKeySequence::NativeText)));

    // The other shortcut's combination is refused too.
    recorder->setKeySequence(GlobalShortcuts::defaultShortcut(kWindowMode));
    // The fake would grant this key, as it is not on its list of keys taken elsewhere, so the
    // refusal has to come from the code above the grabber.
    emit recorder->editingFinished();
    EXPECT_EQ(GlobalShortcuts::shortcut(kRecording), chosen);

    // Cleared: none stored, the key given back.
    recorder->clear();
    // No editingFinished is sent after clear: emptying the recorder has to take effect by itself.
    EXPECT_TRUE(GlobalShortcuts::shortcut(kRecording).isEmpty());
    EXPECT_FALSE(held.contains(kRecording));
    // Clearing one shortcut leaves the other as it was.
    EXPECT_TRUE(GlobalShortcuts::shortcut(kWindowMode) == GlobalShortcuts::defaultShortcut(kWindowMode));
}

TEST_F(PrefPluginViewTest, WhereGlobalShortcutsAreUnavailableTheRecordersAreDisabledAndSaySo) {
    SettingsStore::write(SettingsKey::plugin_global_shortcut, true);
    GlobalShortcuts shortcuts(std::unique_ptr<KeyGrabber>{});
    EXPECT_FALSE(shortcuts.isAvailable());
    // Two ways of having no shortcuts, a manager without a grabber and no manager at all, must
    // look the same to the user. The cast gives both list entries one type.
    for (GlobalShortcuts* given : {&shortcuts, static_cast<GlobalShortcuts*>(nullptr)}) {
        PrefPluginView::Hooks hooks;
        hooks.shortcuts = given;
        PrefPluginView pane(std::move(hooks));
        for (const QString& name : GlobalShortcuts::names()) {
            EXPECT_FALSE(pane.recorder(name)->isEnabled());
            EXPECT_EQ(pane.recorder(name)->toolTip(), Texts::textGlobalShortcutsAreUnavailableOnThisDesktop());
        }
        EXPECT_EQ(pane.shortcutMessage()->text(), Texts::textGlobalShortcutsAreUnavailableOnThisDesktop());
    }
}

} // namespace
