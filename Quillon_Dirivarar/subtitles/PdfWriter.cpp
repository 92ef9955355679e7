// SPDX-License-Identifier: GPL-3.0-or-later
#include "subtitles/PdfWriter.h"

#include "subtitles/SubtitleMarkup.h"
#include "texts/Texts.h"

#include "velkkit/DomainError.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFontDatabase>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>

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
                    cursor.insertText(piece.text, piece.format);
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
                    line.draw(&painter, QPointF(origin.x(), top - page * area.height() - line.y()));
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
