// SPDX-License-Identifier: GPL-3.0-or-later
#include "scrivel/views/FindBar.h"
#include "scrivel/views/TextView.h"
#include "scrivel/views/TextViewController.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QScrollBar>

#include <algorithm>

// The view's keys and commands: moves and selection changes through the
// navigation and selection services, edits through the controller's
// undoable replacement, the clipboard and the find bar.
namespace Scrivel {

namespace {

bool textViewInputIsTypedText(const QKeyEvent* event) {
    if (event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier))
        return false;
    const QString text = event->text();
    if (text.isEmpty())
        return false;
    for (const QChar c : text)
        if (c.category() == QChar::Other_Control)
            return false;
    return true;
}

} // namespace

void TextView::resetLineMemory() {
    m_controller->navigationService.resetLineMemory();
}

bool TextView::handleShortcut(QKeyEvent* event) {
    using K = QKeySequence;
    using D = TextDirection;
    struct Binding {
        K::StandardKey key;
        std::function<void()> run;
    };
    const Binding bindings[] = {
        {K::MoveToNextChar, [this] { moveRight(); }},
        {K::MoveToPreviousChar, [this] { moveLeft(); }},
        {K::MoveToNextWord, [this] { moveWordRight(); }},
        {K::MoveToPreviousWord, [this] { moveWordLeft(); }},
        {K::MoveToNextLine, [this] { moveDown(); }},
        {K::MoveToPreviousLine, [this] { moveUp(); }},
        {K::MoveToStartOfLine, [this] { moveToBeginningOfLine(); }},
        {K::MoveToEndOfLine, [this] { moveToEndOfLine(); }},
        {K::MoveToStartOfBlock, [this] { moveToBeginningOfParagraph(); }},
        {K::MoveToEndOfBlock, [this] { moveToEndOfParagraph(); }},
        {K::MoveToStartOfDocument, [this] { moveToBeginningOfDocument(); }},
        {K::MoveToEndOfDocument, [this] { moveToEndOfDocument(); }},
        {K::MoveToNextPage, [this] { movePageDown(false); }},
        {K::MoveToPreviousPage, [this] { movePageUp(false); }},
        {K::SelectNextChar, [this] { moveAndModifySelection(SelectionStepGranularity::character, D::forward); }},
        {K::SelectPreviousChar, [this] { moveAndModifySelection(SelectionStepGranularity::character, D::backward); }},
        {K::SelectNextWord, [this] { moveAndModifySelection(SelectionStepGranularity::word, D::forward); }},
        {K::SelectPreviousWord, [this] { moveAndModifySelection(SelectionStepGranularity::word, D::backward); }},
        {K::SelectNextLine, [this] { moveAndModifySelection(SelectionStepGranularity::line, D::forward); }},
        {K::SelectPreviousLine, [this] { moveAndModifySelection(SelectionStepGranularity::line, D::backward); }},
        {K::SelectStartOfLine, [this] { moveToBoundaryAndModifySelection(SelectionBoundary::line, D::backward); }},
        {K::SelectEndOfLine, [this] { moveToBoundaryAndModifySelection(SelectionBoundary::line, D::forward); }},
        {K::SelectStartOfBlock,
         [this] { moveToBoundaryAndModifySelection(SelectionBoundary::paragraph, D::backward); }},
        {K::SelectEndOfBlock, [this] { moveToBoundaryAndModifySelection(SelectionBoundary::paragraph, D::forward); }},
        {K::SelectStartOfDocument,
         [this] { moveToBoundaryAndModifySelection(SelectionBoundary::document, D::backward); }},
        {K::SelectEndOfDocument, [this] { moveToBoundaryAndModifySelection(SelectionBoundary::document, D::forward); }},
        {K::SelectNextPage, [this] { movePageDown(true); }},
        {K::SelectPreviousPage, [this] { movePageUp(true); }},
        {K::DeleteStartOfWord, [this] { deleteWordBackward(); }},
        {K::DeleteEndOfWord, [this] { deleteWordForward(); }},
        {K::Delete, [this] { deleteForward(); }},
        {K::Backspace, [this] { deleteBackward(); }},
        {K::InsertParagraphSeparator, [this] { insertNewline(); }},
        {K::InsertLineSeparator, [this] { insertNewline(); }},
        {K::SelectAll, [this] { selectAll(); }},
        {K::Copy, [this] { copy(); }},
        {K::Cut, [this] { cut(); }},
        {K::Paste, [this] { paste(); }},
        {K::Undo, [this] { undo(); }},
        {K::Redo, [this] { redo(); }},
        {K::Find, [this] { performTextFinderAction(TextFinderAction::showFindInterface); }},
        {K::FindNext, [this] { performTextFinderAction(TextFinderAction::nextMatch); }},
        {K::FindPrevious, [this] { performTextFinderAction(TextFinderAction::previousMatch); }},
        {K::Replace, [this] { performTextFinderAction(TextFinderAction::showReplaceInterface); }},
    };
    for (const Binding& binding : bindings) {
        if (event->matches(binding.key)) {
            binding.run();
            return true;
        }
    }
    return false;
}

void TextView::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && m_findBar->isVisible()) {
        performTextFinderAction(TextFinderAction::hideFindInterface);
        return;
    }
    if (event->key() == Qt::Key_Backspace && !(event->modifiers() & Qt::ControlModifier)) {
        deleteBackward();
        return;
    }
    if (handleShortcut(event))
        return;
    if (event->key() == Qt::Key_Tab && !(event->modifiers() & ~Qt::KeypadModifier)) {
        insertTab();
        return;
    }
    if (textViewInputIsTypedText(event)) {
        insertText(event->text());
        return;
    }
    QAbstractScrollArea::keyPressEvent(event);
}

void TextView::inputMethodEvent(QInputMethodEvent* event) {
    // Composed text counts once committed; a preedit alone changes nothing.
    if (!event->commitString().isEmpty())
        insertText(event->commitString());
    event->accept();
}

QVariant TextView::inputMethodQuery(Qt::InputMethodQuery query) const {
    switch (query) {
    case Qt::ImEnabled:
        return true;
    case Qt::ImCursorRectangle: {
        const QRectF caret = m_controller->caretLayoutManager.caretRect;
        return QRectF(viewportPoint(caret.topLeft()) + viewport()->pos(), caret.size());
    }
    case Qt::ImFont:
        return m_controller->theme()->font;
    case Qt::ImCursorPosition:
    case Qt::ImAnchorPosition: {
        const Utf16Range range = selectedRange();
        const Line line = m_controller->document.lines().lineContaining(range.location);
        return line ? int(range.location - LineManager::location(line)) : 0;
    }
    case Qt::ImSurroundingText: {
        const Line line = m_controller->document.lines().lineContaining(selectedRange().location);
        return line ? m_controller->document.text().substring({LineManager::location(line), line->data.length()})
                    : QString();
    }
    default:
        return QAbstractScrollArea::inputMethodQuery(query);
    }
}

// Moves

void TextView::moveLeft() {
    resetLineMemory();
    const auto selection = m_controller->normalizedSelection();
    if (!selection)
        return;
    const qint64 to = selection->length == 0 ? m_controller->navigationService.characterStep(selection->location, 1,
                                                                                             TextDirection::backward)
                                             : selection->location;
    m_controller->setSelectedRange(Utf16Range{to, 0});
}

void TextView::moveRight() {
    resetLineMemory();
    const auto selection = m_controller->normalizedSelection();
    if (!selection)
        return;
    const qint64 to = selection->length == 0 ? m_controller->navigationService.characterStep(selection->location, 1,
                                                                                             TextDirection::forward)
                                             : selection->end();
    m_controller->setSelectedRange(Utf16Range{to, 0});
}

void TextView::moveUp() {
    const auto selection = m_controller->normalizedSelection();
    if (!selection)
        return;
    layoutIfNeeded();
    const qint64 to = m_controller->navigationService.verticalMove(selection->location, 1, TextDirection::backward);
    m_controller->setSelectedRange(Utf16Range{to, 0});
}

void TextView::moveDown() {
    const auto selection = m_controller->normalizedSelection();
    if (!selection)
        return;
    layoutIfNeeded();
    const qint64 to = m_controller->navigationService.verticalMove(selection->location, 1, TextDirection::forward);
    m_controller->setSelectedRange(Utf16Range{to, 0});
}

void TextView::movePageUp(bool modifySelection) {
    const double rowHeight = std::max(1.0, m_controller->baseLineHeight() * m_controller->lineHeightMultiplier());
    const qint64 rows = std::max<qint64>(1, qint64(viewport()->height() / rowHeight) - 1);
    verticalScrollBar()->setValue(verticalScrollBar()->value() - int(rows * rowHeight));
    for (qint64 i = 0; i < rows; ++i) {
        if (modifySelection)
            moveAndModifySelection(SelectionStepGranularity::line, TextDirection::backward);
        else
            moveUp();
    }
}

void TextView::movePageDown(bool modifySelection) {
    const double rowHeight = std::max(1.0, m_controller->baseLineHeight() * m_controller->lineHeightMultiplier());
    const qint64 rows = std::max<qint64>(1, qint64(viewport()->height() / rowHeight) - 1);
    verticalScrollBar()->setValue(verticalScrollBar()->value() + int(rows * rowHeight));
    for (qint64 i = 0; i < rows; ++i) {
        if (modifySelection)
            moveAndModifySelection(SelectionStepGranularity::line, TextDirection::forward);
        else
            moveDown();
    }
}

void TextView::moveWordLeft() {
    resetLineMemory();
    const auto selection = m_controller->normalizedSelection();
    if (!selection)
        return;
    StringTokenizer tokenizer = m_controller->stringTokenizer();
    m_controller->setSelectedRange(
        Utf16Range{tokenizer.wordBoundary(selection->location, 1, TextDirection::backward), 0});
}

void TextView::moveWordRight() {
    resetLineMemory();
    const auto selection = m_controller->normalizedSelection();
    if (!selection)
        return;
    StringTokenizer tokenizer = m_controller->stringTokenizer();
    m_controller->setSelectedRange(Utf16Range{tokenizer.wordBoundary(selection->end(), 1, TextDirection::forward), 0});
}

void TextView::moveToBeginningOfLine() {
    resetLineMemory();
    const auto selection = m_controller->normalizedSelection();
    if (!selection)
        return;
    layoutIfNeeded();
    StringTokenizer tokenizer = m_controller->stringTokenizer();
    const auto to = tokenizer.lineFragmentBoundary(selection->location, TextDirection::backward);
    m_controller->setSelectedRange(Utf16Range{to.value_or(selection->location), 0});
}

void TextView::moveToEndOfLine() {
    resetLineMemory();
    const auto selection = m_controller->normalizedSelection();
    if (!selection)
        return;
    layoutIfNeeded();
    StringTokenizer tokenizer = m_controller->stringTokenizer();
    const auto to = tokenizer.lineFragmentBoundary(selection->end(), TextDirection::forward);
    m_controller->setSelectedRange(Utf16Range{to.value_or(selection->end()), 0});
}

void TextView::moveToBeginningOfParagraph() {
    resetLineMemory();
    const auto selection = m_controller->normalizedSelection();
    if (!selection)
        return;
    StringTokenizer tokenizer = m_controller->stringTokenizer();
    m_controller->setSelectedRange(
        Utf16Range{tokenizer.paragraphBoundary(selection->location, TextDirection::backward), 0});
}

void TextView::moveToEndOfParagraph() {
    resetLineMemory();
    const auto selection = m_controller->normalizedSelection();
    if (!selection)
        return;
    StringTokenizer tokenizer = m_controller->stringTokenizer();
    m_controller->setSelectedRange(
        Utf16Range{tokenizer.paragraphBoundary(selection->end(), TextDirection::forward), 0});
}

void TextView::moveToBeginningOfDocument() {
    resetLineMemory();
    if (!m_controller->selectedRange())
        return;
    m_controller->setSelectedRange(Utf16Range{0, 0});
}

void TextView::moveToEndOfDocument() {
    resetLineMemory();
    if (!m_controller->selectedRange())
        return;
    m_controller->setSelectedRange(Utf16Range{m_controller->document.length(), 0});
}

void TextView::moveAndModifySelection(SelectionStepGranularity granularity, TextDirection direction) {
    if (granularity != SelectionStepGranularity::line)
        resetLineMemory();
    const auto selection = m_controller->selectedRange();
    if (!selection)
        return;
    layoutIfNeeded();
    m_controller->setSelectedRange(m_controller->selectionService.extendedRange(*selection, granularity, direction));
}

void TextView::moveToBoundaryAndModifySelection(SelectionBoundary boundary, TextDirection direction) {
    resetLineMemory();
    const auto selection = m_controller->selectedRange();
    if (!selection)
        return;
    layoutIfNeeded();
    m_controller->setSelectedRange(m_controller->selectionService.extendedRange(*selection, boundary, direction));
}

// Edits

void TextView::deleteBackward() {
    TextViewController& c = *m_controller;
    std::optional<Utf16Range> range = c.markedRange ? c.markedRange : c.normalizedSelection();
    if (!range || (range->location < 1 && range->length < 1))
        return;
    if (range->length == 0)
        range = Utf16Range{range->location - 1, 1};
    const Utf16Range asked = *range;
    const Utf16Range widened = c.rangeForDeletingText(asked);
    if (c.markedRange && *c.markedRange == widened)
        c.markedRange.reset();
    if (!c.shouldInsertText(QString(), widened))
        return;
    // A deleted selection is an undo step of its own; single characters
    // join the running typing group.
    if (asked.length > 1) {
        c.timedUndoManager.endUndoGrouping();
        c.timedUndoManager.beginUndoGrouping();
    }
    c.replaceTextUndoably(widened, QString());
    if (asked.length > 1)
        c.timedUndoManager.endUndoGrouping();
}

void TextView::deleteForward() {
    const auto selection = m_controller->normalizedSelection();
    if (!selection)
        return;
    if (selection->length == 0) {
        if (selection->location >= m_controller->document.length())
            return;
        const Utf16Range next = m_controller->composedCharacterRange({selection->location, 1});
        m_controller->setSelectedRange(
            Utf16Range{selection->location, std::max<qint64>(1, next.end() - selection->location)});
    }
    deleteBackward();
}

void TextView::deleteWordBackward() {
    const auto selection = m_controller->selectedRange();
    if (!selection)
        return;
    if (selection->length != 0) {
        deleteBackward();
        return;
    }
    StringTokenizer tokenizer = m_controller->stringTokenizer();
    const qint64 caret = selection->location;
    qint64 t = caret;
    if (tokenizer.isWordBoundary(t, TextDirection::backward))
        t = std::clamp<qint64>(t - 1, 0, m_controller->document.length());
    while (!tokenizer.isWordBoundary(t, TextDirection::backward) && t != 0)
        --t;
    if (t == caret)
        return;
    m_controller->setSelectedRange(Utf16Range{t, caret - t});
    deleteBackward();
}

void TextView::deleteWordForward() {
    const auto selection = m_controller->selectedRange();
    if (!selection)
        return;
    if (selection->length != 0) {
        deleteBackward();
        return;
    }
    StringTokenizer tokenizer = m_controller->stringTokenizer();
    const qint64 length = m_controller->document.length();
    const qint64 caret = selection->location;
    qint64 t = caret;
    if (tokenizer.isWordBoundary(t, TextDirection::forward))
        t = std::min(t + 1, length);
    while (!tokenizer.isWordBoundary(t, TextDirection::forward) && t != length)
        ++t;
    if (t == caret)
        return;
    m_controller->setSelectedRange(Utf16Range{caret, t - caret});
    deleteBackward();
}

void TextView::insertNewline() {
    const QString lineBreak = symbol(m_controller->lineEndings);
    const Utf16Range range = m_controller->rangeForInsertingText();
    if (!m_controller->shouldInsertText(lineBreak, range))
        return;
    m_controller->indentController.insertLineBreak(range, lineBreak);
}

void TextView::insertTab() {
    const IndentStrategy strategy = m_controller->indentStrategy();
    const QString tab =
        strategy.kind == IndentStrategy::Kind::tab ? QStringLiteral("\t") : QString(int(strategy.length), u' ');
    const Utf16Range range = m_controller->rangeForInsertingText();
    if (m_controller->shouldInsertText(tab, range))
        m_controller->replaceTextUndoably(range, tab);
}

void TextView::insertText(const QString& text, std::optional<Utf16Range> replacementRange) {
    const Utf16Range range = replacementRange.value_or(m_controller->rangeForInsertingText());
    if (m_controller->shouldInsertText(text, range))
        m_controller->replaceTextUndoably(range, text);
}

void TextView::selectAll() {
    m_controller->setSelectedRange(Utf16Range{0, m_controller->document.length()});
}

void TextView::copy() {
    const Utf16Range range = selectedRange();
    if (range.length <= 0)
        return;
    if (const auto selected = m_controller->textIn(range))
        QGuiApplication::clipboard()->setText(*selected);
}

void TextView::cut() {
    if (selectedRange().length <= 0)
        return;
    copy();
    deleteBackward();
}

void TextView::paste() {
    const Utf16Range range = selectedRange();
    const QString pasted = QGuiApplication::clipboard()->text();
    if (pasted.isEmpty())
        return;
    if (maximumPasteLength && pasted.size() > *maximumPasteLength) {
        if (editorDelegate)
            editorDelegate->textViewDidRefusePaste(*this, pasted.size());
        return;
    }
    if (maximumPastedLineLength) {
        const qint64 line = longestLineWithPaste(range, pasted);
        if (line > *maximumPastedLineLength) {
            if (editorDelegate)
                editorDelegate->textViewDidRefusePastedLine(*this, line);
            return;
        }
    }
    m_controller->replaceTextUndoably(range, m_controller->textWithNormalizedLineEndings(pasted));
}

qint64 TextView::longestLineWithPaste(Utf16Range range, const QString& pasted) const {
    const LineManager& lines = m_controller->document.lines();
    const Line first = lines.lineContaining(range.location);
    const Line last = lines.lineContaining(range.end());
    qint64 lead = first ? range.location - LineManager::location(first) : 0;
    const qint64 trail =
        last ? std::max<qint64>(0, LineManager::location(last) + last->data.length() - range.end()) : 0;
    qint64 longest = 0;
    qint64 start = 0;
    for (qint64 i = 0; i < pasted.size(); ++i) {
        const QChar c = pasted.at(i);
        // The line tree's own line breaks.
        if (c != u'\n' && c != u'\r' && c != QChar(0x0085) && c != QChar(0x2028) && c != QChar(0x2029))
            continue;
        longest = std::max(longest, lead + i - start);
        lead = 0;
        start = i + 1;
    }
    return std::max(longest, lead + pasted.size() - start + trail);
}

void TextView::undo() {
    if (undoManager().canUndo() || undoManager().groupingLevel() > 0)
        undoManager().undo();
}

void TextView::redo() {
    if (undoManager().canRedo())
        undoManager().redo();
}

void TextView::loadTextWithString(const QString& text) {
    selectAll();
    insertText(m_controller->textWithNormalizedLineEndings(text), selectedRange());
}

void TextView::performTextFinderAction(TextFinderAction action) {
    m_findBar->perform(action);
    if (action == TextFinderAction::showFindInterface || action == TextFinderAction::hideFindInterface ||
        action == TextFinderAction::showReplaceInterface || action == TextFinderAction::hideReplaceInterface) {
        updateMargins();
        m_controller->layoutLines();
    }
}

} // namespace Scrivel
