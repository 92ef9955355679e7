// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/views/SubtitleRowDelegate.h"

#include "editor/views/RowTextMatch.h"
#include "editor/views/STTextColorModifier.h"
#include "editor/views/SubtitleTableModel.h"
#include "editor/views/SubtitleTableView.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Editor.h"
#include "settings/SettingsKeys_Live.h"
#include "shared/MIcons.h"
#include "shared/ui/ShownText.h"
#include "shared/ui/UiColors.h"
#include "texts/Texts.h"
#include "velkkit/TextHead.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHash>
#include <QHelpEvent>
#include <QImageReader>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>
#include <QTextLayout>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kPadding = 4;
constexpr int kThumbMargin = 2;
// The Timestamp cell: range texts, the stream-file block's small texts, the
// chapter label, the gaps in its rows and stacks, and the block's inset.
constexpr int kRangePx = 12;
constexpr int kSmallPx = 10;
constexpr int kLabelPx = 15;
constexpr int kChapterGap = 12;
constexpr int kTimeGap = 6;
constexpr int kBlockInset = 8;
constexpr int kTimeFieldMaxWidth = 230;
const char* const kFallbackKey = "quillonCellKey";
// The key of every editor the delegate made (the factory's too).
const char* const kEditorKey = "quillonEditorKey";
const QColor kBookmarkOrange(0xFF, 0x95, 0x00);

// The pixel size of an image file, remembered per path.
QSize imageSize(const QString& path) {
    static QHash<QString, QSize> sizes;
    if (auto it = sizes.constFind(path); it != sizes.constEnd())
        return *it;
    const QSize size = QImageReader(path).size();
    sizes.insert(path, size);
    return size;
}

QPixmap thumbnailPixmap(const QString& path, int height) {
    const QString key = path + QLatin1Char('@') + QString::number(height);
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;
    QImage image(path);
    if (image.isNull())
        return {};
    pixmap = QPixmap::fromImage(image.scaledToHeight(height, Qt::SmoothTransformation));
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

// The layout of a cell's text, its line breaks kept as line breaks: the
// layout breaks lines only at a line separator, so each newline becomes one
// (one character for one, the marks keep their places).
void beginWrapped(QTextLayout& layout, const QString& text) {
    QString shown = text;
    shown.replace(u'\n', QChar::LineSeparator);
    layout.setText(shown);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
}

// The height the text is drawn in at the width, measured by the layout that
// draws it.
int wrappedHeight(const QString& text, const QFont& font, int width) {
    const QFontMetrics metrics(font);
    if (text.isEmpty() || (!text.contains(u'\n') && metrics.horizontalAdvance(text) <= width))
        return metrics.height();
    QTextLayout layout;
    layout.setFont(font);
    beginWrapped(layout, text);
    layout.beginLayout();
    qreal height = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(std::max(width, 1));
        height += line.height();
    }
    layout.endLayout();
    return int(std::ceil(height));
}

// The height of one line as the layout stacks them (the font's height in
// whole pixels at each line, a fraction above QFontMetrics::height()).
int layoutLineHeight(const QFont& font) {
    QTextLayout layout(QStringLiteral("X"), font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(1000);
    layout.endLayout();
    return std::max(int(std::ceil(line.height())), 1);
}

// What a box of at most maxLines lines of the width shows of a text: the
// whole text when it fits, else its beginning to the end of the last of those
// lines with an ellipsis in place of the rest. Only a head of the text that
// those lines can hold is laid out, so a row of millions of characters costs
// what a full box costs.
QString fittedText(const QString& text, const QFont& font, int width, int maxLines) {
    const QFontMetrics metrics(font);
    const QString head = ShownText::forBox(text, metrics, width, maxLines);
    if (head.size() == text.size() && wrappedHeight(text, font, width) <= maxLines * layoutLineHeight(font))
        return text;
    QTextLayout layout;
    layout.setFont(font);
    beginWrapped(layout, head);
    layout.beginLayout();
    qsizetype lastStart = 0;
    qsizetype end = 0;
    for (int count = 0; count < maxLines; ++count) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(std::max(width, 1));
        lastStart = line.textStart();
        end = line.textStart() + line.textLength();
    }
    layout.endLayout();
    if (end >= head.size())
        return head; // every line of the head fits; it ends in the ellipsis
    // The last line gives up room for the ellipsis.
    QString kept = text.left(end);
    while (kept.size() > lastStart &&
           (kept.back().isSpace() || kept.back().isHighSurrogate() ||
            metrics.horizontalAdvance(QStringView(kept).mid(lastStart).toString() + ShownText::kEllipsis) > width))
        kept.chop(1);
    return kept + ShownText::kEllipsis;
}

// Draws wrapped text with the marked ranges in red, the lines the box holds.
void drawText(QPainter* painter, const QRect& rect, const QString& text, const QFont& font, const QColor& color,
              const QList<HighlightedText::Range>& marks) {
    QTextLayout layout(QString(), font, painter->device());
    beginWrapped(layout, text);
    QList<QTextLayout::FormatRange> formats;
    for (const auto& mark : marks) {
        QTextCharFormat format;
        format.setForeground(UiColors::systemRed());
        formats.append({int(mark.start), int(mark.length), format});
    }
    layout.setFormats(formats);
    layout.beginLayout();
    qreal y = 0;
    // A line is made only where the box shows it (a line made and left
    // unbroken would take all the rest of the text).
    while (y < rect.height()) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(rect.width());
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout.endLayout();
    painter->save();
    painter->setPen(color);
    painter->setClipRect(rect);
    layout.draw(painter, rect.topLeft());
    painter->restore();
}

void drawBookmark(QPainter* painter, const QRectF& box, const QColor& color, bool filled) {
    QPainterPath path;
    path.moveTo(box.left(), box.top());
    path.lineTo(box.right(), box.top());
    path.lineTo(box.right(), box.bottom());
    path.lineTo(box.center().x(), box.bottom() - box.width() * 0.45);
    path.lineTo(box.left(), box.bottom());
    path.closeSubpath();
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    if (filled) {
        painter->fillPath(path, color);
    } else {
        painter->setPen(QPen(color, 1.2));
        painter->drawPath(path);
    }
    painter->restore();
}

// A symbol, or where the icon set lacks it a small badge with its first letter.
void drawSymbol(QPainter* painter, const QRect& box, const QString& symbol, const QColor& color) {
    const QPixmap pixmap = MIcons::symbolPixmap(symbol, box.height(), color);
    if (!pixmap.isNull()) {
        painter->drawPixmap(box.topLeft(), pixmap);
        return;
    }
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(color, 1));
    painter->drawRoundedRect(QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
    QFont font = painter->font();
    font.setPixelSize(std::max(6, box.height() - 3));
    font.setBold(true);
    painter->setFont(font);
    painter->drawText(box, Qt::AlignCenter, symbol.left(1).toUpper());
    painter->restore();
}

// The texts follow the table's palette, so they read on its background.
QColor textColor(const QStyleOptionViewItem& option) {
    return option.palette.color(option.state.testFlag(QStyle::State_Selected) ? QPalette::HighlightedText
                                                                              : QPalette::Text);
}

QColor dimmed(const QStyleOptionViewItem& option, int emphasis) {
    TextLook look;
    look.emphasis = emphasis;
    return look.resolved(textColor(option));
}

QFont monoFont(int pixels) {
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setStyleHint(QFont::Monospace);
    font.setPixelSize(pixels);
    return font;
}

QFont plainFont(int pixels, bool bold = false) {
    QFont font = QApplication::font();
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

} // namespace

TableLookSettings TableLookSettings::read() {
    TableLookSettings s;
    s.fontSize = int(std::clamp<qint64>(SettingsStore::read(SettingsKey::st_font_size), 6, 96));
    s.fontFamily = SettingsStore::read(SettingsKey::custom_font_table_text);
    s.fontFamily1 = SettingsStore::read(SettingsKey::custom_font_table_text1);
    s.translateFirst = SettingsStore::read(SettingsKey::preview_srt_translate_first);
    s.editMode = SettingsStore::read(SettingsKey::editor_edit_mode);
    s.thumbnailHeight = int(SettingsStore::read(SettingsKey::thumbnail_view_size));
    s.hideLiveSidebar = SettingsStore::read(SettingsKey::stream_project_hidesidebar);
    s.chaptersShown = SettingsStore::read(SettingsKey::inspector_tab_chapters);
    return s;
}

SubtitleRowDelegate::SubtitleRowDelegate(SubtitleTableModel& model, QObject* parent)
    : QStyledItemDelegate(parent), m_model(model), m_settings(TableLookSettings::read()) {
    // The chapter labels come and go with the inspector's chapter tab, and
    // change the height of the rows that carry them.
    SettingsViewBinding(SettingsKey::inspector_tab_chapters).onChange(this, [this] {
        if (auto* view = qobject_cast<SubtitleTableView*>(this->parent()))
            view->reloadSettings();
        else
            reloadSettings();
    });
}

void SubtitleRowDelegate::reloadSettings() {
    m_settings = TableLookSettings::read();
}

void SubtitleRowDelegate::setShownHeight(int pixels) {
    m_shownHeight = std::max(pixels, 0);
}

int SubtitleRowDelegate::shownLines(const QFont& font) const {
    // Before the table has a height, as many lines as a usual window shows.
    constexpr int kUnplacedLines = 40;
    constexpr int kLeastLines = 10;
    if (m_shownHeight <= 0)
        return kUnplacedLines;
    // The row's padding stays in view beside the lines.
    const int room = m_shownHeight - 4 * kPadding;
    return std::max(kLeastLines, room / layoutLineHeight(font));
}

QFont SubtitleRowDelegate::tableFont(const QString& family) const {
    QFont font = QApplication::font();
    if (!family.isEmpty())
        font.setFamily(family);
    font.setPixelSize(m_settings.fontSize);
    return font;
}

SubtitleRowDelegate::SubtitleGeometry SubtitleRowDelegate::subtitleGeometry(const RSubtitle& row,
                                                                            const QRect& cell) const {
    SubtitleGeometry g;
    const RTask& task = m_model.editor().task();
    const RProject& project = m_model.editor().project();
    int x = cell.left() + kPadding;
    int right = cell.right() - kPadding;

    if (task.thumbnailShowIn == ThumbnailShowIn::subtitle) {
        const int h = m_settings.thumbnailHeight;
        int w = 1;
        if (row.thumbnail) {
            const QString file = QDir(project.thumbnailsFolder()).filePath(row.thumbnailFileName());
            if (QFileInfo::exists(file)) {
                const QSize size = imageSize(file);
                if (size.isValid() && size.height() > 0) {
                    w = std::max(1, int(std::lround(double(h) * size.width() / size.height())));
                    g.thumbnailFile = file;
                }
            }
        }
        g.thumbnail = QRect(x + kThumbMargin, cell.top() + kThumbMargin, w, h);
        x += w + 2 * kThumbMargin + kPadding;
    }
    const QFont footnote = [&] {
        QFont f = QApplication::font();
        f.setPixelSize(std::max(8, m_settings.fontSize - 3));
        return f;
    }();
    if (project.showDetectedLang && row.detectedLang) {
        const int w = QFontMetrics(footnote).horizontalAdvance(*row.detectedLang) + kPadding;
        g.language = QRect(right - w, cell.top(), w, QFontMetrics(footnote).height());
        right -= w + kPadding;
    }
    if (project.zenMode && row.marked) {
        g.zenMark = QRect(right - 9, cell.top(), 9, 12);
        right -= 9 + kPadding;
    }

    const int width = std::max(1, right - x);
    int y = cell.top() + kPadding;
    QList<TextLine> lines;
    if (task.showText)
        lines.append({QStringLiteral("text"), row.text, tableFont(m_settings.fontFamily), {}});
    if (task.showText1)
        lines.append({QStringLiteral("translation"),
                      row.text1.isEmpty() ? QStringLiteral(" ") : row.text1,
                      tableFont(m_settings.fontFamily1),
                      {}});
    if (m_settings.translateFirst && lines.size() == 2)
        std::swap(lines[0], lines[1]);
    for (TextLine& line : lines) {
        line.text = fittedText(line.text, line.font, width, shownLines(line.font));
        const int h = wrappedHeight(line.text, line.font, width);
        line.rect = QRect(x, y, width, h);
        y += h + 2;
    }
    g.lines = lines;
    if (row.memoState != MemoState::hidden) {
        g.memoText =
            fittedText(row.memo.isEmpty() ? QStringLiteral(" ") : row.memo, footnote, width - 8, shownLines(footnote));
        const int h = wrappedHeight(g.memoText, footnote, width - 8) + 6;
        g.memo = QRect(x, y, width, h);
        y += h + 2;
    }
    const int textBottom = y + kPadding;
    const int thumbBottom = g.thumbnail.isNull() ? 0 : g.thumbnail.bottom() + kThumbMargin + 1;
    g.height = std::max(textBottom, thumbBottom) - cell.top();
    // Centre the text stack when the thumbnail is taller.
    if (const int spare = thumbBottom - textBottom; spare > 0) {
        for (TextLine& line : g.lines)
            line.rect.translate(0, spare / 2);
        g.memo.translate(0, spare / 2);
    }
    return g;
}

int SubtitleRowDelegate::rowHeight(const RSubtitle& row, int subtitleWidth) const {
    if (row.virtual_)
        return placeholderHeight();
    int height = subtitleGeometry(row, QRect(0, 0, subtitleWidth, 1)).height;
    // A chapter label or a stream-file block may need more than the texts.
    if (m_model.sectionOf(TableColumn::timestamp) >= 0)
        height = std::max(height, timeParts(row, QRect(0, 0, 240, 1)).height);
    const int fitted = std::max(height, QFontMetrics(tableFont(m_settings.fontFamily)).height() + 2 * kPadding);
    // Whatever the lines beside the text add, no row is taller than what the table shows.
    return m_shownHeight > 0 ? std::min(fitted, m_shownHeight) : fitted;
}

QString SubtitleRowDelegate::shownText(const RSubtitle& row, const QString& key, int subtitleWidth) const {
    for (const TextLine& line : subtitleGeometry(row, QRect(0, 0, subtitleWidth, 1)).lines)
        if (line.key == key)
            return line.text;
    return {};
}

int SubtitleRowDelegate::placeholderHeight() const {
    const RTask& task = m_model.editor().task();
    int h = 2 * kPadding;
    if (task.showText)
        h += QFontMetrics(tableFont(m_settings.fontFamily)).height();
    if (task.showText1)
        h += QFontMetrics(tableFont(m_settings.fontFamily)).height() + 2;
    return h;
}

QSize SubtitleRowDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const RSubtitle* row = m_model.rowAt(index.row());
    if (!row)
        return QStyledItemDelegate::sizeHint(option, index);
    return {option.rect.width(), rowHeight(*row, std::max(option.rect.width(), 200))};
}

void SubtitleRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const RSubtitle* row = m_model.rowAt(index.row());
    if (!row)
        return;
    QStyleOptionViewItem panel = option;
    initStyleOption(&panel, index);
    panel.text.clear();
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &panel, painter, widget);
    if (row->virtual_)
        return; // placeholder and live mark rows are blank
    switch (m_model.columnAt(index.column())) {
    case TableColumn::subtitle:
        paintSubtitle(painter, option, *row);
        break;
    case TableColumn::mark:
        paintMark(painter, option, *row);
        break;
    case TableColumn::timestamp:
        paintTime(painter, option, *row);
        break;
    case TableColumn::speaker:
        paintSpeaker(painter, option, *row);
        break;
    }
}

void SubtitleRowDelegate::paintSubtitle(QPainter* painter, const QStyleOptionViewItem& option,
                                        const RSubtitle& row) const {
    const SubtitleGeometry g = subtitleGeometry(row, option.rect);
    TaskEditorViewModel& editor = m_model.editor();
    const QColor base = textColor(option);
    if (!g.thumbnailFile.isEmpty()) {
        const QPixmap pixmap = thumbnailPixmap(g.thumbnailFile, g.thumbnail.height());
        QPainterPath clip;
        clip.addRoundedRect(QRectF(g.thumbnail), 4, 4);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setClipPath(clip);
        painter->drawPixmap(g.thumbnail, pixmap);
        painter->restore();
    }
    for (const TextLine& line : g.lines) {
        const bool source = line.key == QStringLiteral("text");
        const TextLook look = source ? STTextColorModifier::sourceText(row, editor.task(), editor.projectSpeakers)
                                     : STTextColorModifier::translationText(row);
        const RowTextMatch match =
            RowTextMatch::forCell(editor.stKeywordDelay, source ? row.matchKeys : row.matchKeysTrans);
        QFont font = line.font;
        font.setStrikeOut(look.strikeOut && !TextHead::isBlank(line.text));
        drawText(painter, line.rect, line.text, font, look.resolved(base), match.ranges(line.text));
    }
    if (!g.memo.isNull()) {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        QColor fill = UiColors::accent();
        fill.setAlphaF(0.12);
        painter->setPen(Qt::NoPen);
        painter->setBrush(fill);
        painter->drawRoundedRect(g.memo, 4, 4);
        painter->restore();
        QFont memoFont = QApplication::font();
        memoFont.setPixelSize(std::max(8, m_settings.fontSize - 3));
        drawText(painter, g.memo.adjusted(4, 3, -4, -3), g.memoText, memoFont, dimmed(option, 2), {});
    }
    if (!g.zenMark.isNull())
        drawBookmark(painter, g.zenMark, kBookmarkOrange, true);
    if (!g.language.isNull()) {
        QFont footnote = QApplication::font();
        footnote.setPixelSize(std::max(8, m_settings.fontSize - 3));
        painter->save();
        painter->setFont(footnote);
        painter->setPen(dimmed(option, 3));
        painter->drawText(g.language, Qt::AlignLeft | Qt::AlignTop, row.detectedLang.value_or(QString()));
        painter->restore();
    }
}

QList<SubtitleRowDelegate::MarkPart> SubtitleRowDelegate::markParts(const RSubtitle& row, const QRect& cell) const {
    QList<MarkPart> parts;
    const int cx = cell.center().x();
    // The bookmark: a 20-wide hit area, the image 9 wide, in the middle.
    parts.append({MarkPart::Kind::bookmark, QRect(cx - 10, cell.center().y() - 7, 20, 14), {}});
    if (row.editable)
        parts.append({MarkPart::Kind::pencil, QRect(cx - 6, cell.top() + 2, 12, 12), {}});
    if (row.running)
        parts.append({MarkPart::Kind::spinner, QRect(cx - 6, cell.center().y() - 6, 12, 12), {}});
    int bottom = cell.bottom() - 2;
    const QList<STMarkIcon> icons = STMarkView::icons(row, m_settings.hideLiveSidebar);
    for (qsizetype i = icons.size() - 1; i >= 0; --i) {
        const STMarkIcon& icon = icons.at(i);
        if (!icon.caption.isEmpty())
            bottom -= 10;
        const QSize size = icon.kind == STMarkIcon::Kind::wrapped ? QSize(12, 9)
                           : icon.sizedByHeight                   ? QSize(10, 10)
                                                                  : QSize(9, 9);
        const QRect box(cx - size.width() / 2, bottom - size.height() + 1, size.width(), size.height());
        parts.append({MarkPart::Kind::icon, box, icon});
        bottom = box.top() - 2;
    }
    return parts;
}

void SubtitleRowDelegate::paintMark(QPainter* painter, const QStyleOptionViewItem& option, const RSubtitle& row) const {
    for (const MarkPart& part : markParts(row, option.rect)) {
        switch (part.kind) {
        case MarkPart::Kind::bookmark:
            if (row.marked || m_hoverBookmarkRow == row.id) {
                const QRectF image(part.rect.center().x() - 4.5, part.rect.top(), 9, 12);
                drawBookmark(painter, image, kBookmarkOrange, row.marked != 0);
            }
            break;
        case MarkPart::Kind::pencil:
            drawSymbol(painter, part.rect, QStringLiteral("pencil"), textColor(option));
            break;
        case MarkPart::Kind::spinner: {
            painter->save();
            painter->setRenderHint(QPainter::Antialiasing);
            painter->setPen(QPen(dimmed(option, 2), 1.5));
            painter->drawArc(QRectF(part.rect).adjusted(1, 1, -1, -1), 90 * 16, -270 * 16);
            painter->restore();
            break;
        }
        case MarkPart::Kind::icon: {
            const QColor color = part.icon.color.isValid() ? part.icon.color : dimmed(option, 3);
            if (part.icon.kind == STMarkIcon::Kind::wrapped) {
                painter->save();
                painter->translate(part.rect.center());
                painter->scale(-1, 1); // mirrored left to right
                painter->translate(-part.rect.center());
                drawSymbol(painter, part.rect, part.icon.symbol, color);
                painter->restore();
            } else {
                drawSymbol(painter, part.rect, part.icon.symbol, color);
            }
            if (!part.icon.caption.isEmpty()) {
                painter->save();
                QFont small = QApplication::font();
                small.setPixelSize(8);
                painter->setFont(small);
                painter->setPen(dimmed(option, 3));
                painter->drawText(QRect(option.rect.left(), part.rect.bottom() + 1, option.rect.width(), 10),
                                  Qt::AlignHCenter | Qt::AlignTop, part.icon.caption);
                painter->restore();
            }
            break;
        }
        }
    }
}

SubtitleRowDelegate::TimeParts SubtitleRowDelegate::timeParts(const RSubtitle& row, const QRect& cell) const {
    using RowTimeCell::Content;
    TimeParts p;
    p.look = RowTimeCell::look(row, m_model.editor().task(), m_settings.editMode, m_settings.chaptersShown);
    const QFontMetrics mono(monoFont(kRangePx));
    const int cy = cell.top() + cell.height() / 2;
    int x = cell.left() + kPadding;
    int needed = 0;
    if (p.look.chunkMark) {
        p.scissors = QRect(x, cy - 6, 12, 12);
        x += 12 + kTimeGap;
        needed = 12;
    }
    const int available = std::max(1, cell.right() - kPadding - x + 1);
    const auto line = [&](int width, int height) {
        return QRect(x, cy - height / 2, std::min(width, available), height);
    };
    switch (p.look.content) {
    case Content::none:
        break;
    case Content::editField:
        p.range = line(kTimeFieldMaxWidth, mono.height() + 6);
        needed = std::max(needed, p.range.height());
        break;
    case Content::chapter: {
        // The label over the range, centred on each other.
        const QFontMetrics label(plainFont(kLabelPx, true));
        const int labelWidth = std::min(label.horizontalAdvance(ShownText::forLine(p.look.chapterLabel)), available);
        const int rangeWidth = std::min(mono.horizontalAdvance(p.look.rangeText), available);
        const int stack = std::max(labelWidth, rangeWidth);
        const int total = label.height() + kChapterGap + mono.height();
        const int top = cy - total / 2;
        p.label = QRect(x + (stack - labelWidth) / 2, top, labelWidth, label.height());
        p.range = QRect(x + (stack - rangeWidth) / 2, top + label.height() + kChapterGap, rangeWidth, mono.height());
        needed = std::max(needed, total);
        break;
    }
    case Content::streamFileBlock: {
        const QFontMetrics small(plainFont(kSmallPx));
        const int fileWidth = small.horizontalAdvance(p.look.streamFile);
        const int createdWidth = small.horizontalAdvance(p.look.createdText);
        const int rangeWidth = mono.horizontalAdvance(p.look.rangeText);
        const int height = std::max(small.height(), mono.height()) + 2 * kBlockInset;
        p.block = line(fileWidth + createdWidth + rangeWidth + 2 * kTimeGap + 2 * kBlockInset, height);
        int tx = p.block.left() + kBlockInset;
        p.fileText = QRect(tx, cy - small.height() / 2, fileWidth, small.height());
        tx += fileWidth + kTimeGap;
        p.createdText = QRect(tx, cy - small.height() / 2, createdWidth, small.height());
        tx += createdWidth + kTimeGap;
        p.range = QRect(tx, cy - mono.height() / 2,
                        std::max(0, std::min(rangeWidth, p.block.right() - kBlockInset - tx)), mono.height());
        needed = std::max(needed, height);
        break;
    }
    case Content::shortRange:
    case Content::longRange:
        p.range = line(mono.horizontalAdvance(p.look.rangeText), mono.height());
        needed = std::max(needed, mono.height());
        break;
    }
    p.height = needed + 2 * kPadding;
    return p;
}

void SubtitleRowDelegate::paintTime(QPainter* painter, const QStyleOptionViewItem& option, const RSubtitle& row) const {
    using RowTimeCell::Content;
    const TimeParts p = timeParts(row, option.rect);
    const QColor base = textColor(option);
    // An erased row is drawn in the tertiary style throughout, marks included.
    const auto tone = [&](const QColor& color, int emphasis) {
        TextLook look;
        look.color = color;
        look.emphasis = p.look.dimmed ? 3 : emphasis;
        return look.resolved(base);
    };
    const auto text = [&](const QRect& box, const QFont& font, const QColor& color, const QString& whole,
                          int align = Qt::AlignLeft | Qt::AlignVCenter) {
        const QString value = ShownText::forLine(whole); // a chapter's title is the person's
        painter->setFont(font);
        painter->setPen(color);
        // The boxes are measured in whole pixels; a text they were made for
        // is drawn whole, though its exact width has a fraction more.
        const bool fits = QFontMetricsF(font).horizontalAdvance(value) < box.width() + 1.0;
        painter->drawText(fits ? QRect(box.left(), box.top(), box.width() + 1, box.height()) : box, align,
                          fits ? value : QFontMetrics(font).elidedText(value, Qt::ElideRight, box.width()));
    };
    painter->save();
    painter->setClipRect(option.rect);
    if (!p.scissors.isNull())
        drawSymbol(painter, p.scissors, QStringLiteral("scissors"), tone(UiColors::systemBlue(), 1));
    switch (p.look.content) {
    case Content::none:
        break;
    case Content::editField: {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(QPen(tone(QColor(), 3), 1));
        painter->setBrush(Qt::NoBrush);
        painter->drawRoundedRect(QRectF(p.range).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
        painter->restore();
        text(p.range.adjusted(4, 0, -4, 0), monoFont(kRangePx), tone(QColor(), 1),
             row.tft.isEmpty() ? row.timeRangeText() : row.tft, Qt::AlignCenter);
        break;
    }
    case Content::chapter:
        text(p.label, plainFont(kLabelPx, true), tone(UiColors::systemRed(), 1), p.look.chapterLabel);
        text(p.range, monoFont(kRangePx), tone(QColor(), 1), p.look.rangeText);
        break;
    case Content::streamFileBlock:
        if (m_hoverStreamFileRow == row.id) {
            QColor hover(Qt::gray);
            hover.setAlphaF(0.1);
            painter->fillRect(p.block, hover);
        }
        text(p.fileText, plainFont(kSmallPx), tone(QColor(), 3), p.look.streamFile);
        text(p.createdText, plainFont(kSmallPx), tone(QColor(), 3), p.look.createdText);
        text(p.range, monoFont(kRangePx), tone(QColor(), 2), p.look.rangeText);
        break;
    case Content::shortRange:
        text(p.range, monoFont(kRangePx), tone(QColor(), 2), p.look.rangeText);
        break;
    case Content::longRange:
        text(p.range, monoFont(kRangePx), tone(QColor(), 1), p.look.rangeText);
        break;
    }
    painter->restore();
}

QString SubtitleRowDelegate::timeTipAt(const RSubtitle& row, const QRect& cell, const QPoint& at) const {
    const TimeParts p = timeParts(row, cell);
    if (p.scissors.adjusted(-1, -1, 1, 1).contains(at))
        return Texts::textChunks();
    if (p.label.contains(at))
        return Texts::textChapters();
    if (p.block.contains(at))
        return Texts::textClickToFilterAndShowOnlyTheSubtitleContentRe();
    return {};
}

void SubtitleRowDelegate::paintSpeaker(QPainter* painter, const QStyleOptionViewItem& option,
                                       const RSubtitle& row) const {
    const QColor color = speakerColor(row.speaker, m_model.editor().projectSpeakers);
    painter->save();
    painter->setFont(tableFont(m_settings.fontFamily));
    painter->setPen(color.isValid() ? color : textColor(option));
    const QRect box = option.rect.adjusted(kPadding, kPadding, -kPadding, -kPadding);
    painter->drawText(box, Qt::AlignLeft | Qt::AlignTop,
                      QFontMetrics(painter->font())
                          .elidedText(ShownText::forLine(row.speaker).trimmed(), Qt::ElideRight, box.width()));
    painter->restore();
}

QString SubtitleRowDelegate::subtitleKeyAt(const RSubtitle& row, const QRect& cell, int y) const {
    const SubtitleGeometry g = subtitleGeometry(row, cell);
    if (!g.memo.isNull() && y >= g.memo.top())
        return QStringLiteral("memo");
    QString key = g.lines.isEmpty() ? QStringLiteral("text") : g.lines.first().key;
    for (const TextLine& line : g.lines)
        if (y >= line.rect.top())
            key = line.key;
    return key;
}

bool SubtitleRowDelegate::eventFilter(QObject* watched, QEvent* event) {
    auto* editor = qobject_cast<QWidget*>(watched);
    if (editor && event->type() == QEvent::KeyPress && !editorKeyOf(editor).isEmpty()) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
        if (tab && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
            const bool back = key->key() == Qt::Key_Backtab || (key->modifiers() & Qt::ShiftModifier);
            emit commitData(editor);
            emit closeEditor(editor, back ? EditPreviousItem : EditNextItem);
            return true;
        }
    }
    return QStyledItemDelegate::eventFilter(watched, event);
}

QStringList SubtitleRowDelegate::subtitleFieldKeys(const RSubtitle& row, const QRect& cell) const {
    const SubtitleGeometry g = subtitleGeometry(row, cell);
    QStringList keys;
    for (const TextLine& line : g.lines)
        if (!keys.contains(line.key))
            keys << line.key;
    if (keys.isEmpty())
        keys << QStringLiteral("text");
    if (!g.memo.isNull())
        keys << QStringLiteral("memo");
    return keys;
}

QString SubtitleRowDelegate::editorKeyOf(const QWidget* editor) {
    return editor ? editor->property(kEditorKey).toString() : QString();
}

bool SubtitleRowDelegate::clickMark(const RSubtitle& row, const QRect& cell, const QPoint& at) {
    const QList<MarkPart> parts = markParts(row, cell);
    // Icons and the pencil lie over the bookmark's area: they take the click first.
    for (qsizetype i = parts.size() - 1; i >= 0; --i) {
        const MarkPart& part = parts.at(i);
        if (part.kind == MarkPart::Kind::spinner || !part.rect.adjusted(-1, -1, 1, 1).contains(at))
            continue;
        switch (part.kind) {
        case MarkPart::Kind::bookmark:
            m_model.editor().recordRowStep({row.id}, [&] { STMarkView::writeRow(row.id, STMarkView::toggleBookmark); });
            return true;
        case MarkPart::Kind::pencil:
            m_model.editor().setRowsEditable({row.id}, [](bool) { return false; });
            return true;
        case MarkPart::Kind::icon:
            if (STMarkView::opensDetails(part.icon.kind)) {
                emit detailsRequested(row.id, part.icon.kind, at);
            } else {
                const auto kind = part.icon.kind;
                m_model.editor().recordRowStep({row.id}, [&] {
                    STMarkView::writeRow(row.id, [kind](RSubtitle& r) { STMarkView::clearIcon(r, kind); });
                });
            }
            return true;
        case MarkPart::Kind::spinner:
            break;
        }
    }
    return false;
}

QString SubtitleRowDelegate::markTipAt(const RSubtitle& row, const QRect& cell, const QPoint& at) const {
    const QList<MarkPart> parts = markParts(row, cell);
    for (qsizetype i = parts.size() - 1; i >= 0; --i) {
        const MarkPart& part = parts.at(i);
        if (!part.rect.adjusted(-1, -1, 1, 1).contains(at))
            continue;
        switch (part.kind) {
        case MarkPart::Kind::bookmark:
            return Texts::textMarkTheRowYouCanLaterCl();
        case MarkPart::Kind::pencil:
            return Texts::textRowCurrentInEditModeTap();
        case MarkPart::Kind::icon:
            return part.icon.tip;
        case MarkPart::Kind::spinner:
            break;
        }
    }
    return {};
}

bool SubtitleRowDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) {
    const RSubtitle* row = m_model.rowAt(index.row());
    const TableColumn column = m_model.columnAt(index.column());
    if (event && row && !row->virtual_ && (column == TableColumn::mark || column == TableColumn::timestamp)) {
        const QString tip = column == TableColumn::mark ? markTipAt(*row, option.rect, event->pos())
                                                        : timeTipAt(*row, option.rect, event->pos());
        if (!tip.isEmpty()) {
            QToolTip::showText(event->globalPos(), tip, view);
            return true;
        }
    }
    return QStyledItemDelegate::helpEvent(event, view, option, index);
}

bool SubtitleRowDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                                      const QModelIndex& index) {
    const RSubtitle* row = m_model.rowAt(index.row());
    if (!row || row->virtual_)
        return QStyledItemDelegate::editorEvent(event, model, option, index);
    const TableColumn column = m_model.columnAt(index.column());
    auto* mouse = dynamic_cast<QMouseEvent*>(event);
    if (column == TableColumn::mark && mouse) {
        const QPoint at = mouse->position().toPoint();
        if (event->type() == QEvent::MouseMove) {
            const bool over = markParts(*row, option.rect).first().rect.contains(at);
            const qint64 hover = over ? row->id : -1;
            if (hover != m_hoverBookmarkRow) {
                m_hoverBookmarkRow = hover;
                if (auto* view = const_cast<QWidget*>(option.widget))
                    view->update();
            }
        } else if (event->type() == QEvent::MouseButtonRelease && mouse->button() == Qt::LeftButton) {
            const RSubtitle copy = *row; // the write below replaces the model's row
            if (clickMark(copy, option.rect, at))
                return true;
        }
    }
    if (column == TableColumn::timestamp && mouse) {
        // The stream-file block: hover shades it, a click narrows the table to its file.
        const bool over = timeParts(*row, option.rect).block.contains(mouse->position().toPoint());
        if (event->type() == QEvent::MouseMove) {
            const qint64 hover = over ? row->id : -1;
            if (hover != m_hoverStreamFileRow) {
                m_hoverStreamFileRow = hover;
                if (auto* view = const_cast<QWidget*>(option.widget))
                    view->update();
            }
        } else if (over && event->type() == QEvent::MouseButtonRelease && mouse->button() == Qt::LeftButton) {
            const RSubtitle copy = *row; // the switch below replaces the model's rows
            RowTimeCell::showStreamFileRows(m_model.editor(), copy);
            return true;
        }
    }
    if (column == TableColumn::subtitle && mouse &&
        (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick))
        m_pendingKey = subtitleKeyAt(*row, option.rect, mouse->position().toPoint().y());
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}

QWidget* SubtitleRowDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                           const QModelIndex& index) const {
    const RSubtitle* row = m_model.rowAt(index.row());
    const auto columnKey = SubtitleTableLayout::editorKey(m_model.columnAt(index.column()));
    if (!row || row->virtual_ || !columnKey)
        return nullptr;
    QString key = *columnKey;
    if (key == QStringLiteral("text")) {
        const RTask& task = m_model.editor().task();
        key = !m_pendingKey.isEmpty()              ? m_pendingKey
              : (!task.showText && task.showText1) ? QStringLiteral("translation")
                                                   : QStringLiteral("text");
    }
    m_pendingKey.clear();
    if (m_factory)
        if (QWidget* editor = m_factory(key, parent, *row)) {
            editor->setProperty(kEditorKey, key);
            return editor;
        }
    auto* edit = new QLineEdit(parent);
    edit->setProperty(kEditorKey, key);
    edit->setProperty(kFallbackKey, key);
    edit->setFrame(false);
    edit->setReadOnly(key == QStringLiteral("time")); // times are typed in the time cell's own editor
    return edit;
}

void SubtitleRowDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    // A factory's editor reads its row itself, and only when the row changed
    // under it: setting its text here would move the cursor while typing.
    if (editor && editor->metaObject()->indexOfMethod("followStoredRow()") >= 0) {
        QMetaObject::invokeMethod(editor, "followStoredRow");
        return;
    }
    auto* edit = qobject_cast<QLineEdit*>(editor);
    const RSubtitle* row = m_model.rowAt(index.row());
    if (!edit || !row || !edit->property(kFallbackKey).isValid())
        return;
    const QString key = edit->property(kFallbackKey).toString();
    if (key == QStringLiteral("text"))
        edit->setText(row->text);
    else if (key == QStringLiteral("translation"))
        edit->setText(row->text1);
    else if (key == QStringLiteral("speaker"))
        edit->setText(row->speaker);
    else if (key == QStringLiteral("memo"))
        edit->setText(row->memo);
    else
        edit->setText(row->timeRangeText());
}

void SubtitleRowDelegate::setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const {
    auto* edit = qobject_cast<QLineEdit*>(editor);
    const RSubtitle* row = m_model.rowAt(index.row());
    if (!edit || !row || !edit->property(kFallbackKey).isValid())
        return; // a factory's editor writes the row itself
    const QString key = edit->property(kFallbackKey).toString();
    const QString text = edit->text();
    const qint64 id = row->id;
    TaskEditorViewModel& model = m_model.editor();
    // Each committed edit is one undo step.
    if (key == QStringLiteral("text")) {
        model.editRowText(id, text);
    } else if (key == QStringLiteral("translation")) {
        if (text != row->text1)
            model.recordRowStep({id}, [&] { STMarkView::writeRow(id, [&](RSubtitle& r) { r.text1 = text; }); });
    } else if (key == QStringLiteral("speaker")) {
        if (text != row->speaker)
            model.recordRowStep({id}, [&] { STMarkView::writeRow(id, [&](RSubtitle& r) { r.speaker = text; }); });
    } else if (key == QStringLiteral("memo")) {
        if (text != row->memo)
            model.recordRowStep({id}, [&] { STMarkView::writeRow(id, [&](RSubtitle& r) { r.memo = text; }); });
    }
}
