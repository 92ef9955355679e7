// SPDX-License-Identifier: GPL-3.0-or-later
#include "presets/views/PresetListView.h"

#include "presets/PresetStore.h"
#include "presets/views/PresetCellDelegate.h"
#include "presets/views/PresetListModel.h"
#include "shared/MIcons.h"
#include "shared/ui/ColumnWidths.h"
#include "shared/ui/TypedSaveNotice.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"

#include <algorithm>

#include <QApplication>
#include <QHeaderView>
#include <QMenu>
#include <QScreen>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The editor opens this long after its button, once the apply has been seen.
constexpr int listEditorDelayMs = 300;

} // namespace

// The order of the steps matters. The model is built first, so its own connection to the store's
// changed signal runs before showSelection(), which then looks up rows that are already current.
// The table gets its model before its selection model is used, because setModel() installs a new
// one.
PresetListView::PresetListView(PresetStore& store, Hooks hooks, QWidget* parent)
    : QWidget(parent), m_store(store), m_hooks(std::move(hooks)), m_model(new PresetListModel(store, this)),
      m_table(new QTableView(this)), m_menu(new QMenu(this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_table->setObjectName(QStringLiteral("presetTable"));
    m_table->setModel(m_model);
    m_table->setItemDelegate(new PresetCellDelegate(m_table));
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    // These triggers apply to the whole table, but only the name cells open an editor, since the
    // model marks no other column editable.
    m_table->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                             QAbstractItemView::SelectedClicked);
    m_table->setShowGrid(false);
    m_table->setAlternatingRowColors(true);
    m_table->verticalHeader()->hide();
    // Rows stay in the model's order, which is the store's; a click on a header does not rearrange
    // them.
    m_table->setSortingEnabled(false);
    QHeaderView* header = m_table->horizontalHeader();
    header->setStretchLastSection(false);
    // The name takes what the other columns leave; they take what they show.
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    header->setSectionResizeMode(PresetListModel::name, QHeaderView::Stretch);
    header->setMinimumSectionSize(40);
    m_table->setWordWrap(false);
    fixColumnWidth(header, PresetListModel::language, 60);
    fixColumnWidth(header, PresetListModel::actions, 50);
    layout->addWidget(m_table);
    // A rename the store refused keeps its name in the cell; said here until a write lands.
    layout->addWidget(new TypedSaveNotice({&m_store.typedSave()}, this));

    m_toggle = m_menu->addAction(MIcons::symbolIcon(QStringLiteral("power.circle")), Texts::textEnableDisable());
    m_toggle->setObjectName(QStringLiteral("presetToggle"));
    m_duplicate = m_menu->addAction(MIcons::symbolIcon(QStringLiteral("doc.on.doc")), MText::sysDuplicate());
    m_duplicate->setObjectName(QStringLiteral("presetDuplicate"));
    m_menu->addSeparator();
    m_delete = m_menu->addAction(MIcons::symbolIcon(QStringLiteral("trash")), MText::sysDelete());
    m_delete->setObjectName(QStringLiteral("presetDelete"));
    connect(m_toggle, &QAction::triggered, this, &PresetListView::toggleSelected);
    connect(m_duplicate, &QAction::triggered, this, &PresetListView::duplicateSelected);
    connect(m_delete, &QAction::triggered, this, &PresetListView::deleteSelected);
    m_table->setContextMenuPolicy(Qt::CustomContextMenu);
    // The table reports the position in its viewport's coordinates, hence the mapping through the
    // viewport. The position only places the menu: its actions work on the store's selected
    // preset.
    connect(m_table, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { m_menu->popup(m_table->viewport()->mapToGlobal(at)); });

    connect(m_table->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                // Ignores changes that showSelection() makes itself, and the loss of a current
                // row, so neither is written to the store as a choice of the user.
                if (m_selecting || !current.isValid())
                    return;
                m_store.setSelectionPreset(m_model->preset(current.row()).presetId);
            });
    // A reset removes the cell widgets and the selection from the table, so both are put back.
    // This connection is made after setModel(), so the table's own handling of the reset has run
    // by then.
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] {
        placeEditButtons();
        showSelection();
    });
    connect(&m_store, &PresetStore::changed, this, &PresetListView::showSelection);
    // The model fills itself without a reset signal, so the first buttons and selection are set
    // here.
    placeEditButtons();
    showSelection();
}

// Gives null for a row out of range, and also for a listed row that was given no button.
QToolButton* PresetListView::editButton(int row) const {
    if (row < 0 || row >= m_model->rowCount())
        return nullptr;
    return qobject_cast<QToolButton*>(m_table->indexWidget(m_model->index(row, PresetListModel::actions)));
}

void PresetListView::placeEditButtons() {
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const RProjectPreset& preset = m_model->preset(row);
        // A list lent no live selector (a test's) offers no edit of a live preset.
        if (preset.presetFileKind == PresetFileKind::stream && !m_hooks.makeStreamSelector)
            continue;
        auto* button = new QToolButton(m_table);
        button->setObjectName(QStringLiteral("presetEdit"));
        button->setIcon(MIcons::symbolIcon(QStringLiteral("pencil")));
        button->setAutoRaise(true);
        // The button remembers the preset's id, not its row number, and edit() looks the row up
        // when clicked.
        connect(button, &QToolButton::clicked, this, [this, id = preset.presetId] { edit(id); });
        // The table takes ownership of the button and deletes it when the widget is replaced or
        // the model is reset.
        m_table->setIndexWidget(m_model->index(row, PresetListModel::actions), button);
    }
}

// Carries the store's selection to the table; the other direction is the currentRowChanged
// connection. A selected preset that is not listed counts as no selection.
void PresetListView::showSelection() {
    const std::optional<QString> selected = m_store.selectionPreset();
    const int row = selected ? m_model->rowOf(*selected) : -1;
    // With nothing selected and no current row, both sides are -1 and there is nothing to do.
    if (row == m_table->currentIndex().row())
        return;
    // selectRow() moves the current row and so emits currentRowChanged at once; the flag keeps
    // that from being written back to the store.
    m_selecting = true;
    if (row < 0)
        m_table->clearSelection();
    else
        m_table->selectRow(row);
    m_selecting = false;
}

// Returns true when the action must stop. That holds without an alert hook as well: the refusal is
// then silent, but still a refusal.
bool PresetListView::refuseSystemPreset(const RProjectPreset& preset) {
    if (!PresetStore::isSystemPreset(preset))
        return false;
    if (m_hooks.showAlert)
        m_hooks.showAlert(Texts::textPresetsOfSystemTypeCannotBeDeleted());
    return true;
}

void PresetListView::toggleSelected() {
    const std::optional<RProjectPreset> preset = m_store.selectedPreset();
    if (!preset || refuseSystemPreset(*preset))
        return;
    m_store.togglePreset(*preset);
}

// Unlike the other two actions, this one has no system preset check, as a copy leaves the original
// untouched.
void PresetListView::duplicateSelected() {
    if (const std::optional<RProjectPreset> preset = m_store.selectedPreset())
        m_store.duplicatePreset(*preset);
}

void PresetListView::deleteSelected() {
    const std::optional<RProjectPreset> preset = m_store.selectedPreset();
    if (!preset || refuseSystemPreset(*preset))
        return;
    m_store.deletePreset(*preset);
}

// Selects the preset, begins its session and only then starts the delay. An id that is no longer
// listed does nothing.
void PresetListView::edit(const QString& presetId) {
    const int row = m_model->rowOf(presetId);
    if (row < 0)
        return;
    // A copy: finishing an open edit first may refill the rows.
    const RProjectPreset preset = m_model->preset(row);
    m_store.setSelectionPreset(presetId);
    const quint64 session = m_store.beginEditing(preset);
    // The id is passed on, not the row, because the rows can be refilled during the delay. The
    // timer is dropped if the view is destroyed first.
    QTimer::singleShot(listEditorDelayMs, this, [this, presetId, session] { openEditor(presetId, session); });
}

void PresetListView::openEditor(const QString& presetId, quint64 session) {
    const int row = m_model->rowOf(presetId);
    // An id that has left the list gives row -1 and so no button, which ends the method before the
    // row is used to read a preset.
    QToolButton* button = editButton(row);
    // Another editor began meanwhile: this session is over.
    if (!button || (session != 0 && m_store.editingSession() != session))
        return;
    if (m_editor)
        m_editor->close();
    const RProjectPreset& preset = m_model->preset(row);
    m_editor = new ModelLangPickerPopViewPreset(
        m_store, preset, session,
        preset.presetFileKind == PresetFileKind::stream ? m_hooks.makeStreamSelector : m_hooks.makeSelector, this);
    // Beside the button, on its trailing side, kept on the screen.
    QPoint at = button->mapToGlobal(QPoint(button->width(), 0));
    if (const QScreen* screen = button->screen()) {
        const QRect room = screen->availableGeometry();
        // On a screen from 0 to 1919, an editor 400 wide may start at 1519 at most, so a button
        // edge at 1700 is moved back to 1519. For an editor 2000 wide the limit would be -81; the
        // inner max raises it to 0, because std::clamp needs its upper bound not to lie below the
        // lower one.
        at.setX(std::clamp(at.x(), room.left(), std::max(room.left(), room.right() - m_editor->width())));
        // Centres the editor on the button's top edge before clamping: with the edge at 500 and a
        // height of 600 it starts at 200.
        at.setY(std::clamp(at.y() - m_editor->height() / 2, room.top(),
                           std::max(room.top(), room.bottom() - m_editor->height())));
    }
    m_editor->move(at);
    m_editor->show();
}
