// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "scrivel/StringView.h"

#include <QHash>
#include <QList>
#include <QSizeF>
#include <QString>
#include <QTextLayout>

#include <limits>
#include <memory>
#include <vector>

class QPainter;

// One visual row of a line, and the typesetter that cuts a line into rows.
// A line is typeset by one QTextLayout whose lines are the fragments; the
// line's text is laid out without its line break, which the last fragment
// carries in its visible range. Positions are the line's own UTF-16 indices;
// y grows downwards from the line's top.
namespace Scrivel {

enum class LineBreakMode { byWordWrapping, byCharWrapping };

// The line's id, then the fragment's index in square brackets: "…[2]".
struct LineFragmentID {
    QString id;
    friend bool operator==(const LineFragmentID&, const LineFragmentID&) = default;
};
inline size_t qHash(const LineFragmentID& id, size_t seed = 0) {
    return qHash(id.id, seed);
}

struct LineFragment {
    LineFragmentID id;
    qint64 index = 0;
    // The characters typeset into the row (the last row also holds the line break).
    Utf16Range visibleRange;
    // Whitespace right after the visible range that belongs to the row.
    qint64 hiddenLength = 0;
    // The row's segment of the line and its QTextLine there.
    int segment = 0;
    int textLineNumber = 0;
    double descent = 0;
    // Width of the text; height ascent + descent + leading.
    QSizeF baseSize;
    // The same width; the height times the line-height multiplier.
    QSizeF scaledSize;
    double yPosition = 0;

    qint64 length() const { return visibleRange.length + hiddenLength; }
    qint64 end() const { return visibleRange.location + length(); }
    // "[LineFragment id=… descent=… baseSize=… scaledSize=… yPosition=…]"
    QString debugDescription() const;
};

// Typesets one line into fragments, as far down as asked. A line is laid
// out in segments of at most a few thousand characters, each its own
// QTextLayout: the cost of a row in one layout grows with its distance from
// the layout's start, so one layout over a 200,000-character line would take
// seconds. A segment ends at a space when one is near, so the extra row
// break this makes rarely shows.
class LineTypesetter {
public:
    explicit LineTypesetter(QString lineID) : m_lineID(std::move(lineID)) {}
    ~LineTypesetter();
    LineTypesetter(const LineTypesetter&) = delete;
    LineTypesetter& operator=(const LineTypesetter&) = delete;

    static constexpr qint64 segmentLength = 4096;

    LineBreakMode lineBreakMode = LineBreakMode::byWordWrapping;
    // Rows never grow past this width; 0 or less typesets nothing.
    double constrainingWidth = 0;
    double lineFragmentHeightMultiplier = 1.0;

    // Drops the fragments and the layouts; the settings stay.
    void reset();
    // The line's text (its line break included), the length of that break,
    // the formats over it and the layout options (font, tab width).
    void setText(const QString& text, qint64 delimiterLength, const QList<QTextLayout::FormatRange>& formats,
                 const QFont& font, double tabWidth);
    // The same for a new text of the line that is unchanged before
    // unchangedBefore: the segments typeset so far that end before it (and
    // before the stretch past their end that chose their cut), with the same
    // formats and typeset at the same settings, are kept with their rows, so
    // a keystroke near the end of a long line typesets only what follows them.
    void setTextKeeping(const QString& text, qint64 delimiterLength, const QList<QTextLayout::FormatRange>& formats,
                        const QFont& font, double tabWidth, qint64 unchangedBefore);
    bool hasText() const { return m_hasText; }
    // Every row is typeset.
    bool isTypeset() const { return m_hasText && m_nextStart >= m_shownLength && !m_fragments.isEmpty(); }
    // Typesets rows until their bottom passes y (all of them by default).
    const QList<LineFragment>& typeset(double untilY = std::numeric_limits<double>::infinity());
    // Typesets rows until one holds the index of the line.
    const QList<LineFragment>& typesetToLocation(qint64 indexInLine);

    const QList<LineFragment>& lineFragments() const { return m_fragments; }
    const QHash<LineFragmentID, qint64>& lineFragmentsMap() const { return m_map; }
    double maximumLineWidth() const { return m_maximumLineWidth; }
    // The rows typeset so far, and an estimate for the rest from their
    // average length.
    qint64 estimatedLineFragmentCount() const;
    double typesetHeight() const;
    const QString& lineID() const { return m_lineID; }
    // How far the rows reach into the line.
    qint64 startOffset() const { return m_nextStart; }

    // The x of an index of the line within its fragment's row.
    double xOffset(const LineFragment& fragment, qint64 indexInLine) const;
    // The index of the line closest to x in the fragment's row.
    qint64 indexAt(const LineFragment& fragment, double x) const;
    // Draws the row with its top-left corner of the line at origin.
    void draw(QPainter* painter, const LineFragment& fragment, QPointF lineOrigin) const;

private:
    struct Segment {
        qint64 start = 0;
        std::unique_ptr<QTextLayout> layout;
    };
    void typesetNextSegment();
    qint64 breakLength(const QString& text, QTextLine& row, qint64 start, qint64 available) const;
    const Segment* segmentOf(const LineFragment& fragment) const;

    QString m_lineID;
    bool m_hasText = false;
    QString m_shown;
    qint64 m_shownLength = 0;
    qint64 m_delimiterLength = 0;
    QList<QTextLayout::FormatRange> m_formats;
    QFont m_font;
    double m_tabWidth = 0;
    std::vector<std::unique_ptr<Segment>> m_segments;
    qint64 m_nextStart = 0;
    double m_nextY = 0;
    QList<LineFragment> m_fragments;
    QHash<LineFragmentID, qint64> m_map;
    double m_maximumLineWidth = 0;
    // The settings the segments were typeset at.
    double m_typesetWidth = 0;
    double m_typesetMultiplier = 1.0;
    LineBreakMode m_typesetMode = LineBreakMode::byWordWrapping;
};

} // namespace Scrivel
