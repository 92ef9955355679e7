// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "scrivel/FontTraits.h"

#include <QColor>
#include <QHash>
#include <QString>

#include <initializer_list>

// What the palette themes share: a table of named colours that ships inside
// the library, read once per process, and the rule that keywords are bold.
namespace Scrivel {

class ThemePalette {
public:
    // Reads the colour table at path (a JSON object of name to "#rrggbb").
    // A table that is missing, unreadable or without one of the required
    // names is a broken installation and stops the program; bundleName names
    // the palette in the message.
    ThemePalette(const QString& path, const char* bundleName, std::initializer_list<const char*> requiredNames);

    // The colour of that name; one the table lacks stops the program.
    QColor colour(const char* name) const;

private:
    QString m_bundleName;
    QHash<QString, QColor> m_colours;
};

// The colour with its alpha component replaced.
QColor withAlpha(QColor colour, double alpha);

// Bold for keyword names ("keyword", "keyword.control", ...), nothing else.
FontTraits boldKeywordTraits(const QString& highlightName);

} // namespace Scrivel
