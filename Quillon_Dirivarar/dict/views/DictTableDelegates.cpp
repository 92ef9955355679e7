// SPDX-License-Identifier: GPL-3.0-or-later
#include "dict/views/DictTableDelegates.h"

#include "dict/views/DictTableModel.h"
#include "shared/MIcons.h"
#include "shared/ui/UiColors.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>

namespace {
// Text cells are at least this high, like the fields they hold.
constexpr int kDictCellMinHeight = 22;
} // namespace

// ---- Text cells -----------------------------------------------------------------

QWidget* DictTextCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                            const QModelIndex& index) const {
    auto* field = new QLineEdit(parent);
    field->setObjectName(QStringLiteral("dictCellField"));
    field->setFrame(false);
    field->setPlaceholderText(QString());
    // The model hands the alignment over as a plain int, so it is turned back into flags here; the
    // text then does not jump sideways when the cell opens.
    field->setAlignment(Qt::Alignment(index.data(Qt::TextAlignmentRole).toInt()));
    auto* self = const_cast<DictTextCellDelegate*>(this);
    // textEdited fires for the user's typing but not for setText(), so a refresh through
    // setEditorData() is not written back. commitData makes the view call setModelData() at once;
    // the signal is not const while createEditor() is, hence the cast.
    connect(field, &QLineEdit::textEdited, self, [self, field] { emit self->commitData(field); });
    return field;
}

// The view calls this when the editor opens and again when the model reports a change of the cell,
// so it also runs while the user types and has to leave an unchanged text alone.
void DictTextCellDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    auto* field = qobject_cast<QLineEdit*>(editor);
    if (!field)
        return;
    // Setting the same text again would put the cursor at the end under the typing user.
    const QString text = index.data(Qt::EditRole).toString();
    if (field->text() != text)
        field->setText(text);
    // The model's colour marks a disabled entry, a failing pattern or a regular expression.
    // Without one the colour comes from the application's palette, as the field's own palette may
    // still hold the colour set by an earlier call.
    const QVariant colour = index.data(Qt::ForegroundRole);
    QPalette palette = field->palette();
    palette.setColor(QPalette::Text,
                     colour.isValid() ? colour.value<QColor>() : QApplication::palette(field).color(QPalette::Text));
    field->setPalette(palette);
    // A pattern that does not compile says why while it is typed.
    field->setToolTip(index.data(Qt::ToolTipRole).toString());
}

// The text goes over as typed, with no check here; what it means, and what happens when a write is
// refused, is settled in DictTableModel::setData().
void DictTextCellDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const {
    if (auto* field = qobject_cast<QLineEdit*>(editor))
        model->setData(index, field->text(), Qt::EditRole);
}

QSize DictTextCellDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    // Raises a low row and leaves a higher one: 17 becomes 22, 30 stays 30.
    size.setHeight(std::max(size.height(), kDictCellMinHeight));
    return size;
}

// ---- Options cell -----------------------------------------------------------------

QColor DictOptionsCellDelegate::symbolColor(const QString& symbol) {
    if (symbol == QLatin1String("star.fill"))
        return UiColors::themed(QColor(0xFF, 0x95, 0x00), QColor(0xFF, 0x9F, 0x0A));
    // The same blue that the model gives the keyword text of a regular expression.
    if (symbol == QLatin1String("fx"))
        return UiColors::systemBlue();
    return UiColors::secondaryLabel();
}

int DictOptionsCellDelegate::symbolHeight(const QStyleOptionViewItem& option) {
    // Painting and hit testing both take the height from here, so they agree on sizes; a tiny font
    // still gives symbols 10 high.
    return std::max(10, option.fontMetrics.height());
}

QPixmap DictOptionsCellDelegate::symbol(const QString& name, int height, const QColor& tint, qreal ratio) const {
    // The key holds everything the drawing depends on, so a new tint, font height or screen
    // density gets a pixmap of its own instead of a stale one.
    const QString key =
        name + u'|' + QString::number(height) + u'|' + tint.name(QColor::HexArgb) + u'|' + QString::number(ratio);
    auto found = m_pixmaps.constFind(key);
    if (found != m_pixmaps.cend())
        return *found;
    // Drawn at the screen's own pixel density, so the symbols stay sharp.
    QPixmap pixmap = MIcons::symbolPixmap(name, qRound(height * ratio), tint);
    // With height 16 and ratio 1.5 the pixmap has 24 device pixels, and this makes it count as 16
    // high again when drawn.
    pixmap.setDevicePixelRatio(ratio);
    m_pixmaps.insert(key, pixmap);
    return pixmap;
}

namespace {

// Width for a given height: an aspect ratio of 1.25 at height 16 gives 20. A ratio of zero or less
// falls back to a square.
int dictSymbolWidth(const QString& name, int height) {
    const double ratio = MIcons::symbolAspectRatio(name);
    return ratio > 0 ? qRound(height * ratio) : height;
}

} // namespace

QRect DictOptionsCellDelegate::buttonRect(const QStyleOptionViewItem& option, const QModelIndex& index,
                                          bool shownAnyway) const {
    const bool hovered = shownAnyway || option.state.testFlag(QStyle::State_MouseOver);
    if (!hovered && !index.data(DictTableModel::onlySelectedRole).toBool())
        return {};
    const int height = symbolHeight(option);
    // Start, widths and spacing must match those in paint(), or the button would lie over a
    // symbol. From a left edge of 100, two symbols 16 wide lead to 104 + 19 + 19 = 142, and the
    // button's area starts at 140.
    int x = option.rect.left() + 4;
    for (const QString& name : index.data(DictTableModel::optionSymbolsRole).toStringList())
        x += dictSymbolWidth(name, height) + kSpacing;
    const QString button = QStringLiteral("slider.horizontal.3");
    const int width = dictSymbolWidth(button, height);
    // A little room around the symbol, so the button is easy to hit.
    return QRect(x - 2, option.rect.center().y() - height / 2 - 2, width + 4, height + 4);
}

void DictOptionsCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const {
    // The style draws the cell's background and selection from a copy of the option with text and
    // icon emptied; the symbols are then painted on top.
    QStyleOptionViewItem plate = option;
    initStyleOption(&plate, index);
    plate.text.clear();
    plate.icon = QIcon();
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &plate, painter, widget);

    painter->save();
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    const int height = symbolHeight(option);
    const int top = option.rect.center().y() - height / 2;
    int x = option.rect.left() + 4;
    // On a selected row the symbols take the selection's text colour: the
    // regular expression's blue would vanish on the highlight.
    const bool selected = option.state.testFlag(QStyle::State_Selected);
    const QColor selectedTint = option.palette.color(QPalette::HighlightedText);
    for (const QString& name : index.data(DictTableModel::optionSymbolsRole).toStringList()) {
        const QPixmap pixmap = symbol(name, height, selected ? selectedTint : symbolColor(name), ratio);
        const int width = dictSymbolWidth(name, height);
        if (!pixmap.isNull())
            painter->drawPixmap(QRect(x, top, width, height), pixmap);
        // Moves on even when a symbol has no pixmap, because buttonRect() counts its width too.
        x += width + kSpacing;
    }
    const QRect button = buttonRect(option, index);
    if (!button.isEmpty()) {
        const QColor tint = selected ? selectedTint : UiColors::primaryLabel();
        const QPixmap pixmap = symbol(QStringLiteral("slider.horizontal.3"), height, tint, ratio);
        // Takes off the 2 pixels of room that buttonRect() added on each side, so the symbol is
        // drawn at its own size.
        painter->drawPixmap(button.adjusted(2, 2, -2, -2), pixmap);
    }
    painter->restore();
}

QSize DictOptionsCellDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    size.setHeight(std::max(size.height(), kDictCellMinHeight));
    return size;
}

bool DictOptionsCellDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                                          const QModelIndex& index) {
    // Acts on the release of the left button and returns true to mark the event as handled; other
    // events go to the base class. Passing true to buttonRect() makes the hit test independent of
    // the hover state in option.
    if (event->type() == QEvent::MouseButtonRelease) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton &&
            buttonRect(option, index, true).contains(mouse->position().toPoint())) {
            emit optionsRequested(index);
            return true;
        }
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}
