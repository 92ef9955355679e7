// SPDX-License-Identifier: GPL-3.0-or-later
#include "prefpanes/views/PrefLangView.h"

#include "platform/settings/SettingsStore.h"
#include "prefpanes/PrefLangTableModel.h"
#include "settings/SettingsKeys_LanguageList.h"
#include "shared/MIcons.h"
#include "shared/ui/MenuBarModifiers.h"
#include "shared/ui/SharedViewModifiers.h"
#include "shared/ui/UiColors.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// A box alone in the middle of its cell; a click on it or Space toggles it.
class CentredCheckDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Draws the cell in two passes. The first lets the style paint the item without its check box,
    // which leaves the background and the selection. The second draws the box alone at the
    // rectangle that boxRect gives, so the drawn box and the area that editorEvent accepts clicks
    // in stay the same.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem cell(option);
        initStyleOption(&cell, index);
        QStyle* style = cell.widget ? cell.widget->style() : QApplication::style();
        // initStyleOption sets this feature when the model supplies a check state. Left on, the
        // style would draw a second box at its usual place at the side of the cell.
        cell.features &= ~QStyleOptionViewItem::HasCheckIndicator;
        style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, cell.widget);
        QStyleOptionViewItem box(option);
        box.rect = boxRect(option);
        // The state is rebuilt from two facts, enabled and ticked, so selection or hover flags of
        // the row do not reach the box. A cell that is not exactly Checked is drawn as off.
        box.state = (option.state & QStyle::State_Enabled) |
                    (index.data(Qt::CheckStateRole).toInt() == Qt::Checked ? QStyle::State_On : QStyle::State_Off);
        style->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &box, painter, option.widget);
    }

    // Returning true tells the view that the event is used up. The tick changes on the release of
    // the left button inside the box or on Space, and other events leave the model alone.
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override {
        // The model decides through its flags which cells can be ticked; for the others neither
        // mouse nor keyboard has an effect.
        if (!(index.flags() & Qt::ItemIsUserCheckable))
            return false;
        if (event->type() == QEvent::MouseButtonRelease) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() != Qt::LeftButton || !boxRect(option).contains(mouse->position().toPoint()))
                return false;
        } else if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
            // A press or double click on the box is consumed without changing anything, because
            // the release that follows does the toggling. Toggling here as well would flip the
            // tick twice for one click.
            return boxRect(option).contains(static_cast<QMouseEvent*>(event)->position().toPoint());
        } else if (event->type() == QEvent::KeyPress) {
            if (static_cast<QKeyEvent*>(event)->key() != Qt::Key_Space)
                return false;
        } else {
            return false;
        }
        const bool on = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
        // The new state goes through the model, whose answer is passed on: when setData refuses,
        // the event counts as unhandled.
        return model->setData(index, on ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
    }

private:
    // Asks the style how large its check box is, then moves that rectangle to the middle of the
    // cell. Both painting and hit testing depend on it, so a change to the placement belongs here.
    static QRect boxRect(const QStyleOptionViewItem& option) {
        QStyle* style = option.widget ? option.widget->style() : QApplication::style();
        QStyleOptionViewItem probe(option);
        // The option as the view hands it over may not announce a check box; the flag makes the
        // style lay one out before its rectangle is read.
        probe.features |= QStyleOptionViewItem::HasCheckIndicator;
        QRect box = style->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &probe, option.widget);
        box.moveCenter(option.rect.center());
        return box;
    }
};

// The flag and the language's name, in the accent colour while the language is
// offered. Outside an English interface the name is the localised one alone: an
// English name before it read as text left untranslated.
class LanguageCellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem cell(option);
        initStyleOption(&cell, index);
        QStyle* style = cell.widget ? cell.widget->style() : QApplication::style();
        // With the text emptied, the style paints just the item's background and selection, and
        // the two parts are then drawn by hand, each in its own colour.
        cell.text.clear();
        style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, cell.widget);
        const bool selected = option.state & QStyle::State_Selected;
        // On a selected row both parts take the highlighted text colour, and the accent is ignored
        // further down, so the name stays readable on the selection.
        const QColor plain = option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text);
        const QVariant accent = index.data(Qt::ForegroundRole);
        QRect room = style->subElementRect(QStyle::SE_ItemViewItemText, &cell, cell.widget);
        painter->save();
        painter->setFont(option.font);
        const QString localized = index.data(PrefLangTableModel::localizedNameRole).toString();
        // The localised name is preferred, and the model's description stands in when that name is
        // empty. The flag keeps the plain colour in either case.
        const QList<QPair<QString, QColor>> parts{
            {index.data(PrefLangTableModel::flagRole).toString(), plain},
            {localized.isEmpty() ? index.data(PrefLangTableModel::descRole).toString() : localized,
             accent.isValid() && !selected ? accent.value<QColor>() : plain},
        };
        for (const auto& [text, colour] : parts) {
            // An empty part is skipped before the room is reduced, so a missing flag leaves no gap
            // in front of the name.
            if (text.isEmpty() || room.width() <= 0)
                continue;
            painter->setPen(colour);
            const QString shown = option.fontMetrics.elidedText(text, Qt::ElideRight, room.width());
            painter->drawText(room, Qt::AlignLeft | Qt::AlignVCenter, shown);
            // Moving the left edge keeps the right one, so the room shrinks by what was drawn plus
            // one space. With 100 pixels and a flag and space taking 22, the name is elided to 78.
            room.setLeft(room.left() + option.fontMetrics.horizontalAdvance(shown + u' '));
        }
        painter->restore();
    }
};

QString categoryLabel(LanguageListCategory category) {
    switch (category) {
    case LanguageListCategory::most:
        return Texts::textMostUsed();
    case LanguageListCategory::all:
        return Texts::textAllLanguages();
    case LanguageListCategory::asia:
        return Texts::textAsia();
    case LanguageListCategory::europe:
        return Texts::textEurope();
    case LanguageListCategory::africa:
        return Texts::textAfrica();
    case LanguageListCategory::middleEast:
        return Texts::textMiddleEast();
    }
    // Reached just by a value outside the listed categories, which then gets an empty label.
    // Without a default case, the compiler can warn when a new category is not handled above.
    return {};
}
} // namespace

// Builds the header, the explanation and the table, then connects them. The order matters at the
// end: the stored category is shown first, and the selection model can be connected only once the
// table has its model.
PrefLangView::PrefLangView(QWidget* parent, const QString& usingLang) : QWidget(parent) {
    setObjectName(QStringLiteral("prefLangs"));
    auto* column = new QVBoxLayout(this);
    const int margin = style()->pixelMetric(QStyle::PM_LayoutLeftMargin);
    column->setContentsMargins(margin, margin, margin, margin + 6);
    column->setSpacing(18);

    auto* header = new QHBoxLayout;
    auto* title = new QLabel(MText::sysLanguages(), this);
    QFont titleFont = title->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.6);
    title->setFont(titleFont);
    header->addWidget(title);
    header->addStretch();
    m_picker = new QComboBox(this);
    m_picker->setObjectName(QStringLiteral("langCategory"));
    m_picker->setAccessibleName(Texts::textLanguagesShown());
    m_picker->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    for (LanguageListCategory category : LanguageList::categories()) {
        // The category's code travels with the item as a qint64, the same type that showCategory
        // searches for, so the two must change together.
        m_picker->addItem(categoryLabel(category), QVariant::fromValue(qint64(category)));
        // The separator takes up an index of its own, so an item's position is not the category's
        // position in the list. This is why the code is read from the item data and never worked
        // out from the index.
        if (category == LanguageListCategory::all)
            m_picker->insertSeparator(m_picker->count());
    }
    MenuBarPickerModifier{}.apply(m_picker);
    header->addWidget(MIcons::smallIcon(QStringLiteral("line.horizontal.3.decrease.circle"), this));
    header->addWidget(m_picker);
    column->addLayout(header);

    auto* explanation = new QLabel(Texts::textSpecifyWhichLanguagesCanBeSelectedForTranscr(), this);
    explanation->setWordWrap(true);
    UiColors::setThemedTextColor(explanation, &UiColors::tertiaryLabel);
    column->addWidget(explanation);

    m_model =
        new PrefLangTableModel(usingLang.isEmpty() ? PrefLangTableModel::currentLocaleLanguage() : usingLang, this);
    m_table = new QTableView(this);
    m_table->setObjectName(QStringLiteral("langTable"));
    m_table->setModel(m_model);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setSectionResizeMode(PrefLangTableModel::languageColumn, QHeaderView::Stretch);
    // The table does not take ownership of a delegate set for a column; the table as parent is
    // what frees it.
    m_table->setItemDelegateForColumn(PrefLangTableModel::languageColumn, new LanguageCellDelegate(m_table));
    for (int flag : {int(PrefLangTableModel::transcriptionColumn), int(PrefLangTableModel::translationColumn)}) {
        m_table->horizontalHeader()->setSectionResizeMode(flag, QHeaderView::ResizeToContents);
        m_table->setItemDelegateForColumn(flag, new CentredCheckDelegate(m_table));
    }
    // The initial order has three keys; no column shows as sorted until clicked.
    m_table->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    // Switching sorting on sorts at once by the header's current section, so the indicator has to
    // be at -1 before this line for the model's initial order to survive.
    m_table->setSortingEnabled(true);
    m_table->horizontalHeader()->setSortIndicatorShown(true);
    column->addWidget(m_table, 1);
    RoundedBorderModifier{12}.apply(m_table);

    showCategory();
    // The activated signal comes from the user's choice alone, not from setCurrentIndex.
    // showCategory can therefore move the menu without writing the setting back. A code that
    // matches no category is not stored.
    connect(m_picker, &QComboBox::activated, this, [this](int index) {
        const QVariant code = m_picker->itemData(index);
        if (const auto category = StoredEnum<LanguageListCategory>::fromCode(code.toLongLong()))
            SettingsStore::write(SettingsKey::lang_listing_category, *category);
    });
    // Keeps the menu in step when the setting changes, whether through this menu or elsewhere.
    SettingsViewBinding(SettingsKey::lang_listing_category).onChange(this, [this] { showCategory(); });
    // An invalid current row leaves the stored code as it is, so the last language chosen is still
    // known after the table has lost its selection.
    connect(m_table->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                if (current.isValid())
                    m_selectedCode = m_model->code(current.row());
            });
    // Slots run in the order they were connected. The view and its selection model were attached
    // to the model earlier, so they have cleared themselves by the time the selection is put back.
    connect(m_model, &QAbstractItemModel::modelReset, this, &PrefLangView::restoreSelection);
}

void PrefLangView::showCategory() {
    const qint64 code = qint64(SettingsStore::read(SettingsKey::lang_listing_category));
    // A stored code with no item in the menu gives -1, and the menu then keeps what it shows.
    const int index = m_picker->findData(QVariant::fromValue(code));
    if (index >= 0)
        m_picker->setCurrentIndex(index);
}

// Finds the row again by language code, since row numbers mean nothing after a reset. If the
// language is not in the new list, nothing is selected but the code is kept, so it can be selected
// again when a later reset brings it back.
void PrefLangView::restoreSelection() {
    const int row = m_model->rowOf(m_selectedCode);
    if (row < 0)
        return;
    // Putting the same language back is not a new choice, so listeners of the selection model are
    // not told of it.
    const QSignalBlocker blocker(m_table->selectionModel());
    m_table->selectionModel()->setCurrentIndex(m_model->index(row, 0),
                                               QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}
