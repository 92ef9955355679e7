// SPDX-License-Identifier: GPL-3.0-or-later
// The file store of a watched folder against listings the test hands in (no
// file system), and the display forms of the log lines.
#include "velkkit/FolderMonitor.h"
#include "watch/MonitorFolderFileStore.h"
#include "watch/MonitorFolderViewModel.h"
#include "watch/WatchPaths.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace {

// Hands the store sets of paths as if a folder walk had found them. The fixture tests take a
// baseline with loadInitialContents before calling detectNewFiles, which returns the paths to
// report, and the store writes its remarks to the shared log. The remaining tests need no fixture:
// they check how a walk is filtered and how paths and file URLs are turned into text.
QSet<QString> listing(const QStringList& files) {
    return QSet<QString>(files.cbegin(), files.cend());
}

class WatchStoreTest : public testing::Test {
protected:
    QStringList logLines() {
        // Pending events run first, so lines delivered through the event loop are in the log
        // before it is read.
        QCoreApplication::processEvents();
        return log.logs();
    }
    // Declared before the store, which takes its address: members are destroyed in reverse order,
    // so the log outlives the store.
    MonitorFolderViewModel log;
    MonitorFolderFileStore store{QStringLiteral("f1"), QStringLiteral("/w"), &log};
};

} // namespace

TEST_F(WatchStoreTest, FilesPresentAtTheSnapshotAreNeverReported) {
    QStringList ten;
    for (int i = 0; i < 10; ++i)
        ten << QStringLiteral("/w/clip%1.mp4").arg(i);
    store.loadInitialContents(listing(ten));
    EXPECT_TRUE(store.detectNewFiles(listing(ten)).isEmpty());
    // The whole list is compared, so the detection call must not have logged anything either.
    EXPECT_EQ(logLines(), QStringList{QStringLiteral("init contain files 10")});
}

TEST_F(WatchStoreTest, ANewFileIsReportedOnceInAnyCaseAndAgainUnderANewName) {
    store.loadInitialContents(listing({}));
    const QStringList deep{QStringLiteral("/w/a/b/c/Clip.MOV")};
    EXPECT_EQ(store.detectNewFiles(listing(deep)), deep);
    EXPECT_TRUE(store.detectNewFiles(listing(deep)).isEmpty());
    const QStringList renamed{QStringLiteral("/w/a/b/c/Clip2.MOV")};
    EXPECT_EQ(store.detectNewFiles(listing(renamed)), renamed);
}

TEST_F(WatchStoreTest, UnsupportedFilesAreNamedOnlyInSmallNumbers) {
    store.loadInitialContents(listing({}));
    store.detectNewFiles(listing({"/w/a.pdf", "/w/b.txt", "/w/noext", "/w/ok.wav"}));
    const QStringList six{"/w/1.doc", "/w/2.doc", "/w/3.doc", "/w/4.doc", "/w/5.doc", "/w/6.doc"};
    store.detectNewFiles(listing(six));
    const QStringList lines = logLines();
    // One line from the snapshot and one from the first detection; the six unsupported files add
    // none.
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines.at(1), QStringLiteral("⚠️ unsupported file type: a.pdf, b.txt, noext"));
}

TEST(WatchStoreListing, HiddenAndResourceForkFilesDoNotCount) {
    FolderListing walk;
    walk.ok = true;
    // The last path has an ordinary file name, so its folder alone must rule it out.
    walk.files = QStringList{"/w/talk.mp3", "/w/__MACOSX/._talk.mp3", "/w/x/_MACOSX/y.mp3"};
    EXPECT_EQ(MonitorFolderFileStore::contentsOf(walk), listing({"/w/talk.mp3"}));
}

TEST(WatchPathsTest, DisplayForms) {
    const struct {
        const char* text;
        const char* shown;
    } cases[] = {
        {"file:///Users/someone/Movies/In/", "~/Movies/In"},
        {"/Users/someone", "/Users/someone"},
        {"/Volumes/Media/In", "/Volumes/Media/In"},
        {"file:///home/someone/Videos/My%20Talks", "~/Videos/My Talks"},
        {"file:///srv/caf%C3%A9", "/srv/café"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WatchPaths::displayPath(QString::fromUtf8(c.text)), QString::fromUtf8(c.shown)) << c.text;
    EXPECT_EQ(WatchPaths::fileName(QStringLiteral("/w/100% loud.mp3")), QString());
    EXPECT_EQ(WatchPaths::fileName(QStringLiteral("/w/plain.mp3")), QStringLiteral("plain.mp3"));
    EXPECT_EQ(WatchPaths::localPath(QStringLiteral("file:///srv/My%20In")), QStringLiteral("/srv/My In"));
    // A URL that is not a file URL has no local path.
    EXPECT_EQ(WatchPaths::localPath(QStringLiteral("https://example.org/x")), QString());
}
