// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/ui/FontNames.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QHash>
#include <QRawFont>
#include <QStringDecoder>
#include <QtEndian>

namespace FontNames {

namespace {

// Translates between installed fonts and PostScript names, in both directions. postScriptName
// takes the name from the font's own "name" table and composes one from family and style when the
// table gives none. facesByName runs that same function over the installed faces, so the keys
// fontNamed searches are spelled as postScriptName spells them. The index is shared by later
// lookups, while regularFont works from the font database alone.
constexpr quint16 postScriptNameId = 6;

quint16 read16(const QByteArray& data, qsizetype at) {
    return qFromBigEndian<quint16>(reinterpret_cast<const uchar*>(data.constData() + at));
}

// Reads name 6 from an OpenType "name" table: Unicode or Windows records hold
// UTF-16BE text, Macintosh records single-byte text.
QString nameFromTable(const QByteArray& table) {
    // The header takes six bytes; a shorter table, or none, gives an empty name, which sends
    // postScriptName to its fallback.
    if (table.size() < 6)
        return {};
    const quint16 count = read16(table, 2);
    const quint16 storage = read16(table, 4);
    QString macName;
    for (quint16 i = 0; i < count; ++i) {
        // Records of 12 bytes follow the 6-byte header, so record 2 starts at 6 + 24 = 30.
        const qsizetype record = 6 + qsizetype(i) * 12;
        // A table cut short ends the search, but a Macintosh name found before the cut is still
        // returned.
        if (record + 12 > table.size())
            break;
        const quint16 platform = read16(table, record);
        const quint16 nameId = read16(table, record + 6);
        const quint16 length = read16(table, record + 8);
        const quint16 offset = read16(table, record + 10);
        // The sum of two 16-bit values can pass 65535, so it is formed in the wider type before
        // the bounds check.
        const qsizetype start = qsizetype(storage) + offset;
        if (nameId != postScriptNameId || start + length > table.size())
            continue;
        const QByteArray bytes = table.mid(start, length);
        // The first Unicode or Windows name wins at once; a Macintosh one is only kept aside,
        // since a better record may follow.
        if (platform == 0 || platform == 3) {
            auto decode = QStringDecoder(QStringDecoder::Utf16BE);
            return QString(decode(bytes));
        }
        if (platform == 1 && macName.isEmpty())
            macName = QString::fromLatin1(bytes);
    }
    return macName;
}

QString styleOf(const QFont& font) {
    return QFontInfo(font).styleName();
}

QString regularStyle(const QString& family) {
    const QStringList styles = QFontDatabase::styles(family);
    for (const QString& style : styles) {
        if (QFontDatabase::weight(family, style) == QFont::Normal && !QFontDatabase::italic(family, style))
            return style;
    }
    for (const QString& style : styles) {
        if (!QFontDatabase::italic(family, style))
            return style;
    }
    return styles.isEmpty() ? QString() : styles.first();
}

struct Face {
    QString family;
    QString style;
};

// Built once, on first use: every installed face by its PostScript name.
const QHash<QString, Face>& facesByName() {
    // Faces installed after the first call are not found until the program starts again. The size
    // of 12 does not affect the names.
    static const QHash<QString, Face> faces = [] {
        QHash<QString, Face> result;
        for (const QString& family : QFontDatabase::families()) {
            for (const QString& style : QFontDatabase::styles(family)) {
                const QString name = postScriptName(QFontDatabase::font(family, style, 12));
                // When two faces give the same name, the first one listed keeps it.
                if (!name.isEmpty() && !result.contains(name))
                    result.insert(name, {family, style});
            }
        }
        return result;
    }();
    return faces;
}

} // namespace

QString postScriptName(const QFont& font) {
    const QString fromTable = nameFromTable(QRawFont::fromFont(font).fontTable("name"));
    if (!fromTable.isEmpty())
        return fromTable;
    // A bold italic face of "Some Sans" becomes "SomeSans-BoldItalic"; the style "Regular" adds no
    // suffix.
    QString name = QFontInfo(font).family().remove(QLatin1Char(' '));
    const QString style = styleOf(font).remove(QLatin1Char(' '));
    if (!style.isEmpty() && style != QLatin1String("Regular"))
        name += QLatin1Char('-') + style;
    return name;
}

std::optional<QFont> fontNamed(const QString& name, double pointSize) {
    if (name.isEmpty())
        return std::nullopt;
    const auto& faces = facesByName();
    const auto found = faces.find(name);
    if (found == faces.end())
        return std::nullopt;
    // The database call takes whole points only, so 10.5 goes in as 10 and the next line restores
    // the fraction.
    QFont font = QFontDatabase::font(found->family, found->style, static_cast<int>(pointSize));
    font.setPointSizeF(pointSize);
    return font;
}

std::optional<QFont> regularFont(const QString& family, double pointSize) {
    if (QFontDatabase::styles(family).isEmpty())
        return std::nullopt;
    QFont font = QFontDatabase::font(family, regularStyle(family), static_cast<int>(pointSize));
    font.setPointSizeF(pointSize);
    return font;
}

} // namespace FontNames
