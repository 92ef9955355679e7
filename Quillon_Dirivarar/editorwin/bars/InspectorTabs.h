// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/settings/SettingsKey.h"
#include "vocab/SettingsEnums.h"

#include <QList>
#include <QString>

class TaskEditorViewModel;

// In which kind of project an inspector tab exists.
enum class TabDisplayIn { all, projectOnly, streamOnly };

// One tab of the inspector's tab bar.
struct TabItem {
    const Setting<bool>* binding = nullptr; // its visibility switch; none when it cannot be hidden
    QString iconName;
    QString text;
    TabDisplayIn displayIn = TabDisplayIn::all;
    QString help;
    InspectorViewObject tabObj = InspectorViewObject::base;
};

// The inspector's tabs, which of them are shown, the menus that show, hide
// and pick them, the default tab and the memo tab's reveal on request.
namespace InspectorTabs {

// All ten tabs in bar order, hidden ones included.
QList<TabItem> tabs(bool isStreamProject);
// The tab exists in this kind of project and its switch, if any, is on.
bool isVisible(const TabItem& tab, bool isStreamProject);
bool existsIn(const TabItem& tab, bool isStreamProject);
// The tab's title as the default-tab button and its usage event name it.
QString title(InspectorViewObject tab);

// One entry of the tab bar's context menu or of the inspector's menu.
struct MenuEntry {
    enum class Kind { toggle, divider, setDefault, jump };
    Kind kind = Kind::toggle;
    QString iconName;
    QString text;
    InspectorViewObject tab = InspectorViewObject::base;
    const Setting<bool>* binding = nullptr;
    bool checked = false;
    bool enabled = true;
};
// The switches of the tabs that exist here, then (not in live projects) the
// default-tab button naming the current tab.
QList<MenuEntry> tabBarMenu(bool isStreamProject, InspectorViewObject current);
// One jump per visible tab; the current one, and those without a panel, disabled.
QList<MenuEntry> inspectorMenu(bool isStreamProject, InspectorViewObject current);

// Stores the current tab as the one editors open with, and notes it as a
// usage event when analytics are on.
void setCurrentAsDefault(TaskEditorViewModel& editor);

// The memo was asked to be shown: its switch goes on and it becomes the
// current tab. When `clearRequest`, the project's request is cleared. False
// when the project asks for nothing.
bool revealMemoIfAsked(TaskEditorViewModel& editor, bool clearRequest);

} // namespace InspectorTabs
