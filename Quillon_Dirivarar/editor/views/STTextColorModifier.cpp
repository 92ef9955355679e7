// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/views/STTextColorModifier.h"

#include "shared/ui/UiColors.h"

#include <algorithm>

QColor TextLook::resolved(const QColor& textColor) const {
    QColor c = color.isValid() ? color : textColor;
    if (emphasis == 2)
        c.setAlphaF(c.alphaF() * 0.6);
    else if (emphasis >= 3)
        c.setAlphaF(c.alphaF() * 0.35);
    return c;
}

const QList<SpeakerPaletteEntry>& speakerColorPalette() {
    static const QList<SpeakerPaletteEntry> palette = {
        {QColor("#F43F5E"), QColor("#FB7185")}, {QColor("#06B6D4"), QColor("#FB923C")},
        {QColor("#9333EA"), QColor("#C084FC")}, {QColor("#16A34A"), QColor("#4ADE80")},
        {QColor("#2563EB"), QColor("#60A5FA")}, {QColor("#14B8A6"), QColor("#22D3EE")},
        {QColor("#EAB308"), QColor("#FBBF24")}, {QColor("#EA580C"), QColor("#5EEAD4")},
        {QColor("#7C3AED"), QColor("#A78BFA")}, {QColor("#B91C1C"), QColor("#EF4444")},
    };
    return palette;
}

std::optional<int> speakerColorIndex(const QString& name, const QStringList& projectSpeakers) {
    const QString key = name.trimmed().toLower();
    if (key.isEmpty())
        return std::nullopt;
    QStringList known;
    for (const QString& s : projectSpeakers) {
        const QString k = s.trimmed().toLower();
        if (!k.isEmpty() && !known.contains(k))
            known.append(k);
    }
    std::sort(known.begin(), known.end());
    const qsizetype size = speakerColorPalette().size();
    if (const qsizetype at = known.indexOf(key); at >= 0)
        return int(at % size);
    quint64 hash = 0xcbf29ce484222325ULL;
    for (char32_t scalar : key.toUcs4()) {
        hash ^= quint64(scalar);
        hash *= 0x100000001b3ULL;
    }
    return int(hash % quint64(size));
}

QColor speakerColor(const QString& name, const QStringList& projectSpeakers) {
    const auto index = speakerColorIndex(name, projectSpeakers);
    if (!index)
        return {};
    const SpeakerPaletteEntry& entry = speakerColorPalette().at(*index);
    return UiColors::themed(entry.light, entry.dark);
}

namespace STTextColorModifier {

TextLook sourceText(const RSubtitle& row, const RTask& task, const QStringList& projectSpeakers) {
    TextLook look;
    if (row.erased) {
        look.emphasis = 3;
        look.strikeOut = true;
    } else if (task.showSpeaker) {
        look.color = speakerColor(row.speaker, projectSpeakers);
    } else if (row.highlight) {
        look.color = UiColors::systemBlue();
    }
    // Dimmed while translations show, relative to the colour chosen above.
    if (task.showText1)
        look.emphasis = std::max(look.emphasis, 2);
    return look;
}

TextLook sourceField(const RTask& task) {
    TextLook look;
    if (task.showText1)
        look.emphasis = 2;
    return look;
}

TextLook translationText(const RSubtitle& row) {
    TextLook look;
    if (row.erased) {
        look.emphasis = 3;
        look.strikeOut = true;
    } else if (row.highlight) {
        look.color = UiColors::systemBlue();
    }
    return look;
}

} // namespace STTextColorModifier
