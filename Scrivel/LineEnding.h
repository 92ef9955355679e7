// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "scrivel/LineManager.h"

#include <QString>

#include <optional>

// The line-ending styles the editor knows, and the one that dominates the
// first lines of a freshly built line tree. A document keeps the endings it
// was given.
namespace Scrivel {

enum class LineEnding { lf, crlf, cr };

// "lf", "crlf", "cr"; from a raw value exactly (case-sensitive).
QString rawValue(LineEnding ending);
std::optional<LineEnding> lineEndingFromRawValue(const QString& raw);
// The characters it stands for.
QString symbol(LineEnding ending);

// Counts the recognised endings (CR, LF, CR LF) of up to 20 lines from the
// first, and answers the most frequent; a tie goes to lf, then crlf, then cr.
// None when no counted line carries one.
class LineEndingDetector {
public:
    LineEndingDetector(const LineManager& lineManager, const StringView& stringView)
        : m_lineManager(lineManager), m_stringView(stringView) {}
    std::optional<LineEnding> detect() const;

private:
    const LineManager& m_lineManager;
    const StringView& m_stringView;
};

} // namespace Scrivel
