// SPDX-License-Identifier: GPL-3.0-or-later
#include "llm/views/LLMRoleTable.h"

#include "llm/core/LLMConfViewModel.h"
#include "platform/bundle/Bundle.h"
#include "platform/objectstore/ObjectStore.h"
#include "shared/ui/ColumnWidths.h"
#include "shared/ui/ShownText.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"

#include <QAbstractTableModel>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Shows the roles held by an LLMConfViewModel as a table under a header of add, remove and export
// buttons. Commands go to the view model; its rolesChanged signal, or a changed stored record that
// makes it load again, leads back to reload, which copies the roles into the table model and
// rebuilds the edit buttons. The selection lives twice, as rows in the table and as role keys in
// the view model, and m_filling stops one side's update from setting off the other's. Column
// numbers come from the enum order, so a new column belongs before roleColumnCount.
enum RoleColumn { nameColumn, sourceColumn, resultColumn, actionColumn, roleColumnCount };

// Roles that are not enabled are drawn in this (tertiary) colour.
QColor dimmedColour() {
    // Alpha 160 of 255 is about 63 percent, so the row's background shows through. The edit
    // button's style sheet in LLMRoleSection::reload repeats these four numbers; change both
    // together.
    return QColor(128, 128, 128, 160);
}

// The purple closed lock of a fully locked role.
QIcon lockIcon() {
    // Drawn once, at the first call, and shared afterwards. A QPixmap needs the running GUI
    // application, so this must not be called before that exists.
    static const QIcon icon = [] {
        QPixmap picture(16, 16);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        const QColor purple(0x8e, 0x44, 0xad);
        painter.setPen(QPen(purple, 1.6));
        // Qt counts arc angles in sixteenths of a degree, so 180 * 16 is the upper half circle.
        // Its rectangle starts at y 1.5 and is 8 high, so the arc ends at y 5.5, at x 4.5 and
        // 11.5, just where the two legs begin. The legs run to 7.5, half a pixel into the body
        // that starts at 7, which leaves no gap.
        painter.drawArc(QRectF(4.5, 1.5, 7, 8), 0, 180 * 16);
        painter.drawLine(QPointF(4.5, 5.5), QPointF(4.5, 7.5));
        painter.drawLine(QPointF(11.5, 5.5), QPointF(11.5, 7.5));
        QPainterPath body;
        body.addRoundedRect(QRectF(3, 7, 10, 8), 1.5, 1.5);
        painter.fillPath(body, purple);
        return QIcon(picture);
    }();
    return icon;
}

// A read-only table over a copy of the roles. The copy changes in reload alone, so row numbers
// stay matched to roles between two resets even if the view model's list has moved on.
class RoleTableModel : public QAbstractTableModel {
public:
    explicit RoleTableModel(LLMConfViewModel& conf, QObject* parent) : QAbstractTableModel(parent), m_conf(conf) {}

    // The list is swapped between the begin and end calls so that views drop their old indexes. A
    // reset also discards the view's selection and index widgets, which is why
    // LLMRoleSection::reload restores both after calling this.
    void reload() {
        beginResetModel();
        m_roles = m_conf.roles();
        endResetModel();
    }
    // The reference shows the new list after a reload, but references to single roles taken from
    // it do not outlive one.
    const QList<RLLMRole>& roles() const { return m_roles; }

    // A valid parent means a cell is being asked for its children. A flat table must answer 0
    // there, as columnCount does too.
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(m_roles.size()); }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : roleColumnCount; }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
            return {};
        switch (section) {
        case nameColumn:
            return MText::sysName();
        case sourceColumn:
            return MText::sysSource();
        case resultColumn:
            return MText::sysResult();
        default:
            return QString();
        }
    }

    // Colour and key are answered before the column is looked at: the whole row is dimmed, and the
    // role key can be read from whichever cell is at hand. The icon and tooltip belong to the name
    // column; where their conditions fail, the DisplayRole test below returns an empty value.
    QVariant data(const QModelIndex& index, int itemRole) const override {
        if (!index.isValid() || index.row() >= m_roles.size())
            return {};
        const RLLMRole& role = m_roles[index.row()];
        // quickAccess is the flag that counts as enabled here. An empty variant leaves the text in
        // the view's own palette colour.
        if (itemRole == Qt::ForegroundRole)
            return role.quickAccess ? QVariant() : QVariant(dimmedColour());
        if (itemRole == Qt::UserRole)
            return role.roleKey;
        if (itemRole == Qt::DecorationRole && index.column() == nameColumn && role.fullLock)
            return lockIcon();
        if (itemRole == Qt::ToolTipRole && index.column() == nameColumn && !role.memo.isEmpty())
            return ShownText::forParagraph(role.memo);
        if (itemRole != Qt::DisplayRole)
            return {};
        switch (index.column()) {
        case nameColumn:
            return ShownText::forLine(role.name);
        case sourceColumn:
            return LLMRoleLabels::ruleSymbol(role.rule) + u' ' + LLMRoleLabels::ruleLabel(role.rule);
        case resultColumn:
            return LLMRoleLabels::resultSymbol(role.resultRule) + u' ' + LLMRoleLabels::resultTitle(role.resultRule);
        default:
            return {};
        }
    }

private:
    // Held by reference, so the view model must outlive this table model.
    LLMConfViewModel& m_conf;
    QList<RLLMRole> m_roles;
};

// The parent owns the button; the layout it is later added to just places it. The minimum size
// keeps one-character buttons from becoming too small to hit.
QToolButton* headerButton(const QString& text, const QString& objectName, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setText(text);
    button->setObjectName(objectName);
    button->setMinimumSize(24, 20);
    return button;
}

} // namespace

// Gives a button whose face is a bare sign a spoken name that includes its section: "Remove" and
// "Actions" become "Remove: Actions".
QString sectionCommand(const QString& command, const QString& section) {
    return command + QStringLiteral(": ") + section;
}

namespace LLMRoleLabels {

// The symbol shows where the text comes from, so rules that differ in how rows are passed share
// one, and ruleLabel tells them apart. There is no default case, which lets a compiler warn about
// an enumerator without one; such a value ends as an empty string.
QString ruleSymbol(RLLMRoleProcessRule rule) {
    switch (rule) {
    case RLLMRoleProcessRule::selectedAll:
    case RLLMRoleProcessRule::selectedEach:
    case RLLMRoleProcessRule::selectedSrt:
        return QStringLiteral("☰");
    case RLLMRoleProcessRule::projectAll:
    case RLLMRoleProcessRule::projectAllEach:
    case RLLMRoleProcessRule::projectAllSrt:
        return QStringLiteral("▦");
    case RLLMRoleProcessRule::textModeContent:
        return QStringLiteral("≡");
    case RLLMRoleProcessRule::prompt:
        return QStringLiteral("❔");
    }
    return QString();
}

QString ruleLabel(RLLMRoleProcessRule rule) {
    switch (rule) {
    case RLLMRoleProcessRule::selectedAll:
        return Texts::textSelectedRows();
    case RLLMRoleProcessRule::selectedEach:
        return Texts::textSelectedRowsOneByOne();
    case RLLMRoleProcessRule::projectAll:
        return Texts::textAllRows();
    case RLLMRoleProcessRule::textModeContent:
        return Texts::textTextModeContent();
    case RLLMRoleProcessRule::projectAllEach:
        return Texts::textAllRowsOneByOne();
    case RLLMRoleProcessRule::selectedSrt:
        return Texts::textSelectedRowsAsSrt();
    case RLLMRoleProcessRule::projectAllSrt:
        return Texts::textAllRowsAsSrt();
    case RLLMRoleProcessRule::prompt:
        return Texts::textUserInput();
    }
    return QString();
}

// Related results share a symbol, such as the two memos or the three SRT kinds. The table
// therefore puts resultTitle beside it.
QString resultSymbol(RLLMRoleResultRule result) {
    switch (result) {
    case RLLMRoleResultRule::popup:
        return QStringLiteral("▭");
    case RLLMRoleResultRule::projectMemo:
    case RLLMRoleResultRule::rowMemo:
        return QStringLiteral("🔖");
    case RLLMRoleResultRule::textModeRight:
        return QStringLiteral("◨");
    case RLLMRoleResultRule::textModeRightAssiant:
        return QStringLiteral("◧");
    case RLLMRoleResultRule::rowTranslate:
        return QStringLiteral("Aa");
    case RLLMRoleResultRule::rowOrigin:
        return QStringLiteral("◫");
    case RLLMRoleResultRule::srt:
    case RLLMRoleResultRule::srt1:
    case RLLMRoleResultRule::srtc:
        return QStringLiteral("▣");
    }
    return QString();
}

QString resultTitle(RLLMRoleResultRule result) {
    switch (result) {
    case RLLMRoleResultRule::popup:
        return MText::sysPopup();
    case RLLMRoleResultRule::projectMemo:
        return Texts::textProjectMemo();
    // These two have the same title, so in the table just their mirrored symbols, ◨ and ◧, tell
    // them apart.
    case RLLMRoleResultRule::textModeRight:
    case RLLMRoleResultRule::textModeRightAssiant:
        return MText::sysSidebar();
    case RLLMRoleResultRule::rowTranslate:
        return Texts::textTranslate();
    case RLLMRoleResultRule::rowMemo:
        return MText::sysMemo();
    case RLLMRoleResultRule::rowOrigin:
        return MText::sysOrigin();
    case RLLMRoleResultRule::srt:
        return QStringLiteral("SRT");
    case RLLMRoleResultRule::srt1:
        return QStringLiteral("SRT-") + Texts::textTranslate();
    case RLLMRoleResultRule::srtc:
        return QStringLiteral("SRT-") + MText::sysCreate();
    }
    return QString();
}

} // namespace LLMRoleLabels

// Built at the first call, so the labels are fetched then and kept for the rest of the run. An
// entry without a file stands for a separator: the twelve entries give ten templates in groups of
// six, three and one. The third field is the name of a JSON resource without its extension, and
// fillAddMenu also uses it as the action's object name.
const QList<LLMCatalogueEntry>& llmRoleCatalogue() {
    static const QList<LLMCatalogueEntry> entries{
        {QStringLiteral("🔍"), Texts::textSentenceReformatting(), QStringLiteral("llm_Sentence_Reformatting_SRT")},
        {QStringLiteral("🔍"), Texts::textTranslateMultipleLinesAtOnce(),
         QStringLiteral("llm_Translate_multiple_lines_SRT")},
        {QStringLiteral("🔍"), Texts::textContextAwareDiarization(), QStringLiteral("llm_Diarization_SRT")},
        {QStringLiteral("🔍"), Texts::textWordSpellCorrection(), QStringLiteral("llm_Word_SpellCorrection")},
        {QStringLiteral("♡"), Texts::textSummaryTableViewContent(), QStringLiteral("llm_Summary_TableMode")},
        {QStringLiteral("📕"), Texts::textTranslateTableRows(), QStringLiteral("llm_Translator_TableRows")},
        {},
        {QStringLiteral("📕"), Texts::textTranslateTextViewContent(), QStringLiteral("llm_BigText_Translate")},
        {QStringLiteral("⤓"), Texts::textReformatTextModeContent(), QStringLiteral("llm_Easy_Read")},
        {QStringLiteral("♡"), Texts::textTextModeSummary(), QStringLiteral("llm_Summary_TextMode")},
        {},
        {QStringLiteral("❔"), Texts::textUserInput(), QStringLiteral("llm_User_Input")},
    };
    return entries;
}

// The order of construction matters: setModel creates the selection model that is connected later,
// and the closing reload needs the table as well as the remove and export buttons, whose state it
// sets.
LLMRoleSection::LLMRoleSection(LLMConfViewModel& conf, QWidget* parent) : QWidget(parent), m_conf(conf) {
    setObjectName(QStringLiteral("LLMRoleSection"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    auto* header = new QHBoxLayout;
    auto* title = new QLabel(QStringLiteral("✦ ") + MText::sysActions(), this);
    QFont font = title->font();
    font.setBold(true);
    title->setFont(font);
    title->setToolTip(Texts::textAiRoleIsUseToCallFromSubtit());
    header->addWidget(title);
    header->addStretch();
    auto* add = headerButton(QStringLiteral("+"), QStringLiteral("addRoleMenu"), this);
    add->setToolTip(MText::sysAdd());
    add->setAccessibleName(sectionCommand(MText::sysAdd(), MText::sysActions()));
    // A click opens the menu directly, so the button needs no clicked handler of its own.
    add->setPopupMode(QToolButton::InstantPopup);
    m_addMenu = new QMenu(add);
    // The menu has the same object name as its button, so a lookup by name must also give the
    // type.
    m_addMenu->setObjectName(QStringLiteral("addRoleMenu"));
    fillAddMenu();
    add->setMenu(m_addMenu);
    header->addWidget(add);
    m_remove = headerButton(QStringLiteral("−"), QStringLiteral("removeRoles"), this);
    m_remove->setToolTip(MText::sysRemove());
    m_remove->setAccessibleName(sectionCommand(MText::sysRemove(), MText::sysActions()));
    connect(m_remove, &QToolButton::clicked, this, [this] { m_conf.deleteSelectedRoles(); });
    header->addWidget(m_remove);
    m_export = headerButton(QStringLiteral("⇪"), QStringLiteral("exportRoles"), this);
    m_export->setToolTip(Texts::textExportRole());
    connect(m_export, &QToolButton::clicked, this, [this] { m_conf.exportSelectedRoles(); });
    header->addWidget(m_export);
    column->addLayout(header);

    m_table = new QTableView(this);
    m_table->setObjectName(QStringLiteral("roleTable"));
    // setModel does not take ownership; the table as parent is what deletes the model.
    m_table->setModel(new RoleTableModel(conf, m_table));
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->verticalHeader()->hide();
    m_table->setShowGrid(false);
    m_table->setAlternatingRowColors(true);
    // This overload sets the mode of the whole header, so it comes before the action column gets
    // its own width of 70. In the other order it would replace a mode set for that one column.
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    fixColumnWidth(m_table->horizontalHeader(), actionColumn, 70);
    m_table->setContextMenuPolicy(Qt::CustomContextMenu);
    // The filter sees key presses before the table does, which lets eventFilter claim the delete
    // keys.
    m_table->installEventFilter(this);
    // A scroll area reports this point in viewport coordinates. It therefore suits indexAt as it
    // is, and must be mapped from the viewport; mapping from the table would be off by the height
    // of the header. Below the last row there is no index and no menu.
    connect(m_table, &QTableView::customContextMenuRequested, this, [this](const QPoint& at) {
        if (!m_table->indexAt(at).isValid())
            return;
        QMenu* menu = makeContextMenu(this);
        // popup returns at once, so the menu has to delete itself on closing. Otherwise one would
        // pile up under the section with every right click.
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(m_table->viewport()->mapToGlobal(at));
    });
    // Editing needs the clicked row to be the sole selected one. With rows 2 and 5 selected, a
    // double click that leaves both selected opens nothing.
    connect(m_table, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
        const QModelIndexList rows = m_table->selectionModel()->selectedRows();
        if (rows.size() == 1 && rows.first().row() == index.row())
            m_conf.editRole(index.siblingAtColumn(nameColumn).data(Qt::UserRole).toString());
    });
    connect(m_table->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        if (m_filling)
            return;
        // Keys are passed on, not row numbers, because a reload may put a role in another row.
        QSet<QString> keys;
        for (const QModelIndex& index : m_table->selectionModel()->selectedRows())
            keys.insert(index.data(Qt::UserRole).toString());
        // A rolesChanged sent while the selection is being stored would otherwise reset the table
        // in the middle of its own selection change. As that reload is skipped, the buttons are
        // refreshed by hand below.
        m_filling = true;
        m_conf.setSelectionRole(keys);
        m_filling = false;
        refreshButtons();
    });
    column->addWidget(m_table, 1);
    connect(&conf, &LLMConfViewModel::rolesChanged, this, [this] {
        if (!m_filling)
            reload();
    });
    // Role edit windows write the records themselves.
    ObjectStore::observe<RLLMRole>(this, [this](const RecordChange&) { m_conf.loadRoles(); });
    reload();
}

// Called once, from the constructor, after m_addMenu is made. The menu offers an empty role, an
// import from a file and then the catalogue.
void LLMRoleSection::fillAddMenu() {
    m_addMenu->addAction(QStringLiteral("📄 ") + MText::sysEmpty(), this, [this] {
        // The returned record carries the new role's key, so its editor can open straight away.
        const RLLMRole made = m_conf.addNewRole();
        m_conf.editRole(made.roleKey);
    });
    m_addMenu->addSeparator();
    m_addMenu->addAction(QStringLiteral("⤓ ") + Texts::textImportFromFile(), this,
                         [this] { m_conf.importRolesFromPanel(); });
    m_addMenu->addSeparator();
    for (const LLMCatalogueEntry& entry : llmRoleCatalogue()) {
        if (entry.file.isEmpty()) {
            m_addMenu->addSeparator();
            continue;
        }
        QAction* action = m_addMenu->addAction(entry.symbol + u' ' + entry.label);
        action->setObjectName(entry.file);
        // The closure keeps its own copy of the name, as it runs long after this loop.
        const QString file = entry.file;
        connect(action, &QAction::triggered, this, [this, file] {
            // The resource is looked up when the entry is chosen, not when the menu is built. An
            // empty path ends the command without an import.
            const QString path = Bundle::resourcePath(file, QStringLiteral("json"));
            if (!path.isEmpty())
                m_conf.importRoles(path);
        });
    }
}

// The actions work on the roles selected in the view model, not on the row under the pointer. The
// caller decides how long the menu lives.
QMenu* LLMRoleSection::makeContextMenu(QWidget* parent) {
    auto* menu = new QMenu(parent);
    menu->addAction(QStringLiteral("⏻ ") + Texts::textEnableDisable(), this,
                    [this] { m_conf.toggleQuickAccessOfSelectedRoles(); });
    menu->addSeparator();
    menu->addAction(QStringLiteral("🗑 ") + MText::sysDelete(), this, [this] { m_conf.deleteSelectedRoles(); });
    menu->addSeparator();
    menu->addAction(QStringLiteral("⇪ ") + MText::sysExport(), this, [this] { m_conf.exportSelectedRoles(); });
    menu->addAction(QStringLiteral("⧉ ") + MText::sysDuplicate(), this, [this] { m_conf.duplicateSelectedRoles(); });
    return menu;
}

// Finds the button by the object name that reload gave it, or returns null. The search must go
// below the direct children, since setIndexWidget moves the button into the viewport. Do not keep
// the pointer across a reload, which replaces the buttons.
QToolButton* LLMRoleSection::editButton(const QString& roleKey) const {
    return m_table->findChild<QToolButton*>(QStringLiteral("editRole:") + roleKey);
}

// Rebuilds rows, edit buttons and selection from the view model. The cast relies on the
// constructor having installed a RoleTableModel.
void LLMRoleSection::reload() {
    auto* model = static_cast<RoleTableModel*>(m_table->model());
    // Stays set until the selection is restored. Without it, the select call below would reach the
    // selection handler and write the keys back to the view model they were just read from.
    m_filling = true;
    model->reload();
    const QList<RLLMRole>& roles = model->roles();
    QItemSelection selection;
    for (int row = 0; row < roles.size(); ++row) {
        const RLLMRole& role = roles[row];
        auto* edit = new QToolButton(m_table);
        edit->setObjectName(QStringLiteral("editRole:") + role.roleKey);
        edit->setText(QStringLiteral("✎"));
        edit->setAutoRaise(true);
        edit->setToolTip(Texts::textEditCurrentRoleDetails());
        if (!role.quickAccess)
            edit->setStyleSheet(QStringLiteral("color: rgba(128, 128, 128, 160);"));
        // Captured by value because role refers into the model's list, which the next reload
        // replaces.
        const QString key = role.roleKey;
        connect(edit, &QToolButton::clicked, this, [this, key] { m_conf.editRole(key); });
        // The view takes ownership of the button and removes it at the next model reset, so this
        // loop makes new ones without deleting the old.
        m_table->setIndexWidget(model->index(row, actionColumn), edit);
        // The range covers columns 0 to 3, since selectedRows reports a row just when all its
        // columns are selected. With the first cell alone, the double click and selection handlers
        // would miss the role. Keys that no longer match a role simply select nothing.
        if (m_conf.selectionRole().contains(role.roleKey))
            selection.select(model->index(row, 0), model->index(row, roleColumnCount - 1));
    }
    m_table->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    // Ranges were added in row order, so the first is the topmost selected role. The test is
    // needed because first() on an empty selection is undefined.
    if (!selection.isEmpty())
        m_table->scrollTo(selection.first().topLeft());
    m_filling = false;
    // Called directly, as the selection handler returned early while m_filling was set.
    refreshButtons();
}

// Reads the view model's keys, not the table's rows, so it must run after setSelectionRole.
void LLMRoleSection::refreshButtons() {
    const bool any = !m_conf.selectionRole().isEmpty();
    m_remove->setEnabled(any);
    m_export->setEnabled(any);
}

// Backspace counts as well because it is the main delete key on Mac keyboards. Returning true
// keeps the press from the table; other keys still reach it for moving and selecting.
bool LLMRoleSection::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_table && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Delete || key->key() == Qt::Key_Backspace) {
            m_conf.deleteSelectedRoles();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
