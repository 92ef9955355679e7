// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPushButton>
#include <QString>
#include <QUrl>
#include <QWidget>

#include <functional>
#include <optional>

class AutomationWatcher;
class QToolButton;
class QVBoxLayout;

// The windows the automation panel opens, lent by the launch, which sets them
// all; a panel built without one (a test's) leaves out its button.
struct AutomationHooks {
    // A new template window for the project (every click opens another).
    std::function<void(const QString& projectId)> openTemplateWindow;
    // A new script editor for the project.
    std::function<void(const QString& projectId)> openScriptEditor;
    // The one LLM configuration window.
    std::function<void()> openLLMConfiguration;
    std::function<void()> openSlackSettings;
    std::function<void()> openEmailSettings;
    // A folder chosen in the folder dialog; none when cancelled.
    std::function<std::optional<QString>()> chooseFolder;
    // The write check of a folder for the project's file name, with the
    // parent folder it is reached through when given; none shows no check.
    std::function<QWidget*(const QUrl& folder, const std::optional<QUrl>& parentFolder, const QString& fileName,
                           QWidget* parent)>
        writePermissionIndicator;
};

// A folder's path for display ("~/" for the home folder), in the accent
// colour under the pointer; a click shows it in the file manager.
class FinderFolderLinkView : public QPushButton {
    Q_OBJECT
public:
    explicit FinderFolderLinkView(const QString& folderPath, QWidget* parent = nullptr);

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void paintText(bool hovering);
    QString m_path;
};

// The automation section of a project's options: a collapsible section
// whose header shows the codes of the switches that are on while folded,
// the actions menu of on/off switches, and the rows of the actions that are
// on (script, AI role, export templates and folder, e-mail). It edits only
// the project's fields, one write each; the reactions of those fields (the
// remembered choices, the linked switches) run through its watcher, for
// changes made anywhere while it is shown.
class MoSelConfAutomation : public QWidget {
    Q_OBJECT
public:
    MoSelConfAutomation(const QString& projectId, bool isInRetranscribe, AutomationHooks hooks,
                        QWidget* parent = nullptr);

    // The actions menu button (its menu holds the switches by object name).
    QToolButton* actionsButton() const { return m_actions; }
    bool isCollapsed() const;
    void setCollapsed(bool collapsed);
    QString headerDetail() const;

private:
    void scheduleRebuild();
    void rebuild();
    QWidget* buildBody();
    QWidget* actionsMenu(QWidget* parent);
    QWidget* scriptRow(QWidget* parent);
    QWidget* aiRow(QWidget* parent);
    QWidget* exportTemplateRow(QWidget* parent);
    QWidget* exportFolderRow(QWidget* parent);
    QWidget* recipientsRow(QWidget* parent);
    QWidget* contentRow(QWidget* parent);

    QString m_projectId;
    bool m_isInRetranscribe;
    AutomationHooks m_hooks;
    AutomationWatcher* m_watcher;
    QVBoxLayout* m_layout;
    QWidget* m_section = nullptr;
    QToolButton* m_actions = nullptr;
    bool m_rebuildQueued = false;
};
