// SPDX-License-Identifier: GPL-3.0-or-later
#include "download/views/DownloadFolderSelectorView.h"

#include "data/ProjectDBHelper.h"
#include "data/RProjectGroup.h"
#include "download/SubFolderLabels.h"
#include "download/UniTexts.h"
#include "download/UniYT.h"
#include "download/views/ClickableText.h"
#include "pipeline/ProjectGroupViewModel.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Download.h"
#include "settings/SettingsKeys_General.h"
#include "shared/LogMan.h"
#include "shared/ui/MenuBarModifiers.h"
#include "shared/ui/ValueBinding.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"
#include "velkkit/URLExt.h"

#include <QActionGroup>
#include <QHBoxLayout>
#include <QMenu>
#include <QToolButton>

namespace {

// The menu rows follow the order of this array. A scheme left out could not be picked, and if it
// were the stored one no row would be checked.
constexpr RSaveToSubFolderType allTypes[] = {
    RSaveToSubFolderType::none,     RSaveToSubFolderType::mm,        RSaveToSubFolderType::mmdd,
    RSaveToSubFolderType::mm_dd,    RSaveToSubFolderType::yyyyMM,    RSaveToSubFolderType::yyyy_mm,
    RSaveToSubFolderType::yyyyMMdd, RSaveToSubFolderType::yyyyMM_dd, RSaveToSubFolderType::yyyy_mm_dd,
};

} // namespace

QString DownloadFolderSelectorView::subFolderLabel(RSaveToSubFolderType type) {
    return SubFolderLabels::label(type);
}

// Builds the widgets once and wires the inputs that can change the shown folder: the group list,
// the folder setting and the scheme setting. A change that affects cached members goes through
// sync(), which reloads them and ends in refresh(). A change of text alone goes straight to
// refresh(). The menu stays empty until it is about to open.
DownloadFolderSelectorView::DownloadFolderSelectorView(ProjectGroupViewModel& groups, Hooks hooks, QWidget* parent)
    : QWidget(parent), m_groups(groups), m_hooks(std::move(hooks)), m_currentSaveToFolder(MText::sysUnset()),
      m_groupName(new ClickableText(QString(), this)), m_folder(new ClickableText(QStringLiteral("📁"), this)),
      m_menu(new QToolButton(this)) {
    setObjectName(QStringLiteral("DownloadFolderSelectorView"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(4, 0, 4, 4);
    row->setSpacing(4);
    m_groupName->setObjectName(QStringLiteral("saveFolderGroupName"));
    m_groupName->setPointSize(9);
    m_groupName->setColors(palette().color(QPalette::PlaceholderText), QColor());
    connect(m_groupName, &ClickableText::clicked, this, &DownloadFolderSelectorView::groupNameClicked);
    row->addWidget(m_groupName);
    auto* pair = new QHBoxLayout;
    pair->setSpacing(0);
    m_folder->setObjectName(QStringLiteral("saveFolderIcon"));
    m_folder->setColors(QColor(QStringLiteral("#0a84ff")), QColor(QStringLiteral("#30d158")));
    m_folder->setToolTip(MText::sysOpenFolderInFinderApp());
    connect(m_folder, &ClickableText::clicked, this, &DownloadFolderSelectorView::showFolder);
    pair->addWidget(m_folder);
    m_menu->setObjectName(QStringLiteral("saveFolderMenu"));
    m_menu->setPopupMode(QToolButton::InstantPopup);
    // QToolButton::setMenu() does not take ownership, so the button is also made the parent and
    // deletes the menu with itself.
    m_menu->setMenu(new QMenu(m_menu));
    QFont small = m_menu->font();
    small.setPointSizeF(9);
    m_menu->setFont(small);
    MenuBarButtonModifier{.isMenu = true}.apply(m_menu);
    // The rows are built each time the menu opens, so the check mark reflects the scheme in force
    // at that moment.
    connect(m_menu->menu(), &QMenu::aboutToShow, this, &DownloadFolderSelectorView::fillMenu);
    pair->addWidget(m_menu);
    row->addLayout(pair);

    connect(&m_groups, &ProjectGroupViewModel::changed, this, &DownloadFolderSelectorView::sync);
    // The folder setting is copied into m_currentSaveToFolder, so a change needs sync() and not
    // just new text.
    ValueBinding<QString>::setting(SettingsKey::plugin_downloader_save_folder).observe(this, [this] { sync(); });
    // Nothing here caches the scheme setting: subFolderType() reads it on demand, so redrawing is
    // enough.
    ValueBinding<RSaveToSubFolderType>::setting(SettingsKey::plugin_downloader_save_folder_sub_type)
        .observe(this, [this] { refresh(); });
    // Has to come after the widgets are made, because refresh() writes to m_groupName and m_menu.
    sync();
}

// Asks the store and not the copy held by m_groups, which may lag behind a write. The answer is
// false without a group, for a group no longer stored and for one whose saveToFolder is absent.
// Only presence is tested, so an empty folder text still counts as the group's own.
bool DownloadFolderSelectorView::groupHasOwnFolder() const {
    if (!m_groupId)
        return false;
    const auto group = ObjectStore::object<RProjectGroup>(*m_groupId);
    return group && group->saveToFolder;
}

RSaveToSubFolderType DownloadFolderSelectorView::subFolderType() const {
    // A group's scheme applies to the group's own folder; a group without one
    // follows the base folder and its scheme, as its new projects do.
    return groupHasOwnFolder() ? m_groupType : SettingsStore::read(SettingsKey::plugin_downloader_save_folder_sub_type);
}

QString DownloadFolderSelectorView::destinationText() const {
    // The rule the insertion of a URL project applies, so the text is where
    // the next download goes.
    QString base = SettingsStore::read(SettingsKey::plugin_downloader_save_folder);
    if (m_groupId)
        if (const auto group = ObjectStore::object<RProjectGroup>(*m_groupId); group && group->saveToFolder)
            base = *group->saveToFolder;
    return ProjectDBHelper::datedSaveFolder(base, subFolderType(), QDate::currentDate());
}

// Applies the edit to the stored group in one write. A store error is logged and not passed on, so
// a caller that must know the outcome has to read the group back, as chooseBaseFolder() does.
void DownloadFolderSelectorView::storeGroup(const std::function<void(RProjectGroup&)>& edit) {
    if (!m_groupId)
        return;
    // A copy, so the write and the comparison below use the same id even if m_groupId is reset in
    // between.
    const QString id = *m_groupId;
    try {
        ObjectStore::write([&](WriteTxn& t) { t.modify<RProjectGroup>(id, edit); });
    } catch (const ObjectStoreError& error) {
        LogMan::app().error(QStringLiteral("the group's save folder could not be stored: ") + error.message());
        return;
    }
    // New projects read the selected group from the list's copy: keep it current.
    if (m_groups.selectedGroup && m_groups.selectedGroup->groupId == id)
        if (const auto fresh = ObjectStore::object<RProjectGroup>(id))
            m_groups.selectedGroup = fresh;
}

// Reloads the cached group id, folder and scheme from the selection, then redraws. The cached
// values have to be set before refresh(), which works from m_groupId and, through subFolderType(),
// from m_groupType.
void DownloadFolderSelectorView::sync() {
    const auto selected = m_groups.selectedGroup;
    const std::optional<QString> id = selected ? std::optional<QString>(selected->groupId) : std::nullopt;
    if (!id) {
        m_groupId.reset();
        m_currentSaveToFolder = SettingsStore::read(SettingsKey::plugin_downloader_save_folder);
        refresh();
        return;
    }
    const bool changedGroup = m_groupId != id;
    m_groupId = id;
    auto group = ObjectStore::object<RProjectGroup>(*id);
    // The selection can name a group the store no longer holds. Dropping the id makes
    // destinationText() and subFolderType() fall back to the settings.
    if (!group) {
        m_groupId.reset();
        refresh();
        return;
    }
    // A group without a folder of its own keeps following the base folder:
    // showing it here does not pin it to the folder of the moment (its new
    // projects would otherwise ignore later changes of the base folder).
    m_currentSaveToFolder =
        group->saveToFolder ? *group->saveToFolder : SettingsStore::read(SettingsKey::plugin_downloader_save_folder);
    if (changedGroup || group)
        m_groupType = group->subFolderType;
    refresh();
}

// Redraws from the store and the cached members without changing them. The group name is hidden
// when there is no stored group to name.
void DownloadFolderSelectorView::refresh() {
    const auto group = m_groupId ? ObjectStore::object<RProjectGroup>(*m_groupId) : std::nullopt;
    m_groupName->setVisible(group.has_value());
    m_groupName->setText(group ? group->groupName : QString());
    m_menu->setText(destinationText());
    m_menu->setToolTip(QStringLiteral("🔄") + UniTexts::textClickToChangeDownloadFolder() + QStringLiteral("\n\n✨") +
                       Texts::textDifferentProjectGroupsCanConfigureTheirOwnFi());
}

// Rebuilds the rows: first the folder choice, then one checkable row per scheme.
void DownloadFolderSelectorView::fillMenu() {
    QMenu* menu = m_menu->menu();
    menu->clear();
    menu->setToolTipsVisible(true);
    QAction* change =
        menu->addAction(UniTexts::textChangeBaseLocation(), this, &DownloadFolderSelectorView::chooseBaseFolder);
    change->setObjectName(QStringLiteral("changeBaseLocation"));
    change->setToolTip(m_menu->toolTip());
    menu->addSection(UniTexts::textSubfolders());
    // An action group is exclusive by default, so checking one scheme unchecks the previous one.
    auto* choices = new QActionGroup(menu);
    const RSaveToSubFolderType current = subFolderType();
    for (const RSaveToSubFolderType type : allTypes) {
        QAction* action = menu->addAction(subFolderLabel(type));
        action->setCheckable(true);
        action->setChecked(type == current);
        choices->addAction(action);
        // The triggered signal comes from activating a row and not from setChecked(), so filling
        // the menu writes nothing.
        connect(action, &QAction::triggered, this, [this, type] { setSubFolderType(type); });
    }
}

// Stores the scheme beside the folder it applies to. A group with its own folder gets the scheme
// itself; otherwise the shared setting changes, and with it what other followers of the base
// folder use.
void DownloadFolderSelectorView::setSubFolderType(RSaveToSubFolderType type) {
    if (groupHasOwnFolder()) {
        // subFolderType() answers from this cached value for such a group, so it must be updated
        // before refresh().
        m_groupType = type;
        storeGroup([type](RProjectGroup& g) { g.subFolderType = type; });
        refresh();
        return;
    }
    SettingsStore::write(SettingsKey::plugin_downloader_save_folder_sub_type, type);
    refresh();
}

void DownloadFolderSelectorView::chooseBaseFolder() {
    if (!m_hooks.chooseFolder)
        return;
    const auto chosen = m_hooks.chooseFolder();
    if (!chosen)
        return;
    // Stored in the tilde form; showFolder() expands it again before handing it on.
    const QString path = URL::tildePath(*chosen);
    if (m_groupId) {
        // Only this group's folder: other groups and the global folder keep theirs.
        storeGroup([&](RProjectGroup& g) { g.saveToFolder = path; });
        // Read back instead of reusing path, so that after a failed write the old folder is kept.
        // A group that has none, or is gone, gives the unset text.
        const auto group = ObjectStore::object<RProjectGroup>(*m_groupId);
        m_currentSaveToFolder = group && group->saveToFolder ? *group->saveToFolder : MText::sysUnset();
        refresh();
        return;
    }
    SettingsStore::write(SettingsKey::plugin_downloader_save_folder, path);
    m_currentSaveToFolder = path;
    refresh();
}

void DownloadFolderSelectorView::showFolder() {
    QString folder;
    if (m_groupId) {
        const auto group = ObjectStore::object<RProjectGroup>(*m_groupId);
        if (!group || !group->saveToFolder)
            return;
        folder = *group->saveToFolder;
    } else {
        folder = SettingsStore::read(SettingsKey::plugin_downloader_save_folder);
    }
    // Passes on the base folder without the dated part that destinationText() adds. An empty
    // folder is not sent to the file manager.
    if (m_hooks.selectInFinder && !folder.isEmpty())
        m_hooks.selectInFinder(OnlineMedia::UniYT::expandTilde(folder));
}

// Flips the sidebar's visibility setting, so a stored true becomes false. With
// plugin_project_sidebar off the click does nothing.
void DownloadFolderSelectorView::groupNameClicked() {
    if (!SettingsStore::read(SettingsKey::plugin_project_sidebar))
        return;
    SettingsStore::write(SettingsKey::project_sidebar_show, !SettingsStore::read(SettingsKey::project_sidebar_show));
}
