// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/TextFileDecoding.h"

#include <QFile>
#include <QHash>
#include <QStringList>

#include <unicode/ucnv.h>
#include <unicode/ucsdet.h>
#include <unicode/utypes.h>

#include <uchardet.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string_view>

namespace TextFileDecoding {

namespace {

bool startsWith(const QByteArray& bytes, std::initializer_list<unsigned char> mark) {
    if (bytes.size() < qsizetype(mark.size()))
        return false;
    qsizetype i = 0;
    for (const unsigned char b : mark)
        if (static_cast<unsigned char>(bytes.at(i++)) != b)
            return false;
    return true;
}

// The bytes through one ICU converter; an illegal or unmapped sequence fails
// rather than becoming a replacement character.
std::optional<QString> toUnicode(QByteArrayView bytes, const char* charset) {
    UErrorCode status = U_ZERO_ERROR;
    UConverter* converter = ucnv_open(charset, &status);
    if (U_FAILURE(status))
        return std::nullopt;
    ucnv_setToUCallBack(converter, UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
    QString text;
    text.reserve(bytes.size());
    const char* source = bytes.data();
    const char* const sourceEnd = source + bytes.size();
    UChar buffer[8192];
    do {
        status = U_ZERO_ERROR;
        UChar* target = buffer;
        ucnv_toUnicode(converter, &target, buffer + std::size(buffer), &source, sourceEnd, nullptr, true, &status);
        text.append(reinterpret_cast<const QChar*>(buffer), target - buffer);
    } while (status == U_BUFFER_OVERFLOW_ERROR);
    ucnv_close(converter);
    if (U_FAILURE(status))
        return std::nullopt;
    return text;
}

std::optional<QByteArray> fromUnicode(const QString& text, const char* charset) {
    UErrorCode status = U_ZERO_ERROR;
    UConverter* converter = ucnv_open(charset, &status);
    if (U_FAILURE(status))
        return std::nullopt;
    ucnv_setFromUCallBack(converter, UCNV_FROM_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
    QByteArray bytes;
    const UChar* source = reinterpret_cast<const UChar*>(text.utf16());
    const UChar* const sourceEnd = source + text.size();
    char buffer[8192];
    do {
        status = U_ZERO_ERROR;
        char* target = buffer;
        ucnv_fromUnicode(converter, &target, buffer + std::size(buffer), &source, sourceEnd, nullptr, true, &status);
        bytes.append(buffer, target - buffer);
    } while (status == U_BUFFER_OVERFLOW_ERROR);
    ucnv_close(converter);
    if (U_FAILURE(status))
        return std::nullopt;
    return bytes;
}

// A guessed charset that turns bytes into control characters, NULs or
// replacement characters guessed wrong: text files hold none of them.
bool isPlausibleText(const QString& text) {
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if ((u < 0x20 && u != u'\t' && u != u'\n' && u != u'\r' && u != u'\f') || (u >= 0x7F && u < 0xA0) ||
            u == 0xFFFD)
            return false;
    }
    return true;
}

LineEnding lineEndingOf(const QString& text) {
    qsizetype at = 0;
    while (at < text.size() && text.at(at) != u'\n' && text.at(at) != u'\r')
        ++at;
    if (at == text.size() || text.at(at) == u'\n')
        return LineEnding::lf;
    return at + 1 < text.size() && text.at(at + 1) == u'\n' ? LineEnding::crlf : LineEnding::cr;
}

// The line breaks in the white space that ends the text (CR LF counts once).
int finalLineBreaksOf(const QString& text) {
    int breaks = 0;
    for (qsizetype at = text.size() - 1; at >= 0; --at) {
        const QChar c = text.at(at);
        if (c == u'\n')
            ++breaks;
        else if (c == u'\r')
            breaks += at + 1 < text.size() && text.at(at + 1) == u'\n' ? 0 : 1;
        else if (c != u' ' && c != u'\t')
            break;
    }
    return breaks;
}

std::optional<Decoded> decoded(std::optional<QString> text, QByteArray charset, bool mark, bool guessed) {
    if (!text)
        return std::nullopt;
    Form form;
    form.charset = std::move(charset);
    form.byteOrderMark = mark;
    form.guessed = guessed;
    form.lineEnding = lineEndingOf(*text);
    form.finalLineBreaks = finalLineBreaksOf(*text);
    return Decoded{std::move(*text), std::move(form)};
}

std::optional<Decoded> marked(const QByteArray& bytes) {
    const auto as = [&](const char* charset, qsizetype markSize) {
        return decoded(toUnicode(QByteArrayView(bytes).sliced(markSize), charset), charset, true, false);
    };
    if (startsWith(bytes, {0xEF, 0xBB, 0xBF}))
        return as("UTF-8", 3);
    // FF FE 00 00 also starts UTF-16 LE text whose first character is U+0000.
    if (startsWith(bytes, {0xFF, 0xFE, 0x00, 0x00}) && bytes.size() % 4 == 0)
        if (auto text = as("UTF-32LE", 4))
            return text;
    if (startsWith(bytes, {0xFF, 0xFE}))
        return as("UTF-16LE", 2);
    if (startsWith(bytes, {0x00, 0x00, 0xFE, 0xFF}))
        return as("UTF-32BE", 4);
    if (startsWith(bytes, {0xFE, 0xFF}))
        return as("UTF-16BE", 2);
    return std::nullopt;
}

// UTF-16 without a mark: text in any script has line breaks, digits or
// spaces, whose other byte is zero, and no text file has zero bytes else.
std::optional<Decoded> unmarkedUtf16(const QByteArray& bytes) {
    if (bytes.size() % 2 != 0 || !bytes.contains('\0'))
        return std::nullopt;
    qsizetype evenZeros = 0;
    qsizetype oddZeros = 0;
    for (qsizetype i = 0; i < bytes.size(); i += 2) {
        evenZeros += bytes.at(i) == '\0';
        oddZeros += bytes.at(i + 1) == '\0';
    }
    const char* charset = oddZeros >= evenZeros ? "UTF-16LE" : "UTF-16BE";
    auto text = decoded(toUnicode(bytes, charset), charset, false, true);
    if (!text || !isPlausibleText(text->text))
        return std::nullopt;
    return text;
}

// The detectors' names, best first: uchardet's, then ICU's matches, then the
// code page most files without a stated encoding were written in.
QList<QByteArray> guessedCharsets(const QByteArray& bytes) {
    QList<QByteArray> names;
    const auto add = [&](QByteArray name) {
        // A file called Latin-1 is, in practice, Windows-1252, which gives
        // printable characters where Latin-1 has control codes.
        if (name.compare("ISO-8859-1", Qt::CaseInsensitive) == 0)
            names << QByteArray("windows-1252");
        if (!name.isEmpty() && !names.contains(name))
            names << name;
    };
    const std::unique_ptr<std::remove_pointer_t<uchardet_t>, void (*)(uchardet_t)> detector(uchardet_new(),
                                                                                            uchardet_delete);
    if (detector && uchardet_handle_data(detector.get(), bytes.constData(), size_t(bytes.size())) == 0) {
        uchardet_data_end(detector.get());
        add(QByteArray(uchardet_get_charset(detector.get())));
    }
    UErrorCode status = U_ZERO_ERROR;
    UCharsetDetector* icu = ucsdet_open(&status);
    if (U_SUCCESS(status)) {
        // The detector reads a sample; the converter takes all of it.
        constexpr qsizetype kSample = 1 << 20;
        ucsdet_setText(icu, bytes.constData(), int32_t(std::min(bytes.size(), kSample)), &status);
        int32_t count = 0;
        const UCharsetMatch** matches = ucsdet_detectAll(icu, &count, &status);
        for (int32_t i = 0; U_SUCCESS(status) && i < count; ++i) {
            UErrorCode nameStatus = U_ZERO_ERROR;
            const char* name = ucsdet_getName(matches[i], &nameStatus);
            if (U_SUCCESS(nameStatus) && name)
                add(QByteArray(name));
        }
        ucsdet_close(icu);
    }
    add(QByteArray("windows-1252"));
    return names;
}

// ---- Neighbouring code pages ------------------------------------------------
//
// The detectors tell a script well but often not which of the code pages of
// that script the file was written in: those read most bytes alike and the
// rest as other letters or signs (ISO-8859-2's ś ą ź are Windows-1250's ¶ ± Ľ,
// KOI8-U's і ї are box lines in KOI8-R). Every neighbour of the guess is read
// too, and the reading whose characters outside ASCII are most nearly all
// letters of one language wins; a tie keeps the detector's order.

// Code pages whose bytes 0x80 to 0xFF hold letters of the same scripts.
const QList<QList<QByteArray>>& neighbourFamilies() {
    static const QList<QList<QByteArray>> families{
        {"windows-1252", "ISO-8859-15", "windows-1250", "ISO-8859-2", "windows-1254", "ISO-8859-9", "windows-1257",
         "ISO-8859-13", "IBM852", "IBM850"},
        {"windows-1251", "KOI8-R", "KOI8-U", "ISO-8859-5", "IBM866", "IBM855", "x-mac-cyrillic"},
        {"windows-1253", "ISO-8859-7"},
    };
    return families;
}

// The letters beyond ASCII of the languages written in those code pages, in
// lower case.
constexpr const char16_t* kAlphabets[] = {
    u"ąćęłńóśźż",                            // Polish
    u"áčďéěíňóřšťúůýž",                      // Czech
    u"áäčďéíĺľňóôŕšťúýž",                    // Slovak
    u"áéíóöőúüű",                            // Hungarian
    u"čćđšž",                                // Slovenian, Croatian, Bosnian, Serbian
    u"ăâîșțşţ",                              // Romanian
    u"äöüß",                                 // German
    u"àâæçéèêëîïôœùûüÿ",                     // French
    u"áéíñóúü",                              // Spanish
    u"áâãàçéêíóôõú",                         // Portuguese
    u"àèéìíîòóùú",                           // Italian
    u"áéíóúàèëïöü",                          // Dutch
    u"åäöé",                                 // Swedish, Finnish
    u"æøåéó",                                // Danish, Norwegian
    u"áðéíóúýþæö",                           // Icelandic
    u"àçèéíïòóúü",                           // Catalan
    u"çğıöşüâîûi",                           // Turkish (İ lowers to i)
    u"äõöüšž",                               // Estonian
    u"āčēģīķļņšūž",                          // Latvian
    u"ąčęėįšųūž",                            // Lithuanian
    u"абвгдеёжзийклмнопрстуфхцчшщъыьэюя",    // Russian
    u"абвгґдеєжзиіїйклмнопрстуфхцчшщьюя",    // Ukrainian
    u"абвгдеёжзійклмнопрстуўфхцчшыьэюя",     // Belarusian
    u"абвгдежзийклмнопрстуфхцчшщъьюя",       // Bulgarian
    u"абвгдђежзијклљмнњопрстћуфхцџш",        // Serbian
    u"абвгдѓежзѕијклљмнњопрстќуфхцџш",       // Macedonian
    u"αβγδεζηθικλμνξοπρσςτυφχψωάέήίόύώϊϋΐΰ", // Greek
};

// Punctuation beyond ASCII that any language's text holds: neither for a
// reading nor against it.
bool isCommonPunctuation(char16_t c) {
    static const std::u16string_view common = u"\u00A0\u00AD«»‹›„“”‘’‚–—…•·°€¿¡§©®™№\u2009\u202F";
    return common.find(c) != std::u16string_view::npos;
}

// For each character, the languages (bits in kAlphabets order) it is a letter of.
const QHash<char16_t, quint32>& languagesOfLetters() {
    static const QHash<char16_t, quint32> languages = [] {
        QHash<char16_t, quint32> made;
        quint32 bit = 1;
        for (const char16_t* letters : kAlphabets) {
            for (const char16_t* c = letters; *c; ++c)
                made[*c] |= bit;
            bit <<= 1;
        }
        return made;
    }();
    return languages;
}

// How well a reading fits the language it fits best: its characters beyond
// ASCII that are letters of that language, less all the others. A capital
// right after a small letter counts against (a Cyrillic reading in the wrong
// code page turns the case of its letters).
qsizetype languageFit(QStringView text) {
    static_assert(std::size(kAlphabets) <= 32);
    std::array<qsizetype, std::size(kAlphabets)> hits{};
    qsizetype counted = 0;
    const QHash<char16_t, quint32>& languages = languagesOfLetters();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.unicode() < 0x80 || isCommonPunctuation(c.unicode()))
            continue;
        ++counted;
        if (c.isUpper() && i > 0 && text.at(i - 1).isLower())
            continue;
        quint32 of = languages.value(c.toLower().unicode());
        for (std::size_t language = 0; of != 0; ++language, of >>= 1)
            hits[language] += of & 1;
    }
    const qsizetype best = *std::max_element(hits.begin(), hits.end());
    return 2 * best - counted;
}

bool sameCharset(const QByteArray& a, const QByteArray& b) {
    return ucnv_compareNames(a.constData(), b.constData()) == 0;
}

bool containsCharset(const QList<QByteArray>& list, const QByteArray& charset) {
    return std::any_of(list.cbegin(), list.cend(), [&](const QByteArray& c) { return sameCharset(c, charset); });
}

const QList<QByteArray>* neighboursOf(const QByteArray& charset) {
    for (const QList<QByteArray>& family : neighbourFamilies())
        if (containsCharset(family, charset))
            return &family;
    return nullptr;
}

// The neighbour of the detector's charset that reads the bytes as the letters
// of a language best; none when the detector's own reading is as good.
std::optional<Decoded> betterNeighbour(const QByteArray& bytes, const QByteArray& charset,
                                       const QList<QByteArray>& detected) {
    const QList<QByteArray>* family = neighboursOf(charset);
    if (!family)
        return std::nullopt;
    // The family's code pages are single-byte: a sample cut anywhere reads alike.
    constexpr qsizetype kSample = 1 << 18;
    const QByteArrayView sample = QByteArrayView(bytes).first(std::min(bytes.size(), kSample));
    QList<QByteArray> candidates{charset};
    for (const QByteArray& name : detected)
        if (containsCharset(*family, name) && !containsCharset(candidates, name))
            candidates << name;
    for (const QByteArray& member : *family)
        if (!containsCharset(candidates, member))
            candidates << member;
    std::optional<qsizetype> bestFit;
    QByteArray best;
    for (const QByteArray& candidate : std::as_const(candidates)) {
        const std::optional<QString> text = toUnicode(sample, candidate.constData());
        if (!text || !isPlausibleText(*text))
            continue;
        const qsizetype fit = languageFit(*text);
        if (!bestFit || fit > *bestFit) {
            bestFit = fit;
            best = candidate;
        }
    }
    if (best.isEmpty() || best == charset)
        return std::nullopt;
    auto text = decoded(toUnicode(bytes, best.constData()), best, false, true);
    if (!text || !isPlausibleText(text->text))
        return std::nullopt;
    return text;
}

std::optional<Decoded> guessed(const QByteArray& bytes) {
    const QList<QByteArray> names = guessedCharsets(bytes);
    for (const QByteArray& charset : names) {
        // Valid UTF-8 was read before; a UTF-16 or UTF-32 guess without a mark
        // is the detector's and the zero-byte test has had its say.
        if (charset.startsWith("UTF"))
            continue;
        auto text = decoded(toUnicode(bytes, charset.constData()), charset, false, true);
        if (!text || !isPlausibleText(text->text))
            continue;
        if (auto better = betterNeighbour(bytes, charset, names))
            return better;
        return text;
    }
    return std::nullopt;
}

QByteArray markOf(const QByteArray& charset) {
    if (charset == "UTF-8")
        return QByteArray("\xEF\xBB\xBF");
    if (charset == "UTF-16LE")
        return QByteArray("\xFF\xFE");
    if (charset == "UTF-16BE")
        return QByteArray("\xFE\xFF");
    if (charset == "UTF-32LE")
        return QByteArray("\xFF\xFE\x00\x00", 4);
    if (charset == "UTF-32BE")
        return QByteArray("\x00\x00\xFE\xFF", 4);
    return {};
}

} // namespace

bool Form::isPlain() const {
    return charset == "UTF-8" && !byteOrderMark && lineEnding == LineEnding::lf && !finalLineBreaks;
}

QString Form::displayName() const {
    for (const char* wide : {"UTF-16", "UTF-32"})
        if (charset.startsWith(wide) && charset.size() == 8)
            return QString::fromLatin1(charset.left(6)) + u' ' + QString::fromLatin1(charset.mid(6));
    // The registered name of ICU's own name for the charset, which every
    // alias finds.
    QByteArray registered = charset;
    UErrorCode status = U_ZERO_ERROR;
    if (UConverter* converter = ucnv_open(charset.constData(), &status); U_SUCCESS(status)) {
        const char* internal = ucnv_getName(converter, &status);
        for (const char* standard : {"MIME", "IANA"}) {
            UErrorCode nameStatus = U_ZERO_ERROR;
            const char* name = U_SUCCESS(status) ? ucnv_getStandardName(internal, standard, &nameStatus) : nullptr;
            if (U_SUCCESS(nameStatus) && name) {
                registered = name;
                break;
            }
        }
        ucnv_close(converter);
    }
    QString name = QString::fromLatin1(registered);
    if (name.startsWith(QLatin1String("windows-"), Qt::CaseInsensitive))
        name.replace(0, 1, u'W');
    return name;
}

QString Form::storedText() const {
    if (isPlain() && !guessed)
        return QString();
    QStringList parts{QString::fromLatin1(charset)};
    if (byteOrderMark)
        parts << QStringLiteral("bom");
    if (lineEnding == LineEnding::crlf)
        parts << QStringLiteral("crlf");
    else if (lineEnding == LineEnding::cr)
        parts << QStringLiteral("cr");
    if (guessed)
        parts << QStringLiteral("guessed");
    if (finalLineBreaks)
        parts << QStringLiteral("end%1").arg(*finalLineBreaks);
    return parts.join(u';');
}

namespace {
// The count after "end"; none for anything but a number of at least 0.
std::optional<int> finalLineBreaksStored(QStringView count) {
    bool number = false;
    const int breaks = count.toInt(&number);
    return number && breaks >= 0 ? std::optional<int>(breaks) : std::nullopt;
}
} // namespace

Form Form::fromStored(const QString& text) {
    Form form;
    const QStringList parts = text.split(u';', Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return form;
    form.charset = parts.first().toLatin1();
    for (const QString& part : parts.mid(1)) {
        if (part == QLatin1String("bom"))
            form.byteOrderMark = true;
        else if (part == QLatin1String("crlf"))
            form.lineEnding = LineEnding::crlf;
        else if (part == QLatin1String("cr"))
            form.lineEnding = LineEnding::cr;
        else if (part == QLatin1String("guessed"))
            form.guessed = true;
        else if (part.startsWith(QLatin1String("end")))
            form.finalLineBreaks = finalLineBreaksStored(QStringView(part).sliced(3));
    }
    return form;
}

std::optional<Decoded> decode(const QByteArray& bytes) {
    if (bytes.isEmpty())
        return Decoded{QStringLiteral(""), Form{}};
    if (startsWith(bytes, {0xEF, 0xBB, 0xBF}) || startsWith(bytes, {0xFF, 0xFE}) || startsWith(bytes, {0xFE, 0xFF}) ||
        startsWith(bytes, {0x00, 0x00, 0xFE, 0xFF}))
        return marked(bytes);
    if (auto text = unmarkedUtf16(bytes))
        return text;
    if (auto text = decoded(toUnicode(bytes, "UTF-8"), "UTF-8", false, false))
        return text;
    return guessed(bytes);
}

std::optional<Decoded> read(const QString& path, QString* error) {
    QFile file(path);
    QByteArray bytes;
    if (file.open(QIODevice::ReadOnly))
        bytes = file.readAll();
    if (!file.isOpen() || file.error() != QFileDevice::NoError) {
        if (error)
            *error = file.errorString();
        return std::nullopt;
    }
    if (error)
        error->clear();
    return decode(bytes);
}

std::optional<Decoded> decodeAs(const QByteArray& bytes, const QByteArray& charset) {
    const QByteArray mark = markOf(charset);
    const bool marked = !mark.isEmpty() && bytes.startsWith(mark);
    auto text = decoded(toUnicode(QByteArrayView(bytes).sliced(marked ? mark.size() : 0), charset.constData()), charset,
                        marked, false);
    if (!text || !isPlausibleText(text->text))
        return std::nullopt;
    return text;
}

QList<QByteArray> offeredCharsets() {
    return {"UTF-8",        "UTF-16LE",     "UTF-16BE",     "windows-1252", "ISO-8859-1",   "ISO-8859-15",
            "windows-1250", "ISO-8859-2",   "windows-1257", "ISO-8859-13",  "windows-1254", "ISO-8859-9",
            "windows-1251", "KOI8-R",       "KOI8-U",       "ISO-8859-5",   "IBM866",       "windows-1253",
            "ISO-8859-7",   "windows-1255", "ISO-8859-8",   "windows-1256", "ISO-8859-6",   "windows-874",
            "windows-1258", "Shift_JIS",    "EUC-JP",       "GB18030",      "Big5",         "EUC-KR"};
}

std::optional<QByteArray> encode(const QString& text, const Form& form) {
    QString lines = text;
    if (form.finalLineBreaks) {
        qsizetype end = lines.size();
        while (end > 0 && lines.at(end - 1) == u'\n')
            --end;
        lines.truncate(end);
        lines += QString(*form.finalLineBreaks, u'\n');
    }
    if (form.lineEnding != LineEnding::lf)
        lines.replace(u'\n', form.lineEnding == LineEnding::crlf ? QStringLiteral("\r\n") : QStringLiteral("\r"));
    auto bytes = fromUnicode(lines, form.charset.constData());
    if (bytes && form.byteOrderMark)
        bytes->prepend(markOf(form.charset));
    return bytes;
}

} // namespace TextFileDecoding
