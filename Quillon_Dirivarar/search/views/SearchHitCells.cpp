// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/views/SearchHitCells.h"

#include "editor/views/STMarkView.h"
#include "platform/settings/SettingsStore.h"
#include "search/views/SearchActionView.h"
#include "search/views/SearchHitTableModel.h"
#include "settings/SettingsKeys_Editor.h"
#include "settings/SettingsKeys_Live.h"
#include "shared/MIcons.h"
#include "shared/ui/CellWidgetAccess.h"
#include "shared/ui/FontSizeModifier.h"
#include "shared/ui/ShownText.h"
#include "shared/ui/UiColors.h"
#include "velkkit/StringExt.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>

#include <cmath>
#include <numbers>

namespace SearchHitCells {

// A row without a project name leaves the optional unset, and timeCellContent then draws the start
// time alone, with no gap above it.
TimeCell timeCell(const RSubtitle& row) {
    TimeCell cell;
    if (row.projectName)
        cell.projectName = String::deletingPathExtension(*row.projectName);
    cell.startTime = row.startClockText();
    return cell;
}

// The order of the list is the order on screen: text, translation, memo. The text line is there
// even when empty, while the other two are left out when they have nothing to show.
QList<TextLine> textCell(const RSubtitle& row, const QString& matching, bool showTranslate) {
    using K = TextLine::Kind;
    QList<TextLine> lines;
    // Laid out and searched only as far as a cell shows it.
    const QString text = ShownText::forParagraph(row.text);
    // The ranges are offsets into the shortened text, so they must be searched in the same string
    // that is drawn, not in row.text.
    lines.append(
        {K::text, text, SearchHighlight::ranges(text, SearchHighlight::patternFor(matching, row.matchKeys)), 5});
    // The translation is marked by its own keys, matchKeysTrans, so a key that hit only the
    // original is not taken from the row's other list.
    if (showTranslate && !row.text1.isEmpty()) {
        const QString text1 = ShownText::forParagraph(row.text1);
        lines.append({K::translation, text1,
                      SearchHighlight::ranges(text1, SearchHighlight::patternFor(matching, row.matchKeysTrans)), 5});
    }
    // A memo gets no coloured ranges, and its 0 lets it run to as many lines as it needs.
    if (!row.memo.isEmpty())
        lines.append({K::memo, ShownText::forParagraph(row.memo), {}, 0});
    return lines;
}

} // namespace SearchHitCells

namespace {

// Taken off the left and right in both paint() and sizeHint(). The two must agree, or text would
// wrap differently when drawn than when its height was measured.
constexpr int kCellPadding = 6;
// The button's square around its symbol, and the room it takes beside the marks.
constexpr int kButtonBox = 20;
constexpr int kTimeCellSpacing = 10;
constexpr int kTimeCellMaxLines = 8;
constexpr double kTimeCellLineSpacing = 6;
const QColor kMarkOrange(0xFF, 0x95, 0x00);

// A text laid out at a width, cut after maxLines lines (0: never), with
// coloured ranges.
class LaidText {
public:
    // QTextLayout lays out one paragraph, so line breaks become line separators. One character
    // replaces one character, which keeps the offsets in red valid. The wrap mode also breaks
    // inside a word that is wider than the column, so no text runs out at the side.
    LaidText(const QString& text, const QFont& font, int width, int maxLines, double lineSpacing,
             const QList<SearchHighlight::Range>& red = {})
        : m_layout(QString(text).replace(u'\n', QChar::LineSeparator), font) {
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        m_layout.setTextOption(option);
        QList<QTextLayout::FormatRange> formats;
        for (const SearchHighlight::Range& range : red) {
            QTextLayout::FormatRange format;
            format.start = int(range.start);
            format.length = int(range.length);
            format.format.setForeground(UiColors::systemRed());
            formats.append(format);
        }
        m_layout.setFormats(formats);
        m_layout.beginLayout();
        double y = 0;
        // Lines past the limit are never created, so they count neither in the height nor in the
        // drawing: a text needing 12 lines with maxLines 5 is measured and drawn as 5.
        for (int n = 0; maxLines == 0 || n < maxLines; ++n) {
            QTextLine line = m_layout.createLine();
            if (!line.isValid())
                break;
            // A very narrow column can leave a width of zero or less once the padding is off.
            line.setLineWidth(std::max(1, width));
            // Spacing goes between lines and not before the first: three lines of 16 with a
            // spacing of 6 end at 60.
            if (n > 0)
                y += lineSpacing;
            line.setPosition(QPointF(0, y));
            y += line.height();
        }
        m_layout.endLayout();
        // Rounded up, so that the last line keeps its lowest fraction of a pixel: 47.2 becomes 48.
        m_height = int(std::ceil(y));
    }

    int height() const { return m_height; }
    // The colour applies where no range set its own; the red ranges stay red on a selected row
    // too.
    void draw(QPainter* painter, const QPointF& at, const QColor& color) {
        painter->setPen(color);
        m_layout.draw(painter, at);
    }

private:
    QTextLayout m_layout;
    int m_height = 0;
};

QFont timeFont() {
    return QApplication::font();
}

QFont textFont() {
    return FontSizeModifier{SettingsStore::read(SettingsKey::st_font_size)}.font();
}

// On a selected row, text and translation change to the palette's highlighted text colour, while a
// memo stays blue.
QColor lineColor(SearchHitCells::TextLine::Kind kind, bool selected, const QPalette& palette) {
    using K = SearchHitCells::TextLine::Kind;
    if (kind == K::memo)
        return UiColors::systemBlue();
    if (kind == K::translation)
        return selected ? palette.color(QPalette::HighlightedText) : UiColors::secondaryLabel();
    return selected ? palette.color(QPalette::HighlightedText) : UiColors::primaryLabel();
}

// The height of a cell's content at a width, drawing it when a painter is given.
int timeCellContent(const RSubtitle& row, int width, QPainter* painter, QPointF at, bool selected,
                    const QPalette& palette) {
    // Measuring and drawing share this one pass, so the height sizeHint() reserves is the height
    // paint() fills. With a null painter nothing is drawn and the position is ignored.
    const SearchHitCells::TimeCell cell = SearchHitCells::timeCell(row);
    int height = 0;
    if (cell.projectName) {
        LaidText name(*cell.projectName, timeFont(), width, kTimeCellMaxLines, kTimeCellLineSpacing);
        if (painter)
            name.draw(painter, at, selected ? palette.color(QPalette::HighlightedText) : UiColors::primaryLabel());
        // With a name 16 high and a time 16 high the cell's content is 16 + 10 + 16 = 42; without
        // a name it is 16.
        height += name.height() + kTimeCellSpacing;
    }
    LaidText start(cell.startTime, timeFont(), width, kTimeCellMaxLines, kTimeCellLineSpacing);
    if (painter)
        start.draw(painter, at + QPointF(0, height), UiColors::tertiaryLabel());
    return height + start.height();
}

int textCellContent(const RSubtitle& row, const QString& matching, int width, QPainter* painter, QPointF at,
                    bool selected, const QPalette& palette) {
    // The size is read from the setting at each call, so the font and the padding follow a change
    // at the next measuring or painting.
    const qint64 size = SettingsStore::read(SettingsKey::st_font_size);
    const int padding = FontSizeModifier::verticalPadding(size);
    const QFont font = textFont();
    int height = 0;
    for (const SearchHitCells::TextLine& line :
         SearchHitCells::textCell(row, matching, SettingsStore::read(SettingsKey::search_show_translate))) {
        LaidText text(line.text, font, width, line.maxLines, 0, line.red);
        // Each line has padding above and below it, so neighbours stand two paddings apart. With a
        // padding of 3, lines of 16 and 32 give 22 + 38 = 60.
        height += padding;
        if (painter)
            text.draw(painter, at + QPointF(0, height), lineColor(line.kind, selected, palette));
        height += text.height() + padding;
    }
    return height;
}

// The notch at the foot rises by 0.45 of the width: in a box 7.2 wide and 11 high its tip lies
// 3.24 above the bottom edge.
void drawBookmark(QPainter* painter, const QRectF& box, const QColor& color) {
    QPainterPath path;
    path.moveTo(box.left(), box.top());
    path.lineTo(box.right(), box.top());
    path.lineTo(box.right(), box.bottom());
    path.lineTo(box.center().x(), box.bottom() - box.width() * 0.45);
    path.lineTo(box.left(), box.bottom());
    path.closeSubpath();
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->fillPath(path, color);
    painter->restore();
}

// The row's marks: the bookmark of a marked row, then the icons of the flags
// the row carries, 9 points high, centred in the cell.
void drawMarks(QPainter* painter, const RSubtitle& row, const QRect& cell) {
    constexpr int iconSize = 9;
    QList<QPixmap> icons;
    for (const STMarkIcon& icon :
         STMarkView::icons(row, SettingsStore::read(SettingsKey::stream_project_hidesidebar))) {
        const QPixmap pixmap =
            MIcons::symbolPixmap(icon.symbol, iconSize, icon.color.isValid() ? icon.color : UiColors::tertiaryLabel());
        // A symbol without a picture is dropped before the widths are added up, so it leaves no
        // hole in the row.
        if (!pixmap.isNull())
            icons.append(pixmap);
    }
    const bool marked = row.marked == 1;
    // Widths are in logical points, so a pixmap 18 pixels wide at a ratio of 2 counts as 9. A
    // bookmark and two such icons make 9 + 2 + 9 + 2 + 9 = 31.
    int width = marked ? iconSize : 0;
    for (const QPixmap& icon : icons)
        width += (width > 0 ? 2 : 0) + int(icon.width() / icon.devicePixelRatio());
    // Marks wider than the cell start at about its left edge instead of being centred, so the clip
    // cuts the last icons and the bookmark stays in view.
    int x = cell.center().x() - std::min(width, cell.width()) / 2;
    const int y = cell.center().y() - iconSize / 2;
    painter->save();
    painter->setClipRect(cell);
    if (marked) {
        drawBookmark(painter, QRectF(x, y, iconSize * 0.8, iconSize + 2), kMarkOrange);
        // The bookmark is drawn 7.2 wide but takes the full 9 that the sum above counted for it,
        // plus the gap.
        x += iconSize + 2;
    }
    for (const QPixmap& icon : icons) {
        painter->drawPixmap(QPoint(x, y), icon);
        x += int(icon.width() / icon.devicePixelRatio()) + 2;
    }
    painter->restore();
}

} // namespace

// actions may be null: the delegate then draws no buttons and leaves clicks to the base class.
SearchHitDelegate::SearchHitDelegate(SearchHitTableModel& model, QHeaderView* header, QObject* parent,
                                     SearchActionCells* actions)
    : QStyledItemDelegate(parent), m_model(model), m_header(header), m_actions(actions) {}

// Row heights depend on where the text wraps, so sizeHint() asks the header for the column's
// present width; 300 stands in when there is no header.
int SearchHitDelegate::columnWidth(int column) const {
    return m_header ? m_header->sectionSize(column) : 300;
}

// Both paint() and editorEvent() use this rectangle, so the clickable area is the drawn one. Other
// columns get an empty rectangle, which contains no point and draws nothing.
QRect SearchHitDelegate::buttonRect(const QRect& cell, int column) const {
    using C = SearchHitTableModel::Cell;
    const int top = cell.center().y() - kButtonBox / 2 + 1;
    switch (m_model.cellOf(column)) {
    case C::play:
        // The + 1 makes up for QRect::center() rounding down: in a cell spanning 0 to 39 the
        // centre is 19, and the button spans 10 to 29 with ten pixels on each side.
        return QRect(cell.center().x() - kButtonBox / 2 + 1, top, kButtonBox, kButtonBox);
    case C::marksAndPlay:
        // After the marks, at the cell's trailing edge.
        return QRect(cell.right() - kButtonBox - 2, top, kButtonBox, kButtonBox);
    default:
        return {};
    }
}

// Gives the view its press handling for action cells and repaints such a cell when its state
// changes. Call it once for each view, as every call adds another connection. The handlers hold a
// plain pointer to this delegate, which must outlive their use.
void SearchHitDelegate::repaintActionsIn(QAbstractItemView* view) {
    if (!m_actions)
        return;
    // Yields a row only if the cell is in a button column, the row exists and it has something to
    // show; an empty result means the cell takes no press.
    const auto rowWithAction = [this](const QModelIndex& index) -> std::optional<RSubtitle> {
        using C = SearchHitTableModel::Cell;
        const C cell = m_model.cellOf(index.column());
        if (cell != C::play && cell != C::marksAndPlay)
            return std::nullopt;
        std::optional<RSubtitle> row = m_model.rowAt(index.row());
        if (row && m_actions->content(*row) == SearchActionView::Content::nothing)
            return std::nullopt;
        return row;
    };
    CellWidgetAccess::setCellPress(
        view, {[rowWithAction](const QModelIndex& index) { return rowWithAction(index).has_value(); },
               [this, rowWithAction](const QModelIndex& index) {
                   // Looked up again at the press itself, because the row or its action may have
                   // changed since the first function was asked.
                   if (const auto row = rowWithAction(index))
                       m_actions->play(*row);
               }});
    // The signal names a row by its id, not its position, so the present place is looked up each
    // time. A button column that the table lacks, or a row it no longer holds, is skipped, and
    // only the one cell is repainted.
    connect(m_actions, &SearchActionCells::cellChanged, view, [this, view](qint64 rowId) {
        using C = SearchHitTableModel::Cell;
        for (const C cell : {C::play, C::marksAndPlay}) {
            const int column = m_model.columnOf(cell);
            if (column < 0)
                continue;
            const QModelIndex index = m_model.indexOf(rowId, column);
            if (index.isValid())
                view->viewport()->update(view->visualRect(index));
        }
    });
}

void SearchHitDelegate::drawAction(QPainter* painter, const RSubtitle& row, const QRect& box) const {
    if (!m_actions || box.isEmpty())
        return;
    using Content = SearchActionView::Content;
    const Content content = m_actions->content(row);
    if (content == Content::nothing)
        return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    if (content == Content::progress) {
        // A small turning indicator of twelve spokes, the newest darkest.
        const QPointF centre = QRectF(box).center();
        const double outer = kButtonSymbol / 2.0;
        const double inner = outer * 0.45;
        QColor color = UiColors::secondaryLabel();
        for (int spoke = 0; spoke < 12; ++spoke) {
            // Counts how many steps ago the turning point passed a spoke. At step 3, spoke 3 has
            // age 0 and full colour, spoke 2 has age 1 and about 0.92, and spoke 4 has age 11,
            // whose 0.08 is raised to 0.15 so it stays visible. The + 12 keeps the remainder from
            // going negative.
            const int age = (m_actions->spinStep() - spoke + 12) % 12;
            color.setAlphaF(std::max(0.15, 1.0 - age / 12.0));
            QPen pen(color, 1.6, Qt::SolidLine, Qt::RoundCap);
            painter->setPen(pen);
            // Spokes stand 30 degrees apart. With sine for x and minus cosine for y, spoke 0
            // points up and the numbers run clockwise, so spoke 3 points right.
            const double angle = spoke * std::numbers::pi / 6.0;
            painter->drawLine(centre + QPointF(std::sin(angle) * inner, -std::cos(angle) * inner),
                              centre + QPointF(std::sin(angle) * outer, -std::cos(angle) * outer));
        }
    } else {
        const QPixmap symbol =
            MIcons::symbolPixmap(SearchActionView::symbol(content), kButtonSymbol, UiColors::tertiaryLabel());
        // The size in logical units: a symbol of 32 pixels at a ratio of 2 is centred as 16, and
        // the draw call maps all its pixels onto that area.
        const QSizeF size = QSizeF(symbol.size()) / symbol.devicePixelRatio();
        const QRectF target(QRectF(box).center() - QPointF(size.width() / 2, size.height() / 2), size);
        painter->drawPixmap(target, symbol, QRectF(symbol.rect()));
    }
    painter->restore();
}

bool SearchHitDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) {
    const QEvent::Type type = event->type();
    if (m_actions && (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
                      type == QEvent::MouseButtonDblClick)) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const QRect button = buttonRect(option.rect, index.column());
        // The mouse position and option.rect are both in the view's viewport coordinates, so they
        // can be compared directly.
        if (mouse->button() == Qt::LeftButton && button.contains(mouse->position().toPoint())) {
            const std::optional<RSubtitle> row = m_model.rowAt(index.row());
            if (row && m_actions->content(*row) != SearchActionView::Content::nothing) {
                // The button takes the click: the line's selection stays
                // and a quick second click is no double-click.
                if (type == QEvent::MouseButtonRelease)
                    m_actions->play(*row);
                return true;
            }
        }
    }
    // Clicks beside the button, or on a row whose action is nothing, go on as ordinary clicks in
    // the table.
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}

void SearchHitDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    // The selection and hover plates as the style draws them, without text.
    QStyleOptionViewItem plate = option;
    // initStyleOption fills in the model's text and icon, so they are cleared after it and not
    // before; otherwise the style would draw them beneath the content painted below.
    initStyleOption(&plate, index);
    plate.text.clear();
    plate.icon = QIcon();
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &plate, painter, widget);

    const std::optional<RSubtitle> row = m_model.rowAt(index.row());
    // A row the model cannot give keeps its plate and has no content. The return comes before
    // save(), so the painter's saves and restores stay paired.
    if (!row)
        return;
    const bool selected = option.state & QStyle::State_Selected;
    const QRect content = option.rect.adjusted(kCellPadding, 0, -kCellPadding, 0);
    painter->save();
    // Text can be taller than the cell, for instance before a row has its new height; the clip
    // keeps it off the neighbouring rows.
    painter->setClipRect(option.rect);
    using C = SearchHitTableModel::Cell;
    switch (m_model.cellOf(index.column())) {
    case C::time: {
        // A first pass without a painter measures, the second draws. Content of 42 in a cell 60
        // high starts 9 down; content higher than the cell starts at the top and loses its end.
        const int height = timeCellContent(*row, content.width(), nullptr, {}, selected, option.palette);
        const QPointF at(content.left(), content.top() + std::max(0, (content.height() - height) / 2));
        timeCellContent(*row, content.width(), painter, at, selected, option.palette);
        break;
    }
    case C::project: {
        LaidText name(row->projectName.value_or(QString()), timeFont(), content.width(), kTimeCellMaxLines,
                      kTimeCellLineSpacing);
        const QPointF at(content.left(), content.top() + std::max(0, (content.height() - name.height()) / 2));
        name.draw(painter, at, selected ? option.palette.color(QPalette::HighlightedText) : UiColors::primaryLabel());
        break;
    }
    case C::text:
        // Not centred: the lines start at the top edge, and textCellContent adds the vertical
        // padding itself.
        textCellContent(*row, m_model.matching(), content.width(), painter, content.topLeft(), selected,
                        option.palette);
        break;
    case C::marks:
        drawMarks(painter, *row, option.rect);
        break;
    case C::play:
        drawAction(painter, *row, buttonRect(option.rect, index.column()));
        break;
    case C::marksAndPlay: {
        const QRect button = buttonRect(option.rect, index.column());
        // The marks are centred in what the button leaves free: in a cell spanning 0 to 99 the
        // button starts at 77 and the marks get 0 to 76.
        drawMarks(painter, *row, QRect(option.rect.topLeft(), QPoint(button.left() - 1, option.rect.bottom())));
        drawAction(painter, *row, button);
        break;
    }
    }
    painter->restore();
}

QSize SearchHitDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const std::optional<RSubtitle> row = m_model.rowAt(index.row());
    // No row is lower than a line of text with its padding or the button with a margin of 4: a
    // font 16 high gives 28 against 24, so 28.
    const int minimum = std::max(option.fontMetrics.height() + 2 * kCellPadding, kButtonBox + 4);
    if (!row)
        return QSize(columnWidth(index.column()), minimum);
    // The same width paint() draws at: a column of 200 leaves 188 for the text.
    const int width = std::max(1, columnWidth(index.column()) - 2 * kCellPadding);
    int height = 0;
    using C = SearchHitTableModel::Cell;
    switch (m_model.cellOf(index.column())) {
    case C::time:
        height = timeCellContent(*row, width, nullptr, {}, false, option.palette) + 2 * kCellPadding;
        break;
    case C::project:
        height =
            LaidText(row->projectName.value_or(QString()), timeFont(), width, kTimeCellMaxLines, kTimeCellLineSpacing)
                .height() +
            2 * kCellPadding;
        break;
    case C::text:
        // No cell padding is added here, unlike the cases above, because the height already holds
        // the padding around each line.
        height = textCellContent(*row, m_model.matching(), width, nullptr, {}, false, option.palette);
        break;
    // Marks and buttons have a fixed size, so these columns ask for no more than the minimum.
    default:
        break;
    }
    return QSize(columnWidth(index.column()), std::max(minimum, height));
}
