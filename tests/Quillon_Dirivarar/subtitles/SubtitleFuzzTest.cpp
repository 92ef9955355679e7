// SPDX-License-Identifier: GPL-3.0-or-later
// Every reader meets a few thousand mutations of the fuzz targets' seed files
// and must end each in a document or in its own error. The generator's seed is
// fixed, so a failure comes back on every run and names its input.
#include "SubtitleFuzzCheck.h"
#include "subtitles/SubtitlesCoder.h"

#include "QStringPrinting.h"

#include <gtest/gtest.h>

#include <cctype>
#include <random>

namespace {

constexpr int kMutations = 3000;

class Mutator {
public:
    Mutator(std::uint32_t seed, std::vector<QByteArray> seeds, std::vector<QByteArray> tokens)
        : m_random(seed), m_seeds(std::move(seeds)), m_tokens(std::move(tokens)) {}

    // One to four edits of a seed: bits flipped, bytes set, tokens put in,
    // runs cut out or repeated, another seed's tail spliced on, numbers
    // swapped for awkward ones (which keeps a JSON file well-formed).
    QByteArray next() {
        QByteArray bytes = pick(m_seeds);
        const int edits = int(below(4)) + 1;
        for (int e = 0; e < edits; ++e) {
            const qsizetype at = qsizetype(below(quint64(bytes.size()) + 1));
            switch (below(10)) {
            case 7:
            case 8:
            case 9:
                replaceNumber(bytes, at);
                break;
            case 0:
                if (!bytes.isEmpty())
                    bytes[at % bytes.size()] = char(bytes[at % bytes.size()] ^ (1 << below(8)));
                break;
            case 1:
                if (!bytes.isEmpty())
                    bytes[at % bytes.size()] = "\0\n\r \t9:,.-{}|\"\x7f\x80\xff"[below(17)];
                break;
            case 2:
            case 3:
                if (!m_tokens.empty())
                    bytes.insert(at, pick(m_tokens));
                break;
            case 4:
                bytes.remove(at, qsizetype(below(16)) + 1);
                break;
            case 5:
                bytes.insert(at, bytes.mid(at, qsizetype(below(64)) + 1));
                break;
            case 6: {
                const QByteArray& other = pick(m_seeds);
                bytes = bytes.left(at) + other.mid(qsizetype(below(quint64(other.size()) + 1)));
                break;
            }
            }
        }
        return bytes;
    }

private:
    // The first run of digits from at on (or from the start) becomes another number.
    void replaceNumber(QByteArray& bytes, qsizetype at) {
        static const char* const numbers[] = {"0",
                                              "1",
                                              "-1",
                                              "1.5",
                                              "1e300",
                                              "-0.0",
                                              "60",
                                              "999",
                                              "1000",
                                              "3600",
                                              "18446744073709551615",
                                              "18446744073709551616",
                                              "9223372036854775808",
                                              "99999999999999999999"};
        qsizetype begin = at;
        while (begin < bytes.size() && !std::isdigit(static_cast<unsigned char>(bytes[begin])))
            ++begin;
        if (begin >= bytes.size())
            begin = 0;
        while (begin < bytes.size() && !std::isdigit(static_cast<unsigned char>(bytes[begin])))
            ++begin;
        qsizetype end = begin;
        while (end < bytes.size() && std::isdigit(static_cast<unsigned char>(bytes[end])))
            ++end;
        if (end > begin)
            bytes.replace(begin, end - begin, numbers[below(std::size(numbers))]);
    }

    quint64 below(quint64 n) { return std::uniform_int_distribution<quint64>(0, n - 1)(m_random); }
    const QByteArray& pick(const std::vector<QByteArray>& list) { return list[below(list.size())]; }

    std::mt19937 m_random;
    std::vector<QByteArray> m_seeds;
    std::vector<QByteArray> m_tokens;
};

class SubtitleFuzzing : public testing::TestWithParam<QString> {};

TEST_P(SubtitleFuzzing, MutatedFilesGiveADocumentOrTheFormatsError) {
    const QString extension = GetParam();
    const QString root = QStringLiteral(QUILLON_FUZZ_ROOT);
    const std::vector<QByteArray> seeds = SubtitleFuzz::readCorpus(root + "/corpus/" + extension);
    const std::vector<QByteArray> tokens = SubtitleFuzz::readDictionary(root + "/dict/" + extension + ".dict");
    ASSERT_GE(seeds.size(), 2u);
    ASSERT_GE(tokens.size(), 10u);
    for (const QByteArray& seed : seeds) {
        EXPECT_EQ(SubtitleFuzz::check(extension, seed), std::nullopt);
        EXPECT_NO_THROW(Subtitles::Coder::fromData(seed, extension, TextEncoding::utf8))
            << "a seed is no longer a valid file: " << SubtitleFuzz::printable(seed);
    }

    Mutator mutator(0x5EED, seeds, tokens);
    int failures = 0;
    int documents = 0;
    for (int i = 0; i < kMutations && failures < 5; ++i) {
        const QByteArray input = mutator.next();
        if (const auto broken = SubtitleFuzz::check(extension, input, &documents)) {
            ADD_FAILURE() << *broken << "\n  input " << i << ": " << SubtitleFuzz::printable(input);
            ++failures;
        }
    }
    // Both ways out are taken often: the mutations neither stay too close to
    // the seeds nor wander off into what no reader gets past.
    const int readings = kMutations * (extension == QLatin1String("json-subtitles") ? 1 : 2);
    EXPECT_GT(documents, readings / 10);
    EXPECT_LT(documents, readings * 9 / 10);
}

INSTANTIATE_TEST_SUITE_P(EveryFormat, SubtitleFuzzing, testing::ValuesIn(SubtitleFuzz::extensions()),
                         [](const testing::TestParamInfo<QString>& info) {
                             return info.param == QLatin1String("json-subtitles") ? std::string("json")
                                                                                  : info.param.toStdString();
                         });

} // namespace
