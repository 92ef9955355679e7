// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/settings/SettingsKey.h"
#include "prefs/views/PrefDownload.h"

#include <QHash>
#include <QWidget>

class GlobalShortcuts;
class QCheckBox;
class QComboBox;
class QKeySequenceEdit;
class QLabel;
class QPushButton;

// The plug-in pane: five optional features, each in a box with its switch:
// the online-media downloader (with the download settings while it is on;
// the main window's toolbar follows the switch by itself), JavaScript
// processing (with the script editor's button), the realtime voice API, the
// Deepgram service and the global shortcuts (with their form: the live
// project to open, tiny mode and the two shortcut recorders). Each switch
// only writes its setting; the pane follows the settings wherever they
// change, and the live project picker follows the live projects.
class PrefPluginView : public QWidget {
    Q_OBJECT
public:
    struct Hooks {
        PrefDownload::Hooks download;
        // The shortcuts the recorders change; none: global shortcuts are
        // unavailable and the recorders say so.
        GlobalShortcuts* shortcuts = nullptr;
        // Opens the script editor over the latest task of the newest
        // project (nothing when no project has a task); none: the JavaScript
        // box's button says the editor is not there.
        std::function<void()> openScriptEditor;
    };

    explicit PrefPluginView(Hooks hooks, QWidget* parent = nullptr);

    QCheckBox* downloaderSwitch() const { return m_switches.value(QStringLiteral("plugin_download_v2")); }
    // The switch of a box by its setting's name.
    QCheckBox* switchFor(const QString& setting) const { return m_switches.value(setting); }
    // The download settings while the downloader is on; null otherwise.
    PrefDownload* downloadSettings() const { return m_download; }
    // The script editor's button in the JavaScript box's title row.
    QPushButton* scriptEditorButton() const { return m_scriptEditor; }
    // The global shortcuts' form, shown while they are switched on.
    QWidget* shortcutForm() const { return m_shortcutForm; }
    QComboBox* projectPicker() const { return m_projectPicker; }
    QLabel* projectInfoIcon() const { return m_projectInfo; }
    QCheckBox* tinySwitch() const { return m_tiny; }
    // The recorder of a shortcut name, and the line under the recorders
    // that says why a combination does not work.
    QKeySequenceEdit* recorder(const QString& name) const { return m_recorders.value(name); }
    QLabel* shortcutMessage() const { return m_shortcutMessage; }

private:
    QWidget* addBox(QLayout* boxes, const QString& title, const Setting<bool>& setting, const QString& explanation,
                    QWidget* titleAccessory, QWidget* body);
    QWidget* makeShortcutForm();
    void refresh();
    void refillProjects();
    void selectStoredProject();
    void refreshRecorders(const QString& message = {});

    PrefDownload::Hooks m_downloadHooks;
    GlobalShortcuts* m_shortcuts = nullptr;
    QHash<QString, QCheckBox*> m_switches;
    QList<QPair<const Setting<bool>*, QCheckBox*>> m_boxSettings;
    QWidget* m_downloadBox = nullptr;
    PrefDownload* m_download = nullptr;
    QPushButton* m_scriptEditor = nullptr;
    // A pane lent no script editor (a test's) shows no button for it.
    bool m_hasScriptEditor = false;
    QWidget* m_shortcutForm = nullptr;
    QComboBox* m_projectPicker = nullptr;
    QLabel* m_projectInfo = nullptr;
    QCheckBox* m_tiny = nullptr;
    QHash<QString, QKeySequenceEdit*> m_recorders;
    QLabel* m_shortcutMessage = nullptr;
};
