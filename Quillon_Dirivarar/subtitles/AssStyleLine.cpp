// SPDX-License-Identifier: GPL-3.0-or-later
#include "subtitles/AssStyleLine.h"

#include "velkkit/Colours.h"

#include <QRegularExpression>

namespace AssStyleLine {

// Finds the style lines of one target in an ASS text, cuts them into fields and puts edited fields
// back. load and save walk the text alike: split at line feeds, set a carriage return aside, match
// the prefix, skip lines with too few fields. So save writes to the same lines that load accepts.
// The value functions at the end translate single fields for the controls.
QString prefix(GenASSTarget target) {
    return target == GenASSTarget::ori ? QStringLiteral("Style: ORI") : QStringLiteral("Style: TRA");
}

// Pads with empty fields up to the position: setting bold (7) in an empty style leaves eight
// fields.
void AssStyle::set(Field f, const QString& text) {
    while (fields.size() <= f)
        fields.append(QString());
    fields[f] = text;
}

QStringList splitFields(const QString& line) {
    return line.split(u',', Qt::KeepEmptyParts);
}

namespace {

// A line without its "\r" of a Windows line end, and that end.
std::pair<QString, QString> withoutCarriageReturn(const QString& line) {
    if (line.endsWith(u'\r'))
        return {line.chopped(1), QStringLiteral("\r")};
    return {line, QString()};
}

} // namespace

LoadResult load(const QString& format, GenASSTarget target) {
    LoadResult result;
    const QString start = prefix(target);
    for (const QString& raw : format.split(u'\n')) {
        const QString line = withoutCarriageReturn(raw).first;
        if (!line.startsWith(start))
            continue;
        const QStringList fields = splitFields(line);
        if (fields.size() < kFieldsNeeded) {
            result.hadShortLine = true;
            continue;
        }
        // Each complete line replaces the one before. hadShortLine stays set even when a style is
        // found.
        result.style = AssStyle{fields};
    }
    return result;
}

QString save(const QString& format, GenASSTarget target, const AssStyle& style) {
    const QString start = prefix(target);
    QStringList lines = format.split(u'\n');
    for (QString& raw : lines) {
        const auto [line, end] = withoutCarriageReturn(raw);
        if (!line.startsWith(start))
            continue;
        QStringList fields = splitFields(line);
        if (fields.size() < kFieldsNeeded)
            continue;
        // A field missing from the style would be written as empty text, so pass a style that load
        // returned.
        for (const Field f : kEditedFields)
            fields[f] = style.field(f);
        raw = fields.join(u',') + end;
    }
    return lines.join(u'\n');
}

bool isOn(const QString& field) {
    return field != QLatin1String("0");
}

QString flagText(bool on) {
    return on ? QStringLiteral("-1") : QStringLiteral("0");
}

std::optional<double> number(const QString& field) {
    static const QRegularExpression pattern(QStringLiteral("\\A[+-]?([0-9]+(\\.[0-9]*)?|\\.[0-9]+)\\z"));
    if (!pattern.match(field).hasMatch())
        return std::nullopt;
    bool ok = false;
    const double value = field.toDouble(&ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

QString numberText(double value) {
    // Fifteen significant digits hide binary rounding: 0.1 + 0.2 is written as "0.3".
    return QString::number(value, 'g', 15);
}

QColor colour(const QString& field) {
    static const QRegularExpression pattern(QStringLiteral("\\A&H[0-9A-Fa-f]{8}\\z"));
    if (!pattern.match(field).hasMatch())
        return QColor(0, 0, 0, 0);
    return Color::fromAssText(field);
}

QString colourText(const QColor& colour) {
    return Color::assText(colour);
}

} // namespace AssStyleLine
