// SPDX-License-Identifier: GPL-3.0-or-later
// No export writes over the media it is made from, nor over any file without
// the person's Yes, as the launch wires them: every entry of the editor's
// export menu, of the project list's export menu, its audio copies and batch
// export, and QuickCut's chunk exports, aimed at the media's own name (a
// save dialog answered with it, a folder chooser answered with its folder),
// refuses in the program's words or asks; a file already there stays as it
// was after No and is replaced after Replace. The dialogs are the program's
// own, answered as a person would.
#include "Quillon_Dirivarar/app/AppSessionFixture.h"
#include "Quillon_Dirivarar/media/MediaFixtures.h"
#include "support/ChangedVariable.h"

#include "app/AppDictionaryViews.h"
#include "app/AppEditorWin.h"
#include "app/AppLLM.h"
#include "app/AppPipeline.h"
#include "app/AppQuickCut.h"
#include "app/AppShell.h"
#include "app/AppWork.h"
#include "batch/BatchExportViewModel.h"
#include "batch/views/BatchExportWin.h"
#include "burn/views/BurnView.h"
#include "burn/views/BurnWin.h"
#include "data/LLMRTables.h"
#include "data/RProject.h"
#include "data/RTask.h"
#include "dict/DictConfViewModel.h"
#include "editor/EditorNeighbours.h"
#include "editor/TaskEditorViewModel.h"
#include "editorwin/ProjectEditorSession.h"
#include "editorwin/views/ProjectEditorWin.h"
#include "llm/core/LLMConfViewModel.h"
#include "pipeline/GlobalViewModel.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "projectlist/TaskExportCommands.h"
#include "projectlist/views/ProjectArea.h"
#include "projectlist/views/ProjectOptionsColumn.h"
#include "quickcut/QuickCutViewModel.h"
#include "quickcutwin/views/CutClipView.h"
#include "quickcutwin/views/CutClipWin.h"
#include "quickcutwin/views/QuickCutWin.h"
#include "settings/SettingsKeys_Editor.h"
#include "settings/SettingsKeys_Export.h"
#include "settings/SettingsKeys_MediaTools.h"
#include "settings/SettingsKeys_Templates.h"
#include "shared/MFileBook.h"
#include "shell/ShellState.h"
#include "shell/views/EditorTabHost.h"
#include "shell/views/MainWin.h"
#include "support/FileDialogAnswer.h"
#include "velkkit/MacOSKit.h"
#include "velkkit/VelkAlert.h"

#include <QAction>
#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QUrl>

namespace {

// An unreadable file gives an empty array, while a readable one, even an empty one, gives 64 hex
// characters. A media file that an export deleted or locked therefore fails the comparison with
// the digest taken before.
QByteArray digest(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&file);
    return hash.result().toHex();
}

// A missing file and an empty one both read as empty here, so the tests compare the result with
// text that is not empty.
QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The tests look for this as a whole entry of the noted alerts, not as a part of one, so wording,
// quotes and path have to match to the letter. The path is the absolute one the media was copied
// to.
QString refusal(const QString& path) {
    return QStringLiteral("The export cannot be saved over the media it is made from (\"") + path +
           QStringLiteral("\"). Choose another name.");
}

// Here the project is named by its stored file name, so a project made by
// addVideoProject("other-media") appears as "talk.mp4".
QString refusalAsMediaOf(const QString& path, const QString& project) {
    return QStringLiteral("The file cannot be saved over the media of the project \"") + project +
           QStringLiteral("\" (\"") + path + QStringLiteral("\"). Choose another name.");
}

// The path stands in curly quotes here and in straight ones in the two refusals. Only the body of
// the question is built, as that is the part the poll notes.
QString question(const QString& path) {
    return QStringLiteral("“") + path + QStringLiteral("” already exists. Do you want to replace it?");
}

// Windows that were closed but not yet deleted are left out by the visibility check. The order is
// that of Qt's own list, so a caller that takes the first one relies on a single window of that
// type being open.
template <class W> QList<W*> shownWindows() {
    QList<W*> shown;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* win = qobject_cast<W*>(widget); win && win->isVisible())
            shown << win;
    return shown;
}

// An editor is a page in the main window's tabs and no top-level window, hence the walk over all
// widgets. The result is null until a window with a task editor for this project exists, which
// lets openEditor() poll it while the editor opens.
TaskEditorViewModel* shownEditor(const QString& projectId) {
    for (QWidget* widget : QApplication::allWidgets())
        if (auto* win = qobject_cast<ProjectEditorWin*>(widget);
            win && win->session().taskEditor() && win->session().taskEditor()->projectId() == projectId)
            return win->session().taskEditor();
    return nullptr;
}

// The action of a menu built on its opening, by object name and place among those of that name.
QAction* menuAction(QToolButton* button, const QString& name, int index = 0) {
    // Emitting the signal fills the menu without popping it up. A refill may delete the actions of
    // the one before, so callers keep the name and the index and look the action up again for each
    // trigger.
    emit button->menu()->aboutToShow();
    QList<QAction*> named;
    for (QAction* action : button->menu()->actions())
        if (action->objectName() == name)
            named << action;
    // An index past the end gives null instead of a crash, and the callers assert on it.
    return named.value(index);
}

// The fixture plays the person at the screen. A test sets the answers and starts an export, a
// polling timer answers the dialogs and alerts that come up and notes what they said, and the test
// then reads those notes and the files on disk.
class OutputTargetLaunchTest : public AppSessionTest {
protected:
    // A timer also fires inside the nested event loop of a modal dialog. That is how an export
    // that blocks on its question gets its answer while the test is still inside the call.
    void SetUp() override {
        // Save dialogs get the file, folder choosers the folder; every alert
        // is noted as shown and answered: a question with replace or Cancel.
        QObject::connect(&m_poll, &QTimer::timeout, [this] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                if (!widget->isVisible())
                    continue;
                if (auto* dialog = qobject_cast<QFileDialog*>(widget)) {
                    // The dialog stays visible until the queued accept runs, and another tick may
                    // come before that. Without the mark it would be noted and answered twice.
                    if (dialog->property("answered").toBool())
                        continue;
                    const bool folder = dialog->fileMode() == QFileDialog::Directory;
                    // This is read before the answer is typed in, so it is the program's own
                    // suggestion. A dialog with nothing selected adds an empty string, which keeps
                    // one entry per dialog.
                    proposals << dialog->selectedFiles().value(0);
                    // No answer set: the name the dialog proposes.
                    const QString chosen = folder ? folderAnswer : fileAnswer.isEmpty() ? proposals.last() : fileAnswer;
                    dialogs << (folder ? QStringLiteral("folder") : QStringLiteral("file"));
                    dialog->setProperty("answered", true);
                    typeIntoFileDialog(dialog, chosen);
                    // QFileDialog declares accept() protected, so the call goes through QDialog
                    // and still reaches the override. It is queued so that no dialog closes in the
                    // middle of this walk over the windows.
                    QMetaObject::invokeMethod(
                        dialog, [dialog] { static_cast<QDialog*>(dialog)->accept(); }, Qt::QueuedConnection);
                } else if (auto* alert = qobject_cast<VelkAlert*>(widget);
                           alert && !alert->buttons().isEmpty() && !alert->property("answered").toBool()) {
                    // An alert that has no buttons yet is passed over without a mark and met again
                    // at the next tick, 20 ms later.
                    alert->setProperty("answered", true);
                    // The body: a question's and a sheet's is its informative
                    // text (under a title, or none), an error's its message.
                    shown << (alert->informativeText().isEmpty() ? alert->messageText() : alert->informativeText());
                    // An alert with one button is a plain notice and gets that button pressed
                    // whatever `replace` says. Two or more buttons make it a question.
                    const bool asks = alert->buttons().size() > 1;
                    // This goes before `replace`: the key is sent to the alert itself, so the
                    // alert's default button decides the outcome and not the test.
                    if (asks && returnAnswers) {
                        // As a person who meant the Return for the save dialog.
                        QMetaObject::invokeMethod(
                            alert, [alert] { QTest::keyClick(alert, Qt::Key_Return); }, Qt::QueuedConnection);
                        continue;
                    }
                    // The button order carries the meaning here: the first one agrees and the last
                    // one keeps the file.
                    QAbstractButton* answer = asks && !replace ? alert->buttons().last() : alert->buttons().first();
                    QMetaObject::invokeMethod(
                        answer, [answer] { answer->click(); }, Qt::QueuedConnection);
                }
            }
        });
        m_poll.start(20);
    }
    void TearDown() override {
        // The poll stops first, so that it does not act on the windows while they are being
        // closed.
        m_poll.stop();
        // Qt's window list covers the whole process. A window left visible here could be the first
        // one that shownWindows() finds in a later test.
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget != &session().mainWindow() && widget->isVisible())
                widget->close();
        QApplication::processEvents();
        // Widgets released with deleteLater() can outlast processEvents(), so their deletion is
        // delivered by hand while the fixture's members still exist.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A video project whose media "talk.mp4" sits in a folder of the
    // person's; its extracted audio and word timings in its project folder.
    QString addVideoProject(const QString& name) {
        const QString id = addTranscribedProject(name);
        // Each project gets a folder of its own under the temporary one, for example
        // "overwrite-list/talk.mp4". All the videos can then share one file name, and QFile::copy,
        // which does not overwrite, finds the place free.
        QDir().mkpath(user.filePath(name));
        media = QDir(user.filePath(name)).filePath(QStringLiteral("talk.mp4"));
        EXPECT_TRUE(QFile::copy(video(), media));
        // The stored project is read before the write below clears its audioUrl, because the sound
        // file is found through that address. Copying after the write would leave nothing to copy
        // from.
        const auto stored = ObjectStore::object<RProject>(id);
        const QDir folder(stored->makeProjectFolder());
        EXPECT_TRUE(QFile::copy(QUrl(*stored->audioUrl).toLocalFile(), folder.filePath(QStringLiteral("audio.wav"))));
        QFile words(folder.filePath(QStringLiteral("word-timestamps.json")));
        EXPECT_TRUE(words.open(QIODevice::WriteOnly));
        words.write("[]");
        words.close();
        // The record now points at the copied video, and its sound and word timings are the files
        // just put into the project folder. The timings need only be a valid file, so an empty
        // JSON array does.
        ObjectStore::write([&](WriteTxn& t) {
            t.modify<RProject>(id, [&](RProject& p) {
                p.fileName = QStringLiteral("talk.mp4");
                p.fileUrl = QUrl::fromLocalFile(media).toString();
                p.audioUrl.reset();
                p.exportedWordTiming = true;
            });
        });
        // The store was changed directly, so the pipeline's view model has to load the projects
        // again before a window works with them.
        session().pipeline().global().reloadProjects();
        // From here both answers aim at the media: a save dialog gets the file itself, a folder
        // chooser the folder in which "talk.mp4" would land on it. These members describe the
        // project added last, so a test that needs an earlier one keeps copies.
        mediaDigest = digest(media);
        fileAnswer = media;
        folderAnswer = QFileInfo(media).absolutePath();
        return id;
    }
    // Three seconds of a small H.264 video with AAC sound, made once.
    QString video() {
        // The path is kept in the fixture, and googletest builds a new fixture for each test, so
        // the video is made once per test and not once per run. The projects get copies of it,
        // never this file.
        if (m_video.isEmpty())
            m_video =
                m_media.make(QStringLiteral("talk.mp4"), {"-f", "lavfi", "-i", "testsrc=size=320x180:rate=25", "-f",
                                                          "lavfi", "-i", "sine=frequency=300:sample_rate=48000", "-t",
                                                          "3", "-c:v", "libx264", "-c:a", "aac", "-ac", "2"});
        return m_video;
    }

    // The task is found by the fixture's naming, the project's id followed by "-task". The window
    // comes up asynchronously, so the editor is polled for before it is returned.
    TaskEditorViewModel& openEditor(const QString& projectId) {
        const auto project = ObjectStore::object<RProject>(projectId);
        const auto task = ObjectStore::object<RTask>(projectId + QStringLiteral("-task"));
        EXPECT_TRUE(project && task);
        session().editors().open(*project, *task, false, std::nullopt);
        EXPECT_TRUE(QTest::qWaitFor([projectId] { return shownEditor(projectId) != nullptr; }, 30000));
        return *shownEditor(projectId);
    }

    // Runs the entry and waits for the refusal naming the media; the media is as it was.
    void expectRefused(const QString& what, const std::function<void()>& start) {
        SCOPED_TRACE(what.toStdString());
        // The same refusal text comes up for entry after entry. Without the clearing, one left
        // from the entry before would end the wait at once and this entry would pass untested.
        shown.clear();
        dialogs.clear();
        start();
        EXPECT_TRUE(QTest::qWaitFor([this] { return shown.contains(refusal(media)); }, 60000))
            << "dialogs: " << dialogs.join(u',').toStdString() << "; shown: " << shown.join(u'|').toStdString();
        // The list holds every alert since the start, so a question that came up before the
        // refusal is caught too.
        EXPECT_FALSE(shown.contains(question(media))) << "the media is refused, not offered for replacing";
        EXPECT_EQ(digest(media), mediaDigest);
        // The refusal is noted before its button is clicked. The pause lets the queued click close
        // the alert before the next entry starts.
        QTest::qWait(50);
    }

    // Runs a note export into the media's folder: a note of its own name
    // appears there, nothing is refused, and the media is as it was.
    void expectWrittenBeside(const QString& what, const std::function<void()>& start) {
        SCOPED_TRACE(what.toStdString());
        shown.clear();
        const QDir folder(folderAnswer);
        // The notes are counted because their names are not known here. If "obsidian" left one
        // note, "obsidianLatest" has to bring the count to two, and a note written over the first
        // would not end the wait.
        const QStringList before = folder.entryList({QStringLiteral("*.md")}, QDir::Files);
        start();
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return folder.entryList({QStringLiteral("*.md")}, QDir::Files).size() > before.size(); }, 30000))
            << shown.join(u'|').toStdString();
        EXPECT_FALSE(shown.contains(refusal(media)));
        EXPECT_EQ(digest(media), mediaDigest);
    }

    // The person's own folders live under this one, apart from the project folders, and go away
    // with the fixture.
    QTemporaryDir user;
    QString media;
    QByteArray mediaDigest;
    // When this is empty, a save dialog is accepted with the name it proposes, which is how a test
    // checks the proposal itself.
    QString fileAnswer;
    QString folderAnswer;
    // False presses the last button of a question and true the first. Alerts with a single button
    // ignore it.
    bool replace = false;
    bool returnAnswers = false;
    // One entry per file dialog, folder choosers included, in the order they came up. The helpers
    // do not clear this list, so a test that reads its first entry clears it beforehand.
    QStringList proposals;
    QStringList shown;
    // The kinds of dialog seen, kept for the failure message: they tell an export that asked for
    // no name from one that took the name without refusing it.
    QStringList dialogs;

private:
    // Members are destroyed in reverse order, so the timer goes before the answers and lists its
    // callback uses.
    QTimer m_poll;
    MediaFixtures m_media;
    QString m_video;
};

// The walk takes its entries from the menu and sorts each into a group by name. An entry of no
// group fails the test, and so does an expected entry that the menu lacks, so the lists have to
// change together with the menu.
TEST_F(OutputTargetLaunchTest, EveryExportOfTheEditorRefusesTheMediasOwnName) {
    const QString projectId = addVideoProject(QStringLiteral("overwrite-editor"));
    // The "latest" entries export into the media's folder too.
    SettingsStore::write(SettingsKey::latest_export_audiomp4_folder,
                         MFileBook::addressText(QUrl::fromLocalFile(folderAnswer)));
    // This setting holds the URL's plain text, while the audio MP4 one above goes through
    // MFileBook::addressText. The two forms are not interchangeable here.
    SettingsStore::write(SettingsKey::latest_export_obsidian_folder, QUrl::fromLocalFile(folderAnswer).toString());
    TaskEditorViewModel& editor = openEditor(projectId);
    editor.isVideo = true;
    QSet<qint64> all;
    for (const RSubtitle& row : editor.subtitles())
        all.insert(row.id);
    // With all rows selected, the entries that work on the selection, such as the clip cutter,
    // have something to export.
    editor.setStSelection(all);
    QToolButton* exportButton = nullptr;
    for (auto* button : shownEditor(projectId)->findChildren<QToolButton*>(QStringLiteral("exportMenu")))
        exportButton = button;
    // The window is matched by the address of its editor, since each editor window has a button
    // with the same object name.
    for (QWidget* widget : QApplication::allWidgets())
        if (auto* win = qobject_cast<ProjectEditorWin*>(widget); win && win->session().taskEditor() == &editor)
            exportButton = win->findChild<QToolButton*>(QStringLiteral("exportMenu"));
    ASSERT_NE(exportButton, nullptr);
    emit exportButton->menu()->aboutToShow();
    // The names are copied out as strings because each trigger fills the menu again and may delete
    // the actions listed here.
    QStringList entries;
    for (QAction* action : exportButton->menu()->actions())
        if (!action->isSeparator())
            entries << action->objectName();

    const QStringList savedThroughADialog{"srtFile", "srtTranslationFile", "template", "wordTimestamps", "audioClips"};
    // Nothing is typed for "audioMp4Latest": its folder comes from the setting written at the
    // start. A folder plus the project's own name makes the media's path again.
    const QStringList intoAFolder{"audioMp4", "audioMp4Latest"};
    // A note takes its own name and its media a stamped one beside a file
    // already there: it never names the media; the media stays as it was.
    const QStringList besideTheMedia{"obsidian", "obsidianLatest"};
    // These are known but not triggered, as they are expected to write no export file.
    const QStringList noFile{"srtClipboard", "customTemplates", "active_editor_toolbar_fcpxml_autoopen"};
    // Several entries may share one object name. The first "template" gets index 0 and the next
    // one 1, so each is triggered once instead of the first one twice.
    QHash<QString, int> seen;
    for (const QString& id : std::as_const(entries)) {
        const int index = seen[id]++;
        // A failed ASSERT leaves only this lambda. The helper that called it then waits in vain
        // for its alert or note, so an entry that is gone or disabled shows up as two failures.
        const auto trigger = [&exportButton, id, index] {
            QAction* action = menuAction(exportButton, id, index);
            ASSERT_NE(action, nullptr) << id.toStdString();
            ASSERT_TRUE(action->isEnabled()) << id.toStdString();
            action->trigger();
        };
        if (savedThroughADialog.contains(id) || intoAFolder.contains(id)) {
            expectRefused(id + QString::number(index), trigger);
        } else if (besideTheMedia.contains(id)) {
            expectWrittenBeside(id, trigger);
        } else if (id == QLatin1String("videoOrGif")) {
            // This entry writes nothing itself but opens a window with two exports of its own, and
            // both are tried there.
            trigger();
            ASSERT_TRUE(QTest::qWaitFor([] { return !shownWindows<BurnWin>().isEmpty(); }, 15000));
            BurnView* form = shownWindows<BurnWin>().first()->form();
            expectRefused(QStringLiteral("soft tracks"), [form] { form->exportSoftTracks(); });
            // The format is set before the burn starts, so that the output is an MP4 like the
            // media it is aimed at.
            SettingsStore::write(SettingsKey::burn_hard_file_format, BurnHardFileFormat::mp4);
            expectRefused(QStringLiteral("burned in"), [form] { form->startHardBurn(); });
            // Closed at once, so that a later search for a window of this type does not find this
            // one.
            shownWindows<BurnWin>().first()->close();
        } else if (id == QLatin1String("selectedRowsMedia")) {
            trigger();
            ASSERT_TRUE(QTest::qWaitFor([] { return !shownWindows<CutClipWin>().isEmpty(); }, 15000));
            auto* button = shownWindows<CutClipWin>().first()->findChild<QPushButton*>(QStringLiteral("clipExport"));
            ASSERT_NE(button, nullptr);
            expectRefused(QStringLiteral("clip cutter"), [button] { button->click(); });
            shownWindows<CutClipWin>().first()->close();
        } else {
            EXPECT_TRUE(noFile.contains(id)) << "an export entry the walk does not know: " << id.toStdString();
        }
    }
    for (const QString& id :
         savedThroughADialog + intoAFolder + besideTheMedia + QStringList{"videoOrGif", "selectedRowsMedia"})
        EXPECT_TRUE(entries.contains(id)) << "not offered: " << id.toStdString();
    // The project is read from the store again at each poll. A refused export must not leave it
    // marked as exporting.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !ObjectStore::object<RProject>(projectId)->exportState; }, 5000));
}

TEST_F(OutputTargetLaunchTest, TheProjectListsExportsRefuseTheMediasOwnName) {
    const QString projectId = addVideoProject(QStringLiteral("overwrite-list"));
    SettingsStore::write(SettingsKey::latest_export_audiomp4_folder,
                         MFileBook::addressText(QUrl::fromLocalFile(folderAnswer)));
    SettingsStore::write(SettingsKey::latest_export_obsidian_folder, QUrl::fromLocalFile(folderAnswer).toString());
    // A widget counts as visible in Qt only when all its ancestors are shown. The list's tab and
    // the sidebar therefore have to be up before the wait for the button can end.
    session().mainWindow().tabHost()->setCurrentIndex(0);
    session().shell().setProjectOptionsSidebarShow(true);
    // Clearing the selection and letting events run makes the next line a real change, even if the
    // project was already selected.
    session().shell().setSelection({});
    QCoreApplication::processEvents();
    session().shell().setSelection({projectId});
    QToolButton* exportButton = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            exportButton = session().projectArea()->optionsColumn()->exportButton();
            return exportButton && exportButton->menu() && exportButton->isVisible();
        },
        15000));
    emit exportButton->menu()->aboutToShow();
    QStringList entries;
    for (QAction* action : exportButton->menu()->actions())
        if (!action->isSeparator() && !action->objectName().isEmpty())
            entries << action->objectName();
    // The groups differ from the editor's: audio clips, burning and the clip cutter have no place
    // in this menu, and such an entry would fail as unknown.
    const QStringList refusing{"srtFile",        "srtTranslationFile", "template",
                               "wordTimestamps", "audioMp4",           "audioMp4Latest"};
    const QStringList besideTheMedia{"obsidian", "obsidianLatest"};
    const QStringList noFile{"srtClipboard", "customTemplate", "divider"};
    QHash<QString, int> seen;
    for (const QString& id : std::as_const(entries)) {
        const int index = seen[id]++;
        const auto trigger = [&exportButton, id, index] {
            QAction* action = menuAction(exportButton, id, index);
            ASSERT_NE(action, nullptr) << id.toStdString();
            action->trigger();
        };
        if (refusing.contains(id))
            expectRefused(QStringLiteral("list ") + id + QString::number(index), trigger);
        else if (besideTheMedia.contains(id))
            expectWrittenBeside(QStringLiteral("list ") + id, trigger);
        else
            EXPECT_TRUE(noFile.contains(id)) << "an export entry the walk does not know: " << id.toStdString();
    }
    for (const QString& id : refusing + besideTheMedia)
        EXPECT_TRUE(entries.contains(id)) << "not offered: " << id.toStdString();

    // The project's audio copies, through the copy panel.
    expectRefused(QStringLiteral("extracted audio as WAV"), [] { session().shell().saveExtractedAudioAsWav(); });
    // The dialog is answered with "talk.mp4" although the copy is FLAC. The refusal has to name
    // that very path, so the name is judged as it was given.
    expectRefused(QStringLiteral("audio as FLAC"),
                  [projectId] { session().shell().exportProjectAudio(projectId, QStringLiteral("flac")); });

    // Batch export of the rows of all projects into one file.
    SettingsStore::write(SettingsKey::batch_export_to, BatchExportTo::srt);
    // Combining gives one output file for the whole batch, so one name is asked for and the answer
    // can be the media itself.
    SettingsStore::write(SettingsKey::batch_export_strategy, BatchExportStrategy::combineSubtitle);
    session().shellPort().openBatchExport({*ObjectStore::object<RProject>(projectId)});
    ASSERT_TRUE(QTest::qWaitFor([] { return !shownWindows<BatchExportWin>().isEmpty(); }, 15000));
    BatchExportWin* batch = shownWindows<BatchExportWin>().first();
    expectRefused(QStringLiteral("batch export, combined"), [batch] { batch->viewModel().exportProjects(); });
    batch->close();
    // The strategy was changed for this check alone and goes back to one file per project.
    SettingsStore::write(SettingsKey::batch_export_strategy, BatchExportStrategy::eachFile);
}

// The person's earlier file beside the media: the batch export and the audio
// MP4 ask naming it; No leaves it as it was, Replace writes the export there.
TEST_F(OutputTargetLaunchTest, AFileAlreadyThereIsReplacedOnlyAfterYes) {
    const QString projectId = addVideoProject(QStringLiteral("overwrite-existing"));
    const QString srt = QDir(folderAnswer).filePath(QStringLiteral("talk.srt"));
    // The MP4 needs another folder: beside the media its name would be the media's own, which is
    // refused and never offered for replacing. The SRT can lie beside it, as "talk.srt" is no
    // project's media.
    const QString other = user.filePath(QStringLiteral("exports"));
    QDir().mkpath(other);
    const QString mp4 = QDir(other).filePath(QStringLiteral("talk.mp4"));
    for (const QString& path : {srt, mp4}) {
        QFile earlier(path);
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        earlier.write("the person's earlier file");
    }

    SettingsStore::write(SettingsKey::batch_export_to, BatchExportTo::srt);
    SettingsStore::write(SettingsKey::batch_export_strategy, BatchExportStrategy::eachFile);
    session().shellPort().openBatchExport({*ObjectStore::object<RProject>(projectId)});
    ASSERT_TRUE(QTest::qWaitFor([] { return !shownWindows<BatchExportWin>().isEmpty(); }, 15000));
    BatchExportWin* batch = shownWindows<BatchExportWin>().first();
    // Cancel has to come first. The Replace round destroys the earlier text that the Cancel round
    // compares with.
    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes ? "Replace" : "Cancel");
        replace = yes;
        shown.clear();
        bool finished = false;
        QObject::connect(
            &batch->viewModel(), &BatchExportViewModel::finished, batch, [&finished] { finished = true; },
            Qt::SingleShotConnection);
        batch->viewModel().exportProjects();
        ASSERT_TRUE(QTest::qWaitFor([&] { return shown.contains(question(srt)); }, 15000))
            << shown.join(u'|').toStdString();
        if (yes) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return finished; }, 30000));
            // These words come from the project's rows, so the file holds the export and is not
            // merely changed or emptied.
            EXPECT_TRUE(contents(srt).contains("hello there")) << contents(srt).toStdString();
        } else {
            // Nothing signals that an export did not happen, so the test gives a wrong write some
            // time to show before it looks.
            QTest::qWait(300);
            EXPECT_FALSE(finished);
            EXPECT_EQ(contents(srt), "the person's earlier file");
        }
    }
    batch->close();

    // The audio MP4 into a folder where a file of that name is.
    TaskEditorViewModel& editor = openEditor(projectId);
    folderAnswer = other;
    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes ? "audio MP4, Replace" : "audio MP4, Cancel");
        replace = yes;
        shown.clear();
        // The question is asked and answered inside this call, with the poll running in the
        // alert's event loop, so the next line can read it without waiting.
        editor.exportAudioMp4(session().work().runner(), other);
        EXPECT_EQ(shown.value(0), question(mp4));
        if (yes) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return !ObjectStore::object<RProject>(projectId)->exportState; }, 60000));
            // The earlier text is 25 bytes long, so a file of more than 1000 cannot be that one.
            EXPECT_GT(QFileInfo(mp4).size(), 1000);
        } else {
            EXPECT_FALSE(ObjectStore::object<RProject>(projectId)->exportState) << "no export was started";
            EXPECT_EQ(contents(mp4), "the person's earlier file");
        }
    }
    EXPECT_EQ(digest(media), mediaDigest);
}

// QuickCut writes its chunks into a session folder of its cache folder,
// here the media's own folder. Chunks sent to transcription are the media of
// the projects made from them: cutting them again asks, and No keeps them.
TEST_F(OutputTargetLaunchTest, QuickCutAsksBeforeItCutsOverChunksAlreadyThere) {
    addVideoProject(QStringLiteral("overwrite-quickcut"));
    // Only the dialogs set below are replaced. The question about existing files still comes up as
    // a real alert, which the poll answers according to `replace`.
    QuickCutWin::Dialogs stand = QuickCutWin::Dialogs::standard();
    const QString chosen = media;
    stand.chooseMedia = [chosen](QWidget*) { return QStringList{chosen}; };
    stand.chooseFolder = [this](QWidget*) -> std::optional<QString> { return folderAnswer; };
    // The text is noted where the poll notes its alerts, and `then` runs at once, as if the person
    // had dismissed the alert. Leaving it out would stop whatever waits for that.
    stand.alert = [this](QWidget*, const QString& text, std::function<void()> then) {
        shown << text;
        if (then)
            then();
    };
    stand.reveal = [](const QString&) {};
    stand.showFolder = [](const QString&) {};
    session().quickCut().setDialogs(stand);
    SettingsStore::write(SettingsKey::quickcut_cache_folder, std::optional<QUrl>(QUrl::fromLocalFile(folderAnswer)));
    // The welcome page is switched off just for the opening and back on right after, so the
    // setting does not stay changed for others.
    SettingsStore::write(SettingsKey::quickcut_welcome_page, false);
    session().quickCut().openFromToolbar();
    SettingsStore::write(SettingsKey::quickcut_welcome_page, true);
    auto* win = qobject_cast<QuickCutWin*>(session().mainWindow().tabHost()->currentWidget());
    ASSERT_TRUE(win);
    QuickCutViewModel& cut = win->session();
    // The sound of the media is extracted in the background, and the cutting starts only once that
    // is done.
    ASSERT_TRUE(QTest::qWaitFor([&cut] { return cut.wavState() == CutMediaWavState::wavDone; }, 60000));
    // One cut point inside the three seconds splits the media in two, so the question later has
    // more than one file to list.
    cut.editor().addCutPoint(1);
    ASSERT_GE(cut.chunks().size(), 2);

    const auto before = ObjectStore::objects<RProject>().size();
    // With no chunk named, all of them are sent: the check below expects one new project for each
    // chunk.
    cut.sendChunksToWhisper(std::nullopt);
    ASSERT_TRUE(QTest::qWaitFor([&cut] { return cut.actionState() == ActionState::finished; }, 60000));
    QStringList chunks;
    // The new projects are told from the source by name and kind: "talk.mp4" lacks the hyphen of
    // "talk-" and has no chunk start.
    for (const RProject& project : ObjectStore::objects<RProject>())
        if (project.fileName.startsWith(QStringLiteral("talk-")) && project.chunkT0)
            chunks << QUrl(project.fileUrl).toLocalFile();
    ASSERT_EQ(chunks.size(), cut.chunks().size()) << ObjectStore::objects<RProject>().size() - before;
    // Taken before the second cut, these are what the chunks must still equal after Cancel.
    QHash<QString, QByteArray> digests;
    for (const QString& chunk : chunks)
        digests.insert(chunk, digest(chunk));

    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes ? "Replace" : "Cancel");
        replace = yes;
        shown.clear();
        // The same chunks go to the same session folder and meet the files already there. One
        // question has to list them all, so each path is looked for in the first alert.
        cut.exportChunks(std::nullopt, CurrentQCAction::outChunks);
        ASSERT_TRUE(QTest::qWaitFor([this] { return !shown.isEmpty(); }, 15000));
        EXPECT_TRUE(shown.first().startsWith(QStringLiteral("These files already exist:\n")))
            << shown.first().toStdString();
        for (const QString& chunk : chunks)
            EXPECT_TRUE(shown.first().contains(chunk)) << chunk.toStdString();
        if (yes) {
            ASSERT_TRUE(QTest::qWaitFor([&cut] { return cut.actionState() == ActionState::finished; }, 60000));
        } else {
            QTest::qWait(300);
            for (const QString& chunk : chunks)
                EXPECT_EQ(digest(chunk), digests.value(chunk)) << chunk.toStdString();
        }
    }
    EXPECT_EQ(digest(media), mediaDigest);
    // The cutter is a tab of the main window. TearDown() closes other top-level windows only, so
    // the page is closed here.
    EditorTabHost* host = session().mainWindow().tabHost();
    for (const QString& key : host->pageKeys())
        if (key.startsWith(QLatin1String("quickcut-")))
            host->closePage(key);
    session().quickCut().setDialogs(QuickCutWin::Dialogs::standard());
}

// Writers of no project's media (the dictionary's and the LLM roles'
// exports), speech synthesis' copy and the audio MP4 of a sound-only project
// never write over another project's media either: a dialog answered with it
// is refused naming the project, and the name a writer proposes or picks is
// never one. The replace question's default button keeps the file.
TEST_F(OutputTargetLaunchTest, NoWriterWritesOverAnyProjectsMediaAndReturnKeepsAFile) {
    addVideoProject(QStringLiteral("other-media"));
    // The sound project below is set up by hand and not with addVideoProject(), so the members
    // keep describing the video. The copies make plain which file each check is about.
    const QString video = media;
    const QByteArray videoDigest = mediaDigest;
    // A sound-only project "talk.wav" beside the video "talk.mp4".
    const QString soundId = addTranscribedProject(QStringLiteral("other-sound"));
    // Both media share the base name "talk" and the folder. The sound project's own MP4 would
    // therefore be named like the video, and its spoken copy like its own sound.
    const QString wav = QDir(folderAnswer).filePath(QStringLiteral("talk.wav"));
    ASSERT_TRUE(QFile::copy(makeTone(QStringLiteral("talk-tone.wav")), wav));
    {
        const auto stored = ObjectStore::object<RProject>(soundId);
        ASSERT_TRUE(QFile::copy(QUrl(*stored->audioUrl).toLocalFile(),
                                QDir(stored->makeProjectFolder()).filePath(QStringLiteral("audio.wav"))));
        ObjectStore::write([&](WriteTxn& t) {
            t.modify<RProject>(soundId, [&](RProject& p) {
                p.fileName = QStringLiteral("talk.wav");
                p.fileUrl = QUrl::fromLocalFile(wav).toString();
                p.audioUrl.reset();
            });
        });
    }
    const QByteArray wavDigest = digest(wav);
    // A desktop whose file manager shows the folders the exports reveal.
    const QTemporaryDir desktop;
    {
        QFile opener(QDir(desktop.path()).filePath(QStringLiteral("xdg-open")));
        ASSERT_TRUE(opener.open(QIODevice::WriteOnly));
        opener.write("#!/bin/sh\nexit 0\n");
        opener.close();
        // The shell finds a command on the path only if it is executable, so the mode has to be
        // set after writing.
        ASSERT_TRUE(opener.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }
    // The stub's folder goes to the front, so it is found before a real xdg-open. The object lives
    // until the end of the test and is destroyed before the folder it names.
    const ChangedVariable onPath("PATH", desktop.path().toUtf8() + ':' + qgetenv("PATH"));

    // Answered with the video's own name.
    fileAnswer = video;
    // Unlike expectRefused(), this waits for the wording that names a project: these writers have
    // no media of their own, so the file is protected as somebody else's.
    const auto expectRefusedAsMedia = [&](const char* what, const std::function<void()>& start) {
        SCOPED_TRACE(what);
        shown.clear();
        start();
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return shown.contains(refusalAsMediaOf(video, QStringLiteral("talk.mp4"))); }, 15000))
            << shown.join(u'|').toStdString();
        EXPECT_EQ(digest(video), videoDigest);
    };
    expectRefusedAsMedia("dictionary", [] { session().dictionaryViews().model().exportDicts(false); });
    RLLMRole role;
    role.roleKey = QStringLiteral("summary");
    role.name = QStringLiteral("Summary");
    ObjectStore::write([&](WriteTxn& t) { t.add(role); });
    LLMConfViewModel& llm = session().llm().conf();
    // The role was added straight to the store, so the view model has to load it before it can be
    // selected by its key.
    llm.loadRoles();
    llm.setSelectionRole({role.roleKey});
    expectRefusedAsMedia("LLM roles", [&llm] { llm.exportSelectedRoles(); });

    // Speech synthesis' copy, in the folder last saved into: its proposal
    // is not the other project's "talk.wav".
    fileAnswer.clear();
    // The list still holds the names proposed to the dialogs above. Cleared, its first entry is
    // the one for the spoken copy.
    proposals.clear();
    MacOSKit::rememberSaveFolder(wav);
    TaskEditorViewModel& sound = openEditor(soundId);
    QSet<qint64> all;
    for (const RSubtitle& row : sound.subtitles())
        all.insert(row.id);
    sound.setStSelection(all);
    session().editors().neighbours().speechGenerator(sound);
    // "talk.wav" is a project's media, so the first free name is "talk 2.wav".
    const QString spoken = QDir(folderAnswer).filePath(QStringLiteral("talk 2.wav"));
    // A WAV header takes only 44 bytes, so this size means that sound was written and not just a
    // file started.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFileInfo(spoken).size() > 1000; }, 60000))
        << proposals.join(u'|').toStdString() << " / " << shown.join(u'|').toStdString();
    // The dialog has to offer the free name itself. A file that merely ended up under it could
    // also come from a correction after the dialog.
    EXPECT_EQ(proposals.value(0), spoken);
    EXPECT_EQ(digest(wav), wavDigest);

    // The audio MP4 of the sound project into its own folder takes the next
    // free name instead of the video's.
    shown.clear();
    sound.exportAudioMp4(session().work().runner(), folderAnswer);
    const QString mp4 = QDir(folderAnswer).filePath(QStringLiteral("talk 2.mp4"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !ObjectStore::object<RProject>(soundId)->exportState; }, 60000));
    EXPECT_GT(QFileInfo(mp4).size(), 1000) << shown.join(u'|').toStdString();
    // No alert at all is expected: the program picked this name itself, so there was nothing to
    // refuse and nothing to ask.
    EXPECT_TRUE(shown.isEmpty()) << shown.join(u'|').toStdString();
    EXPECT_EQ(digest(video), videoDigest);

    // Again: the file now there is asked about, and a Return keeps it.
    const QByteArray made = digest(mp4);
    // The key goes to whichever button is the default. Should that become the replacing one, the
    // export would run and the digest below would differ.
    returnAnswers = true;
    shown.clear();
    sound.exportAudioMp4(session().work().runner(), folderAnswer);
    EXPECT_EQ(shown.value(0), question(mp4));
    QTest::qWait(300);
    EXPECT_FALSE(ObjectStore::object<RProject>(soundId)->exportState) << "no export was started";
    EXPECT_EQ(digest(mp4), made);
    returnAnswers = false;
}

} // namespace
