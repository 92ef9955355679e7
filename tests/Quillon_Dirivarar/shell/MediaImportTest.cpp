// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/MediaImport.h"
#include "velkkit/MText.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class MediaImportTest : public testing::Test {
protected:
    // An empty file at the relative path, folders made on the way.
    QUrl touch(const QString& relative) {
        const QString path = m_dir.filePath(relative);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        return QUrl::fromLocalFile(path);
    }
    QUrl folder(const QString& relative) {
        QDir().mkpath(m_dir.filePath(relative));
        return QUrl::fromLocalFile(m_dir.filePath(relative));
    }
    QStringList names(const QList<QUrl>& urls) const {
        QStringList out;
        for (const QUrl& url : urls)
            out << QDir(m_dir.path()).relativeFilePath(url.toLocalFile());
        return out;
    }
    CollectedSelection collect(const QList<QUrl>& urls) {
        return collectImportableFiles(urls, supportedImportContentTypes());
    }

    QTemporaryDir m_dir;
};

TEST_F(MediaImportTest, ImportableFilesByExtensionAndType) {
    const QStringList types = supportedImportContentTypes();
    const struct {
        const char* path;
        bool importable;
    } cases[] = {
        {"/m/a.mp4", true},        {"/m/A.MP4", true},    {"/m/talk.WAV", true},   {"/m/x.srt", true},
        {"/m/x.fcpxml", true},     {"/m/x.opus", true},   {"/m/x.caf", true},      {"/m/notes.txt", false},
        {"/m/noextension", false}, {"/m/folder/", false}, {"/m/image.png", false}, {"/m/sheet.pdf", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isImportableFile(QUrl::fromLocalFile(QString::fromUtf8(c.path)), types), c.importable) << c.path;
}

TEST_F(MediaImportTest, FolderWalkSkipsHiddenMetadataAndOtherKinds) {
    touch("in/b.mp3");
    touch("in/a.wav");
    touch("in/sub/c.mkv");
    touch("in/.hidden.wav");
    touch("in/.cache/d.wav");
    touch("in/__MACOSX/._a.wav");
    touch("in/__MACOSX/e.wav");
    touch("in/readme.txt");
    const QList<QUrl> found = importableFiles({folder("in")}, supportedImportContentTypes());
    EXPECT_EQ(names(found), (QStringList{"in/a.wav", "in/b.mp3", "in/sub/c.mkv"}));
}

TEST_F(MediaImportTest, AFileIsTakenOnceAndItsFirstMentionWins) {
    const QUrl inside = touch("f/one.wav");
    touch("f/two.wav");
    touch("f/sub/three.wav");

    // The folder first: the file belongs to the folder, its own entry is dropped.
    CollectedSelection folderFirst = collect({folder("f"), inside});
    ASSERT_EQ(folderFirst.directories.size(), 1);
    EXPECT_EQ(names(folderFirst.directories[0].files), (QStringList{"f/one.wav", "f/sub/three.wav", "f/two.wav"}));
    EXPECT_TRUE(folderFirst.files.isEmpty());

    // The file first: a loose file, and the folder lacks it.
    CollectedSelection fileFirst = collect({inside, folder("f")});
    EXPECT_EQ(names(fileFirst.files), QStringList{"f/one.wav"});
    ASSERT_EQ(fileFirst.directories.size(), 1);
    EXPECT_EQ(names(fileFirst.directories[0].files), (QStringList{"f/sub/three.wav", "f/two.wav"}));

    // A folder and its own subfolder: the subfolder has nothing new.
    CollectedSelection parentFirst = collect({folder("f"), folder("f/sub")});
    EXPECT_EQ(parentFirst.directories.size(), 1);
    // The subfolder first gets its own, and the folder keeps the rest.
    CollectedSelection subFirst = collect({folder("f/sub"), folder("f")});
    ASSERT_EQ(subFirst.directories.size(), 2);
    EXPECT_EQ(names(subFirst.directories[0].files), QStringList{"f/sub/three.wav"});
    EXPECT_EQ(names(subFirst.directories[1].files), (QStringList{"f/one.wav", "f/two.wav"}));

    // The same loose file twice, and a folder with nothing to import.
    folder("empty");
    touch("empty/notes.txt");
    CollectedSelection twice = collect({inside, inside, folder("empty")});
    EXPECT_EQ(twice.files.size(), 1);
    EXPECT_TRUE(twice.directories.isEmpty());
    // A file named twice is no file passed over; the folder with nothing is.
    EXPECT_EQ(twice.passedOver, QList<QUrl>{QUrl::fromLocalFile(m_dir.filePath("empty") + "/")});
}

// What the person named and no project can be made of is kept to be told:
// other subtitle formats and kinds, hidden files named on their own; files
// inside a chosen folder that are not media are left out silently.
TEST_F(MediaImportTest, NamedFilesThatAreNotImportableArePassedOver) {
    const QUrl vtt = touch("talk.vtt");
    const QUrl ass = touch("talk.ass");
    const QUrl hidden = touch(".hidden.wav");
    const QUrl media = touch("talk.mp4");
    touch("with/readme.txt");
    touch("with/a.wav");
    const CollectedSelection selection = collect({vtt, media, ass, hidden, folder("with")});
    EXPECT_EQ(names(selection.files), QStringList{"talk.mp4"});
    EXPECT_EQ(names(selection.passedOver), (QStringList{"talk.vtt", "talk.ass", ".hidden.wav"}));
    EXPECT_FALSE(selection.isEmpty());
    EXPECT_TRUE(collect({vtt}).isEmpty()) << "nothing to add, only something to tell";
}

TEST_F(MediaImportTest, WebAddressesAreSeparatedAndTakenOnce) {
    const QUrl video("https://example.com/watch?v=1");
    const CollectedSelection selection = collect({video, QUrl("HTTPS://example.com/other"), video,
                                                  QUrl("http://example.org/a"), QUrl("ftp://example.net/film.mp4")});
    EXPECT_EQ(selection.webURLs, (QList<QUrl>{video, QUrl("HTTPS://example.com/other"), QUrl("http://example.org/a")}));
    // Another scheme is a file location, judged by the file rules.
    ASSERT_EQ(selection.files.size(), 1);
    EXPECT_EQ(selection.files[0].toLocalFile(), "/film.mp4");
}

TEST_F(MediaImportTest, FolderGroupNamesAreNumberedWhileTaken) {
    const QString prefix = QStringLiteral("\U0001F5C2\uFE0F ");
    const struct {
        QString base;
        QStringList taken;
        QString expected;
    } cases[] = {
        {"Interviews", {}, prefix + "Interviews"},
        {"  Interviews\n", {prefix + "Interviews"}, prefix + "Interviews (2)"},
        {"Interviews", {prefix + "Interviews", prefix + "Interviews (2)"}, prefix + "Interviews (3)"},
        {"   ", {}, prefix + MText::sysUntitled()},
        {"interviews", {prefix + "Interviews"}, prefix + "interviews"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(folderGroupName(c.base, c.taken), c.expected) << c.base.toStdString();
}

} // namespace
