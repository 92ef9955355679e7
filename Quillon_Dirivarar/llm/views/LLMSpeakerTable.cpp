// SPDX-License-Identifier: GPL-3.0-or-later
#include "llm/views/LLMSpeakerTable.h"

#include "editor/TaskEditorViewModel.h"
#include "llm/core/LLMEditWinViewModel.h"
#include "platform/objectstore/ObjectStore.h"
#include "shared/ui/ColumnWidths.h"
#include "shared/ui/ShownText.h"
#include "texts/Texts.h"
#include "velkkit/NumberText.h"

#include <QAbstractTableModel>
#include <QFontDatabase>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMenu>

namespace {

// Shows the test editor's subtitle rows as a table and matches its row selection to the editor's.
// The model keeps a copy of the rows, taken when the table is built and again on each rowsChanged,
// and works out cell contents from that copy on demand. Selection runs both ways: a change in the
// table goes to the editor as a set of row ids, and a change in the editor is drawn back by
// showSelection, with m_filling breaking the loop between the two. The context menu reads the
// roles from the store and hands its commands to the editor.
class SpeakerRowsModel : public QAbstractTableModel {
public:
    explicit SpeakerRowsModel(TaskEditorViewModel& editor, QObject* parent)
        : QAbstractTableModel(parent), m_editor(editor) {}

    void reload() {
        beginResetModel();
        m_rows = m_editor.subtitles();
        endResetModel();
    }
    const QList<RSubtitle>& rows() const { return m_rows; }

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(m_rows.size()); }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : LLMSpeakerTable::columnCount;
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
            return {};
        switch (section) {
        case LLMSpeakerTable::speakerColumn:
            return Texts::textSpeaker();
        case LLMSpeakerTable::timeColumn:
            return Texts::textTimeCode();
        default:
            return Texts::textSubtitle();
        }
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || index.row() >= m_rows.size())
            return {};
        const RSubtitle& row = m_rows[index.row()];
        if (role == Qt::UserRole)
            return row.id;
        if (role == Qt::FontRole && index.column() == LLMSpeakerTable::timeColumn) {
            QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
            mono.setPointSize(9);
            return mono;
        }
        if (role == Qt::ForegroundRole && index.column() == LLMSpeakerTable::timeColumn)
            return QColor(128, 128, 128);
        if (role != Qt::DisplayRole)
            return {};
        switch (index.column()) {
        case LLMSpeakerTable::speakerColumn:
            return row.speaker;
        case LLMSpeakerTable::timeColumn:
            return LLMSpeakerTable::timeCodeText(m_editor.task(), row);
        default:
            return LLMSpeakerTable::subtitleLines(row).join(u'\n');
        }
    }

private:
    TaskEditorViewModel& m_editor;
    QList<RSubtitle> m_rows;
};

} // namespace

LLMSpeakerTable::LLMSpeakerTable(TaskEditorViewModel& editor, LLMEditWinViewModel& window, QWidget* parent)
    : QTableView(parent), m_editor(editor), m_window(window) {
    setObjectName(QStringLiteral("LLMSpeakerTable"));
    // The model has to be set first: the header settings below address columns that exist only
    // with a model, and the selection model connected further down is replaced by setModel.
    setModel(new SpeakerRowsModel(editor, this));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(true);
    verticalHeader()->hide();
    // Row height follows the content, since a subtitle cell can hold several lines and wraps long
    // ones.
    verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    horizontalHeader()->setSectionResizeMode(speakerColumn, QHeaderView::Interactive);
    fixColumnWidth(horizontalHeader(), timeColumn, 230);
    horizontalHeader()->setStretchLastSection(true);
    setColumnWidth(speakerColumn, 90);
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QTableView::customContextMenuRequested, this, [this](const QPoint& at) {
        QMenu* menu = makeContextMenu(this);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(viewport()->mapToGlobal(at));
    });
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        if (m_filling)
            return;
        // The whole selection is collected anew instead of applying the signal's difference, so
        // the editor gets the full set, or an empty one when nothing is selected.
        QSet<qint64> ids;
        for (const QModelIndex& index : selectionModel()->selectedRows())
            ids.insert(index.data(Qt::UserRole).toLongLong());
        // The editor answers with stSelectionChanged; while the flag is set that answer does not
        // redraw the selection the user is still making.
        m_filling = true;
        m_editor.setStSelection(ids);
        m_filling = false;
    });
    connect(&editor, &TaskEditorViewModel::rowsChanged, this, &LLMSpeakerTable::reloadRows);
    connect(&editor, &TaskEditorViewModel::stSelectionChanged, this, [this] {
        if (!m_filling)
            showSelection();
    });
    connect(&window, &LLMEditWinViewModel::modesChanged, this, &LLMSpeakerTable::refreshColumns);
    reloadRows();
    refreshColumns();
}

// A stream row with sid 3 reads "3-" followed by its order value; without a sid the order value
// stands alone. Other tasks show the row's time range.
QString LLMSpeakerTable::timeCodeText(const RTask& task, const RSubtitle& row) {
    if (task.fileKind != TaskFileKind::stream)
        return row.timeRangeText();
    QString text;
    if (row.sid)
        text = QString::number(*row.sid) + u'-';
    return text + Double::trimmedText(row.oid);
}

QStringList LLMSpeakerTable::subtitleLines(const RSubtitle& row) {
    // A cell shows a few lines of each.
    QStringList lines{ShownText::forParagraph(row.text)};
    if (!row.text1.isEmpty())
        lines << ShownText::forParagraph(row.text1);
    // A memo needs both the view state and some text; one in another state adds no line even when
    // it is filled.
    if (row.memoState == MemoState::view && !row.memo.isEmpty())
        lines << ShownText::forParagraph(row.memo);
    return lines;
}

QList<RLLMRole> LLMSpeakerTable::offeredRoles() {
    return ObjectStore::objects<RLLMRole>(
        Query()
            .where(QStringLiteral("state"), RLLMRoleState::inited)
            .where(QStringLiteral("rule"), Query::Op::ne, RLLMRoleProcessRule::textModeContent)
            .orderBy(QStringLiteral("name")));
}

QMenu* LLMSpeakerTable::makeContextMenu(QWidget* parent) {
    auto* menu = new QMenu(parent);
    QMenu* roles = menu->addMenu(QStringLiteral("💬 LLM"));
    roles->setToolTipsVisible(true);
    for (const RLLMRole& role : offeredRoles()) {
        QAction* action = roles->addAction(ShownText::forLine(role.name));
        action->setToolTip(ShownText::forParagraph(role.memo));
        // Only the key is kept. The role is read again when the action is triggered, so an edit
        // made while the menu is open takes effect, and a role whose record is gone runs nothing.
        const QString key = role.roleKey;
        connect(action, &QAction::triggered, this, [this, key] {
            if (const auto stored = ObjectStore::object<RLLMRole>(key))
                m_editor.runLLMRole(*stored);
        });
    }
    QMenu* speakers = menu->addMenu(QStringLiteral("👤 ") + Texts::textSpeaker());
    for (const QString& name : {QStringLiteral("SPEAKER_00"), QStringLiteral("SPEAKER_01")})
        speakers->addAction(name, this, [this, name] { m_editor.setSpeakerForSelectedRows(name); });
    return menu;
}

void LLMSpeakerTable::reloadRows() {
    // The flag covers the model reset, so a selection lost with the old rows is not reported to
    // the editor as a choice of nothing. The editor's selection then survives for showSelection to
    // restore.
    m_filling = true;
    static_cast<SpeakerRowsModel*>(model())->reload();
    m_filling = false;
    showSelection();
}

void LLMSpeakerTable::showSelection() {
    auto* rows = static_cast<SpeakerRowsModel*>(model());
    QItemSelection selection;
    // Each selected row becomes one range from column 0 to columnCount - 1, which is 2, so whole
    // rows are marked as with SelectRows.
    for (int i = 0; i < rows->rows().size(); ++i)
        if (m_editor.isSelected(rows->rows()[i]))
            selection.select(rows->index(i, 0), rows->index(i, columnCount - 1));
    m_filling = true;
    // ClearAndSelect replaces what was marked before; an empty selection therefore clears the
    // table.
    selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    m_filling = false;
}

void LLMSpeakerTable::refreshColumns() {
    setColumnHidden(speakerColumn, !m_window.isShowSpeaker());
}
