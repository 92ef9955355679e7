// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QRectF>
#include <QString>

// Exported text as a PDF document. Every page is A4 (595 x 842 points) with
// 60-point margins on all sides and 15 points more above and below the text,
// where a header and a footer would stand; the text runs in one column in the
// system font at 17 points with single line spacing, onto as many pages as it
// needs, and a line is never split across two pages. Nothing else is drawn: no
// header, footer or page number. Subtitle tags style the text as in a Word
// document (SubtitleMarkup::styledRuns). Emoji sequences (skin tones and
// flags too) are pictures of the desktop's colour emoji font, drawn before
// the PDF begins, as high as the text. However long the text, every line is
// on the pages, or the document is refused whole.
namespace PdfWriter {

// Where the text stands on each page, in points from the page's top left.
QRectF textArea();

// Throws DomainError when the document cannot be made.
QByteArray document(const QString& text);

} // namespace PdfWriter
