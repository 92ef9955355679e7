// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "scrivel/Indentation.h"
#include "scrivel/LineEnding.h"
#include "scrivel/TextEdit.h"
#include "scrivel/Theme.h"
#include "scrivel/views/GutterWidthService.h"
#include "scrivel/views/HighlightedRange.h"
#include "scrivel/views/IndentController.h"
#include "scrivel/views/LineController.h"
#include "scrivel/views/NavigationService.h"
#include "scrivel/views/PageGuideController.h"
#include "scrivel/views/TextDocument.h"
#include "scrivel/views/TextLayout.h"
#include "scrivel/views/TimedUndoManager.h"

#include <QObject>
#include <QPointer>
#include <QThreadPool>
#include <QTimer>

#include <memory>
#include <optional>

// The engine room behind a TextView: it owns the document and every layout
// service, keeps them consistent with each other through edits, settings
// and selection changes, and tells its view when to lay out and repaint.
namespace Scrivel {

class TextView;
class TextViewState;

// The caret's location, whether it shows, and its blink phase (500 ms).
class CaretLayoutManager : public QObject {
    Q_OBJECT
public:
    explicit CaretLayoutManager(QObject* parent = nullptr);

    qint64 caretLocation() const { return m_location; }
    // A move shows the caret solid and restarts its blinking.
    void setCaretLocation(qint64 location);
    bool showCaret() const { return m_show; }
    void setShowCaret(bool show);
    // Drawn in this blink phase.
    bool isVisible() const { return m_show && m_visible; }
    bool needsLayout = false;
    QRectF caretRect;
    QColor color;

signals:
    void caretNeedsDisplay();

private:
    void restartBlinking();

    qint64 m_location = 0;
    bool m_show = false;
    bool m_visible = true;
    QTimer m_blink;
};

class TextViewController : public QObject,
                           LineControllerDelegate,
                           LineControllerStorageDelegate,
                           IndentControllerDelegate {
    Q_OBJECT
public:
    explicit TextViewController(TextView* textView);
    ~TextViewController() override;

    // The view; stops the program when it is gone (it outlives its controller).
    TextView& textView() const;

    // The one thread the language mode reads line colours on. Declared
    // before the document so that it waits for that work when it goes.
    QThreadPool highlightPool;
    // Document and services. The document record is rebound, never replaced.
    TextDocument document;
    std::shared_ptr<InvisibleCharacterConfiguration> invisibleCharacterConfiguration;
    LineControllerStorage lineControllerStorage;
    HighlightedRangeService highlightedRangeService;
    HighlightedRangeNavigationController highlightedRangeNavigationController;
    GutterWidthService gutterWidthService;
    ContentSizeService contentSizeService;
    NavigationService navigationService;
    SelectionService selectionService;
    IndentController indentController;
    LineFragmentLayoutManager lineFragmentLayoutManager;
    CaretLayoutManager caretLayoutManager;
    PageGuideController pageGuideController;
    TimedUndoManager timedUndoManager;

    // Plain settings.
    std::optional<Utf16Range> markedRange;
    bool isEditing = false;
    bool isSelectable = true;
    bool preserveUndoStackWhenSettingString = false;
    LineEnding lineEndings = LineEnding::lf;
    bool isAutomaticScrollEnabled = true;
    CharacterPairTrailingComponentDeletionMode characterPairTrailingComponentDeletionMode =
        CharacterPairTrailingComponentDeletionMode::disabled;
    bool hasPendingContentSizeUpdate = false;
    // Inside the core replacement, before the text has changed.
    bool isReplacing() const { return m_isReplacing; }
    QColor selectionHighlightColor;
    QColor insertionPointColor() const { return caretLayoutManager.color; }
    void setInsertionPointColor(const QColor& color);

    // Settings whose change reaches the services.
    const std::shared_ptr<const Theme>& theme() const { return m_theme; }
    void setTheme(std::shared_ptr<const Theme> theme);
    double kern() const { return m_kern; }
    void setKern(double kern);
    double lineHeightMultiplier() const { return m_lineHeightMultiplier; }
    void setLineHeightMultiplier(double multiplier);
    bool isLineWrappingEnabled() const { return lineFragmentLayoutManager.isLineWrappingEnabled; }
    void setLineWrappingEnabled(bool enabled);
    LineBreakMode lineBreakMode() const { return m_lineBreakMode; }
    void setLineBreakMode(LineBreakMode mode);
    const TextContainerInset& textContainerInset() const { return lineFragmentLayoutManager.textContainerInset; }
    void setTextContainerInset(const TextContainerInset& inset);
    IndentStrategy indentStrategy() const { return indentController.indentStrategy(); }
    void setIndentStrategy(const IndentStrategy& strategy);
    bool showLineNumbers() const { return m_showLineNumbers; }
    void setShowLineNumbers(bool show);
    double gutterLeadingPadding() const { return m_gutterLeadingPadding; }
    void setGutterLeadingPadding(double padding);
    double gutterTrailingPadding() const { return m_gutterTrailingPadding; }
    void setGutterTrailingPadding(double padding);
    qint64 gutterMinimumCharacterCount() const { return m_gutterMinimumCharacterCount; }
    void setGutterMinimumCharacterCount(qint64 count);
    LineSelectionDisplayType lineSelectionDisplayType() const { return m_lineSelectionDisplayType; }
    void setLineSelectionDisplayType(LineSelectionDisplayType type);
    bool showPageGuide() const { return m_showPageGuide; }
    void setShowPageGuide(bool show);
    void setShowLineBreaks(bool show);
    void setShowSoftLineBreaks(bool show);
    void setInvisibleSymbols(const QString& tab, const QString& space, const QString& nonBreakingSpace);
    void setLineBreakSymbols(const QString& lineBreak, const QString& softLineBreak);
    const QList<CharacterPair>& characterPairs() const { return m_characterPairs; }
    void setCharacterPairs(QList<CharacterPair> pairs);
    qint64 maximumLeadingCharacterPairComponentLength() const { return m_maximumLeadingLength; }
    void setLanguageMode(std::shared_ptr<InternalLanguageMode> mode);
    void setHighlightedRanges(const QList<HighlightedRange>& ranges);
    bool isEditable() const { return m_isEditable; }
    void setEditable(bool editable);
    void setVerticalOverscrollFactor(double factor);
    void setHorizontalOverscrollFactor(double factor);

    // Selection (a negative length reaches back from the location).
    std::optional<Utf16Range> selectedRange() const { return m_selectedRange; }
    void setSelectedRange(std::optional<Utf16Range> range);
    // The selection with a backward length turned forward; none without one.
    std::optional<Utf16Range> normalizedSelection() const;
    void moveCaret(qint64 location);
    void selectDoubleClickRange(qint64 location);
    void selectTripleClickRange(qint64 location);
    void extendSelection(qint64 location);

    StringTokenizer stringTokenizer() const { return navigationService.tokenizer(); }

    // Layout.
    void setViewport(const QRectF& viewport);
    void layoutIfNeeded();
    void layoutLines();
    void invalidateContentSizeIfNeeded();
    void updateContentSizeIfNeeded();
    void scrollRangeToVisible(Utf16Range range);
    QRectF caretRect(qint64 location, bool allowMovingToNextLineFragment = true);
    qint64 closestLocation(QPointF documentPoint);
    QList<TextSelectionRect> selectionRects();
    std::optional<QRectF> lineSelectionRect();
    double gutterWidth();
    // The x of the page guide's column, inside the text.
    double pageGuideOffset();
    // The lines' fonts' height without extra line spacing.
    double baseLineHeight() const;

    // Editing.
    QString text() const { return document.text().string(); }
    void setText(const QString& text);
    std::optional<QString> textIn(Utf16Range range) const;
    Utf16Range rangeForInsertingText() const;
    bool shouldInsertText(const QString& text, Utf16Range range);
    Utf16Range rangeForDeletingText(Utf16Range range);
    // The range widened to whole characters (CR LF as one), read within the
    // lines it touches rather than over the whole text.
    Utf16Range composedCharacterRange(Utf16Range range) const;
    // The core replacement, without undo.
    void replaceText(Utf16Range range, const QString& text);
    // The same, undoable under the typing action name.
    void replaceTextUndoably(Utf16Range range, const QString& text);
    void replaceTextUndoably(Utf16Range range, const QString& text, std::optional<Utf16Range> selectedRangeAfterUndo);
    QString textWithNormalizedLineEndings(const QString& text) const;
    void setState(const TextViewState& state, bool addUndoAction);

    // For tests and the benchmark: the lines laid out in the last pass.
    const QList<VisibleLineFragment>& visibleFragments() const { return lineFragmentLayoutManager.visibleFragments(); }

private:
    // LineControllerDelegate
    std::unique_ptr<LineSyntaxHighlighter> lineSyntaxHighlighter(LineController& controller) override;
    void lineControllerDidUpdateLayout(LineController& controller) override;
    // LineControllerStorageDelegate
    void lineControllerStorageDidCreate(LineControllerStorage&, LineController& controller) override;
    // IndentControllerDelegate
    void indentControllerReplaceText(Utf16Range range, const QString& text) override;
    void indentControllerSelectRange(Utf16Range range) override;
    void indentControllerDidUpdateTabWidth() override;

    void applyThemeToChildren();
    void refreshLineControllers();
    void markLayout();
    void selectionDidChange();
    void resetLayoutAfterTextReplaced();
    // The document is unchanged before editLocation.
    void handleLineChanges(const LineChangeSet& changes, bool didAddOrRemoveLines, qint64 editLocation);
    bool skipTrailingComponent(const CharacterPair& pair, Utf16Range range);
    bool insertPair(const CharacterPair& pair, Utf16Range range);

    QPointer<TextView> m_textView;
    std::optional<Utf16Range> m_selectedRange;
    std::shared_ptr<const Theme> m_theme;
    double m_kern = 0;
    double m_lineHeightMultiplier = 1.0;
    LineBreakMode m_lineBreakMode = LineBreakMode::byWordWrapping;
    bool m_showLineNumbers = false;
    double m_gutterLeadingPadding = 3;
    double m_gutterTrailingPadding = 3;
    qint64 m_gutterMinimumCharacterCount = 1;
    LineSelectionDisplayType m_lineSelectionDisplayType = LineSelectionDisplayType::disabled;
    bool m_showPageGuide = false;
    QList<CharacterPair> m_characterPairs;
    qint64 m_maximumLeadingLength = 0;
    bool m_isEditable = true;
    bool m_isReplacing = false;
};

} // namespace Scrivel
