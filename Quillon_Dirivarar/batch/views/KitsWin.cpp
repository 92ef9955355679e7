// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/views/KitsWin.h"

#include "batch/KitsViewModel.h"
#include "shared/MIcons.h"
#include "shared/ui/ColumnWidths.h"
#include "shared/ui/MenuBarModifiers.h"
#include "shared/ui/ShownText.h"
#include "shared/ui/TypedSaveNotice.h"
#include "shared/ui/UiColors.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QTextDocument>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// Builds the editable table of kits and the window that holds it. Each row is a set of cell
// widgets made from one RKit, and an edit in a widget calls updateKit with the kit's key and a
// small lambda that changes one field. The model's listsChanged comes back queued to refresh,
// which compares a string describing the row layout and then either makes all rows again or only
// puts new values into the widgets that stand. Heights are fitted in a separate step, right after
// a rebuild or once later when text or column width changes.
enum Column { nameColumn, descColumn, inputColumn, enableColumn, orderColumn, columnCount };

// The text wraps, so a long one makes its row taller and not its column wider. With a null parent
// the caller has to put the label into a layout, as padded does, which gives it an owner.
QLabel* greyed(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    // A style sheet, since the window's own look would override a palette.
    label->setStyleSheet(QStringLiteral("color: %1").arg(UiColors::tertiaryLabel().name(QColor::HexArgb)));
    return label;
}

// A control of a kit's row, said with the kit it belongs to: the controls of
// a table's cells reach a screen reader one after another, away from their row.
QString spokenFor(const QString& what, const RKit& kit) {
    // A name of blanks only counts as no name, so no colon is left hanging after the control's own
    // words.
    return kit.name.trimmed().isEmpty() ? what : what + QStringLiteral(": ") + ShownText::forLine(kit.name);
}

// Set on all four sides by padded and descriptionCell. nameColumnWidth and fitRows count it twice,
// 8 pixels, so cells with another margin would put their sums out.
constexpr int kCellMargin = 4;
// The least width the descriptions are given.
constexpr int kDescriptionRoom = 300;
// The least height of a description's box: three lines.
constexpr int kDescriptionHeight = 64;

// The table stretches a cell's widget over the whole cell, so the margin needs this outer widget.
// It also means that cellWidget returns the wrapper: updateValues has to look for the real control
// among its children.
QWidget* padded(QWidget* content) {
    auto* cell = new QWidget;
    auto* layout = new QHBoxLayout(cell);
    layout->setContentsMargins(kCellMargin, kCellMargin, kCellMargin, kCellMargin);
    layout->addWidget(content);
    return cell;
}

// The names column: 200 points, or as wide as the longest name needs in its
// field, up to 480 (the built-in kits' names, in the interface language, run
// past 200 points in French, German and others). Longer names the person
// typed scroll in their field.
int nameColumnWidth(const QList<RKit>& kits, const QWidget* table) {
    // A field that is never shown, used only to measure with the table's font and the current
    // style.
    QLineEdit probe;
    probe.setFont(table->font());
    const QFontMetrics metrics = probe.fontMetrics();
    // What a field adds around its text: its frame and margins, and the cursor.
    const int around = probe.sizeHint().width() - 17 * metrics.horizontalAdvance(QLatin1Char('x')) + 1;
    int widest = 0;
    // Measures what the cell will show: an enabled kit has its raw name in a field, a disabled one
    // the forLine text in a label.
    for (const RKit& kit : kits)
        widest = std::max(widest, metrics.horizontalAdvance(kit.enable ? kit.name : ShownText::forLine(kit.name)));
    // With 24 pixels around the text, a longest name of 250 gives 250 + 24 + 8 = 282. One of 100
    // gives 132, raised to 200, and one of 600 gives 632, cut to 480.
    return std::clamp(widest + around + 2 * kCellMargin, 200, 480);
}
} // namespace

KitsView::KitsView(KitsViewModel& kits, QWidget* parent) : QWidget(parent), m_kits(kits) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_table = new QTableWidget(0, columnCount, this);
    m_table->setObjectName(QStringLiteral("kitsTable"));
    m_table->setHorizontalHeaderLabels(
        {MText::sysName(), Texts::textDescription(), Texts::textInput(), MText::sysEnable(), QString()});
    m_table->verticalHeader()->hide();
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Typing goes to the cell widgets, which write to the model. The table's own item editor has
    // no such path, so it must not open.
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QHeaderView* header = m_table->horizontalHeader();
    // The descriptions take whatever width the fixed columns leave, so this section changes size
    // with the window and with the names column.
    header->setSectionResizeMode(descColumn, QHeaderView::Stretch);
    fixColumnWidth(header, nameColumn, 200);
    fixColumnWidth(header, inputColumn, 200);
    fixColumnWidth(header, enableColumn, 50);
    fixColumnWidth(header, orderColumn, 50);
    layout->addWidget(m_table);
    // An edit the store refused stays in its cell; said here until a write lands.
    layout->addWidget(new TypedSaveNotice({&m_kits.typedSave()}, this));
    // A row is as high as its cells need at the columns' widths: the
    // descriptions wrap anew when the window or the names column changes width.
    connect(header, &QHeaderView::sectionResized, this, [this](int section) {
        // Only this column's width enters fitRows. Dragging the window's edge sends the signal
        // again and again, so the work is put off and done once for a batch.
        if (section == descColumn)
            fitRowsLater();
    });
    // Queued: an edit made from a cell widget never has that widget replaced under its own signal.
    connect(&m_kits, &KitsViewModel::listsChanged, this, &KitsView::refresh, Qt::QueuedConnection);
    // Called directly, so the rows exist when the constructor returns. With no kits the key is
    // empty and the row count 0, just as in the new table, and nothing is built.
    refresh();
}

// Room for the descriptions beside the other columns: a window opened at its
// usual width grows to it where the names need more.
QSize KitsView::minimumSizeHint() const {
    // Read from the header, so a names column widened by rebuild counts at its present width. At
    // 200, 200, 50 and 50 the fixed part is 500, and 800 with the descriptions, before frame and
    // scroll bar.
    const QHeaderView* header = m_table->horizontalHeader();
    int fixed = 0;
    for (int column = 0; column < columnCount; ++column)
        if (column != descColumn)
            fixed += header->sectionSize(column);
    // The scroll bar is counted even while it is hidden, so its appearing does not eat into the
    // descriptions' room.
    const int frame = 2 * m_table->frameWidth() + m_table->verticalScrollBar()->sizeHint().width();
    return {fixed + kDescriptionRoom + frame, QWidget::minimumSizeHint().height()};
}

// Searches the model's list, not the table. The two agree once refresh has run; until then the
// table may still show the older order.
int KitsView::rowOf(const QString& kitKey) const {
    const QList<RKit>& kits = m_kits.allKits();
    for (int i = 0; i < kits.size(); ++i)
        if (kits.at(i).kitKey == kitKey)
            return i;
    return -1;
}

// A list whose rows keep their widgets only takes the new values, so a field
// being typed in keeps its focus and cursor.
void KitsView::refresh() {
    // Key "a", switched on, input area 1 and parameter kind 0 add "a|1|1|0;". Names, descriptions
    // and chosen values are left out on purpose: with them in, each typed letter would rebuild the
    // table and take the field away from the person typing.
    QString key;
    for (const RKit& kit : m_kits.allKits())
        key += QStringLiteral("%1|%2|%3|%4;")
                   .arg(kit.kitKey)
                   .arg(kit.enable)
                   .arg(int(kit.inputArea))
                   .arg(int(kit.inputParamType));
    // Any difference makes every row again, even if one kit's switch is all that changed. The row
    // count is compared as well, so the loop below finds a row for each kit.
    if (key != m_layoutKey || m_table->rowCount() != m_kits.allKits().size()) {
        m_layoutKey = key;
        rebuild();
        return;
    }
    for (int row = 0; row < m_kits.allKits().size(); ++row)
        updateValues(row, m_kits.allKits().at(row));
}

void KitsView::rebuild() {
    const QList<RKit>& kits = m_kits.allKits();
    // The rows are made again (a switch or an order changed): the view stays where it was.
    const int scrolled = m_table->verticalScrollBar()->value();
    // The old cell widgets go here, and focus and cursor with them, which is why refresh comes
    // this way only when the layout differs.
    m_table->clearContents();
    m_table->setRowCount(int(kits.size()));
    for (int row = 0; row < kits.size(); ++row)
        fillRow(row, kits.at(row));
    // Width comes before heights: a wider names column narrows the descriptions, which then wrap
    // into more lines.
    const int names = nameColumnWidth(kits, m_table);
    if (names != m_table->horizontalHeader()->sectionSize(nameColumn)) {
        fixColumnWidth(m_table->horizontalHeader(), nameColumn, names);
        // minimumSizeHint depends on this width, and the layout around the view asks for it again
        // only when told.
        updateGeometry();
    }
    fitRows();
    // Last, because the bar's range follows from the row heights. If the list got shorter, the bar
    // cuts the old value to its new end.
    m_table->verticalScrollBar()->setValue(scrolled);
}

// Each description's box is as high as its text wraps to in the column, three
// lines at least, so that the person reads it whole without scrolling it.
void KitsView::fitRows() {
    const int room = m_table->horizontalHeader()->sectionSize(descColumn) - 2 * kCellMargin;
    // Only enabled kits have such a box. The wrapped labels of disabled ones get their height from
    // resizeRowsToContents below.
    for (QPlainTextEdit* desc : m_table->findChildren<QPlainTextEdit*>(QStringLiteral("kitDescription"))) {
        // With a frame of 1 and a document margin of 4 this is 10. A column of 400 then leaves 400
        // - 8 - 10 = 382 pixels for the text.
        const int around = 2 * (desc->frameWidth() + int(desc->document()->documentMargin()));
        // The rectangle is so tall that wrapping alone decides the height. Its width is kept at 1
        // or more, since a very narrow column would make it zero or negative.
        const QRect text = desc->fontMetrics().boundingRect(QRect(0, 0, std::max(1, room - around), 1 << 20),
                                                            Qt::TextWordWrap, desc->toPlainText());
        // Text 80 high with 10 around it gives 92; text 32 high gives 44, raised to 64.
        desc->setFixedHeight(std::max(kDescriptionHeight, text.height() + around + 2));
    }
    // Has to follow the loop, as the rows take their heights from the boxes just fixed.
    m_table->resizeRowsToContents();
}

// The first call queues one pass and sets the flag; further calls return at once until that pass
// runs. Three width changes in one turn of the event loop thus cost one fitRows.
void KitsView::fitRowsLater() {
    if (m_rowsPending)
        return;
    m_rowsPending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before the work, so a width change that fitRows itself brings about can
            // queue another pass.
            m_rowsPending = false;
            fitRows();
        },
        Qt::QueuedConnection);
}

void KitsView::fillRow(int row, const RKit& kit) {
    // The handlers keep a copy of the key, not the kit: the reference points into the model's
    // list, which may change before a signal comes.
    const QString key = kit.kitKey;
    if (kit.enable) {
        auto* name = new QLineEdit(kit.name);
        name->setObjectName(QStringLiteral("kitName"));
        name->setAccessibleName(MText::sysName());
        // textEdited comes only from typing, so the setText in updateValues does not write the
        // name back.
        connect(name, &QLineEdit::textEdited, this, [this, key](const QString& text) {
            m_kits.updateKit(
                key, [text](RKit& k) { k.name = text; }, QStringLiteral("name"));
        });
        m_table->setCellWidget(row, nameColumn, padded(name));
    } else {
        m_table->setCellWidget(row, nameColumn, padded(greyed(ShownText::forLine(kit.name), nullptr)));
    }
    m_table->setCellWidget(row, descColumn, descriptionCell(kit));
    m_table->setCellWidget(row, inputColumn, padded(inputCell(kit)));

    auto* enable = new QCheckBox;
    enable->setObjectName(QStringLiteral("kitEnable"));
    enable->setAccessibleName(spokenFor(MText::sysEnable(), kit));
    // Set before the connection is made, since toggled also fires for changes made in code and
    // building a row would then write to the kit.
    enable->setChecked(kit.enable);
    connect(enable, &QCheckBox::toggled, this, [this, key](bool on) {
        m_kits.updateKit(
            key, [on](RKit& k) { k.enable = on; }, QStringLiteral("enable"));
    });
    m_table->setCellWidget(row, enableColumn, padded(enable));
    m_table->setCellWidget(row, orderColumn, orderButtons(kit));
}

QWidget* KitsView::descriptionCell(const RKit& kit) {
    auto* cell = new QWidget;
    auto* column = new QVBoxLayout(cell);
    column->setContentsMargins(kCellMargin, kCellMargin, kCellMargin, kCellMargin);
    column->setSpacing(8);
    const QString key = kit.kitKey;
    if (kit.enable) {
        auto* desc = new QPlainTextEdit(kit.desc);
        desc->setObjectName(QStringLiteral("kitDescription"));
        desc->setAccessibleName(spokenFor(Texts::textDescription(), kit));
        desc->setFixedHeight(kDescriptionHeight);
        // QPlainTextEdit has no signal for typing alone: this one also fires for setPlainText, so
        // updateValues has to block it.
        connect(desc, &QPlainTextEdit::textChanged, this, [this, key, desc] {
            const QString text = desc->toPlainText();
            m_kits.updateKit(
                key, [text](RKit& k) { k.desc = text; }, QStringLiteral("description"));
            fitRowsLater();
        });
        column->addWidget(desc);
        if (QWidget* parameter = parameterEditor(kit))
            column->addWidget(parameter);
    } else {
        // The description's label is made before the parameter's. updateValues tells the two apart
        // by that order alone.
        column->addWidget(greyed(ShownText::forParagraph(kit.desc), cell));
        if (kit.inputParamType != RKitInputParamType::none)
            column->addWidget(greyed(KitParams::shownParameter(kit), cell));
    }
    return cell;
}

// Returns null for a kit without a parameter, and the caller then adds nothing below the
// description.
QWidget* KitsView::parameterEditor(const RKit& kit) {
    if (kit.inputParamType == RKitInputParamType::none)
        return nullptr;
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* name = new QLabel(kit.inputParamName, row);
    QPalette palette = name->palette();
    palette.setColor(QPalette::WindowText, UiColors::systemBlue());
    name->setPalette(palette);
    layout->addWidget(name);
    const QString key = kit.kitKey;
    if (kit.inputParamType == RKitInputParamType::bool_) {
        auto* toggle = new QCheckBox(row);
        toggle->setObjectName(QStringLiteral("kitParamBool"));
        toggle->setChecked(kit.inputParamBool);
        // The label speaks for its buddy to a screen reader; the control is given no accessible
        // name of its own.
        name->setBuddy(toggle);
        connect(toggle, &QCheckBox::toggled, this, [this, key](bool on) {
            m_kits.updateKit(
                key, [on](RKit& k) { k.inputParamBool = on; }, QStringLiteral("switch"));
        });
        layout->addWidget(toggle);
    } else {
        // Every kind other than bool_ is edited as plain text. No validator is set, so the kit
        // gets exactly what was typed.
        auto* field = new QLineEdit(kit.inputParam, row);
        field->setObjectName(QStringLiteral("kitParam"));
        field->setFixedWidth(50);
        name->setBuddy(field);
        connect(field, &QLineEdit::textEdited, this, [this, key](const QString& text) {
            m_kits.updateKit(
                key, [text](RKit& k) { k.inputParam = text; }, QStringLiteral("parameter"));
        });
        layout->addWidget(field);
    }
    layout->addStretch(1);
    return row;
}

QWidget* KitsView::inputCell(const RKit& kit) {
    // Kits of the clipboard area show a plain label even when enabled. The area and the switch are
    // both part of the layout key, so a change of either swaps the widget.
    if (!kit.enable || kit.inputArea == RKitInputArea::clipboard)
        return greyed(KitParams::inputLabel(kit.input), nullptr);
    auto* picker = new QComboBox;
    picker->setObjectName(QStringLiteral("kitInput"));
    picker->setAccessibleName(spokenFor(Texts::textInput(), kit));
    // The enum value travels as item data, so the order of the choices is free to differ from the
    // enum's.
    for (RKitInputType choice : KitParams::inputChoices(kit.inputArea))
        picker->addItem(KitParams::inputLabel(choice), int(choice));
    // An input that is not among the choices gives -1 from findData, which leaves the picker with
    // nothing selected.
    picker->setCurrentIndex(picker->findData(int(kit.input)));
    const QString key = kit.kitKey;
    // activated is sent for the person's choice only, not for setCurrentIndex.
    connect(picker, &QComboBox::activated, this, [this, key, picker](int index) {
        const auto input = RKitInputType(picker->itemData(index).toInt());
        m_kits.updateKit(
            key, [input](RKit& k) { k.input = input; }, QStringLiteral("input"));
    });
    return picker;
}

QWidget* KitsView::orderButtons(const RKit& kit) {
    auto* cell = new QWidget;
    auto* row = new QHBoxLayout(cell);
    row->setContentsMargins(2, 2, 2, 2);
    row->setSpacing(2);
    const QString key = kit.kitKey;
    const auto button = [&](const QString& symbol, const QString& name, const QString& help, bool top) {
        auto* b = new QToolButton(cell);
        b->setObjectName(name);
        b->setIcon(MIcons::symbolIcon(symbol));
        b->setIconSize(QSize(10, 10));
        b->setToolTip(help);
        b->setAccessibleName(spokenFor(help, kit));
        MenuBarButton2DModifier{false, 16, 16}.apply(b);
        connect(b, &QToolButton::clicked, this, [this, key, top] {
            // Looked up at the click, as the kit may have moved or gone since the row was made; -1
            // means there is nothing to move.
            const int at = rowOf(key);
            if (at < 0)
                return;
            // A copy, since moving the kit may rearrange the very list a reference would point
            // into.
            const RKit kit = m_kits.allKits().at(at);
            top ? m_kits.moveToTop(kit) : m_kits.moveToBottom(kit);
        });
        row->addWidget(b);
    };
    button(QStringLiteral("arrow.up"), QStringLiteral("kitMoveToTop"), Texts::textMoveToTop(), true);
    button(QStringLiteral("arrow.down"), QStringLiteral("kitMoveToBottom"), Texts::textMoveToBottom(), false);
    return cell;
}

void KitsView::updateValues(int row, const RKit& kit) {
    QWidget* nameCell = m_table->cellWidget(row, nameColumn);
    // A field with focus is left alone even if its text differs, or the cursor would jump while
    // the person types.
    if (auto* name = nameCell ? nameCell->findChild<QLineEdit*>() : nullptr;
        name && !name->hasFocus() && name->text() != kit.name) {
        name->setText(kit.name);
    }
    if (auto* greyName = nameCell ? nameCell->findChild<QLabel*>() : nullptr)
        greyName->setText(ShownText::forLine(kit.name));
    QWidget* descCell = m_table->cellWidget(row, descColumn);
    if (auto* desc = descCell ? descCell->findChild<QPlainTextEdit*>() : nullptr) {
        desc->setAccessibleName(spokenFor(Texts::textDescription(), kit));
        if (!desc->hasFocus() && desc->toPlainText() != kit.desc) {
            // Without this, textChanged would send the model's own text back to it as an edit.
            const QSignalBlocker quiet(desc);
            desc->setPlainText(kit.desc);
        }
    }
    // Only the spoken name can be out of date here: a changed switch alters the layout key and
    // leads to rebuild.
    if (QWidget* enableCell = m_table->cellWidget(row, enableColumn))
        if (auto* enable = enableCell->findChild<QCheckBox*>())
            enable->setAccessibleName(spokenFor(MText::sysEnable(), kit));
    // The tooltip holds the same help text the spoken name was first made from.
    if (QWidget* orderCell = m_table->cellWidget(row, orderColumn))
        for (QToolButton* order : orderCell->findChildren<QToolButton*>())
            order->setAccessibleName(spokenFor(order->toolTip(), kit));
    // The description is a QPlainTextEdit, so the only QLineEdit in this cell is the parameter's
    // field.
    if (auto* param = descCell ? descCell->findChild<QLineEdit*>() : nullptr;
        param && !param->hasFocus() && param->text() != kit.inputParam)
        param->setText(kit.inputParam);
    if (auto* toggle = descCell ? descCell->findChild<QCheckBox*>() : nullptr) {
        const QSignalBlocker quiet(toggle);
        toggle->setChecked(kit.inputParamBool);
    }
    // Only for disabled kits: in an enabled one's cell the first label is the parameter's name,
    // which the description would overwrite.
    if (!kit.enable && descCell) {
        const QList<QLabel*> labels = descCell->findChildren<QLabel*>();
        if (!labels.isEmpty())
            labels.first()->setText(ShownText::forParagraph(kit.desc));
        if (labels.size() > 1)
            labels.at(1)->setText(KitParams::shownParameter(kit));
    }
    QWidget* inputCellWidget = m_table->cellWidget(row, inputColumn);
    if (auto* picker = inputCellWidget ? inputCellWidget->findChild<QComboBox*>() : nullptr) {
        picker->setAccessibleName(spokenFor(Texts::textInput(), kit));
        const QSignalBlocker quiet(picker);
        picker->setCurrentIndex(picker->findData(int(kit.input)));
    } else if (auto* label = inputCellWidget ? inputCellWidget->findChild<QLabel*>() : nullptr) {
        label->setText(KitParams::inputLabel(kit.input));
    }
}

// Windows opened on the same model each have a view of their own, and each follows that model's
// listsChanged.
KitsWin::KitsWin(KitsViewModel& kits)
    : EditorSideWindow(Texts::textKits(), frameAutosaveName(), QSize(900, 550), QStringLiteral("-- KitsWin deinit")) {
    setObjectName(QStringLiteral("KitsWin"));
    m_view = new KitsView(kits, this);
    setContent(m_view);
}

// Static, because the constructor calls it while the base class is still being set up.
QString KitsWin::frameAutosaveName() {
    return Texts::textKits() + QStringLiteral(" Window 6");
}
