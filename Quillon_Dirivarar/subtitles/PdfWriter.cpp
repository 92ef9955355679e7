// SPDX-License-Identifier: GPL-3.0-or-later
#include "subtitles/PdfWriter.h"

#include "subtitles/SubtitleMarkup.h"
#include "texts/Texts.h"

#include "velkkit/DomainError.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kPageWidth = 595;
constexpr double kPageHeight = 842;
constexpr double kMargin = 60;
constexpr double kHeaderSpacing = 15;
constexpr double kFooterSpacing = 15;
constexpr double kFontSize = 17;

DomainError pdfError() {
    return DomainError(QStringLiteral("QPdfWriter"), 1, Texts::textCouldNotMakeThePDFDocument());
}

} // namespace

namespace PdfWriter {

QRectF textArea() {
    return QRectF(QPointF(kMargin, kMargin + kHeaderSpacing),
                  QPointF(kPageWidth - kMargin, kPageHeight - kMargin - kFooterSpacing));
}

namespace {

// One styled piece of a paragraph.
struct Piece {
    QString text;
    QTextCharFormat format;
};
using Paragraph = QList<Piece>;

// The text's paragraphs (one per line), each in its styled pieces.
QList<Paragraph> paragraphsOf(const QString& text) {
    QList<Paragraph> paragraphs{Paragraph()};
    for (const SubtitleMarkup::StyledRun& run :
         SubtitleMarkup::styledRuns(QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")))) {
        QTextCharFormat format;
        if (run.italic)
            format.setFontItalic(true);
        if (run.bold)
            format.setFontWeight(QFont::Bold);
        if (run.underline)
            format.setFontUnderline(true);
        if (run.strike)
            format.setFontStrikeOut(true);
        const QStringList lines = run.text.split(u'\n');
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (i > 0)
                paragraphs.append(Paragraph());
            if (!lines.at(i).isEmpty())
                paragraphs.last().append({lines.at(i), format});
        }
    }
    return paragraphs;
}

// The colour emoji font a desktop has, if any.
const QString kEmojiFamily = QStringLiteral("Noto Color Emoji");
// The size its pictures are drawn at (its bitmaps' own).
constexpr int kEmojiPixels = 109;

// Whether the character belongs to an emoji sequence: a pictograph, a skin
// tone, a regional indicator, a joiner, a presentation selector, a tag, a
// keycap.
bool isEmojiPart(char32_t c) {
    return (c >= 0x1F000 && c <= 0x1FAFF) || (c >= 0x2600 && c <= 0x27BF) || (c >= 0x2B00 && c <= 0x2BFF) ||
           c == 0x200D || c == 0xFE0F || c == 0x20E3 || (c >= 0xE0020 && c <= 0xE007F) || c == 0x2122 ||
           c == 0x2139 || (c >= 0x2190 && c <= 0x21FF) || (c >= 0x2300 && c <= 0x23FF);
}

// The piece with its emoji sequences in the colour emoji font, which the
// fallback of the text's font would leave to a font that lacks their
// sequences (a skin tone, a family, a flag) or draws them without colour.
QList<Piece> withEmojiFont(const Piece& piece) {
    static const bool present = QFontDatabase::families().contains(kEmojiFamily);
    if (!present)
        return {piece};
    QList<Piece> pieces;
    const QString& text = piece.text;
    qsizetype start = 0;
    bool emoji = false;
    for (qsizetype i = 0; i < text.size();) {
        const char32_t c = text.at(i).isHighSurrogate() && i + 1 < text.size()
                               ? QChar::surrogateToUcs4(text.at(i), text.at(i + 1))
                               : char32_t(text.at(i).unicode());
        const qsizetype width = c > 0xFFFF ? 2 : 1;
        const bool part = isEmojiPart(c);
        if (part != emoji && i > start) {
            Piece run{text.mid(start, i - start), piece.format};
            if (emoji)
                run.format.setFontFamilies({kEmojiFamily});
            pieces << run;
            start = i;
        }
        emoji = part;
        i += width;
    }
    Piece run{text.mid(start), piece.format};
    if (emoji)
        run.format.setFontFamilies({kEmojiFamily});
    pieces << run;
    return pieces;
}

// Draws the block's line at the position. The PDF engine cannot embed
// colour glyphs: each emoji sequence of the line is drawn as a picture of it
// at the writer's resolution, over the place the layout kept for it.
void drawLine(QPainter& painter, const QTextBlock& block, const QTextLine& line, const QPointF& at,
              double unitsPerPoint) {
    line.draw(&painter, at);
    const int lineStart = line.textStart();
    const int lineEnd = line.textStart() + line.textLength();
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        if (!fragment.isValid() || !fragment.charFormat().fontFamilies().toStringList().contains(kEmojiFamily))
            continue;
        const int from = std::max(fragment.position() - block.position(), lineStart);
        const int to = std::min(fragment.position() - block.position() + fragment.length(), lineEnd);
        if (from >= to)
            continue;
        const double left = line.cursorToX(from);
        const QString sequence = block.text().mid(from, to - from);
        // Drawn at the size of the font's own pictures and scaled to the line.
        QFont font(kEmojiFamily);
        font.setPixelSize(kEmojiPixels);
        const double scale = kFontSize * unitsPerPoint / kEmojiPixels;
        // As wide as the sequence draws, which the layout's measure of a
        // joined sequence may fall short of.
        const double width =
            std::max((line.cursorToX(to) - left) / scale, QFontMetricsF(font).horizontalAdvance(sequence));
        QImage picture(QSize(int(std::ceil(width)) + 1, int(std::ceil(line.height() / scale)) + 1),
                       QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        QPainter onPicture(&picture);
        onPicture.setFont(font);
        onPicture.drawText(QPointF(0, line.ascent() / scale), sequence);
        onPicture.end();
        painter.drawImage(QRectF(at.x() + left, at.y() + line.y(), picture.width() * scale, picture.height() * scale),
                          picture);
    }
}

// A layout keeps its positions in 26.6 fixed point, which ends at 2^25
// device units: some 2,900 pages at the writer's resolution. The paragraphs
// are therefore laid out a share at a time, each share far below that, and
// put on the pages here.
constexpr qsizetype kShareParagraphs = 2000;
constexpr qsizetype kShareCharacters = 100000;
constexpr double kLayoutLimit = double(1 << 24);

} // namespace

QByteArray document(const QString& text) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setTitle(QStringLiteral("Title"));
        writer.setCreator(QStringLiteral("Author"));
        // The pages are laid out here, so the writer keeps no margins of its own.
        writer.setPageLayout(
            QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(), QPageLayout::Point));
        QPainter painter;
        if (!painter.begin(&writer))
            throw pdfError();
        const double unitsPerPoint = writer.resolution() / 72.0;
        const QRectF area(textArea().topLeft() * unitsPerPoint, textArea().size() * unitsPerPoint);
        QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
        font.setPointSizeF(kFontSize);
        painter.translate(area.topLeft());

        // Subtitle tags become the text's styles instead of showing as text.
        const QList<Paragraph> paragraphs = paragraphsOf(text);
        int page = 0;
        // Where the next line would start, from the top of the first page.
        double at = 0;
        for (qsizetype first = 0; first < paragraphs.size();) {
            QTextDocument share;
            share.documentLayout()->setPaintDevice(&writer);
            share.setDocumentMargin(0);
            share.setDefaultFont(font);
            share.setTextWidth(area.width());
            QTextCursor cursor(&share);
            qsizetype next = first;
            for (qsizetype characters = 0; next < paragraphs.size() &&
                                           (next == first || (next - first < kShareParagraphs &&
                                                              characters < kShareCharacters));
                 ++next) {
                if (next > first)
                    cursor.insertBlock();
                for (const Piece& piece : paragraphs.at(next)) {
                    for (const Piece& part : withEmojiFont(piece))
                        cursor.insertText(part.text, part.format);
                    characters += piece.text.size();
                }
            }
            first = next;
            // A share too long for the layout (one paragraph of tens of
            // thousands of lines) would come out cut: refused whole.
            if (share.documentLayout()->documentSize().height() > kLayoutLimit)
                throw pdfError();
            // Each line goes on the page it starts on; one that would cross
            // the page's end starts the next page, and the lines after it
            // follow it there.
            double shift = 0;
            double end = 0;
            for (QTextBlock block = share.begin(); block.isValid(); block = block.next()) {
                const QPointF origin = share.documentLayout()->blockBoundingRect(block).topLeft();
                const QTextLayout* layout = block.layout();
                for (int i = 0; i < layout->lineCount(); ++i) {
                    const QTextLine line = layout->lineAt(i);
                    double top = at + shift + origin.y() + line.y();
                    const int linePage = int(top / area.height());
                    if (top + line.height() > (linePage + 1) * area.height() && top > linePage * area.height()) {
                        shift += (linePage + 1) * area.height() - top;
                        top = (linePage + 1) * area.height();
                    }
                    for (; page < int(top / area.height()); ++page)
                        if (!writer.newPage())
                            throw pdfError();
                    drawLine(painter, block, line, QPointF(origin.x(), top - page * area.height() - line.y()),
                             unitsPerPoint);
                    end = std::max(end, shift + origin.y() + line.y() + line.height());
                }
            }
            at += end;
        }
        painter.end();
    }
    if (bytes.isEmpty())
        throw pdfError();
    return bytes;
}

} // namespace PdfWriter
