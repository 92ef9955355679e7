// SPDX-License-Identifier: GPL-3.0-or-later
#include "scrivel/views/LineFragment.h"

#include <QPainter>
#include <QTextBoundaryFinder>
#include <QTextOption>

#include <cmath>

#include <algorithm>

namespace Scrivel {

namespace {

// Punctuation counts as well as white space, so a row may end after the comma in "a,b". Letters,
// digits and the halves of a surrogate pair don't count.
bool lineFragmentIsBreakCharacter(QChar c) {
    return c.isSpace() || c.isPunct();
}

// How far past a segment's cut its choice of the cut read the text.
constexpr qint64 kCutLookAhead = 64;

// The formats over a stretch of the line, from the stretch's start.
QList<QTextLayout::FormatRange> clippedFormats(const QList<QTextLayout::FormatRange>& formats, qint64 start,
                                               qint64 length) {
    // Each range is cut to the overlap of two half-open stretches, and the order of the list is
    // kept. With start 10 and length 20, a range at 8 of length 6 runs from 10 to 14 and comes out
    // as start 0, length 4. A range that only touches the stretch gives to == from and is dropped.
    QList<QTextLayout::FormatRange> clipped;
    for (QTextLayout::FormatRange range : formats) {
        const qint64 from = std::max<qint64>(range.start, start);
        const qint64 to = std::min<qint64>(range.start + range.length, start + length);
        if (to <= from)
            continue;
        range.start = int(from - start);
        range.length = int(to - from);
        clipped.append(range);
    }
    return clipped;
}

// Where the two lists of formats may first differ before `before`: the
// stretch up to the result has the same formats in both.
qint64 sameFormatsBefore(const QList<QTextLayout::FormatRange>& old, const QList<QTextLayout::FormatRange>& now,
                         qint64 before) {
    // Both lists are clipped to the same stretch first, so a format that runs to the end of the
    // line doesn't count as different just because the edit made the line longer or shorter.
    const QList<QTextLayout::FormatRange> a = clippedFormats(old, 0, before);
    const QList<QTextLayout::FormatRange> b = clippedFormats(now, 0, before);
    qsizetype i = 0;
    while (i < a.size() && i < b.size() && a[i].start == b[i].start && a[i].length == b[i].length &&
           a[i].format == b[i].format)
        ++i;
    // The ranges after the first difference may lie anywhere.
    qint64 bound = before;
    // A range that only changed its length counts from its start: blue at 10 with length 4 before
    // and 6 now gives a bound of 10, although the first 4 characters look the same. That errs
    // towards typesetting more again.
    for (qsizetype j = i; j < a.size(); ++j)
        bound = std::min<qint64>(bound, a[j].start);
    for (qsizetype j = i; j < b.size(); ++j)
        bound = std::min<qint64>(bound, b[j].start);
    return bound;
}

} // namespace

QString LineFragment::debugDescription() const {
    return QStringLiteral("[LineFragment id=%1 descent=%2 baseSize=(%3, %4) scaledSize=(%5, %6) yPosition=%7]")
        .arg(id.id)
        .arg(descent)
        .arg(baseSize.width())
        .arg(baseSize.height())
        .arg(scaledSize.width())
        .arg(scaledSize.height())
        .arg(yPosition);
}

LineTypesetter::~LineTypesetter() = default;

// Clears the text and everything derived from it, but leaves the wrapping settings alone, as well
// as the record of those the first segment was typeset with. Fragments handed out earlier may
// point at segments that no longer exist; segmentOf checks for that.
void LineTypesetter::reset() {
    m_hasText = false;
    m_shown.clear();
    m_shownLength = 0;
    m_delimiterLength = 0;
    m_formats.clear();
    m_segments.clear();
    m_nextStart = 0;
    m_nextY = 0;
    m_fragments.clear();
    m_map.clear();
    m_maximumLineWidth = 0;
}

// Nothing is laid out here; rows appear when typeset or typesetToLocation asks for them. The line
// break is cut off the text and only its length is kept, to be added to the last row's range.
void LineTypesetter::setText(const QString& text, qint64 delimiterLength,
                             const QList<QTextLayout::FormatRange>& formats, const QFont& font, double tabWidth) {
    reset();
    const qint64 length = text.size();
    m_delimiterLength = std::clamp<qint64>(delimiterLength, 0, length);
    m_shown = text.left(length - m_delimiterLength);
    m_shownLength = m_shown.size();
    m_formats = formats;
    m_font = font;
    m_tabWidth = tabWidth;
    m_hasText = true;
}

void LineTypesetter::setTextKeeping(const QString& text, qint64 delimiterLength,
                                    const QList<QTextLayout::FormatRange>& formats, const QFont& font, double tabWidth,
                                    qint64 unchangedBefore) {
    std::vector<std::unique_ptr<Segment>> kept;
    // Old rows are reusable only if font, tab width, wrapping width, height multiplier and break
    // mode are what they were typeset with; otherwise this does the same as setText.
    if (m_hasText && !m_segments.empty() && m_font == font && m_tabWidth == tabWidth &&
        m_typesetWidth == constrainingWidth && m_typesetMultiplier == lineFragmentHeightMultiplier &&
        m_typesetMode == lineBreakMode) {
        const qint64 unchanged = std::min<qint64>({unchangedBefore, m_shownLength, text.size()});
        // A segment's cut was chosen by reading up to 64 characters beyond it, so those must be
        // unchanged too. With the first 500 characters unchanged, a segment ending at 436 is kept
        // and one ending at 437 is not. As the bound is also at least 64 short of the old shown
        // text's end, the old last segment, whose last row counts the line break, is always
        // typeset again.
        const qint64 bound = sameFormatsBefore(m_formats, formats, unchanged) - kCutLookAhead;
        for (auto& segment : m_segments) {
            if (segment->start + segment->layout->text().size() > bound)
                break;
            kept.push_back(std::move(segment));
        }
    }
    QList<LineFragment> rows;
    // Rows are stored in segment order, so the first one from a dropped segment ends the part to
    // keep. Their indexes, IDs and y positions stay valid because nothing before them changed.
    for (const LineFragment& fragment : std::as_const(m_fragments)) {
        if (std::size_t(fragment.segment) >= kept.size())
            break;
        rows.append(fragment);
    }
    // This call resets everything, so the kept segments and rows must have been taken out before
    // it, and the old formats compared.
    setText(text, delimiterLength, formats, font, tabWidth);
    if (kept.empty())
        return;
    const Segment& last = *kept.back();
    // Typesetting resumes where the last kept segment ends, as if the kept ones had just been
    // typeset.
    m_nextStart = last.start + std::max<qint64>(last.layout->text().size(), 1);
    m_segments = std::move(kept);
    m_fragments = std::move(rows);
    for (const LineFragment& fragment : std::as_const(m_fragments)) {
        m_map.insert(fragment.id, fragment.index);
        m_maximumLineWidth = std::max(m_maximumLineWidth, fragment.baseSize.width());
    }
    if (!m_fragments.isEmpty())
        m_nextY = m_fragments.last().yPosition + m_fragments.last().scaledSize.height();
}

// Returns how many characters the row starting at start should hold. The layout's own length
// stands in character wrapping, for the last row of the segment, for a single character and for a
// row that already ends in a break character.
qint64 LineTypesetter::breakLength(const QString& text, QTextLine& row, qint64 start, qint64 available) const {
    const qint64 n = row.textLength();
    const qint64 end = start + n;
    if (lineBreakMode != LineBreakMode::byWordWrapping || end >= available || n <= 1)
        return n;
    if (lineFragmentIsBreakCharacter(text.at(end - 1)))
        return n;
    // Broken inside a word: end the row after the nearest space or
    // punctuation mark instead, looking back no further than 100 characters.
    const qint64 limit = std::min<qint64>(n, 100);
    // The search begins with the character just after the row, so a space that no longer fitted is
    // pulled into it and the result can be n + 1. For "hello world" cut after 8 characters, the
    // space is found at 5 and the row becomes the 6 characters "hello ".
    for (qint64 back = 0; back < limit; ++back) {
        const qint64 at = end - back;
        if (at <= start)
            break;
        if (lineFragmentIsBreakCharacter(text.at(at)))
            return at + 1 - start;
    }
    return n;
}

// Lays out the next stretch of the text in a QTextLayout of its own and appends its rows, so a
// long line can be typeset piece by piece. A new segment always starts a new row, which is why the
// cut is placed after a space where possible.
void LineTypesetter::typesetNextSegment() {
    const qint64 start = m_nextStart;
    qint64 length = std::min<qint64>(segmentLength, m_shownLength - start);
    if (start + length < m_shownLength) {
        // End after a space within the last stretch when there is one, and
        // never between the halves of a surrogate pair.
        for (qint64 back = 0; back < 256 && back < length - 1; ++back)
            if (m_shown.at(start + length - 1 - back).isSpace()) {
                // The space stays in this segment as its last character: with a length of 1000 and
                // the space 3 before the last character, the length becomes 997.
                length -= back;
                break;
            }
        // Never inside a character: back to the grapheme boundary at or
        // before the cut, read over a short stretch around it.
        const qint64 windowStart = std::max<qint64>(start, start + length - kCutLookAhead);
        const QString window =
            m_shown.mid(windowStart, std::min<qint64>(m_shownLength, start + length + kCutLookAhead) - windowStart);
        QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, window);
        graphemes.setPosition(int(start + length - windowStart));
        // When the only boundary found is the start of the window or of the segment, the cut stays
        // where it is; moving it there could leave the segment empty.
        if (!graphemes.isAtBoundary()) {
            const qsizetype boundary = graphemes.toPreviousBoundary();
            if (boundary > 0 && windowStart + boundary > start)
                length = windowStart + boundary - start;
        }
    }
    auto segment = std::make_unique<Segment>();
    segment->start = start;
    segment->layout = std::make_unique<QTextLayout>(m_shown.mid(start, length), m_font);
    segment->layout->setCacheEnabled(true);
    // A stretch without a place to break between words is cut anywhere
    // either way; said so, the layout finds each row's end without reading
    // on to the segment's end for a word boundary at every row.
    const QStringView cut = QStringView(m_shown).mid(start, length);
    const bool hasWordBreak = std::any_of(cut.begin(), cut.end(), [](QChar c) { return c.isSpace() || c.isPunct(); });
    QTextOption option;
    option.setWrapMode(lineBreakMode == LineBreakMode::byCharWrapping || !hasWordBreak
                           ? QTextOption::WrapAnywhere
                           : QTextOption::WrapAtWordBoundaryOrAnywhere);
    if (m_tabWidth > 0)
        option.setTabStopDistance(m_tabWidth);
    segment->layout->setTextOption(option);
    segment->layout->setFormats(clippedFormats(m_formats, start, length));
    // Noted with the first segment only; setTextKeeping compares these with the current settings
    // to decide whether rows can be reused.
    if (m_segments.empty()) {
        m_typesetWidth = constrainingWidth;
        m_typesetMultiplier = lineFragmentHeightMultiplier;
        m_typesetMode = lineBreakMode;
    }

    const QString& text = segment->layout->text();
    const bool lastSegment = start + length >= m_shownLength;
    const int segmentIndex = int(m_segments.size());
    qint64 at = 0;
    segment->layout->beginLayout();
    for (QTextLine row = segment->layout->createLine(); row.isValid(); row = segment->layout->createLine()) {
        row.setLineWidth(constrainingWidth);
        const qint64 columns = breakLength(text, row, at, length);
        if (columns != row.textLength())
            row.setNumColumns(int(columns));
        // Read again because setNumColumns may have changed it; the next row starts where this one
        // now ends.
        const qint64 rowLength = row.textLength();
        const bool lastRow = at + rowLength >= length;
        LineFragment fragment;
        fragment.index = m_fragments.size();
        // The ID is built from the row's index in the whole line, not in its segment, so it is
        // unique across segments and a row typeset again at the same index gets the same ID.
        fragment.id = LineFragmentID{QStringLiteral("%1[%2]").arg(m_lineID).arg(fragment.index)};
        if (lastRow && lastSegment) {
            // The line break counts as part of the last row although it was never laid out: 10
            // characters followed by a two-character break give a length of 12.
            fragment.visibleRange = {start + at, rowLength + m_delimiterLength};
        } else {
            // The spaces and tabs that end a wrapped row belong to it
            // without being part of its visible text.
            qint64 hidden = 0;
            // Stops one short of the row's length, so a row of nothing but spaces still shows one.
            // A row "foo" with two spaces after it gets 2 hidden and a visible length of 3.
            while (hidden < rowLength - 1) {
                const QChar c = text.at(at + rowLength - 1 - hidden);
                if (c != u' ' && c != u'\t')
                    break;
                ++hidden;
            }
            fragment.visibleRange = {start + at, rowLength - hidden};
            fragment.hiddenLength = hidden;
        }
        fragment.segment = segmentIndex;
        fragment.textLineNumber = row.lineNumber();
        fragment.descent = row.descent();
        const double baseHeight = row.ascent() + row.descent() + std::max<double>(row.leading(), 0);
        const double width = row.naturalTextWidth();
        fragment.baseSize = QSizeF(width, baseHeight);
        fragment.scaledSize = QSizeF(width, baseHeight * lineFragmentHeightMultiplier);
        fragment.yPosition = m_nextY;
        // The extra line spacing is split evenly above and below the glyphs: a base height of 20
        // with a multiplier of 1.5 gives a row of 30 and an offset of 5. The y counts from the
        // line's top, not the segment's, so all segments draw from one origin.
        row.setPosition(QPointF(0, m_nextY + (fragment.scaledSize.height() - baseHeight) / 2));
        m_map.insert(fragment.id, fragment.index);
        m_maximumLineWidth = std::max(m_maximumLineWidth, width);
        m_nextY += fragment.scaledSize.height();
        at += rowLength;
        m_fragments.append(fragment);
        if (lastRow)
            break;
    }
    segment->layout->endLayout();
    m_segments.push_back(std::move(segment));
    // Advancing by at least 1 puts an empty line's start past its end, which marks it as finished.
    m_nextStart = start + std::max<qint64>(length, 1);
}

const QList<LineFragment>& LineTypesetter::typeset(double untilY) {
    if (!m_hasText || constrainingWidth <= 0)
        return m_fragments;
    // An empty shown text (a line of only its break) still makes one row.
    if (m_shownLength == 0 && m_fragments.isEmpty()) {
        typesetNextSegment();
        return m_fragments;
    }
    // Whole segments are typeset, so rows may reach well below untilY. A row that would start
    // exactly at untilY is still included.
    while (m_nextStart < m_shownLength && m_nextY <= untilY)
        typesetNextSegment();
    return m_fragments;
}

const QList<LineFragment>& LineTypesetter::typesetToLocation(qint64 indexInLine) {
    if (!m_hasText || constrainingWidth <= 0)
        return m_fragments;
    if (m_shownLength == 0 && m_fragments.isEmpty())
        typesetNextSegment();
    // An index right at a cut brings in the segment after it too, so both rows that meet there
    // exist. An index at or past the end typesets the whole line.
    while (m_nextStart < m_shownLength && m_nextStart <= indexInLine)
        typesetNextSegment();
    return m_fragments;
}

// Rows still to come are guessed from the average length of those typeset: 1000 of 10000
// characters in 20 rows makes 50 each, so 180 more and 200 in all. The count is exact once the
// line is finished, and 0 before any row exists.
qint64 LineTypesetter::estimatedLineFragmentCount() const {
    const qint64 typeset = m_fragments.size();
    if (typeset == 0 || m_nextStart >= m_shownLength)
        return typeset;
    const double average = double(m_nextStart) / double(typeset);
    return typeset + qint64(std::ceil(double(m_shownLength - m_nextStart) / std::max(1.0, average)));
}

double LineTypesetter::typesetHeight() const {
    return m_nextY;
}

// Guards against a fragment that outlived a reset: callers get null when its segment or row is no
// longer there.
const LineTypesetter::Segment* LineTypesetter::segmentOf(const LineFragment& fragment) const {
    if (fragment.segment < 0 || std::size_t(fragment.segment) >= m_segments.size())
        return nullptr;
    const Segment* segment = m_segments[std::size_t(fragment.segment)].get();
    if (fragment.textLineNumber >= segment->layout->lineCount())
        return nullptr;
    return segment;
}

double LineTypesetter::xOffset(const LineFragment& fragment, qint64 indexInLine) const {
    const Segment* segment = segmentOf(fragment);
    if (!segment)
        return 0;
    const QTextLine row = segment->layout->lineAt(fragment.textLineNumber);
    const qint64 local = indexInLine - segment->start;
    // Indexes outside the row are held to its ends, so one inside the line break gives the x after
    // the last character. The spaces hidden at a wrapped row's end still count here.
    const qint64 index = std::clamp<qint64>(local, row.textStart(), row.textStart() + row.textLength());
    int cursor = int(index);
    return row.cursorToX(&cursor);
}

qint64 LineTypesetter::indexAt(const LineFragment& fragment, double x) const {
    const Segment* segment = segmentOf(fragment);
    if (!segment)
        return fragment.visibleRange.location;
    const QTextLine row = segment->layout->lineAt(fragment.textLineNumber);
    // The layout counts from its segment's start, so that is added back. The nearest gap between
    // characters wins, which can be the row's end and thus also the next row's start.
    return segment->start + row.xToCursor(x, QTextLine::CursorBetweenCharacters);
}

void LineTypesetter::draw(QPainter* painter, const LineFragment& fragment, QPointF lineOrigin) const {
    // The row already carries its y within the line, so lineOrigin is the line's top-left corner
    // for every row.
    if (const Segment* segment = segmentOf(fragment))
        segment->layout->lineAt(fragment.textLineNumber).draw(painter, lineOrigin);
}

} // namespace Scrivel
