// SPDX-License-Identifier: GPL-3.0-or-later
#include "speech/MediaAudioReplace.h"

#include "Quillon_Dirivarar/media/MediaFixtures.h"
#include "speech/WavAssembly.h"
#include "texts/Texts.h"
#include "velkkit/DomainError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

// Runs MediaAudioReplace on short generated clips and reads the results back with ffprobe. The
// fixture writes a speech WAV and an SRT file into a run folder, media() makes the source clip,
// and request() joins them into one Request. replaceMediaAudio returns the path of a new copy
// beside the source and tells its steps through the status callback. For all rows it only merges,
// while for a range it trims first and then merges. Failures come as DomainError, told apart by
// code.
QString streams(const QString& path) {
    // ffprobe prints the fields in its own order, not in the order asked for: codec name, codec
    // type, then the default flag, one line for each stream, as in "aac,audio,1".
    return MediaFixtures::ffprobe(path, {"-v", "error", "-show_entries",
                                         "stream=codec_type,codec_name:stream_disposition=default", "-of", "csv=p=0"})
        .trimmed();
}

// The length in seconds. Text that is not a number gives 0, so a failed probe also fails a check
// for about 2 seconds.
double duration(const QString& path) {
    return MediaFixtures::ffprobe(path, {"-v", "error", "-show_entries", "format=duration", "-of", "csv=p=0"})
        .trimmed()
        .toDouble();
}

// Keeps the speech and subtitle files apart from the media, so that a listing of the media's
// folder shows only the source and what the replacement wrote there.
class MediaAudioReplaceTest : public MediaStoreTest {
protected:
    void SetUp() override {
        MediaStoreTest::SetUp();
        m_run = QDir(m_runDir.path()).filePath("run");
        QDir().mkpath(m_run);
        m_speech = QDir(m_run).filePath("tts.wav");
        QFile file(m_speech);
        // A fatal failure in SetUp keeps the test body from running, so no test works with a
        // missing speech file.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Speech is 24,000 samples a second of 2 bytes each, so 48,000 bytes last one second. This
        // is 4 seconds of silence, as long as the clips.
        file.write(WavAssembly::speechWav(QByteArray(4 * 48000, '\0')));
        m_srt = QDir(m_run).filePath("subtitles.srt");
        QFile srt(m_srt);
        ASSERT_TRUE(srt.open(QIODevice::WriteOnly));
        // The second cue, 1 to 3 seconds, covers exactly the range that request() asks for.
        srt.write("1\n00:00:00,000 --> 00:00:01,000\none\n\n2\n00:00:01,000 --> 00:00:03,000\ntwo\n");
    }
    // A video (or audio) in a folder whose name holds quotes and blanks.
    QString media(const QString& name, bool video) {
        const QString sub = QStringLiteral("it's a \"clip\" folder");
        QDir().mkpath(m_fixtures.path(sub));
        // ffmpeg's lavfi sources draw a test picture and a tone, so no sample media is needed. The
        // codecs are fixed here because the tests compare them: a copied picture must still read
        // as h264.
        const QStringList args =
            video ? QStringList{"-f",   "lavfi",   "-i",       "testsrc=size=160x120:rate=10:duration=4",
                                "-f",   "lavfi",   "-i",       "sine=duration=4",
                                "-c:v", "libx264", "-preset",  "ultrafast",
                                "-c:a", "aac",     "-shortest"}
                  : QStringList{"-f", "lavfi", "-i", "sine=duration=4", "-c:a", "aac"};
        return m_fixtures.make(sub + u'/' + name, args);
    }
    // The range from 1000 to 3000 ms is filled in either way; isAllRows decides whether the whole
    // media or only that stretch is used.
    MediaAudioReplace::Request request(const QString& mediaPath, bool all) {
        MediaAudioReplace::Request r;
        r.project.fileName = QFileInfo(mediaPath).fileName();
        r.project.fileUrl = QUrl::fromLocalFile(mediaPath).toString();
        r.permissionPath = mediaPath;
        r.srtPath = m_srt;
        r.startMs = 1000;
        r.endMs = 3000;
        r.audioPath = m_speech;
        r.isAllRows = all;
        return r;
    }

    MediaFixtures m_fixtures;
    // Removes the run folder with the speech and the subtitles when the test ends.
    QTemporaryDir m_runDir;
    QString m_run;
    QString m_speech;
    QString m_srt;
    QStringList m_status;
    // Appends to m_status, which is not emptied between calls, so a test that replaces twice sees
    // the steps of both runs.
    MediaAudioReplace::Status status = [this](const QString& text) { m_status << text; };
};

} // namespace

TEST_F(MediaAudioReplaceTest, WholeMp4GetsCopiedVideoAacAndADefaultMovTextStream) {
    const QString source = media("talk.mp4", true);
    const QString output = MediaAudioReplace::replaceMediaAudio(request(source, true), status);
    EXPECT_EQ(QFileInfo(output).fileName(), "talk_tts.mp4");
    EXPECT_EQ(QFileInfo(output).absolutePath(), QFileInfo(source).absolutePath());
    EXPECT_EQ(streams(output), "h264,video,1\naac,audio,1\nmov_text,subtitle,1");
    // Has to come before the second replacement below, which would add its own "Merging..." to the
    // list.
    EXPECT_EQ(m_status, QStringList({"Merging..."}));
    // Nothing but the copy was written beside the media.
    EXPECT_EQ(QFileInfo(source).absoluteDir().entryList(QDir::Files | QDir::Hidden),
              QStringList({"talk.mp4", "talk_tts.mp4"}));
    // A second run takes a free name; the first copy stays.
    const QString again = MediaAudioReplace::replaceMediaAudio(request(source, true), status);
    EXPECT_EQ(QFileInfo(again).fileName(), "talk_tts-2.mp4");
    EXPECT_TRUE(QFileInfo::exists(output));
}

TEST_F(MediaAudioReplaceTest, MkvCarriesSrtAndAudioOnlyGetsTheSpeechAlone) {
    const QString mkv = media("talk.mkv", true);
    const QStringList mkvStreams =
        streams(MediaAudioReplace::replaceMediaAudio(request(mkv, true), status)).split('\n');
    // Stops the test here if a stream is missing, as the indexes below would then run past the
    // end.
    ASSERT_EQ(mkvStreams.size(), 3);
    EXPECT_TRUE(mkvStreams[0].startsWith("h264,video"));
    EXPECT_TRUE(mkvStreams[1].startsWith("aac,audio"));
    // ffprobe calls the stream subrip, although the codec name handed to ffmpeg for it is "srt".
    EXPECT_EQ(mkvStreams[2], "subrip,subtitle,1");
    const QString audio = media("voice.m4a", false);
    const QString output = MediaAudioReplace::replaceMediaAudio(request(audio, true), status);
    EXPECT_EQ(QFileInfo(output).fileName(), "voice_tts.m4a");
    // One line means one stream: audio-only media gets no subtitles, even though the request names
    // an SRT file.
    EXPECT_EQ(streams(output), "aac,audio,1");
}

TEST_F(MediaAudioReplaceTest, PartCutsTheStretchAndPutsTheSpeechIn) {
    const QString source = media("talk.mp4", true);
    const QString output = MediaAudioReplace::replaceMediaAudio(request(source, false), status);
    EXPECT_EQ(QFileInfo(output).fileName(), "talk_tts.mp4");
    // The trimmed clip stays beside the result under its own name; it is not cleared away after
    // the merge.
    EXPECT_TRUE(QFileInfo::exists(QFileInfo(source).absoluteDir().filePath("talk_tts_trimmed.mp4")));
    // 1000 to 3000 ms makes 2 seconds. The margin allows for cuts that fall on frame borders.
    EXPECT_NEAR(duration(QFileInfo(source).absoluteDir().filePath("talk_tts_trimmed.mp4")), 2.0, 0.3);
    EXPECT_TRUE(streams(output).startsWith("h264,video,1\naac,audio,1\nmov_text,subtitle"));
    EXPECT_EQ(m_status, QStringList({"Trimming...", "Merging..."}));
}

TEST_F(MediaAudioReplaceTest, ArgumentListsCarryTheCutAndTheCodecs) {
    // The paths are made up: the calls below only build argument lists and run nothing.
    MediaAudioReplace::Paths paths{"/m/a.mp4", "/r/tts.wav", "/r/s.srt", "/m/a_tts.mp4", "/m/a_tts_trimmed.mp4"};
    const QStringList trim = MediaAudioReplace::trimArguments(paths, true, "00:00:01.000", "00:00:05.000");
    // The list ends with the cut, with no output path after it.
    EXPECT_EQ(trim.mid(trim.size() - 4), QStringList({"-ss", "00:00:01.000", "-to", "00:00:05.000"}));
    EXPECT_TRUE(trim.contains("mov_text"));
    // The extension is matched whatever its case, so ".MP4" counts as MP4.
    EXPECT_EQ(MediaAudioReplace::subtitleCodec("/x/A.MP4"), "mov_text");
    EXPECT_EQ(MediaAudioReplace::subtitleCodec("/x/a.mkv"), "srt");
    // The false stands for media without a picture: the speech is then the only input, and neither
    // the media nor the subtitles appear in the list.
    EXPECT_EQ(MediaAudioReplace::fullModeArguments(paths, false),
              QStringList({"-y", "-i", "/r/tts.wav", "-c:a", "aac", "-b:a", "192k"}));
}

TEST_F(MediaAudioReplaceTest, NamesStayOneComponentInsideTheFolder) {
    struct Case {
        QString title;
        QString name;
    };
    // Slashes and line breaks become underscores, leading dots are dropped, and an empty rest
    // becomes "speech". So "../../etc/passwd" turns into ".._.._etc_passwd" and then
    // "_.._etc_passwd", while ".." has nothing left.
    for (const Case& c : {Case{"../../etc/passwd", "_.._etc_passwd"}, Case{"..", "speech"}, Case{"", "speech"},
                          Case{"a\nb", "a_b"}, Case{".hidden", "hidden"}})
        EXPECT_EQ(MediaAudioReplace::cleanFileComponent(c.title), c.name) << c.title.toStdString();

    const QString source = media("talk.mp4", true);
    auto r = request(source, true);
    // For a project of this kind the copy is named after urlTitle, not after the file. The inner
    // ".." stays in the name, as without slashes it is only text.
    r.project.fileKind = ProjectFileKind::url;
    r.project.urlTitle = QStringLiteral("../Escape/../title");
    const QString output = MediaAudioReplace::replaceMediaAudio(r, status);
    EXPECT_EQ(QFileInfo(output).absolutePath(), QFileInfo(source).absolutePath());
    EXPECT_EQ(QFileInfo(output).fileName(), "_Escape_.._title_tts.mp4");
}

TEST_F(MediaAudioReplaceTest, FailuresLeaveNothingUnderTheFinalName) {
    // This file was never made, so the path is allowed but leads nowhere.
    auto unreachable = request(m_fixtures.path("gone.mp4"), true);
    try {
        MediaAudioReplace::replaceMediaAudio(unreachable, status);
        // Reached only if nothing was thrown. FAIL returns from the test and does not throw, so
        // the handler below cannot swallow it.
        FAIL();
    } catch (const DomainError& error) {
        EXPECT_EQ(error.code(), 4002);
    }
    auto noPermission = request(m_fixtures.path("gone.mp4"), true);
    noPermission.permissionPath.reset();
    EXPECT_THROW(MediaAudioReplace::replaceMediaAudio(noPermission, status), DomainError);

    // Speech that is not audio makes ffmpeg fail.
    const QString source = media("talk.mp4", true);
    // Ten bytes are less than the 44-byte WAV header.
    QFile::resize(m_speech, 10);
    try {
        MediaAudioReplace::replaceMediaAudio(request(source, true), status);
        FAIL();
    } catch (const DomainError& error) {
        EXPECT_EQ(error.code(), 4037);
        EXPECT_EQ(error.localizedDescription(), "Failed to replace audio in media file");
    }
    const QDir folder = QFileInfo(source).absoluteDir();
    // Hidden files are listed too, so a half-written copy under a temporary name would also show
    // up here.
    EXPECT_EQ(folder.entryList(QDir::Files | QDir::Hidden), QStringList({"talk.mp4"}));

    // An empty range. The speech file is still cut short at this point, so getting -1 and not 4037
    // shows that the range is refused before the merge is tried.
    auto same = request(source, false);
    same.endMs = same.startMs;
    try {
        MediaAudioReplace::replaceMediaAudio(same, status);
        FAIL();
    } catch (const DomainError& error) {
        EXPECT_EQ(error.code(), -1);
    }
}

// Beside media in a folder nothing can be written in (a read-only disk), the
// replacement says so before ffmpeg runs: what failed, the folder and why,
// in the interface's words, and nothing is left there.
TEST_F(MediaAudioReplaceTest, AReadOnlyFolderBesideTheMediaIsNamedWithWhy) {
    // The name holds a quote, a blank and accented letters, and it must come back unchanged in the
    // error text.
    const QString over = m_fixtures.path(QStringLiteral("l'été seul"));
    ASSERT_TRUE(QDir().mkpath(over));
    SmallDisk disk(QStringLiteral("20M"), over, SmallDisk::Access::writable);
    SKIP_UNLESS_MOUNTED(disk);
    const QString source = disk.path(QStringLiteral("talk.mp4"));
    // The clip has to be copied in before the remount below, while the disk still takes files.
    ASSERT_TRUE(QFile::copy(media("talk.mp4", true), source));
    // The disk turned read-only under the media, as a card's lock or a mount does.
    ASSERT_EQ(QProcess::execute(QStringLiteral("mount"), {QStringLiteral("-o"), QStringLiteral("remount,ro"), over}),
              0);
    // Makes the disk writable again however the test ends, a failed ASSERT included. It is
    // declared after the disk, so its destructor runs first, while the disk is still there.
    struct Writable {
        QString point;
        ~Writable() {
            QProcess::execute(QStringLiteral("mount"), {QStringLiteral("-o"), QStringLiteral("remount,rw"), point});
        }
    } writableAgain{over};
    // Both ways have to be tried, since a range starts with a trim and all rows go straight to the
    // merge.
    for (const bool all : {true, false}) {
        SCOPED_TRACE(all ? "all rows" : "a range");
        try {
            MediaAudioReplace::replaceMediaAudio(request(source, all), status);
            FAIL() << "replaced in a read-only folder";
        } catch (const DomainError& error) {
            EXPECT_EQ(error.code(), 4037);
            EXPECT_EQ(error.localizedDescription(), Texts::textFailedToReplaceAudioInMediaFile() + u'\n' +
                                                        Texts::textTheFolder1IsReadOnlyNothingCanBeWrittenInIt().arg(over));
        }
    }
    EXPECT_EQ(disk.entries(), QStringList{QStringLiteral("talk.mp4")});
}
