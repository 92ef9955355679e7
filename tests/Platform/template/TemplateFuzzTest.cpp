// SPDX-License-Identifier: GPL-3.0-or-later
// The template engine meets a few thousand mutations of the fuzz target's
// seed templates and random texts built from the language's pieces, and must
// end each in a text or a placed error. The generator's seed is fixed, so a
// failure comes back on every run and names its input.
#include "TemplateFuzzCheck.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <random>

namespace {

constexpr int kMutations = 4000;
constexpr int kRandomTexts = 2000;

std::vector<QByteArray> readSeeds(const QString& folder) {
    std::vector<QByteArray> seeds;
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Files, QDir::Name)) {
        QFile file(dir.filePath(name));
        if (file.open(QIODevice::ReadOnly))
            seeds.push_back(file.readAll());
    }
    return seeds;
}

// The quoted entries of the fuzzing dictionary; only \x0a is escaped there.
std::vector<QByteArray> readTokens(const QString& path) {
    std::vector<QByteArray> tokens;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return tokens;
    static const QRegularExpression quoted(QStringLiteral("^\"(.*)\"\\s*$"));
    for (const QByteArray& line : file.readAll().split('\n')) {
        const auto match = quoted.match(QString::fromUtf8(line));
        if (match.hasMatch())
            tokens.push_back(match.captured(1).replace(QStringLiteral("\\x0a"), QStringLiteral("\n")).toUtf8());
    }
    return tokens;
}

class Mutator {
public:
    Mutator(std::uint32_t seed, std::vector<QByteArray> seeds, std::vector<QByteArray> tokens)
        : m_random(seed), m_seeds(std::move(seeds)), m_tokens(std::move(tokens)) {}

    // One to six edits of a seed: bytes flipped or set, tokens put in, runs
    // cut out or repeated, another seed's tail spliced on.
    QByteArray mutated() {
        QByteArray bytes = pick(m_seeds);
        const int edits = int(below(6)) + 1;
        for (int e = 0; e < edits; ++e) {
            const qsizetype at = qsizetype(below(quint64(bytes.size()) + 1));
            switch (below(8)) {
            case 0:
                if (!bytes.isEmpty())
                    bytes[at % bytes.size()] = char(bytes[at % bytes.size()] ^ (1 << below(8)));
                break;
            case 1:
                if (!bytes.isEmpty())
                    bytes[at % bytes.size()] = "\0\n\r \t{}%#-+|:,.\"'()[]\x80\xff"[below(23)];
                break;
            case 2:
            case 3:
            case 4:
                bytes.insert(at, pick(m_tokens));
                break;
            case 5:
                bytes.remove(at, qsizetype(below(16)) + 1);
                break;
            case 6:
                bytes.insert(at, bytes.mid(at, qsizetype(below(64)) + 1));
                break;
            case 7: {
                const QByteArray& other = pick(m_seeds);
                bytes = bytes.left(at) + other.mid(qsizetype(below(quint64(other.size()) + 1)));
                break;
            }
            }
        }
        return bytes;
    }

    // A text made of the language's pieces and short words, at random.
    QByteArray random() {
        static const char* const words[] = {"x", "n", "1", "-2", "0.5", "a b", "\"t\"", "name", "st", "speakers"};
        QByteArray bytes;
        const int pieces = int(below(40)) + 1;
        for (int i = 0; i < pieces; ++i)
            bytes += below(3) == 0 ? QByteArray(words[below(std::size(words))]) : pick(m_tokens);
        return bytes;
    }

private:
    quint64 below(quint64 n) { return std::uniform_int_distribution<quint64>(0, n - 1)(m_random); }
    const QByteArray& pick(const std::vector<QByteArray>& list) { return list[below(list.size())]; }

    std::mt19937 m_random;
    std::vector<QByteArray> m_seeds;
    std::vector<QByteArray> m_tokens;
};

TEST(TemplateFuzzing, MutatedAndRandomTemplatesRenderOrFailInPlace) {
    const QString root = QStringLiteral(QUILLON_FUZZ_ROOT);
    const std::vector<QByteArray> seeds = readSeeds(root + "/corpus/template");
    const std::vector<QByteArray> tokens = readTokens(root + "/dict/template.dict");
    ASSERT_GE(seeds.size(), 2u);
    ASSERT_GE(tokens.size(), 20u);
    for (const QByteArray& seed : seeds)
        EXPECT_EQ(TemplateFuzz::check(seed), std::nullopt) << seed.toStdString();

    Mutator mutator(20261218, seeds, tokens);
    for (int i = 0; i < kMutations + kRandomTexts; ++i) {
        const QByteArray input = i < kMutations ? mutator.mutated() : mutator.random();
        const auto broken = TemplateFuzz::check(input);
        ASSERT_EQ(broken, std::nullopt) << "input " << i << ": " << input.toStdString();
    }
}

} // namespace
