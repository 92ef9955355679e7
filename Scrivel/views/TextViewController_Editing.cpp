// SPDX-License-Identifier: GPL-3.0-or-later
#include "scrivel/EditorResources.h"
#include "scrivel/ts/TreeSitterInternalLanguageMode.h"
#include "scrivel/views/TextView.h"
#include "scrivel/views/TextViewController.h"
#include "scrivel/views/TextViewState.h"

#include <algorithm>

// Every change of the text, whatever starts it, ends in one core
// replacement that keeps storage, lines, language mode, line controllers,
// selection, layout and content size consistent; undoable changes register
// their inverse with the timed undo manager first.
namespace Scrivel {

// A negative length is turned forward and cut off at the start of the text: {5, -3} reads {2, 3}
// and {2, -5} reads {0, 2}. An empty range or one past the end gives no value rather than an empty
// string, so a caller must handle both.
std::optional<QString> TextViewController::textIn(Utf16Range range) const {
    if (range.length < 0) {
        const qint64 back = std::min(range.location, -range.length);
        range = {range.location - back, back};
    }
    if (range.location < 0 || range.length <= 0 || range.end() > document.length())
        return std::nullopt;
    return document.text().substring(range);
}

// Marked text wins over the selection, and without either the text goes at the end of the
// document.
Utf16Range TextViewController::rangeForInsertingText() const {
    if (markedRange)
        return *markedRange;
    if (const auto selection = normalizedSelection())
        return *selection;
    return {document.length(), 0};
}

// True means the typed text has been dealt with by moving the caret, and the caller must not
// insert it. The component is looked for right after the range, with the bounds checked before the
// text is read.
bool TextViewController::skipTrailingComponent(const CharacterPair& pair, Utf16Range range) {
    const qint64 length = pair.trailing.size();
    const Utf16Range after{range.end(), length};
    if (after.end() > document.length() || document.text().substring(after) != pair.trailing)
        return false;
    // Stepping over the closing component only makes sense at a caret: with
    // a selection, the typed character replaces it.
    const auto selection = normalizedSelection();
    if (!selection || selection->length != 0)
        return false;
    if (!textView().shouldSkipTrailingComponent(pair, range))
        return false;
    // With the caret at 4 in front of an existing closing bracket, typing that bracket moves the
    // caret to 5. The text stays as it is, so nothing is registered for undo.
    setSelectedRange(Utf16Range{selection->location + length, 0});
    return true;
}

// True means the pair is already in the text and the typed character must not be inserted again.
// The text is replaced at the selection but the new selection is counted from the range, so both
// have to start at the same place.
bool TextViewController::insertPair(const CharacterPair& pair, Utf16Range range) {
    if (!textView().shouldInsertCharacterPair(pair, range))
        return false;
    const auto selection = normalizedSelection();
    if (!selection)
        return false;
    if (selection->length > 0) {
        const auto selected = textIn(*selection);
        if (!selected)
            return false;
        replaceTextUndoably(*selection, pair.leading + *selected + pair.trailing);
        // The replacement leaves a caret behind the inserted text, so the selection is put back
        // afterwards, moved past the leading component: {3, 4} wrapped in single brackets becomes
        // {4, 4}.
        setSelectedRange(Utf16Range{range.location + pair.leading.size(), selection->length});
        return true;
    }
    replaceTextUndoably({selection->location, 0}, pair.leading + pair.trailing);
    setSelectedRange(Utf16Range{range.location + pair.leading.size(), 0});
    return true;
}

// False tells the caller to insert nothing, either because a pair was handled here or because the
// view refused. Trailing components are tried before leading ones: where both are the same
// character, such as a quote, typing it before an existing one steps over it instead of opening
// another pair.
bool TextViewController::shouldInsertText(const QString& text, Utf16Range range) {
    const auto trailing = std::find_if(m_characterPairs.begin(), m_characterPairs.end(),
                                       [&](const CharacterPair& pair) { return pair.trailing == text; });
    if (trailing != m_characterPairs.end() && skipTrailingComponent(*trailing, range))
        return false;
    const auto leading = std::find_if(m_characterPairs.begin(), m_characterPairs.end(),
                                      [&](const CharacterPair& pair) { return pair.leading == text; });
    if (leading != m_characterPairs.end() && insertPair(*leading, range))
        return false;
    return textView().shouldChangeText(range, text);
}

Utf16Range TextViewController::rangeForDeletingText(Utf16Range range) {
    // Deleting {7, 1} asks for the indentation that ends at 8, the end of the range, so that a
    // whole indent can go in one step.
    if (range.length == 1)
        if (const auto indentation = indentController.indentRangeBeforeLocation(range.location + 1))
            return *indentation;
    range = composedCharacterRange(range);
    // A deletion longer than the longest leading component cannot be removing just such a
    // component, so the search for its partner is skipped.
    if (characterPairTrailingComponentDeletionMode ==
            CharacterPairTrailingComponentDeletionMode::immediatelyFollowingLeadingComponent &&
        m_maximumLeadingLength > 0 && range.length <= m_maximumLeadingLength)
        range = widenedBackwardDeletion(document.text().string(), range, m_characterPairs,
                                        characterPairTrailingComponentDeletionMode);
    return range;
}

// The range is first clamped to the text, and the result is in document locations again. With a
// line starting at 100, {105, 1} is examined as {5, 1} in the window and 100 is added back at the
// end.
Utf16Range TextViewController::composedCharacterRange(Utf16Range range) const {
    const qint64 length = document.length();
    range.location = std::clamp<qint64>(range.location, 0, length);
    range.length = std::clamp<qint64>(range.length, 0, length - range.location);
    const Line first = document.lines().lineContaining(range.location);
    // The end of the range may fall on a later line than its start, so the window runs to the end
    // of that line.
    const Line last = document.lines().lineContaining(range.end());
    if (!first || !last)
        return range;
    const qint64 start = LineManager::location(first);
    const qint64 end = std::min(length, LineManager::location(last) + last->data.totalLength);
    const QString window = document.text().substring({start, end - start});
    const Utf16Range local = Scrivel::composedCharacterRange(window, Utf16Range{range.location - start, range.length});
    return {local.location + start, local.length};
}

// Each edited line with a controller is invalidated from the edit onwards: for an edit at 120, a
// line starting at 100 keeps its first 20 units, and one starting at 130 is invalidated from 0.
void TextViewController::handleLineChanges(const LineChangeSet& changes, bool didAddOrRemoveLines,
                                           qint64 editLocation) {
    if (didAddOrRemoveLines) {
        contentSizeService.resetCachedSizes();
        // Controllers and sizes are stored by line ID, so entries of removed lines have to go or
        // they would outlive their lines.
        for (auto it = changes.removedLines.constBegin(); it != changes.removedLines.constEnd(); ++it) {
            lineControllerStorage.removeLineController(it.key());
            contentSizeService.removeLine(it.key());
        }
    }
    const auto& visible = lineFragmentLayoutManager.visibleLineIDs();
    for (auto it = changes.editedLines.constBegin(); it != changes.editedLines.constEnd(); ++it) {
        // The set joins the changes of the edit and of the language mode, so a line can be listed
        // as both edited and removed.
        if (changes.removedLines.contains(it.key()))
            continue;
        LineController* controller = lineControllerStorage.existingLineController(it.key());
        if (!controller)
            continue;
        // The text before the edit is as it was.
        controller->invalidateAfterEdit(std::max<qint64>(0, editLocation - controller->location()));
        // Visible lines are coloured at once, so a keystroke never shows
        // its line in plain colours first; they are typeset down to the
        // viewport's bottom, as the layout pass would.
        if (visible.contains(it.key())) {
            // The width has to be set before typesetting, since the line's breaks depend on it.
            // The height passed below is counted from the line's top: a viewport bottom of 600, an
            // inset of 10 and a line top of 400 leave 190.
            controller->typesetter().constrainingWidth = lineFragmentLayoutManager.constrainingWidth();
            const double lineTop = LineManager::lineYPosition(controller->line());
            controller->prepareToDisplayString(false, lineFragmentLayoutManager.viewport.bottom() -
                                                          lineFragmentLayoutManager.textContainerInset.top() - lineTop);
        }
    }
    if (didAddOrRemoveLines)
        gutterWidthService.invalidateLineNumberWidth();
}

// The steps depend on their order: storage and lines change first, then the language mode hears of
// the change, then the lines touched by either are invalidated and laid out. No undo is
// registered, which lets undo and redo actions call this themselves.
void TextViewController::replaceText(Utf16Range range, const QString& text) {
    range.location = std::clamp<qint64>(range.location, 0, document.length());
    range.length = std::clamp<qint64>(range.length, 0, document.length() - range.location);
    // The caret is scrolled to once the text holds it, below.
    m_isReplacing = true;
    // The selection moves ahead of the text: appending 3 units to a text of 10 puts the caret at
    // 13 while the text still ends at 10. Code that runs meanwhile can ask isReplacing() before
    // reading at the caret.
    setSelectedRange(Utf16Range{range.location + text.size(), 0});
    m_isReplacing = false;
    TextEditHelper helper(document.text(), document.lines(), lineEndings);
    const TextEditResult result = helper.replaceText(range, text);
    LineChangeSet changes = result.lineChangeSet;
    // The language mode may report lines away from the edit, and these need new colours as well.
    changes.formUnion(document.languageMode->applyTextChange(result.textChange));
    handleLineChanges(changes, result.didAddOrRemoveLines(), range.location);
    layoutLines();
    caretLayoutManager.needsLayout = true;
    if (isAutomaticScrollEnabled && m_selectedRange && m_selectedRange->length == 0)
        textView().scrollRangeToVisible({m_selectedRange->location, 0});
    textView().textDidChange();
    if (result.didAddOrRemoveLines())
        invalidateContentSizeIfNeeded();
    textView().setNeedsLayout();
}

// The range must run forward and lie within the text, because the undo range is built from its
// location as given. Replacing 2 units at 4 with 3 new ones is undone by replacing {4, 3} and
// redone by replacing {4, 2}.
void TextViewController::replaceTextUndoably(Utf16Range range, const QString& text) {
    const QString old = textIn(range).value_or(QString());
    const qint64 location = range.location;
    const qint64 newLength = text.size();
    const std::optional<Utf16Range> selectionBefore = m_selectedRange;
    // The group stays open on return, so later edits join the same undo step until something ends
    // it.
    if (timedUndoManager.groupingLevel() < 1) {
        timedUndoManager.setActionName(EditorResources::typingUndoActionName());
        timedUndoManager.beginUndoGrouping();
    }
    timedUndoManager.setActionName(EditorResources::typingUndoActionName());
    // Shared by both actions: undo notes the selection it finds, and redo puts that selection
    // back.
    auto selectionAfter = std::make_shared<std::optional<Utf16Range>>();
    timedUndoManager.registerUndoAction(
        [this, location, newLength, old, selectionBefore, selectionAfter] {
            *selectionAfter = m_selectedRange;
            replaceText({location, newLength}, old);
            setSelectedRange(selectionBefore);
        },
        [this, location, oldLength = qint64(old.size()), text, selectionAfter] {
            replaceText({location, oldLength}, text);
            if (*selectionAfter)
                setSelectedRange(*selectionAfter);
        });
    replaceText(range, text);
}

// The selection is applied right after the edit. The registered undo action still restores the
// selection from before it.
void TextViewController::replaceTextUndoably(Utf16Range range, const QString& text,
                                             std::optional<Utf16Range> selectedRangeAfterUndo) {
    replaceTextUndoably(range, text);
    setSelectedRange(selectedRangeAfterUndo);
}

// Both callers put the new lines in place first, so that the longest line is tracked among those
// and not the old ones.
void TextViewController::resetLayoutAfterTextReplaced() {
    contentSizeService.forgetAllLineWidths();
    contentSizeService.resetCachedSizes();
    contentSizeService.trackInitialLongestLine();
    gutterWidthService.invalidateLineNumberWidth();
    highlightedRangeService.invalidateHighlightedRangeFragments();
}

// Setting an equal text returns early and leaves the selection, layout and undo stack alone.
void TextViewController::setText(const QString& text) {
    if (text == document.text().string())
        return;
    document.text().setString(text);
    document.languageMode->parseText(text);
    lineControllerStorage.removeAllLineControllers();
    document.lines().rebuildLines();
    if (m_selectedRange) {
        const qint64 length = text.size();
        const qint64 location = std::clamp<qint64>(m_selectedRange->location, 0, length);
        const qint64 end = std::clamp<qint64>(m_selectedRange->end(), 0, length);
        // Both ends are clamped separately: {8, 4} in a new text of 10 units becomes {8, 2}, and a
        // backward selection stays backward.
        setSelectedRange(Utf16Range{location, std::min(length, end - location)});
    }
    resetLayoutAfterTextReplaced();
    refreshLineControllers();
    caretLayoutManager.needsLayout = true;
    layoutLines();
    invalidateContentSizeIfNeeded();
    // Undo actions hold locations in the old text, so they are dropped unless the setting keeps
    // them.
    if (!preserveUndoStackWhenSettingString)
        timedUndoManager.removeAllActions();
    textView().setNeedsLayout();
}

QString TextViewController::textWithNormalizedLineEndings(const QString& text) const {
    // One pass, so that a CR LF pair is one break and never matched as a
    // lone CR or LF.
    const QString target = symbol(lineEndings);
    QString result;
    result.reserve(text.size());
    for (qint64 i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\r') {
            // The bounds check lets a CR at the very end count as a break of its own. With LF as
            // the target, a CR LF b CR c becomes a LF b LF c.
            if (i + 1 < text.size() && text.at(i + 1) == u'\n')
                ++i;
            result += target;
        } else if (c == u'\n') {
            result += target;
        } else {
            result += c;
        }
    }
    return result;
}

// The old text and selection are read before the document is rebound, as they cannot be recovered
// from it afterwards. The storage is shared with the state, so later edits show in the state's
// document too.
void TextViewController::setState(const TextViewState& state, bool addUndoAction) {
    const QString old = document.text().string();
    const std::optional<Utf16Range> selectionBefore = m_selectedRange;
    // The state's own storage, lines and mode become the view's, so the
    // parser and the lines keep reading the text that edits change.
    document.stringView = state.document().stringView;
    document.lineManager = state.document().lineManager;
    document.languageMode = state.document().languageMode;
    // The state was built without a controller, so its mode is given this controller's
    // highlighting thread here.
    if (auto* treeSitter = dynamic_cast<TreeSitterInternalLanguageMode*>(document.languageMode.get()))
        treeSitter->setHighlightPool(&highlightPool);
    m_theme = state.theme();
    applyThemeToChildren();
    lineControllerStorage.removeAllLineControllers();
    // The state measured its lines without the view's line spacing: give
    // them the view's estimate, or the first scroll would land short.
    const double estimate = baseLineHeight() * m_lineHeightMultiplier;
    // Both the estimate and the height in the tree's root are compared, so the heights are
    // rewritten just when one of them differs.
    if (document.lines().estimatedLineHeight != estimate ||
        document.lines().lineTree().root()->data.lineHeight != estimate)
        document.lines().setAllLineHeights(estimate);
    resetLayoutAfterTextReplaced();
    const QString now = document.text().string();
    if (m_selectedRange) {
        const qint64 length = now.size();
        const qint64 location = std::clamp<qint64>(m_selectedRange->location, 0, length);
        const qint64 end = std::clamp<qint64>(m_selectedRange->end(), 0, length);
        // The length is kept from going negative here, so a backward selection becomes a caret at
        // its location.
        m_selectedRange = Utf16Range{location, std::max<qint64>(0, end - location)};
        selectionDidChange();
    }
    if (addUndoAction && now != old) {
        // Ending the open group first keeps the swap from being undone together with earlier
        // typing.
        timedUndoManager.endUndoGrouping();
        timedUndoManager.setActionName(EditorResources::typingUndoActionName());
        timedUndoManager.beginUndoGrouping();
        timedUndoManager.registerUndoAction(
            [this, old, length = qint64(now.size()), selectionBefore] {
                // Undo brings back the text and selection; the new state's theme and language mode
                // stay in use.
                replaceText({0, length}, old);
                setSelectedRange(selectionBefore);
            },
            [this, now, length = qint64(old.size())] {
                replaceText({0, length}, now);
            });
        timedUndoManager.endUndoGrouping();
    } else if (!addUndoAction) {
        // Without an undo action the stack is emptied even if the text is unchanged.
        timedUndoManager.removeAllActions();
    }
    caretLayoutManager.needsLayout = true;
    lineFragmentLayoutManager.needsLayout = true;
    // The pointer is tested directly because textView() stops the program when there is no view.
    if (m_textView) {
        invalidateContentSizeIfNeeded();
        m_textView->setNeedsLayout();
    }
}

} // namespace Scrivel
