// SPDX-License-Identifier: GPL-3.0-or-later
#include "scrivel/LineEnding.h"

#include <array>

namespace Scrivel {

QString rawValue(LineEnding ending) {
    switch (ending) {
    case LineEnding::lf:
        return QStringLiteral("lf");
    case LineEnding::crlf:
        return QStringLiteral("crlf");
    case LineEnding::cr:
        return QStringLiteral("cr");
    }
    return {};
}

std::optional<LineEnding> lineEndingFromRawValue(const QString& raw) {
    for (LineEnding ending : {LineEnding::lf, LineEnding::crlf, LineEnding::cr})
        if (rawValue(ending) == raw)
            return ending;
    return std::nullopt;
}

QString symbol(LineEnding ending) {
    switch (ending) {
    case LineEnding::lf:
        return QStringLiteral("\n");
    case LineEnding::crlf:
        return QStringLiteral("\r\n");
    case LineEnding::cr:
        return QStringLiteral("\r");
    }
    return {};
}

std::optional<LineEnding> LineEndingDetector::detect() const {
    const qint64 sample = std::min<qint64>(m_lineManager.lineCount(), 20);
    std::array<qint64, 3> tally{0, 0, 0};
    qint64 counted = 0;
    for (Line line = m_lineManager.lineTree().first(); line && counted < sample; line = LineTree::next(line)) {
        const qint64 end = LineManager::location(line) + line->data.totalLength;
        const qint64 start = end - line->data.delimiterLength;
        if (start < 0 || m_stringView.length() < end || line->data.delimiterLength < 1)
            continue;
        const QString ending = m_stringView.substring({start, line->data.delimiterLength});
        const auto found = ending == u"\r"     ? std::optional(LineEnding::cr)
                           : ending == u"\n"   ? std::optional(LineEnding::lf)
                           : ending == u"\r\n" ? std::optional(LineEnding::crlf)
                                               : std::nullopt;
        if (!found)
            continue;
        ++tally[std::size_t(*found)];
        ++counted;
    }
    std::optional<LineEnding> best;
    for (LineEnding ending : {LineEnding::lf, LineEnding::crlf, LineEnding::cr})
        if (tally[std::size_t(ending)] > 0 && (!best || tally[std::size_t(ending)] > tally[std::size_t(*best)]))
            best = ending;
    return best;
}

} // namespace Scrivel
