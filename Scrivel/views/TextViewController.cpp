// SPDX-License-Identifier: GPL-3.0-or-later
#include "scrivel/views/TextViewController.h"

#include "scrivel/DefaultTheme.h"
#include "scrivel/views/TextView.h"

#include <QFontMetricsF>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace Scrivel {

namespace {

// Ties the document to the services that measure, lay out, number and navigate it, and keeps them
// in step when a setting, the selection or the viewport changes. A typical setter returns on an
// unchanged value, stores the new one, passes it to the services that hold their own copy, drops
// the measurements it makes stale and marks layout or a repaint. Marking only raises flags;
// layoutIfNeeded does the work later, the caret first, then the rows, then the document size. Line
// controllers hold copies of the per-line settings, given to them on creation and renewed when a
// setting changes.
double textViewControllerFontHeight(const QFont& font) {
    const QFontMetricsF metrics(font);
    // As a typeset row measures itself, so estimated lines take the height
    // they will have once laid out.
    return std::max<double>(metrics.leading(), 0) + metrics.ascent() + std::abs(metrics.descent());
}

} // namespace

// The timer flips the caret every 500 ms, so a full on-and-off cycle takes one second. It is only
// configured here; restartBlinking starts it, and only while the caret is meant to show.
CaretLayoutManager::CaretLayoutManager(QObject* parent) : QObject(parent) {
    m_blink.setInterval(500);
    connect(&m_blink, &QTimer::timeout, this, [this] {
        m_visible = !m_visible;
        emit caretNeedsDisplay();
    });
}

// Starting a QTimer that already runs begins its interval again, so a moving caret stays solid for
// a full 500 ms after the last move instead of vanishing in mid-motion. While the caret is
// switched off the timer stays stopped.
void CaretLayoutManager::restartBlinking() {
    m_visible = true;
    if (m_show)
        m_blink.start();
    emit caretNeedsDisplay();
}

// Records only the offset. caretRect keeps its old value until layoutIfNeeded sees needsLayout and
// measures the new place. Setting the same location again does not restart the blinking.
void CaretLayoutManager::setCaretLocation(qint64 location) {
    if (location == m_location)
        return;
    m_location = location;
    restartBlinking();
    needsLayout = true;
}

void CaretLayoutManager::setShowCaret(bool show) {
    if (show == m_show)
        return;
    m_show = show;
    if (!show) {
        // The signal is still needed after the timer stops, or a caret already painted would stay
        // on screen. m_visible may be left either way, since showing the caret again goes through
        // restartBlinking, which sets it.
        m_blink.stop();
        emit caretNeedsDisplay();
        return;
    }
    restartBlinking();
}

// The navigation and selection services receive a function for the wrapping width, not a number,
// so they read the current width at each use and follow resizes and the wrapping switch.
TextViewController::TextViewController(TextView* textView)
    : QObject(nullptr), invisibleCharacterConfiguration(std::make_shared<InvisibleCharacterConfiguration>()),
      lineControllerStorage(document, invisibleCharacterConfiguration), highlightedRangeService(document),
      gutterWidthService(document), contentSizeService(document, lineControllerStorage, invisibleCharacterConfiguration),
      navigationService(document, lineControllerStorage, [this] { return lineFragmentLayoutManager.constrainingWidth(); }),
      selectionService(document, lineControllerStorage, [this] { return lineFragmentLayoutManager.constrainingWidth(); }),
      indentController(document), lineFragmentLayoutManager(document, lineControllerStorage, contentSizeService),
      m_textView(textView), m_theme(std::make_shared<DefaultTheme>()) {
    QColor selection = QColor(Qt::black);
    selection.setAlphaF(0.2);
    selectionHighlightColor = selection;
    lineControllerStorage.delegate = this;
    indentController.delegate = this;
    // The gutter service must start with the same values as the members here. The setters compare
    // against these members and return early when equal, so a differing start value in the service
    // would never be corrected by setting the default.
    gutterWidthService.gutterLeadingPadding = m_gutterLeadingPadding;
    gutterWidthService.gutterTrailingPadding = m_gutterTrailingPadding;
    gutterWidthService.setGutterMinimumCharacterCount(m_gutterMinimumCharacterCount);
    applyThemeToChildren();
    // The slots test m_textView themselves because textView() ends the program when there is no
    // view.
    connect(&contentSizeService, &ContentSizeService::contentSizeInvalidated, this, [this] {
        if (m_textView)
            invalidateContentSizeIfNeeded();
    });
    // With line numbers hidden a new width changes nothing on screen, so it is ignored. Otherwise
    // the gutter takes its room from the viewport's left margin, so the rows are refreshed and
    // marked before the view is told to adjust.
    connect(&gutterWidthService, &GutterWidthService::didUpdateGutterWidth, this, [this] {
        if (!m_textView || !m_showLineNumbers)
            return;
        refreshLineControllers();
        markLayout();
        m_textView->gutterWidthDidChange();
    });
    connect(&caretLayoutManager, &CaretLayoutManager::caretNeedsDisplay, this, [this] {
        if (m_textView)
            m_textView->caretNeedsDisplay();
    });
}

TextViewController::~TextViewController() = default;

// For paths that cannot go on without a view: qFatal aborts the program. Code that may run without
// one has to test m_textView first.
TextView& TextViewController::textView() const {
    if (!m_textView)
        qFatal("The text view has been deallocated or has not been assigned");
    return *m_textView;
}

// The height without the line height multiplier, which the callers apply where they need it. With
// a font height of 16 and a multiplier of 1.5 this stays 16, while the document's estimated line
// height becomes 24.
double TextViewController::baseLineHeight() const {
    return textViewControllerFontHeight(m_theme->font);
}

// Raises two separate flags. The layout manager's makes layoutIfNeeded lay out the rows again; the
// view's alone asks for a pass that may do no more than move the caret. It needs a view, so
// callers that can run without one check beforehand.
void TextViewController::markLayout() {
    lineFragmentLayoutManager.needsLayout = true;
    textView().setNeedsLayout();
}

void TextViewController::setInsertionPointColor(const QColor& color) {
    if (color == caretLayoutManager.color)
        return;
    caretLayoutManager.color = color;
    textView().caretNeedsDisplay();
}

// Settings

void TextViewController::setTheme(std::shared_ptr<const Theme> theme) {
    // A null theme is replaced by the default one, so m_theme can be dereferenced everywhere else
    // without a test.
    m_theme = theme ? std::move(theme) : std::make_shared<DefaultTheme>();
    applyThemeToChildren();
    if (m_textView)
        markLayout();
}

void TextViewController::applyThemeToChildren() {
    // The line number width is measured in this font, so it is thrown away only when the font
    // really differs.
    if (gutterWidthService.font() != m_theme->lineNumberFont) {
        gutterWidthService.setFont(m_theme->lineNumberFont);
        gutterWidthService.invalidateLineNumberWidth();
    }
    // The document's estimate includes the multiplier, whereas the line controllers below get the
    // bare height and hold the multiplier separately. Passing them this product would apply it
    // twice.
    document.lines().estimatedLineHeight = baseLineHeight() * m_lineHeightMultiplier;
    indentController.setIndentFont(m_theme->font);
    pageGuideController.applyTheme(*m_theme);
    invisibleCharacterConfiguration->setFont(m_theme->font);
    invisibleCharacterConfiguration->textColor = m_theme->invisibleCharactersColor;
    const double estimated = baseLineHeight();
    lineControllerStorage.forEach([&](LineController& controller) {
        controller.setTheme(m_theme);
        controller.estimatedLineFragmentHeight = estimated;
        controller.invalidateSyntaxHighlighting();
        controller.clearHeightCache();
    });
}

// Pushes the current settings into the line controllers that already exist and drops their
// highlighting and cached heights. The members must hold the new values before the call, and the
// caller marks layout afterwards. Controllers created later are set up in
// lineControllerStorageDidCreate, so a new per-line setting has to be added in both places.
void TextViewController::refreshLineControllers() {
    const double tabWidth = indentController.tabWidth();
    lineControllerStorage.forEach([&](LineController& controller) {
        controller.setLineFragmentHeightMultiplier(m_lineHeightMultiplier);
        controller.tabWidth = tabWidth;
        controller.setKern(m_kern);
        controller.typesetter().lineBreakMode = m_lineBreakMode;
        controller.invalidateSyntaxHighlighting();
        controller.clearHeightCache();
    });
}

void TextViewController::setKern(double kern) {
    if (kern == m_kern)
        return;
    m_kern = kern;
    refreshLineControllers();
    // Kerning shifts every column, so the page guide needs the same value to stay at its column,
    // and the cached content sizes no longer hold.
    pageGuideController.setKern(kern);
    contentSizeService.resetCachedSizes();
    markLayout();
}

void TextViewController::setLineHeightMultiplier(double multiplier) {
    if (multiplier == m_lineHeightMultiplier)
        return;
    m_lineHeightMultiplier = multiplier;
    refreshLineControllers();
    // Keeps the estimate for lines not yet laid out on the same formula as applyThemeToChildren;
    // otherwise it would be out of step until the next theme change.
    document.lines().estimatedLineHeight = baseLineHeight() * multiplier;
    markLayout();
}

void TextViewController::setLineWrappingEnabled(bool enabled) {
    if (enabled == lineFragmentLayoutManager.isLineWrappingEnabled)
        return;
    // The switch is held twice, by the content size service and by the layout manager. Both must
    // change together, since the early return above looks only at the layout manager's copy.
    contentSizeService.isLineWrappingEnabled = enabled;
    contentSizeService.resetCachedSizes();
    lineFragmentLayoutManager.isLineWrappingEnabled = enabled;
    refreshLineControllers();
    markLayout();
}

void TextViewController::setLineBreakMode(LineBreakMode mode) {
    if (mode == m_lineBreakMode)
        return;
    m_lineBreakMode = mode;
    refreshLineControllers();
    contentSizeService.resetCachedSizes();
    markLayout();
}

void TextViewController::setTextContainerInset(const TextContainerInset& inset) {
    if (inset == lineFragmentLayoutManager.textContainerInset)
        return;
    // The inset is also held twice and must stay equal in both services. The caret's rectangle is
    // measured with it, so the caret is marked along with the rows.
    contentSizeService.textContainerInset = inset;
    lineFragmentLayoutManager.textContainerInset = inset;
    caretLayoutManager.needsLayout = true;
    contentSizeService.resetCachedSizes();
    markLayout();
}

void TextViewController::setIndentStrategy(const IndentStrategy& strategy) {
    if (strategy == indentController.indentStrategy())
        return;
    indentController.setIndentStrategy(strategy);
    textView().setNeedsLayout();
}

void TextViewController::setShowLineNumbers(bool show) {
    if (show == m_showLineNumbers)
        return;
    m_showLineNumbers = show;
    gutterWidthService.setShowLineNumbers(show);
    markLayout();
    textView().gutterWidthDidChange();
}

void TextViewController::setGutterLeadingPadding(double padding) {
    if (padding == m_gutterLeadingPadding)
        return;
    m_gutterLeadingPadding = padding;
    gutterWidthService.gutterLeadingPadding = padding;
    textView().gutterWidthDidChange();
}

void TextViewController::setGutterTrailingPadding(double padding) {
    if (padding == m_gutterTrailingPadding)
        return;
    m_gutterTrailingPadding = padding;
    gutterWidthService.gutterTrailingPadding = padding;
    textView().gutterWidthDidChange();
}

void TextViewController::setGutterMinimumCharacterCount(qint64 count) {
    if (count == m_gutterMinimumCharacterCount)
        return;
    m_gutterMinimumCharacterCount = count;
    gutterWidthService.setGutterMinimumCharacterCount(count);
    gutterWidthService.invalidateLineNumberWidth();
    textView().gutterWidthDidChange();
}

void TextViewController::setLineSelectionDisplayType(LineSelectionDisplayType type) {
    if (type == m_lineSelectionDisplayType)
        return;
    m_lineSelectionDisplayType = type;
    textView().setNeedsDisplay();
}

void TextViewController::setShowPageGuide(bool show) {
    if (show == m_showPageGuide)
        return;
    m_showPageGuide = show;
    textView().setNeedsDisplay();
}

void TextViewController::setShowLineBreaks(bool show) {
    if (show == invisibleCharacterConfiguration->showLineBreaks())
        return;
    invisibleCharacterConfiguration->setShowLineBreaks(show);
    refreshLineControllers();
    markLayout();
}

void TextViewController::setShowSoftLineBreaks(bool show) {
    if (show == invisibleCharacterConfiguration->showSoftLineBreaks())
        return;
    invisibleCharacterConfiguration->setShowSoftLineBreaks(show);
    refreshLineControllers();
    markLayout();
}

// These symbols are only painted over the text, so a repaint is enough and no row is laid out
// again.
void TextViewController::setInvisibleSymbols(const QString& tab, const QString& space, const QString& nonBreakingSpace) {
    invisibleCharacterConfiguration->tabSymbol = tab;
    invisibleCharacterConfiguration->spaceSymbol = space;
    invisibleCharacterConfiguration->nonBreakingSpaceSymbol = nonBreakingSpace;
    textView().setNeedsDisplay();
}

void TextViewController::setLineBreakSymbols(const QString& lineBreak, const QString& softLineBreak) {
    if (lineBreak != invisibleCharacterConfiguration->lineBreakSymbol())
        invisibleCharacterConfiguration->setLineBreakSymbol(lineBreak);
    if (softLineBreak != invisibleCharacterConfiguration->softLineBreakSymbol())
        invisibleCharacterConfiguration->setSoftLineBreakSymbol(softLineBreak);
    textView().setNeedsDisplay();
}

void TextViewController::setCharacterPairs(QList<CharacterPair> pairs) {
    // The argument is empty of use once moved from, so the loop below reads the member. The
    // maximum counts UTF-16 code units of the longest opening part: pairs opening with ( and """
    // give 3, and an empty list gives 0.
    m_characterPairs = std::move(pairs);
    m_maximumLeadingLength = 0;
    for (const CharacterPair& pair : m_characterPairs)
        m_maximumLeadingLength = std::max<qint64>(m_maximumLeadingLength, pair.leading.size());
}

void TextViewController::setLanguageMode(std::shared_ptr<InternalLanguageMode> mode) {
    // A null mode is ignored and the current one stays, because lineSyntaxHighlighter dereferences
    // the mode without a test.
    if (!mode || mode == document.languageMode)
        return;
    document.languageMode = std::move(mode);
}

void TextViewController::setHighlightedRanges(const QList<HighlightedRange>& ranges) {
    if (!highlightedRangeService.setHighlightedRanges(ranges))
        return;
    highlightedRangeNavigationController.highlightedRanges = ranges;
    if (m_textView)
        textView().setNeedsDisplay();
}

void TextViewController::setEditable(bool editable) {
    if (editable == m_isEditable)
        return;
    // The flag is already off when the view is told, so whatever the view does to end the editing
    // sees a text that is no longer editable.
    m_isEditable = editable;
    if (!editable && isEditing)
        textView().editingWasSwitchedOff();
}

void TextViewController::setVerticalOverscrollFactor(double factor) {
    if (factor == contentSizeService.verticalOverscrollFactor)
        return;
    contentSizeService.verticalOverscrollFactor = factor;
    contentSizeService.resetCachedSizes();
    invalidateContentSizeIfNeeded();
}

void TextViewController::setHorizontalOverscrollFactor(double factor) {
    if (factor == contentSizeService.horizontalOverscrollFactor)
        return;
    contentSizeService.horizontalOverscrollFactor = factor;
    // Horizontal overscroll leaves the cached sizes usable while lines wrap, so they are dropped
    // only without wrapping. The call below compares sizes and does nothing if the result is the
    // same.
    if (!isLineWrappingEnabled())
        contentSizeService.resetCachedSizes();
    invalidateContentSizeIfNeeded();
}

// Selection

std::optional<Utf16Range> TextViewController::normalizedSelection() const {
    if (!m_selectedRange)
        return std::nullopt;
    Utf16Range range = *m_selectedRange;
    if (range.length < 0) {
        // A negative length reaches back from the location and is cut off at the start of the
        // text. {10, -4} becomes {6, 4}; {2, -5} can go back only 2 and becomes {0, 2}.
        const qint64 back = std::min(range.location, -range.length);
        range = {range.location - back, back};
    }
    return range;
}

void TextViewController::setSelectedRange(std::optional<Utf16Range> range) {
    if (range == m_selectedRange)
        return;
    // The range is stored first, then the caret and the range navigation are updated, and the view
    // is told last, so its handler finds them all agreeing. Setting an equal range stops above and
    // sends no notification.
    m_selectedRange = range;
    selectionDidChange();
    if (m_textView)
        m_textView->selectionDidChange();
}

// The caret sits at the end of the range, or at offset 0 without a selection. Only the view is
// marked, not the rows: the new caret location has raised its own flag, so the next pass can move
// the caret without laying out the text.
void TextViewController::selectionDidChange() {
    caretLayoutManager.setCaretLocation(m_selectedRange ? m_selectedRange->end() : 0);
    highlightedRangeNavigationController.selectedRange = m_selectedRange;
    if (m_textView)
        m_textView->setNeedsLayout();
}

void TextViewController::moveCaret(qint64 location) {
    navigationService.resetLineMemory();
    setSelectedRange(Utf16Range{location, 0});
}

void TextViewController::selectDoubleClickRange(qint64 location) {
    setSelectedRange(selectionService.rangeForDoubleClick(location));
}

void TextViewController::selectTripleClickRange(qint64 location) {
    setSelectedRange(selectionService.rangeForTripleClick(location));
}

// Spans from the fixed origin to the given location in either direction, with a length that is
// never negative. With the origin at 10, location 4 gives {4, 6} and location 15 gives {10, 5}.
// Without an origin it just places an empty selection.
void TextViewController::extendSelection(qint64 location) {
    if (const auto origin = selectionService.selectionOrigin) {
        const qint64 from = std::min(*origin, location);
        setSelectedRange(Utf16Range{from, std::abs(location - *origin)});
    } else {
        setSelectedRange(Utf16Range{location, 0});
    }
}

// Layout

void TextViewController::setViewport(const QRectF& viewport) {
    const QRectF old = lineFragmentLayoutManager.viewport;
    if (viewport == old)
        return;
    const QSizeF oldSize = contentSizeService.containerSize;
    contentSizeService.containerSize = viewport.size();
    // The cached sizes depend on the container only while lines wrap, so a resize without wrapping
    // keeps them.
    if (oldSize != viewport.size() && contentSizeService.isLineWrappingEnabled)
        contentSizeService.resetCachedSizes();
    // Only a new width breaks lines differently. Scrolling or a change of height skips this costly
    // step and just marks the rows below, because other lines have come into view.
    if (lineFragmentLayoutManager.isLineWrappingEnabled && viewport.width() != old.width()) {
        // Every line wraps anew at the new width.
        lineControllerStorage.forEach([](LineController& controller) { controller.invalidateTypesetter(); });
        caretLayoutManager.needsLayout = true;
    }
    lineFragmentLayoutManager.viewport = viewport;
    lineFragmentLayoutManager.needsLayout = true;
}

void TextViewController::layoutLines() {
    // Cleared before the pass, not after, so that a request raised while the lines are being laid
    // out, as lineControllerDidUpdateLayout can do, survives for the next pass.
    lineFragmentLayoutManager.needsLayout = false;
    lineFragmentLayoutManager.layoutLines();
}

void TextViewController::layoutIfNeeded() {
    if (caretLayoutManager.needsLayout) {
        caretLayoutManager.needsLayout = false;
        caretLayoutManager.caretRect = caretRect(caretLayoutManager.caretLocation());
    }
    if (lineFragmentLayoutManager.needsLayout) {
        layoutLines();
        // Rows measured in this pass can move the caret.
        caretLayoutManager.caretRect = caretRect(caretLayoutManager.caretLocation());
    }
    // Comes last because measuring rows can change the document size. Applying a new size marks
    // the rows again, so they get one more pass the next time round.
    updateContentSizeIfNeeded();
}

void TextViewController::invalidateContentSizeIfNeeded() {
    const QSizeF size = contentSizeService.contentSize();
    // Comparing with the size the view already has stops the exchange once both agree, so an
    // unchanged size causes no further layout or repaint.
    if (size != textView().documentSize()) {
        hasPendingContentSizeUpdate = true;
        updateContentSizeIfNeeded();
    }
}

void TextViewController::updateContentSizeIfNeeded() {
    if (!hasPendingContentSizeUpdate || !m_textView)
        return;
    // Lowered before the view is called, so if setting the size leads back here, the nested call
    // returns at once. Without a view the flag stays up and the update waits.
    hasPendingContentSizeUpdate = false;
    m_textView->setDocumentSize(contentSizeService.contentSize());
    lineFragmentLayoutManager.needsLayout = true;
    m_textView->setNeedsDisplay();
}

QRectF TextViewController::caretRect(qint64 location, bool allowMovingToNextLineFragment) {
    // The namespace must be spelled out: the plain name would find this member function, which
    // hides the free function of the same name.
    return Scrivel::caretRect(document, lineControllerStorage, textContainerInset(), location,
                              allowMovingToNextLineFragment);
}

qint64 TextViewController::closestLocation(QPointF documentPoint) {
    return Scrivel::closestLocation(document, lineControllerStorage, textContainerInset(), documentPoint);
}

QList<TextSelectionRect> TextViewController::selectionRects() {
    const auto range = normalizedSelection();
    // A caret without a selected range has no rectangles. Since the range is normalised, a
    // selection made backwards is measured like one made forwards.
    if (!range || range->length == 0)
        return {};
    return Scrivel::selectionRects(document, lineControllerStorage, contentSizeService, textContainerInset(),
                                   m_lineHeightMultiplier, *range);
}

std::optional<QRectF> TextViewController::lineSelectionRect() {
    if (m_lineSelectionDisplayType == LineSelectionDisplayType::disabled)
        return std::nullopt;
    const auto range = m_selectedRange;
    // The line highlight belongs to a bare caret and gives way to a real selection. With no
    // selection at all offset 0 is used, the same place selectionDidChange gives the caret.
    if (range && range->length != 0)
        return std::nullopt;
    const Utf16Range at = range.value_or(Utf16Range{0, 0});
    // The wider of the two lets the highlight span the view beside short text and the text when it
    // is wider than the view: content 300 in a container of 800 gives 800.
    const double width = std::max(contentSizeService.contentWidth(), contentSizeService.containerSize.width());
    return Scrivel::lineSelectionRect(document, lineControllerStorage, textContainerInset(), m_lineHeightMultiplier,
                                      width, at, m_lineSelectionDisplayType == LineSelectionDisplayType::line);
}

double TextViewController::gutterWidth() {
    return gutterWidthService.gutterWidth();
}

double TextViewController::pageGuideOffset() {
    return textContainerInset().left() + pageGuideController.columnOffset();
}

void TextViewController::scrollRangeToVisible(Utf16Range range) {
    // The target is the box around the carets at both ends, so on a range over several lines the
    // width of the lines between is not counted. An empty range shows just its location.
    QRectF target = caretRect(range.location, true);
    if (range.length > 0)
        target = target.united(caretRect(range.end(), true));
    if (!m_textView)
        return;
    const QRectF visible = m_textView->visibleDocumentRect();
    const TextContainerInset& inset = textContainerInset();
    // The visible area less the insets, so that a revealed target keeps the text's usual margin
    // from the edge of the view.
    const QRectF inner(visible.left() + inset.left(), visible.top() + inset.top(),
                       visible.width() - inset.left() - inset.right(), visible.height() - inset.top() - inset.bottom());
    // Works out the new scroll origin for one axis and moves no further than needed. With origin
    // 100 and an inner area from 105 to 295, a target starting at 50.5 gives 45.5, rounded down to
    // 45. The start is tested first, so it wins when the target sticks out on both sides.
    const auto axis = [](double origin, double vMin, double vMax, double vSize, double tMin, double tMax,
                         double tSize) {
        // The scroll bars hold whole points: round towards the side that
        // keeps the edge being revealed inside the view.
        if (vMin > tMin)
            return std::floor(origin - (vMin - tMin));
        // The target fits but ends too far along: with the same inner area, one from 300 to 320.4
        // gives 125.4, rounded up to 126, which puts the inner end at 321.
        if (tMax > vMax && tSize <= vSize)
            return std::ceil(origin + (tMax - vMax));
        // The target is larger than the view, so its start is lined up instead of its end. A start
        // at 150 gives origin 145, which puts the inner edge exactly at 150.
        if (tMax > vMax)
            return std::floor(origin - (vMin - tMin));
        return origin;
    };
    const double x = axis(visible.left(), inner.left(), inner.right(), inner.width(), target.left(), target.right(),
                          target.width());
    const double y = axis(visible.top(), inner.top(), inner.bottom(), inner.height(), target.top(), target.bottom(),
                          target.height());
    m_textView->scrollTo(QPointF(x, y));
}

// Delegates of the services

std::unique_ptr<LineSyntaxHighlighter> TextViewController::lineSyntaxHighlighter(LineController&) {
    return document.languageMode->makeLineHighlighter();
}

void TextViewController::lineControllerDidUpdateLayout(LineController& controller) {
    if (!m_textView)
        return;
    // Changes to lines outside the view are ignored, as they alter no row on screen. A visible
    // line raises the same two flags as markLayout.
    if (lineFragmentLayoutManager.visibleLineIDs().contains(controller.lineID())) {
        lineFragmentLayoutManager.needsLayout = true;
        m_textView->setNeedsLayout();
    }
}

// Gives a new line controller every setting that refreshLineControllers and applyThemeToChildren
// push to existing ones, plus the delegate and the wrapping width. A setting left out here would
// be missing from lines first reached after it was changed.
void TextViewController::lineControllerStorageDidCreate(LineControllerStorage&, LineController& controller) {
    controller.delegate = this;
    controller.estimatedLineFragmentHeight = baseLineHeight();
    controller.setLineFragmentHeightMultiplier(m_lineHeightMultiplier);
    controller.typesetter().lineFragmentHeightMultiplier = m_lineHeightMultiplier;
    controller.tabWidth = indentController.tabWidth();
    controller.setKern(m_kern);
    controller.setTheme(m_theme);
    controller.typesetter().lineBreakMode = m_lineBreakMode;
    controller.typesetter().constrainingWidth = lineFragmentLayoutManager.constrainingWidth();
}

void TextViewController::indentControllerReplaceText(Utf16Range range, const QString& text) {
    replaceTextUndoably(range, text);
}

void TextViewController::indentControllerSelectRange(Utf16Range range) {
    setSelectedRange(range);
}

void TextViewController::indentControllerDidUpdateTabWidth() {
    const double tabWidth = indentController.tabWidth();
    lineControllerStorage.forEach([&](LineController& controller) {
        // Tabs change where the text after them falls and so where lines break, which makes the
        // finished typesetting useless. Controllers that already have this width keep theirs.
        if (controller.tabWidth != tabWidth) {
            controller.tabWidth = tabWidth;
            controller.invalidateTypesetter();
        }
    });
    if (m_textView)
        markLayout();
}

} // namespace Scrivel
