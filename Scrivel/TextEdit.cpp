// SPDX-License-Identifier: GPL-3.0-or-later
#include "scrivel/TextEdit.h"

#include <algorithm>

namespace Scrivel {

namespace {
LinePosition requiredPosition(const LineManager& lines, qint64 location) {
    const auto position = lines.linePosition(location);
    if (!position)
        qFatal("An edit outside the text.");
    return *position;
}
} // namespace

TextEditResult TextEditHelper::replaceText(Utf16Range range, const QString& text) {
    (void)m_lineEndings;
    const qint64 added = text.size();
    const LinePosition oldEnd = requiredPosition(m_lineManager, range.end());
    m_stringView.replaceCharacters(range, text);
    LineChangeSet changes = m_lineManager.removeCharacters(range);
    changes.formUnion(m_lineManager.insertText(text, range.location));
    TextChange change{ByteRange::ofUtf16(range.location, range.length), ByteCount::ofUtf16(added), oldEnd,
                      requiredPosition(m_lineManager, range.location),
                      requiredPosition(m_lineManager, range.location + added)};
    return {change, changes};
}

Utf16Range widenedBackwardDeletion(const QString& text, Utf16Range range, const QList<CharacterPair>& pairs,
                                   CharacterPairTrailingComponentDeletionMode mode) {
    if (mode != CharacterPairTrailingComponentDeletionMode::immediatelyFollowingLeadingComponent)
        return range;
    qsizetype longest = 0;
    for (const CharacterPair& pair : pairs)
        longest = std::max(longest, pair.leading.size());
    if (longest <= 0 || longest < range.length || range.location < 0 || range.end() > text.size())
        return range;
    const QString deleted = text.mid(range.location, range.length);
    for (const CharacterPair& pair : pairs) {
        if (pair.leading != deleted)
            continue;
        const qint64 c = pair.trailing.size();
        if (c >= 1 && range.end() + c <= text.size() && text.mid(range.end(), c) == pair.trailing)
            return {range.location, range.length + c};
        return range;
    }
    return range;
}

} // namespace Scrivel
