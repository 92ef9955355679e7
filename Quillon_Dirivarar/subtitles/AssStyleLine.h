// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

#include <optional>

// The ORI and TRA "Style:" lines of the preview's ASS style text
// (`previewer_ass_format`), read into the style editor's fields and written
// back. Every field is kept as the text it was written as, so a value the
// controls cannot show (a placeholder such as "${FontSize+20}", "4.5", a
// number outside a picker's items) goes back unchanged, and a control that
// changes writes its own field only.
namespace AssStyleLine {

enum class GenASSTarget { ori, tra };
// "Style: ORI" or "Style: TRA".
QString prefix(GenASSTarget target);

// Positions in a Style line, in the order of the ASS "Format" line.
enum Field : int {
    name = 0,
    fontName,
    fontSize,
    primaryColour,
    secondaryColour,
    outlineColour,
    backColour,
    bold,
    italic,
    underline,
    strikeOut,
    scaleX,
    scaleY,
    spacing,
    angle,
    borderStyle,
    outline,
    shadow,
    alignment,
    marginL,
    marginR,
    marginV,
    encoding
};
// The editor reads and writes the fields up to MarginV.
inline constexpr int kFieldsNeeded = marginV + 1;
// The fields the editor writes back; the others are never touched.
inline constexpr Field kEditedFields[] = {fontName,  primaryColour, secondaryColour, outlineColour, backColour, bold,
                                          italic,    underline,     spacing,         borderStyle,   outline,    shadow,
                                          alignment, marginL,       marginR,         marginV};

// The editor's fields of one line, as written there (index by Field).
struct AssStyle {
    QStringList fields;
    QString field(Field f) const { return f < fields.size() ? fields[f] : QString(); }
    void set(Field f, const QString& text);
    bool operator==(const AssStyle&) const = default;
};

// A line cut at every comma; empty fields are kept, so no later field moves.
QStringList splitFields(const QString& line);

struct LoadResult {
    std::optional<AssStyle> style; // none: no usable line for the target
    // Set when a line of the target has fewer fields than the editor needs;
    // such a line is left out of loads and writes.
    bool hadShortLine = false;
};
// The last complete line of the target decides.
LoadResult load(const QString& format, GenASSTarget target);
// The style's edited fields go into every complete line of the target; other
// lines, short ones and every line end ("\n" or "\r\n") stay as they were.
QString save(const QString& format, GenASSTarget target, const AssStyle& style);

// ---- Field values as the controls show them

// "0" is off; anything else (the usual "-1") is on.
bool isOn(const QString& field);
QString flagText(bool on);
// A decimal number with an optional sign and fraction; none for anything
// else (empty, a placeholder).
std::optional<double> number(const QString& field);
// A whole number as it is written in a field.
QString numberText(double value);
// "&H" and exactly eight hexadecimal digits (transparency, blue, green, red);
// anything else reads as the clear colour.
QColor colour(const QString& field);
QString colourText(const QColor& colour);

} // namespace AssStyleLine
