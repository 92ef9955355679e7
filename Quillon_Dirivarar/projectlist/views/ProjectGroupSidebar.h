// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "projectlist/ProjectDrops.h"

#include <QListWidget>
#include <QWidget>

#include <functional>
#include <memory>

class ProjectGroupViewModel;
class QMenu;
class QStackedWidget;

// The list of groups: takes projects and groups dropped on a row, drags a
// group row, and edits a name in place.
class ProjectGroupList : public QListWidget {
    Q_OBJECT
public:
    static constexpr int groupIdRole = Qt::UserRole + 1;
    static constexpr int dropMarkRole = Qt::UserRole + 2; // 1: projects go in, 2: a group goes here

    explicit ProjectGroupList(ProjectGroupViewModel& groups, QWidget* parent = nullptr);

    // What a drop on the row of the group would do now.
    GroupDrop dropOn(const QMimeData& data, const QString& groupId) const;
    bool isEditing() const { return state() == QAbstractItemView::EditingState; }
    // Runs it; false when the drop is refused.
    bool applyDrop(const QMimeData& data, const QString& groupId);

protected:
    void startDrag(Qt::DropActions supportedActions) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    QMimeData* mimeData(const QList<QListWidgetItem*>& items) const override;
    QStringList mimeTypes() const override;

private:
    void markDropTarget(QListWidgetItem* target, int mark);

    ProjectGroupViewModel& m_groups;
    QListWidgetItem* m_marked = nullptr;
};

// The column beside the project list: the all-projects row and one row per
// group. Choosing a row narrows the list to that group; groups are added,
// renamed (double click; the name is stored when editing ends), deleted and
// reordered by dragging one row onto another; dropped projects join the
// group. The list, the choice and every stored change belong to the group
// view model.
class ProjectGroupSidebar : public QWidget {
    Q_OBJECT
public:
    ProjectGroupSidebar(ProjectGroupViewModel& groups, std::function<void()> chooseAndAddMediaFiles,
                        QWidget* parent = nullptr);

    ProjectGroupList* list() const { return m_list; }
    std::unique_ptr<QMenu> makeContextMenu();
    // The row of a group; null when it is not listed.
    QListWidgetItem* itemOf(const QString& groupId) const;
    // Starts renaming a group in its row.
    void beginRename(const QString& groupId);

private:
    void rebuild();
    void rowClicked(QListWidgetItem* item);
    void rowDoubleClicked(QListWidgetItem* item);
    void followViewModel();

    ProjectGroupViewModel& m_groups;
    std::function<void()> m_chooseFiles;
    QStackedWidget* m_stack;
    ProjectGroupList* m_list;
    std::optional<QString> m_seenViewLocal;
    bool m_rebuilding = false;
};
