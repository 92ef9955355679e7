// SPDX-License-Identifier: GPL-3.0-or-later
// The programs the application starts as children (ffmpeg and ffprobe,
// yt-dlp, the desktop's opener and file manager, the sound server's player,
// the program itself), found in its sources, each with the road its failure
// takes to a person: what the person reads is the program's own words in
// the interface language, never a line the child wrote (that goes to the log).
#include "Quillon_Dirivarar/app/AppSessionFixture.h"

#include "download/UniYT.h"
#include "media/FFmpegSession.h"
#include "media/MediaAnalysis.h"
#include "media/MediaChapters.h"
#include "media/MediaKit.h"
#include "texts/InterfaceLanguage.h"
#include "texts/Texts.h"
#include "velkkit/CancelToken.h"
#include "velkkit/DomainError.h"
#include "waveform/LevelDecoder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

// Each source file that starts a child program, and what that child is; a
// file that starts one and is not named here fails the walk until it is,
// with the road its failure takes.
const QHash<QString, QString>& childPrograms() {
    static const QHash<QString, QString> files{
        // ffmpeg and ffprobe: their failures through MediaKit::runFailureReason
        // (mediaReasonInWords), their logs to the program's log.
        {"Quillon_Dirivarar/media/FFmpegSession.cpp", "ffmpeg"},
        {"Quillon_Dirivarar/waveform/LevelDecoder.cpp", "ffmpeg"},
        // yt-dlp: its failures through UniYT::failureText, its lines to the download log.
        {"Quillon_Dirivarar/download/UniYT.cpp", "yt-dlp"},
        {"Quillon_Dirivarar/download/UniYTArguments.cpp", "yt-dlp"},
        // Read for a number only (a length); nothing it writes is shown.
        {"VelkKit/URLExt_Files.cpp", "ffprobe"},
        // The opener and the file manager: their output goes to the null
        // device, a failure is told by the caller's words (URLDesktop tests).
        {"VelkKit/DesktopGate.cpp", "the opener"},
        {"VelkKit/MacOSKit_System.cpp", "the desktop's settings, the program itself"},
        // The sound server's player of the done sound: its output goes to the
        // null device and a failure plays nothing.
        {"Quillon_Dirivarar/shell/DoneSound.cpp", "the sound server's player"},
        // The program itself, started again.
        {"Quillon_Dirivarar/app/Launch.cpp", "the program itself"},
    };
    return files;
}

// A child's failure in English as such a program writes it, of no kind the
// program names, and the words of it that must not reach a person.
const char* const kRawLine = "[matroska,webm @ 0x5633e1] Unknown EBML element 0x2a7b at pos 1187, skipping";
const QStringList kRawWords{QStringLiteral("matroska"), QStringLiteral("EBML"), QStringLiteral("0x5633e1"),
                            QStringLiteral("skipping")};

class ChildProgramsTest : public AppSessionTest {};

TEST_F(ChildProgramsTest, EveryChildProgramOfTheSourcesIsOneWhoseFailureRoadIsKnown) {
    static const QRegularExpression starts(QStringLiteral(
        R"(\bQProcess\s+\w+\s*[;({]|new QProcess\b|QProcess::startDetached|\bstartDetached\()"));
    const QString root = QStringLiteral(QUILLON_SOURCE_DIR "/");
    QStringList found;
    for (const char* folder : {"Quillon_Dirivarar", "VelkKit", "Platform", "Scrivel", "Lanternet"}) {
        QDirIterator it(root + QLatin1String(folder), {QStringLiteral("*.cpp")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile source(path);
            ASSERT_TRUE(source.open(QIODevice::ReadOnly)) << path.toStdString();
            if (starts.match(QString::fromUtf8(source.readAll())).hasMatch())
                found << path.mid(root.size());
        }
    }
    for (const QString& file : found)
        EXPECT_TRUE(childPrograms().contains(file))
            << file.toStdString() << " starts a child program: name it and the road its failure takes";
    for (auto it = childPrograms().cbegin(); it != childPrograms().cend(); ++it)
        EXPECT_TRUE(found.contains(it.key())) << it.key().toStdString() << " starts no child program any more";
}

// ffmpeg (every run through its session, and the waveform's own decoder) and
// yt-dlp writing an English line of no kind the program names: each road
// tells its failure in the program's words, in the language, with nothing of
// the line.
TEST_F(ChildProgramsTest, EachChildsFailureIsToldInTheProgramsWordsWithNothingOfItsOwnLine) {
    const QString language = InterfaceLanguage::inForce();
    QTemporaryDir tools;
    const QString fake = tools.filePath(QStringLiteral("ffmpeg"));
    {
        QFile script(fake);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write(QByteArray("#!/bin/sh\necho '") + kRawLine + "' >&2\necho 'Conversion failed!' >&2\nexit 1\n");
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        ASSERT_TRUE(QFile::copy(fake, tools.filePath(QStringLiteral("ffprobe"))));
    }
    const QString tone = makeTone(QStringLiteral("Übung l'été.wav"), 1.0);
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(tools.path()) + ':' + path);
    FFmpegSession::setProgramPaths(fake, tools.filePath(QStringLiteral("ffprobe")));
    const auto failure = [](const std::function<void()>& run) {
        try {
            run();
        } catch (const DomainError& error) {
            return error.localizedDescription();
        }
        return QStringLiteral("(no failure)");
    };
    const CancelToken token;
    const struct {
        const char* road;
        std::function<QString()> shown;
    } roads[] = {
        {"a run of ffmpeg",
         [&] {
             return MediaKit::runFailureReason(*FFmpegSession::execute({QStringLiteral("-i"), tone}, token));
         }},
        {"the scene detection",
         [&] {
             return failure([&] { MediaKit::sceneCutDetection(tone, tools.path(), QStringLiteral("0.3"), {}, token); });
         }},
        {"the rows' thumbnails",
         [&] {
             return failure([&] {
                 MediaKit::generateSubtitleThumbnails(tone, tools.filePath(QStringLiteral("thumbs")), {0}, 160, token);
             });
         }},
        {"the chapters written into the media",
         [&] {
             const QString chapters = tools.filePath(QStringLiteral("chapters.txt"));
             QFile file(chapters);
             EXPECT_TRUE(file.open(QIODevice::WriteOnly));
             file.write(";FFMETADATA1\n");
             file.close();
             return failure([&] { MediaKit::injectChaptersUseSandbox(tone, chapters, tools.path(), token); });
         }},
        {"the waveform's levels",
         [&] { return failure([&] { LevelDecoder::decode(tone, false, 1.0, {}, token); }); }},
        {"yt-dlp", [&] { return OnlineMedia::UniYT::failureText(QStringLiteral("ERROR: ") + QLatin1String(kRawLine)); }},
    };
    for (const auto& r : roads) {
        const QString shown = r.shown();
        EXPECT_FALSE(shown.isEmpty() || shown == QLatin1String("(no failure)")) << r.road;
        for (const QString& word : kRawWords)
            EXPECT_FALSE(shown.contains(word))
                << language.toStdString() << ", " << r.road << ": the child's own line reached the person: "
                << shown.toStdString();
        EXPECT_FALSE(shown.contains(QLatin1String("Conversion failed"))) << r.road << ": " << shown.toStdString();
    }
    FFmpegSession::setProgramPaths(QStringLiteral("ffmpeg"), QStringLiteral("ffprobe"));
    qputenv("PATH", path);
}

} // namespace
