// SPDX-License-Identifier: GPL-3.0-or-later
#include "models/views/ModelListingTabView.h"

#include "data/EnumDisplayTexts.h"
#include "models/views/ModelButtonColumnView.h"
#include "platform/objectstore/ObjectStore.h"
#include "shared/MIcons.h"
#include "shared/ui/MenuBarModifiers.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"
#include "velkkit/NumberText.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Builds the model table row by row from the view model's filtered list and keeps it current on
// two levels. A change in the listed keys or in the category rebuilds the rows, while a change
// inside a record reaches the name and button widgets through their own observers, which re-read
// the store by model key. Those widgets therefore hold keys instead of records. m_keys mirrors the
// row order and is what the change handler compares against, so rebuild() must refill it together
// with the rows.
constexpr int rowHeight = 40;

QToolButton* iconButton(const QString& symbol, const QString& help, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setIcon(MIcons::symbolIcon(symbol));
    button->setIconSize(QSize(12, 12));
    button->setToolTip(help);
    MenuBarButtonModifier style;
    style.isInTable = true;
    style.apply(button);
    return button;
}

} // namespace

// ---- The name column ----------------------------------------------------------------

ModelDescColumnView::ModelDescColumnView(const QString& modelKey, QWidget* parent)
    : QWidget(parent), m_modelKey(modelKey), m_name(new QLabel(this)), m_mark(new QLabel(this)),
      m_desc(new QLabel(this)) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(4, 2, 4, 2);
    column->setSpacing(6);
    auto* first = new QHBoxLayout;
    first->setSpacing(10);
    QFont bold = m_name->font();
    bold.setBold(true);
    m_name->setFont(bold);
    m_mark->setPixmap(MIcons::symbolIcon(QStringLiteral("checkmark.seal.fill")).pixmap(12, 12));
    m_mark->setStyleSheet(QStringLiteral("color: green;"));
    m_mark->setToolTip(Texts::textDownloaded());
    first->addWidget(m_name);
    first->addWidget(m_mark);
    first->addStretch();
    column->addLayout(first);
    m_desc->setForegroundRole(QPalette::PlaceholderText);
    column->addWidget(m_desc);
    // The observer hears changes of any model, not just this one; refresh() re-reads by key, so a
    // foreign change costs a redraw and alters nothing.
    ObjectStore::observe<RModel>(this, [this](const RecordChange&) { refresh(); });
    refresh();
}

QString ModelDescColumnView::nameText(const RModel& model) {
    switch (model.type) {
    case ModelType::sys:
    case ModelType::tuned:
        return Texts::localizedText(QStringLiteral("textMName_") + model.modelKey);
    case ModelType::local:
        return model.keyWithoutLastPart();
    case ModelType::cloud:
        return model.modelKey;
    }
    // The switch has no default, so a compiler that checks enum switches can point here when a
    // type is added. A value outside the cases gets an empty name.
    return {};
}

QString ModelDescColumnView::descText(const RModel& model) {
    if (model.type == ModelType::sys || model.type == ModelType::tuned)
        return Texts::localizedText(QStringLiteral("textMDesc_") + model.modelKey);
    return {};
}

void ModelDescColumnView::refresh() {
    // If the record is gone, a default RModel stands in, and the name and mark then follow its
    // default values.
    const RModel model = ObjectStore::object<RModel>(m_modelKey).value_or(RModel());
    m_name->setText(nameText(model));
    m_mark->setVisible(model.state == QNModelState::downloaded);
    const QString desc = descText(model);
    m_desc->setText(desc);
    // A hidden label takes no room in the layout, neither its line nor the spacing of 6 pixels
    // above it.
    m_desc->setVisible(!desc.isEmpty());
}

// ---- Test and delete ------------------------------------------------------------------

ModelDownedControlView::ModelDownedControlView(const QString& modelKey, ModelConfViewModel& viewModel, QWidget* parent)
    : QWidget(parent), m_modelKey(modelKey),
      m_test(iconButton(QStringLiteral("timer"), Texts::textTapToTestAShortDemoUseTime(), this)),
      m_testing(new QProgressBar(this)),
      m_delete(iconButton(QStringLiteral("trash"), Texts::textRemoveDownloadModelIfHasDownlo(), this)) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    // The member is declared as a plain QWidget; the cast holds because the initializer list
    // creates a QProgressBar.
    auto* busy = static_cast<QProgressBar*>(m_testing);
    // A range of 0 to 0 turns QProgressBar into a busy indicator with no percentage.
    busy->setRange(0, 0);
    busy->setTextVisible(false);
    busy->setFixedSize(24, 6);
    row->addWidget(m_test);
    row->addWidget(m_testing);
    row->addWidget(m_delete);
    // The lambdas of both buttons capture the view model by reference, so it must outlive this
    // widget.
    connect(m_test, &QToolButton::clicked, this, [this, &viewModel] { viewModel.runModelTest(m_modelKey); });
    // Queued: a deletion rebuilds the table this button sits in.
    connect(
        m_delete, &QToolButton::clicked, this, [this, &viewModel] { viewModel.deleteModel(m_modelKey); },
        Qt::QueuedConnection);
    ObjectStore::observe<RModel>(this, [this](const RecordChange&) { refresh(); });
    refresh();
}

void ModelDownedControlView::refresh() {
    const auto model = ObjectStore::object<RModel>(m_modelKey);
    // A missing record counts as not being tested, which leaves the test button showing.
    const bool testing = model && model->isTesting;
    m_test->setVisible(!testing);
    m_testing->setVisible(testing);
}

// ---- The language column --------------------------------------------------------------

ModelLanguageCell modelLanguageCell(const RModel& model, WhisperCPPModelCategory category) {
    using Kind = ModelLanguageCell::Kind;
    // The order of the tests matters: a multilingual or English model gets its fixed text whatever
    // its type, so an imported model with lang en has a label and no editable field.
    if (model.lang == ModelLang::multiLang)
        return {Kind::text, Texts::textMulti()};
    if (model.lang == ModelLang::en)
        return {Kind::text, Texts::textEnglish()};
    if (model.type == ModelType::sys || model.type == ModelType::tuned)
        return {Kind::text, label(model.lang)};
    // A cloud model is editable under the local category; under another one it falls through to
    // the empty cell, whose kind is none.
    if (model.type == ModelType::local ||
        (model.type == ModelType::cloud && category == WhisperCPPModelCategory::local))
        return {Kind::field, model.langName};
    return {};
}

// ---- The table ----------------------------------------------------------------------------

ModelListingTabView::ModelListingTabView(ModelConfViewModel& viewModel, QWidget* parent)
    : QWidget(parent), m_viewModel(viewModel), m_table(new QTableWidget(this)),
      m_category(viewModel.selectedCPPCategory) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_table);
    const QStringList titles = columnTitles();
    m_table->setColumnCount(int(titles.size()));
    m_table->setHorizontalHeaderLabels(titles);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    // Turns off the table's own item editing. The language field is a separate widget placed over
    // its cell and stays editable.
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->verticalHeader()->hide();
    m_table->verticalHeader()->setDefaultSectionSize(rowHeight);
    QHeaderView* header = m_table->horizontalHeader();
    header->setMinimumSectionSize(50);
    // The name column takes what the others leave: with those at 100, 60 and 160, a viewport of
    // 600 pixels gives it 280.
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    // Ideal widths, never narrower than the column's title in the interface
    // language ("Kích thước").
    for (const auto& [column, width] : {std::pair{1, 100}, std::pair{2, 60}, std::pair{3, 160}})
        m_table->setColumnWidth(column, std::max(width, header->sectionSizeHint(column)));
    m_table->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_table, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        QMenu menu(this);
        connect(menu.addAction(MText::sysFinder()), &QAction::triggered, this, &ModelListingTabView::revealSelected);
        // Scroll areas report this position in viewport coordinates, so the viewport must map it;
        // mapping through the table would be off by the header's height.
        menu.exec(m_table->viewport()->mapToGlobal(at));
    });
    // The keys are compared first because a rebuild replaces the cell widgets, and a language
    // field being typed in would lose its focus. Order counts as well: the same keys in another
    // sequence cause a rebuild.
    connect(&m_viewModel, &ModelConfViewModel::changed, this, [this] {
        QStringList keys;
        for (const RModel& m : m_viewModel.filteredModels())
            keys << m.modelKey;
        if (keys != m_keys || m_category != m_viewModel.selectedCPPCategory)
            rebuild();
    });
    rebuild();
}

QStringList ModelListingTabView::columnTitles() {
    return {Texts::textModel(), Texts::textLanguage(), Texts::textSize(), Texts::textState()};
}

void ModelListingTabView::rebuild() {
    // Set before the rows are made, because languageCell() reads m_category for them.
    m_category = m_viewModel.selectedCPPCategory;
    const QList<RModel> models = m_viewModel.filteredModels();
    m_keys.clear();
    // Drops the items and the selection but keeps the headers and column widths set in the
    // constructor.
    m_table->clearContents();
    m_table->setRowCount(int(models.size()));
    for (int row = 0; row < models.size(); ++row) {
        const RModel& m = models[row];
        m_keys << m.modelKey;
        // The row's key travels with its first item, so selection and menu find the model.
        auto* item = new QTableWidgetItem;
        item->setData(Qt::UserRole, m.modelKey);
        m_table->setItem(row, 0, item);
        m_table->setCellWidget(row, 0, new ModelDescColumnView(m.modelKey));
        if (QWidget* language = languageCell(m))
            m_table->setCellWidget(row, 1, language);
        auto* size = new QTableWidgetItem(Int64::localizedSizeText(m.fileSize));
        size->setForeground(palette().color(QPalette::PlaceholderText));
        m_table->setItem(row, 2, size);
        auto* buttons = new ModelButtonColumnView(m.modelKey, m_viewModel);
        buttons->setDownloadedControls(new ModelDownedControlView(m.modelKey, m_viewModel));
        m_table->setCellWidget(row, 3, buttons);
    }
    // A table already on screen gets no show event, so it selects here; a hidden one leaves that
    // to showEvent().
    if (isVisible() && !m_keys.isEmpty())
        m_table->selectRow(0);
}

// The widget comes back without a parent; setCellWidget() in rebuild() takes ownership of it. Null
// means the cell stays empty.
QWidget* ModelListingTabView::languageCell(const RModel& model) {
    const ModelLanguageCell cell = modelLanguageCell(model, m_category);
    switch (cell.kind) {
    case ModelLanguageCell::Kind::none:
        return nullptr;
    case ModelLanguageCell::Kind::text:
        return new QLabel(cell.text);
    case ModelLanguageCell::Kind::field: {
        auto* field = new QLineEdit(cell.text);
        // Copied for the lambda below: the field outlives the local model list in rebuild(), so a
        // captured reference to the model would dangle.
        const QString key = model.modelKey;
        // Each edit goes to the record at once; there is no save step.
        connect(field, &QLineEdit::textEdited, field, [key](const QString& text) {
            // textEdited reports typing and not setText(). As long as the edit leaves the listed
            // keys and their order alone, the change handler keeps the row, and the field keeps
            // its cursor.
            ObjectStore::write([&](WriteTxn& t) { t.modify<RModel>(key, [&](RModel& m) { m.langName = text; }); });
        });
        return field;
    }
    }
    return nullptr;
}

QString ModelListingTabView::selectedKey() const {
    // Selecting a row selects its items in columns 0 and 2, and just the first carries the key,
    // hence the column check.
    const QList<QTableWidgetItem*> chosen = m_table->selectedItems();
    for (QTableWidgetItem* item : chosen)
        if (item->column() == 0)
            return item->data(Qt::UserRole).toString();
    // Falls back to the current row. Qt can have a current cell that is not selected, so the
    // selection is tested too; without a current row the index is -1 and the result is empty.
    const int row = m_table->currentRow();
    return row >= 0 && row < m_keys.size() && m_table->selectionModel()->isRowSelected(row, {}) ? m_keys[row]
                                                                                                : QString();
}

void ModelListingTabView::revealSelected() {
    const QString key = selectedKey();
    if (!key.isEmpty())
        m_viewModel.revealModelFile(key);
}

// Rows filled while the table was hidden have no selection yet, as rebuild() selects in a visible
// table alone.
void ModelListingTabView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!m_keys.isEmpty())
        m_table->selectRow(0);
}
