// SPDX-License-Identifier: GPL-3.0-or-later
#include "velkkit/NanoID.h"

#include "velkkit/RandKit.h"

#include <QStringView>
#include <QTextBoundaryFinder>

namespace {

bool isSingleUnitPerCharacter(const QString& text) {
    // Plain ASCII except CR (CR LF is one character) needs no segmentation.
    for (QChar c : text) {
        if (c.unicode() >= 0x80 || c == u'\r')
            return false;
    }
    return true;
}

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
        result.reserve(length);
        for (qint64 i = 0; i < length; ++i)
            result += alphabet.at(qsizetype(RandKit::uniformBelow(quint64(alphabet.size()))));
        return result;
    }
    const std::vector<QStringView> characters = userCharacters(alphabet);
    for (qint64 i = 0; i < length; ++i)
        result += characters[RandKit::uniformBelow(characters.size())];
    return result;
}
