// SPDX-License-Identifier: GPL-3.0-or-later
#include "PostRunRows.h"

#include "texts/Texts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Checks how subtitle clips and a project's extracted audio become files that a save panel offers.
// Each test stores project "p", with its audio in its folder where needed, then calls the global
// view model and reads what the port recorded. A save panel entry is the file path, a bar and the
// suggested name. Files that have to be made first arrive later, so those tests wait for the
// panel, while a file already there is offered within the call.
class AudioClipsTest : public PostRunTest {
protected:
    // A project "p" with rows and its extracted audio in its folder.
    QList<RSubtitle> rowsWithAudio(const QList<Row>& list, const std::function<void(RProject&)>& adjust = {}) {
        const RProject p = projectWithRows(list, adjust);
        // The folder has to exist first, because QFile::copy does not create missing folders and
        // only returns false.
        QDir().mkpath(projectFolderPath("p"));
        QFile::copy(QUrl(*p.audioUrl).toLocalFile(), QDir(projectFolderPath("p")).filePath("audio.wav"));
        return rows("t");
    }
};

TEST_F(AudioClipsTest, PathExtensions) {
    // The extension starts at the first dot of the file name, so "b.tar.gz" gives "tar.gz". A dot
    // in a folder name, as in "/a.b/c", does not count.
    const QList<QPair<QString, QString>> cases{
        {"/a/b.tar.gz", "tar.gz"}, {"/a/b.tar.bz2", "tar.bz2"}, {"/a/b.m4a", "m4a"}, {"/a.b/c", ""}, {"/a/b", ""}};
    for (const auto& [path, extension] : cases)
        EXPECT_EQ(GlobalViewModel::fullPathExtension(path), extension) << path.toStdString();
}

TEST_F(AudioClipsTest, AnExistingClipIsOfferedAtOnce) {
    const auto list = rowsWithAudio({{"a", 0, 500}});
    // Opening and closing leaves an empty file. Its existence alone has to be enough for the panel
    // to appear without a wait.
    QFile clip(*list[0].clipAudioPath());
    clip.open(QIODevice::WriteOnly);
    clip.close();
    global->playSubtitleAudioClips(list);
    EXPECT_EQ(port.savePanels, QStringList{clip.fileName() + "|p_clip_1"});
}

TEST_F(AudioClipsTest, AMissingClipIsCutFirst) {
    const auto list = rowsWithAudio({{"a", 200, 700}});
    global->playSubtitleAudioClips(list);
    ASSERT_TRUE(waitFor([&] { return !port.savePanels.isEmpty(); }));
    // A plain PCM WAV header takes 44 bytes, so a larger file holds samples too.
    EXPECT_TRUE(QFileInfo(*list[0].clipAudioPath()).size() > 44);
}

TEST_F(AudioClipsTest, SeveralClipsAreJoinedUnderTheirTimeRange) {
    RSubtitle a, b;
    a.t0 = 62500;
    b.t1 = 69750;
    EXPECT_EQ(GlobalViewModel::clipsRangeText(a, b), "00.01.02.500-00.01.09.750");

    const auto list = rowsWithAudio({{"a", 0, 500}, {"b", 600, 1000}});
    global->playSubtitleAudioClips(list);
    ASSERT_TRUE(waitFor([&] { return !port.savePanels.isEmpty(); }));
    // The range runs from the first start, 0, to the last end, 1000 ms, across the gap between 500
    // and 600.
    const QString merged = QDir(projectFolderPath("p")).filePath("clips_00.00.00.000-00.00.01.000.wav");
    EXPECT_EQ(port.savePanels, QStringList{merged + "|p_clips_00.00.00.000-00.00.01.000"});
    EXPECT_TRUE(QFile::exists(merged));
}

TEST_F(AudioClipsTest, ExtractedAudioBecomesMp3Once) {
    rowsWithAudio({});
    global->selection = {"p"};
    global->exportExtractedAudioAsMp3();
    ASSERT_TRUE(waitFor([&] { return port.savePanels.size() == 1; }));
    const QString mp3 = QDir(projectFolderPath("p")).filePath("audio.mp3");
    EXPECT_EQ(port.savePanels[0], mp3 + "|p");
    // An equal modification time after the second export shows that the existing mp3 was offered
    // again and not encoded anew.
    const auto made = QFileInfo(mp3).lastModified();
    global->exportExtractedAudioAsMp3();
    ASSERT_TRUE(waitFor([&] { return port.savePanels.size() == 2; }));
    EXPECT_EQ(QFileInfo(mp3).lastModified(), made);

    // The flag proves that the callback ran. Without it, a callback that never came would skip the
    // check inside and the test would pass.
    bool called = false;
    global->exportFlacAudio(project("p"), [&](const std::optional<QString>& path, const std::optional<DomainError>&) {
        called = true;
        EXPECT_TRUE(path && QFile::exists(*path));
    });
    ASSERT_TRUE(waitFor([&] { return called; }));
}

TEST_F(AudioClipsTest, RecordingsAndSubtitleFilesHaveNoExtractedAudio) {
    for (auto [kind, text] :
         {std::pair{ProjectFileKind::stream, Texts::textStreamProjectHasNoExtra()},
          std::pair{ProjectFileKind::srt, Texts::textAudioFilesThatCannotBeExtractedFromTextBased()}}) {
        addReadyProject("k", [kind](RProject& r) { r.fileKind = kind; });
        global->selection = {"k"};
        // Both kinds share one port, so the list is emptied to compare just the alert of this
        // pass.
        port.alerts.clear();
        global->exportExtractedAudioAsMp3();
        EXPECT_EQ(port.alerts, QStringList{"|" + text});
    }
    EXPECT_FALSE(QFile::exists(QDir(projectFolderPath("k")).filePath("audio.mp3")));
}

} // namespace
