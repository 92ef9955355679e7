// SPDX-License-Identifier: GPL-3.0-or-later
// The export menu of the editor's top toolbar, entry by entry, through the
// real toolbar: what each entry writes, copies or changes, and which entries
// are drawn as not built.
#include "../EditorWinFixture.h"

#include "data/RTemplate.h"
#include "editorwin/views/EditorTopToolbar.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Editor.h"
#include "settings/SettingsKeys_MediaTools.h"
#include "settings/SettingsKeys_Templates.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"

#include "support/TestWork.h"

#include <QAction>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QToolButton>

namespace {

// A file that cannot be opened reads as empty text, so a missing export fails the comparison with
// its expected beginning and needs no check of its own.
QString fileText(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The constructor prepares rows, settings, files and hooks. A test may still change them before it
// calls toolbar(), which opens the editor and builds the real toolbar; entry() works only after
// that.
class ExportMenuTest : public EditorWinTest {
protected:
    ExportMenuTest() {
        addRows({{1, 0, 2400, "Welcome to the meeting.", {}, "Bienvenue."},
                 {2, 2400, 5100, "First, the numbers.", {}, "D'abord, les chiffres."}});
        // The word timing entry is given both things here: the flag on the project and, further
        // down, the file word-timestamps.json in the project's folder.
        updateProject([](RProject& p) { p.exportedWordTiming = true; });
        SettingsStore::write(SettingsKey::active_editor_toolbar_fcpxml, true);
        SettingsStore::write(SettingsKey::active_editor_toolbar_fcpxml_autoopen, false);
        // This folder and the template below are stored on purpose: the entries for them are still
        // expected to be absent, and that must not be due to missing data.
        SettingsStore::write(SettingsKey::latest_export_obsidian_folder, QStringLiteral("file:///tmp/notes"));
        SettingsStore::write(SettingsKey::latest_export_audiomp4_folder, QString());
        ObjectStore::write([](WriteTxn& txn) {
            RTemplate t;
            t.id = QStringLiteral("tpl-1");
            t.menuName = QStringLiteral("Minutes");
            txn.add(t);
        });
        QDir().mkpath(project.projectFolder());
        QFile words(QDir(project.projectFolder()).filePath(QStringLiteral("word-timestamps.json")));
        words.open(QIODevice::WriteOnly);
        words.write("{\n  \"segments\" : [\n\n  ]\n}");
        words.close();
        hooks.exportRunner = work.runner();
        hooks.fileBook = &book;
        // The lambda reads chosenFolder when it is called, so a test can set the answer after the
        // toolbar has been built. While it has no value, the choice counts as cancelled.
        hooks.chooseExportFolder = [this] { return chosenFolder; };
    }
    // The toolbar is destroyed before the rest of the fixture, because it was built on the editor,
    // the clock and the hooks.
    ~ExportMenuTest() override { bar.reset(); }

    EditorTopToolbar& toolbar() {
        TaskEditorViewModel& editor = open();
        // Set before the toolbar is built, so the toolbar meets a video editor from its first
        // moment.
        editor.isVideo = true;
        bar = std::make_unique<EditorTopToolbar>(editor, clock, hooks, hint, hint2);
        return *bar;
    }
    // The menu as drawn when it opens, and its entry by id.
    QAction* entry(const QString& id) {
        QMenu* menu = bar->exportMenuButton()->menu();
        // Emits the menu's signal by name, so the entries are brought up to date as on opening,
        // without a menu appearing on screen. Tests call entry() again after a change instead of
        // keeping an older action.
        QMetaObject::invokeMethod(menu, "aboutToShow");
        // Looks at the menu's own actions and not inside submenus. An unknown id gives null, which
        // is how the tests recognise an entry that was left out.
        for (QAction* action : menu->actions())
            if (action->objectName() == id)
                return action;
        return nullptr;
    }
    QString output(const QString& name) const { return QDir(out.path()).filePath(name); }

    QTemporaryDir out;
    std::optional<QString> chosenFolder;
    EditorWinHooks hooks;
    bool hint = false;
    bool hint2 = false;
    TestWork work;
    std::unique_ptr<EditorTopToolbar> bar;
};

TEST_F(ExportMenuTest, EachEntryWritesItsFile) {
    struct Case {
        QString id;
        QString file;  // written through the save panel
        QString start; // what it begins with
    };
    const QList<Case> cases{
        {"srtFile", "rows.srt", "1\n00:00:00,000 --> 00:00:02,400\nWelcome to the meeting.\n\n2\n"},
        {"srtTranslationFile", "translation.srt", "1\n00:00:00,000 --> 00:00:02,400\nBienvenue.\n\n2\n"},
        {"wordTimestamps", "words.json", "{\n  \"segments\""},
    };
    toolbar();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id.toStdString());
        // Answers the save panel that the entry is about to open; each case gets a file of its own
        // in the temporary folder.
        port.savePath = output(c.file);
        QAction* action = entry(c.id);
        ASSERT_NE(action, nullptr);
        // Triggering a disabled action does nothing, so without this check a disabled entry would
        // show up only as a missing file.
        ASSERT_TRUE(action->isEnabled());
        action->trigger();
        EXPECT_TRUE(fileText(output(c.file)).startsWith(c.start)) << fileText(output(c.file)).toStdString();
        EXPECT_EQ(port.revealed.last(), output(c.file));
    }
    // The translations' file is proposed under a name of its own, so a Return
    // never replaces the file of the original rows.
    EXPECT_EQ(port.savePanels, (QStringList{"talk.srt", "talk.Translate.srt", "word-timestamps.json"}));
}

TEST_F(ExportMenuTest, ACancelledPanelWritesNothingAndAFailedWriteSaysWhy) {
    toolbar();
    // No value stands for a cancelled panel, which has to end without a file and without an alert.
    port.savePath.reset();
    entry(QStringLiteral("srtFile"))->trigger();
    EXPECT_TRUE(QDir(out.path()).isEmpty());
    EXPECT_TRUE(port.alerts.isEmpty());

    // The folders in this path do not exist, so the file cannot be created. The alert has to name
    // it, and nothing may be revealed.
    port.savePath = output(QStringLiteral("missing/folder/rows.srt"));
    entry(QStringLiteral("srtFile"))->trigger();
    ASSERT_EQ(port.alerts.size(), 1);
    EXPECT_TRUE(port.alerts.first().contains(QStringLiteral("rows.srt")));
    EXPECT_TRUE(port.revealed.isEmpty());
}

TEST_F(ExportMenuTest, TheClipboardClipsAndTheToggleDoTheirJob) {
    toolbar();
    entry(QStringLiteral("srtClipboard"))->trigger();
    ASSERT_EQ(port.clipboard.size(), 1);
    EXPECT_TRUE(port.clipboard.first().startsWith(QStringLiteral("1\n00:00:00,000 --> 00:00:02,400\nWelcome")));

    // The clip entry waits for a selection, then hands the selected rows on.
    EXPECT_FALSE(entry(QStringLiteral("audioClips"))->isEnabled());
    // The selection is made by row id. The recorded call ends in 1, the number of rows handed on.
    vm->setStSelection({vm->subtitles().first().id});
    entry(QStringLiteral("audioClips"))->trigger();
    EXPECT_EQ(neighbours.calls, QStringList{"audio clips 1"});

    QAction* autoOpen = entry(QStringLiteral("active_editor_toolbar_fcpxml_autoopen"));
    EXPECT_FALSE(autoOpen->isChecked());
    // The fixture stored this setting as off, so one trigger has to turn it on. The store is read
    // directly, and the entry is then fetched again to see the tick drawn from it.
    autoOpen->trigger();
    EXPECT_TRUE(SettingsStore::read(SettingsKey::active_editor_toolbar_fcpxml_autoopen));
    EXPECT_TRUE(entry(QStringLiteral("active_editor_toolbar_fcpxml_autoopen"))->isChecked());
}

TEST_F(ExportMenuTest, TheAudioMp4AsksForAFolderAndSaysWhenItCannotRun) {
    toolbar();
    // Cancelled: nothing starts, nothing is remembered.
    entry(QStringLiteral("audioMp4"))->trigger();
    EXPECT_TRUE(port.alerts.isEmpty());
    EXPECT_TRUE(SettingsStore::read(SettingsKey::latest_export_audiomp4_folder).isEmpty());
    // Another export of the project is running: refused at once.
    chosenFolder = out.path();
    // Any value in exportState marks an export as running, so the entry refuses before it starts
    // anything. The folder is already chosen here, so the refusal cannot come from a cancelled
    // choice.
    updateProject([](RProject& p) { p.exportState = QStringLiteral("12.5%"); });
    entry(QStringLiteral("audioMp4"))->trigger();
    EXPECT_EQ(port.alerts, QStringList{"|" + Texts::textThereIsAnOngoingExportTaskThatHasNotBeenComp()});
    // The project has no audio: the export runs, fails, says so and leaves no file.
    port.alerts.clear();
    // Clearing the state lifts the refusal. The alerts were emptied as well, so the wait below
    // ends with the new failure and not with the old message.
    updateProject([](RProject& p) { p.exportState.reset(); });
    entry(QStringLiteral("audioMp4"))->trigger();
    // The export reports its end through the event loop. The loop stops at the first alert or
    // after 30 seconds, and the assertion after it tells the two apart.
    const QDeadlineTimer deadline(30000);
    while (port.alerts.isEmpty() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // The failure names the file it could not write, and why.
    ASSERT_EQ(port.alerts.size(), 1);
    // Only the beginning is compared, up to the chosen folder and its slash, because the name of
    // the file that follows is not part of this check.
    EXPECT_TRUE(port.alerts.first().startsWith(MText::sysError() + "|" + Texts::textExportToAudioMp4() + ": " +
                                               MText::sysFailed() + "\nCould not write \"" + out.path() + "/"))
        << port.alerts.first().toStdString();
    // The folder it failed in is not offered as the latest one.
    EXPECT_TRUE(SettingsStore::read(SettingsKey::latest_export_audiomp4_folder).isEmpty());
    EXPECT_EQ(entry(QStringLiteral("audioMp4Latest")), nullptr);
    EXPECT_TRUE(QDir(out.path()).isEmpty());
    // A failed export has to clear its state again, or the next attempt would be refused as if
    // this one were still running.
    EXPECT_FALSE(ObjectStore::object<RProject>(project.projectId)->exportState.has_value());
}

TEST_F(ExportMenuTest, EntriesOfAreasTheEditorWasNotLentAreLeftOut) {
    toolbar();
    // With a row selected, audioClips has to be enabled, and the absence of selectedRowsMedia
    // cannot be explained by an empty selection.
    vm->setStSelection({vm->subtitles().first().id});
    for (const QString& id :
         QStringList{"customTemplates", "obsidian", "obsidianLatest", "template", "videoOrGif", "selectedRowsMedia"}) {
        SCOPED_TRACE(id.toStdString());
        EXPECT_EQ(entry(id), nullptr);
    }
    for (const QString& id : QStringList{"srtFile", "srtTranslationFile", "srtClipboard", "audioMp4", "wordTimestamps",
                                         "audioClips", "active_editor_toolbar_fcpxml_autoopen"}) {
        SCOPED_TRACE(id.toStdString());
        EXPECT_TRUE(entry(id)->isEnabled());
    }
}

TEST_F(ExportMenuTest, WithoutARunnerTheAudioMp4IsLeftOut) {
    // The hook is removed before toolbar() is called, so the toolbar is built without a runner.
    hooks.exportRunner.reset();
    // The fixture leaves this folder empty, which already hides audioMp4Latest. With a folder
    // stored, the missing runner is what has to keep the entry out.
    SettingsStore::write(SettingsKey::latest_export_audiomp4_folder, QStringLiteral("file:///tmp"));
    toolbar();
    for (const QString& id : QStringList{"audioMp4", "audioMp4Latest"}) {
        SCOPED_TRACE(id.toStdString());
        EXPECT_EQ(entry(id), nullptr);
    }
}

} // namespace
