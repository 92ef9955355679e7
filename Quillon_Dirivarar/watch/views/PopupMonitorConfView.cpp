// SPDX-License-Identifier: GPL-3.0-or-later
#include "watch/views/PopupMonitorConfView.h"

#include "data/PresetSettings.h"
#include "data/RMonitorFolder.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "presets/PresetStore.h"
#include "settings/SettingsKeys_MediaTools.h"
#include "shared/MIcons.h"
#include "shared/ui/ColumnWidths.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"
#include "watch/MonitorFolderGlobalViewModel.h"
#include "watch/MonitorFolderViewModel.h"
#include "watch/WatchPaths.h"

#include <algorithm>

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QResizeEvent>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Shows the watched folders as a table, one row each, beside tabs with a readme and the watch log.
// rebuild() reads the active folders from the store and fills the rows with new cell widgets. The
// folder buttons and switches call the control view model and leave the table alone; what they
// change comes back through its signal, the folder observer or the preset store, and
// scheduleRebuild() joins these into one rebuild. The selection belongs to the control, and each
// rebuild restores it by folder id. Since a rebuild replaces the cells, an action that may cause
// one is put off until the cell's own signal is done.
QToolButton* symbolButton(QWidget* parent, const QString& name, const QString& symbol, const QString& tip) {
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setAutoRaise(true);
    b->setIcon(MIcons::symbolIcon(symbol));
    b->setToolTip(tip);
    return b;
}

QString secondary(const QString& text, bool dim) {
    // The text is escaped before it goes into the span, so a '<' in a folder's name is shown and
    // not read as a tag.
    return dim ? QStringLiteral("<span style='color:gray'>%1</span>").arg(text.toHtmlEscaped()) : text.toHtmlEscaped();
}

// A folder's path in a cell: whole when it fits, else cut in its middle with
// "…", the whole path in its tooltip.
class FolderPathLabel : public QLabel {
public:
    FolderPathLabel(const QString& path, bool dim, QWidget* parent) : QLabel(parent), m_path(path), m_dim(dim) {
        setMinimumWidth(0);
        // With Ignored and a minimum of zero the label takes whatever width the cell gives; a long
        // path cannot push the column or the buttons beside it.
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        // Read whole, however much of it the cell shows.
        setAccessibleName(path);
        // A first fit to the width before any layout; resizeEvent() fits again once the cell has
        // its real size.
        fit(width());
    }
    QSize sizeHint() const override {
        // Measured on the whole path, not on the text shown, as a hint taken from a cut text would
        // shrink along with it.
        return {fontMetrics().horizontalAdvance(m_path) + 2, QLabel::sizeHint().height()};
    }

protected:
    void resizeEvent(QResizeEvent* event) override {
        QLabel::resizeEvent(event);
        fit(width());
    }

private:
    void fit(int room) {
        // The cut starts from m_path each time, never from the text shown, so a cell that grows
        // wide again gets the whole path back.
        const QString shown = fontMetrics().elidedText(m_path, Qt::ElideMiddle, std::max(room, 0));
        setText(secondary(shown, m_dim));
        // The tooltip is there only while something is cut; setting an empty one removes that of a
        // narrower width.
        setToolTip(shown == m_path ? QString() : m_path);
    }
    // The display form of the address, uncut and unescaped; escaping is left to secondary().
    QString m_path;
    bool m_dim;
};

// The address cell: the folder's display path, and while the pointer is
// over it, the buttons that re-point the folder and show it.
class ColumnFolderURLView : public QWidget {
public:
    ColumnFolderURLView(const RMonitorFolder& folder, MonitorFolderGlobalViewModel& control, QWidget* parent)
        : QWidget(parent) {
        // Puts address, note and buttons in one line. The folder is only read during construction:
        // the callbacks keep a copy of its id, as the record belongs to the list of the rebuild
        // that made this cell.
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(4, 0, 4, 0);
        // A folder switched on whose folder is gone is not watched either
        // until it is back.
        const bool away = folder.enable && control.isAway(folder.folderId);
        auto* label = new FolderPathLabel(WatchPaths::displayPath(folder.folderUrl), !folder.enable || away, this);
        label->setObjectName(QStringLiteral("folderAddress"));
        row->addWidget(label, 1);
        // A folder is not watched until its switch is on (a new one starts
        // so): the row says it, not the grey alone.
        if (!folder.enable || away) {
            auto* off = new QLabel(secondary(QStringLiteral("· ") + Texts::textNotWatched(), true), this);
            off->setObjectName(QStringLiteral("folderNotWatched"));
            off->setToolTip(away ? Texts::textTheWatchedFolder1IsGoneItIsWatchedAgainAsSoo().arg(
                                       WatchPaths::displayPath(folder.folderUrl))
                                 : Texts::textTurnOnToWatchThisFolder());
            // Whole, also in a narrow column: the address gives way.
            off->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
            row->addWidget(off);
        }
        row->addStretch();
        m_change = symbolButton(this, QStringLiteral("folderChange"), QStringLiteral("pencil"), MText::sysFolder());
        m_reveal = symbolButton(this, QStringLiteral("folderReveal"), QStringLiteral("folder"),
                                MText::sysOpenFolderInFinderApp());
        // Copied, since the reference to the folder does not outlive the rebuild.
        const QString id = folder.folderId;
        // Later, as the table is rebuilt by what they do.
        connect(m_change, &QToolButton::clicked, &control, [&control, id] {
            // The control is the context of both the connection and the timer, so the change still
            // runs if this cell has been deleted in between.
            QTimer::singleShot(0, &control, [&control, id] { control.changeMonitorFolder(id); });
        });
        // Called directly, unlike the change above: it asks the control only to show the folder.
        connect(m_reveal, &QToolButton::clicked, &control, [&control, id] { control.revealMonitorFolder(id); });
        row->addWidget(m_change);
        row->addWidget(m_reveal);
        // Hidden until the pointer enters. Both buttons must have been made by now, as
        // showButtons() goes through the two pointers.
        showButtons(false);
    }

protected:
    void enterEvent(QEnterEvent*) override { showButtons(true); }
    void leaveEvent(QEvent*) override { showButtons(false); }

private:
    void showButtons(bool shown) {
        // Kept in the layout but invisible, so the row does not jump.
        for (QToolButton* b : {m_change, m_reveal}) {
            QSizePolicy policy = b->sizePolicy();
            policy.setRetainSizeWhenHidden(true);
            b->setSizePolicy(policy);
            b->setVisible(shown);
        }
    }
    QToolButton* m_change;
    QToolButton* m_reveal;
};

} // namespace

// The view models and the preset store are held by reference and must outlive the view. The
// constructor lays out table and tabs, restores the stored tab, connects the sources of change and
// then fills the table.
PopupMonitorConfView::PopupMonitorConfView(MonitorFolderGlobalViewModel& control, MonitorFolderViewModel& log,
                                           PresetStore& presets, ColumnPresetOutput::Hooks presetHooks, QWidget* parent)
    : QWidget(parent), m_control(control), m_log(log), m_presets(presets), m_presetHooks(std::move(presetHooks)) {
    setObjectName(QStringLiteral("popupMonitorConf"));
    setMaximumHeight(340);
    auto* outer = new QHBoxLayout(this);
    outer->setSpacing(16);
    auto* left = new QVBoxLayout;
    left->setSpacing(16);
    outer->addLayout(left, 1);

    auto* header = new QHBoxLayout;
    header->setSpacing(8);
    auto* title = new QLabel(QStringLiteral("🤖 ") + Texts::textFolderMonitor(), this);
    QFont bold = title->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.3);
    title->setFont(bold);
    header->addWidget(title);
    header->addStretch();
    m_delete =
        symbolButton(this, QStringLiteral("monitorFolderDelete"), QStringLiteral("minus.square"), MText::sysDelete());
    m_add = symbolButton(this, QStringLiteral("monitorFolderAdd"), QStringLiteral("plus.rectangle.on.rectangle"),
                         Texts::textAddNewMonitorFolder());
    m_close =
        symbolButton(this, QStringLiteral("monitorFolderClose"), QStringLiteral("chevron.down"), MText::sysClose());
    header->addWidget(m_delete);
    header->addWidget(m_add);
    header->addWidget(m_close);
    left->addLayout(header);
    // The three buttons only tell the control what to do; rows are added or removed when a change
    // reported by it or by the store leads to a rebuild.
    connect(m_delete, &QToolButton::clicked, this, [this] { m_control.deleteSelectedMonitorFolder(); });
    connect(m_add, &QToolButton::clicked, this, [this] { m_control.selectMonitorFolder(); });
    connect(m_close, &QToolButton::clicked, this, [this] { m_control.setShowFolderMonitorPopupConf(false); });

    // The column numbers are fixed here and used again in rebuild() and switchOf(): 0 address, 1
    // model preset, 2 preset output, 3 added files, 4 switch. Moving a column means changing all
    // three places.
    m_table = new QTableWidget(0, 5, this);
    m_table->setObjectName(QStringLiteral("monitorFolderTable"));
    m_table->setHorizontalHeaderLabels({MText::sysFolder(), Texts::textModelPreset(), Texts::textPresetOutput(),
                                        MText::sysAdded(), MText::sysEnable()});
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->verticalHeader()->hide();
    QHeaderView* columns = m_table->horizontalHeader();
    // Columns 0 and 2 share the width left over; column 1 starts at 200 and can be dragged; the
    // last two are fixed.
    columns->setSectionResizeMode(0, QHeaderView::Stretch);
    columns->setSectionResizeMode(1, QHeaderView::Interactive);
    columns->resizeSection(1, 200);
    columns->setSectionResizeMode(2, QHeaderView::Stretch);
    fixColumnWidth(columns, 3, 50);
    fixColumnWidth(columns, 4, 100);
    left->addWidget(m_table, 1);
    connect(m_table, &QTableWidget::itemSelectionChanged, this, [this] {
        // rebuild() clears and restores the selection itself. Without this guard the clearing
        // would reach the control as a deselection, and there would be nothing left to restore.
        if (m_rebuilding)
            return;
        const auto rows = m_table->selectionModel()->selectedRows();
        // The row number is looked up in the control's list, while rebuild() fills the rows from
        // fetchActiveMonitorFolders(). The two must agree in order for a click to select the
        // folder it shows.
        const auto& folders = m_control.monitorFolders();
        // An empty selection or a row past the end of the list, as after a removal that the table
        // does not show yet, selects nothing.
        if (rows.isEmpty() || rows.first().row() >= folders.size())
            m_control.setSelectionMonitorFolder(std::nullopt);
        else
            m_control.setSelectionMonitorFolder(folders.at(rows.first().row()).folderId);
    });

    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("monitorTabs"));
    m_tabs->setMaximumWidth(500);
    auto* readme = new QWidget(m_tabs);
    auto* lines = new QVBoxLayout(readme);
    lines->setSpacing(16);
    const QString texts[] = {Texts::textMonitorFolderNewFileThenAut(), Texts::textMonitorASyncedFolderToAddFi(),
                             Texts::textCombineAutomationToMailTran(), Texts::textWhenFileAddedWillShowAnNoti(),
                             Texts::textYouCanMonitorAnObsidianDirectoryAndUseAPrede()};
    int n = 1;
    for (const QString& text : texts) {
        // The number is filled in before the text is joined on, so a percent sign in a translated
        // text is not taken for a place marker.
        auto* line = new QLabel(QStringLiteral("%1. ").arg(n++) + text, readme);
        line->setWordWrap(true);
        line->setForegroundRole(QPalette::PlaceholderText);
        lines->addWidget(line);
    }
    lines->addStretch();
    m_tabs->addTab(readme, Texts::textReadme());
    m_logView = new QPlainTextEdit(m_tabs);
    m_logView->setObjectName(QStringLiteral("monitorLog"));
    m_logView->setReadOnly(true);
    QFont small = m_logView->font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    m_logView->setFont(small);
    // Lines logged before the view existed are copied first, then new ones are followed. Nothing
    // returns to the event loop between the two steps.
    for (const QString& line : m_log.logs())
        m_logView->appendPlainText(line);
    connect(&m_log, &MonitorFolderViewModel::logAdded, m_logView, &QPlainTextEdit::appendPlainText);
    m_tabs->addTab(m_logView, MText::sysLogs());
    // Tab 0 is the readme and tab 1 the log, in the order added above; the callback below relies
    // on the same numbers. The stored tab is set before connecting, so restoring it does not write
    // it again.
    m_tabs->setCurrentIndex(SettingsStore::read(SettingsKey::monitor_tabview_sidebar) == MonitorTabView::logs ? 1 : 0);
    connect(m_tabs, &QTabWidget::currentChanged, this, [](int index) {
        SettingsStore::write(SettingsKey::monitor_tabview_sidebar,
                             index == 1 ? MonitorTabView::logs : MonitorTabView::readme);
    });
    outer->addWidget(m_tabs, 1);

    // One action may both emit changed and touch folder records, so the connections here share one
    // queued rebuild.
    connect(&m_control, &MonitorFolderGlobalViewModel::changed, this, [this] { scheduleRebuild(); });
    ObjectStore::observe<RMonitorFolder>(this, [this](const RecordChange&) { scheduleRebuild(); });
    // A deleted preset's output column goes with it.
    connect(&m_presets, &PresetStore::changed, this, [this] { scheduleRebuild(); });
    // Run directly, so the table is filled when the constructor returns.
    rebuild();
}

QWidget* PopupMonitorConfView::switchOf(int row) const {
    // The switch sits inside a holder widget that centres it, so it is looked up as a child of the
    // cell. A row without a cell gives null.
    return m_table->cellWidget(row, 4) ? m_table->cellWidget(row, 4)->findChild<QCheckBox*>() : nullptr;
}

void PopupMonitorConfView::scheduleRebuild() {
    if (m_rebuildQueued)
        return;
    m_rebuildQueued = true;
    QTimer::singleShot(0, this, [this] {
        // Reset before the rebuild, so a change reported while it runs queues the next one.
        m_rebuildQueued = false;
        rebuild();
    });
}

void PopupMonitorConfView::rebuild() {
    // Holds off the selection handler until the selection has been restored. It has to be reset on
    // each way out of this method, or clicks on rows would no longer reach the control.
    m_rebuilding = true;
    const QList<RMonitorFolder> folders = MonitorFolderGlobalViewModel::fetchActiveMonitorFolders();
    // Surplus rows go away with their cells; in the rows that stay, setCellWidget() deletes the
    // widget it replaces. No pointer to a cell may be kept across a rebuild.
    m_table->setRowCount(int(folders.size()));
    for (int row = 0; row < folders.size(); ++row) {
        const RMonitorFolder& f = folders.at(row);
        m_table->setCellWidget(row, 0, new ColumnFolderURLView(f, m_control, m_table));
        auto* preset = new ColumnModelPresetView(m_presets, f.folderId, m_table);
        m_table->setCellWidget(row, 1, preset);
        // Looked up among the live presets, so a folder whose preset is gone gets an empty cell,
        // which also pushes out the output cell of the build before.
        if (const auto preset = livePreset(f.preset))
            m_table->setCellWidget(
                row, 2, new ColumnPresetOutput(m_presets, f.folderId, preset->presetId, m_presetHooks, m_table));
        else
            m_table->setCellWidget(row, 2, new QWidget(m_table));
        auto* added = new QLabel(secondary(QString::number(f.addedFiles), !f.enable), m_table);
        added->setObjectName(QStringLiteral("folderAdded"));
        added->setAlignment(Qt::AlignCenter);
        m_table->setCellWidget(row, 3, added);
        auto* holder = new QWidget(m_table);
        auto* centre = new QHBoxLayout(holder);
        centre->setContentsMargins(0, 0, 0, 0);
        auto* toggle = new QCheckBox(holder);
        toggle->setObjectName(QStringLiteral("folderEnable"));
        toggle->setAccessibleName(MText::sysEnable());
        // Set before the connection below, so filling the table does not switch folders on or off.
        toggle->setChecked(f.enable);
        if (!f.enable)
            toggle->setToolTip(Texts::textTurnOnToWatchThisFolder());
        centre->addWidget(toggle, 0, Qt::AlignCenter);
        const QString id = f.folderId;
        connect(toggle, &QCheckBox::toggled, &m_control, [this, id](bool on) {
            // Put off, as enabling a folder can lead to a rebuild that deletes this very checkbox
            // while its signal is still being handled. The timer's callback takes the control's
            // address and copies of id and state, and needs neither the cell nor the view.
            QTimer::singleShot(0, &m_control, [control = &m_control, id, on] { control->setFolderEnabled(id, on); });
        });
        m_table->setCellWidget(row, 4, holder);
    }
    m_table->clearSelection();
    const auto& selected = m_control.selectionMonitorFolder();
    // Found by id and not by the earlier row number, since rows may have moved: a folder that was
    // in row 2 is selected in row 1 once the one above it is gone. Without a selection the loop
    // does not run.
    for (int row = 0; selected && row < folders.size(); ++row)
        if (folders.at(row).folderId == *selected)
            m_table->selectRow(row);
    // The button's state is set only here, so a new selection reaches it through a rebuild.
    m_delete->setEnabled(m_control.selectedMonitorFolder().has_value());
    m_rebuilding = false;
}
