// SPDX-License-Identifier: GPL-3.0-or-later
#include "velkkit/URLExt.h"
#include "KitDialogs.h"
#include "platform/settings/UserDefaults.h"
#include "velkkit/BookmarkManager.h"
#include "velkkit/DesktopGate.h"
#include "velkkit/MText.h"
#include "velkkit/MacOSKit.h"
#include "velkkit/VelkAlert.h"
#include "velkkit/VelkApp.h"

#include "support/ChangedVariable.h"
#include "support/TestWork.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

// Stands in for the desktop: while it lives, requests to the gate are recorded and nothing is
// opened. The handler is shared by the whole program, so keep only one recorder at a time.
struct Recorder {
    QList<std::pair<DesktopGate::Request, QStringList>> requests;
    // What the gate is told about each request; false plays a desktop that cannot carry it out.
    bool answer = true;
    Recorder() {
        DesktopGate::setHandlerForTesting([this](DesktopGate::Request request, const QStringList& arguments) {
            requests.append({request, arguments});
            return answer;
        });
    }
    // The handler holds a pointer to this object, so it has to be taken out before the object is
    // gone.
    ~Recorder() { DesktopGate::setHandlerForTesting({}); }
};

// An existing file is cut to the new content, and without content an empty file results. A failed
// assertion here leaves only this helper, not the test that called it.
void touch(const QString& path, const QByteArray& content = {}) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

TEST(URLPlaces, DisplayPathShortensHomeFolders) {
    // Any user's folder under /Users or /home is shortened, not just that of the person running
    // the test, and /Users/Shared is treated like a user. The home folder itself, with nothing
    // below it, stays written out.
    struct Case {
        const char* path;
        const char* shown;
    } cases[] = {
        {"/Users/me/Movies/a.mp4", "~/Movies/a.mp4"},
        {"/Users/me/a.mp4", "~/a.mp4"},
        {"/Users/me", "/Users/me"},
        {"/Users/Shared/x/y.wav", "~/x/y.wav"},
        {"/home/ann/Videos/b.mkv", "~/Videos/b.mkv"},
        {"/Volumes/Disk/a.mp4", "/Volumes/Disk/a.mp4"},
        {"/tmp/a", "/tmp/a"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(URL::displayPath(QString::fromUtf8(c.path)), QString::fromUtf8(c.shown)) << c.path;
}

TEST(URLPlaces, ApplicationsFolderAndNames) {
    // The folder does not count as inside itself, anything below it at any depth does, and an
    // Applications folder elsewhere does not.
    struct Case {
        const char* path;
        bool inside;
    } cases[] = {{"/Applications", false},
                 {"/Applications/X.app", true},
                 {"/Applications/Utilities/Y.app", true},
                 {"/Users/me/Applications/Z.app", false}};
    for (const auto& c : cases)
        EXPECT_EQ(URL::isInApplicationsFolder(QString::fromUtf8(c.path)), c.inside) << c.path;

    // Only the last extension is dropped, and a name that begins with its only dot is kept whole.
    EXPECT_EQ(URL::baseName(QStringLiteral("/a/clip.final.mp4")), QStringLiteral("clip.final"));
    EXPECT_EQ(URL::baseName(QStringLiteral("/a/.hidden")), QStringLiteral(".hidden"));
    // The file name is decoded for display, whereas the path on the next line keeps its percent
    // escapes; the two cannot be swapped.
    EXPECT_EQ(URL::decodedFileName(QUrl(QStringLiteral("file:///a/b%20c.mp4"))), QStringLiteral("b c.mp4"));
    EXPECT_EQ(URL::pathWithoutFileScheme(QUrl(QStringLiteral("file:///a/b%20c.mp4"))), QStringLiteral("/a/b%20c.mp4"));
    EXPECT_EQ(URL::pathWithoutFileScheme(QUrl(QStringLiteral("https://x.org/a"))), QStringLiteral("https://x.org/a"));
    // Scheme and host remain; port, path and query are dropped. An address without a host has no
    // origin and gives no value.
    EXPECT_EQ(URL::originURL(QUrl(QStringLiteral("https://x.org:8443/a?b"))), QUrl(QStringLiteral("https://x.org")));
    EXPECT_FALSE(URL::originURL(QUrl(QStringLiteral("file:///a"))));
    // The suffix goes before the extension, joined by an underscore.
    EXPECT_EQ(URL::appendingSuffix(QUrl(QStringLiteral("file:///a/movie.mp4")), QStringLiteral("x")),
              QUrl(QStringLiteral("file:///a/movie_x.mp4")));
    EXPECT_EQ(URL::appendingSuffix(QUrl(QStringLiteral("file:///a/movie")), QStringLiteral("x")).toString(),
              QStringLiteral("file:///a/movie_x."));
    // This one shortens the home folder of whoever runs the test, unlike displayPath, which goes
    // by the form of the path.
    EXPECT_EQ(URL::tildePath(QDir::homePath() + QStringLiteral("/x.srt")), QStringLiteral("~/x.srt"));
}

TEST(URLPlaces, InsideFollowsLinksAndComparesWholeComponents) {
    QTemporaryDir dir;
    // The temporary folder may itself be reached through a link. The resolved root makes the links
    // made below the only ones in play.
    const QString root = QDir(dir.path()).canonicalPath();
    QDir().mkpath(root + QStringLiteral("/a/b/c"));
    QDir().mkpath(root + QStringLiteral("/a/bc"));
    QFile::link(root + QStringLiteral("/a/b"), root + QStringLiteral("/link"));
    // "/a/bc" begins with the text "/a/b" but is a different folder, so comparing plain prefixes
    // would be wrong. A folder is not inside itself, and a link is followed on either side of the
    // question.
    struct Case {
        const char* path;
        const char* folder;
        bool inside;
    } cases[] = {
        {"/a/b/c", "/a", true},  {"/a/b/c", "/a/b", true},  {"/a/bc", "/a/b", false},
        {"/a/b", "/a/b", false}, {"/link/c", "/a/b", true}, {"/a/b/c", "/link", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(URL::isInside(root + QString::fromUtf8(c.path), root + QString::fromUtf8(c.folder)), c.inside)
            << c.path << " in " << c.folder;
    EXPECT_TRUE(URL::isInFolder(root + QStringLiteral("/a/b"), root + QStringLiteral("/a")));
    // The order of arguments is reversed here: the parent comes first, while isInFolder takes the
    // item first.
    EXPECT_TRUE(URL::isParentFolder(root + QStringLiteral("/a"), root + QStringLiteral("/a/bc")));
    EXPECT_TRUE(URL::hasSameParent(root + QStringLiteral("/a/b"), root + QStringLiteral("/a/bc")));
}

TEST(URLFiles, SizesCountsAndEmptyFolders) {
    QTemporaryDir dir;
    const QString root = dir.path();
    touch(root + QStringLiteral("/a.srt"), QByteArray(120, 'x'));
    touch(root + QStringLiteral("/b.SRT"));
    touch(root + QStringLiteral("/.hidden"));
    EXPECT_EQ(URL::fileSize(root + QStringLiteral("/a.srt")), 120);
    EXPECT_EQ(URL::fileSize(root + QStringLiteral("/missing")), 0);
    EXPECT_GT(URL::fileSize(root), 0); // the folder entry's own size
    // Hidden files count as items. This has to run before the subfolders below are made, since
    // they would add to the count.
    EXPECT_EQ(URL::folderItemCount(root), 3);
    // The extension is compared with its case, so b.SRT is not counted.
    EXPECT_EQ(URL::fileCount(root, QStringLiteral("srt")), 1);
    // A missing folder counts as having no items, so 0 does not prove that the folder exists.
    EXPECT_EQ(URL::folderItemCount(root + QStringLiteral("/missing")), 0);

    const QString onlyStore = root + QStringLiteral("/store");
    QDir().mkpath(onlyStore);
    touch(onlyStore + QStringLiteral("/.DS_Store"));
    const QString onlyHidden = root + QStringLiteral("/hidden");
    QDir().mkpath(onlyHidden);
    touch(onlyHidden + QStringLiteral("/.x"));
    // A folder holding only .DS_Store counts as empty, but any other hidden file makes it
    // non-empty. A plain file is not an empty folder, whatever its size.
    EXPECT_TRUE(URL::isEmptyFolder(onlyStore));
    EXPECT_FALSE(URL::isEmptyFolder(onlyHidden));
    EXPECT_FALSE(URL::isEmptyFolder(root + QStringLiteral("/a.srt")));
}

TEST(URLFiles, TextWritesAndReads) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("notes.txt"));
    // The letters outside ASCII show that writing and reading use the same encoding.
    URL::write(path, QStringLiteral("Grüße"));
    EXPECT_EQ(URL::textContents(path), QStringLiteral("Grüße"));
    // Missing parent folders are not created; the failure arrives as an exception, not as a return
    // value.
    EXPECT_THROW(URL::write(dir.filePath(QStringLiteral("no/such/folder.txt")), QStringLiteral("x")), std::exception);
    // The bytes 0xFF and 0xFE never occur in UTF-8. Reading such a file gives no value, instead of
    // a text with replacement characters.
    touch(dir.filePath(QStringLiteral("bad.txt")), QByteArray("\xff\xfe\xfd\x80", 4).prepend("ab"));
    EXPECT_FALSE(URL::textContents(dir.filePath(QStringLiteral("bad.txt"))));
    // The path already holds text, so this also shows that an existing file is emptied and not
    // left alone.
    EXPECT_TRUE(URL::createEmptyFile(path));
    EXPECT_EQ(URL::fileSize(path), 0);
}

TEST(URLFiles, BitmapTypesByExtension) {
    // The extension is compared without regard to case. Whatever is not recognised becomes png,
    // which covers a name without extension and also "tif", since only the longer "tiff" is known.
    struct Case {
        const char* name;
        URL::BitmapFileType type;
    } cases[] = {{"a.PNG", URL::BitmapFileType::png},  {"a.png", URL::BitmapFileType::png},
                 {"a.JPG", URL::BitmapFileType::jpeg}, {"a.jpeg", URL::BitmapFileType::jpeg},
                 {"a.tif", URL::BitmapFileType::png},  {"a.tiff", URL::BitmapFileType::tiff},
                 {"a", URL::BitmapFileType::png},      {"a.gif", URL::BitmapFileType::gif}};
    for (const auto& c : cases)
        EXPECT_EQ(URL::bitmapFileType(QString::fromUtf8(c.name)), c.type) << c.name;
}

TEST(URLFiles, MediaDurationFromARealFileAndFailureForOtherFiles) {
    QTemporaryDir dir;
    const QString media = dir.filePath(QStringLiteral("tone.wav"));
    // The sound file is generated on the spot, so ffmpeg must be on the PATH; without it the test
    // stops here.
    ASSERT_EQ(QProcess::execute(QStringLiteral("ffmpeg"),
                                {QStringLiteral("-nostdin"), QStringLiteral("-v"), QStringLiteral("error"),
                                 QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                                 QStringLiteral("sine=duration=1.5"), media}),
              0);
    // The tolerance allows for a container or decoder that rounds the length a little.
    EXPECT_NEAR(URL::mediaDuration(media), 1.5, 0.05);

    const QString text = dir.filePath(QStringLiteral("a.txt"));
    touch(text, "not media");
    // The direct call reports failure as 0, the loading call below as -1, so callers of the two
    // have to test for different values.
    EXPECT_EQ(URL::mediaDuration(text), 0);
    TestWork work;
    std::optional<double> loaded;
    URL::loadMediaDuration(work.runner(), text, [&loaded](double seconds) { loaded = seconds; });
    EXPECT_FALSE(loaded); // never called back before returning
    // Up to 400 waits of 10 ms, about 4 s. Each wait runs the event loop, through which the result
    // can arrive.
    for (int i = 0; i < 400 && !loaded; ++i)
        QTest::qWait(10);
    EXPECT_EQ(loaded, -1.0);
}

TEST(URLDesktop, RevealAsksTheFileManagerElseOpensTheFolder) {
    Recorder recorder;
    URL::revealInFinder(QStringLiteral("/tmp/a b.txt"));
    // The request was accepted, so the folder must not be opened in addition.
    ASSERT_EQ(recorder.requests.size(), 1);
    EXPECT_EQ(recorder.requests[0].first, DesktopGate::Request::showItems);
    EXPECT_EQ(recorder.requests[0].second, QStringList{QStringLiteral("file:///tmp/a%20b.txt")});

    // Shown without being asked for; nothing on the desktop shows it, so the
    // person is told with its folder.
    recorder.requests.clear();
    // With every request refused, the reveal falls back: first the item, then its folder, then an
    // alert.
    recorder.answer = false;
    QString shown;
    // This has to be set up before the reveal, so that the alert is caught whenever it appears.
    // Clicking a button closes it, and the text may be in either of its two fields.
    whenShown<VelkAlert>([&shown](VelkAlert* alert) {
        shown = alert->informativeText().isEmpty() ? alert->messageText() : alert->informativeText();
        alert->buttons().first()->click();
    });
    URL::revealInFinder(QStringLiteral("/tmp/a b.txt"));
    // Stops the test before an entry that does not exist is read below.
    ASSERT_EQ(recorder.requests.size(), 2);
    EXPECT_EQ(recorder.requests[1].first, DesktopGate::Request::openUrl);
    EXPECT_EQ(recorder.requests[1].second, QStringList{QStringLiteral("file:///tmp")});
    // The alert may come only after the call has returned, so events are handled until its text is
    // there.
    ASSERT_TRUE(QTest::qWaitFor([&shown] { return !shown.isEmpty(); }, 5000));
    EXPECT_EQ(shown, URL::folderNotOpenedText(QStringLiteral("/tmp")));

    recorder.requests.clear();
    recorder.answer = true;
    // With items given, the folder is opened first, then a single request selects both files
    // together.
    URL::open(QStringLiteral("/out"), {QStringLiteral("/out/a.srt"), QStringLiteral("/out/b.srt")});
    ASSERT_EQ(recorder.requests.size(), 2);
    EXPECT_EQ(recorder.requests[0].first, DesktopGate::Request::openUrl);
    EXPECT_EQ(recorder.requests[1].second,
              (QStringList{QStringLiteral("file:///out/a.srt"), QStringLiteral("file:///out/b.srt")}));
}

// A path opens as a file; a text with a scheme is an address and meets the
// same allow-list as MacOSKit::openURL.
TEST(URLDesktop, OpenTakesPathsAsFilesAndAddressesOnlyFromTheAllowList) {
    struct Case {
        const char* location;
        const char* opened; // what reaches the desktop; null when nothing does
    } cases[] = {
        {"/var/log/app.log", "file:///var/log/app.log"},
        {"/out/a:b.srt", "file:///out/a:b.srt"},
        {"https://example.org/watch?v=1", "https://example.org/watch?v=1"},
        {"mailto:support@example.org", "mailto:support@example.org"},
        {"javascript:alert(1)", nullptr},
        {"file:///etc/passwd", nullptr},
        {"smb://server/share", nullptr},
        {"https://", nullptr},
    };
    for (const auto& c : cases) {
        // Made anew for each case, so the requests of one case do not count for the next.
        Recorder recorder;
        URL::open(QString::fromUtf8(c.location));
        // The same location is opened with an item as well, so a refused address must not get
        // through by that way either.
        URL::open(QString::fromUtf8(c.location), {QStringLiteral("/out/a.srt")});
        QStringList opened;
        // Selecting items is a separate kind of request and is left out here; it is counted at the
        // end of the loop.
        for (const auto& [request, arguments] : recorder.requests)
            if (request == DesktopGate::Request::openUrl)
                opened << arguments;
        // Each location is asked for twice above, so an accepted one appears twice.
        const QStringList expected =
            c.opened ? QStringList{QString::fromUtf8(c.opened), QString::fromUtf8(c.opened)} : QStringList{};
        EXPECT_EQ(opened, expected) << c.location;
        // Items are selected in the file manager only after a path was opened.
        EXPECT_EQ(recorder.requests.size(), opened.size() + (c.opened && c.location[0] == '/' ? 1 : 0)) << c.location;
    }
}

// Every way the kit opens a location on the desktop (a page, a file, a
// folder, a reveal asked for or not) tells the person, as a failure with the
// location once, when nothing on the PATH opens it and when the desktop's xdg-open is
// there but fails; a reveal of several files in one folder is told once.
TEST(URLDesktop, EveryWayToOpenTellsWhenNothingOpensIt) {
    const QTemporaryDir home;
    // The space, the apostrophe and the letter outside ASCII would show up any mistake in quoting
    // or encoding between the path, the address and the message.
    const QString folder = QDir(home.path()).filePath(QStringLiteral("Zoë's exports"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString file = QDir(folder).filePath(QStringLiteral("Zoë's talk.srt"));
    const QString second = QDir(folder).filePath(QStringLiteral("second talk.srt"));
    touch(file);
    touch(second);
    const QString page = QStringLiteral("https://example.org/help?topic=1");
    const QString folderTold = URL::folderNotOpenedText(folder);

    // Collects the folders handed to the caller's own function, for the one way that reports there
    // instead of by an alert.
    QStringList untold;
    const QObject context;
    const struct {
        const char* what;
        std::function<void()> ask;
        QString told; // the alert's text; empty when told through its caller
    } ways[] = {
        {"a page", [&] { MacOSKit::openURL(page); }, URL::notOpenedText(page)},
        {"a page as a location", [&] { URL::open(page); }, URL::notOpenedText(page)},
        {"a file with its application", [&] { URL::open(file); }, URL::notOpenedText(file)},
        {"a folder as a location", [&] { URL::open(folder); }, folderTold},
        {"a folder asked for", [&] { URL::openFolderAsked(folder); }, folderTold},
        {"a folder selected", [&] { URL::selectInFinder(folder); }, folderTold},
        {"a reveal asked for", [&] { URL::revealAsked(file); }, folderTold},
        {"a reveal after a save", [&] { URL::revealInFinder(file); }, folderTold},
        {"a reveal told by its caller",
         [&] {
             // Two files in one folder: the function is expected to be called once, with the
             // folder and not with the files.
             URL::revealInFinder({file, second}, &context, [&untold](const QString& f) { untold << f; });
         },
         QString()},
    };

    // An xdg-open that is there but fails ("a required tool could not be
    // found").
    const QTemporaryDir failingPath;
    {
        // A small script takes the place of the desktop's opener. It starts properly and ends with
        // code 3, so only reading the exit code reveals the failure.
        QFile opener(QDir(failingPath.path()).filePath(QStringLiteral("xdg-open")));
        ASSERT_TRUE(opener.open(QIODevice::WriteOnly));
        opener.write("#!/bin/sh\nexit 3\n");
        // Closed before it is ever run: the content has to be on disk, and Linux does not start a
        // file that is still open for writing.
        opener.close();
        ASSERT_TRUE(opener.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }
    // A folder with nothing in it, used as the whole PATH, so that no opener can be found.
    const QTemporaryDir emptyPath;
    const struct {
        const char* what;
        QString path;
    } desktops[] = {
        {"nothing on the PATH opens it", emptyPath.path()},
        {"xdg-open fails", failingPath.path()},
    };
    // No handler is set here, so the gate really tries to start an opener.
    DesktopGate::setHandlerForTesting({});
    // These variables can name a browser directly. Without a value they cannot lead around the
    // PATH that the test sets up.
    const ChangedVariable browser("BROWSER", std::nullopt);
    const ChangedVariable defaultBrowser("DEFAULT_BROWSER", std::nullopt);
    for (const auto& desktop : desktops) {
        SCOPED_TRACE(desktop.what);
        // Set once per round, so every way in the list meets the same desktop.
        const ChangedVariable onPath("PATH", desktop.path.toUtf8());
        for (const auto& way : ways) {
            SCOPED_TRACE(way.what);
            QStringList shown;
            QList<AlertStyle> styles;
            // Emptied before each way, so what is left after the loop belongs to the last way
            // alone.
            untold.clear();
            // Set up again for each way, because the lists it fills are new on every pass, and
            // before the request so that the alert is not missed.
            whenShown<VelkAlert>([&shown, &styles](VelkAlert* alert) {
                shown << (alert->informativeText().isEmpty() ? alert->messageText() : alert->informativeText());
                styles << alert->alertStyle();
                alert->buttons().first()->click();
            });
            way.ask();
            // This way expects no alert; its failure goes to the caller's function, so the alert
            // checks below are skipped.
            if (way.told.isEmpty()) {
                ASSERT_TRUE(QTest::qWaitFor([&untold] { return !untold.isEmpty(); }, 10000)) << "nothing was said";
                // Exactly one entry, although two files of that folder were asked for.
                EXPECT_EQ(untold, QStringList{folder});
                continue;
            }
            ASSERT_TRUE(QTest::qWaitFor([&shown] { return !shown.isEmpty(); }, 10000)) << "nothing was said";
            // Comparing the whole list also checks that a single alert was shown, not one for each
            // opener that was tried.
            EXPECT_EQ(shown, QStringList{way.told});
            // Told as a failure.
            EXPECT_EQ(styles, QList<AlertStyle>{AlertStyle::critical});
            // Finds which location the message is about: the folder in the platform's own
            // notation, the page, or else the file. It must be named once, so a text that repeats
            // it fails.
            const QString location =
                way.told == folderTold ? QDir::toNativeSeparators(folder) : (way.told.contains(page) ? page : file);
            EXPECT_EQ(shown.first().count(location), 1) << shown.first().toStdString();
        }
        // Nothing more follows any of them.
        QTest::qWait(300);
        // The way that fills this list has to stay last in the table: any other way would empty
        // it, and a late second report could not be noticed here.
        EXPECT_EQ(untold.size(), 1);
    }
}

// The program opens a location on the desktop in one place, the desktop
// gate, which reads how the opener ended so a failure is told: no other
// source file opens one by itself. Programs started as programs (the
// program's own relaunch, the desktop's settings, an application launched
// by its entry) are no location opened.
TEST(URLDesktop, NothingButTheDesktopGateOpensALocation) {
    // The closing slash belongs to the root, so cutting off its length leaves a path that matches
    // the allowed lists.
    const QString root = QStringLiteral(QUILLON_SOURCE_DIR "/");
    // This is a plain search in the text, so a mention in a comment or string counts as a call.
    // The last entry is the widest: it also finds calls on a QProcess object and the declaration
    // in the header.
    const struct {
        const char* call;
        QStringList allowedIn; // files, from the source root
    } calls[] = {
        {"QDesktopServices::", {QStringLiteral("VelkKit/DesktopGate.cpp")}},
        {"\"xdg-open\"", {QStringLiteral("VelkKit/DesktopGate.cpp")}},
        {"QProcess::startDetached",
         {QStringLiteral("VelkKit/DesktopGate.cpp"), QStringLiteral("VelkKit/MacOSKit_System.cpp"),
          QStringLiteral("Quillon_Dirivarar/app/Launch.cpp")}},
        {"DesktopGate::startDetached", {QStringLiteral("VelkKit/MacOSKit_System.cpp")}},
        {"startDetached(",
         {QStringLiteral("VelkKit/DesktopGate.cpp"), QStringLiteral("VelkKit/DesktopGate.h"),
          QStringLiteral("VelkKit/MacOSKit_System.cpp"), QStringLiteral("Quillon_Dirivarar/app/Launch.cpp")}},
    };
    int read = 0;
    // Only these folders are searched. The tests are not among them, since this very file contains
    // the texts being looked for.
    for (const char* folder : {"Quillon_Dirivarar", "VelkKit", "Platform", "Scrivel", "Lanternet"}) {
        QDirIterator it(root + QLatin1String(folder), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile source(path);
            ASSERT_TRUE(source.open(QIODevice::ReadOnly)) << path.toStdString();
            const QString text = QString::fromUtf8(source.readAll());
            ++read;
            // The allowed files are listed relative to the source root, so moving or renaming one
            // means changing the lists above.
            const QString relative = path.mid(root.size());
            for (const auto& c : calls)
                EXPECT_TRUE(!text.contains(QLatin1String(c.call)) || c.allowedIn.contains(relative))
                    << relative.toStdString() << " calls " << c.call;
        }
    }
    // A wrong root would find no files and pass every check; the minimum shows that the sources
    // were really read.
    EXPECT_GT(read, 100);
}

TEST(URLDesktop, SecurityScopedURLNeedsABookmarkOutsideTheDataRoot) {
    QTemporaryDir dir;
    const QString outside = dir.filePath(QStringLiteral("clip.mp4"));
    touch(outside);
    // Paths below the program's own data folder need no bookmark and come back unchanged. This
    // file is not created here.
    const QString inside = VelkApp::containerDataPath() + QStringLiteral("/x.mp4");
    EXPECT_EQ(URL::securityScopedURL(inside), inside);

    QString shown;
    whenShown<VelkAlert>([&shown](VelkAlert* alert) {
        shown = alert->informativeText();
        alert->buttons().first()->click();
    });
    EXPECT_FALSE(URL::securityScopedURL(outside));
    // Up to 200 waits of 10 ms, about 2 s, in which the alert can appear and be closed.
    for (int i = 0; i < 200 && shown.isEmpty(); ++i)
        QTest::qWait(10);
    EXPECT_EQ(shown, MText::sysCantAccessFile() + QLatin1Char(' ') + URL::absoluteString(outside));

    // The same path that was refused above is accepted once a bookmark for it has been saved.
    ASSERT_TRUE(URL::saveBookmark(outside));
    EXPECT_EQ(URL::securityScopedURL(outside), outside);
}

TEST(Bookmarks, KeysAreTheMd5OfTheAddressText) {
    const QString key = BookmarkManager::bookmarkKey(QStringLiteral("file:///tmp/a/"));
    EXPECT_EQ(key.size(), 32);
    EXPECT_EQ(key, key.toLower());
    // The closing slash is part of the hashed text, so a folder's address must be written the same
    // way when saving and when looking up.
    EXPECT_NE(key, BookmarkManager::bookmarkKey(QStringLiteral("file:///tmp/a")));
    EXPECT_EQ(BookmarkManager::bookmarkKey(QString()), QStringLiteral("d41d8cd98f00b204e9800998ecf8427e"));
}

TEST(Bookmarks, ResolveChecksExistenceAndPermission) {
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("granted"));
    QDir().mkpath(folder);

    EXPECT_FALSE(BookmarkManager::resolvedURL(folder)); // never saved
    // The failed lookup must not leave an entry behind.
    EXPECT_FALSE(UserDefaults::standard().object(BookmarkManager::bookmarkKey(URL::absoluteString(folder))));
    // Something that does not exist cannot be bookmarked; saving reports this by returning false.
    EXPECT_FALSE(BookmarkManager::saveBookmark(dir.filePath(QStringLiteral("missing"))));

    ASSERT_TRUE(BookmarkManager::saveBookmark(folder));
    EXPECT_EQ(BookmarkManager::resolvedURL(folder), folder);
    EXPECT_EQ(BookmarkManager::resolve(folder), std::make_pair(std::optional<QString>(folder), false));
    EXPECT_FALSE(BookmarkManager::refreshedURL(folder));

    // Unreadable: only the resolution without access still finds it.
    QFile::setPermissions(folder, QFile::WriteOwner);
    // Some users, root for example, can read the folder whatever its mode; the checks that need a
    // refusal are then left out.
    const bool unreadable = !QFileInfo(folder).isReadable();
    if (unreadable) {
        EXPECT_FALSE(BookmarkManager::resolvedURL(folder));
        EXPECT_EQ(BookmarkManager::resolveURL(folder, true), folder);
    }
    // The owner's rights are given back, so the checks that follow fail only because of the move
    // and the temporary folder can be cleaned up.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    // Moved away: no longer resolves, and the entry stays as it was.
    QDir().rename(folder, folder + QStringLiteral("-moved"));
    EXPECT_FALSE(BookmarkManager::resolvedURL(folder));
    EXPECT_FALSE(BookmarkManager::resolveURL(folder, false));
    // Keeping the entry means that a folder which is only away for a while does not lose its
    // bookmark.
    EXPECT_TRUE(UserDefaults::standard().object(BookmarkManager::bookmarkKey(URL::absoluteString(folder))));

    // Below the data folder, paths resolve to themselves with no bookmark saved, and there is
    // nothing to refresh.
    const QString inside = VelkApp::containerDataPath() + QStringLiteral("/projects");
    EXPECT_EQ(BookmarkManager::resolvedURL(inside), inside);
    EXPECT_EQ(BookmarkManager::resolveURL(inside, false), inside);
    EXPECT_FALSE(BookmarkManager::refreshedURL(inside));
}

} // namespace
