// SPDX-License-Identifier: GPL-3.0-or-later
#include "scrivel/views/LineController.h"

#include "scrivel/DefaultTheme.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPalette>

#include <algorithm>

namespace Scrivel {

InvisibleCharacterConfiguration::InvisibleCharacterConfiguration() {
    m_font.setPointSizeF(12);
    textColor = QGuiApplication::palette().color(QPalette::WindowText);
}

void InvisibleCharacterConfiguration::setFont(const QFont& font) {
    if (font == m_font)
        return;
    m_font = font;
    m_lineBreakSymbolSize.reset();
    m_softLineBreakSymbolSize.reset();
}

void InvisibleCharacterConfiguration::setShowLineBreaks(bool show) {
    m_showLineBreaks = show;
    m_lineBreakSymbolSize.reset();
}

void InvisibleCharacterConfiguration::setShowSoftLineBreaks(bool show) {
    m_showSoftLineBreaks = show;
    m_softLineBreakSymbolSize.reset();
}

void InvisibleCharacterConfiguration::setLineBreakSymbol(const QString& symbol) {
    m_lineBreakSymbol = symbol;
    m_lineBreakSymbolSize.reset();
}

void InvisibleCharacterConfiguration::setSoftLineBreakSymbol(const QString& symbol) {
    m_softLineBreakSymbol = symbol;
    m_softLineBreakSymbolSize.reset();
}

QSizeF InvisibleCharacterConfiguration::lineBreakSymbolSize() {
    if (m_lineBreakSymbolSize)
        return *m_lineBreakSymbolSize;
    if (!m_showLineBreaks)
        return {};
    const QFontMetricsF metrics(m_font);
    m_lineBreakSymbolSize = QSizeF(metrics.horizontalAdvance(m_lineBreakSymbol), metrics.height());
    return *m_lineBreakSymbolSize;
}

QSizeF InvisibleCharacterConfiguration::softLineBreakSymbolSize() {
    if (m_softLineBreakSymbolSize)
        return *m_softLineBreakSymbolSize;
    if (!m_showSoftLineBreaks)
        return {};
    const QFontMetricsF metrics(m_font);
    m_softLineBreakSymbolSize = QSizeF(metrics.horizontalAdvance(m_softLineBreakSymbol), metrics.height());
    return *m_softLineBreakSymbolSize;
}

LineController::LineController(Line line, const TextDocument& document,
                               std::shared_ptr<InvisibleCharacterConfiguration> invisibleCharacterConfiguration)
    : m_line(std::move(line)), m_document(document), m_invisibles(std::move(invisibleCharacterConfiguration)),
      m_typesetter(m_line->id.text()), m_theme(std::make_shared<DefaultTheme>()),
      m_alive(std::make_shared<LineController*>(this)) {}

LineController::~LineController() {
    *m_alive = nullptr;
    if (m_highlighter)
        m_highlighter->cancelHighlighting();
}

void LineController::setLineFragmentHeightMultiplier(double multiplier) {
    if (multiplier == m_multiplier)
        return;
    m_multiplier = multiplier;
    m_typesetter.lineFragmentHeightMultiplier = multiplier;
}

void LineController::setTheme(std::shared_ptr<const Theme> theme) {
    m_theme = std::move(theme);
    if (LineSyntaxHighlighter* highlighter = syntaxHighlighter())
        highlighter->styles = captureStyles(m_theme);
}

void LineController::setKern(double kern) {
    m_kern = kern;
}

void LineController::invalidateEverything() {
    m_keepTypesetBefore.reset();
    isStringInvalid = true;
    isDefaultAttributesInvalid = true;
    isSyntaxHighlightingInvalid = true;
    isTypesetterInvalid = true;
    m_lineHeight.reset();
}

void LineController::invalidateAfterEdit(qint64 unchangedBefore) {
    const bool wasValid = !isStringInvalid || m_keepTypesetBefore;
    const std::optional<qint64> kept = m_keepTypesetBefore;
    invalidateEverything();
    // Two edits before an update keep what both left.
    if (wasValid)
        m_keepTypesetBefore = kept ? std::min(*kept, unchangedBefore) : unchangedBefore;
}

void LineController::invalidateSyntaxHighlighting() {
    isDefaultAttributesInvalid = true;
    isSyntaxHighlightingInvalid = true;
    isTypesetterInvalid = true;
}

void LineController::invalidateTypesetter() {
    isTypesetterInvalid = true;
    m_lineHeight.reset();
}

LineSyntaxHighlighter* LineController::syntaxHighlighter() {
    if (!m_highlighter && delegate) {
        m_highlighter = delegate->lineSyntaxHighlighter(*this);
        if (m_highlighter)
            m_highlighter->styles = captureStyles(m_theme);
    }
    return m_highlighter.get();
}

void LineController::cancelSyntaxHighlighting() {
    m_highlightInFlight = false;
    if (m_highlighter)
        m_highlighter->cancelHighlighting();
}

void LineController::prepareToDisplayString(bool syntaxHighlightAsynchronously, double untilY) {
    // A request in flight for an unchanged line is kept: restarting it on
    // every layout pass would starve it while other lines' colours come in.
    const bool keepRequest =
        syntaxHighlightAsynchronously && m_highlightInFlight && !isStringInvalid && !isDefaultAttributesInvalid;
    if (!keepRequest)
        cancelSyntaxHighlighting();
    if (keepRequest) {
        updateTypesetterIfNeeded();
        m_typesetter.typeset(untilY);
        return;
    }
    updateStringIfNeeded();
    updateDefaultAttributesIfNeeded();
    syntaxHighlightIfNeeded(syntaxHighlightAsynchronously);
    updateTypesetterIfNeeded();
    m_typesetter.typeset(untilY);
}

void LineController::ensurePrepared() {
    if (isStringInvalid || isDefaultAttributesInvalid || isTypesetterInvalid)
        prepareToDisplayString(true, 0);
}

void LineController::updateStringIfNeeded() {
    if (!isStringInvalid)
        return;
    const qint64 at = location();
    const qint64 length = m_line->data.totalLength;
    if (at >= 0 && length >= 1 && at + length <= m_document.length())
        m_string = m_document.text().substring({at, length});
    else
        m_string.clear();
    isStringInvalid = false;
    isDefaultAttributesInvalid = true;
    isSyntaxHighlightingInvalid = true;
    isTypesetterInvalid = true;
}

QTextCharFormat LineController::defaultFormat() const {
    // The font and the kern are the layout's own (see updateTypesetterIfNeeded):
    // a format that carried them too would make every drawn run resolve its
    // font again.
    QTextCharFormat format;
    format.setForeground(m_theme->textColor);
    return format;
}

void LineController::updateDefaultAttributesIfNeeded() {
    if (!isDefaultAttributesInvalid)
        return;
    m_formats.clear();
    if (!m_string.isEmpty())
        m_formats.append({0, int(m_string.size()), defaultFormat()});
    isDefaultAttributesInvalid = false;
    isSyntaxHighlightingInvalid = true;
    isTypesetterInvalid = true;
}

void LineController::applyTokens(const QList<TreeSitterSyntaxHighlightToken>& tokens) {
    m_formats.resize(m_formats.isEmpty() ? 0 : 1);
    for (const TreeSitterSyntaxHighlightToken& token : tokens) {
        QTextCharFormat format;
        if (token.font) {
            QFont font = *token.font;
            if (m_kern != 0)
                font.setLetterSpacing(QFont::AbsoluteSpacing, m_kern);
            format.setFont(font);
        }
        if (token.textColor)
            format.setForeground(*token.textColor);
        if (token.fontTraits.contains(FontTraits::bold))
            format.setFontWeight(QFont::Bold);
        if (token.fontTraits.contains(FontTraits::italic))
            format.setFontItalic(true);
        m_formats.append({int(token.range.location), int(token.range.length), format});
    }
}

void LineController::syntaxHighlightIfNeeded(bool async) {
    if (!isSyntaxHighlightingInvalid)
        return;
    LineSyntaxHighlighter* highlighter = syntaxHighlighter();
    if (!highlighter)
        return;
    if (!highlighter->canSyntaxHighlight() || m_string.isEmpty()) {
        isSyntaxHighlightingInvalid = false;
        return;
    }
    const ByteRange bytes = LineManager::lineByteRange(m_line);
    if (async) {
        m_highlightInFlight = true;
        const quint64 request = ++m_highlightRequest;
        highlighter->highlightAsynchronously(bytes, [alive = std::weak_ptr<LineController*>(m_alive),
                                                     request](const LineSyntaxHighlighter::Result& result) {
            const auto self = alive.lock();
            if (!self || !*self)
                return;
            LineController& controller = **self;
            if (request != controller.m_highlightRequest || !controller.m_highlightInFlight)
                return;
            controller.m_highlightInFlight = false;
            if (result.error) {
                // Read before a later edit: ask again on the next pass.
                if (controller.delegate)
                    controller.delegate->lineControllerDidUpdateLayout(controller);
                return;
            }
            if (!controller.isSyntaxHighlightingInvalid || controller.isStringInvalid ||
                controller.isDefaultAttributesInvalid)
                return;
            controller.applyTokens(result.tokens);
            controller.isSyntaxHighlightingInvalid = false;
            // Typeset again as far as the rows reached before, keeping
            // those whose colours stayed.
            const qint64 reached = controller.m_typesetter.startOffset();
            controller.m_keepTypesetBefore = controller.m_string.size();
            controller.invalidateTypesetter();
            controller.updateTypesetterIfNeeded();
            controller.m_typesetter.typesetToLocation(std::max<qint64>(0, reached - 1));
            if (controller.delegate)
                controller.delegate->lineControllerDidUpdateLayout(controller);
        });
        return;
    }
    cancelSyntaxHighlighting();
    applyTokens(highlighter->highlightSynchronously(bytes));
    isSyntaxHighlightingInvalid = false;
    isTypesetterInvalid = true;
}

void LineController::updateTypesetterIfNeeded() {
    if (!isTypesetterInvalid)
        return;
    if (!m_string.isEmpty()) {
        QFont font = m_theme->font;
        if (m_kern != 0)
            font.setLetterSpacing(QFont::AbsoluteSpacing, m_kern);
        if (m_keepTypesetBefore)
            m_typesetter.setTextKeeping(m_string, m_line->data.delimiterLength, m_formats, font, tabWidth,
                                        *m_keepTypesetBefore);
        else
            m_typesetter.setText(m_string, m_line->data.delimiterLength, m_formats, font, tabWidth);
    } else {
        m_typesetter.reset();
    }
    m_keepTypesetBefore.reset();
    isTypesetterInvalid = false;
    m_lineHeight.reset();
}

const QList<LineFragment>& LineController::typesetLineFragments() {
    ensurePrepared();
    const qint64 before = m_typesetter.lineFragments().size();
    m_typesetter.typeset();
    if (m_typesetter.lineFragments().size() != before)
        m_lineHeight.reset();
    return m_typesetter.lineFragments();
}

const QList<LineFragment>& LineController::typesetToLocation(qint64 indexInLine) {
    ensurePrepared();
    const qint64 before = m_typesetter.lineFragments().size();
    m_typesetter.typesetToLocation(indexInLine);
    if (m_typesetter.lineFragments().size() != before)
        m_lineHeight.reset();
    return m_typesetter.lineFragments();
}

double LineController::lineHeight() {
    if (m_lineHeight)
        return *m_lineHeight;
    const auto& fragments = m_typesetter.lineFragments();
    const double estimatedRow = estimatedLineFragmentHeight * m_multiplier;
    const double height = fragments.isEmpty()
                              ? estimatedRow
                              : m_typesetter.typesetHeight() +
                                    double(m_typesetter.estimatedLineFragmentCount() - fragments.size()) * estimatedRow;
    m_lineHeight = height;
    return height;
}

std::optional<LineFragment> LineController::lineFragment(qint64 indexInLine, bool laterOnBoundary) {
    const auto& fragments = typesetToLocation(indexInLine + (laterOnBoundary ? 1 : 0));
    if (fragments.isEmpty())
        return std::nullopt;
    // The first row whose end reaches the index (or passes it, for the later one).
    const auto found = std::partition_point(fragments.begin(), fragments.end(), [&](const LineFragment& f) {
        return laterOnBoundary ? f.end() <= indexInLine : f.end() < indexInLine;
    });
    if (found == fragments.end())
        return indexInLine == fragments.last().end() ? std::optional(fragments.last()) : std::nullopt;
    if (indexInLine < found->visibleRange.location)
        return std::nullopt;
    return *found;
}

QList<LineFragment> LineController::lineFragments(double minY, double maxY) {
    const auto& fragments = m_typesetter.lineFragments();
    auto first = std::partition_point(fragments.begin(), fragments.end(), [&](const LineFragment& f) {
        return f.yPosition + f.scaledSize.height() < minY;
    });
    QList<LineFragment> result;
    for (auto it = first; it != fragments.end() && it->yPosition <= maxY; ++it)
        result.append(*it);
    return result;
}

QRectF LineController::caretRect(qint64 indexInLine) {
    const auto& fragments = typesetToLocation(indexInLine);
    for (const LineFragment& fragment : fragments) {
        const qint64 offset = indexInLine - fragment.visibleRange.location;
        if (offset < 0 || offset > fragment.visibleRange.length + fragment.hiddenLength)
            continue;
        const qint64 clamped = std::min(indexInLine, fragment.visibleRange.end());
        const double x = m_typesetter.xOffset(fragment, clamped);
        const double base = fragment.baseSize.height();
        return {x, fragment.yPosition + (fragment.scaledSize.height() - base) / 2, 1, base};
    }
    const double estimated = estimatedLineFragmentHeight;
    return {0, (estimated * m_multiplier - estimated) / 2, 1, estimated};
}

qint64 LineController::location(QPointF point) {
    ensurePrepared();
    m_typesetter.typeset(point.y());
    m_lineHeight.reset();
    const auto& fragments = m_typesetter.lineFragments();
    if (fragments.isEmpty())
        return location();
    auto found = std::find_if(fragments.begin(), fragments.end(),
                              [&](const LineFragment& f) { return f.yPosition + f.scaledSize.height() >= point.y(); });
    const LineFragment& fragment = found == fragments.end() ? fragments.last() : *found;
    qint64 index = m_typesetter.indexAt(fragment, point.x());
    // A click past a wrapped row's end lands before its hidden spaces, on the row.
    if (fragment.index < fragments.size() - 1)
        index = std::min(index, fragment.visibleRange.end());
    index = std::min(index, m_line->data.totalLength - m_line->data.delimiterLength);
    return index + location();
}

QString LineController::string(const LineFragment& fragment) const {
    const qint64 start = location() + fragment.visibleRange.location;
    const qint64 length = fragment.visibleRange.length;
    if (start < 0 || length <= 0 || start + length > m_document.length())
        return {};
    return m_document.text().substring({start, length});
}

LineController& LineControllerStorage::lineController(const Line& line) {
    if (const auto found = m_controllers.constFind(line->id); found != m_controllers.constEnd())
        return **found;
    auto controller = std::make_shared<LineController>(line, m_document, m_invisibles);
    m_controllers.insert(line->id, controller);
    if (delegate)
        delegate->lineControllerStorageDidCreate(*this, *controller);
    return *controller;
}

LineController* LineControllerStorage::existingLineController(const LineNodeID& id) const {
    const auto found = m_controllers.constFind(id);
    return found == m_controllers.constEnd() ? nullptr : found->get();
}

void LineControllerStorage::forEach(const std::function<void(LineController&)>& body) const {
    // A copy: the body may drop controllers.
    const auto controllers = m_controllers.values();
    for (const auto& controller : controllers)
        body(*controller);
}

} // namespace Scrivel
