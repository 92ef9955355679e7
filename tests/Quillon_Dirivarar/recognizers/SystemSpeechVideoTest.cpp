// SPDX-License-Identifier: GPL-3.0-or-later
// The system recognizer on a video as a phone makes it, through the real
// wiring: the file is added and its sound extracted, then recognised with the
// installed pocketsphinx model. The speech is espeak-ng's, so where each
// sentence begins and ends is known to the sample.
#include "Quillon_Dirivarar/shell/ShellFixture.h"

#include "pipeline/ProjectMediaPreparation.h"
#include "platform/settings/SettingsStore.h"
#include "projectlist/ProjectListModel.h"
#include "recognizers/SystemSpeechRun.h"
#include "settings/SettingsKeys_Automation.h"
#include "support/SpokenSound.h"
#include "support/TestEnvironment.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

namespace {

constexpr int kRate = 16000;

struct SpokenSentence {
    QString text;     // as the recognizer writes it: lower case, no punctuation
    double onset = 0; // seconds from the start of the file
    double end = 0;   // seconds
};

struct SpokenVideo {
    QString path;
    QList<SpokenSentence> sentences;
    double seconds = 0;
    // Only these sentences, so the words are exact and only the times are in question.
    QString grammar;
};

// Ten sentences in two voices, joined by pauses from 0.8 s to 12 s under a
// faint room noise (-60 dB), as a minute of H.264 video with AAC 48 kHz
// stereo sound. Made once per test program; empty when espeak-ng or ffmpeg
// fails.
const SpokenVideo& spokenVideo() {
    static const SpokenVideo made = [] {
        struct Line {
            const char* text;
            double pauseAfter;
        };
        const Line lines[] = {
            {"The quick brown fox jumps over the lazy dog.", 0.8}, {"She sells sea shells by the sea shore.", 1.2},
            {"We will meet at the station after lunch.", 3.0},     {"Please bring the red folder to my office.", 8.0},
            {"The weather was cold and windy all week.", 1.2},     {"He painted the fence in the early morning.", 12.0},
            {"A small boat drifted slowly down the river.", 1.5},  {"They opened a new bakery on the corner.", 0.9},
            {"My sister plays the piano every evening.", 4.0},     {"Thank you for listening to this recording.", 2.0},
        };
        const QString folder = TestEnvironment::home() + QStringLiteral("/spoken-video");
        QDir().mkpath(folder);
        const auto file = [&](const QString& name) { return folder + QLatin1Char('/') + name; };
        const auto ffmpeg = [](const QStringList& arguments) {
            QProcess p;
            p.start(QStringLiteral("ffmpeg"), QStringList{"-nostdin", "-v", "error", "-y"} + arguments);
            return p.waitForFinished(120000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
        };

        SpokenVideo video;
        std::vector<int16_t> sound(static_cast<size_t>(kRate), 0); // a second before the first sentence
        QStringList alternatives;
        for (size_t i = 0; i < std::size(lines); ++i) {
            QProcess espeak;
            espeak.start(QStringLiteral("espeak-ng"),
                         {QStringLiteral("-v"), QString::fromLatin1(i % 2 ? "en-gb" : "en-us"), QStringLiteral("-s"),
                          QStringLiteral("150"), QStringLiteral("-w"), file("sentence.wav"),
                          QString::fromLatin1(lines[i].text)});
            if (!espeak.waitForFinished(30000) || espeak.exitCode() != 0 ||
                !ffmpeg({"-i", file("sentence.wav"), "-f", "s16le", "-ar", "16000", "-ac", "1", file("sentence.raw")}))
                return SpokenVideo{};
            const std::vector<int16_t> said = soundOfRawFile(file("sentence.raw"));
            if (said.empty())
                return SpokenVideo{};
            SpokenSentence sentence;
            sentence.onset = double(sound.size()) / kRate;
            sound.insert(sound.end(), said.begin(), said.end());
            sentence.end = double(sound.size()) / kRate;
            sound.resize(sound.size() + size_t(lines[i].pauseAfter * kRate));
            sentence.text =
                QString::fromLatin1(lines[i].text).toLower().remove(QRegularExpression(QStringLiteral("[^a-z ]")));
            alternatives << sentence.text;
            video.sentences << sentence;
        }
        std::mt19937 random(7);
        std::uniform_int_distribution<int> noise(-17, 17);
        for (int16_t& s : sound)
            s = int16_t(std::clamp(int(s) + noise(random), -32768, 32767));
        video.seconds = double(sound.size()) / kRate;

        QFile raw(file("speech.raw"));
        if (!raw.open(QIODevice::WriteOnly) || raw.write(reinterpret_cast<const char*>(sound.data()),
                                                         qint64(sound.size() * 2)) != qint64(sound.size() * 2))
            return SpokenVideo{};
        raw.close();
        video.path = file("spoken.mp4");
        if (!ffmpeg({"-f",   "lavfi",   "-i",        QStringLiteral("testsrc2=s=320x240:r=30:d=%1").arg(video.seconds),
                     "-f",   "s16le",   "-ar",       "16000",
                     "-ac",  "1",       "-i",        file("speech.raw"),
                     "-c:v", "libx264", "-pix_fmt",  "yuv420p",
                     "-c:a", "aac",     "-ar",       "48000",
                     "-ac",  "2",       "-shortest", video.path}))
            return SpokenVideo{};
        video.grammar = QStringLiteral("#JSGF V1.0;\ngrammar sentences;\npublic <sentences> = (") +
                        alternatives.join(QStringLiteral(" | ")) + QStringLiteral(")*;\n");
        return video;
    }();
    return made;
}

double median(QList<double> values) {
    std::sort(values.begin(), values.end());
    const qsizetype n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

class SystemSpeechVideoTest : public ShellTest {
protected:
    SystemSpeechVideoTest() {
        SettingsStore::write(SettingsKey::auto_start_transcribe, false);
        services.prepareAddedProjects = [this](const QList<RProject>& projects, std::function<void()> then) {
            prepareAddedProjects(services, projects, std::move(then));
        };
        neighbours.appleSpeech = [this](ProjectViewModel& vm, const RTask& t, const QString& path) {
            runAppleSpeechTask(vm, t, path, setup);
        };
    }

    void SetUp() override {
        if (!setup.models.model(QStringLiteral("en_US")))
            GTEST_SKIP() << "the en-us recognizer model (Debian's pocketsphinx-en-us) is not installed";
        ASSERT_FALSE(spokenVideo().path.isEmpty()) << "espeak-ng and ffmpeg make the spoken video";
        setup.grammar = spokenVideo().grammar;
    }

    // The video added as a project, its sound extracted, set to the system
    // recognizer in English; not started.
    QString addSpokenVideo(const QString& path) {
        const QList<RProject> added = global->addProjects({QUrl::fromLocalFile(path)});
        EXPECT_EQ(added.size(), 1);
        if (added.isEmpty())
            return {};
        const QString id = added[0].projectId;
        EXPECT_TRUE(waitFor([&] { return project(id).state == ProjectState::waitExec; }, 60000));
        update(id, [](RProject& p) {
            p.engine = TranscribeEngine::apple;
            p.modelApple = QStringLiteral("en_US");
            p.lang = QStringLiteral("en");
        });
        // A user chooses the engine a while after adding the file: what the
        // list does a moment after an addition is done by then.
        clock.advance(1000);
        return id;
    }

    SystemSpeechSetup setup;
};

// Each row starts where its sentence's sound starts and ends where it ends,
// early or late by no more than the decoder's 10 ms frames and the quiet
// edges of a word; pauses of every length before a sentence, 12 s included,
// change nothing.
TEST_F(SystemSpeechVideoTest, RowsStartAndEndWithTheirSentences) {
    const QString id = addSpokenVideo(spokenVideo().path);
    ASSERT_FALSE(id.isEmpty());
    global->startProject(project(id), true);
    ASSERT_TRUE(waitFor([&] { return project(id).state != ProjectState::running || !isRunning(id); }, 120000));
    clock.advance(1000);
    ASSERT_EQ(project(id).state, ProjectState::finished);
    EXPECT_TRUE(port.errors.isEmpty());

    const QList<SpokenSentence>& spoken = spokenVideo().sentences;
    const QList<RSubtitle> stored = rows(*project(id).latestTask.key());
    ASSERT_EQ(stored.size(), spoken.size());
    QList<double> startOffsets;
    QList<double> endOffsets;
    for (qsizetype i = 0; i < spoken.size(); ++i) {
        SCOPED_TRACE(spoken[i].text.toStdString());
        EXPECT_EQ(stored[i].text, spoken[i].text);
        const double start = double(stored[i].t0) / 1000 - spoken[i].onset;
        const double end = double(stored[i].t1) / 1000 - spoken[i].end;
        EXPECT_GE(start, -0.25) << "starts before the speech";
        EXPECT_LE(start, 0.25) << "starts after the speech";
        EXPECT_GE(end, -0.3) << "ends before the speech";
        EXPECT_LE(end, 0.25) << "ends after the speech";
        startOffsets << start;
        endOffsets << end;
    }
    EXPECT_NEAR(median(startOffsets), 0.0, 0.1);
    EXPECT_NEAR(median(endOffsets), 0.0, 0.1);
}

// The list's State cell shows the share recognised while the decoder still
// works (the rows stored on the way never pull it back to their end), and at
// the end the time the run took.
// As in a user's run, the model's language model is used; it takes about half
// the length of the sound to decode, so the first 20 s (four sentences) will do.
TEST_F(SystemSpeechVideoTest, TheStateCellShowsProgressDuringTheRunAndItsTimeAtTheEnd) {
    setup.grammar.clear();
    const QString clip = m_dir.filePath(QStringLiteral("first sentences.mp4"));
    QProcess cut;
    cut.start(QStringLiteral("ffmpeg"),
              {"-nostdin", "-v", "error", "-y", "-i", spokenVideo().path, "-t", "20", "-c", "copy", clip});
    ASSERT_TRUE(cut.waitForFinished(60000) && cut.exitCode() == 0) << cut.readAllStandardError().toStdString();
    const QString id = addSpokenVideo(clip);
    ASSERT_FALSE(id.isEmpty());
    ProjectListModel list(*shell);
    const auto stateCell = [&] {
        const int row = list.rowOf(id);
        return row < 0 ? QString() : list.index(row, ProjectListModel::state).data().toString();
    };
    QStringList percentages; // shown while the run goes on
    bool timePassed = false;
    // The share, then the time still to come once rows tell the run's speed.
    const QRegularExpression percentage(QStringLiteral("^(\\d+\\.\\d)%(\\s|$)"));
    QObject::connect(&list, &QAbstractItemModel::dataChanged, [&] {
        const QString shown = stateCell();
        if (!percentage.match(shown).hasMatch() || percentages.contains(shown))
            return;
        const auto key = project(id).latestTask.key();
        if (key && task(*key).state != TaskState::finished)
            percentages << shown;
    });

    global->startProject(project(id), true);
    ASSERT_TRUE(waitFor(
        [&] {
            if (!timePassed && !percentages.isEmpty()) {
                // The run takes 56 s by the pipeline's clock.
                clock.advance(56000);
                timePassed = true;
            }
            return project(id).state != ProjectState::running || !isRunning(id);
        },
        120000));
    clock.advance(1000);
    ASSERT_EQ(project(id).state, ProjectState::finished);

    // A share for each sentence heard, rising: the first three at least (the
    // fourth's may come with the run's end).
    const QString seen = percentages.join(QLatin1Char(' '));
    EXPECT_GE(percentages.size(), 3) << seen.toStdString();
    QList<double> shares;
    for (const QString& p : percentages)
        shares << percentage.match(p).captured(1).toDouble();
    EXPECT_TRUE(std::is_sorted(shares.begin(), shares.end())) << seen.toStdString();
    ASSERT_FALSE(shares.isEmpty());
    EXPECT_LT(shares.first(), 30.0) << seen.toStdString();
    EXPECT_GE(shares.last(), 100.0 * spokenVideo().sentences[2].end / 20 - 1) << seen.toStdString();
    EXPECT_LE(shares.last(), 100.0 * spokenVideo().sentences[3].end / 20 + 1) << seen.toStdString();

    // Finished: the mark and the time the run took, nothing left over from
    // the run's estimate; with the run-time column switched off, the mark alone.
    EXPECT_EQ(stateCell(), QStringLiteral("✓ 56s"));
    StateContext withoutTime = list.stateContext();
    withoutTime.showTimeInColumn = false;
    list.setStateContext(withoutTime);
    EXPECT_EQ(stateCell(), QStringLiteral("✓"));
}

} // namespace
