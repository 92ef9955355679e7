// SPDX-License-Identifier: GPL-3.0-or-later
#include "projectlist/views/ProjectRowDelegate.h"

#include "platform/settings/SettingsStore.h"
#include "projectlist/ProjectCells.h"
#include "projectlist/ProjectListModel.h"
#include "settings/SettingsKeys_Editor.h"
#include "shared/MIcons.h"
#include "shared/ui/ShownText.h"

#include <QApplication>
#include <QFontDatabase>
#include <QHash>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

namespace {

// Matches exact, case-sensitive names; an empty or unknown name falls back to the palette's text
// colour, so the piece stays readable.
QColor namedColour(const QString& name, const QPalette& palette) {
    if (name == QLatin1String("purple"))
        return QColor(0x9b, 0x59, 0xb6);
    if (name == QLatin1String("blue"))
        return QColor(0x2f, 0x80, 0xed);
    if (name == QLatin1String("green"))
        return QColor(0x27, 0xae, 0x60);
    if (name == QLatin1String("yellow"))
        return QColor(0xf1, 0xc4, 0x0f);
    // The fourth number is alpha: 77 of 255 is about 30%, so this gray blends with the row behind
    // it.
    if (name == QLatin1String("gray"))
        return QColor(128, 128, 128, 77);
    return palette.color(QPalette::Text);
}

// Gives null when the index is invalid or belongs to another model, such as a proxy. The paint
// helpers use the result unchecked, so paint() tests it before it calls them.
const ProjectListModel* listModel(const QModelIndex& index) {
    return qobject_cast<const ProjectListModel*>(index.model());
}

// Lets the style draw the row's panel, with its selection and hover look, before a cell puts its
// own pieces on top. Without a widget the application's style is used.
void drawBackground(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) {
    QStyleOptionViewItem opt = option;
    opt.text.clear();
    opt.icon = QIcon();
    opt.index = index;
    QStyle* style = opt.widget ? opt.widget->style() : QApplication::style();
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &opt, painter, opt.widget);
}

// Secondary text is the same colour at 60% opacity, so it follows the palette on both plain and
// selected rows.
QColor textColour(const QStyleOptionViewItem& option, bool secondary) {
    QColor c = option.palette.color(option.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text);
    if (secondary)
        c.setAlphaF(0.6f);
    return c;
}

// A piece's own colour (the finished check's green, the chunks' purple) on
// a plain row; on a selected row the highlight's text colour, which stands
// out from the highlight as a green or a blue on it does not.
QColor pieceColour(const QStyleOptionViewItem& option, const QString& colour, bool secondary) {
    // The secondary flag counts only on this path; a named colour is drawn at its own strength.
    if (colour.isEmpty() || (option.state & QStyle::State_Selected))
        return textColour(option, secondary);
    return namedColour(colour, option.palette);
}

// Holds everything that changes the drawn pixmap. A new drawing parameter has to become a field
// here, and so part of the comparison, or the cache would hand out a pixmap made for another
// value.
struct SymbolKey {
    QString symbol;
    int height = 0;
    QRgb tint = 0;
    bool mirrored = false;
    bool operator==(const SymbolKey&) const = default;
};

// Has to stand in the same namespace as SymbolKey, because QHash finds it by argument-dependent
// lookup. Keys that compare equal must hash equal, so it may mix in only fields that the
// comparison also looks at.
size_t qHash(const SymbolKey& key, size_t seed = 0) {
    return qHashMulti(seed, key.symbol, key.height, key.tint, key.mirrored);
}

// A symbol drawn once per size, colour and direction, then kept: a scrolled
// list draws the same few marks on every row. Main thread.
const QPixmap& cachedSymbol(const QString& symbol, int height, const QColor& tint, bool mirrored = false) {
    // Lives until the program ends and is never trimmed; it grows by one entry for each new mix of
    // symbol, height, colour and direction. The returned reference points into this hash, and a
    // later insert may move the entries, so use it before the next call.
    static QHash<SymbolKey, QPixmap> cache;
    const SymbolKey key{symbol, height, tint.rgba(), mirrored};
    auto found = cache.constFind(key);
    if (found != cache.constEnd())
        return *found;
    QPixmap pix = MIcons::symbolPixmap(symbol, height, tint);
    // A null pixmap has nothing to mirror. It is still stored below, so a symbol that gave no
    // picture is not asked for again.
    if (mirrored && !pix.isNull())
        pix = pix.transformed(QTransform::fromScale(-1, 1));
    return *cache.insert(key, pix);
}

} // namespace

QSize ProjectRowDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    // Keeps at least 10 pixels beyond the font's height: a font 16 high gives a row of 26 or more.
    size.setHeight(std::max(size.height(), option.fontMetrics.height() + 10));
    // The model cell is as wide as paintModel draws its pieces.
    if (index.column() == ProjectListModel::model && listModel(index)) {
        QFont small = option.font;
        // Three points below the row's font but never under 6: 13 becomes 10, while 8 stays at 6.
        // A font set in pixels reports -1 points and so also gets 6. paintModel picks its small
        // font by the same rule, and the two must stay alike.
        small.setPointSizeF(std::max(6.0, option.font.pointSizeF() - 3));
        const QFontMetrics smallMetrics(small);
        // The 4 pixels that paintModel leaves free at each side of the cell.
        int width = 8;
        for (const ModelCellPiece& piece : listModel(index)->modelCell(index.row())) {
            switch (piece.kind) {
            case ModelCellPiece::Kind::text:
                width += option.fontMetrics.horizontalAdvance(ShownText::forLine(piece.text)) + 6;
                break;
            case ModelCellPiece::Kind::mark: {
                const int h = piece.small ? 10 : 12;
                // Rounded to the nearest pixel as in paintModel: a height of 12 at a ratio of 1.3
                // is 15.6, so 16, and with the gap the mark takes 22.
                width += int(h * MIcons::symbolAspectRatio(piece.text) + 0.5) + 6;
                break;
            }
            case ModelCellPiece::Kind::wrap:
                // The 20 is made of the 4 pixels before the wrap symbol and the 16 from its left
                // edge to its text.
                width += 20 + smallMetrics.horizontalAdvance(ShownText::forLine(piece.text)) + 6;
                break;
            }
        }
        // Replaces the base class's width instead of widening it, so a cell without pieces asks
        // for just 8 pixels.
        size.setWidth(width);
    }
    return size;
}

void ProjectRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    // Indexes of any other model get the standard painting; past this point listModel(index) is
    // known not to be null.
    if (!listModel(index)) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    switch (index.column()) {
    case ProjectListModel::name:
        paintName(painter, option, index);
        return;
    case ProjectListModel::created:
        paintCreated(painter, option, index);
        return;
    case ProjectListModel::duration:
        paintDuration(painter, option, index);
        return;
    case ProjectListModel::model:
        paintModel(painter, option, index);
        return;
    case ProjectListModel::state:
        paintState(painter, option, index);
        return;
    default:
        QStyledItemDelegate::paint(painter, option, index);
    }
}

void ProjectRowDelegate::paintName(QPainter* painter, const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const {
    drawBackground(painter, option, index);
    const RProject& p = listModel(index)->project(index.row());
    // The wider left inset keeps the file icon off the cell's edge; the other cells start at 4.
    const QRect r = option.rect.adjusted(6, 0, -3, 0);
    const int h = 14;
    const auto& row = MIcons::fileTypeIconRow(p.fileName, p.fileKind == ProjectFileKind::stream);
    // The table keeps its colour without the leading #, which QColor needs to read it as a hex
    // value.
    const QPixmap icon = MIcons::symbolPixmap(row.symbol, h, QColor(QLatin1Char('#') + row.colour));
    painter->drawPixmap(r.left(), r.center().y() - h / 2, icon);
    // Only projects without a group are dimmed, and only while m_dimUngrouped is set.
    const bool dim = m_dimUngrouped && p.group.isNull();
    painter->setPen(textColour(option, dim));
    const QRect textRect = r.adjusted(h + 6, 0, 0, 0);
    // Cutting in the middle keeps both the start of a long name and its extension in view.
    painter->drawText(textRect, Qt::AlignVCenter | Qt::AlignLeft,
                      option.fontMetrics.elidedText(ShownText::forLine(p.fileName), Qt::ElideMiddle, textRect.width()));
}

void ProjectRowDelegate::paintCreated(QPainter* painter, const QStyleOptionViewItem& option,
                                      const QModelIndex& index) const {
    drawBackground(painter, option, index);
    const RProject& p = listModel(index)->project(index.row());
    QRect r = option.rect.adjusted(4, 0, -2, 0);
    painter->setPen(textColour(option, false));
    const QString time = createdCellText(p);
    painter->drawText(r, Qt::AlignVCenter | Qt::AlignLeft, time);
    // From here x is the left edge of the next free slot. The star moves it on by 20, so the
    // priority badge sits right after the time when there is no star.
    int x = r.left() + option.fontMetrics.horizontalAdvance(time) + 6;
    if (p.marked) {
        const QPixmap star = MIcons::symbolPixmap(QStringLiteral("star.fill"), 12, QColor(0xff, 0x95, 0x00));
        // Centres the star in its 20 pixel slot: a star 14 wide starts 3 pixels in.
        painter->drawPixmap(x + (20 - star.width()) / 2, r.center().y() - 6, star);
        x += 20;
    }
    if (const QString badge = priorityBadgeSymbol(p); !badge.isEmpty()) {
        QPixmap pix = MIcons::symbolPixmap(badge, 12, textColour(option, true));
        // When the badge symbol gives no pixmap, the priority is written as a number in the same
        // slot, so it still shows.
        if (pix.isNull()) {
            painter->setPen(textColour(option, true));
            painter->drawText(QRect(x, r.top(), 20, r.height()), Qt::AlignCenter, QString::number(p.priority));
        } else {
            painter->drawPixmap(x, r.center().y() - 6, pix);
        }
    }
}

void ProjectRowDelegate::paintDuration(QPainter* painter, const QStyleOptionViewItem& option,
                                       const QModelIndex& index) const {
    drawBackground(painter, option, index);
    const auto* model = listModel(index);
    const RProject& p = model->project(index.row());
    const QRect r = option.rect.adjusted(4, 0, -2, 0);
    painter->setPen(textColour(option, false));
    const QString text = durationCellText(p);
    painter->drawText(r, Qt::AlignVCenter | Qt::AlignLeft, text);
    // The latest task is looked up only for a file without vad; for the others needsVadWarning is
    // given no task state.
    const auto task = p.vad || p.fileKind == ProjectFileKind::stream ? std::nullopt : model->latestTask(index.row());
    if (needsVadWarning(p, task ? std::optional(task->state) : std::nullopt)) {
        const QPixmap warn =
            MIcons::symbolPixmap(QStringLiteral("exclamationmark.triangle"), 11, QColor(0xff, 0x95, 0x00));
        painter->drawPixmap(r.left() + option.fontMetrics.horizontalAdvance(text) + 4, r.center().y() - 5, warn);
    }
}

void ProjectRowDelegate::paintModel(QPainter* painter, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const {
    drawBackground(painter, option, index);
    const QList<ModelCellPiece>& pieces = listModel(index)->modelCell(index.row());
    if (pieces.isEmpty())
        return;
    const QRect r = option.rect.adjusted(4, 0, -4, 0);
    const int cy = r.center().y();
    QColor tertiary = textColour(option, false);
    tertiary.setAlphaF(0.45f);
    // The loop changes font and pen; the matching restore hands the painter back unchanged for the
    // next cell. The early return for an empty list comes before this, so the pair stays balanced.
    painter->save();
    QFont small = option.font;
    small.setPointSizeF(std::max(6.0, option.font.pointSizeF() - 3));
    const QFontMetrics smallMetrics(small);
    // Each piece draws at x and then moves it past itself. In a cell starting at 0, a text 40 wide
    // is drawn at 4, a square 12 pixel mark at 50, a wrap symbol at 72 and the wrap's text at 88.
    int x = r.left();
    for (const ModelCellPiece& piece : pieces) {
        // Nothing fits past the right edge, and the text below would otherwise be cut to a zero or
        // negative width.
        if (x >= r.right())
            break;
        switch (piece.kind) {
        case ModelCellPiece::Kind::text: {
            const QString text =
                option.fontMetrics.elidedText(ShownText::forLine(piece.text), Qt::ElideRight, r.right() - x);
            painter->setFont(option.font);
            painter->setPen(piece.tertiary ? tertiary : textColour(option, false));
            // Measured after the cut, so the next piece follows the text that is really drawn.
            const int width = option.fontMetrics.horizontalAdvance(text);
            painter->drawText(QRect(x, r.top(), width, r.height()), Qt::AlignVCenter | Qt::AlignLeft, text);
            x += width + 6;
            break;
        }
        case ModelCellPiece::Kind::mark: {
            const int h = piece.small ? 10 : 12;
            const QPixmap& pix = cachedSymbol(piece.text, h, tertiary);
            painter->drawPixmap(x, cy - h / 2, pix);
            x += int(h * MIcons::symbolAspectRatio(piece.text) + 0.5) + 6;
            break;
        }
        case ModelCellPiece::Kind::wrap: {
            x += 4;
            // Mirrored: the lines run back to the start.
            const QPixmap& pix = cachedSymbol(QStringLiteral("text.append"), 9, tertiary, true);
            // Drawn into a fixed 12 by 9 box, scaled if needed, so the step of 16 leaves 4 pixels
            // before the text whatever the symbol's own width.
            painter->drawPixmap(QRect(x, cy - 4, 12, 9), pix);
            x += 16;
            painter->setFont(small);
            painter->setPen(tertiary);
            const int width = smallMetrics.horizontalAdvance(piece.text);
            painter->drawText(QRect(x, r.top(), width, r.height()), Qt::AlignVCenter | Qt::AlignLeft, piece.text);
            x += width + 6;
            break;
        }
        }
    }
    painter->restore();
}

namespace {

// Check and warning have fixed symbols; any other kind uses its text as the symbol's name.
// layoutPieces measures and paintState draws through this one function, so the place fits the
// picture.
QString pieceSymbol(const StatePiece& piece) {
    using K = StatePiece::Kind;
    return piece.kind == K::check     ? QStringLiteral("checkmark")
           : piece.kind == K::warning ? QStringLiteral("exclamationmark.triangle.fill")
                                      : piece.text;
}

// One point below the row's font but never under 7. Layout and painting both take it from here, so
// a text is measured in the font it is drawn in.
QFont monoFont(const QStyleOptionViewItem& option) {
    QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    mono.setPointSizeF(std::max(7.0, option.font.pointSizeF() - 1));
    return mono;
}

// Where each piece of the state cell goes, left to right, 6 apart; pieces
// past the cell's end get an empty rectangle. Texts are cut to what is left.
QList<QPair<QRect, QString>> layoutPieces(const QStyleOptionViewItem& option, const QList<StatePiece>& pieces) {
    using K = StatePiece::Kind;
    // Gets exactly one entry per piece, in the same order, because paintState and editorEvent look
    // up a piece's place by its index. A piece that is not shown must therefore still add an empty
    // entry.
    QList<QPair<QRect, QString>> out;
    const QRect r = option.rect.adjusted(4, 0, -4, 0);
    const int cy = r.center().y();
    int x = r.left();
    const QFontMetrics monoMetrics(monoFont(option));
    for (const StatePiece& piece : pieces) {
        if (x >= r.right()) {
            out.append({QRect(), QString()});
            continue;
        }
        switch (piece.kind) {
        case K::spinner:
            out.append({QRect(x, cy - 5, 10, 10), QString()});
            x += 16;
            break;
        case K::bar:
            // The step of 86 is the bar's 80 plus the gap. In a cell starting at 0, a spinner sits
            // at 4, a bar after it at 20, and the next piece at 106.
            out.append({QRect(x, cy - 2, 80, 4), QString()});
            x += 86;
            break;
        case K::text: {
            // An empty text takes neither width nor gap, so the next piece moves up into its
            // place.
            if (piece.text.isEmpty()) {
                out.append({QRect(), QString()});
                break;
            }
            const QFontMetrics& fm = piece.mono ? monoMetrics : option.fontMetrics;
            const QString text = fm.elidedText(ShownText::forLine(piece.text), Qt::ElideRight, r.right() - x);
            const int width = fm.horizontalAdvance(text);
            out.append({QRect(x, r.top(), width, r.height()), text});
            x += width + 6;
            break;
        }
        case K::symbol:
        case K::check:
        case K::warning: {
            const int width = int(12 * MIcons::symbolAspectRatio(pieceSymbol(piece)) + 0.5);
            // A symbol whose ratio gives no width is treated like an empty text: no place and no
            // gap.
            if (width <= 0) {
                out.append({QRect(), QString()});
                break;
            }
            out.append({QRect(x, cy - 6, width, 12), QString()});
            x += width + 6;
            break;
        }
        }
    }
    return out;
}

} // namespace

void ProjectRowDelegate::paintState(QPainter* painter, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const {
    drawBackground(painter, option, index);
    const auto* model = listModel(index);
    const RProject& p = model->project(index.row());
    // editorEvent builds its pieces from the same project, task and context, and lays them out
    // with the same function; that is what makes a click land on the piece drawn there. Change the
    // inputs in both or in neither.
    const QList<StatePiece> pieces = projectStatePieces(p, model->latestTask(index.row()), model->stateContext());
    const auto places = layoutPieces(option, pieces);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const QFont mono = monoFont(option);
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        const StatePiece& piece = pieces.at(i);
        const QRect& at = places.at(i).first;
        // An empty place means the piece is past the cell's end or has nothing to show.
        if (at.isNull())
            continue;
        using K = StatePiece::Kind;
        switch (piece.kind) {
        case K::spinner:
            // A still ring with an open quarter: the list repaints on every progress step.
            painter->setPen(QPen(textColour(option, true), 1.6));
            painter->setBrush(Qt::NoBrush);
            // Qt counts arcs in sixteenths of a degree, counter-clockwise from three o'clock: this
            // one starts at the top and runs 270 degrees, leaving the upper right quarter open.
            painter->drawArc(at, 90 * 16, 270 * 16);
            break;
        case K::bar: {
            painter->setPen(Qt::NoPen);
            painter->setBrush(option.palette.color(QPalette::Mid));
            painter->drawRoundedRect(at, 2, 2);
            // On a selected row the background already has the highlight colour, so the filled
            // part takes the highlight's text colour to stay visible.
            painter->setBrush(option.palette.color(option.state & QStyle::State_Selected ? QPalette::HighlightedText
                                                                                         : QPalette::Highlight));
            // Keeps the fill inside the bar: 0.25 fills 20 of 80 pixels, and 1.4 fills all 80.
            const double v = std::clamp(piece.value, 0.0, 1.0);
            painter->drawRoundedRect(QRect(at.left(), at.top(), int(at.width() * v), at.height()), 2, 2);
            break;
        }
        case K::text:
            painter->setFont(piece.mono ? mono : option.font);
            painter->setPen(pieceColour(option, piece.colour, piece.secondary));
            painter->drawText(at, Qt::AlignVCenter | Qt::AlignLeft, places.at(i).second);
            break;
        case K::symbol:
        case K::check:
        case K::warning: {
            const QColor tint = pieceColour(option, piece.colour, false);
            painter->drawPixmap(at.topLeft(), MIcons::symbolPixmap(pieceSymbol(piece), 12, tint));
            break;
        }
        }
    }
    painter->restore();
}

bool ProjectRowDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                                     const QModelIndex& index) {
    auto* list = qobject_cast<ProjectListModel*>(model);
    // Only a mouse release in the state cell is looked at here; everything else, including the
    // events that start editing, goes to the base class.
    if (!list || index.column() != ProjectListModel::state || event->type() != QEvent::MouseButtonRelease)
        return QStyledItemDelegate::editorEvent(event, model, option, index);
    const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
    const QList<StatePiece> pieces =
        projectStatePieces(list->project(index.row()), list->latestTask(index.row()), list->stateContext());
    const auto places = layoutPieces(option, pieces);
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        // The target is larger than the drawing: a 12 pixel high symbol takes clicks over 20. With
        // 6 pixels between pieces, the 3 added at each side let neighbours meet without
        // overlapping.
        if (!places.at(i).first.adjusted(-3, -4, 3, 4).contains(at))
            continue;
        const StatePiece& piece = pieces.at(i);
        if (piece.kind == StatePiece::Kind::check) {
            // One switch for every row: the run time shows or hides in all of them.
            StateContext context = list->stateContext();
            context.showTimeInColumn = !context.showTimeInColumn;
            // Written to the settings as well as given to the model, so the stored choice and the
            // shown list agree.
            SettingsStore::write(SettingsKey::show_time_in_column, context.showTimeInColumn);
            list->setStateContext(context);
            return true;
        }
        // The popup needs a widget to belong to; without one the click falls through to the base
        // class.
        if (piece.kind == StatePiece::Kind::warning && option.widget) {
            MIcons::showTextPopup(const_cast<QWidget*>(option.widget), piece.tooltip, 300);
            return true;
        }
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}

QWidget* ProjectRowDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                          const QModelIndex& index) const {
    // A null editor means no editing, so only the name can be changed in place.
    if (index.column() != ProjectListModel::name)
        return nullptr;
    return QStyledItemDelegate::createEditor(parent, option, index);
}

void ProjectRowDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const {
    // Called once when editing ends (Return or leaving the field), never per keystroke.
    if (auto* line = qobject_cast<QLineEdit*>(editor))
        model->setData(index, line->text(), Qt::EditRole);
}
