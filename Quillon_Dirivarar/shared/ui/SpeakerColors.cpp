// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/ui/SpeakerColors.h"

#include "shared/ui/UiColors.h"

#include <algorithm>

namespace {

QString speakerColorsKey(const QString& name) {
    return name.trimmed().toLower();
}

} // namespace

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

quint64 speakerNameHash(const QString& text) {
    quint64 hash = 0xcbf29ce484222325ULL;
    for (char32_t scalar : text.toUcs4()) {
        hash ^= quint64(scalar);
        hash *= 0x100000001b3ULL;
    }
    return hash;
}

std::optional<int> speakerColorIndex(const QString& name, const QStringList& projectSpeakers) {
    const QString key = speakerColorsKey(name);
    if (key.isEmpty())
        return std::nullopt;
    QStringList known;
    for (const QString& speaker : projectSpeakers) {
        const QString k = speakerColorsKey(speaker);
        if (!k.isEmpty() && !known.contains(k))
            known.append(k);
    }
    // By scalar values of the composed forms: UTF-16 order would put a
    // character beyond the first plane before some of the first plane's.
    std::sort(known.begin(), known.end(), [](const QString& a, const QString& b) {
        const QList<uint> x = a.normalized(QString::NormalizationForm_C).toUcs4();
        const QList<uint> y = b.normalized(QString::NormalizationForm_C).toUcs4();
        return std::lexicographical_compare(x.begin(), x.end(), y.begin(), y.end());
    });
    const quint64 size = quint64(speakerColorPalette().size());
    if (const qsizetype at = known.indexOf(key); at >= 0)
        return int(quint64(at) % size);
    return int(speakerNameHash(key) % size);
}

QColor speakerColor(const QString& name, const QStringList& projectSpeakers) {
    const auto index = speakerColorIndex(name, projectSpeakers);
    if (!index)
        return {};
    const SpeakerPaletteEntry& entry = speakerColorPalette().at(*index);
    return UiColors::themed(entry.light, entry.dark);
}
