// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDir>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

// The code of the DomainError that the block throws; 0 when it throws none.
qint64 mediaErrorCode(const std::function<void()>& block);

// The id of a child process of this test (or of the given parent) running the
// named program, once one runs (0 when none has come within ten seconds).
qint64 waitForChildProcess(const QString& program, qint64 parent = 0);
// A process of that id exists, a zombie included.
bool processExists(qint64 pid);
// A process of that id exists and has not ended (a zombie has).
bool processRuns(qint64 pid);

// While it lives, the calling thread cannot read past file permissions even
// when the tests run as root (it gives up the capabilities that would let it),
// so that permission failures can be seen. Nothing changes for other users.
class WithoutPermissionOverride {
public:
    WithoutPermissionOverride();
    ~WithoutPermissionOverride();
    WithoutPermissionOverride(const WithoutPermissionOverride&) = delete;
    WithoutPermissionOverride& operator=(const WithoutPermissionOverride&) = delete;

private:
    unsigned m_effective[2] = {0, 0};
    bool m_changed = false;
};

// Media files made for a test by the ffmpeg program, in a folder that goes
// away with the fixture.
class MediaFixtures {
public:
    MediaFixtures();

    QString path(const QString& name) const { return m_dir.filePath(name); }

    // Runs ffmpeg with the arguments (overwrite and quiet added); the output path is the last argument.
    QString make(const QString& name, const QStringList& arguments) const;

    // A 4 s testsrc video with two AAC streams (mono eng, stereo fre), a
    // mov_text subtitle (eng) and two chapters ("Intro", "Main part").
    QString videoWithTwoAudioStreams(const QString& name = QStringLiteral("two audio.mp4")) const;
    // A sine tone of the given length, rate and channel count.
    QString tone(const QString& name, double seconds, int rate = 44100, int channels = 1) const;
    // A 2 s video without any audio stream.
    QString silentVideo(const QString& name = QStringLiteral("noaudio.mp4")) const;
    // A video as a phone or camera makes it: H.264 from libx264 with its own
    // key-frame interval and B-frames, 30 fps, AAC 48 kHz stereo.
    QString userVideo(const QString& name, int seconds = 60) const;

    // An executable shell script of the body, to stand in for ffmpeg.
    QString script(const QString& name, const QByteArray& body) const;
    // A path as one word of a shell script: in single quotes, its own quotes kept.
    static QByteArray shellWord(const QString& path);

    // What the ffprobe program prints for the arguments ("-i path" first).
    static QString ffprobe(const QString& path, const QStringList& options);

private:
    QTemporaryDir m_dir;
};

// A minute of video as a camera or phone makes it, made once per test program:
// 320x240 H.264 from libx264 with its default key-frame interval (250 frames,
// a key frame every 8.33 s) and B-frames, 30 fps, AAC 48 kHz stereo. Below a
// moving test picture, a strip of the picture tells the frame's number.
QString cameraLikeVideo();
// The same picture and sound as a screen recorder or a call in its low-latency
// mode makes them: libx264's default key-frame interval, no B-frames.
QString lowLatencyVideo();
// Twelve seconds of the same picture and sound in HEVC from libx265 with its
// open GOPs, a key frame every 50 frames: the frames just before each are
// decoded after it (3.3 s, frame 99, before the key frame at frame 100).
QString hevcCameraLikeVideo();
// Twelve seconds of the same picture and sound in H.264 with open GOPs, as
// some cameras write it: a key frame every 100 frames (3.33 s), each after
// the first with B-frames shown before it but decoded after it.
QString openGopVideo();
constexpr double kCameraLikeFrame = 1.0 / 30;
// Twelve seconds of a camera's 1080p in MPEG-TS whose times begin at 10 s
// (libx264 preset medium with B-frames, AAC 48 kHz stereo, made once per test
// program): the whole picture turns white for one frame, and the sound clicks
// at that moment, at 1.5 s and every 3 s after (kFlashFirst, kFlashEvery).
QString flashAndClickTransportStream();
constexpr double kFlashFirst = 1.5;
constexpr double kFlashEvery = 3;
// Where a file made from flashAndClickTransportStream shows each white frame
// and where its sound clicks, in the file's own times (seconds).
struct FlashesAndClicks {
    QList<double> flashes;
    QList<double> clicks;
};
FlashesAndClicks flashesAndClicks(const QString& path);
// The file shows the number of white frames, and each one's click is heard
// within the tolerance (seconds) of it.
void expectClicksWithFlashes(const QString& path, int flashes, double tolerance);
// How far the sound of a cut may be from its picture: a stream copy measures
// 0, and the sound is trimmed to the sample, so two milliseconds (a tenth of
// an AAC frame, well within half a frame of the picture) are kept apart from
// a shift of whole frames or of an encoder's priming.
constexpr double kSoundWithPicture = 0.002;

// The number (as cameraLikeVideo draws it) of the frame a player shows at the
// time of a video made from it; -1 when no frame could be read.
int shownFrameNumber(const QString& path, double atSecond = 0);
// Every frame of the first video stream in decoding's output order: its number
// (as cameraLikeVideo draws it) and the time it is shown at.
struct ShownFrame {
    int number = -1;
    double seconds = 0;
};
QList<ShownFrame> shownFrames(const QString& path);
// The file shows exactly the frames of the ranges (cameraLikeVideo's numbers,
// first to last, both included) one after another, each once, a frame's time
// apart: nothing doubled, left out or put in between.
void expectShowsFrames(const QString& path, const QList<QPair<int, int>>& ranges);
// The MD5 of each packet of the file's stream (its first picture unless
// said, "a:0" for its first sound) as it is stored.
QStringList packetHashes(const QString& path, const QString& stream = QStringLiteral("v:0"));
// The length (seconds) the container gives the stream ("v:0", "a:0"); -1 without one.
double streamDuration(const QString& path, const QString& stream);
// What ffmpeg says (at its error level) while it decodes the whole file;
// empty for a file every decoder takes without a word.
QString decodingComplaints(const QString& path);
// The lowest PSNR (dB) of a frame of the file's picture against the source's
// frames from firstFrame on, frame by frame; infinity when all are the same.
double lowestPsnr(const QString& path, const QString& source, int firstFrame);

// A disk that is all but full: a tmpfs of the given size mounted on a folder
// of its own while the object lives (the tests run as root). mounted() is
// false where the system refuses the mount; the test then skips.
class SmallDisk {
public:
    explicit SmallDisk(const QString& size = QStringLiteral("100k"));
    // Mounted over an existing folder of the program's (a project's folder,
    // its files hidden until the end), read-only when asked: a folder that
    // refuses every file.
    enum class Access { writable, readOnly };
    SmallDisk(const QString& size, const QString& over, Access access);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return m_mounted; }
    QString path(const QString& name) const { return QDir(m_point).filePath(name); }
    // What the folder holds, hidden files included.
    QStringList entries() const;
    // Why the mount failed, for the skip message.
    const QString& failure() const { return m_failure; }

private:
    void mount(const QString& options);

    QTemporaryDir m_dir;
    QString m_point;
    bool m_mounted = false;
    QString m_failure;
};

#define SKIP_UNLESS_MOUNTED(disk)                                                                                      \
    if ((disk).mounted()) {                                                                                            \
    } else                                                                                                             \
        GTEST_SKIP() << "cannot mount a small tmpfs for a full disk: " << (disk).failure().toStdString()

// A test with a database file of its own, open on the test's thread.
class MediaStoreTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

private:
    QTemporaryDir m_storeDir;
};
