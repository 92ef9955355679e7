// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/settings/SettingsValue.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace SettingsCoding {

namespace {
// Turns setting values into QVariants for storage and reads them back, checking type and content
// on the way in. The decoders look at the variant's type first, then convert, and answer nothing
// when either step fails. Urls are stored as JSON string literals, dates as UTC text and colours
// as hex text. The functions keep no state, so they may be called in any order.
bool isText(const QVariant& v) {
    return v.typeId() == QMetaType::QString || v.typeId() == QMetaType::QByteArray;
}
bool isNumber(const QVariant& v) {
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}
} // namespace

std::optional<bool> decodeBool(const QVariant& v) {
    if (v.typeId() == QMetaType::Bool)
        return v.toBool();
    if (isText(v)) {
        // The match is exact and case-sensitive: "TRUE", "1" or a numeric 1 yields nothing.
        const QString text = v.toString();
        if (text == QLatin1String("true"))
            return true;
        if (text == QLatin1String("false"))
            return false;
    }
    return std::nullopt;
}

std::optional<qint64> decodeInt(const QVariant& v) {
    if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float) {
        const double d = v.toDouble();
        // Whole numbers alone pass: 3.0 gives 3, while 3.5, NaN and infinity give nothing. The
        // bound sits just under the qint64 maximum of about 9.22e18, since casting a double beyond
        // that range is undefined.
        if (std::isfinite(d) && d == std::trunc(d) && std::fabs(d) < 9.2e18)
            return qint64(d);
        return std::nullopt;
    }
    if (isNumber(v))
        return v.toLongLong();
    if (isText(v)) {
        bool ok = false;
        const qint64 n = v.toString().toLongLong(&ok);
        if (ok)
            return n;
    }
    return std::nullopt;
}

std::optional<double> decodeDouble(const QVariant& v) {
    if (isNumber(v))
        return v.toDouble();
    if (isText(v)) {
        bool ok = false;
        const double d = v.toString().toDouble(&ok);
        if (ok)
            return d;
    }
    return std::nullopt;
}

std::optional<QString> decodeString(const QVariant& v) {
    if (isText(v))
        return v.toString();
    return std::nullopt;
}

QVariant encodeUrl(const QUrl& url) {
    // A JSON string literal of the absolute address, every slash escaped.
    QString text = QString::fromStdString(nlohmann::json(url.toString(QUrl::FullyEncoded).toStdString()).dump());
    text.replace(QLatin1Char('/'), QLatin1String("\\/"));
    return text;
}

std::optional<QUrl> decodeUrl(const QVariant& v) {
    if (!isText(v))
        return std::nullopt;
    // Exceptions are off, so malformed text comes back as discarded. Address text without the JSON
    // quotes fails here too. The parse also turns each escaped slash back into a plain one.
    const auto parsed = nlohmann::json::parse(v.toString().toStdString(), nullptr, false);
    if (parsed.is_discarded() || !parsed.is_string())
        return std::nullopt;
    const QUrl url(QString::fromStdString(parsed.get<std::string>()), QUrl::StrictMode);
    if (!url.isValid() || url.isEmpty())
        return std::nullopt;
    return url;
}

QVariant encodeDate(const QDateTime& date) {
    return date.toUTC().toString(Qt::ISODateWithMs);
}

std::optional<QDateTime> decodeDate(const QVariant& v) {
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime();
    if (isText(v)) {
        const QDateTime date = QDateTime::fromString(v.toString(), Qt::ISODateWithMs);
        if (date.isValid())
            return date;
    }
    return std::nullopt;
}

QVariant encodeColor(const QColor& color) {
    if (!color.isValid())
        return {};
    return color.name(QColor::HexArgb);
}

std::optional<QColor> decodeColor(const QVariant& v) {
    if (!isText(v))
        return std::nullopt;
    const QString text = v.toString();
    // Qt also accepts colour names such as "red"; requiring the # keeps those out. Opaque red is
    // stored as "#ffff0000", alpha first.
    if (!text.startsWith(QLatin1Char('#')) || !QColor::isValidColorName(text))
        return std::nullopt;
    return QColor::fromString(text);
}

} // namespace SettingsCoding
