// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ShellState.h"

#include "pipeline/GlobalViewModel.h"
#include "pipeline/PipelineServices.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_General.h"
#include "shared/LogMan.h"
#include "shell/ShellPort.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"
#include "velkkit/UIDKit.h"

#include <QFileInfo>
#include <QPointer>

#include <algorithm>

namespace {

// Turns a list of URLs into projects. The selection is sorted into folders, loose files, web
// addresses and entries passed over; the last are told at once and web addresses go their own way.
// Each folder and the loose files then become lists that the global view model makes into projects
// in slices. When the slices end, filesAdded selects the last folder group that received a
// project. A shared alert scope stays open across all of this, so that refusals gathered on the
// way are told together at the end.
const QString kNothingFound = QStringLiteral("no supported files found in selection");

// A new group above every stored one.
RProjectGroup storeGroupOnTop(const QString& name) {
    RProjectGroup group;
    group.groupId = UIDKit::dateTimeId();
    group.groupName = name;
    group.editMode = false;
    // Orders start at 999: without a stored group, or with stored orders below 999, the new group
    // gets 999. With stored orders 1000 and 1004 it gets 1005.
    qint64 top = 999;
    for (const RProjectGroup& g : ObjectStore::objects<RProjectGroup>())
        top = std::max(top, g.kOrder + 1);
    group.kOrder = top;
    ObjectStore::write([&](WriteTxn& t) { t.put(group); });
    return group;
}

} // namespace

void ShellState::addLocations(const QList<QUrl>& urls) {
    addFileProjects(collectImportableFiles(urls, supportedImportContentTypes()));
}

// Stops at the first file that exists but cannot be read, and its true makes the caller drop the
// whole list. A missing file passes here, since only existing ones are tested.
bool ShellState::refuseUnreadable(const QList<QUrl>& files) {
    for (const QUrl& url : files) {
        const QFileInfo info(url.toLocalFile());
        if (info.exists() && !info.isReadable()) {
            const QString alone = MText::sysCantAccessFile() + QLatin1Char(' ') + url.toString();
            // While an alert scope is open the refusal can be gathered for the common alert; a
            // false from gatherFile means it has to be shown here by itself.
            if (!m_global.services().addedFiles.gatherFile(info.fileName(), {MText::sysCantAccessFile()}, alone))
                m_port.showFailure(QString(), alone);
            return true;
        }
    }
    return false;
}

RProjectGroup ShellState::makeFolderGroup(const DirectoryImport& directory) {
    const QString path = directory.directoryURL.toLocalFile();
    QString base = QFileInfo(path).fileName();
    // QFileInfo gives an empty name for a path that ends in a slash, such as "/", so the whole
    // path serves as the name instead.
    if (base.isEmpty())
        base = path;
    QStringList taken;
    for (const RProjectGroup& g : ObjectStore::objects<RProjectGroup>())
        taken.append(g.groupName);
    const QString name = folderGroupName(base, taken);
    return m_hooks.createGroup ? m_hooks.createGroup(name) : storeGroupOnTop(name);
}

void ShellState::addWebAddresses(const QList<QUrl>& addresses) {
    if (m_hooks.addURLProjects) {
        m_hooks.addURLProjects(addresses);
        return;
    }
    // Without the downloader a URL project could never run: the user is told
    // instead, and no project is made.
    QStringList shown;
    // The user info is removed, so a name or password inside an address does not appear in the
    // alert.
    for (const QUrl& address : addresses)
        shown.append(address.toDisplayString(QUrl::RemoveUserInfo));
    LogMan::app().info(QStringLiteral("web addresses refused, no downloader: %1").arg(shown.size()));
    m_port.showFailure(QString(), Texts::textWebAddressesCannotBeAddedYetDownloadingMedia() + QStringLiteral("\n\n") +
                                      shown.join(QLatin1Char('\n')));
}

void ShellState::tellPassedOver(const QList<QUrl>& passedOver) {
    if (passedOver.isEmpty())
        return;
    QStringList shown;
    for (const QUrl& url : passedOver)
        shown.append(url.isLocalFile() ? url.toLocalFile() : url.toDisplayString(QUrl::RemoveUserInfo));
    LogMan::app().info(QStringLiteral("not added: ") + shown.join(QStringLiteral(", ")));
    m_port.showFailure(QString(), Texts::textNotAddedAsAProjectIsMadeOnlyFromAudioAndVide() + QStringLiteral("\n\n") +
                                      shown.join(QLatin1Char('\n')));
}

void ShellState::addFileProjects(const CollectedSelection& selection) {
    // Said first: what was taken may bring alerts of its own.
    tellPassedOver(selection.passedOver);
    if (selection.isEmpty()) {
        LogMan::app().warn(kNothingFound);
        return;
    }
    if (!selection.webURLs.isEmpty()) {
        LogMan::app().info(QStringLiteral("found %1 web URLs to process").arg(selection.webURLs.size()));
        addWebAddresses(selection.webURLs);
    }
    // Each folder of the selection is added on its own, to a group of its
    // own; what they refuse is told together, once the last file is made.
    auto together = std::make_shared<std::optional<AddedFilesAlerts::Scope>>();
    // Opened before the folder loop, because refuseUnreadable already gathers into it there.
    together->emplace(m_global.services().addedFiles);
    QList<GlobalViewModel::FilesToAdd> lists;
    for (const DirectoryImport& directory : selection.directories) {
        const RProjectGroup group = makeFolderGroup(directory);
        if (!refuseUnreadable(directory.files))
            lists.append({directory.files, {}, group});
    }
    // Loose files carry no group, which is how filesAdded tells them from a folder's list.
    if (!selection.files.isEmpty() && !refuseUnreadable(selection.files))
        lists.append({selection.files, {}, std::nullopt});
    const bool webURLs = !selection.webURLs.isEmpty();
    // The callback may come after the shell is gone. The selection work is skipped then, but the
    // scope is still closed so the gathered refusals are not held back.
    QPointer<ShellState> self(this);
    m_global.addProjectsInSlices(lists, [self, lists, together, webURLs](const GlobalViewModel::AddedLists& made) {
        if (self)
            self->filesAdded(lists, made, webURLs);
        together->reset();
    });
}

void ShellState::filesAdded(const QList<GlobalViewModel::FilesToAdd>& lists, const GlobalViewModel::AddedLists& made,
                            bool webURLs) {
    // Each folder's group counts what was made of it already (all, or what
    // came before a Cancel or a refused write): it was counted as it was made.
    qsizetype addedCount = 0;
    std::optional<RProjectGroup> lastGroup;
    // The last folder with a result wins: if A and B gave projects and C gave none, B is selected.
    // A list without an entry in the result counts as empty.
    for (qsizetype l = 0; l < lists.size(); ++l) {
        addedCount += made.value(l).size();
        if (lists.at(l).group && !made.value(l).isEmpty())
            lastGroup = lists.at(l).group;
    }
    if (lastGroup) {
        SettingsStore::write(SettingsKey::projectgroup_hightlight_groupid, std::optional<QString>(lastGroup->groupId));
        if (m_hooks.selectGroup)
            m_hooks.selectGroup(*lastGroup);
        if (!SettingsStore::read(SettingsKey::project_sidebar_show))
            SettingsStore::write(SettingsKey::project_sidebar_show, true);
        m_global.reloadProjects();
        if (SettingsStore::read(SettingsKey::enable_analytics))
            m_port.trackEvent(QStringLiteral("add folder project"));
    }
    // A selection that held web addresses is not logged as empty, even when no file project came
    // of it.
    if (addedCount == 0 && !webURLs)
        LogMan::app().warn(kNothingFound);
}
