// SPDX-License-Identifier: GPL-3.0-or-later
#include "scrivel/views/TextView.h"

#include "scrivel/EditorResources.h"
#include "scrivel/LanguageMode.h"
#include "scrivel/views/FindBar.h"
#include "scrivel/views/GutterView.h"
#include "scrivel/views/TextViewController.h"
#include "scrivel/views/TextViewState.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QStyleHints>

#include <algorithm>
#include <cmath>

namespace Scrivel {

CodeTextViewFocusNotifier& CodeTextViewFocusNotifier::instance() {
    static CodeTextViewFocusNotifier notifier;
    return notifier;
}

QString TextFinderClient::string() const {
    return textView ? textView->text() : QString();
}

TextView::TextView(QWidget* parent)
    : QAbstractScrollArea(parent), m_controller(std::make_unique<TextViewController>(this)),
      m_textFinderClient(this) {
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    viewport()->setCursor(Qt::IBeamCursor);
    viewport()->setAutoFillBackground(false);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_gutter = new GutterView(this);
    m_findBar = new FindBar(this);
    m_findBar->hide();
    connect(m_findBar, &FindBar::heightChanged, this, [this] { updateMargins(); });
    m_controller->setSelectedRange(Utf16Range{0, 0});
    auto* cut = m_menu.addAction(EditorResources::cutMenuTitle(), this, &TextView::cut);
    auto* copy = m_menu.addAction(EditorResources::copyMenuTitle(), this, &TextView::copy);
    auto* paste = m_menu.addAction(EditorResources::pasteMenuTitle(), this, &TextView::paste);
    connect(&m_menu, &QMenu::aboutToShow, this, [this, cut, copy, paste] {
        cut->setEnabled(validateMenuAction(MenuAction::cut));
        copy->setEnabled(validateMenuAction(MenuAction::copy));
        paste->setEnabled(validateMenuAction(MenuAction::paste));
    });
    updateMargins();
}

TextView::~TextView() = default;

// Settings

bool TextView::isEditable() const { return m_controller->isEditable(); }
void TextView::setEditable(bool editable) { m_controller->setEditable(editable); }
bool TextView::isEditing() const { return m_controller->isEditing; }
QString TextView::text() const { return m_controller->text(); }
void TextView::setText(const QString& text) { m_controller->setText(text); }
std::shared_ptr<const Theme> TextView::theme() const { return m_controller->theme(); }
void TextView::setTheme(std::shared_ptr<const Theme> theme) {
    m_controller->setTheme(std::move(theme));
    setNeedsDisplay();
}
void TextView::setCharacterPairs(QList<CharacterPair> pairs) { m_controller->setCharacterPairs(std::move(pairs)); }
void TextView::setCharacterPairTrailingComponentDeletionMode(CharacterPairTrailingComponentDeletionMode mode) {
    m_controller->characterPairTrailingComponentDeletionMode = mode;
}
void TextView::setShowLineNumbers(bool show) { m_controller->setShowLineNumbers(show); }
void TextView::setLineSelectionDisplayType(LineSelectionDisplayType type) {
    m_controller->setLineSelectionDisplayType(type);
}
void TextView::setShowTabs(bool show) {
    if (show == m_controller->invisibleCharacterConfiguration->showTabs)
        return;
    m_controller->invisibleCharacterConfiguration->showTabs = show;
    setNeedsDisplay();
}
void TextView::setShowSpaces(bool show) {
    if (show == m_controller->invisibleCharacterConfiguration->showSpaces)
        return;
    m_controller->invisibleCharacterConfiguration->showSpaces = show;
    setNeedsDisplay();
}
void TextView::setShowNonBreakingSpaces(bool show) {
    if (show == m_controller->invisibleCharacterConfiguration->showNonBreakingSpaces)
        return;
    m_controller->invisibleCharacterConfiguration->showNonBreakingSpaces = show;
    setNeedsDisplay();
}
void TextView::setShowLineBreaks(bool show) { m_controller->setShowLineBreaks(show); }
void TextView::setShowSoftLineBreaks(bool show) { m_controller->setShowSoftLineBreaks(show); }
void TextView::setIndentStrategy(const IndentStrategy& strategy) { m_controller->setIndentStrategy(strategy); }
void TextView::setGutterLeadingPadding(double padding) { m_controller->setGutterLeadingPadding(padding); }
void TextView::setGutterTrailingPadding(double padding) { m_controller->setGutterTrailingPadding(padding); }
void TextView::setGutterMinimumCharacterCount(qint64 count) { m_controller->setGutterMinimumCharacterCount(count); }
void TextView::setTextContainerInset(const TextContainerInset& inset) { m_controller->setTextContainerInset(inset); }
bool TextView::isLineWrappingEnabled() const { return m_controller->isLineWrappingEnabled(); }
void TextView::setLineWrappingEnabled(bool enabled) { m_controller->setLineWrappingEnabled(enabled); }
void TextView::setLineBreakMode(LineBreakMode mode) { m_controller->setLineBreakMode(mode); }
double TextView::gutterWidth() const { return m_controller->gutterWidth(); }
void TextView::setLineHeightMultiplier(double multiplier) { m_controller->setLineHeightMultiplier(multiplier); }
void TextView::setKern(double kern) { m_controller->setKern(kern); }
void TextView::setShowPageGuide(bool show) { m_controller->setShowPageGuide(show); }
void TextView::setPageGuideColumn(qint64 column) {
    if (m_controller->pageGuideController.setColumn(column))
        setNeedsDisplay();
}
void TextView::setAutomaticScrollEnabled(bool enabled) { m_controller->isAutomaticScrollEnabled = enabled; }
void TextView::setVerticalOverscrollFactor(double factor) { m_controller->setVerticalOverscrollFactor(factor); }
void TextView::setHorizontalOverscrollFactor(double factor) { m_controller->setHorizontalOverscrollFactor(factor); }
std::optional<qint64> TextView::lengthOfInitiallyLongestLine() const {
    const Line line = m_controller->document.lines().initialLongestLine();
    return line ? std::optional<qint64>(line->data.totalLength) : std::nullopt;
}
QList<HighlightedRange> TextView::highlightedRanges() const {
    return m_controller->highlightedRangeService.highlightedRanges();
}
void TextView::setHighlightedRanges(const QList<HighlightedRange>& ranges) {
    m_controller->setHighlightedRanges(ranges);
}
HighlightedRangeLoopingMode TextView::highlightedRangeLoopingMode() const {
    return m_controller->highlightedRangeNavigationController.loopRanges ? HighlightedRangeLoopingMode::enabled
                                                                          : HighlightedRangeLoopingMode::disabled;
}
void TextView::setHighlightedRangeLoopingMode(HighlightedRangeLoopingMode mode) {
    m_controller->highlightedRangeNavigationController.loopRanges = mode == HighlightedRangeLoopingMode::enabled;
}
LineEnding TextView::lineEndings() const { return m_controller->lineEndings; }
void TextView::setLineEndings(LineEnding ending) { m_controller->lineEndings = ending; }
void TextView::setInsertionPointColor(const QColor& color) { m_controller->setInsertionPointColor(color); }
void TextView::setSelectionHighlightColor(const QColor& color) {
    if (color == m_controller->selectionHighlightColor)
        return;
    m_controller->selectionHighlightColor = color;
    setNeedsDisplay();
}
QColor TextView::selectionHighlightColor() const { return m_controller->selectionHighlightColor; }
TimedUndoManager& TextView::undoManager() const { return m_controller->timedUndoManager; }

void TextView::setState(const TextViewState& state, bool addUndoAction) {
    m_controller->setState(state, addUndoAction);
    updateMargins();
    setNeedsLayout();
}

std::optional<SyntaxNode> TextView::syntaxNode(qint64 location) const {
    const auto position = m_controller->document.lines().linePosition(location);
    if (!position)
        return std::nullopt;
    return m_controller->document.languageMode->syntaxNode(*position);
}

std::optional<QString> TextView::textIn(Utf16Range range) const { return m_controller->textIn(range); }

Utf16Range TextView::selectedRange() const { return m_controller->normalizedSelection().value_or(Utf16Range{0, 0}); }

void TextView::setSelectedRange(Utf16Range range) { m_controller->setSelectedRange(range); }

void TextView::goToLine(qint64 lineNumber, GoToLineSelection selection) {
    LineManager& lines = m_controller->document.lines();
    const Line line = lines.line(std::clamp<qint64>(lineNumber - 1, 0, lines.lineCount() - 1));
    if (!line)
        return;
    const qint64 start = LineManager::location(line);
    const qint64 end = start + line->data.length();
    switch (selection) {
    case GoToLineSelection::beginning:
        m_controller->moveCaret(start);
        break;
    case GoToLineSelection::end:
        m_controller->moveCaret(end);
        break;
    case GoToLineSelection::line:
        m_controller->setSelectedRange(Utf16Range{start, line->data.totalLength});
        break;
    }
    scrollRangeToVisible(selectedRange());
}

// Reports from the controller

void TextView::setNeedsLayout() {
    m_needsLayout = true;
    viewport()->update();
    m_gutter->update();
}

void TextView::setNeedsDisplay() {
    viewport()->update();
    m_gutter->update();
}

void TextView::caretNeedsDisplay() {
    const QRectF caret = m_controller->caretLayoutManager.caretRect;
    viewport()->update(QRectF(viewportPoint(caret.topLeft()), caret.size()).toAlignedRect().adjusted(-2, -2, 2, 2));
}

void TextView::textDidChange() {
    if (editorDelegate)
        editorDelegate->textViewDidChange(*this);
    emit textChanged();
}

void TextView::selectionDidChange() {
    applyCaretRule();
    const auto selection = m_controller->selectedRange();
    if (m_controller->isAutomaticScrollEnabled && selection && selection->length == 0 &&
        !m_controller->isReplacing())
        scrollRangeToVisible({selection->end(), 0});
    setNeedsDisplay();
}

void TextView::gutterWidthDidChange() {
    updateMargins();
    if (m_controller->showLineNumbers() && editorDelegate)
        editorDelegate->textViewDidChangeGutterWidth(*this);
}

void TextView::editingWasSwitchedOff() {
    m_controller->isEditing = false;
    m_isFirstResponder = false;
    m_controller->caretLayoutManager.setShowCaret(false);
    if (hasFocus())
        clearFocus();
    if (editorDelegate)
        editorDelegate->textViewDidEndEditing(*this);
}

bool TextView::shouldChangeText(Utf16Range range, const QString& text) {
    return !editorDelegate || editorDelegate->textViewShouldChangeText(*this, range, text);
}

bool TextView::shouldInsertCharacterPair(const CharacterPair& pair, Utf16Range range) {
    return !editorDelegate || editorDelegate->textViewShouldInsertCharacterPair(*this, pair, range);
}

bool TextView::shouldSkipTrailingComponent(const CharacterPair& pair, Utf16Range range) {
    return !editorDelegate || editorDelegate->textViewShouldSkipTrailingComponent(*this, pair, range);
}

void TextView::applyCaretRule() {
    const auto selection = m_controller->normalizedSelection();
    m_controller->caretLayoutManager.setShowCaret(m_isFirstResponder && (!selection || selection->length == 0));
}

// Geometry and scrolling

void TextView::setDocumentSize(QSizeF size) {
    m_documentSize = size;
    const QSize visible = viewport()->size();
    verticalScrollBar()->setRange(0, std::max(0, int(std::ceil(size.height())) - visible.height()));
    verticalScrollBar()->setPageStep(visible.height());
    verticalScrollBar()->setSingleStep(std::max(1, int(m_controller->baseLineHeight() *
                                                       m_controller->lineHeightMultiplier())));
    horizontalScrollBar()->setRange(0, std::max(0, int(std::ceil(size.width())) - visible.width()));
    horizontalScrollBar()->setPageStep(visible.width());
    horizontalScrollBar()->setSingleStep(20);
}

QRectF TextView::visibleDocumentRect() const {
    return QRectF(horizontalScrollBar()->value(), verticalScrollBar()->value(), viewport()->width(),
                  viewport()->height());
}

QPointF TextView::viewportPoint(QPointF documentPoint) const {
    return documentPoint - QPointF(horizontalScrollBar()->value(), verticalScrollBar()->value());
}

void TextView::scrollTo(QPointF documentPoint) {
    horizontalScrollBar()->setValue(int(std::round(documentPoint.x())));
    verticalScrollBar()->setValue(int(std::round(documentPoint.y())));
}

void TextView::scrollRangeToVisible(Utf16Range range) {
    m_controller->scrollRangeToVisible(range);
    // Lines laid out at the new place can be taller or shorter than their
    // estimate and move the range: look again once they are measured.
    const QPointF before(horizontalScrollBar()->value(), verticalScrollBar()->value());
    layoutIfNeeded();
    m_controller->scrollRangeToVisible(range);
    if (QPointF(horizontalScrollBar()->value(), verticalScrollBar()->value()) != before)
        layoutIfNeeded();
}

void TextView::updateViewport() {
    m_controller->setViewport(visibleDocumentRect());
}

void TextView::updateMargins() {
    const int gutter = int(std::ceil(m_controller->gutterWidth()));
    const int find = m_findBar->isVisible() ? m_findBar->sizeHint().height() : 0;
    setViewportMargins(gutter, find, 0, 0);
    m_findBar->setGeometry(0, 0, width(), find);
    const QRect area = viewport()->geometry();
    m_gutter->setGeometry(0, area.top(), gutter, area.height());
    m_gutter->setVisible(gutter > 0);
    setNeedsLayout();
}

void TextView::layoutIfNeeded() {
    if (m_inLayout)
        return;
    m_inLayout = true;
    updateViewport();
    m_controller->layoutIfNeeded();
    m_needsLayout = false;
    m_inLayout = false;
}

void TextView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    updateMargins();
    updateViewport();
    m_controller->invalidateContentSizeIfNeeded();
}

void TextView::scrollContentsBy(int, int) {
    updateViewport();
    setNeedsDisplay();
}

// Painting

void TextView::paintEvent(QPaintEvent* event) {
    layoutIfNeeded();
    QPainter painter(viewport());
    const Theme& theme = *m_controller->theme();
    const auto* editorTheme = dynamic_cast<const EditorTheme*>(&theme);
    painter.fillRect(event->rect(), editorTheme ? editorTheme->backgroundColor : palette().color(QPalette::Base));
    const QPointF scroll(horizontalScrollBar()->value(), verticalScrollBar()->value());
    painter.translate(-scroll);
    const QRectF exposed = QRectF(event->rect()).translated(scroll);
    paintText(painter, exposed);
}

void TextView::paintText(QPainter& painter, const QRectF& exposed) {
    TextViewController& c = *m_controller;
    const Theme& theme = *c.theme();
    if (c.showPageGuide()) {
        const double x = c.pageGuideOffset();
        const QRectF guide(x, exposed.top(), std::max(0.0, exposed.right() - x), exposed.height());
        painter.fillRect(guide, c.pageGuideController.backgroundColor);
        painter.fillRect(QRectF(x, exposed.top(), c.pageGuideController.hairlineWidth, exposed.height()),
                         c.pageGuideController.hairlineColor);
    }
    if (const auto line = c.lineSelectionRect())
        painter.fillRect(*line, theme.selectedLineBackgroundColor);
    const auto& rows = c.visibleFragments();
    for (const VisibleLineFragment& row : rows)
        paintHighlightedRanges(painter, row);
    for (const TextSelectionRect& rect : c.selectionRects())
        painter.fillRect(rect.rect, c.selectionHighlightColor);
    for (const VisibleLineFragment& row : rows) {
        const double lineTop = row.frame.top() - row.fragment.yPosition;
        row.controller->typesetter().draw(&painter, row.fragment, QPointF(row.frame.left(), lineTop));
    }
    if (c.invisibleCharacterConfiguration->showsAny())
        for (const VisibleLineFragment& row : rows)
            paintInvisibles(painter, row);
    if (c.caretLayoutManager.isVisible()) {
        QRectF caret = c.caretLayoutManager.caretRect;
        caret.setWidth(std::max(1.0, caret.width()));
        painter.fillRect(caret, c.caretLayoutManager.color.isValid() ? c.caretLayoutManager.color : theme.textColor);
    }
}

void TextView::paintHighlightedRanges(QPainter& painter, const VisibleLineFragment& row) {
    const auto pieces = m_controller->highlightedRangeService.fragments(row.line->id);
    if (pieces.isEmpty())
        return;
    const LineFragment& fragment = row.fragment;
    const LineTypesetter& typesetter = row.controller->typesetter();
    const qint64 rowStart = fragment.visibleRange.location;
    const qint64 rowEnd = fragment.end();
    const QString& lineText = row.controller->string();
    const bool endsWithBreak = lineText.endsWith(u'\n') || lineText.endsWith(u'\r');
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    for (const HighlightedRangeFragment& piece : pieces) {
        const qint64 start = std::max(piece.range.location, rowStart);
        const qint64 end = std::min(piece.range.end(), rowEnd);
        if (end < start || (end == start && piece.range.length > 0))
            continue;
        const double x0 = typesetter.xOffset(fragment, start);
        const bool toEdge = end == rowEnd && piece.range.end() >= rowEnd && endsWithBreak &&
                            fragment.visibleRange.end() >= qint64(lineText.size());
        const double x1 = toEdge ? row.frame.width() : typesetter.xOffset(fragment, end);
        const QRectF rect(row.frame.left() + x0, row.frame.top(), x1 - x0, row.frame.height());
        QPainterPath path;
        path.addRoundedRect(rect, piece.cornerRadius, piece.cornerRadius);
        painter.fillPath(path, piece.color);
        const double r = piece.cornerRadius;
        if (!piece.containsStart && r > 0)
            painter.fillRect(QRectF(rect.left(), rect.top(), r, rect.height()), piece.color);
        if (!piece.containsEnd && r > 0)
            painter.fillRect(QRectF(rect.right() - r, rect.top(), r, rect.height()), piece.color);
    }
    painter.restore();
}

void TextView::paintInvisibles(QPainter& painter, const VisibleLineFragment& row) {
    const InvisibleCharacterConfiguration& config = *m_controller->invisibleCharacterConfiguration;
    const LineFragment& fragment = row.fragment;
    const QString text = row.controller->string(fragment);
    if (text.isEmpty())
        return;
    const LineTypesetter& typesetter = row.controller->typesetter();
    const QFontMetricsF metrics(config.font());
    painter.save();
    painter.setFont(config.font());
    painter.setPen(config.textColor);
    for (qint64 i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        QString symbol;
        bool asLineBreak = false;
        if (config.showSpaces && c == u' ')
            symbol = config.spaceSymbol;
        else if (config.showNonBreakingSpaces && c == QChar(0x00A0))
            symbol = config.nonBreakingSpaceSymbol;
        else if (config.showTabs && c == u'\t')
            symbol = config.tabSymbol;
        else if (config.showLineBreaks() && (c == u'\n' || c == u'\r'))
            symbol = config.lineBreakSymbol(), asLineBreak = true;
        else if (config.showSoftLineBreaks() && c == QChar(0x2028))
            symbol = config.softLineBreakSymbol(), asLineBreak = true;
        if (symbol.isEmpty())
            continue;
        const qint64 at = fragment.visibleRange.location + i;
        const double width = metrics.horizontalAdvance(symbol);
        double x;
        if (asLineBreak) {
            x = fragment.baseSize.width();
            if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n')
                ++i;
        } else {
            const double left = typesetter.xOffset(fragment, at);
            const double right = typesetter.xOffset(fragment, at + 1);
            x = left + (right - left - width) / 2;
        }
        const double y = (fragment.scaledSize.height() - metrics.height()) / 2;
        painter.drawText(QRectF(row.frame.left() + x, row.frame.top() + y, width, metrics.height()),
                         Qt::AlignCenter, symbol);
    }
    painter.restore();
}

// Focus and window

bool TextView::event(QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Tab && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            keyPressEvent(key);
            return true;
        }
    }
    if (event->type() == QEvent::ShortcutOverride) {
        // The editor's own keys win over window shortcuts while it has focus.
        auto* key = static_cast<QKeyEvent*>(event);
        const QList<QKeySequence::StandardKey> own{QKeySequence::Undo,  QKeySequence::Redo,      QKeySequence::Copy,
                                                   QKeySequence::Cut,   QKeySequence::Paste,     QKeySequence::SelectAll,
                                                   QKeySequence::Find,  QKeySequence::FindNext,  QKeySequence::FindPrevious,
                                                   QKeySequence::Replace, QKeySequence::Delete,  QKeySequence::Backspace};
        for (const auto standard : own)
            if (key->matches(standard)) {
                event->accept();
                return true;
            }
        if (!key->text().isEmpty() && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            event->accept();
            return true;
        }
    }
    return QAbstractScrollArea::event(event);
}

void TextView::focusInEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusInEvent(event);
    if (m_controller->isEditing)
        return;
    const bool allowed =
        m_controller->isEditable() && (!editorDelegate || editorDelegate->textViewShouldBeginEditing(*this));
    if (!allowed) {
        // Qt has no refusal of focus: give it back.
        clearFocus();
        return;
    }
    const bool was = m_isFirstResponder;
    m_isFirstResponder = true;
    if (!was)
        applyCaretRule();
    m_controller->isEditing = true;
    if (editorDelegate)
        editorDelegate->textViewDidBeginEditing(*this);
}

void TextView::focusOutEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusOutEvent(event);
    if (!m_controller->isEditing)
        return;
    // Qt cannot keep the focus once it is gone; the delegate's answer is
    // asked for all the same.
    if (editorDelegate)
        editorDelegate->textViewShouldEndEditing(*this);
    if (m_isFirstResponder) {
        m_isFirstResponder = false;
        m_controller->caretLayoutManager.setShowCaret(false);
    }
    m_controller->isEditing = false;
    if (editorDelegate)
        editorDelegate->textViewDidEndEditing(*this);
}

void TextView::changeEvent(QEvent* event) {
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::ActivationChange) {
        const bool key = window() && window()->isActiveWindow();
        if (key != m_isWindowKey) {
            m_isWindowKey = key;
            applyCaretRule();
        }
    }
}

// Mouse

qint64 TextView::locationAt(QPointF point) {
    layoutIfNeeded();
    const QPointF document = point + QPointF(horizontalScrollBar()->value(), verticalScrollBar()->value());
    return m_controller->closestLocation(document);
}

void TextView::mousePressEvent(QMouseEvent* event) {
    QAbstractScrollArea::mousePressEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    emit CodeTextViewFocusNotifier::instance().codeTextViewFocus(this);
    const QPointF point = event->position();
    const bool repeat = m_lastClick.isValid() && m_lastClick.elapsed() < QApplication::doubleClickInterval() &&
                        (point - m_lastClickPoint).manhattanLength() < QApplication::startDragDistance();
    m_clickCount = repeat ? m_clickCount + 1 : 1;
    m_lastClick.start();
    m_lastClickPoint = point;
    const qint64 location = locationAt(point);
    if (m_clickCount == 1) {
        m_controller->moveCaret(location);
        m_controller->selectionService.resetLineMemory();
        m_controller->selectionService.selectionOrigin = location;
        m_dragging = true;
    } else if (m_clickCount == 2) {
        m_controller->selectDoubleClickRange(location);
        m_dragging = false;
    } else if (m_clickCount == 3) {
        m_controller->selectTripleClickRange(location);
        m_dragging = false;
    }
}

void TextView::mouseDoubleClickEvent(QMouseEvent* event) {
    // Qt sends the second press as a double click: count it as a press.
    mousePressEvent(event);
}

void TextView::mouseMoveEvent(QMouseEvent* event) {
    QAbstractScrollArea::mouseMoveEvent(event);
    if (!m_dragging || !(event->buttons() & Qt::LeftButton))
        return;
    const qint64 location = locationAt(event->position());
    m_controller->extendSelection(location);
    m_controller->scrollRangeToVisible({location, 0});
}

void TextView::mouseReleaseEvent(QMouseEvent* event) {
    QAbstractScrollArea::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && m_dragging && m_clickCount == 1)
        m_controller->extendSelection(locationAt(event->position()));
    m_dragging = false;
}

void TextView::contextMenuEvent(QContextMenuEvent* event) {
    const qint64 location = locationAt(event->pos());
    // Measured against the selection as it shows, whichever way it was made.
    if (const auto selection = m_controller->normalizedSelection())
        if (location < selection->location || location >= selection->end())
            m_controller->selectDoubleClickRange(location);
    m_menu.exec(event->globalPos());
}

bool TextView::validateMenuAction(MenuAction action) const {
    switch (action) {
    case MenuAction::cut:
    case MenuAction::copy:
        return selectedRange().length > 0;
    case MenuAction::paste: {
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        return data && data->hasText();
    }
    case MenuAction::selectAll:
        return !text().isEmpty();
    case MenuAction::undo:
        return undoManager().canUndo();
    case MenuAction::redo:
        return undoManager().canRedo();
    }
    return true;
}

} // namespace Scrivel
