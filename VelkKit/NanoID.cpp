// SPDX-License-Identifier: GPL-3.0-or-later
#include "velkkit/NanoID.h"

#include "velkkit/RandKit.h"

#include <QStringView>
#include <QTextBoundaryFinder>

#include <limits>

namespace {

// Tells generate() whether one QChar is one whole character, which its faster path relies on when
// it picks by index.
bool isSingleUnitPerCharacter(const QString& text) {
    // Plain ASCII except CR (CR LF is one character) needs no segmentation.
    for (QChar c : text) {
        if (c.unicode() >= 0x80 || c == u'\r')
            return false;
    }
    return true;
}

// The views point into text, so it must outlive the result. A letter followed by a combining
// accent comes back as one view of two units.
std::vector<QStringView> userCharacters(const QString& text) {
    std::vector<QStringView> characters;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    while (finder.toNextBoundary() != -1) {
        const qsizetype end = finder.position();
        characters.push_back(QStringView(text).mid(start, end - start));
        start = end;
    }
    return characters;
}

} // namespace

// The sets are joined once, here. An empty list leaves an empty alphabet, and next() then returns
// the empty text.
NanoID::NanoID(const std::vector<NanoIDAlphabet>& alphabets, qint64 size)
    : m_size(size), m_alphabet(joinAlphabets(alphabets)) {}

QString NanoID::next() const {
    return generate(m_alphabet, m_size);
}

QString NanoID::make() {
    return make(defaultSize);
}

QString NanoID::make(qint64 size) {
    return generate(characters(NanoIDAlphabet::urlSafe), size);
}

// A character found in two sets is twice as likely: urlSafe with numbers gives 74 places, two for
// each digit and one for each letter.
QString NanoID::make(const std::vector<NanoIDAlphabet>& alphabets, qint64 size) {
    return generate(joinAlphabets(alphabets), size);
}

QString NanoID::characters(NanoIDAlphabet alphabet) {
    switch (alphabet) {
    case NanoIDAlphabet::urlSafe:
        return QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz1234567890~_");
    case NanoIDAlphabet::uppercasedLatinLetters:
        return QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    case NanoIDAlphabet::uppercasedAFLatinLetters:
        return QStringLiteral("ABCDEF");
    case NanoIDAlphabet::lowercasedLatinLetters:
        return QStringLiteral("abcdefghijklmnopqrstuvwxyz");
    case NanoIDAlphabet::lowercasedAFLatinLetters:
        return QStringLiteral("abcdef");
    case NanoIDAlphabet::numbers:
        return QStringLiteral("1234567890");
    }
    // Reached only by a value outside the enumeration, such as an unknown stored code.
    return {};
}

QString NanoID::joinAlphabets(const std::vector<NanoIDAlphabet>& alphabets) {
    QString joined;
    for (NanoIDAlphabet alphabet : alphabets)
        joined += characters(alphabet);
    return joined;
}

QString NanoID::generate(const QString& alphabet, qint64 length) {
    if (length <= 0 || alphabet.isEmpty())
        return {};
    QString result;
    if (isSingleUnitPerCharacter(alphabet)) {
        // As many characters as fit in one 64-bit draw come from it: one
        // uniform number below base^k gives k uniform digits. Each draw reads
        // the system's entropy source, so a ten-character id costs one read,
        // not ten.
        const quint64 base = quint64(alphabet.size());
        result.resize(qsizetype(length));
        qint64 i = 0;
        while (i < length) {
            quint64 range = 1;
            qint64 digits = 0;
            // Dividing first keeps range *= base from overflowing. With 64 characters the range
            // stops at 2^60, ten digits, so a 21-character id takes three draws of 10, 10 and 1.
            while (digits < length - i && range <= std::numeric_limits<quint64>::max() / base) {
                range *= base;
                ++digits;
            }
            // With a single character there is nothing to choose; the range stays 1 and one pass
            // fills the whole text.
            quint64 value = base == 1 ? 0 : RandKit::uniformBelow(range);
            for (qint64 d = 0; d < digits; ++d, ++i) {
                // Takes the lowest digit first: in base 10 a value of 427 picks places 7, 2 and 4.
                result[qsizetype(i)] = alphabet.at(qsizetype(value % base));
                value /= base;
            }
        }
        return result;
    }
    const std::vector<QStringView> characters = userCharacters(alphabet);
    // One draw for each character; the text may hold more QChars than length, since a character
    // can span several.
    for (qint64 i = 0; i < length; ++i)
        result += characters[RandKit::uniformBelow(characters.size())];
    return result;
}
