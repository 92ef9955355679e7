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

        QTextDocument document;
        document.documentLayout()->setPaintDevice(&writer);
        document.setDocumentMargin(0);
        QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
        font.setPointSizeF(kFontSize);
        document.setDefaultFont(font);
        // With a page size the layout moves a line that would cross the end of
        // a page to the top of the next one.
        document.setPageSize(area.size());
        // Subtitle tags become the text's styles instead of showing as text.
        const QList<SubtitleMarkup::StyledRun> runs =
            SubtitleMarkup::styledRuns(QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")));
        QString plain;
        for (const SubtitleMarkup::StyledRun& run : runs)
            plain += run.text;
        document.setPlainText(plain);
        int at = 0;
        for (const SubtitleMarkup::StyledRun& run : runs) {
            const int length = int(run.text.size());
            if (run.italic || run.bold || run.underline || run.strike) {
                QTextCursor cursor(&document);
                cursor.setPosition(at);
                cursor.setPosition(at + length, QTextCursor::KeepAnchor);
                QTextCharFormat format;
                format.setFontItalic(run.italic);
                if (run.bold)
                    format.setFontWeight(QFont::Bold);
                format.setFontUnderline(run.underline);
                format.setFontStrikeOut(run.strike);
                cursor.mergeCharFormat(format);
            }
            at += length;
        }

        // Each line is drawn on the page it starts on, and only there.
        int page = 0;
        painter.translate(area.topLeft());
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
            const QPointF origin = document.documentLayout()->blockBoundingRect(block).topLeft();
            const QTextLayout* layout = block.layout();
            for (int i = 0; i < layout->lineCount(); ++i) {
                const QTextLine line = layout->lineAt(i);
                // By its middle: a line moved to the top of a page may start
                // a rounding error above it.
                const int linePage = int((origin.y() + line.y() + line.height() / 2) / area.height());
                for (; page < linePage; ++page) {
                    if (!writer.newPage())
                        throw pdfError();
                    painter.translate(0, -area.height());
                }
                line.draw(&painter, origin);
            }
        }
        painter.end();
    }
    if (bytes.isEmpty())
        throw pdfError();
    return bytes;
}

} // namespace PdfWriter
