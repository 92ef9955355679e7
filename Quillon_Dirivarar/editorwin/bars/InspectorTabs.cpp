// SPDX-License-Identifier: GPL-3.0-or-later
#include "editorwin/bars/InspectorTabs.h"

#include "data/RProject.h"
#include "editor/EditorPort.h"
#include "editor/TaskEditorViewModel.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Editor.h"
#include "settings/SettingsKeys_General.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"

namespace InspectorTabs {

// Decides which inspector tabs exist, which are shown, and what the two menus offer, from one
// table built anew at each call. The table's order is the order of the bar and of both menus.
// existsIn() filters by kind of project, and isVisible() adds the tab's stored switch. The
// functions that change something write the settings or the editor's inspectorView, and the memo
// reveal then emits the editor's changed signal so that the views follow.
QList<TabItem> tabs(bool isStreamProject) {
    using enum InspectorViewObject;
    namespace K = SettingsKey;
    // A null first field means the tab has no switch: the base and files tabs cannot be hidden and
    // get no entry in the switch menu. The base tab keeps its identity in both kinds of project
    // and differs only in icon and text.
    return {
        {nullptr, isStreamProject ? QStringLiteral("record.circle") : QStringLiteral("play.rectangle"),
         isStreamProject ? MText::sysOptions() : MText::sysPreview(), TabDisplayIn::all, QString(), base},
        {nullptr, QStringLiteral("folder"), MText::sysFiles(), TabDisplayIn::streamOnly, QString(), files},
        {&K::inspector_tab_edit, QStringLiteral("pencil"), MText::sysEdit(), TabDisplayIn::projectOnly,
         Texts::textShortcuts() + QStringLiteral(" - e"), quickEditor},
        {&K::inspector_tab_chapters, QStringLiteral("list.number"), Texts::textChapters(), TabDisplayIn::projectOnly,
         QString(), chapters},
        {&K::inspector_tab_subtitle, QStringLiteral("character.textbox"), Texts::textSubtitle(),
         TabDisplayIn::projectOnly, QString(), subtitleStyle},
        {&K::inspector_tab_export, QStringLiteral("shippingbox"), Texts::textExport(), TabDisplayIn::projectOnly,
         QString(), export_},
        {&K::inspector_tab_memo, QStringLiteral("doc.append"), MText::sysMemo(), TabDisplayIn::all, QString(), memo},
        {&K::inspector_tab_chat, QStringLiteral("bubble.left"), MText::sysChat(), TabDisplayIn::all, QString(),
         llmchat},
        {&K::inspector_tab_llmrole, QStringLiteral("brain.head.profile"), QStringLiteral("LLM"), TabDisplayIn::all,
         Texts::textShortcuts() + QStringLiteral(" - l"), llmRole},
        {&K::inspector_tab_kits, QStringLiteral("hammer"), Texts::textKits(), TabDisplayIn::all, QString(), kits},
    };
}

// Looks at the kind of project alone and ignores the switch, so the switch menu can still list a
// tab that is turned off. For example, a projectOnly tab gives false when isStreamProject is true,
// whatever its switch says.
bool existsIn(const TabItem& tab, bool isStreamProject) {
    if (tab.displayIn == TabDisplayIn::projectOnly && isStreamProject)
        return false;
    if (tab.displayIn == TabDisplayIn::streamOnly && !isStreamProject)
        return false;
    return true;
}

bool isVisible(const TabItem& tab, bool isStreamProject) {
    if (!existsIn(tab, isStreamProject))
        return false;
    // The null test has to come first, because a tab without a switch has no setting to read.
    return !tab.binding || SettingsStore::read(*tab.binding);
}

// Kept apart from the texts in tabs(), since some differ: memo, subtitleStyle and export_ have
// their own wording here, and base is Preview even in a live project, where the tab itself says
// Options.
QString title(InspectorViewObject tab) {
    switch (tab) {
    case InspectorViewObject::base:
        return MText::sysPreview();
    case InspectorViewObject::files:
        return MText::sysFiles();
    case InspectorViewObject::llmRole:
        return QStringLiteral("LLM");
    case InspectorViewObject::llmchat:
        return MText::sysChat();
    case InspectorViewObject::chapters:
        return Texts::textChapters();
    case InspectorViewObject::quickEditor:
        return MText::sysEdit();
    case InspectorViewObject::memo:
        return Texts::textProjectMemo();
    case InspectorViewObject::kits:
        return Texts::textKits();
    case InspectorViewObject::subtitleStyle:
        return Texts::textSubtitleStyle();
    case InspectorViewObject::export_:
        return MText::sysExport();
    }
    return QString();
}

// In a normal project this gives eight switches, a divider and the default button, ten entries in
// all. In a live project only memo, chat, LLM and kits pass the filter, so four entries are left.
QList<MenuEntry> tabBarMenu(bool isStreamProject, InspectorViewObject current) {
    QList<MenuEntry> entries;
    for (const TabItem& tab : tabs(isStreamProject)) {
        if (!tab.binding || !existsIn(tab, isStreamProject))
            continue;
        // Hidden tabs are listed too, unchecked; otherwise a tab once turned off could not be
        // turned on again from this menu.
        entries.append({MenuEntry::Kind::toggle, tab.iconName, tab.text, tab.tabObj, tab.binding,
                        SettingsStore::read(*tab.binding), true});
    }
    if (!isStreamProject) {
        entries.append({MenuEntry::Kind::divider});
        entries.append({MenuEntry::Kind::setDefault, QStringLiteral("star"),
                        Texts::textSetCurrentAsDefault() + QStringLiteral(" --> ") + title(current), current});
    }
    return entries;
}

// Hidden tabs are left out here, unlike in tabBarMenu(). The current tab stays in the list but is
// disabled, as a jump to it would change nothing.
QList<MenuEntry> inspectorMenu(bool isStreamProject, InspectorViewObject current) {
    QList<MenuEntry> entries;
    for (const TabItem& tab : tabs(isStreamProject))
        if (isVisible(tab, isStreamProject))
            entries.append(
                {MenuEntry::Kind::jump, tab.iconName, tab.text, tab.tabObj, nullptr, false, tab.tabObj != current});
    return entries;
}

void setCurrentAsDefault(TaskEditorViewModel& editor) {
    // The setting is written whether or not analytics are on; only the event depends on that
    // switch.
    SettingsStore::write(SettingsKey::inspector_default_tab, editor.inspectorView);
    if (SettingsStore::read(SettingsKey::enable_analytics))
        editor.services().port.trackEvent(QStringLiteral("Set DefTab - ") + title(editor.inspectorView), false);
}

bool revealMemoIfAsked(TaskEditorViewModel& editor, bool clearRequest) {
    const auto project = ObjectStore::object<RProject>(editor.project().projectId);
    // A project that is no longer stored counts as one that asks for nothing.
    if (!project || !project->showMemo)
        return false;
    // Written only when it is off, so a switch that is already on causes no needless write.
    if (!SettingsStore::read(SettingsKey::inspector_tab_memo))
        SettingsStore::write(SettingsKey::inspector_tab_memo, true);
    editor.inspectorView = InspectorViewObject::memo;
    // With the request left in place, a later call finds it again and reveals the memo once more.
    // Callers that only react to a record change pass false and leave the clearing to the next
    // show.
    if (clearRequest) {
        ObjectStore::write([&](WriteTxn& txn) {
            // The record is read again inside the transaction, so the update starts from what is
            // stored at that moment and not from the copy read above. If the project has vanished
            // meanwhile, nothing is written.
            if (auto stored = ObjectStore::object<RProject>(project->projectId)) {
                stored->showMemo = false;
                txn.update(*stored);
            }
        });
    }
    // Comes after inspectorView is set, because the listeners read the new tab from it.
    emit editor.changed();
    return true;
}

} // namespace InspectorTabs
