// SPDX-License-Identifier: GPL-3.0-or-later
#include "projectlist/views/ProjectGroupSidebar.h"

#include "data/PresetSettings.h"
#include "data/RProject.h"
#include "pipeline/ProjectGroupViewModel.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_General.h"
#include "shared/MIcons.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"
#include "velkkit/MacOSKit.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Draws a row's name with its project count on the right, the drop mark, and
// edits the name: the text is stored once, when editing ends (Return, Escape
// or leaving the field), and rename mode ends with it.
class GroupRowDelegate : public QStyledItemDelegate {
public:
    // The parent should be the list itself, since sizeHint casts it to a view to learn the width
    // available. The view model is held by reference and asked for names and counts when they are
    // needed.
    GroupRowDelegate(ProjectGroupViewModel& groups, QObject* parent) : QStyledItemDelegate(parent), m_groups(groups) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        const QString groupId = index.data(ProjectGroupList::groupIdRole).toString();
        const QString count = countOf(groupId);
        // The row's background and focus as the style draws them, then the
        // name in the room the count leaves, on as many lines as it needs.
        const QString name = opt.text;
        // Cleared so that the style draws the row without text; otherwise the name would appear
        // twice, once from the style and once from drawText below.
        opt.text.clear();
        QStyle* style = opt.widget ? opt.widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);
        painter->save();
        const QColor text =
            opt.palette.color(opt.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text);
        painter->setFont(opt.font);
        painter->setPen(text);
        // Uses the same rectangle as sizeHint, so the lines wrap here just as they did when the
        // row's height was measured.
        painter->drawText(nameRect(opt.rect, opt.font, count), Qt::AlignVCenter | Qt::AlignLeft | Qt::TextWordWrap,
                          name);
        if (!count.isEmpty()) {
            const auto highlighted = SettingsStore::read(SettingsKey::projectgroup_hightlight_groupid);
            // The count starts from the name's colour, so it also suits a selected row. It is
            // drawn at 70 % opacity for the highlighted group and at 35 % for the others.
            QColor c = text;
            c.setAlphaF(highlighted == groupId ? 0.7f : 0.35f);
            painter->setFont(countFont(opt.font));
            painter->setPen(c);
            painter->drawText(opt.rect.adjusted(0, 0, -kMargin, 0), Qt::AlignVCenter | Qt::AlignRight, count);
        }
        // Mark 1 is a bar down the left edge and mark 2 a line along the top, as dragMoveEvent
        // sets them. A row without the role reads as 0 and gets neither.
        const int mark = index.data(ProjectGroupList::dropMarkRole).toInt();
        if (mark == 1)
            painter->fillRect(QRect(opt.rect.left(), opt.rect.top(), 2, opt.rect.height()), QColor(0x2f, 0x80, 0xed));
        else if (mark == 2)
            painter->fillRect(QRect(opt.rect.left(), opt.rect.top(), opt.rect.width(), 2), QColor(0x2f, 0x80, 0xed));
        painter->restore();
    }

    // As tall as the name needs in the list's width: a long name goes on
    // over lines, whole, and the count stays in sight at the right.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        const auto* list = qobject_cast<const QAbstractItemView*>(parent());
        // The viewport's width decides where the name wraps. Without a view as parent, the
        // option's own width is used, but at least 100.
        const int width = list ? list->viewport()->width() : std::max(opt.rect.width(), 100);
        // The height of 10000 only leaves room for the text to wrap downwards; the width is what
        // shapes the result.
        const QRect row(0, 0, width, 10000);
        const QRect name = nameRect(row, opt.font, countOf(index.data(ProjectGroupList::groupIdRole).toString()));
        const QRect needs =
            QFontMetrics(opt.font).boundingRect(name, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, opt.text);
        // An empty name still gets one line of height. With a font 15 pixels high, a name on two
        // lines that measures 30 gives a row of 46, and an empty name gives 31.
        return {width, std::max(needs.height(), QFontMetrics(opt.font).height()) + 16};
    }

    // Where the name is drawn in a row: the margins, and the count's room at the right.
    static QRect nameRect(const QRect& row, const QFont& font, const QString& count) {
        // The count's room includes a margin of its own. In a row 200 wide, a count 14 wide takes
        // 22, which leaves the name 200 - 8 - 8 - 22 = 162 pixels; without a count it has 184.
        const int countRoom = count.isEmpty() ? 0 : QFontMetrics(countFont(font)).horizontalAdvance(count) + kMargin;
        return row.adjusted(kMargin, 0, -kMargin - countRoom, 0);
    }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const override {
        // The row for all projects carries an empty id and stands for no group, so it gets no
        // field.
        if (index.data(ProjectGroupList::groupIdRole).toString().isEmpty())
            return nullptr;
        auto* edit = new QLineEdit(parent);
        edit->setFrame(false);
        // A list has no column title to name its open editor by.
        edit->setAccessibleName(Texts::textEditGroupName());
        return edit;
    }

    // The field is filled from the group and not from the row's text, because rebuild may have
    // added the preset's name to that text and it would then be saved as part of the group's name.
    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        if (const auto group = m_groups.group(index.data(ProjectGroupList::groupIdRole).toString()))
            static_cast<QLineEdit*>(editor)->setText(group->groupName);
    }

    // The text goes to the object store and not to the list's model, which is why that argument is
    // unused. The row shows the new name once the list is rebuilt.
    void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const override {
        const QString groupId = index.data(ProjectGroupList::groupIdRole).toString();
        const QString name = static_cast<QLineEdit*>(editor)->text();
        // The name and the end of rename mode are stored in one transaction. If editMode stayed
        // on, the next rebuild would open the field again.
        ObjectStore::write([&](WriteTxn& t) {
            t.modify<RProjectGroup>(groupId, [&](RProjectGroup& g) {
                g.groupName = name;
                g.editMode = false;
            });
        });
        // The list is rebuilt from the view model after the editor has gone.
        QTimer::singleShot(0, &m_groups, [groups = &m_groups] { groups->reloadGroups(); });
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        // Escape ends renaming too, keeping what was typed.
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            // The base class would close the field on Escape without storing it. Here commitData
            // comes first, so that setModelData runs while the field still exists, and returning
            // true keeps the base class from handling the key as well.
            auto* editor = qobject_cast<QWidget*>(object);
            emit commitData(editor);
            emit closeEditor(editor, QAbstractItemDelegate::NoHint);
            return true;
        }
        return QStyledItemDelegate::eventFilter(object, event);
    }

private:
    static constexpr int kMargin = 8;

    // One point smaller than the row's font but not below 7, so 13 becomes 12 and 7.5 becomes 7.
    // The font is taken by value, which leaves the caller's unchanged.
    static QFont countFont(QFont font) {
        font.setPointSizeF(std::max(7.0, font.pointSizeF() - 1));
        return font;
    }

    // Empty for the row of all projects, for an id the view model does not know and for a count
    // below 1. Callers take an empty string to mean that no count is drawn and no room is kept for
    // it.
    QString countOf(const QString& groupId) const {
        const auto group = groupId.isEmpty() ? std::nullopt : m_groups.group(groupId);
        return group && group->kProjectCount >= 1 ? QString::number(group->kProjectCount) : QString();
    }

    ProjectGroupViewModel& m_groups;
};

// Gives classifyGroupDrop its two lookups: a project counts if the store has it and it is not
// marked deleted, a group if the view model knows it. The second lambda refers to the view model,
// so the binding must not outlive it.
DropBinding bindingOf(const ProjectGroupViewModel& groups) {
    return {[](const QString& id) {
                const auto p = ObjectStore::object<RProject>(id);
                return p && p->state != ProjectState::deleted;
            },
            [&groups](const QString& id) { return groups.group(id).has_value(); }};
}

} // namespace

// ---- The list -------------------------------------------------------------------------

ProjectGroupList::ProjectGroupList(ProjectGroupViewModel& groups, QWidget* parent)
    : QListWidget(parent), m_groups(groups) {
    setObjectName(QStringLiteral("ProjectGroupList"));
    setItemDelegate(new GroupRowDelegate(groups, this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setDragEnabled(true);
    setAcceptDrops(true);
    // Qt's own indicator is off because the delegate draws the mark from dropMarkRole.
    setDropIndicatorShown(false);
    setDragDropMode(QAbstractItemView::DragDrop);
    // No click or key opens the field by itself; renaming starts through beginRename, whose
    // editItem call works without triggers.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setFrameShape(QFrame::NoFrame);
    // A name wider than the column goes on over lines: nothing of it, nor its
    // count, lies past a side to scroll to.
    setWordWrap(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Rows are laid out again when the list is resized, since their height depends on its width
    // through sizeHint.
    setResizeMode(QListView::Adjust);
}

// The same three formats that dragEnterEvent looks for: projects, a group and plain text.
QStringList ProjectGroupList::mimeTypes() const {
    return {QString::fromLatin1(kProjectsMimeType), QString::fromLatin1(kGroupMimeType), QStringLiteral("text/plain")};
}

// Selection is single, so the first item is the only one. A null result tells Qt that there is
// nothing to drag, as for the row of all projects.
QMimeData* ProjectGroupList::mimeData(const QList<QListWidgetItem*>& items) const {
    if (items.isEmpty())
        return nullptr;
    const QString groupId = items.first()->data(groupIdRole).toString();
    return groupId.isEmpty() ? nullptr : makeGroupDrag(groupId);
}

// Replaces Qt's version, which can remove the dragged row from the widget after a move. Here the
// widget's rows are left alone: a drop changes the view model, and rebuild then makes the rows
// anew.
void ProjectGroupList::startDrag(Qt::DropActions) {
    QListWidgetItem* item = currentItem();
    if (!item || item->data(groupIdRole).toString().isEmpty())
        return;
    auto* drag = new QDrag(this);
    drag->setMimeData(makeGroupDrag(item->data(groupIdRole).toString()));
    drag->exec(Qt::MoveAction | Qt::CopyAction);
}

// Decides what a drop would do without changing anything. Hovering, dropping and applying all ask
// here, so the mark shown and the final effect follow the same rules. An empty id means no row or
// the row of all projects, and is not classified.
GroupDrop ProjectGroupList::dropOn(const QMimeData& data, const QString& groupId) const {
    if (groupId.isEmpty())
        return {};
    return classifyGroupDrop(data, groupId, bindingOf(m_groups));
}

// Classifies once more instead of taking over the earlier answer, because dropEvent calls this
// from a timer and a project or group may have gone in the meantime. True means the drop was dealt
// with, which includes one that is ignored.
bool ProjectGroupList::applyDrop(const QMimeData& data, const QString& groupId) {
    const GroupDrop drop = dropOn(data, groupId);
    switch (drop.kind) {
    case GroupDrop::Kind::refuse:
        return false;
    case GroupDrop::Kind::ignore:
        return true;
    case GroupDrop::Kind::moveGroup:
        m_groups.moveGroup(drop.groupId, groupId);
        return true;
    case GroupDrop::Kind::moveProjects:
        m_groups.dropProjects(drop.projectIds, m_groups.group(groupId));
        return true;
    }
    return false;
}

// Keeps at most one row marked: the former row is cleared before the new one is set. A null target
// only clears.
void ProjectGroupList::markDropTarget(QListWidgetItem* target, int mark) {
    if (m_marked && m_marked != target)
        m_marked->setData(dropMarkRole, 0);
    m_marked = target;
    if (target)
        target->setData(dropMarkRole, mark);
}

// Looks only at the formats, not at the row under the pointer. The drag has to be accepted here,
// because Qt sends no move events to a widget that ignored the enter event.
void ProjectGroupList::dragEnterEvent(QDragEnterEvent* event) {
    if (event->mimeData()->hasText() || event->mimeData()->hasFormat(QString::fromLatin1(kProjectsMimeType)) ||
        event->mimeData()->hasFormat(QString::fromLatin1(kGroupMimeType)))
        event->acceptProposedAction();
    else
        event->ignore();
}

void ProjectGroupList::dragMoveEvent(QDragMoveEvent* event) {
    QListWidgetItem* target = itemAt(event->position().toPoint());
    // Between or below the rows there is no target, and a default GroupDrop stands in for the
    // classification.
    const GroupDrop drop = target ? dropOn(*event->mimeData(), target->data(groupIdRole).toString()) : GroupDrop{};
    if (drop.kind == GroupDrop::Kind::refuse) {
        markDropTarget(nullptr, 0);
        event->ignore();
        return;
    }
    // A moved group shows the line along the top, while moved projects and a drop that will be
    // ignored show the bar at the left.
    markDropTarget(target, drop.kind == GroupDrop::Kind::moveGroup ? 2 : 1);
    event->acceptProposedAction();
}

void ProjectGroupList::dragLeaveEvent(QDragLeaveEvent* event) {
    markDropTarget(nullptr, 0);
    QListWidget::dragLeaveEvent(event);
}

void ProjectGroupList::dropEvent(QDropEvent* event) {
    markDropTarget(nullptr, 0);
    QListWidgetItem* target = itemAt(event->position().toPoint());
    // Only the id is carried on to the timer, not the item, since a rebuild before it fires would
    // delete the item.
    const QString groupId = target ? target->data(groupIdRole).toString() : QString();
    // Runs after the drag has ended: the rows are rebuilt by it.
    auto data = std::make_shared<QMimeData>();
    // The event's data belongs to the drag and may be gone when the timer fires, so every format
    // is copied into an object that the lambda shares.
    for (const QString& format : event->mimeData()->formats())
        data->setData(format, event->mimeData()->data(format));
    if (dropOn(*data, groupId).kind == GroupDrop::Kind::refuse) {
        event->ignore();
        return;
    }
    // Reported as a copy whatever was proposed, so that the drag's source has no move to complete
    // by removing its data.
    event->setDropAction(Qt::CopyAction);
    event->accept();
    QTimer::singleShot(0, this, [this, data, groupId] { applyDrop(*data, groupId); });
}

// ---- The sidebar -----------------------------------------------------------------------

ProjectGroupSidebar::ProjectGroupSidebar(ProjectGroupViewModel& groups, std::function<void()> chooseAndAddMediaFiles,
                                         QWidget* parent)
    : QWidget(parent), m_groups(groups), m_chooseFiles(std::move(chooseAndAddMediaFiles)),
      m_stack(new QStackedWidget(this)), m_list(new ProjectGroupList(groups, this)) {
    setObjectName(QStringLiteral("ProjectGroupSidebar"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->addWidget(m_stack);

    auto* empty = new QWidget(m_stack);
    auto* emptyLayout = new QVBoxLayout(empty);
    emptyLayout->addStretch();
    auto* none = new QLabel(Texts::textNoProjectGroups(), empty);
    none->setAlignment(Qt::AlignCenter);
    none->setEnabled(false);
    auto* add = new QPushButton(Texts::textAddProjectGroup(), empty);
    add->setFlat(true);
    // An empty list offers its own way to add a group, as the list and its context menu are on the
    // other page.
    connect(add, &QPushButton::clicked, this, [this] { m_groups.addGroup(); });
    emptyLayout->addWidget(none);
    emptyLayout->addWidget(add, 0, Qt::AlignCenter);
    emptyLayout->addStretch();
    // The empty notice becomes page 0 and the list page 1. Rebuild switches by these numbers, so
    // the two calls must keep their order.
    m_stack->addWidget(empty);
    m_stack->addWidget(m_list);

    m_list->setContextMenuPolicy(Qt::CustomContextMenu);
    // The position is relative to the viewport. The menu is a temporary that lives until exec
    // returns, so it is destroyed as soon as it has closed.
    connect(m_list, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { makeContextMenu()->exec(m_list->viewport()->mapToGlobal(at)); });
    connect(m_list, &QListWidget::itemClicked, this, &ProjectGroupSidebar::rowClicked);
    connect(m_list, &QListWidget::itemDoubleClicked, this, &ProjectGroupSidebar::rowDoubleClicked);
    connect(&m_groups, &ProjectGroupViewModel::changed, this, &ProjectGroupSidebar::rebuild);
    // The signal reports only later changes, so the first filling is done by hand.
    rebuild();
    // With no group chosen yet, the first group is.
    if (!m_groups.selectedGroup && !m_groups.allGroups.isEmpty())
        QTimer::singleShot(0, this, [this] {
            // Tested again when the timer fires, because a group may have been chosen or the last
            // one removed since it was set.
            if (!m_groups.selectedGroup && !m_groups.allGroups.isEmpty())
                m_groups.selectGroup(m_groups.allGroups.first());
        });
}

// An empty id finds the row of all projects when it is shown. The result is null when no row
// matches, and is valid only until the next rebuild.
QListWidgetItem* ProjectGroupSidebar::itemOf(const QString& groupId) const {
    for (int i = 0; i < m_list->count(); ++i)
        if (m_list->item(i)->data(ProjectGroupList::groupIdRole).toString() == groupId)
            return m_list->item(i);
    return nullptr;
}

void ProjectGroupSidebar::rebuild() {
    // Clearing the rows would destroy the open field and the text typed into it. The rebuild is
    // skipped instead, and setModelData asks for a reload once editing has ended.
    if (m_list->isEditing())
        return;
    // While this is set, rowClicked does nothing.
    m_rebuilding = true;
    m_list->clear();
    // Only groups count here: without any, the empty notice is shown even if the row of all
    // projects is turned on.
    m_stack->setCurrentIndex(m_groups.allGroups.isEmpty() ? 0 : 1);
    QFont font = m_list->font();
    font.setPointSizeF(SettingsStore::read(SettingsKey::projectgroup_name_size));
    if (SettingsStore::read(SettingsKey::projectgroup_showall)) {
        auto* all = new QListWidgetItem(QStringLiteral("🏡 ") + Texts::textAllProjects(), m_list);
        // The empty id is what marks this row everywhere else: it can't be dragged, dropped on or
        // renamed.
        all->setData(ProjectGroupList::groupIdRole, QString());
        all->setFont(font);
        all->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    }
    for (const RProjectGroup& g : m_groups.allGroups) {
        QString text = g.groupName;
        if (m_groups.isShowGroupPreset)
            if (const auto preset = livePreset(g.preset))
                text += QStringLiteral("  ") + preset->presetName;
        auto* item = new QListWidgetItem(text, m_list);
        item->setData(ProjectGroupList::groupIdRole, g.groupId);
        item->setFont(font);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled |
                       Qt::ItemIsEditable);
    }
    // With no group selected the id is empty, so itemOf finds the row of all projects. If that row
    // is turned off, nothing is selected.
    const QString chosen = m_groups.selectedGroup ? m_groups.selectedGroup->groupId : QString();
    if (QListWidgetItem* item = itemOf(chosen))
        item->setSelected(true);
    m_rebuilding = false;
    followViewModel();
    // A group in rename mode (a new one, or asked from the menu) shows its field.
    for (const RProjectGroup& g : m_groups.allGroups)
        if (g.editMode) {
            const QString id = g.groupId;
            // The field opens after this rebuild has returned, and by id, so that beginRename
            // finds the row as it is then. Only the first group in rename mode gets a field.
            QTimer::singleShot(0, this, [this, id] { beginRename(id); });
            break;
        }
}

// Follows the view model's wish for a selected group once per change, not on every rebuild. If the
// wish is group A and the user then clicks B, the next rebuild still sees A, finds it already
// handled and leaves B selected.
void ProjectGroupSidebar::followViewModel() {
    const auto wanted =
        m_groups.viewLocalSelectedGroup ? std::optional(m_groups.viewLocalSelectedGroup->groupId) : std::nullopt;
    if (wanted == m_seenViewLocal)
        return;
    // Noted before the selection is made, so that a rebuild caused by selecting does not ask for
    // the same group again.
    m_seenViewLocal = wanted;
    // A wish that was withdrawn, or whose group is not found, leaves this empty, and selectGroup
    // then gets no group.
    const auto group = wanted ? m_groups.group(*wanted) : std::nullopt;
    QTimer::singleShot(0, this, [this, group] { m_groups.selectGroup(group); });
}

void ProjectGroupSidebar::rowClicked(QListWidgetItem* item) {
    if (m_rebuilding || !item)
        return;
    const QString groupId = item->data(ProjectGroupList::groupIdRole).toString();
    // No selection and the row of all projects both give an empty id, so clicking that row again
    // changes nothing.
    const QString current = m_groups.selectedGroup ? m_groups.selectedGroup->groupId : QString();
    if (groupId == current)
        return;
    m_groups.endEditing();
    const auto group = groupId.isEmpty() ? std::nullopt : m_groups.group(groupId);
    // Put off until the click has been handled, because a rebuild set off by the new selection
    // would delete the clicked item while the view is still using it.
    QTimer::singleShot(0, this, [this, group] { m_groups.selectGroup(group); });
}

void ProjectGroupSidebar::rowDoubleClicked(QListWidgetItem* item) {
    if (!item)
        return;
    const QString groupId = item->data(ProjectGroupList::groupIdRole).toString();
    if (!groupId.isEmpty())
        beginRename(groupId);
}

// Takes an id instead of an item because it is also called from a timer and from the menu; if the
// row has gone by then, nothing happens.
void ProjectGroupSidebar::beginRename(const QString& groupId) {
    if (QListWidgetItem* item = itemOf(groupId)) {
        m_list->setCurrentItem(item);
        m_list->editItem(item);
    }
}

// Made anew for each request, so the check marks and the entries for the selected group show the
// state at that moment. The caller owns the menu.
std::unique_ptr<QMenu> ProjectGroupSidebar::makeContextMenu() {
    auto menu = std::make_unique<QMenu>(this);
    menu->addAction(MIcons::symbolIcon(QStringLiteral("plus")), Texts::textAddGroup(), this,
                    [this] { m_groups.addGroup(); });
    menu->addAction(MIcons::symbolIcon(QStringLiteral("plus.rectangle")), MText::sysAddFiles(), this, [this] {
        if (m_chooseFiles)
            m_chooseFiles();
    });
    // These entries act on the selected group, not on the row under the pointer. The lambdas hold
    // their own copies, so a change of selection while the menu is open does not redirect them.
    if (const auto chosen = m_groups.selectedGroup) {
        menu->addSeparator();
        menu->addAction(MIcons::symbolIcon(QStringLiteral("trash")), Texts::textDeleteGroup(), this,
                        [this, chosen] { m_groups.confirmDeleteGroup(*chosen); });
        menu->addAction(MIcons::symbolIcon(QStringLiteral("pencil")), Texts::textEditGroupName(), this,
                        [this, id = chosen->groupId] { beginRename(id); });
    }
    menu->addSeparator();
    QAction* showAll = menu->addAction(MIcons::symbolIcon(QStringLiteral("eyeglasses")), Texts::textShowAllProjects());
    showAll->setCheckable(true);
    // Set before the signal is connected, so showing the current state does not run the handler
    // below.
    showAll->setChecked(SettingsStore::read(SettingsKey::projectgroup_showall));
    connect(showAll, &QAction::toggled, this, [this](bool on) {
        // Stored before rebuild, which reads this setting to decide on the row of all projects.
        SettingsStore::write(SettingsKey::projectgroup_showall, on);
        rebuild();
    });
    // The name of each group's preset beside the group's name.
    QAction* showPreset = menu->addAction(MIcons::symbolIcon(QStringLiteral("eye")), Texts::textShowGroupPreset());
    showPreset->setCheckable(true);
    showPreset->setChecked(m_groups.isShowGroupPreset);
    connect(showPreset, &QAction::toggled, this, [this](bool on) {
        // Unlike the switch above, this one is kept in the view model and is not written to the
        // settings here.
        m_groups.isShowGroupPreset = on;
        rebuild();
    });
    menu->setToolTipsVisible(true);
    menu->addAction(MIcons::symbolIcon(QStringLiteral("lightbulb")), Texts::textTips(), this, [] {
        MacOSKit::showAlert(QString(),
                            QStringLiteral("1. ") + Texts::textAfterSelectingAProjectInTheListHoldTheDragIc() +
                                QStringLiteral(" \n\n2. ") + Texts::textYouCanCompletelyDisableTheSidebarFeatureInPl() +
                                QStringLiteral("\n\n3. ") + Texts::textDoubleClickTheGroupNameToRename());
    });
    return menu;
}
