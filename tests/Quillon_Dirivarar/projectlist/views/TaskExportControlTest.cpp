// SPDX-License-Identifier: GPL-3.0-or-later
// The export control beside a project's task in the options column: its
// entries write the task's rows without an editor, and the entries of areas
// the column was not lent are left out.
#include "Quillon_Dirivarar/shell/ShellFixture.h"
#include "data/RSubtitle.h"
#include "data/RTemplate.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "projectlist/TaskExportCommands.h"
#include "projectlist/views/ProjectOptionsColumn.h"
#include "settings/SettingsKeys_MediaTools.h"
#include "settings/SettingsKeys_Templates.h"
#include "texts/Texts.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QToolButton>

namespace {

// These tests drive the export menu of a ProjectOptionsColumn over one finished task with three
// subtitle rows, one of them erased. The fixture stores the data, selects the project and replaces
// the save panel with a function that records what it was offered and answers with savePath, so a
// test sets savePath before it triggers a file entry. entry() opens the menu in name only and
// finds an action by its object name. Results are read back from the written files and from
// shellPort, which records reveals, alerts and clipboard texts.
QString fileText(const QString& path) {
    QFile file(path);
    // A file that cannot be opened reads as an empty text, so an export that was not written fails
    // the comparison with the expected rows.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

class TaskExportControlTest : public ShellTest {
protected:
    TaskExportControlTest() {
        addReadyProject("talk");
        const RTask t = addTask("talk", TaskState::finished);
        ObjectStore::write([&](WriteTxn& txn) {
            // The language supplies the "fr" in the offered name talk.fr.srt.
            txn.modify<RTask>(t.taskId, [](RTask& task) { task.langTranslate = QStringLiteral("fr"); });
            // Only the folder part matters here: the save panel is expected to be offered
            // /home/someone/talks.
            txn.modify<RProject>("talk",
                                 [](RProject& p) { p.fileUrl = QStringLiteral("/home/someone/talks/talk.mp4"); });
            qint64 id = 1;
            // Times are in milliseconds. The erased row spans 1500 to 2500, so an export numbers
            // the third row 2 and leaves a gap from 00:00:01,500 to 00:00:02,500.
            for (const auto& [t0, t1, text, translation, erased] :
                 {std::tuple{0, 1500, "Good morning.", "Bonjour.", false}, std::tuple{1500, 2500, "Gone.", "", true},
                  std::tuple{2500, 4000, "Let's begin.", "Commençons.", false}}) {
                RSubtitle row;
                row.id = id;
                // The increment comes after both uses, so id and oid agree: the first row gets 1
                // and 1.0, the next 2 and 2.0.
                row.oid = double(id++);
                row.taskId = t.taskId;
                row.projectId = "talk";
                row.t0 = t0;
                row.t1 = t1;
                row.text = QString::fromUtf8(text);
                row.text1 = QString::fromUtf8(translation);
                row.erased = erased;
                txn.add(row);
            }
            // With a template and a latest Obsidian folder stored, the entries missing in the last
            // test cannot be explained by having nothing to offer.
            RTemplate tpl;
            tpl.id = "tpl";
            tpl.menuName = "Minutes";
            txn.add(tpl);
        });
        SettingsStore::write(SettingsKey::latest_export_obsidian_folder, QStringLiteral("file:///tmp/notes"));
        column = std::make_unique<ProjectOptionsColumn>(*shell);
        column->show();
        shell->setSelection({"talk"});
        column->exportCommands().panels().savePath = [this](const QString& name, const QString& extension,
                                                            const QString& folder) {
            panels << name + "." + extension;
            folders << folder;
            return savePath;
        };
    }
    // The column goes first, while the shell it was built on and the lists its panel function
    // writes to still exist.
    ~TaskExportControlTest() override { column.reset(); }

    QAction* entry(const QString& name) {
        QMenu* menu = column->exportButton()->menu();
        // Emitting the signal by name runs whatever is connected to the menu's opening, without a
        // popup on screen.
        QMetaObject::invokeMethod(menu, "aboutToShow");
        for (QAction* action : menu->actions())
            if (action->objectName() == name)
                return action;
        // Null means the menu has no such entry, which is how the last test recognises one that
        // was left out.
        return nullptr;
    }

    QTemporaryDir out;
    // Unset, it stands for a cancelled panel.
    std::optional<QString> savePath;
    QStringList panels;
    QStringList folders;
    std::unique_ptr<ProjectOptionsColumn> column;
};

TEST_F(TaskExportControlTest, TheSrtEntriesWriteTheTasksRows) {
    ASSERT_TRUE(column->exportButton()->isVisible());
    const struct {
        const char* name;
        QString expected;
    } cases[] = {
        {"srtFile",
         "1\n00:00:00,000 --> 00:00:01,500\nGood morning.\n\n2\n00:00:02,500 --> 00:00:04,000\nLet's begin.\n"},
        {"srtTranslationFile",
         "1\n00:00:00,000 --> 00:00:01,500\nBonjour.\n\n2\n00:00:02,500 --> 00:00:04,000\nCommençons.\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        savePath = QDir(out.path()).filePath(QString::fromLatin1(c.name) + ".srt");
        QAction* action = entry(c.name);
        ASSERT_NE(action, nullptr);
        action->trigger();
        EXPECT_EQ(fileText(*savePath), c.expected);
        EXPECT_EQ(shellPort.revealed.last(), QStringList{*savePath});
    }
    // The translations' file is named after their language, beside the media.
    EXPECT_EQ(panels, (QStringList{"talk.srt", "talk.fr.srt"}));
    EXPECT_EQ(folders, (QStringList{"/home/someone/talks", "/home/someone/talks"}));

    // A cancelled panel writes nothing; a failed write says why.
    savePath.reset();
    entry("srtFile")->trigger();
    // The two files from the loop above are still there, so a count of 2 shows that the cancelled
    // export added none.
    EXPECT_EQ(QDir(out.path()).entryList(QDir::Files).size(), 2);
    // The parent folders do not exist, so the file cannot be created.
    savePath = QDir(out.path()).filePath("no/such/folder/x.srt");
    entry("srtFile")->trigger();
    ASSERT_EQ(shellPort.errorAlerts.size(), 1);
    EXPECT_TRUE(shellPort.errorAlerts.first().startsWith("Could not write \"" + *savePath + "\": "))
        << shellPort.errorAlerts.first().toStdString();
}

// Rows read from a subtitle file are saved as that file was written: its
// charset, line endings and last line break; their translations as a file of
// their own in UTF-8.
TEST_F(TaskExportControlTest, TheSrtSaveWritesTheFormOfTheFileTheRowsWereReadFrom) {
    const auto task = ObjectStore::first<RTask>(Query().where(QStringLiteral("project"), QStringLiteral("talk")));
    ASSERT_TRUE(task);
    ObjectStore::write([&](WriteTxn& t) {
        t.modify<RTask>(task->taskId,
                        [](RTask& stored) { stored.sourceTextForm = QStringLiteral("ISO-8859-2;crlf;guessed;end1"); });
        for (const RSubtitle& row :
             ObjectStore::objects<RSubtitle>(Query().where(QStringLiteral("taskId"), task->taskId)))
            if (row.text == QStringLiteral("Let's begin."))
                t.modify<RSubtitle>(row.id, [](RSubtitle& r) { r.text = QStringLiteral("Zażółć gęślą jaźń"); });
    });
    savePath = QDir(out.path()).filePath("polish.srt");
    entry("srtFile")->trigger();
    // Read as raw bytes, because fileText() would decode them as UTF-8 and hide the charset.
    QFile saved(*savePath);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    // In ISO-8859-2 each Polish letter is one byte: "Zażółć" becomes Z, a, BF, F3, B3, E6, where
    // UTF-8 would take two bytes for each of the last four letters.
    EXPECT_EQ(saved.readAll(),
              QByteArray("1\r\n00:00:00,000 --> 00:00:01,500\r\nGood morning.\r\n\r\n"
                         "2\r\n00:00:02,500 --> 00:00:04,000\r\nZa\xBF\xF3\xB3\xE6 g\xEA\xB6l\xB1 ja\xBC\xF1\r\n"));
    savePath = QDir(out.path()).filePath("polish.fr.srt");
    entry("srtTranslationFile")->trigger();
    EXPECT_EQ(fileText(*savePath),
              "1\n00:00:00,000 --> 00:00:01,500\nBonjour.\n\n2\n00:00:02,500 --> 00:00:04,000\nCommençons.\n");
    EXPECT_TRUE(shellPort.alerts.isEmpty());
}

TEST_F(TaskExportControlTest, TheClipboardEntryCopiesEveryRowAndSaysSo) {
    entry("srtClipboard")->trigger();
    ASSERT_EQ(shellPort.clipboard.size(), 1);
    EXPECT_TRUE(shellPort.clipboard.first().startsWith("1\n00:00:00,000 --> 00:00:01,500\nGood morning.\n\n"));
    // The erased row is left out of the copy, as it is of the files.
    EXPECT_FALSE(shellPort.clipboard.first().contains("Gone."));
    EXPECT_TRUE(waitFor([&] { return shell->isToastShown(); }));
    EXPECT_EQ(shell->toastText(), "🎉 " + Texts::textCopyDone());
}

TEST_F(TaskExportControlTest, EntriesOfAreasNotLentAreLeftOutAndAnExportShowsItsProgress) {
    for (const char* name : {"obsidian", "obsidianLatest", "template", "customTemplate"})
        EXPECT_EQ(entry(name), nullptr) << name;
    for (const char* name : {"srtFile", "srtTranslationFile", "srtClipboard", "audioMp4"})
        EXPECT_TRUE(entry(name)->isEnabled()) << name;

    update("talk", [](RProject& p) { p.exportState = QStringLiteral("42.0%"); });
    // Lets pending events run, so the column can take in the changed project before it is checked.
    QApplication::processEvents();
    EXPECT_FALSE(column->exportButton()->isVisible());
    auto* progress = column->findChild<QLabel*>("taskExportProgress");
    ASSERT_TRUE(progress);
    EXPECT_TRUE(progress->isVisible());
    EXPECT_EQ(progress->text(), "42.0%");
}

} // namespace
