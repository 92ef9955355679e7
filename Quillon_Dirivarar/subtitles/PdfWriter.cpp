// SPDX-License-Identifier: GPL-3.0-or-later
#include "subtitles/PdfWriter.h"

#include "subtitles/SubtitleMarkup.h"
#include "texts/Texts.h"

#include "velkkit/DomainError.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QUrl>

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

// The colour emoji font a desktop has, if any, and the size of its bitmaps.
const QString kEmojiFamily = QStringLiteral("Noto Color Emoji");
constexpr int kEmojiPixels = 109;

// Whether the character belongs to an emoji sequence: a pictograph, a skin
// tone, a regional indicator, a joiner, a presentation selector, a tag, a
// keycap.
bool isEmojiPart(char32_t c) {
    return (c >= 0x1F000 && c <= 0x1FAFF) || (c >= 0x2600 && c <= 0x27BF) || c == 0x200D || c == 0xFE0F ||
           c == 0x20E3 || (c >= 0xE0020 && c <= 0xE007F);
}

// The text cut where emoji sequences begin and end, each piece marked.
QList<std::pair<QString, bool>> emojiSplit(const QString& text) {
    QList<std::pair<QString, bool>> parts;
    qsizetype start = 0;
    bool emoji = false;
    for (qsizetype i = 0; i < text.size();) {
        const bool pair = text.at(i).isHighSurrogate() && i + 1 < text.size();
        const char32_t c = pair ? QChar::surrogateToUcs4(text.at(i), text.at(i + 1)) : char32_t(text.at(i).unicode());
        const bool part = isEmojiPart(c);
        if (part != emoji && i > start) {
            parts.append({text.mid(start, i - start), emoji});
            start = i;
        }
        emoji = part;
        i += pair ? 2 : 1;
    }
    if (start < text.size())
        parts.append({text.mid(start), emoji});
    return parts;
}

// Pictures of emoji sequences. The PDF engine cannot embed a colour font,
// and a colour font it was handed is drawn wrongly afterwards: each sequence
// goes into the document as a picture of it, drawn by the raster engine at
// the font's own size before the PDF is begun, and the PDF never sees the
// font.
class EmojiPictures {
public:
    EmojiPictures() : m_present(QFontDatabase::families().contains(kEmojiFamily)) {}
    bool present() const { return m_present; }
    // The picture's name in the documents, drawn on first use.
    QString nameOf(const QString& sequence) {
        const QString name = QStringLiteral("emoji:") + QString::fromLatin1(sequence.toUtf8().toHex());
        if (!m_pictures.contains(name)) {
            QFont font(kEmojiFamily);
            font.setPixelSize(kEmojiPixels);
            const QFontMetricsF metrics(font);
            QImage picture(QSize(int(std::ceil(metrics.horizontalAdvance(sequence))) + 1,
                                 int(std::ceil(metrics.height())) + 1),
                           QImage::Format_ARGB32_Premultiplied);
            picture.fill(Qt::transparent);
            QPainter onPicture(&picture);
            onPicture.setFont(font);
            onPicture.drawText(QPointF(0, metrics.ascent()), sequence);
            onPicture.end();
            m_pictures.insert(name, picture);
        }
        return name;
    }
    const QImage& picture(const QString& name) const { return *m_pictures.constFind(name); }

private:
    bool m_present;
    QHash<QString, QImage> m_pictures;
};

// Every emoji sequence of the paragraphs, drawn before the PDF begins.
void drawEmoji(const QList<Paragraph>& paragraphs, EmojiPictures& pictures) {
    if (!pictures.present())
        return;
    for (const Paragraph& paragraph : paragraphs)
        for (const Piece& piece : paragraph)
            for (const auto& [part, emoji] : emojiSplit(piece.text))
                if (emoji)
                    pictures.nameOf(part);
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
    // Subtitle tags become the text's styles instead of showing as text.
    const QList<Paragraph> paragraphs = paragraphsOf(text);
    EmojiPictures emoji;
    drawEmoji(paragraphs, emoji);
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
                    if (!emoji.present()) {
                        cursor.insertText(piece.text, piece.format);
                        continue;
                    }
                    for (const auto& [part, isEmoji] : emojiSplit(piece.text)) {
                        if (!isEmoji) {
                            cursor.insertText(part, piece.format);
                            continue;
                        }
                        // As high as the line's font, on its middle.
                        const QString name = emoji.nameOf(part);
                        const QImage& picture = emoji.picture(name);
                        const double scale = kFontSize * unitsPerPoint / kEmojiPixels;
                        share.addResource(QTextDocument::ImageResource, QUrl(name), picture);
                        QTextImageFormat image;
                        image.setName(name);
                        image.setWidth(picture.width() * scale);
                        image.setHeight(picture.height() * scale);
                        image.setVerticalAlignment(QTextCharFormat::AlignMiddle);
                        cursor.insertImage(image);
                    }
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
