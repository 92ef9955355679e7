// SPDX-License-Identifier: GPL-3.0-or-later
#include "../support/FileDialogAnswer.h"
#include "KitDialogs.h"
#include "platform/settings/SettingsStore.h"
#include "velkkit/BookmarkManager.h"
#include "velkkit/DesktopGate.h"
#include "velkkit/FileKit.h"
#include "velkkit/KitSettingsKeys.h"
#include "velkkit/MacOSKit.h"
#include "velkkit/URLExt.h"
#include "velkkit/VelkAlert.h"
#include "velkkit/VelkApp.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Drives the save and open panels the way a person would and checks what ends up on disk, in the
// settings and in the bookmarks. A test first arms an answer with whenShown, which types into the
// dialog and accepts or rejects it, and only then calls the panel function. The open panels return
// the choice from the call itself, so an answer armed later would come too late; for the save
// panels, waitUntil processes events until the effect is seen. The folder last saved into is
// remembered between calls and steers where later save dialogs open.
void write(const QString& path, const QByteArray& content) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

QByteArray read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A caller's check that lets every destination be written.
bool yes(const QString&) {
    return true;
}

// Polls up to 400 times with 5 ms between, about two seconds. It does not report a timeout itself,
// so the expectations after each call have to catch one.
void waitUntil(const std::function<bool()>& done) {
    for (int i = 0; i < 400 && !done(); ++i)
        QTest::qWait(5);
}

// saveCopy returns an empty string on success and an error text otherwise, so isEmpty() is the
// test for success throughout.
TEST(SaveCopy, NeverLosesTheSourceOrAHalfWrittenDestination) {
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("talk.srt"));
    write(source, "1\n00:00:01,000 --> 00:00:02,000\nHi\n");

    // Onto itself, directly or through a link: the source stays whole.
    EXPECT_EQ(MacOSKit::saveCopy(source, source), QString());
    EXPECT_EQ(read(source), QByteArray("1\n00:00:01,000 --> 00:00:02,000\nHi\n"));
    QFile::link(source, dir.filePath(QStringLiteral("alias.srt")));
    EXPECT_EQ(MacOSKit::saveCopy(source, dir.filePath(QStringLiteral("alias.srt"))), QString());
    // The three lines take 2 + 30 + 3 = 35 bytes. Opening the link for writing before reading
    // would have emptied the source, as both names lead to the same file.
    EXPECT_EQ(read(source).size(), 35);

    // Over an existing file: replaced by the complete copy, no leftovers beside it.
    const QString target = dir.filePath(QStringLiteral("copy.srt"));
    write(target, "old");
    EXPECT_EQ(MacOSKit::saveCopy(source, target), QString());
    EXPECT_EQ(read(target), read(source));
    // The three entries are talk.srt, its link alias.srt and copy.srt. Hidden files are listed
    // too, so that a temporary file with a leading dot would be noticed.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 3);

    // An unwritable folder: an error, and the file already there is untouched.
    const QString locked = dir.filePath(QStringLiteral("locked"));
    QDir().mkpath(locked);
    write(locked + QStringLiteral("/copy.srt"), "keep");
    // Without write permission on the folder no entry can be created in it, while files already
    // there can still be read.
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner);
    // Permission bits do not hold back a privileged user, so under such an account the refusal
    // cannot be provoked and is not tested.
    if (!QFileInfo(locked).isWritable()) {
        EXPECT_FALSE(MacOSKit::saveCopy(source, locked + QStringLiteral("/new.srt")).isEmpty());
        EXPECT_FALSE(QFile::exists(locked + QStringLiteral("/new.srt")));
    }
    // Write permission has to come back, or the temporary folder could not be removed with its
    // content at the end.
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(read(locked + QStringLiteral("/copy.srt")), QByteArray("keep"));

    EXPECT_FALSE(MacOSKit::saveCopy(dir.filePath(QStringLiteral("missing.srt")), target).isEmpty());
    // A missing source must be noticed before the destination is touched: the earlier copy is
    // still complete.
    EXPECT_EQ(read(target), read(source));
}

TEST(SavePanels, CopyPanelProposesTheNameAndReportsFailures) {
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("noext"));
    write(source, "data");
    QString proposed;
    whenShown<QFileDialog>([&proposed, &dir](QFileDialog* panel) {
        // Only the part after the last slash is kept, which is the proposed file name without the
        // folder the dialog opened in.
        proposed = panel->selectedFiles().value(0).section(QLatin1Char('/'), -1);
        typeIntoFileDialog(panel, dir.filePath(QStringLiteral("out.bin")));
        // accept() is protected in QFileDialog but public in QDialog. The cast makes the call
        // possible, and as the method is virtual the file dialog's own version still runs.
        static_cast<QDialog*>(panel)->accept();
    });
    MacOSKit::saveCopyPanel(source, QStringLiteral("Export"), false, yes);
    waitUntil([&dir] { return QFile::exists(dir.filePath(QStringLiteral("out.bin"))); });
    // The extension is taken from the source. "noext" has none, so nothing follows the dot in the
    // proposed name.
    EXPECT_EQ(proposed, QStringLiteral("Export."));
    EXPECT_EQ(read(dir.filePath(QStringLiteral("out.bin"))), QByteArray("data"));

    // A missing source: the error is shown to the user.
    QString shownError;
    whenShown<QFileDialog>([&dir, &shownError](QFileDialog* panel) {
        typeIntoFileDialog(panel, dir.filePath(QStringLiteral("other.bin")));
        static_cast<QDialog*>(panel)->accept();
        // Armed from within the panel's answer, because the alert can only come after the panel
        // has been accepted.
        whenShown<VelkAlert>([&shownError](VelkAlert* alert) {
            shownError = alert->messageText();
            alert->buttons().first()->click();
        });
    });
    MacOSKit::saveCopyPanel(dir.filePath(QStringLiteral("gone.bin")), QStringLiteral("x"), false, yes);
    waitUntil([&shownError] { return !shownError.isEmpty(); });
    EXPECT_TRUE(shownError.contains(QStringLiteral("gone.bin")));
}

// The panel asks nothing itself about a file at the chosen name: the
// caller's check is handed the destination, and a destination it turns down
// (the media a copy was made from, a replace declined) is left as it is.
TEST(SavePanels, CopyPanelLeavesADestinationTheCheckTurnsDown) {
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("audio.m4a"));
    const QString media = dir.filePath(QStringLiteral("talk.m4a"));
    write(source, "copy");
    write(media, "media");
    whenShown<QFileDialog>([&media](QFileDialog* panel) {
        typeIntoFileDialog(panel, media);
        static_cast<QDialog*>(panel)->accept();
    });
    QStringList checked;
    // The check records the destination and refuses it. Since nothing gets written, the recorded
    // call is the only sign the test can wait for.
    MacOSKit::saveCopyPanel(source, QStringLiteral("talk"), false, [&checked](const QString& destination) {
        checked << destination;
        return false;
    });
    waitUntil([&checked] { return !checked.isEmpty(); });
    // The check is called once, with the full path and not just the name.
    EXPECT_EQ(checked, QStringList{media});
    EXPECT_EQ(read(media), QByteArray("media"));
}

TEST(SavePanels, TextPanelWritesAndRevealsOnRequest) {
    QTemporaryDir dir;
    QStringList revealed;
    // Receives the request to reveal the file and records its arguments, so the test can see what
    // would be shown.
    DesktopGate::setHandlerForTesting([&revealed](DesktopGate::Request, const QStringList& arguments) {
        revealed << arguments;
        return true;
    });
    QString proposed;
    whenShown<QFileDialog>([&proposed, &dir](QFileDialog* panel) {
        proposed = panel->selectedFiles().value(0).section(QLatin1Char('/'), -1);
        typeIntoFileDialog(panel, dir.filePath(QStringLiteral("notes.txt")));
        static_cast<QDialog*>(panel)->accept();
    });
    MacOSKit::saveTextPanel(QStringLiteral("Grüße"), QStringLiteral("notes"), QString(), true, yes);
    waitUntil([&revealed] { return !revealed.isEmpty(); });
    // The handler refers to the local list, so it has to be taken out before the test returns.
    DesktopGate::setHandlerForTesting({});
    EXPECT_EQ(proposed, QStringLiteral("notes."));
    // The text is stored as UTF-8: the five characters of "Grüße" take seven bytes.
    EXPECT_EQ(read(dir.filePath(QStringLiteral("notes.txt"))), QStringLiteral("Grüße").toUtf8());
    // The file is handed over as a URL string, not as a plain path.
    EXPECT_EQ(revealed, QStringList{URL::absoluteString(dir.filePath(QStringLiteral("notes.txt")))});
}

// A save dialog opens in a folder of the person's: the one last saved into,
// else the media's, else Documents; never the program's working folder or its
// own data.
TEST(SavePanels, SaveDialogsOpenWhereThePersonLastSavedElseBesideTheMedia) {
    QTemporaryDir dir;
    const QString media = dir.filePath(QStringLiteral("talks"));
    const QString last = dir.filePath(QStringLiteral("exports"));
    QDir().mkpath(media);
    QDir().mkpath(last);
    // This folder really exists but lies within the program's own data, so existence alone must
    // not be enough for a folder to be offered.
    const QString store = QDir(VelkApp::containerDataPath()).filePath(QStringLiteral("projects/p1"));
    QDir().mkpath(store);
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QDir().mkpath(documents);
    // If the working folder were Documents, the checks below could not tell the intended fallback
    // from a dialog that simply opened in the working folder.
    ASSERT_NE(QDir::currentPath(), documents);

    // Nothing has been saved in this test yet, and folders used by earlier tests went away with
    // their temporary directories, so the media's folder comes first here.
    EXPECT_EQ(MacOSKit::saveDialogPath(QStringLiteral("a.srt"), media), media + QStringLiteral("/a.srt"));
    // No folder, one in the program's data and one that does not exist are treated alike: each
    // falls through to Documents.
    for (const QString& notAFolderOfTheirs : {QString(), store, dir.filePath(QStringLiteral("gone"))})
        EXPECT_EQ(MacOSKit::saveDialogPath(QStringLiteral("a.srt"), notAFolderOfTheirs),
                  documents + QStringLiteral("/a.srt"))
            << notAFolderOfTheirs.toStdString();

    // The dialog itself: opened in the media's folder; the folder saved into
    // is the next one's when no media folder is given.
    QString openedIn;
    whenShown<QFileDialog>([&](QFileDialog* panel) {
        openedIn = panel->directory().absolutePath();
        // The file is saved to a folder other than the one the dialog opened in. This separates
        // the remembered folder from the media's in the checks that follow.
        typeIntoFileDialog(panel, QDir(last).filePath(QStringLiteral("notes.txt")));
        static_cast<QDialog*>(panel)->accept();
    });
    MacOSKit::saveTextPanel(QStringLiteral("x"), QStringLiteral("notes"), QStringLiteral("txt"), false, yes, media);
    waitUntil([&] { return QFile::exists(QDir(last).filePath(QStringLiteral("notes.txt"))); });
    EXPECT_EQ(openedIn, media);
    // The remembered folder wins in all three calls: with no media folder, with an unusable one
    // and with a good one.
    EXPECT_EQ(MacOSKit::saveDialogPath(QStringLiteral("b.srt")), last + QStringLiteral("/b.srt"));
    EXPECT_EQ(MacOSKit::saveDialogPath(QStringLiteral("b.srt"), store), last + QStringLiteral("/b.srt"));
    EXPECT_EQ(MacOSKit::saveDialogPath(QStringLiteral("b.srt"), media), last + QStringLiteral("/b.srt"));
    // A folder saved into that is gone leaves the media's.
    ASSERT_TRUE(QDir(last).removeRecursively());
    EXPECT_EQ(MacOSKit::saveDialogPath(QStringLiteral("b.srt"), media), media + QStringLiteral("/b.srt"));
}

// A file chosen and then refused (the media itself) does not make its folder
// the next dialog's: that one opens where the dialog before it did.
TEST(SavePanels, ARefusedAttemptLeavesTheNextDialogWhereItWas) {
    QTemporaryDir dir;
    // The apostrophe, the accents and the space have to come back unchanged from the remembered
    // value.
    const QString saved = dir.filePath(QStringLiteral("l'été exports"));
    const QString refused = dir.filePath(QStringLiteral("talks"));
    QDir().mkpath(saved);
    QDir().mkpath(refused);
    MacOSKit::rememberSaveFolder(QDir(saved).filePath(QStringLiteral("a.srt")));
    // Remembering a second folder keeps the first one in reserve: after saved and then refused,
    // refused is offered, and forgetting it brings saved back.
    MacOSKit::rememberSaveFolder(QDir(refused).filePath(QStringLiteral("talk.mp4")));
    EXPECT_EQ(MacOSKit::saveDialogPath(QStringLiteral("b.srt")), refused + QStringLiteral("/b.srt"));
    MacOSKit::forgetSaveFolder(QDir(refused).filePath(QStringLiteral("talk.mp4")));
    EXPECT_EQ(MacOSKit::saveDialogPath(QStringLiteral("b.srt")), saved + QStringLiteral("/b.srt"));
    // Another folder's refusal leaves the last one as it is.
    MacOSKit::forgetSaveFolder(QDir(refused).filePath(QStringLiteral("other.mp4")));
    EXPECT_EQ(MacOSKit::saveDialogPath(QStringLiteral("b.srt")), saved + QStringLiteral("/b.srt"));
}

TEST(OpenPanels, FolderPanelBookmarksOnlyAChosenFolder) {
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("exports"));
    QDir().mkpath(folder);
    // A cancelled panel gives no value and leaves no bookmark, not even for the folder it was
    // opened with.
    whenShown<QFileDialog>([](QFileDialog* panel) { panel->reject(); });
    EXPECT_FALSE(FileKit::openFolderPanel(folder));
    EXPECT_FALSE(BookmarkManager::resolvedURL(folder));

    whenShown<QFileDialog>([&folder](QFileDialog* panel) {
        typeIntoFileDialog(panel, folder);
        static_cast<QDialog*>(panel)->accept();
    });
    // The panel starts in the parent, so the result can only come from the typed choice. The
    // bookmark is looked up by the same path that was returned.
    EXPECT_EQ(FileKit::openFolderPanel(dir.path()), folder);
    EXPECT_EQ(BookmarkManager::resolvedURL(folder), folder);
}

TEST(OpenPanels, DebugTestFolderIsRememberedWithItsBookmark) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("sample.wav"));
    write(file, "x");
    whenShown<QFileDialog>([&file](QFileDialog* panel) {
        typeIntoFileDialog(panel, file);
        static_cast<QDialog*>(panel)->accept();
    });
    FileKit::chooseDebugTestFolder();
    // The setting holds a file URL, while the bookmark is found under the plain path. What was
    // chosen here is a file, and it is stored as it is, not reduced to its folder.
    EXPECT_EQ(SettingsStore::read(SettingsKey::debug_test_dir), QUrl::fromLocalFile(file));
    EXPECT_EQ(BookmarkManager::resolvedURL(file), file);
}

TEST(OpenPanels, FilesPanelStartsBesideTheInitialFileAndGivesTheFirstChoice) {
    QTemporaryDir dir;
    for (const char* name : {"a.wav", "b.wav"})
        write(dir.filePath(QString::fromUtf8(name)), "x");
    QString startFolder, prefilled;
    whenShown<QFileDialog>([&](QFileDialog* panel) {
        startFolder = panel->directory().absolutePath();
        prefilled = panel->selectedFiles().value(0).section(QLatin1Char('/'), -1);
        // Several names, each in quotation marks and separated by spaces, are how the name field
        // of QFileDialog takes a multiple selection.
        typeIntoFileDialog(panel, QStringLiteral("\"a.wav\" \"b.wav\""));
        static_cast<QDialog*>(panel)->accept();
    });
    const auto chosen = FileKit::openFilesPanel({}, dir.filePath(QStringLiteral("b.wav")));
    EXPECT_EQ(startFolder, QDir(dir.path()).absolutePath());
    // The initial file is split in two: its folder is where the panel opens, and its name stands
    // in the field.
    EXPECT_EQ(prefilled, QStringLiteral("b.wav"));
    // Of the two chosen files only the first is returned, and it replaces the prefilled b.wav.
    EXPECT_EQ(chosen, dir.filePath(QStringLiteral("a.wav")));
}

TEST(FileChecks, RemovalsAndTests) {
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("Ordner mit Leerzeichen"));
    QDir().mkpath(folder);
    // One name for each rule: an extension in capitals, a plain match, a hidden match and another
    // extension.
    for (const char* name : {"a.SRT", "b.srt", ".c.srt", "d.txt"})
        write(folder + QLatin1Char('/') + QString::fromUtf8(name), "x");
    EXPECT_TRUE(FileKit::isDirectory(folder));
    EXPECT_FALSE(FileKit::isDirectory(std::nullopt));

    // Only b.srt goes. The extension is compared with regard to case, so a.SRT stays, and hidden
    // files are passed over.
    FileKit::removeFiles(folder, QStringLiteral("srt"));
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden),
              (QStringList{QStringLiteral(".c.srt"), QStringLiteral("a.SRT"), QStringLiteral("d.txt")}));
    // Hidden files survive this as well, so the folder is not necessarily empty afterwards.
    FileKit::removeContents(folder);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral(".c.srt")});

    // Given a file, removeFolder refuses and leaves it in place.
    EXPECT_FALSE(FileKit::removeFolder(folder + QStringLiteral("/.c.srt")));
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral("/.c.srt")));
    // The folder still holds .c.srt, so removal takes the content along. A second call finds
    // nothing and returns false.
    EXPECT_TRUE(FileKit::removeFolder(folder));
    EXPECT_FALSE(QFileInfo::exists(folder));
    EXPECT_FALSE(FileKit::removeFolder(folder));

    const QString file = dir.filePath(QStringLiteral("t.txt"));
    EXPECT_TRUE(FileKit::createEmptyFile(file));
    EXPECT_EQ(FileKit::readText(file), QString());
    EXPECT_TRUE(FileKit::canRead(file));
    // An absolute path and its file URL are both accepted. A relative path is turned down, as its
    // meaning would depend on the working folder.
    EXPECT_TRUE(FileKit::canRead(URL::absoluteString(file)));
    EXPECT_FALSE(FileKit::canRead(QStringLiteral("relative/t.txt")));
    FileKit::writeSampleFile(dir.path());
    // The caller passes only a folder; the file name and the text are fixed by writeSampleFile.
    EXPECT_EQ(read(dir.filePath(QStringLiteral("test.txt"))), QByteArray("The string I want to save"));
}

} // namespace
