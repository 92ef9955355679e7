// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "scrivel/TextEdit.h"
#include "scrivel/views/HighlightedRange.h"
#include "scrivel/views/NavigationService.h"
#include "scrivel/views/SearchTypes.h"
#include "scrivel/views/TextLayout.h"
#include "scrivel/views/TimedUndoManager.h"

#include <QAbstractScrollArea>
#include <QElapsedTimer>
#include <QMenu>
#include <QPointer>

#include <memory>
#include <optional>

// The code editor's view: one scroll area whose viewport paints the visible
// rows (line highlight, selection, text, invisible characters, caret, in
// that order), with the line-number gutter in the viewport's left margin and
// the find bar above it. Nearly every property forwards to its
// TextViewController, which owns the document and the layout services.
namespace Scrivel {

class FindBar;
class GutterView;
class TextView;
class TextViewController;
class TextViewState;
struct SyntaxNode;

// What the view asks and tells its owner; questions answer true by default.
class TextViewDelegate {
public:
    virtual ~TextViewDelegate() = default;
    virtual bool textViewShouldBeginEditing(TextView&) { return true; }
    virtual bool textViewShouldEndEditing(TextView&) { return true; }
    virtual void textViewDidBeginEditing(TextView&) {}
    virtual void textViewDidEndEditing(TextView&) {}
    virtual void textViewDidChange(TextView&) {}
    virtual void textViewDidChangeSelection(TextView&) {}
    // The range about to change and the text that replaces it.
    virtual bool textViewShouldChangeText(TextView&, Utf16Range, const QString&) { return true; }
    virtual bool textViewShouldInsertCharacterPair(TextView&, const CharacterPair&, Utf16Range) { return true; }
    virtual bool textViewShouldSkipTrailingComponent(TextView&, const CharacterPair&, Utf16Range) { return true; }
    virtual void textViewDidChangeGutterWidth(TextView&) {}
    // A paste longer than the view's maximumPasteLength was refused; the text
    // is unchanged. The length is the clipboard text's, in UTF-16 code units.
    virtual void textViewDidRefusePaste(TextView&, qint64 /*length*/) {}
    // A paste that would have made a line longer than the view's
    // maximumPastedLineLength was refused; the text is unchanged. The length
    // is that line's, in UTF-16 code units.
    virtual void textViewDidRefusePastedLine(TextView&, qint64 /*lineLength*/) {}
    virtual void textViewDidBeginFloatingCursor(TextView&) {}
    virtual void textViewDidEndFloatingCursor(TextView&) {}
    virtual void textViewDidLoopToLastHighlightedRange(TextView&) {}
    virtual void textViewDidLoopToFirstHighlightedRange(TextView&) {}
    virtual bool textViewCanReplaceTextInHighlightedRange(TextView&, const HighlightedRange&) { return false; }
    virtual void textViewReplaceTextInHighlightedRange(TextView&, const HighlightedRange&) {}
};

// Tells whoever listens that a code editor was clicked into.
class CodeTextViewFocusNotifier : public QObject {
    Q_OBJECT
public:
    static CodeTextViewFocusNotifier& instance();
signals:
    void codeTextViewFocus(Scrivel::TextView* view);
};

// What the find bar reads: the view's whole text.
class TextFinderClient {
public:
    explicit TextFinderClient(TextView* view = nullptr) : textView(view) {}
    QPointer<TextView> textView;
    QString string() const;
    bool isEditable() const { return true; }
    TextView* contentView() const { return textView; }
};

// The find bar's actions, by the tags menus and shortcuts carry.
enum class TextFinderAction {
    showFindInterface = 1,
    nextMatch = 2,
    previousMatch = 3,
    replaceAll = 4,
    replace = 5,
    replaceAndFind = 6,
    setSearchString = 7,
    replaceAllInSelection = 8,
    selectAll = 9,
    selectAllInSelection = 10,
    hideFindInterface = 11,
    showReplaceInterface = 12,
    hideReplaceInterface = 13,
};

class TextView : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit TextView(QWidget* parent = nullptr);
    ~TextView() override;

    TextViewDelegate* editorDelegate = nullptr;
    TextViewController& controller() const { return *m_controller; }

    bool isEditable() const;
    void setEditable(bool editable);
    bool isEditing() const;
    QString text() const;
    void setText(const QString& text);
    void setTheme(std::shared_ptr<const Theme> theme);
    std::shared_ptr<const Theme> theme() const;
    void setCharacterPairs(QList<CharacterPair> pairs);
    void setCharacterPairTrailingComponentDeletionMode(CharacterPairTrailingComponentDeletionMode mode);
    void setShowLineNumbers(bool show);
    void setLineSelectionDisplayType(LineSelectionDisplayType type);
    void setShowTabs(bool show);
    void setShowSpaces(bool show);
    void setShowNonBreakingSpaces(bool show);
    void setShowLineBreaks(bool show);
    void setShowSoftLineBreaks(bool show);
    void setIndentStrategy(const IndentStrategy& strategy);
    void setGutterLeadingPadding(double padding);
    void setGutterTrailingPadding(double padding);
    void setGutterMinimumCharacterCount(qint64 count);
    void setTextContainerInset(const TextContainerInset& inset);
    bool isLineWrappingEnabled() const;
    void setLineWrappingEnabled(bool enabled);
    void setLineBreakMode(LineBreakMode mode);
    double gutterWidth() const;
    void setLineHeightMultiplier(double multiplier);
    void setKern(double kern);
    void setShowPageGuide(bool show);
    void setPageGuideColumn(qint64 column);
    void setAutomaticScrollEnabled(bool enabled);
    void setVerticalOverscrollFactor(double factor);
    void setHorizontalOverscrollFactor(double factor);
    std::optional<qint64> lengthOfInitiallyLongestLine() const;
    QList<HighlightedRange> highlightedRanges() const;
    void setHighlightedRanges(const QList<HighlightedRange>& ranges);
    HighlightedRangeLoopingMode highlightedRangeLoopingMode() const;
    void setHighlightedRangeLoopingMode(HighlightedRangeLoopingMode mode);
    LineEnding lineEndings() const;
    void setLineEndings(LineEnding ending);
    void setInsertionPointColor(const QColor& color);
    void setSelectionHighlightColor(const QColor& color);
    QColor selectionHighlightColor() const;
    // The 1 s grouped undo of every edit.
    TimedUndoManager& undoManager() const;

    void setState(const TextViewState& state, bool addUndoAction);
    std::optional<SyntaxNode> syntaxNode(qint64 location) const;
    // A negative length reaches back from the location; empty for a range
    // outside the text or of no length.
    std::optional<QString> textIn(Utf16Range range) const;
    // The text-input client's selection: normalised, (0, 0) without one.
    Utf16Range selectedRange() const;
    void setSelectedRange(Utf16Range range);
    // A line of the text, from 1, with what to leave selected.
    void goToLine(qint64 lineNumber, GoToLineSelection selection);

    // Commands (the key bindings, the menus and the find bar call these).
    void moveLeft();
    void moveRight();
    void moveUp();
    void moveDown();
    void moveWordLeft();
    void moveWordRight();
    void moveToBeginningOfLine();
    void moveToEndOfLine();
    void moveToBeginningOfParagraph();
    void moveToEndOfParagraph();
    void moveToBeginningOfDocument();
    void moveToEndOfDocument();
    void movePageUp(bool modifySelection);
    void movePageDown(bool modifySelection);
    void moveAndModifySelection(SelectionStepGranularity granularity, TextDirection direction);
    void moveToBoundaryAndModifySelection(SelectionBoundary boundary, TextDirection direction);
    void deleteBackward();
    void deleteForward();
    void deleteWordBackward();
    void deleteWordForward();
    void insertNewline();
    void insertTab();
    void insertText(const QString& text, std::optional<Utf16Range> replacementRange = std::nullopt);
    void selectAll();
    void copy();
    void cut();
    void paste();
    // The longest text a paste puts in; a longer one is refused and the
    // delegate told. None: no limit.
    std::optional<qint64> maximumPasteLength;
    // The longest line a paste may make: a line is typeset from its start
    // down to the caret, so a paste of one endless line would hold the
    // window while it is laid out. None: no limit.
    std::optional<qint64> maximumPastedLineLength;
    // The longest line the text makes put in place of the range.
    qint64 longestLineWithPaste(Utf16Range range, const QString& pasted) const;
    void undo();
    void redo();
    void loadTextWithString(const QString& text);
    void performTextFinderAction(TextFinderAction action);
    // Whether a menu entry of that kind can act now.
    enum class MenuAction { cut, copy, paste, selectAll, undo, redo };
    bool validateMenuAction(MenuAction action) const;
    QMenu& contextMenu() { return m_menu; }
    FindBar& findBar() const { return *m_findBar; }
    const TextFinderClient& textFinderClient() const { return m_textFinderClient; }

    // From the controller.
    void setNeedsLayout();
    void setNeedsDisplay();
    void caretNeedsDisplay();
    void textDidChange();
    void selectionDidChange();
    void gutterWidthDidChange();
    void editingWasSwitchedOff();
    bool shouldChangeText(Utf16Range range, const QString& text);
    bool shouldInsertCharacterPair(const CharacterPair& pair, Utf16Range range);
    bool shouldSkipTrailingComponent(const CharacterPair& pair, Utf16Range range);
    QSizeF documentSize() const { return m_documentSize; }
    void setDocumentSize(QSizeF size);
    // The part of the document the viewport shows.
    QRectF visibleDocumentRect() const;
    void scrollTo(QPointF documentPoint);
    // Scrolls so the range shows, measuring the lines it lands among.
    void scrollRangeToVisible(Utf16Range range);
    // Lays out what is marked (the paint does it too).
    void layoutIfNeeded();
    // Where a document point lies in the viewport.
    QPointF viewportPoint(QPointF documentPoint) const;

signals:
    void textChanged();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    friend class GutterView;
    void updateViewport();
    void updateMargins();
    void applyCaretRule();
    void paintText(QPainter& painter, const QRectF& exposed);
    void paintInvisibles(QPainter& painter, const VisibleLineFragment& row);
    void paintHighlightedRanges(QPainter& painter, const VisibleLineFragment& row);
    qint64 locationAt(QPointF viewportPoint);
    void resetLineMemory();
    bool handleShortcut(QKeyEvent* event);

    std::unique_ptr<TextViewController> m_controller;
    TextFinderClient m_textFinderClient;
    GutterView* m_gutter = nullptr;
    FindBar* m_findBar = nullptr;
    QMenu m_menu;
    QSizeF m_documentSize;
    bool m_isFirstResponder = false;
    bool m_isWindowKey = false;
    bool m_needsLayout = true;
    bool m_inLayout = false;
    // Click counting for double and triple clicks.
    int m_clickCount = 0;
    QElapsedTimer m_lastClick;
    QPointF m_lastClickPoint;
    bool m_dragging = false;
};

} // namespace Scrivel
