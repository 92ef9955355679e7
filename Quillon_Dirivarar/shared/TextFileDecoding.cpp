// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/TextFileDecoding.h"

#include <QFile>
#include <QStringList>

#include <unicode/ucnv.h>
#include <unicode/ucsdet.h>
#include <unicode/utypes.h>

#include <uchardet.h>

#include <algorithm>
#include <memory>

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

std::optional<Decoded> decoded(std::optional<QString> text, QByteArray charset, bool mark, bool guessed) {
    if (!text)
        return std::nullopt;
    Form form;
    form.charset = std::move(charset);
    form.byteOrderMark = mark;
    form.guessed = guessed;
    form.lineEnding = lineEndingOf(*text);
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

std::optional<Decoded> guessed(const QByteArray& bytes) {
    for (const QByteArray& charset : guessedCharsets(bytes)) {
        // Valid UTF-8 was read before; a UTF-16 or UTF-32 guess without a mark
        // is the detector's and the zero-byte test has had its say.
        if (charset.startsWith("UTF"))
            continue;
        auto text = decoded(toUnicode(bytes, charset.constData()), charset, false, true);
        if (text && isPlausibleText(text->text))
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
    return charset == "UTF-8" && !byteOrderMark && lineEnding == LineEnding::lf;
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
    return parts.join(u';');
}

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

std::optional<QByteArray> encode(const QString& text, const Form& form) {
    QString lines = text;
    if (form.lineEnding != LineEnding::lf)
        lines.replace(u'\n', form.lineEnding == LineEnding::crlf ? QStringLiteral("\r\n") : QStringLiteral("\r"));
    auto bytes = fromUnicode(lines, form.charset.constData());
    if (bytes && form.byteOrderMark)
        bytes->prepend(markOf(form.charset));
    return bytes;
}

} // namespace TextFileDecoding
