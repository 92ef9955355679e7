// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RProject.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class ActivityIndicator;
class QLineEdit;
class QMenu;
class QToolButton;
class RecordViewModel;
class TaskEditorViewModel;

// The keyword monitor's options in the live options: which text is watched
// and how an alert goes out (the target menu, with the tips, the test and the
// Slack and e-mail settings), the keywords, and the e-mail recipients while
// e-mail is on. Every change is written to the project at once; nothing is
// locked while recording. Main thread.
class StreamMonitorSection : public QWidget {
    Q_OBJECT
public:
    enum class SettingsWindow { slack, email };

    StreamMonitorSection(RecordViewModel& recordViewModel, TaskEditorViewModel* editor, bool isInMainSidebar,
                         std::function<void(SettingsWindow)> openSettings, QWidget* parent = nullptr);

    // The target menu's label: the watched text's name (empty for both, which
    // shows a symbol) and the symbols of the ways switched on, in order.
    struct TargetLabel {
        QString text;
        QStringList symbols;
    };
    static TargetLabel targetLabel(const RProject& project);
    // The section header's detail: the keywords cut to 20 characters, only
    // while the section is folded and the monitor is on.
    static QString headerDetail(const RProject& project, bool collapsed);

    QToolButton* targetButton() const { return m_target; }
    QMenu* targetMenu() const { return m_menu; }
    QLineEdit* keywordsField() const { return m_keys; }
    QLineEdit* mailToField() const { return m_mailTo; }
    QWidget* mailToRow() const { return m_mailRow; }
    ActivityIndicator* testingIndicator() const { return m_testing; }

    // The menu's actions.
    void showTips();
    void testMonitor();

private:
    void refresh();
    void rebuildMenu();
    void write(const std::function<void(RProject&)>& change);

    QPointer<RecordViewModel> m_vm;
    QPointer<TaskEditorViewModel> m_editor;
    const QString m_projectId;
    const bool m_isInMainSidebar;
    std::function<void(SettingsWindow)> m_openSettings;
    RProject m_project;
    QToolButton* m_target = nullptr;
    QMenu* m_menu = nullptr;
    ActivityIndicator* m_testing = nullptr;
    QLineEdit* m_keys = nullptr;
    QWidget* m_mailRow = nullptr;
    QLineEdit* m_mailTo = nullptr;
};
