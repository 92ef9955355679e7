// SPDX-License-Identifier: GPL-3.0-or-later
// The LLM core's token counter side by side with the tiktoken package's own
// cl100k_base encoder under Node.js, on the same two texts: a 600-row
// transcript (about 50,000 tokens) and 1 MB of mixed prose. Each round counts
// the text once on both sides; the Node.js side times its own encode (after
// a warm-up encode of its own), so neither its start nor the pipe counts, and
// ours is timed in the process with the ranks already read. The counts must
// be equal. Target: ratio at most 1.5.
//
// token_count <files...> prints our count of each file, for whole-process
// timings against `node tiktoken_count.cjs <package> <file>`.
#include "llm/core/TokenCounter.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <random>

namespace {

// Words with contractions, digits, quotes, accents, Japanese, Cyrillic, Greek and an emoji sit
// among the plain English ones, so the equality check on the counts also covers text outside
// ASCII.
const char* const kWords[] = {
    "the",        "speaker",    "said",     "that",     "we",        "should",     "record",    "every",     "meeting",
    "and",        "transcribe", "it",       "tomorrow", "morning",   "because",    "subtitles", "help",      "people",
    "follow",     "along",      "when",     "audio",    "is",        "unclear",    "really",    "important", "budget",
    "quarter",    "growth",     "I'm",      "you're",   "don't",     "it's",       "we'll",     "they've",   "project",
    "timeline",   "deliver",    "feature",  "café",     "naïve",     "über",       "résumé",    "Zürich",    "2024",
    "3.5",        "100%",       "$250",     "e-mail",   "follow-up", "well...",    "okay",      "right?",    "(maybe)",
    "\"quoted\"", "日本",       "テキスト", "Привет",   "κόσμε",     "emoji 🙂", "schedule",  "version",   "release",
    "interview",  "question"};

// Draws from the caller's generator and moves it on, so a fixed seed and order of calls give the
// same text on each run of one build. words must be at least 1, because the first character is
// accessed at the end.
QString sentence(std::mt19937& random, int words) {
    // Both bounds of the distribution are inclusive, hence the - 1.
    std::uniform_int_distribution<std::size_t> pick(0, std::size(kWords) - 1);
    QString out;
    for (int i = 0; i < words; ++i) {
        if (i)
            out += QLatin1Char(' ');
        out += QString::fromUtf8(kWords[pick(random)]);
    }
    // Upper-casing leaves a first character such as a digit, a quote or a Japanese sign as it is.
    out[0] = out[0].toUpper();
    return out + QLatin1Char('.');
}

// Rows as the editor exports them for a prompt: time range, speaker, text.
QString transcript() {
    std::mt19937 random(600);
    QString text;
    for (int row = 0; row < 600; ++row) {
        // A row starts every 4,200 ms and lasts 4,000. Row 15 starts at 63000, which prints as
        // 00:01:03,000 --> 00:01:07,000. The last row, 599, ends at 00:41:59,800, so the hour can
        // stay a fixed 00.
        const int t0 = row * 4200;
        text += QStringLiteral("%1\n00:%2:%3,%4 --> 00:%5:%6,%7\nSpeaker %8: ")
                    .arg(row + 1)
                    .arg(t0 / 60000, 2, 10, QLatin1Char('0'))
                    .arg(t0 / 1000 % 60, 2, 10, QLatin1Char('0'))
                    .arg(t0 % 1000, 3, 10, QLatin1Char('0'))
                    .arg((t0 + 4000) / 60000, 2, 10, QLatin1Char('0'))
                    .arg((t0 + 4000) / 1000 % 60, 2, 10, QLatin1Char('0'))
                    .arg((t0 + 4000) % 1000, 3, 10, QLatin1Char('0'))
                    .arg(row % 4 + 1);
        text += sentence(random, 22) + QLatin1Char(' ') + sentence(random, 16) + QStringLiteral("\n\n");
    }
    return text;
}

QString megabyte() {
    std::mt19937 random(1);
    QString text;
    // The limit is in UTF-8 bytes, not in QString's UTF-16 units. It is checked once per batch of
    // 50 paragraphs, so the text runs past 1 MiB by up to one batch, and the growing text is not
    // converted for each sentence.
    while (text.toUtf8().size() < 1024 * 1024) {
        for (int paragraph = 0; paragraph < 50; ++paragraph) {
            for (int s = 0; s < 6; ++s)
                text += sentence(random, 8 + int(random() % 20)) + QLatin1Char(' ');
            text += QStringLiteral("\n\n");
        }
    }
    return text;
}

// A count of -1 means that no usable answer came from Node.js.
struct NodeCount {
    qint64 count = -1;
    double ms = 0;
};

// Blocks until the script ends, for up to two minutes. A failed start, a timeout, a non-zero exit
// code or output without a count all come back as count -1.
NodeCount nodeCount(const QString& file, int rounds) {
    QProcess node;
    // The script's error output goes to our own stderr, which keeps stdout pure JSON for the
    // parser below.
    node.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    node.start(QStringLiteral("node"), {QStringLiteral(QUILLON_TIKTOKEN_SCRIPT), QStringLiteral(QUILLON_TIKTOKEN_DIR),
                                        file, QString::number(rounds)});
    if (!node.waitForFinished(120000) || node.exitCode() != 0)
        return {};
    const QJsonObject reply = QJsonDocument::fromJson(node.readAllStandardOutput()).object();
    return {reply.value(QStringLiteral("count")).toInteger(-1), reply.value(QStringLiteral("ms")).toDouble()};
}

void countSideBySide(benchmark::State& state, const QString& text) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("text.txt"));
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(text.toUtf8()) < 0) {
        state.SkipWithError("cannot write the text");
        return;
    }
    // Closing flushes QFile's buffer; without it Node.js could read a file that is cut short.
    out.close();
    const BPETokenCounter counter{QStringLiteral(QUILLON_TEST_RANKS)};
    if (!counter.isReady()) {
        state.SkipWithError("no token ranks");
        return;
    }
    // Both sides count once before the timed rounds, so a missing Node.js or a differing count
    // ends the benchmark with an error instead of a ratio.
    const qint64 ours = counter.count(text);
    const NodeCount reference = nodeCount(file, 1);
    if (reference.count < 0) {
        state.SkipWithError("node with the tiktoken package did not run");
        return;
    }
    if (reference.count != ours) {
        state.SkipWithError("the counts differ");
        return;
    }
    // The library's own time per iteration also spans the work around the Node.js process, so the
    // two sides are summed separately and reported as counters.
    double ownMs = 0;
    double bareMs = 0;
    for (auto _ : state) {
        bareMs += nodeCount(file, 1).ms;
        QElapsedTimer timer;
        timer.start();
        benchmark::DoNotOptimize(counter.count(text));
        ownMs += double(timer.nsecsElapsed()) / 1e6;
    }
    state.counters["tokens"] = double(ours);
    state.counters["bytes"] = double(text.toUtf8().size());
    state.counters["tiktoken_ms"] = bareMs / double(state.iterations());
    state.counters["ours_ms"] = ownMs / double(state.iterations());
    // Both sums cover the same rounds, so this equals the ratio of the means: 300 ms of ours
    // against 240 ms gives 1.25.
    state.counters["ratio"] = ownMs / bareMs;
}

void BM_TokenCountTranscript(benchmark::State& state) {
    countSideBySide(state, transcript());
}
// The number of rounds is fixed because each one starts a Node.js process.
BENCHMARK(BM_TokenCountTranscript)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_TokenCountMegabyte(benchmark::State& state) {
    countSideBySide(state, megabyte());
}
BENCHMARK(BM_TokenCountMegabyte)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // token_count mode: write the two texts, or count the given files.
    if (argc > 1 && QByteArray(argv[1]) == "--write-texts" && argc > 2) {
        // The generators use fixed seeds, so these are the same texts that the benchmarks count.
        const QString folder = QString::fromLocal8Bit(argv[2]);
        for (const auto& [name, text] : {std::pair{QStringLiteral("transcript.txt"), transcript()},
                                         std::pair{QStringLiteral("megabyte.txt"), megabyte()}}) {
            QFile file(folder + QLatin1Char('/') + name);
            if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0)
                return 1;
        }
        return 0;
    }
    if (argc > 1 && QByteArray(argv[1]) == "--count") {
        const BPETokenCounter counter{QStringLiteral(QUILLON_TEST_RANKS)};
        for (int i = 2; i < argc; ++i) {
            QFile file(QString::fromLocal8Bit(argv[i]));
            if (!file.open(QIODevice::ReadOnly))
                return 1;
            const QByteArray bytes = file.readAll();
            // The file's bytes go to the counter without a detour through QString, and with an
            // explicit length, so a zero byte does not end the text early.
            std::printf("%lld\n", static_cast<long long>(
                                      counter.count(std::string_view(bytes.constData(), std::size_t(bytes.size())))));
        }
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
