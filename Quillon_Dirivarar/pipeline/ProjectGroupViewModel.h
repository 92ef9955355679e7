// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RProject.h"
#include "data/RProjectGroup.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class GlobalViewModel;
class PipelinePort;
class WriteTxn;

// The project groups of the sidebar: the list (highest kOrder first), the
// chosen group whose projects the list shows, the system groups made once per
// installation, ordering, project counts and every write to group records.
// Main thread; the launch makes one beside the global view model, whose list
// it filters.
class ProjectGroupViewModel : public QObject {
    Q_OBJECT
public:
    // The emoji a new group's name is drawn from.
    static const QStringList kGroupEmoji;

    ProjectGroupViewModel(GlobalViewModel& global, PipelinePort& port, QObject* parent = nullptr);
    ~ProjectGroupViewModel() override;

    // --- Published state (a change emits changed()) ----------------------------
    QList<RProjectGroup> allGroups;
    std::optional<RProjectGroup> selectedGroup;
    std::optional<RProjectGroup> viewLocalSelectedGroup;
    bool isShowGroupPreset = false;

    void reloadGroups();
    std::optional<RProjectGroup> group(const QString& groupId) const;
    // Chooses a group (none: every project); choosing the chosen one again does nothing.
    void selectGroup(const std::optional<RProjectGroup>& group);
    // Sets the chosen group, even to the same one, and refreshes the list after.
    void setSelectedGroup(const std::optional<RProjectGroup>& group);

    // Once per installation: "default" with the user's projects, "archived"
    // when some are archived, and three empty starter groups.
    void initSystemGroups();
    // A new group, named with an emoji and opened for renaming, after every other.
    RProjectGroup addGroup();
    // Asks first; the group's projects stay, without a group.
    void confirmDeleteGroup(const RProjectGroup& group);
    void deleteGroup(const RProjectGroup& group);
    // Puts the moved group where the target was and renumbers the list.
    void moveGroup(const QString& fromId, const QString& toId);
    // Files the projects into the group (none: no group).
    void dropProjects(const QStringList& projectIds, const std::optional<RProjectGroup>& target);
    // Files the list's selected projects into the group; the selection stays.
    void moveSelectedProjects(const RProjectGroup& target);
    // Inside a write: every listed group counts its projects that are not deleted.
    void recountProjects(WriteTxn& txn);
    void endEditing();
    // A project stored in the group: it is counted at the next turn, with
    // the others stored meanwhile, in one write (a drop of a thousand files
    // stores a thousand, and each count read the groups twice), and the last
    // group noted is the one highlighted.
    void noteProjectAdded(const QString& groupId);
    void projectRemoved(const RProject& project);

    // The random source of names and ids; tests fix it.
    std::function<int(int bound)> randomBelow;

signals:
    void changed();
    // The project list shows its top again after the chosen group changed.
    void scrollToTopWanted();
    // Projects were moved (by a drop or the menu) out of the group the list
    // shows into another one: the list follows them there (the group shown,
    // they selected), and the person is told where.
    void projectsMovedAway(const QString& groupName);

private:
    void selectionChanged();
    // When the list shows a group other than the target: the target is shown
    // with the moved projects selected, and projectsMovedAway told.
    void tellMovedAway(const RProjectGroup& target, const QSet<QString>& moved);
    void track(const QString& event);

    GlobalViewModel& m_global;
    PipelinePort& m_port;
    // Groups with projects added and not yet counted, in the order noted, and how many.
    QStringList m_uncountedGroups;
    QHash<QString, int> m_uncounted;
};
