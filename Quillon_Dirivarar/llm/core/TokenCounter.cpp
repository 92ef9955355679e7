// SPDX-License-Identifier: GPL-3.0-or-later
#include "llm/core/TokenCounter.h"

#include "platform/bundle/Bundle.h"
#include "shared/LogMan.h"

#include <QChar>
#include <QFile>

#include <nlohmann/json.hpp>

#include <cstring>

// ---- ranks

namespace {

// Mixes eight bytes at a time, then the remaining 0 to 7 bytes padded with zeros. The length is
// part of the seed, so "a" and "a" followed by a zero byte start from different states although
// their padded tails are equal. The shifts carry high bits down, which matters because the table
// keeps only the low bits. memcpy allows reads from unaligned addresses.
std::uint64_t hashBytes(const char* p, std::size_t length) {
    std::uint64_t h = 0x9E3779B97F4A7C15ull ^ length;
    while (length >= 8) {
        std::uint64_t word;
        std::memcpy(&word, p, 8);
        h = (h ^ word) * 0xff51afd7ed558ccdull;
        h ^= h >> 32;
        p += 8;
        length -= 8;
    }
    std::uint64_t tail = 0;
    std::memcpy(&tail, p, length);
    h = (h ^ tail) * 0xc4ceb9fe1a85ec53ull;
    h ^= h >> 29;
    return h;
}

} // namespace

// Open addressing with linear probing. load must have sized m_slots and set m_mask first, and
// there must be a free slot or the search would not end.
void BPERanks::insert(const char* bytes, std::size_t length, std::uint32_t rank) {
    std::size_t at = hashBytes(bytes, length) & m_mask;
    while (m_slots[at].rank != kNoRank) {
        const Slot& slot = m_slots[at];
        if (slot.length == length && std::memcmp(m_bytes.data() + slot.offset, bytes, length) == 0)
            return; // the first rank of a token wins
        at = (at + 1) & m_mask;
    }
    // The slot keeps an offset and not a pointer, because m_bytes may move when it grows. The
    // offset has to be taken before the append.
    m_slots[at] = {std::uint32_t(m_bytes.size()), rank, std::uint16_t(length)};
    m_bytes.append(bytes, length);
    ++m_count;
}

std::uint32_t BPERanks::rank(const char* bytes, std::size_t length) const {
    // Before a successful load there are no slots to index. A length above 0xffff does not fit a
    // slot's 16-bit length, so no entry can match it.
    if (m_count == 0 || length > 0xffff)
        return kNoRank;
    std::size_t at = hashBytes(bytes, length) & m_mask;
    // Follows the same probe path as insert. An empty slot proves the token absent, since entries
    // are not removed one by one and so leave no gaps in a path.
    for (;;) {
        const Slot& slot = m_slots[at];
        if (slot.rank == kNoRank)
            return kNoRank;
        if (slot.length == length && std::memcmp(m_bytes.data() + slot.offset, bytes, length) == 0)
            return slot.rank;
        at = (at + 1) & m_mask;
    }
}

bool BPERanks::load(const QString& path, QString* problem) {
    const auto fail = [&](const QString& why) {
        if (problem)
            *problem = why;
        m_bytes.clear();
        m_slots.clear();
        m_count = 0;
        return false;
    };
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("cannot read the token ranks at \"%1\"").arg(path));
    const QByteArray bytes = file.readAll();
    // With exceptions turned off, malformed JSON comes back as a discarded value, which the next
    // test turns into a failure.
    nlohmann::json document = nlohmann::json::parse(bytes.constBegin(), bytes.constEnd(), nullptr, false);
    if (document.is_discarded() || !document.is_object() || !document.contains("bpe_ranks") ||
        !document["bpe_ranks"].is_string())
        return fail(QStringLiteral("the token ranks at \"%1\" are not a rank file").arg(path));
    // A reference into document, not a copy, so document has to outlive the parsing below.
    const std::string& text = document["bpe_ranks"].get_ref<const std::string&>();

    // Lines of "<mark> <first rank> <token> <token> ...", tokens in base64.
    std::vector<std::pair<QByteArray, std::uint32_t>> tokens;
    tokens.reserve(110000);
    std::size_t lineStart = 0;
    while (lineStart < text.size()) {
        std::size_t lineEnd = text.find('\n', lineStart);
        if (lineEnd == std::string::npos)
            lineEnd = text.size();
        std::size_t at = lineStart;
        int field = 0;
        std::uint32_t next = 0;
        while (at < lineEnd) {
            std::size_t end = text.find(' ', at);
            // The search runs over the whole text, so the last field of a line may find a space in
            // a later line; it is cut back to the line's end.
            if (end == std::string::npos || end > lineEnd)
                end = lineEnd;
            if (field == 1) {
                // Sets the rank of the line's first token; each further token takes the next one.
                // A line "! 5 YQ== Yg==" gives "a" rank 5 and "b" rank 6. Empty fields use up no
                // rank.
                next = std::uint32_t(std::strtoul(text.c_str() + at, nullptr, 10));
            } else if (field > 1 && end > at) {
                tokens.emplace_back(
                    QByteArray::fromBase64(QByteArray::fromRawData(text.data() + at, qsizetype(end - at))), next++);
            }
            ++field;
            at = end + 1;
        }
        lineStart = lineEnd + 1;
    }
    if (tokens.empty())
        return fail(QStringLiteral("the token ranks at \"%1\" hold no token").arg(path));

    // A power of two lets m_mask replace a modulo, and at least twice the token count keeps half
    // the slots empty, which ends every probe. For 100000 tokens the capacity is 262144.
    std::size_t capacity = 1;
    while (capacity < tokens.size() * 2)
        capacity <<= 1;
    m_slots.assign(capacity, Slot{});
    m_mask = capacity - 1;
    m_count = 0;
    m_bytes.clear();
    m_bytes.reserve(std::size_t(bytes.size()));
    for (const auto& [token, rank] : tokens)
        insert(token.constData(), std::size_t(token.size()), rank);
    return true;
}

// ---- cutting a text into pieces

namespace {

// Carriage return and line feed stand apart from other white space because the cutting rules treat
// them differently. Other Unicode separators, such as U+2028, count as space.
enum CharClass : std::uint8_t { letter, number, space, lineEnd, other };

struct AsciiClasses {
    std::uint8_t of[128];
    constexpr AsciiClasses() : of() {
        for (int c = 0; c < 128; ++c) {
            if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))
                of[c] = letter;
            else if (c >= '0' && c <= '9')
                of[c] = number;
            else if (c == '\r' || c == '\n')
                of[c] = lineEnd;
            else if (c == ' ' || c == '\t' || c == 0x0b || c == 0x0c)
                of[c] = space;
            else
                of[c] = other;
        }
    }
};
constexpr AsciiClasses kAscii;

// ASCII comes from a table built at compile time, the rest from Qt's Unicode data. Combining marks
// are neither letters nor numbers here, so they fall under other.
std::uint8_t classify(char32_t c) {
    if (c < 128)
        return kAscii.of[c];
    // Qt's white space is Unicode's White_Space property.
    if (QChar::isSpace(c))
        return space;
    switch (QChar::category(c)) {
    case QChar::Letter_Uppercase:
    case QChar::Letter_Lowercase:
    case QChar::Letter_Titlecase:
    case QChar::Letter_Modifier:
    case QChar::Letter_Other:
        return letter;
    case QChar::Number_DecimalDigit:
    case QChar::Number_Letter:
    case QChar::Number_Other:
        return number;
    default:
        return other;
    }
}

// One code point of UTF-8 at p (before end); a byte that starts no valid
// sequence is a code point of its own that is no letter, digit or space.
char32_t decode(const unsigned char* p, const unsigned char* end, int& length) {
    const unsigned char b = p[0];
    if (b < 0x80) {
        length = 1;
        return b;
    }
    int need = 0;
    char32_t c = 0;
    if ((b & 0xe0) == 0xc0) {
        need = 1;
        c = b & 0x1f;
    } else if ((b & 0xf0) == 0xe0) {
        need = 2;
        c = b & 0x0f;
    } else if ((b & 0xf8) == 0xf0) {
        need = 3;
        c = b & 0x07;
    } else {
        length = 1;
        return 0xfffd;
    }
    // A sequence cut off by the end of the text: the lead byte alone is consumed, so that no byte
    // past end is read.
    if (end - p <= need) {
        length = 1;
        return 0xfffd;
    }
    // Each continuation byte adds six bits: E2 82 AC starts with 2, becomes 0x82 and then 0x20AC.
    // On a wrong byte only the lead is consumed, and decoding resumes at the byte after it.
    for (int i = 1; i <= need; ++i) {
        if ((p[i] & 0xc0) != 0x80) {
            length = 1;
            return 0xfffd;
        }
        c = (c << 6) | (p[i] & 0x3f);
    }
    length = need + 1;
    return c;
}

// Used only to match contractions; the counted bytes keep their case.
char32_t foldedAscii(char32_t c) {
    if (c >= 'A' && c <= 'Z')
        return c + 32;
    if (c == 0x17f) // LATIN SMALL LETTER LONG S folds to s
        return 's';
    return c;
}

} // namespace

// ---- counting

BPETokenCounter::BPETokenCounter(QString ranksPath) : m_path(std::move(ranksPath)) {}

QString BPETokenCounter::installedRanksPath() {
    return Bundle::resourcePath(QStringLiteral("cl100k_base"), QStringLiteral("json"));
}

// The load is tried once for each counter, and threads that arrive meanwhile wait for it. A failed
// load also completes the flag, so it is logged once, not tried again, and leaves the result null.
// The pointer stays owned by this object.
const BPERanks* BPETokenCounter::ranks() const {
    std::call_once(m_loadOnce, [this] {
        const QString path = m_path.isEmpty() ? installedRanksPath() : m_path;
        auto loaded = std::make_unique<BPERanks>();
        QString problem;
        if (loaded->load(path, &problem))
            m_ranks = std::move(loaded);
        else
            LogMan::app().error(QStringLiteral("token counts are estimates: ") + problem);
    });
    return m_ranks.get();
}

bool BPETokenCounter::isReady() const {
    return ranks() != nullptr;
}

qint64 BPETokenCounter::count(const QString& text) const {
    const QByteArray utf8 = text.toUtf8();
    return count(std::string_view(utf8.constData(), std::size_t(utf8.size())));
}

// Expects at least one byte. A piece that is a token itself needs no merging. Otherwise parts
// holds the start of each part plus an end mark, and each rank is that of the part joined with the
// next one. With "ab" ranked 5 and "bc" ranked 3, "abc" first merges "bc"; if "abc" has no rank,
// the result is 2 tokens.
qint64 BPETokenCounter::countPiece(const BPERanks& ranks, const char* piece, std::size_t length) const {
    if (length == 1)
        return 1;
    if (ranks.rank(piece, length) != BPERanks::kNoRank)
        return 1;
    // Merge the pair of lowest rank until no pair has one.
    struct Part {
        std::size_t start;
        std::uint32_t rank;
    };
    // Pieces of up to 64 bytes need no heap allocation; the extra element is the end mark.
    constexpr std::size_t kInline = 64;
    Part inlineParts[kInline + 1];
    std::vector<Part> heapParts;
    Part* parts = inlineParts;
    if (length + 1 > kInline + 1) {
        heapParts.resize(length + 1);
        parts = heapParts.data();
    }
    std::size_t count = length + 1;
    for (std::size_t i = 0; i + 1 < length; ++i)
        parts[i] = {i, ranks.rank(piece + i, 2)};
    parts[length - 1] = {length - 1, BPERanks::kNoRank};
    parts[length] = {length, BPERanks::kNoRank};
    // Called while the part after the merged one is still in the list, hence i + 3: once that part
    // is removed, it is the end of the pair that starts at i.
    const auto rankAt = [&](std::size_t i) {
        if (i + 3 < count)
            return ranks.rank(piece + parts[i].start, parts[i + 3].start - parts[i].start);
        return BPERanks::kNoRank;
    };
    for (;;) {
        std::uint32_t lowest = BPERanks::kNoRank;
        std::size_t at = 0;
        for (std::size_t i = 0; i + 1 < count; ++i) {
            // The strict comparison makes the leftmost pair win when ranks are equal.
            if (parts[i].rank < lowest) {
                lowest = parts[i].rank;
                at = i;
            }
        }
        if (lowest == BPERanks::kNoRank)
            break;
        // Only the two pairs that touch the merged part change rank. Both must be computed before
        // memmove shifts the starts they read.
        if (at > 0)
            parts[at - 1].rank = rankAt(at - 1);
        parts[at].rank = rankAt(at);
        std::memmove(parts + at + 1, parts + at + 2, (count - at - 2) * sizeof(Part));
        --count;
    }
    // One entry is the end mark, so the parts number one less.
    return qint64(count - 1);
}

qint64 BPETokenCounter::count(std::string_view utf8) const {
    if (utf8.empty())
        return 0;
    const BPERanks* table = ranks();
    // Without ranks, a token per four bytes, rounded up: 5 bytes give 2.
    if (!table)
        return qint64((utf8.size() + 3) / 4);

    // Code points with their class and byte offset; the end offset closes the list.
    const auto* bytes = reinterpret_cast<const unsigned char*>(utf8.data());
    const auto* end = bytes + utf8.size();
    // Kept between calls to reuse their memory, and separate for each thread so that concurrent
    // counts do not mix.
    thread_local std::vector<char32_t> points;
    thread_local std::vector<std::uint8_t> classes;
    thread_local std::vector<std::uint32_t> offsets;
    points.clear();
    classes.clear();
    offsets.clear();
    for (const unsigned char* p = bytes; p < end;) {
        int length = 1;
        const char32_t c = decode(p, end, length);
        points.push_back(c);
        classes.push_back(classify(c));
        offsets.push_back(std::uint32_t(p - bytes));
        p += length;
    }
    const std::size_t n = points.size();
    offsets.push_back(std::uint32_t(utf8.size()));

    // Each pass takes one piece from i up to j, both indices of code points. The branches are
    // tried in order and the first match wins, so their order is part of the result.
    qint64 total = 0;
    std::size_t i = 0;
    while (i < n) {
        const std::uint8_t c = classes[i];
        std::size_t j = i + 1;
        bool cut = false;
        // 's 't 're 've 'm 'll 'd, in any case
        if (points[i] == U'\'' && i + 1 < n) {
            // No word boundary is checked after the contraction: "'text" is cut into "'t" and
            // "ext".
            const char32_t a = foldedAscii(points[i + 1]);
            if (a == 's' || a == 't' || a == 'm' || a == 'd') {
                j = i + 2;
                cut = true;
            } else if (i + 2 < n) {
                const char32_t b = foldedAscii(points[i + 2]);
                if ((a == 'r' && b == 'e') || (a == 'v' && b == 'e') || (a == 'l' && b == 'l')) {
                    j = i + 3;
                    cut = true;
                }
            }
        }
        if (!cut) {
            if (c == letter) {
                while (j < n && classes[j] == letter)
                    ++j;
            } else if (c != lineEnd && c != number && i + 1 < n && classes[i + 1] == letter) {
                // One leading character joins the letters after it, as in " world" or "(foo". Line
                // ends and numbers are excluded and form pieces of their own.
                j = i + 2;
                while (j < n && classes[j] == letter)
                    ++j;
            } else if (c == number) {
                // At most three digits to a piece: "12345" gives "123" and "45".
                while (j < n && j < i + 3 && classes[j] == number)
                    ++j;
            } else if (points[i] == U' ' && i + 1 < n && classes[i + 1] == other) {
                // A single space joins the punctuation after it, and the line ends that follow
                // belong to the piece too: " !!" plus a line feed is one piece.
                j = i + 2;
                while (j < n && classes[j] == other)
                    ++j;
                while (j < n && classes[j] == lineEnd)
                    ++j;
            } else if (c == other) {
                while (j < n && classes[j] == other)
                    ++j;
                while (j < n && classes[j] == lineEnd)
                    ++j;
            } else {
                // White space: up to its last line end, else all of it at the
                // end of the text, else all but its last character.
                std::size_t runEnd = i + 1;
                while (runEnd < n && (classes[runEnd] == space || classes[runEnd] == lineEnd))
                    ++runEnd;
                // n stands for no line end found, as a real index is always below it.
                std::size_t lastLineEnd = n;
                for (std::size_t k = runEnd; k > i; --k) {
                    if (classes[k - 1] == lineEnd) {
                        lastLineEnd = k - 1;
                        break;
                    }
                }
                // In "  foo" the first space is a piece and the second is left to lead " foo". A
                // lone space before a digit is taken whole; leaving its last character out would
                // make j equal i and the loop would never advance.
                if (lastLineEnd != n)
                    j = lastLineEnd + 1;
                else if (runEnd == n || runEnd - 1 == i)
                    j = runEnd;
                else
                    j = runEnd - 1;
            }
        }
        // Offsets turn code point indices into bytes, as ranks are looked up by bytes.
        total += countPiece(*table, utf8.data() + offsets[i], offsets[j] - offsets[i]);
        i = j;
    }
    return total;
}
