// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "scrivel/views/LineController.h"
#include "scrivel/views/TextDocument.h"

#include <QList>
#include <QMarginsF>
#include <QObject>
#include <QPointF>
#include <QRectF>
#include <QSet>
#include <QSizeF>

#include <optional>

// The geometry of a view's text: the size of the whole document (measured
// where laid out, estimated elsewhere), the caret's rectangle, the location
// under a point, the selection's rectangles and the fragments that meet the
// viewport. Coordinates are the document's: x from the view's left edge
// (the gutter is outside), y from the top of the text's first line plus the
// top inset.
namespace Scrivel {

class GutterWidthService;

// The text container inset: the margins between the view's edges and the text.
using TextContainerInset = QMarginsF;

class ContentSizeService : public QObject {
    Q_OBJECT
public:
    ContentSizeService(const TextDocument& document, LineControllerStorage& storage,
                       std::shared_ptr<InvisibleCharacterConfiguration> invisibles);

    QSizeF containerSize;
    TextContainerInset textContainerInset;
    bool isLineWrappingEnabled = true;
    double horizontalOverscrollFactor = 0;
    double verticalOverscrollFactor = 0;

    double contentWidth();
    QSizeF contentSize();
    std::optional<double> longestLineWidth();
    double totalLinesHeight();
    bool isContentSizeInvalid() const { return m_isContentSizeInvalid; }

    // Records a laid-out line's width and height.
    void setSize(const Line& line, QSizeF size);
    void removeLine(const LineNodeID& id);
    void trackInitialLongestLine();
    void resetCachedSizes();
    void forgetAllLineWidths() { m_lineWidths.clear(); }

signals:
    // The content size may have changed.
    void contentSizeInvalidated();

private:
    void setInvalid(bool invalid);
    void dropLongestLineWidth();
    void dropTotalLinesHeight();

    const TextDocument& m_document;
    LineControllerStorage& m_storage;
    std::shared_ptr<InvisibleCharacterConfiguration> m_invisibles;
    std::optional<LineNodeID> m_lineIDTrackingWidth;
    QHash<LineNodeID, double> m_lineWidths;
    std::optional<double> m_longestLineWidth;
    std::optional<double> m_totalLinesHeight;
    bool m_isContentSizeInvalid = false;
};

// The caret's rectangle at a location, of glyph height, in document
// coordinates. With allowMovingToNextLineFragment a location that starts a
// wrapped row is drawn at that row's start rather than the previous row's end.
QRectF caretRect(const TextDocument& document, LineControllerStorage& storage, const TextContainerInset& inset,
                 qint64 location, bool allowMovingToNextLineFragment = true);

// The text location closest to a point in document coordinates.
qint64 closestLocation(const TextDocument& document, LineControllerStorage& storage,
                       const TextContainerInset& inset, QPointF point);

struct TextSelectionRect {
    QRectF rect;
    bool containsStart = false;
    bool containsEnd = false;
};
// None, one, or three rectangles (first row, the rows between, last row).
QList<TextSelectionRect> selectionRects(const TextDocument& document, LineControllerStorage& storage,
                                        ContentSizeService& contentSize, const TextContainerInset& inset,
                                        double lineHeightMultiplier, Utf16Range range);

enum class LineSelectionDisplayType { disabled, line, lineFragment };
// The current line's highlight: whole lines, or only the caret's rows.
std::optional<QRectF> lineSelectionRect(const TextDocument& document, LineControllerStorage& storage,
                                        const TextContainerInset& inset, double lineHeightMultiplier,
                                        double width, Utf16Range range, bool entireLine);

// One row to paint: its line, controller, fragment and frame.
struct VisibleLineFragment {
    Line line;
    LineController* controller = nullptr;
    LineFragment fragment;
    QRectF frame;
};

// Lays out the lines that meet the viewport: each is prepared (its colours
// asked for in the background), typeset at the current width and measured.
class LineFragmentLayoutManager {
public:
    LineFragmentLayoutManager(const TextDocument& document, LineControllerStorage& storage,
                              ContentSizeService& contentSize)
        : m_document(document), m_storage(storage), m_contentSize(contentSize) {}

    QRectF viewport;
    bool isLineWrappingEnabled = true;
    TextContainerInset textContainerInset;
    bool needsLayout = false;

    void layoutLines();
    const QList<VisibleLineFragment>& visibleFragments() const { return m_visible; }
    const QSet<LineNodeID>& visibleLineIDs() const { return m_visibleLineIDs; }
    // The width rows are typeset at: the viewport less the insets with
    // wrapping, 10000 without.
    double constrainingWidth() const;
    // The row frames of a line at its y, from its controller.
    void appendFragments(const Line& line, LineController& controller, double lineY, double minY, double maxY,
                         QList<VisibleLineFragment>& into) const;

private:
    const TextDocument& m_document;
    LineControllerStorage& m_storage;
    ContentSizeService& m_contentSize;
    QList<VisibleLineFragment> m_visible;
    QSet<LineNodeID> m_visibleLineIDs;
};

} // namespace Scrivel
