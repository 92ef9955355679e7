// SPDX-License-Identifier: GPL-3.0-or-later
#include "presets/views/PresetFolderCells.h"

#include "data/PresetSettings.h"
#include "data/RMonitorFolder.h"
#include "data/RProjectPreset.h"
#include "data/RTemplate.h"
#include "platform/objectstore/ObjectStore.h"
#include "presets/PresetStore.h"
#include "presets/views/PresetCells.h"
#include "shared/MIcons.h"
#include "shared/ui/UiColors.h"
#include "velkkit/MText.h"

#include <QActionGroup>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QTimer>

namespace {

// Both cells of a watched folder's row keep ids rather than records and read the folder and preset
// from the object store again at each refresh. Record observers trigger those refreshes, so a menu
// choice in the first cell only writes the folder's link, and the new text comes back through the
// store. The second cell also opens the preset's editor: it begins a session in the preset store,
// waits this many milliseconds, and goes on only if that session has not been replaced. Its
// buttons depend on two states, the pointer and the editor's visibility.
constexpr int editorDelayMs = 300;

// An empty result stands for a folder without a record; callers then treat it as switched off and,
// in the menu cell, as having no preset.
std::optional<RMonitorFolder> folderOf(const QString& folderId) {
    return ObjectStore::object<RMonitorFolder>(folderId);
}

} // namespace

ColumnModelPresetView::ColumnModelPresetView(PresetStore& store, const QString& folderId, QWidget* parent)
    : QToolButton(parent), m_store(store), m_folderId(folderId) {
    setObjectName(QStringLiteral("folderPreset"));
    setAutoRaise(true);
    setPopupMode(QToolButton::InstantPopup);
    setMenu(new QMenu(this));
    connect(menu(), &QMenu::aboutToShow, this, &ColumnModelPresetView::fillMenu);
    connect(&m_store, &PresetStore::changed, this, &ColumnModelPresetView::refresh);
    ObjectStore::observe<RMonitorFolder>(this, [this](const RecordChange&) { refresh(); });
    ObjectStore::observe<RProjectPreset>(this, [this](const RecordChange&) { refresh(); });
    refresh();
    // Filled once here so that the menu has its entries before it is first opened.
    fillMenu();
}

void ColumnModelPresetView::refresh() {
    const std::optional<RMonitorFolder> folder = folderOf(m_folderId);
    const std::optional<RProjectPreset> preset = folder ? livePreset(folder->preset) : std::nullopt;
    setText(preset ? PresetStore::shownName(*preset) : MText::sysUnset());
    const bool enabled = folder && folder->enable;
    UiColors::setThemedTextColor(this, enabled ? &UiColors::primaryLabel : &UiColors::secondaryLabel);
}

void ColumnModelPresetView::fillMenu() {
    QMenu* list = menu();
    // Clearing deletes the actions the menu owns, and their connections with them, so a refill
    // does not double the entries.
    list->clear();
    const std::optional<RMonitorFolder> folder = folderOf(m_folderId);
    const std::optional<RProjectPreset> live = folder ? livePreset(folder->preset) : std::nullopt;
    const std::optional<QString> current = live ? std::optional<QString>(live->presetId) : std::nullopt;
    auto* group = new QActionGroup(list);
    for (const RProjectPreset& preset : m_store.modelPresetsProjectActive()) {
        QAction* choice = list->addAction(PresetStore::shownName(preset));
        choice->setCheckable(true);
        // With no live preset, current is empty, and an empty optional equals no id, so no entry
        // is checked.
        choice->setChecked(current == preset.presetId);
        choice->setData(preset.presetId);
        group->addAction(choice);
        // Both ids are captured by value because the loop's preset is gone by the time an entry is
        // chosen.
        connect(choice, &QAction::triggered, this, [id = m_folderId, presetId = preset.presetId] {
            ObjectStore::write([&](WriteTxn& t) {
                t.modify<RMonitorFolder>(id, [&](RMonitorFolder& f) { f.preset = Link<RProjectPreset>(presetId); });
            });
        });
    }
}

ColumnPresetOutput::ColumnPresetOutput(PresetStore& store, const QString& folderId, const QString& presetId,
                                       Hooks hooks, QWidget* parent)
    : QWidget(parent), m_store(store), m_folderId(folderId), m_presetId(presetId), m_hooks(std::move(hooks)),
      m_text(new QLabel(this)), m_edit(new QToolButton(this)), m_folder(new QToolButton(this)) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    // A label guesses its format by default; this keeps a template or folder name that looks like
    // markup from being rendered as such.
    m_text->setTextFormat(Qt::PlainText);
    row->addWidget(m_text);
    row->addStretch(1);
    m_edit->setObjectName(QStringLiteral("folderPresetEdit"));
    m_edit->setIcon(MIcons::symbolIcon(QStringLiteral("pencil")));
    m_edit->setAutoRaise(true);
    connect(m_edit, &QToolButton::clicked, this, &ColumnPresetOutput::edit);
    m_folder->setObjectName(QStringLiteral("folderPresetFolder"));
    m_folder->setIcon(MIcons::symbolIcon(QStringLiteral("folder")));
    m_folder->setAutoRaise(true);
    if (m_hooks.openFolder)
        connect(m_folder, &QToolButton::clicked, this, [this] { m_hooks.openFolder(m_folderId); });
    else
        m_folder->hide();
    row->addWidget(m_edit);
    row->addWidget(m_folder);
    ObjectStore::observe<RProjectPreset>(this, [this](const RecordChange&) { refresh(); });
    ObjectStore::observe<RMonitorFolder>(this, [this](const RecordChange&) { refresh(); });
    // The export text contains the template's name, so a change to a template alone can make it
    // stale.
    ObjectStore::observe<RTemplate>(this, [this](const RecordChange&) { refresh(); });
    refresh();
    showButtons();
}

// The text comes from the preset id given at construction, the colour from the folder's record. A
// missing preset leaves the text empty; a missing folder gives the secondary colour.
void ColumnPresetOutput::refresh() {
    const std::optional<RProjectPreset> preset = ObjectStore::object<RProjectPreset>(m_presetId);
    m_text->setText(preset ? PresetCells::plainText(PresetCells::exportCell(*preset, QDir::homePath())) : QString());
    const std::optional<RMonitorFolder> folder = folderOf(m_folderId);
    const bool enabled = folder && folder->enable;
    UiColors::setThemedTextColor(m_text, enabled ? &UiColors::primaryLabel : &UiColors::secondaryLabel);
}

void ColumnPresetOutput::showButtons() {
    // If the pointer leaves while the editor is open, this is false || true, so the buttons stay
    // until the editor closes.
    const bool shown = m_hovering || (m_editor && m_editor->isVisible());
    m_edit->setVisible(shown);
    m_folder->setVisible(shown);
}

void ColumnPresetOutput::enterEvent(QEnterEvent* event) {
    QWidget::enterEvent(event);
    // Moving on to one of the child buttons sends this cell no leave event, so the flag holds
    // while a button is being clicked.
    m_hovering = true;
    showButtons();
}

void ColumnPresetOutput::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    m_hovering = false;
    showButtons();
}

void ColumnPresetOutput::edit() {
    const std::optional<RProjectPreset> preset = ObjectStore::object<RProjectPreset>(m_presetId);
    if (!preset)
        return;
    const quint64 session = m_store.beginEditing(*preset);
    // The record is copied into the timer's function, which runs after this method has returned.
    // With this as context, nothing runs if the cell is destroyed during the delay.
    QTimer::singleShot(editorDelayMs, this, [this, preset = *preset, session] {
        // Session 0 skips the check; otherwise a newer session, begun during the delay, makes this
        // one give up.
        if (session != 0 && m_store.editingSession() != session)
            return;
        if (m_editor)
            m_editor->close();
        m_editor = new ModelLangPickerPopViewPreset(m_store, preset, session, m_hooks.makeSelector, this);
        // The zero timer lets the closing finish first, so that showButtons() reads the editor's
        // visibility afterwards.
        connect(m_editor, &ModelLangPickerPopViewPreset::closed, this,
                [this] { QTimer::singleShot(0, this, [this] { showButtons(); }); });
        m_editor->move(m_edit->mapToGlobal(QPoint(m_edit->width(), 0)));
        m_editor->show();
        showButtons();
    });
}
