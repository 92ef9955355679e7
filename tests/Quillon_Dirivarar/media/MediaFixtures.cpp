// SPDX-License-Identifier: GPL-3.0-or-later
#include "MediaFixtures.h"

#include "data/MDBHelper.h"
#include "platform/objectstore/ObjectStore.h"
#include "support/TestEnvironment.h"
#include "velkkit/DomainError.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <csignal>
#include <limits>
#include <memory>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

// Makes the pictures and sounds the media tests work on and measures what the tested code made of
// them. Clips come from ffmpeg's own generators, and a clip made from generators alone is kept for
// later tests and copied to them. The numbered clips carry each frame's number in a strip of
// brightness and colour, and another has white flashes with clicks at the same moments, so
// decoding a result tells which frames it shows and whether the sound fits. Other helpers watch
// child processes through /proc, drop root's file permission override for a scope, mount small
// disks and open an object store for a test. Most problems with making a clip are recorded as
// GoogleTest failures, after which the helper still returns a path.
qint64 mediaErrorCode(const std::function<void()>& block) {
    try {
        block();
    } catch (const DomainError& e) {
        return e.code();
    }
    return 0;
}

namespace {

// The fields of /proc/<pid>/stat after the program's name: "<state> <parent pid> ...".
QStringList statFields(qint64 pid, QString* program = nullptr) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    // A process that has gone has no stat file. The empty list then tells the callers that there
    // is no such process.
    if (!stat.open(QIODevice::ReadOnly))
        return {};
    const QString line = QString::fromUtf8(stat.readAll());
    // The name stands in brackets and may hold spaces and brackets itself, so it runs from the
    // first "(" to the last ")". From "42 (my (x) app) S 7 ..." this takes "my (x) app".
    const qsizetype open = line.indexOf(u'('), close = line.lastIndexOf(u')');
    if (open < 0 || close < open)
        return {};
    if (program)
        *program = line.mid(open + 1, close - open - 1);
    // Skips the ")" and the space after it, so that index 0 is the state and index 1 the parent's
    // pid.
    return line.mid(close + 2).split(u' ');
}

// The child processes of the parent running the program, read from /proc.
QList<qint64> childProcesses(const QString& program, qint64 parent) {
    QList<qint64> found;
    // A parent of 0 stands for the test process itself.
    const qint64 self = parent ? parent : QCoreApplication::applicationPid();
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QString name;
        // Entries of /proc that are not numbers, such as "self", turn into pid 0, which has no
        // stat file, so they drop out here with an empty list. The same happens to a process that
        // ends while the folder is being read.
        const QStringList rest = statFields(entry.toLongLong(), &name);
        // The kernel cuts a program's name to 15 characters in stat, so a longer name passed in
        // would match nothing.
        if (name == program && rest.size() > 1 && rest[1].toLongLong() == self)
            found << entry.toLongLong();
    }
    return found;
}

} // namespace

// Looks again and again for up to 10 seconds, handling Qt events in between, and returns 0 when no
// such child turns up. With several matches it returns the first one listed.
qint64 waitForChildProcess(const QString& program, qint64 parent) {
    QList<qint64> found;
    // The search result is assigned inside the condition, so the list that ended the wait is the
    // one used below, without a second search that could find the child already gone.
    if (!QTest::qWaitFor([&] { return !(found = childProcesses(program, parent)).isEmpty(); }, 10000))
        return 0;
    return found.first();
}

bool processExists(qint64 pid) {
    // Signal 0 sends nothing and only checks that the pid can be signalled. EPERM means the
    // process is there but belongs to someone else. A child that has ended but was not yet waited
    // for still counts as existing, unlike in processRuns.
    return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
}

bool processRuns(qint64 pid) {
    const QStringList fields = statFields(pid);
    // State Z is a process that has ended and waits for its parent to collect it, X one that is
    // dead. Both still have a pid but execute nothing.
    return !fields.isEmpty() && fields[0] != u"Z" && fields[0] != u"X";
}

namespace {

bool capabilities(__user_cap_data_struct (&data)[2], bool set) {
    // Version 3 of the interface spreads the capability bits over two 32-bit structures, hence the
    // array of two. Pid 0 means the calling thread, so a change does not reach other threads that
    // already run.
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    return ::syscall(set ? SYS_capset : SYS_capget, &header, data) == 0;
}

} // namespace

// Root passes file permission checks through two capabilities. While this object lives they are
// out of the thread's effective set, so that a folder without write permission refuses root as it
// would another user. For an ordinary user nothing is changed.
WithoutPermissionOverride::WithoutPermissionOverride() {
    __user_cap_data_struct data[2] = {};
    if (::geteuid() != 0 || !capabilities(data, false))
        return;
    // Saved before the bits are cleared, because the destructor puts back exactly these values.
    m_effective[0] = data[0].effective;
    m_effective[1] = data[1].effective;
    // Both capabilities have numbers below 32, so their bits are in the first structure. The
    // permitted set stays as it is, which is what allows the destructor to raise them again.
    data[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
    m_changed = capabilities(data, true);
    EXPECT_TRUE(m_changed);
}

WithoutPermissionOverride::~WithoutPermissionOverride() {
    // Reads the current sets afresh and replaces just the effective one, so the permitted and
    // inheritable sets are written back unchanged. Must run on the thread that ran the
    // constructor, since capabilities belong to a thread.
    __user_cap_data_struct data[2] = {};
    if (!m_changed || !capabilities(data, false))
        return;
    data[0].effective = m_effective[0];
    data[1].effective = m_effective[1];
    EXPECT_TRUE(capabilities(data, true));
}

MediaFixtures::MediaFixtures() {
    EXPECT_TRUE(m_dir.isValid());
}

namespace {

// ctest runs every test in a process of its own, so a file made "once per
// test program" would be made again for each test. A file ffmpeg makes from
// its own sources alone (the arguments name no file) is therefore made once
// for the build's whole test run, kept under a name digested from the
// arguments and the ffmpeg program, and copied into each test's folder, so a
// test still owns its file. Empty when the file is not to be kept.
QString keptMediaPath(const QStringList& arguments, const QString& out) {
    // An argument beginning with a slash is taken for an input file, whose contents the digest
    // would not cover. Callers must therefore name input files by absolute path, or a kept file
    // could outlive a change of its input.
    for (const QString& argument : arguments)
        if (argument.startsWith(u'/'))
            return {};
    const QString program = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    const QFileInfo programInfo(program);
    if (program.isEmpty())
        return {};
    QCryptographicHash digest(QCryptographicHash::Sha256);
    // The program's real path, size and time of change are part of the digest, so another ffmpeg
    // leads to new files instead of reusing those of the old one.
    digest.addData(programInfo.canonicalFilePath().toUtf8());
    digest.addData(QByteArray::number(programInfo.size()));
    digest.addData(QByteArray::number(programInfo.lastModified().toMSecsSinceEpoch()));
    for (const QString& argument : arguments) {
        digest.addData(argument.toUtf8());
        // The zero byte ends each argument. Without it the lists "ab", "c" and "a", "bc" would
        // give the same digest.
        digest.addData(QByteArrayView("\0", 1));
    }
    // ffmpeg picks the container from the suffix, so the same arguments written as .wav and as
    // .mp4 must be kept apart. The rest of the output's name makes no difference to its content
    // and is left out.
    const QString suffix = QFileInfo(out).suffix();
    return QStringLiteral(QUILLON_TEST_MEDIA_DIR "/") + QString::fromLatin1(digest.result().toHex().left(32)) +
           (suffix.isEmpty() ? QString() : u'.' + suffix);
}

// How long making one fixture may take. Each is a few seconds of one core,
// but tests run three at a time on two cores beside other work, where ffmpeg
// gets a small share of a core: a minute of video can then take minutes.
constexpr int kMakeMediaMs = 240000;

// Runs ffmpeg (quiet, overwriting) with the arguments and the output path
// last, or copies the file an earlier test made with the same arguments.
// Tests that need the same file at the same time take turns (a lock beside
// the kept file): one makes it while the others wait for it, instead of each
// making it at once and all of them taking their share of the cores' time.
void makeWithFfmpeg(const QStringList& arguments, const QString& out) {
    const QString kept = keptMediaPath(arguments, out);
    // Declared outside the block below so that the lock is held until the function returns,
    // through the making and the renaming, and is then released by the destructor.
    std::unique_ptr<QLockFile> turn;
    if (!kept.isEmpty()) {
        // The folder must exist before the lock file can be created in it.
        QDir().mkpath(QFileInfo(kept).path());
        turn = std::make_unique<QLockFile>(kept + QStringLiteral(".lock"));
        // A maker that is still at work holds its turn however long it takes;
        // one that died gives it up (its process is gone).
        turn->setStaleLockTime(0);
        // A timeout is recorded as a failure but does not stop the work: the test goes on without
        // the lock and makes its own file if there is still none to copy.
        if (!turn->tryLock(kMakeMediaMs))
            ADD_FAILURE() << "another test did not finish making " << kept.toStdString() << " in "
                          << kMakeMediaMs / 1000 << " s";
        if (QFileInfo(kept).isFile()) {
            // QFile::copy does not overwrite, so a file already at the output path has to go
            // first. If the copy fails, ffmpeg makes the file as if none were kept.
            QFile::remove(out);
            if (QFile::copy(kept, out))
                return;
        }
    }
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"), QStringList{"-nostdin", "-v", "error", "-y"} + arguments + QStringList{out});
    const bool finished = ffmpeg.waitForFinished(kMakeMediaMs);
    EXPECT_TRUE(finished) << "ffmpeg did not make " << out.toStdString() << " in " << kMakeMediaMs / 1000 << " s";
    EXPECT_EQ(ffmpeg.exitCode(), 0) << ffmpeg.readAllStandardError().toStdString();
    // Only the result of a run that ended normally with code 0 is kept. A broken file kept here
    // would be copied into each later test that asks for the same arguments.
    if (kept.isEmpty() || !finished || ffmpeg.exitStatus() != QProcess::NormalExit || ffmpeg.exitCode() != 0)
        return;
    // Written beside its place and renamed into it, so a test running
    // meanwhile finds the whole file or none.
    const QString part = kept + QStringLiteral(".part-%1").arg(QCoreApplication::applicationPid());
    // QFile::rename does not replace an existing file, so if another test has put the file in
    // place meanwhile, that one stays and this copy is removed.
    if (!QFile::copy(out, part) || !QFile::rename(part, kept))
        QFile::remove(part);
}

} // namespace

// The suffix of the name decides the container and, where the arguments give no codec, the codec
// too. The path is returned even when ffmpeg failed, with the failure already recorded.
QString MediaFixtures::make(const QString& name, const QStringList& arguments) const {
    const QString out = path(name);
    makeWithFfmpeg(arguments, out);
    return out;
}

// Within single quotes the shell takes each character as it is, except the quote itself. That one
// is written by closing the quotes, adding an escaped quote and opening them again: it's becomes
// 'it'\''s'.
QByteArray MediaFixtures::shellWord(const QString& path) {
    return "'" + path.toUtf8().replace("'", "'\\''") + "'";
}

QString MediaFixtures::script(const QString& name, const QByteArray& body) const {
    const QString file = path(name);
    QFile script(file);
    EXPECT_TRUE(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\n" + body + '\n');
    // Linux refuses to run a file that is still open for writing, so it is closed before a test
    // can start it.
    script.close();
    // The shell opens the script by its path to read it, so the owner needs read permission as
    // well as execute permission.
    script.setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    return file;
}

QString MediaFixtures::videoWithTwoAudioStreams(const QString& name) const {
    const QString chapters = path(QStringLiteral("chapters.txt"));
    QFile c(chapters);
    c.open(QIODevice::WriteOnly);
    // The time base of 1/1000 makes the times milliseconds: the chapters run from 0 to 2 s and
    // from 2 to 4 s, which fills the 4 seconds of video.
    c.write(";FFMETADATA1\n[CHAPTER]\nTIMEBASE=1/1000\nSTART=0\nEND=2000\ntitle=Intro\n"
            "[CHAPTER]\nTIMEBASE=1/1000\nSTART=2000\nEND=4000\ntitle=Main part\n");
    // Closing writes out the buffered text, which ffmpeg, a separate process, reads by the file's
    // name.
    c.close();
    const QString srt = path(QStringLiteral("embedded.srt"));
    QFile s(srt);
    s.open(QIODevice::WriteOnly);
    s.write("1\n00:00:00,500 --> 00:00:01,500\n<i>Hello</i> world\n\n2\n00:00:02,000 --> 00:00:03,000\nSecond\n");
    s.close();
    // The -map numbers follow the order of the inputs: 0 the picture, 1 and 2 the tones, 3 the
    // subtitles, 4 the chapters. Moving an input means renumbering them. The first sound stream
    // stays mono as the generator gives it, and -ac:a:1 makes just the second one stereo. The
    // mov_text subtitles need a container of the MP4 family, so the name must have such a suffix.
    return make(name, {"-f",
                       "lavfi",
                       "-i",
                       "testsrc=s=160x120:r=25:d=4",
                       "-f",
                       "lavfi",
                       "-i",
                       "sine=f=440:d=4",
                       "-f",
                       "lavfi",
                       "-i",
                       "sine=f=880:d=4",
                       "-i",
                       srt,
                       "-i",
                       chapters,
                       "-map",
                       "0:v",
                       "-map",
                       "1:a",
                       "-map",
                       "2:a",
                       "-map",
                       "3:s",
                       "-map_chapters",
                       "4",
                       "-c:v",
                       "libx264",
                       "-preset",
                       "ultrafast",
                       "-c:a",
                       "aac",
                       "-ac:a:1",
                       "2",
                       "-c:s",
                       "mov_text",
                       "-metadata:s:a:0",
                       "language=eng",
                       "-metadata:s:a:1",
                       "language=fre",
                       "-metadata:s:s:0",
                       "language=eng"});
}

QString MediaFixtures::tone(const QString& name, double seconds, int rate, int channels) const {
    // The generator gives a mono tone at the asked rate, and -ac spreads it over the channels.
    return make(name, {"-f", "lavfi", "-i", QStringLiteral("sine=f=440:r=%1:d=%2").arg(rate).arg(seconds), "-ac",
                       QString::number(channels)});
}

QString MediaFixtures::silentVideo(const QString& name) const {
    // Two seconds at 10 frames a second, 20 frames in all, with no sound stream at all rather than
    // a silent one.
    return make(name, {"-f", "lavfi", "-i", "testsrc=s=160x120:r=10:d=2", "-c:v", "libx264", "-preset", "ultrafast"});
}

namespace {

// The numbered picture with its sound (a minute unless said), encoded by
// libx264 with the given options, made once per test program under the name.
QString numberedVideo(const QString& name, const QStringList& encoder, int seconds = 60,
                      const QStringList& codec = {"-c:v", "libx264"}) {
    const QString home = TestEnvironment::home();
    const QString folder = (home.isEmpty() ? QDir::tempPath() : home) + QStringLiteral("/camera-like");
    QDir().mkpath(folder);
    // The name must be different for each set of options, since the clips share this folder and
    // ffmpeg overwrites what is there.
    const QString out = folder + u'/' + name;
    // The strip: luma counts the seconds (3 a second), blue chroma the frames within one (7 a frame).
    makeWithFfmpeg(QStringList{"-f",
                               "lavfi",
                               "-i",
                               QStringLiteral("testsrc2=s=320x200:r=30:d=%1").arg(seconds),
                               "-f",
                               "lavfi",
                               "-i",
                               QStringLiteral("nullsrc=s=320x40:r=30:d=%1,format=yuv420p,geq=lum='16+3*floor(N/30)':"
                                              "cb='16+7*mod(N,30)':cr=128")
                                   .arg(seconds),
                               "-f",
                               "lavfi",
                               "-i",
                               QStringLiteral("sine=f=440:r=48000:d=%1").arg(seconds),
                               "-filter_complex",
                               "[0:v][1:v]vstack,format=yuv420p[v]",
                               "-map",
                               "[v]",
                               "-map",
                               "2:a",
                               "-ac",
                               "2"} +
                       codec + encoder + QStringList{"-c:a", "aac", "-ar", "48000"},
                   out);
    return out;
}

} // namespace

QString cameraLikeVideo() {
    // The static makes the clip on the first call in this process; later calls just return the
    // path. No seconds are given, so it has a minute of video, frames 0 to 1799.
    static const QString made = numberedVideo(QStringLiteral("camera.mp4"), {});
    return made;
}

QString lowLatencyVideo() {
    // The zerolatency tuning switches off B-frames, so frames are stored in the order they are
    // shown, unlike with the encoder's defaults.
    static const QString made = numberedVideo(QStringLiteral("low latency.mp4"), {"-tune", "zerolatency"});
    return made;
}

QString hevcCameraLikeVideo() {
    // Equal keyint and min-keyint with scene cut detection off fix the distance of keyframes at 50
    // frames, whatever the picture shows. The 12 seconds hold frames 0 to 359.
    static const QString made =
        numberedVideo(QStringLiteral("camera hevc.mp4"),
                      {"-tag:v", "hvc1", "-x265-params", "keyint=50:min-keyint=50:scenecut=0:log-level=error"}, 12,
                      {"-c:v", "libx265"});
    return made;
}

QString openGopVideo() {
    // In an open GOP, frames shown just before a keyframe may be stored after it and refer to the
    // group before, so they cannot be decoded from that keyframe alone. Keyframes are 100 frames
    // apart in a clip of 360.
    static const QString made = numberedVideo(QStringLiteral("camera open gop.mp4"),
                                              {"-x264-params", "open-gop=1:keyint=100:min-keyint=100:scenecut=0"}, 12);
    return made;
}

namespace {

// The strip's middle rows (clear of the picture above it) of the frames
// decoded from the arguments' input, as 8-bit Y and Cb planes, one number a frame.
QList<int> stripNumbers(const QStringList& input, const QStringList& output) {
    // The strip fills rows 200 to 239 of the picture. Rows 208 to 231 are read, leaving 8 on
    // either side where compression could mix in the picture's colours.
    constexpr int width = 320, rows = 24;
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"),
                 QStringList{"-nostdin", "-v", "error"} + input +
                     QStringList{"-map", "0:v:0", "-vf",
                                 QStringLiteral("crop=%1:%2:0:208,format=yuv444p").arg(width).arg(rows)} +
                     output + QStringList{"-f", "rawvideo", "-"});
    QByteArray planes;
    // The 30 seconds limit each silence, not the whole decoding, so a long clip may take longer as
    // long as output keeps coming.
    while (ffmpeg.state() != QProcess::NotRunning && ffmpeg.waitForReadyRead(30000))
        planes += ffmpeg.readAllStandardOutput();
    ffmpeg.waitForFinished(30000);
    // Picks up what arrived between the last read and the end of the process.
    planes += ffmpeg.readAllStandardOutput();
    constexpr int n = width * rows;
    QList<int> numbers;
    // In yuv444p the three planes are the same size, so a frame takes 3 * 7680 = 23040 bytes: Y,
    // then Cb, then Cr, which is not read. An incomplete frame at the end is left out.
    for (qsizetype at = 0; at + 3 * n <= planes.size(); at += 3 * n) {
        double luma = 0, blue = 0;
        for (int i = 0; i < n; ++i) {
            luma += quint8(planes[at + i]);
            blue += quint8(planes[at + n + i]);
        }
        // Undoes the strip's formula. Frame 100 has luma 16 + 3 * 3 = 25 and blue chroma 16 + 7 *
        // 10 = 86, which give back 3 seconds and 10 frames, so 3 * 30 + 10 = 100. Taking the mean
        // and rounding absorbs coding errors of less than 1.5 in luma and 3.5 in chroma.
        numbers << int(std::lround((luma / n - 16) / 3)) * 30 + int(std::lround((blue / n - 16) / 7));
    }
    return numbers;
}

} // namespace

int shownFrameNumber(const QString& path, double atSecond) {
    // With -ss before the input, ffmpeg seeks to a keyframe, decodes from there and drops the
    // frames before the asked time. The fixed format keeps small times from being written with an
    // exponent. The result is -1 when no frame comes out.
    const QList<int> numbers = stripNumbers({"-ss", QString::number(atSecond, 'f', 4), "-i", path}, {"-frames:v", "1"});
    return numbers.isEmpty() ? -1 : numbers.first();
}

QList<ShownFrame> shownFrames(const QString& path) {
    // Passthrough hands on each decoded frame once. Otherwise ffmpeg could repeat or drop frames
    // to keep an even rate, and the numbers would no longer pair with the times from ffprobe.
    const QList<int> numbers = stripNumbers({"-i", path}, {"-fps_mode", "passthrough"});
    QProcess ffprobe;
    ffprobe.start(QStringLiteral("ffprobe"),
                  {"-v", "error", "-select_streams", "v:0", "-show_entries", "frame=pts_time", "-of", "csv=p=0", path});
    ffprobe.waitForFinished(60000);
    const QStringList times = QString::fromLatin1(ffprobe.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    QList<ShownFrame> frames;
    // Numbers and times are paired by position, up to the end of the shorter list. ffprobe may end
    // a line with a comma, which has to go before the conversion.
    for (qsizetype i = 0; i < numbers.size() && i < times.size(); ++i)
        frames.append({numbers[i], times[i].trimmed().remove(u',').toDouble()});
    return frames;
}

void expectShowsFrames(const QString& path, const QList<QPair<int, int>>& ranges) {
    const QList<ShownFrame> frames = shownFrames(path);
    // Both ends of a range count: {0, 2} and {10, 11} expect the frames 0, 1, 2, 10, 11.
    QList<int> expected;
    for (const auto& [first, last] : ranges)
        for (int n = first; n <= last; ++n)
            expected << n;
    // The counts must agree before the loop indexes both lists. ASSERT leaves only this function,
    // so the calling test goes on after a failure.
    ASSERT_EQ(frames.size(), expected.size()) << path.toStdString();
    for (qsizetype i = 0; i < frames.size(); ++i) {
        ASSERT_EQ(frames[i].number, expected[i]) << path.toStdString() << " frame " << i;
        if (i == 0)
            continue;
        // Frames must follow each other by one frame's time, within 2 ms, also where one range
        // ends and the next begins.
        ASSERT_NEAR(frames[i].seconds - frames[i - 1].seconds, kCameraLikeFrame, 0.002)
            << path.toStdString() << " frame " << i << " (" << frames[i].number << ")";
    }
}

QString flashAndClickTransportStream() {
    // Flashes and clicks come from the same two constants. The picture filter counts frames at 30
    // a second, so a first flash at 1.5 s would be frame 45; int() cuts off fractions, so the
    // constants must fall on whole frames for both to coincide. The timestamps are shifted by 10
    // seconds, so the clip does not start at zero.
    static const QString made = [] {
        const QString home = TestEnvironment::home();
        const QString folder = (home.isEmpty() ? QDir::tempPath() : home) + QStringLiteral("/camera-like");
        QDir().mkpath(folder);
        const QString out = folder + QStringLiteral("/flash and click.ts");
        makeWithFfmpeg(
            {"-f", "lavfi", "-i",
             QStringLiteral("testsrc2=s=1920x1080:r=30:d=12,drawbox=enable='eq(mod(n\\,%1)\\,%2)':color=white:t=fill")
                 .arg(int(kFlashEvery * 30))
                 .arg(int(kFlashFirst * 30)),
             "-f", "lavfi", "-i",
             // A click of 4 ms at each flash over a quiet tone.
             QStringLiteral(
                 "aevalsrc='0.8*between(mod(t\\,%1)-%2\\,0\\,0.004)+0.02*sin(2*PI*440*t)':s=48000:c=stereo:d=12")
                 .arg(kFlashEvery)
                 .arg(kFlashFirst),
             "-c:v", "libx264", "-preset", "medium", "-pix_fmt", "yuv420p", "-c:a", "aac", "-ar", "48000",
             "-output_ts_offset", "10"},
            out);
        return out;
    }();
    return made;
}

namespace {

QByteArray decoded(const QStringList& arguments) {
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"), QStringList{"-nostdin", "-v", "error"} + arguments);
    // After two minutes without an end, the output collected so far is what gets returned.
    ffmpeg.waitForFinished(120000);
    return ffmpeg.readAllStandardOutput();
}

QStringList probedFrames(const QString& path, const QString& stream, const QString& entries) {
    QProcess ffprobe;
    ffprobe.start(QStringLiteral("ffprobe"), {"-v", "error", "-select_streams", stream, "-show_entries",
                                              "frame=" + entries, "-of", "csv=p=0", path});
    ffprobe.waitForFinished(120000);
    return QString::fromLatin1(ffprobe.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}

} // namespace

FlashesAndClicks flashesAndClicks(const QString& path) {
    FlashesAndClicks found;
    // The picture: each frame's mean brightness from a small grey copy of it,
    // beside the times its frames are shown at.
    constexpr int kPixels = 16 * 9;
    const QByteArray grey = decoded({"-i", path, "-map", "0:v:0", "-fps_mode", "passthrough", "-vf",
                                     "scale=16:9,format=gray", "-f", "rawvideo", "-"});
    const QStringList shown = probedFrames(path, "v:0", "pts_time");
    // One frame is 144 bytes, one per pixel. The loop stops at the shorter of the pixels and the
    // times.
    for (qsizetype i = 0; i < shown.size() && (i + 1) * kPixels <= grey.size(); ++i) {
        int sum = 0;
        for (int k = 0; k < kPixels; ++k)
            sum += quint8(grey[i * kPixels + k]);
        // A frame filled with white lies far above a mean of 200, while the test pattern stays
        // below it.
        if (sum / kPixels > 200)
            found.flashes << shown[i].section(u',', 0, 0).toDouble();
    }
    // The sound: the first sample of each click, timed by the decoded frame it
    // is in. A quarter of full scale, a third of the click: an AAC encoding
    // rounds off its rise, so that a higher level is crossed up to 2 ms late.
    const QByteArray pcm = decoded({"-i", path, "-map", "0:a:0", "-ac", "1", "-f", "s16le", "-"});
    const auto* samples = reinterpret_cast<const qint16*>(pcm.constData());
    const qsizetype count = pcm.size() / qsizetype(sizeof(qint16));
    qsizetype frameStart = 0;
    // Lies a full second before the start, so that a click on the very first sample passes the
    // distance check.
    qsizetype lastClick = -48000;
    for (const QString& line : probedFrames(path, "a:0", "pts_time,nb_samples")) {
        const double pts = line.section(u',', 0, 0).toDouble();
        const qsizetype length = line.section(u',', 1, 1).toLongLong();
        // A loud sample starts a new click only when more than 24000 samples, half a second, have
        // passed since the last one, so the rest of the same click is not counted. Clicks closer
        // together than that would be taken for one.
        for (qsizetype i = frameStart; i < frameStart + length && i < count; ++i)
            if (std::abs(int(samples[i])) > 8000 && i - lastClick > 24000) {
                // Timing by the frame's own timestamp keeps gaps and offsets in the stream
                // visible. A sample 480 places into a frame that starts at 10.5 s is at 10.51 s.
                // The division assumes sound at 48000 samples a second.
                found.clicks << pts + double(i - frameStart) / 48000;
                lastClick = i;
            }
        // Frames lie one after another in the decoded sound, so with 1024 samples each the second
        // starts at sample 1024.
        frameStart += length;
    }
    return found;
}

void expectClicksWithFlashes(const QString& path, int flashes, double tolerance) {
    const FlashesAndClicks found = flashesAndClicks(path);
    // All measured times go into the failure message, because a wrong count alone would not show
    // which flash or click is missing or extra.
    QStringList told;
    for (double t : found.flashes)
        told << QStringLiteral("flash %1").arg(t, 0, 'f', 4);
    for (double t : found.clicks)
        told << QStringLiteral("click %1").arg(t, 0, 'f', 4);
    ASSERT_EQ(found.flashes.size(), flashes) << path.toStdString() << ": " << told.join(u' ').toStdString();
    ASSERT_EQ(found.clicks.size(), flashes) << path.toStdString() << ": " << told.join(u' ').toStdString();
    // Flashes and clicks are compared in order, which the equal counts above make possible. The
    // message gives milliseconds to one decimal: a difference of 0.01234 s is told as 12.3, and a
    // negative number means the sound comes first.
    for (qsizetype i = 0; i < found.flashes.size(); ++i)
        EXPECT_NEAR(found.clicks[i], found.flashes[i], tolerance)
            << path.toStdString() << ": the sound is " << std::lround((found.clicks[i] - found.flashes[i]) * 1e4) / 10.0
            << " ms after the picture at the flash of " << found.flashes[i] << " s";
}

QStringList packetHashes(const QString& path, const QString& stream) {
    QProcess ffmpeg;
    // With -c copy nothing is decoded, so the hashes are those of the encoded packets. Equal lists
    // mean that the packets' data was carried over unchanged.
    ffmpeg.start(QStringLiteral("ffmpeg"),
                 {"-nostdin", "-v", "error", "-i", path, "-map", "0:" + stream, "-c", "copy", "-f", "framemd5", "-"});
    ffmpeg.waitForFinished(60000);
    QStringList hashes;
    // Lines with # are the header. The others hold stream, dts, pts, duration, size and hash, so
    // the hash is field 5 counting from 0. The times are left out, so packets that were only moved
    // in time still compare equal.
    for (const QString& line : QString::fromLatin1(ffmpeg.readAllStandardOutput()).split(u'\n'))
        if (!line.startsWith(u'#') && line.contains(u','))
            hashes << line.section(u',', 5, 5).trimmed(); // side data, if any, follows
    return hashes;
}

double streamDuration(const QString& path, const QString& stream) {
    bool read = false;
    const double seconds = MediaFixtures::ffprobe(path, {"-v", "error", "-select_streams", stream, "-show_entries",
                                                         "stream=duration", "-of", "csv=p=0"})
                               .trimmed()
                               .toDouble(&read);
    // Some containers store no duration for a stream, and ffprobe then prints N/A, which is not a
    // number and gives -1.
    return read ? seconds : -1;
}

QString decodingComplaints(const QString& path) {
    QProcess ffmpeg;
    // The null output decodes the streams and throws the result away, and at this log level only
    // errors are printed.
    ffmpeg.start(QStringLiteral("ffmpeg"), {"-nostdin", "-v", "error", "-i", path, "-f", "null", "-"});
    ffmpeg.waitForFinished(120000);
    return QString::fromLocal8Bit(ffmpeg.readAllStandardError()).trimmed();
}

double lowestPsnr(const QString& path, const QString& source, int firstFrame) {
    QProcess ffmpeg;
    // The source is cut to begin at firstFrame, and both inputs are set to start at time 0, so
    // that frames pair up: with firstFrame 90, frame 0 of the path is compared with frame 90 of
    // the source. The comparison stops when the shorter one ends. The figures for each frame go to
    // standard output.
    ffmpeg.start(QStringLiteral("ffmpeg"),
                 {"-nostdin", "-v", "error", "-i", path, "-i", source, "-filter_complex",
                  QStringLiteral("[1:v]trim=start_frame=%1,setpts=PTS-STARTPTS[s];[0:v]setpts=PTS-STARTPTS[c];"
                                 "[c][s]psnr=stats_file=-:shortest=1")
                      .arg(firstFrame),
                  "-f", "null", "-"});
    QByteArray stats;
    while (ffmpeg.state() != QProcess::NotRunning && ffmpeg.waitForReadyRead(60000))
        stats += ffmpeg.readAllStandardOutput();
    ffmpeg.waitForFinished(60000);
    stats += ffmpeg.readAllStandardOutput();
    // Identical frames have an infinite value and are skipped below, so infinity is returned when
    // no frame gave a finite one.
    double lowest = std::numeric_limits<double>::infinity();
    for (const QString& line : QString::fromLatin1(stats).split(u'\n'))
        for (const QString& field : line.split(u' '))
            if (field.startsWith(QStringLiteral("psnr_avg:")) && !field.contains(QStringLiteral("inf")))
                lowest = std::min(lowest, field.mid(9).toDouble());
    return lowest;
}

QString MediaFixtures::userVideo(const QString& name, int seconds) const {
    return make(name,
                {"-f", "lavfi", "-i", QStringLiteral("testsrc2=size=640x360:rate=30:duration=%1").arg(seconds), "-f",
                 "lavfi", "-i", QStringLiteral("sine=frequency=330:sample_rate=48000:duration=%1").arg(seconds), "-c:v",
                 "libx264", "-pix_fmt", "yuv420p", "-c:a", "aac", "-ar", "48000", "-ac", "2"});
}

// The mount point is read from m_dir, so the class must declare m_dir before m_point: members are
// initialised in the order of declaration.
SmallDisk::SmallDisk(const QString& size) : m_point(m_dir.path()) {
    if (!m_dir.isValid()) {
        // Failure is neither thrown nor recorded as a test failure here, just kept as text with
        // m_mounted left false.
        m_failure = QStringLiteral("no folder");
        return;
    }
    mount(QStringLiteral("size=%1").arg(size));
}

SmallDisk::SmallDisk(const QString& size, const QString& over, Access access) : m_point(over) {
    if (!QDir().mkpath(over)) {
        m_failure = QStringLiteral("no folder ") + over;
        return;
    }
    // What the folder already holds is hidden by the mount until it is undone.
    mount(QStringLiteral("size=%1").arg(size) + (access == Access::readOnly ? QStringLiteral(",ro") : QString()));
}

void SmallDisk::mount(const QString& options) {
    QProcess mount;
    mount.start(QStringLiteral("mount"), {"-t", "tmpfs", "-o", options, "tmpfs", m_point});
    if (!mount.waitForFinished(10000) || mount.exitStatus() != QProcess::NormalExit || mount.exitCode() != 0) {
        // Takes the reason from mount's own message. If it printed none, as when the program could
        // not be started, QProcess's description is used.
        m_failure = QString::fromLocal8Bit(mount.readAllStandardError()).trimmed();
        if (m_failure.isEmpty())
            m_failure = mount.errorString();
        return;
    }
    m_mounted = true;
}

SmallDisk::~SmallDisk() {
    // A lazy unmount detaches the disk at once even if a file on it is still open, where a plain
    // one would refuse. It comes before the members are destroyed, so m_dir is cleaned up with the
    // disk already gone from it.
    if (m_mounted)
        QProcess::execute(QStringLiteral("umount"), {QStringLiteral("-l"), m_point});
}

QStringList SmallDisk::entries() const {
    // Hidden files are listed too, so leftovers whose names begin with a dot show up. Folders are
    // not listed.
    return QDir(m_point).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}

QString MediaFixtures::ffprobe(const QString& path, const QStringList& options) {
    QProcess probe;
    probe.start(QStringLiteral("ffprobe"), QStringList{"-i", path} + options);
    probe.waitForFinished(30000);
    return QString::fromUtf8(probe.readAllStandardOutput()).trimmed();
}

void MediaStoreTest::SetUp() {
    ASSERT_TRUE(m_storeDir.isValid());
    // The store is told its file before it is opened, and the file lies in this fixture's own
    // folder, so tests do not see each other's objects.
    ObjectStore::configure(MDBHelper::configuration(m_storeDir.filePath(QStringLiteral("store.sqlite"))));
    ObjectStore::open();
}

void MediaStoreTest::TearDown() {
    // Closes the connection while the folder still exists, since the fixture's members are
    // destroyed only after TearDown.
    ObjectStore::closeThreadConnection();
}
