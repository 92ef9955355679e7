// SPDX-License-Identifier: GPL-3.0-or-later
#include "pipeline/ProjectGroupViewModel.h"

#include "pipeline/GlobalViewModel.h"
#include "pipeline/PipelinePort.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_General.h"
#include "shared/LogMan.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"
#include "velkkit/TextCatalogue.h"
#include "velkkit/UIDKit.h"

#include <QPointer>
#include <QRandomGenerator>
#include <QTimer>

#include <algorithm>

// Keeps the list of live project groups, the chosen one and the project count stored with each.
// Changes are written to ObjectStore first; reloadGroups() then replaces the copies in memory and
// signals the views. Choosing a group signals at once, while reloading the projects and
// remembering the choice wait for a later turn of the event loop. Counts are either adjusted as
// single projects come and go or recounted after moves. Two callbacks lent to GlobalViewModel let
// it ask for the chosen group and report a project that left its group.
const QStringList ProjectGroupViewModel::kGroupEmoji{
    QStringLiteral("📁"),    QStringLiteral("📂"),       QStringLiteral("🗂️"), QStringLiteral("📋"),
    QStringLiteral("📝"),    QStringLiteral("📄"),       QStringLiteral("📃"),       QStringLiteral("🎯"),
    QStringLiteral("🎨"),    QStringLiteral("💼"),       QStringLiteral("🎪"),       QStringLiteral("🎊"),
    QStringLiteral("🎁"),    QStringLiteral("💎"),       QStringLiteral("⭐"),       QStringLiteral("🌟"),
    QStringLiteral("✨"),    QStringLiteral("🔥"),       QStringLiteral("💡"),       QStringLiteral("🚀"),
    QStringLiteral("🎉"),    QStringLiteral("🎈"),       QStringLiteral("🎭"),       QStringLiteral("🎪"),
    QStringLiteral("🎨"),    QStringLiteral("🎬"),       QStringLiteral("🎵"),       QStringLiteral("🎶"),
    QStringLiteral("🎤"),    QStringLiteral("🎧"),       QStringLiteral("🎸"),       QStringLiteral("🎹"),
    QStringLiteral("🎺"),    QStringLiteral("🎻"),       QStringLiteral("🎲"),       QStringLiteral("🎮"),
    QStringLiteral("🎯"),    QStringLiteral("🎰"),       QStringLiteral("🎳"),       QStringLiteral("⚽"),
    QStringLiteral("🏀"),    QStringLiteral("🏈"),       QStringLiteral("⚾"),       QStringLiteral("🎾"),
    QStringLiteral("🏐"), QStringLiteral("🏓"),    QStringLiteral("🏸"),    QStringLiteral("🥅"),
    QStringLiteral("🏆"),    QStringLiteral("🥇"),    QStringLiteral("🥈"),    QStringLiteral("🥉"),
    QStringLiteral("🏅"), QStringLiteral("🎖️"), QStringLiteral("🏵️"), QStringLiteral("🎗️"),
    QStringLiteral("🎀"),    QStringLiteral("🎃"),       QStringLiteral("🎄"),       QStringLiteral("❤️"),
};

namespace {

// Fixed ids, unlike the random ones of other groups: initSystemGroups() looks for the default id
// to learn whether the groups were made before.
const QString kDefaultGroup = QStringLiteral("default");
const QString kArchivedGroup = QStringLiteral("archived");

// The highest kOrder comes first, so a group with a lower number than all the others is shown
// last.
Query liveGroups() {
    return Query()
        .where(QStringLiteral("state"), Query::Op::ne, RProjectGroupState::deleted)
        .orderBy(QStringLiteral("kOrder"), Query::Order::descending);
}

// Archived projects are included and deleted ones left out, so a count made with this query covers
// both archived and active members.
Query projectsOf(const QString& groupId) {
    return Query()
        .where(QStringLiteral("group"), groupId)
        .where(QStringLiteral("state"), Query::Op::ne, ProjectState::deleted);
}

} // namespace

ProjectGroupViewModel::ProjectGroupViewModel(GlobalViewModel& global, PipelinePort& port, QObject* parent)
    : QObject(parent), randomBelow([](int bound) { return int(QRandomGenerator::global()->bounded(bound)); }),
      m_global(global), m_port(port) {
    // The groups must be loaded before the remembered id is looked up. An id whose group has been
    // deleted since finds nothing, and no group is selected.
    reloadGroups();
    if (const auto id = SettingsStore::read(SettingsKey::projectgroup_latest_groupid))
        selectedGroup = group(*id);
    m_global.selectedGroup = [this] { return selectedGroup; };
    m_global.projectLeftGroup = [this](const RProject& project) { projectRemoved(project); };
}

// The callbacks capture this object, so they are emptied before it goes.
ProjectGroupViewModel::~ProjectGroupViewModel() {
    m_global.selectedGroup = {};
    m_global.projectLeftGroup = {};
}

// Replaces the copies in allGroups but not selectedGroup, which keeps the fields it had when it
// was chosen. Compare groups by groupId, and call group() for current names and counts.
void ProjectGroupViewModel::reloadGroups() {
    allGroups = ObjectStore::objects<RProjectGroup>(liveGroups());
    emit changed();
}

// Searches the loaded live groups, not the store: a deleted group, or one written since the last
// reload, is not found.
std::optional<RProjectGroup> ProjectGroupViewModel::group(const QString& groupId) const {
    for (const RProjectGroup& g : allGroups)
        if (g.groupId == groupId)
            return g;
    return std::nullopt;
}

void ProjectGroupViewModel::selectGroup(const std::optional<RProjectGroup>& next) {
    const auto idOf = [](const std::optional<RProjectGroup>& g) {
        return g ? std::optional(g->groupId) : std::nullopt;
    };
    // Compared by id, so a copy of the same group with a newer name or count is no change, and
    // neither is going from no group to no group.
    if (idOf(selectedGroup) == idOf(next))
        return;
    setSelectedGroup(next);
}

// Does not check for an unchanged id, unlike selectGroup(). The slower part runs in a later turn
// and reads selectedGroup then, so after two calls in one turn both runs work with the second
// choice.
void ProjectGroupViewModel::setSelectedGroup(const std::optional<RProjectGroup>& next) {
    selectedGroup = next;
    emit changed();
    QTimer::singleShot(0, this, &ProjectGroupViewModel::selectionChanged);
}

void ProjectGroupViewModel::selectionChanged() {
    m_global.reloadProjects();
    // With no group selected an empty value is written, so the next launch does not bring back the
    // earlier choice.
    SettingsStore::write(SettingsKey::projectgroup_latest_groupid,
                         selectedGroup ? std::optional(selectedGroup->groupId) : std::nullopt);
    emit scrollToTopWanted();
}

namespace {

// The names of the groups a first launch makes, as the language in force
// words them, for the groups whose names are still as a launch in some
// language wrote them; a name the person changed stays theirs. Answers
// whether any changed.
bool rewordSystemGroups() {
    struct Named {
        const TextCatalogue& catalogue;
        const char* key;
        const char* emoji;
    };
    // Each emoji ends with the space that separates it from the wording, so the prefix test and
    // the rebuilt name both include it.
    const QList<Named> names{{MText::catalogue(), "sysDefault", "🎶 "},
                             {Texts::catalogue(), "textArchived", "📦 "},
                             {Texts::catalogue(), "textMeeting", "📅 "},
                             {Texts::catalogue(), "textMovie", "🎬 "}};
    QList<RProjectGroup> reworded;
    // Read without a filter, so groups marked deleted are reworded as well.
    for (RProjectGroup group : ObjectStore::objects<RProjectGroup>())
        for (const Named& name : names) {
            // A name without the emoji is no wording of this one: it is never
            // looked up in every language's catalogue (a read of them all).
            const QString emoji = QString::fromUtf8(name.emoji);
            if (!group.groupName.startsWith(emoji))
                continue;
            const auto now = name.catalogue.reworded(group.groupName, QString::fromLatin1(name.key),
                                                     [&](const QString& wording) { return emoji + wording; });
            if (now) {
                group.groupName = *now;
                reworded << group;
                // A group takes the wording of one entry at most; the remaining entries are not
                // tried.
                break;
            }
        }
    if (reworded.isEmpty())
        return false;
    // Only their names' wording: a store that takes no write keeps the earlier one.
    try {
        ObjectStore::write([&](WriteTxn& t) {
            for (const RProjectGroup& group : reworded)
                t.update(group);
        });
    } catch (const std::exception& e) {
        LogMan::app().warning(QStringLiteral("the system groups keep their names: ") + QString::fromUtf8(e.what()));
        // Answers false so that the caller does not reload: the store still holds the old names.
        return false;
    }
    return true;
}

} // namespace

void ProjectGroupViewModel::initSystemGroups() {
    // Comes before the early returns below, so the names follow a change of language on later
    // launches too, not just when the groups are made.
    if (rewordSystemGroups())
        reloadGroups();
    // Made again when the database holds none (a file emptied since), whatever
    // the setting remembers.
    if (SettingsStore::read(SettingsKey::projectgroup_system_added) && ObjectStore::count<RProjectGroup>() > 0)
        return;
    // The groups exist but the setting was lost: the setting alone is restored, as adding the
    // groups again would duplicate the starters under new random ids.
    if (ObjectStore::object<RProjectGroup>(kDefaultGroup)) {
        LogMan::app().debug(QStringLiteral("system group already inited."));
        SettingsStore::write(SettingsKey::projectgroup_system_added, true);
        return;
    }
    ObjectStore::write([&](WriteTxn& t) {
        // Adds the group with its count taken from the list, then links each member to it. All of
        // this happens in the one write around it, so the groups and their links are stored
        // together.
        const auto fileInto = [&](RProjectGroup& g, const QList<RProject>& members) {
            g.kProjectCount = members.size();
            t.add(g);
            for (RProject p : members) {
                p.group = Link<RProjectGroup>(g.groupId);
                t.update(p);
            }
        };
        const Query notDeleted = Query().where(QStringLiteral("state"), Query::Op::ne, ProjectState::deleted);
        const auto archived = ObjectStore::objects<RProject>(Query(notDeleted).where(QStringLiteral("archived"), true));
        // Without archived projects no archived group is made, while the default group below is
        // made even when it has no members.
        if (!archived.isEmpty()) {
            RProjectGroup g;
            g.groupId = kArchivedGroup;
            g.groupName = QStringLiteral("📦 ") + Texts::textArchived();
            g.kOrder = 990;
            fileInto(g, archived);
        }
        RProjectGroup fallback;
        fallback.groupId = kDefaultGroup;
        fallback.groupName = QStringLiteral("🎶 ") + MText::sysDefault();
        // Takes the projects of type user that are not archived; other types stay without a group.
        fileInto(fallback, ObjectStore::objects<RProject>(Query(notDeleted)
                                                              .where(QStringLiteral("archived"), false)
                                                              .where(QStringLiteral("type"), ProjectType::user)));
        for (const QString& name : {QStringLiteral("📅 ") + Texts::textMeeting(), QStringLiteral("📸 VLog"),
                                    QStringLiteral("🎬 ") + Texts::textMovie()}) {
            RProjectGroup starter;
            starter.groupId = UIDKit::longRandomId();
            starter.groupName = name;
            t.add(starter);
        }
    });
    // Set after the write has gone through: if that throws, the setting stays unset and the next
    // call tries again.
    SettingsStore::write(SettingsKey::projectgroup_system_added, true);
    reloadGroups();
    // The remembered choice was read before these groups existed. Apply it now,
    // so that what the first launch adds lands in the group every later launch
    // shows, instead of in no group, out of sight once "default" is chosen.
    if (!selectedGroup)
        if (const auto id = SettingsStore::read(SettingsKey::projectgroup_latest_groupid))
            if (const auto remembered = group(*id)) {
                // Assigned directly instead of through setSelectedGroup(): the id is already the
                // remembered one, so no later turn is queued to write it again.
                selectedGroup = remembered;
                viewLocalSelectedGroup = remembered;
                emit changed();
            }
}

// Gives the new group an order 10 below the lowest, which puts it at the end of the list. With
// orders 1000, 990 and 980 it gets 970; with no groups it gets 999 - 10 = 989. The group starts in
// edit mode and is returned without being selected.
RProjectGroup ProjectGroupViewModel::addGroup() {
    qint64 lowest = 999;
    if (!allGroups.isEmpty())
        lowest = std::min_element(allGroups.begin(), allGroups.end(), [](const auto& a, const auto& b) {
                     return a.kOrder < b.kOrder;
                 })->kOrder;
    RProjectGroup g;
    // randomBelow must answer from 0 up to but not including its bound, as the result is used
    // directly as an index.
    g.groupName = kGroupEmoji.at(randomBelow(int(kGroupEmoji.size()))) + QLatin1Char(' ') + MText::sysUntitled();
    g.groupId = UIDKit::longRandomId();
    g.kOrder = lowest - 10;
    g.editMode = true;
    ObjectStore::write([&](WriteTxn& t) { t.add(g); });
    track(QStringLiteral("Active Snapshot"));
    reloadGroups();
    return g;
}

void ProjectGroupViewModel::confirmDeleteGroup(const RProjectGroup& g) {
    const QString message =
        Texts::textAreYouSureYouWantToDeleteTheSelectedGroupAll() + QStringLiteral("\n\n") + g.groupName;
    if (m_port.confirmWarning(message, MText::sysDelete()))
        deleteGroup(g);
}

// The projects survive: each loses its link to the group. The group's row stays in the store,
// marked deleted, and liveGroups() hides it from then on.
void ProjectGroupViewModel::deleteGroup(const RProjectGroup& g) {
    ObjectStore::write([&](WriteTxn& t) {
        for (RProject p : ObjectStore::objects<RProject>(projectsOf(g.groupId))) {
            p.group = {};
            t.update(p);
        }
        t.modify<RProjectGroup>(g.groupId, [](RProjectGroup& stored) { stored.state = RProjectGroupState::deleted; });
    });
    reloadGroups();
    // Checked after the reload, so that the first group taken as the new selection cannot be the
    // one just deleted.
    if (selectedGroup && selectedGroup->groupId == g.groupId) {
        const auto first = allGroups.isEmpty() ? std::nullopt : std::optional(allGroups.first());
        setSelectedGroup(first);
        viewLocalSelectedGroup = first;
    }
    // Needed even when another group was selected, because the projects of the deleted group have
    // just changed.
    m_global.reloadProjects();
}

void ProjectGroupViewModel::moveGroup(const QString& fromId, const QString& toId) {
    QList<RProjectGroup> order = allGroups;
    const auto position = [&](const QString& id) -> qsizetype {
        for (qsizetype i = 0; i < order.size(); ++i)
            if (order[i].groupId == id)
                return i;
        return -1;
    };
    const qsizetype from = position(fromId);
    const qsizetype to = position(toId);
    if (from < 0 || to < 0)
        return;
    // The group leaves the list before it is inserted, so it ends at the index the target had. In
    // A, B, C, moving A onto C gives B, C, A, and moving C onto A gives C, A, B.
    order.insert(to, order.takeAt(from));
    ObjectStore::write([&](WriteTxn& t) {
        // Renumbers the whole list from 1000 down in steps of 10, so three groups get 1000, 990
        // and 980 whatever they had before.
        for (qsizetype k = 0; k < order.size(); ++k)
            t.modify<RProjectGroup>(order[k].groupId, [&](RProjectGroup& stored) { stored.kOrder = 1000 - 10 * k; });
    });
    reloadGroups();
}

// Without a target the projects are taken out of their groups, and neither the highlight nor the
// selected group changes.
void ProjectGroupViewModel::dropProjects(const QStringList& projectIds, const std::optional<RProjectGroup>& target) {
    ObjectStore::write([&](WriteTxn& t) {
        for (const QString& id : projectIds)
            t.modify<RProject>(id, [&](RProject& stored) {
                stored.group = target ? Link<RProjectGroup>(target->groupId) : Link<RProjectGroup>();
            });
    });
    m_global.reloadProjects();
    track(QStringLiteral("Drag Project To Group"));
    // A second write, so that the count queries run once the new links are stored. The reload
    // after it brings the new counts into allGroups, where tellMovedAway() looks for them.
    ObjectStore::write([&](WriteTxn& t) { recountProjects(t); });
    reloadGroups();
    if (target) {
        SettingsStore::write(SettingsKey::projectgroup_hightlight_groupid, std::optional(target->groupId));
        tellMovedAway(*target, QSet<QString>(projectIds.cbegin(), projectIds.cend()));
    }
    // Clears the selection now; when tellMovedAway() switched groups, its queued turn runs later
    // and selects the moved projects again.
    m_global.selection.clear();
    emit m_global.changed();
}

// Follows the projects to their new group. Does nothing when no group is selected or when the
// target is already the one shown.
void ProjectGroupViewModel::tellMovedAway(const RProjectGroup& target, const QSet<QString>& moved) {
    if (!selectedGroup || selectedGroup->groupId == target.groupId)
        return;
    // Prefers the freshly loaded copy, which has the new count; the caller's copy may date from
    // before the move.
    const RProjectGroup shown = group(target.groupId).value_or(target);
    setSelectedGroup(shown);
    // After the list has taken in the group (a later turn), the moved projects are its selection.
    QTimer::singleShot(0, this, [this, moved] {
        m_global.selection = moved;
        emit m_global.changed();
    });
    emit projectsMovedAway(shown.groupName);
}

void ProjectGroupViewModel::moveSelectedProjects(const RProjectGroup& target) {
    const QList<RProject> chosen = m_global.selectedProjects();
    if (chosen.isEmpty())
        return;
    // The id is copied because the two functions below keep it, and the reference to target may
    // not last as long as they do.
    const QString groupId = target.groupId;
    QSet<QString> moving;
    for (const RProject& p : chosen)
        moving.insert(p.projectId);
    // Many move a slice at a time, each slice in one write; the groups are
    // counted once at the end.
    m_global.runOverProjects(
        GlobalViewModel::BulkWork::moving, chosen,
        [groupId](const RProject& p) {
            ObjectStore::write([&](WriteTxn& t) {
                t.modify<RProject>(p.projectId, [&](RProject& stored) { stored.group = Link<RProjectGroup>(groupId); });
            });
        },
        // Nothing moved (the first write refused): the groups stay as counted.
        [self = QPointer<ProjectGroupViewModel>(this), groupId, moving](qsizetype moved) {
            // The view model may have been destroyed by the time the work ends, so it is held
            // through a QPointer and checked first.
            if (!self || moved == 0)
                return;
            ObjectStore::write([&](WriteTxn& t) { self->recountProjects(t); });
            self->reloadGroups();
            SettingsStore::write(SettingsKey::projectgroup_hightlight_groupid, std::optional(groupId));
            // The group is looked up again, since it may have been deleted while the projects were
            // moving; then the list stays where it is.
            if (const auto target = self->group(groupId))
                self->tellMovedAway(*target, moving);
            self->track(QStringLiteral("Move Project To Group"));
        },
        GlobalViewModel::Writes::oneWritePerSlice, groupId);
}

// Counts the groups in allGroups inside the caller's write. Links changed beforehand must already
// be stored, and the caller reloads afterwards to see the new counts.
void ProjectGroupViewModel::recountProjects(WriteTxn& t) {
    for (const RProjectGroup& g : allGroups) {
        const qint64 count = ObjectStore::count<RProject>(projectsOf(g.groupId));
        t.modify<RProjectGroup>(g.groupId, [&](RProjectGroup& stored) { stored.kProjectCount = count; });
    }
}

void ProjectGroupViewModel::endEditing() {
    const bool editing = std::any_of(allGroups.begin(), allGroups.end(), [](const auto& g) { return g.editMode; });
    // Leaves without a write or a changed signal when no group is being edited.
    if (!editing)
        return;
    ObjectStore::write([&](WriteTxn& t) {
        for (const RProjectGroup& g : allGroups)
            if (g.editMode)
                t.modify<RProjectGroup>(g.groupId, [](RProjectGroup& stored) { stored.editMode = false; });
    });
    reloadGroups();
}

// Gathers the projects added in one turn of the event loop into a single write. Additions to a, b
// and a again leave the list b, a with counts a = 2 and b = 1, and one timer stores both.
void ProjectGroupViewModel::noteProjectAdded(const QString& groupId) {
    // Read before the list is appended to: a list that already has entries means a timer is on its
    // way.
    const bool scheduled = !m_uncountedGroups.isEmpty();
    // Taken out and appended again, so each id appears once and the group added to last stands at
    // the end, where the highlight is taken from.
    m_uncountedGroups.removeOne(groupId);
    m_uncountedGroups.append(groupId);
    ++m_uncounted[groupId];
    if (scheduled)
        return;
    QTimer::singleShot(0, this, [this] {
        // Both are emptied before anything else, so that an addition made from here on finds an
        // empty list and schedules its own timer.
        const QStringList groups = std::exchange(m_uncountedGroups, {});
        const QHash<QString, int> counts = std::exchange(m_uncounted, {});
        // Loads the current groups, so that one deleted since the addition is dropped from live
        // and gets neither a count nor the highlight.
        reloadGroups();
        QList<RProjectGroup> live;
        for (const QString& id : groups)
            if (const auto g = group(id))
                live.append(*g);
        if (live.isEmpty())
            return;
        ObjectStore::write([&](WriteTxn& t) {
            for (const RProjectGroup& g : std::as_const(live))
                t.modify<RProjectGroup>(
                    g.groupId, [n = counts.value(g.groupId)](RProjectGroup& stored) { stored.kProjectCount += n; });
        });
        SettingsStore::write(SettingsKey::projectgroup_hightlight_groupid, std::optional(live.last().groupId));
        reloadGroups();
    });
}

// Takes one off the stored count instead of recounting. The group comes from the project as handed
// over, so it must still carry the link to the group it left.
void ProjectGroupViewModel::projectRemoved(const RProject& project) {
    const auto groupId = project.group.key();
    if (!groupId)
        return;
    ObjectStore::write(
        [&](WriteTxn& t) { t.modify<RProjectGroup>(*groupId, [](RProjectGroup& stored) { --stored.kProjectCount; }); });
    reloadGroups();
}

// Sends nothing unless analytics are enabled, and allows the same event many times in one run.
void ProjectGroupViewModel::track(const QString& event) {
    if (SettingsStore::read(SettingsKey::enable_analytics))
        m_port.trackEvent(event, {}, false);
}
