// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "scrivel/ByteCount.h"
#include "scrivel/LineEnding.h"
#include "scrivel/LineManager.h"

#include <QList>
#include <QPair>
#include <QString>

// The one way the code editor's text changes: a UTF-16 range replaced by a
// text, the lines brought up to date, and the change told in bytes and line
// positions (for the incremental parser) and as lines (for the view).
namespace Scrivel {

struct TextChange {
    ByteRange byteRange;
    ByteCount bytesAdded;
    LinePosition oldEndLinePosition;
    LinePosition startLinePosition;
    LinePosition newEndLinePosition;
};

struct TextEditResult {
    TextChange textChange;
    LineChangeSet lineChangeSet;
    // Lines inserted or removed; edited lines alone do not count.
    bool didAddOrRemoveLines() const {
        return !lineChangeSet.insertedLines.isEmpty() || !lineChangeSet.removedLines.isEmpty();
    }
};

class TextEditHelper {
public:
    TextEditHelper(StringView& stringView, LineManager& lineManager, LineEnding lineEndings)
        : m_stringView(stringView), m_lineManager(lineManager), m_lineEndings(lineEndings) {}

    // The range must lie within the text; either side may be empty.
    TextEditResult replaceText(Utf16Range range, const QString& text);

private:
    StringView& m_stringView;
    LineManager& m_lineManager;
    LineEnding m_lineEndings;
};

enum class CharacterPairTrailingComponentDeletionMode { disabled = 0, immediatelyFollowingLeadingComponent = 1 };

// A character pair's two texts ("(" and ")").
struct CharacterPair {
    QString leading;
    QString trailing;
};

// A backward deletion of the range, widened over the trailing component of
// the first pair whose leading component is the deleted text, when it stands
// right after it and the mode asks for it.
Utf16Range widenedBackwardDeletion(const QString& text, Utf16Range range, const QList<CharacterPair>& pairs,
                                   CharacterPairTrailingComponentDeletionMode mode);

} // namespace Scrivel
