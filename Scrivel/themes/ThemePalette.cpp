// SPDX-License-Identifier: GPL-3.0-or-later
#include "scrivel/themes/ThemePalette.h"

#include "scrivel/HighlightName.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

namespace Scrivel {

ThemePalette::ThemePalette(const QString& path, const char* bundleName,
                           std::initializer_list<const char*> requiredNames)
    : m_bundleName(QString::fromLatin1(bundleName)) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("unable to find bundle named %s", bundleName);
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        qFatal("The colour table of %s is not a JSON object.", bundleName);
    const QJsonObject object = document.object();
    for (auto it = object.begin(); it != object.end(); ++it) {
        // A value that is not a colour counts as missing.
        const QColor colour = QColor::fromString(it.value().toString());
        if (colour.isValid())
            m_colours.insert(it.key(), colour);
    }
    // Every name is checked here, so a broken table stops the program when
    // the first theme of that palette is made, not at some later lookup.
    for (const char* name : requiredNames)
        colour(name);
}

QColor ThemePalette::colour(const char* name) const {
    const auto found = m_colours.constFind(QLatin1String(name));
    if (found == m_colours.cend())
        qFatal("The colour %s is missing from %s.", name, qPrintable(m_bundleName));
    return *found;
}

QColor withAlpha(QColor colour, double alpha) {
    colour.setAlphaF(static_cast<float>(alpha));
    return colour;
}

FontTraits boldKeywordTraits(const QString& highlightName) {
    return highlightNameFromCaptureName(highlightName) == HighlightName::keyword ? FontTraits{FontTraits::bold}
                                                                                 : FontTraits();
}

} // namespace Scrivel
