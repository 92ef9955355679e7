// SPDX-License-Identifier: GPL-3.0-or-later
#include "scrivel/views/TextLayout.h"

#include <cmath>
#include <limits>

namespace Scrivel {

namespace {

constexpr double kTextLayoutEpsilon = std::numeric_limits<double>::epsilon();

} // namespace

ContentSizeService::ContentSizeService(const TextDocument& document, LineControllerStorage& storage,
                                       std::shared_ptr<InvisibleCharacterConfiguration> invisibles)
    : m_document(document), m_storage(storage), m_invisibles(std::move(invisibles)) {}

void ContentSizeService::setInvalid(bool invalid) {
    m_isContentSizeInvalid = invalid;
    // Every invalidation is told: the view compares sizes before it resizes.
    if (invalid)
        emit contentSizeInvalidated();
}

void ContentSizeService::dropLongestLineWidth() {
    m_longestLineWidth.reset();
    setInvalid(true);
}

void ContentSizeService::dropTotalLinesHeight() {
    m_totalLinesHeight.reset();
    setInvalid(true);
}

double ContentSizeService::contentWidth() {
    const double available = containerSize.width();
    if (isLineWrappingEnabled)
        return available;
    const double longest = longestLineWidth().value_or(containerSize.width());
    double symbol = 0;
    if (m_invisibles->showLineBreaks())
        symbol = m_invisibles->lineBreakSymbolSize().width();
    if (m_invisibles->showSoftLineBreaks())
        symbol = std::max(symbol, m_invisibles->softLineBreakSymbolSize().width());
    return std::max(available,
                    std::ceil(longest + textContainerInset.left() + textContainerInset.right() + symbol));
}

QSizeF ContentSizeService::contentSize() {
    const double horizontal = isLineWrappingEnabled ? 0 : std::max(0.0, containerSize.width() * horizontalOverscrollFactor);
    const double vertical = std::max(0.0, containerSize.height() * verticalOverscrollFactor);
    const double width = contentWidth() + horizontal;
    const double height =
        vertical + std::ceil(totalLinesHeight() + textContainerInset.top() + textContainerInset.bottom());
    if (m_longestLineWidth && m_totalLinesHeight)
        m_isContentSizeInvalid = false;
    return {width, height};
}

double ContentSizeService::totalLinesHeight() {
    if (!m_totalLinesHeight) {
        const Line last = m_document.lines().lineTree().last();
        m_totalLinesHeight = last ? LineManager::lineYPosition(last) + last->data.lineHeight : 0.0;
    }
    return *m_totalLinesHeight;
}

std::optional<double> ContentSizeService::longestLineWidth() {
    if (m_longestLineWidth)
        return m_longestLineWidth;
    if (m_lineIDTrackingWidth) {
        if (const auto found = m_lineWidths.constFind(*m_lineIDTrackingWidth); found != m_lineWidths.constEnd()) {
            m_longestLineWidth = *found;
            return m_longestLineWidth;
        }
    }
    m_lineIDTrackingWidth.reset();
    std::optional<LineNodeID> best;
    double bestWidth = 0;
    for (auto it = m_lineWidths.constBegin(); it != m_lineWidths.constEnd(); ++it) {
        if (!best || it.value() > bestWidth) {
            best = it.key();
            bestWidth = it.value();
        }
    }
    if (!best)
        return std::nullopt;
    m_lineIDTrackingWidth = best;
    m_longestLineWidth = bestWidth;
    return m_longestLineWidth;
}

void ContentSizeService::setSize(const Line& line, QSizeF size) {
    const auto stored = m_lineWidths.constFind(line->id);
    if (stored == m_lineWidths.constEnd() || *stored != size.width()) {
        m_lineWidths.insert(line->id, size.width());
        if (!m_lineIDTrackingWidth) {
            if (!isLineWrappingEnabled)
                dropLongestLineWidth();
        } else if (*m_lineIDTrackingWidth == line->id ||
                   size.width() > m_lineWidths.value(*m_lineIDTrackingWidth, 0)) {
            m_lineIDTrackingWidth = line->id;
            dropLongestLineWidth();
        }
    }
    if (std::abs(size.height() - line->data.lineHeight) < kTextLayoutEpsilon)
        return;
    line->data.lineHeight = size.height();
    m_document.lines().updateTotals(line);
    dropTotalLinesHeight();
}

void ContentSizeService::removeLine(const LineNodeID& id) {
    m_lineWidths.remove(id);
    if (m_lineIDTrackingWidth == id)
        m_lineIDTrackingWidth.reset();
}

void ContentSizeService::trackInitialLongestLine() {
    const Line line = m_document.lines().initialLongestLine();
    if (!line)
        return;
    m_lineIDTrackingWidth = line->id;
    LineController& controller = m_storage.lineController(line);
    controller.invalidateEverything();
    controller.prepareToDisplayString(true);
    m_lineWidths.insert(line->id, std::ceil(controller.lineWidth()));
    if (!isLineWrappingEnabled)
        dropLongestLineWidth();
}

void ContentSizeService::resetCachedSizes() {
    m_longestLineWidth.reset();
    m_totalLinesHeight.reset();
    setInvalid(true);
}

QRectF caretRect(const TextDocument& document, LineControllerStorage& storage, const TextContainerInset& inset,
                 qint64 location, bool allowMovingToNextLineFragment) {
    const qint64 clamped = std::clamp<qint64>(location, 0, document.length());
    const Line line = document.lines().lineContaining(clamped);
    if (!line)
        qFatal("The line of a caret is missing from the line tree.");
    LineController& controller = storage.lineController(line);
    const qint64 lineStart = LineManager::location(line);
    const qint64 index = clamped - lineStart;
    const double lineY = LineManager::lineYPosition(line);
    if (allowMovingToNextLineFragment) {
        const auto fragment = controller.lineFragment(index, true);
        if (fragment && fragment->index >= 1 && fragment->visibleRange.location == index) {
            // The start of the wrapped row, not the end of the one before.
            const double base = fragment->baseSize.height();
            return {inset.left(),
                    lineY + inset.top() + fragment->yPosition + (fragment->scaledSize.height() - base) / 2, 1, base};
        }
    }
    const QRectF rect = controller.caretRect(index);
    return rect.translated(inset.left(), lineY + inset.top());
}

qint64 closestLocation(const TextDocument& document, LineControllerStorage& storage,
                       const TextContainerInset& inset, QPointF point) {
    const double y = point.y() - inset.top();
    LineManager& lines = document.lines();
    Line line = y < 0 ? lines.line(0) : lines.lineAtYOffset(y);
    if (!line) {
        line = lines.lineTree().last();
        if (!line)
            return 0;
        if (y < LineManager::lineYPosition(line))
            return document.length();
    }
    LineController& controller = storage.lineController(line);
    const double lineY = LineManager::lineYPosition(line);
    return controller.location(QPointF(point.x() - inset.left(), std::max(0.0, y - lineY)));
}

QList<TextSelectionRect> selectionRects(const TextDocument& document, LineControllerStorage& storage,
                                        ContentSizeService& contentSize, const TextContainerInset& inset,
                                        double lineHeightMultiplier, Utf16Range range) {
    const qint64 end = range.end();
    if (range.length < 1 || end < 0 || end > document.length())
        return {};
    const Line endLine = document.lines().lineContaining(end);
    if (!endLine)
        return {};
    const bool endsAfterBreak = end == LineManager::location(endLine) && end > range.location;
    const qint64 adjustedEnd = endsAfterBreak ? end - 1 : end;
    const QRectF start = caretRect(document, storage, inset, range.location, true);
    const QRectF stop = caretRect(document, storage, inset, adjustedEnd, false);
    const double fullWidth =
        std::max(contentSize.contentWidth(), contentSize.containerSize.width()) - inset.left() - inset.right();
    const auto row = [&](const QRectF& caret, double x, double width) {
        const double height = caret.height() * lineHeightMultiplier;
        return QRectF(x, caret.top() - (height - caret.height()) / 2, width, height);
    };
    if (start.top() == stop.top() && start.bottom() == stop.bottom()) {
        const double width =
            endsAfterBreak ? fullWidth - (start.left() - inset.left()) : stop.right() - start.right();
        return {{row(start, start.left(), width), true, true}};
    }
    const QRectF first = row(start, start.left(), fullWidth - (start.left() - inset.left()));
    const QRectF last = row(stop, inset.left(), endsAfterBreak ? fullWidth : stop.left() - inset.left());
    const QRectF middle(inset.left(), first.bottom(), fullWidth, last.top() - first.bottom());
    return {{first, true, false}, {middle, false, false}, {last, false, true}};
}

std::optional<QRectF> lineSelectionRect(const TextDocument& document, LineControllerStorage& storage,
                                        const TextContainerInset& inset, double lineHeightMultiplier,
                                        double width, Utf16Range range, bool entireLine) {
    if (range.length < 0) {
        const qint64 back = std::min(range.location, -range.length);
        range = {range.location - back, back};
    }
    if (entireLine) {
        const auto lines = document.lines().startAndEndLine(range);
        if (!lines)
            return std::nullopt;
        const double top = LineManager::lineYPosition(lines->first);
        const double bottom = LineManager::lineYPosition(lines->second) + lines->second->data.lineHeight;
        return QRectF(0, inset.top() + top, width, bottom - top);
    }
    const QRectF start = caretRect(document, storage, inset, range.location, true);
    const QRectF stop = caretRect(document, storage, inset, range.end(), true);
    const double top = start.top() - (start.height() * lineHeightMultiplier - start.height()) * 0.5;
    const double bottom = stop.bottom() + (stop.height() * lineHeightMultiplier - stop.height()) * 0.5;
    return QRectF(0, top, width, bottom - top);
}

double LineFragmentLayoutManager::constrainingWidth() const {
    if (!isLineWrappingEnabled)
        return 10000;
    return viewport.width() - textContainerInset.left() - textContainerInset.right();
}

void LineFragmentLayoutManager::appendFragments(const Line& line, LineController& controller, double lineY,
                                                double minY, double maxY, QList<VisibleLineFragment>& into) const {
    const double top = lineY + textContainerInset.top();
    const double width = m_contentSize.contentWidth() - textContainerInset.left() - textContainerInset.right();
    for (const LineFragment& fragment : controller.lineFragments(minY - top, maxY - top)) {
        const QRectF frame(textContainerInset.left(), top + fragment.yPosition, width, fragment.scaledSize.height());
        into.append({line, &controller, fragment, frame});
    }
}

void LineFragmentLayoutManager::layoutLines() {
    if (viewport.width() <= 0 || viewport.height() <= 0)
        return;
    const double width = constrainingWidth();
    QList<VisibleLineFragment> visible;
    QSet<LineNodeID> visibleIDs;
    if (width > 0) {
        LineManager& lines = m_document.lines();
        const double top = viewport.top() - textContainerInset.top();
        Line line = lines.lineAtYOffset(std::max(0.0, top));
        if (!line)
            line = lines.lineTree().last();
        while (line) {
            const double lineY = LineManager::lineYPosition(line);
            if (lineY + textContainerInset.top() > viewport.bottom())
                break;
            LineController& controller = m_storage.lineController(line);
            if (controller.typesetter().constrainingWidth != width) {
                controller.typesetter().constrainingWidth = width;
                controller.invalidateTypesetter();
            }
            controller.prepareToDisplayString(true, viewport.bottom() - textContainerInset.top() - lineY);
            controller.clearHeightCache();
            m_contentSize.setSize(line, QSizeF(controller.lineWidth(), controller.lineHeight()));
            appendFragments(line, controller, lineY, viewport.top(), viewport.bottom(), visible);
            visibleIDs.insert(line->id);
            line = LineTree::next(line);
        }
    }
    for (const LineNodeID& id : std::as_const(m_visibleLineIDs)) {
        if (!visibleIDs.contains(id))
            if (LineController* controller = m_storage.existingLineController(id))
                controller->cancelSyntaxHighlighting();
    }
    m_visible = std::move(visible);
    m_visibleLineIDs = std::move(visibleIDs);
}

} // namespace Scrivel
