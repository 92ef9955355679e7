// SPDX-License-Identifier: GPL-3.0-or-later
#include "docmodes/SubtitleFileText.h"

#include <QFile>
#include <QStringDecoder>

#include <uchardet.h>

#include <memory>

namespace SubtitleFileText {

namespace {

// Turns bytes of unknown encoding into text by trying UTF-8, then the encoding named by a
// byte-order mark, then the uchardet guess. Each attempt passes through one strict step that gives
// none on any decoding error, so a wrong guess doesn't return replacement characters. A failed
// UTF-8 attempt moves on, while a failed marked attempt ends the search.
std::optional<QString> strictly(const QByteArray& bytes, QStringDecoder decoder) {
    if (!decoder.isValid())
        return std::nullopt;
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

} // namespace

std::optional<QString> decode(const QByteArray& bytes) {
    // Only this copy loses the UTF-8 mark; the later attempts need the original bytes, mark
    // included.
    QByteArray body = bytes;
    if (body.startsWith("\xEF\xBB\xBF"))
        body.remove(0, 3);
    // Stateless makes a sequence cut off at the end an error instead of waiting for more bytes.
    if (auto text = strictly(body, QStringDecoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless)))
        return text;
    // UTF-16 with its mark reads through Qt's own converters.
    if (const auto marked = QStringConverter::encodingForData(bytes); marked && *marked != QStringConverter::Utf8)
        return strictly(bytes, QStringDecoder(*marked, QStringConverter::Flag::ConvertInitialBom));
    // The deleter frees the detector on each return below.
    const std::unique_ptr<std::remove_pointer_t<uchardet_t>, void (*)(uchardet_t)> detector(uchardet_new(),
                                                                                          uchardet_delete);
    if (!detector || uchardet_handle_data(detector.get(), bytes.constData(), size_t(bytes.size())) != 0)
        return std::nullopt;
    uchardet_data_end(detector.get());
    const QByteArray charset(uchardet_get_charset(detector.get()));
    if (charset.isEmpty())
        return std::nullopt;
    return strictly(bytes, QStringDecoder(charset.constData()));
}

std::optional<QString> read(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return decode(file.readAll());
}

} // namespace SubtitleFileText
