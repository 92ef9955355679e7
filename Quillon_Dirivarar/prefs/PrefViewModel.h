// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RProject.h"

#include <QList>
#include <QObject>
#include <QString>

#include <optional>

// The state the preferences share with each other and with views elsewhere:
// the selected pane of the preferences window, the choices of the translation
// engines' concurrent-request pickers, the texts of the LLM translator test
// and the settings project ("sys.compile"), a system project whose
// translation fields hold the application-wide automatic-translation choice.
//
// One per process, made by the launch on first use after the database is set
// up; nothing of it is stored, so every launch starts on the general pane.
// Main thread only.
class PrefViewModel : public QObject {
    Q_OBJECT
public:
    static constexpr const char* settingsProjectId = "sys.compile";

    // Reads the settings project, creating it when the database lacks it,
    // and fills its empty automatic-translation languages from the languages
    // last chosen (latest_auto_trans_from, latest_auto_trans_to). A language
    // already set is kept, and an empty setting writes nothing.
    explicit PrefViewModel(QObject* parent = nullptr);
    ~PrefViewModel() override;

    // 1 to 5.
    const QList<int>& deeplThreadsNums() const { return m_deeplThreadsNums; }

    // The pane identifier ("prefGenerate" at first); any string is taken, an
    // unknown one selects no pane.
    const QString& selectedTab() const { return m_selectedTab; }
    // Publishes every assignment, also of the pane already selected.
    void setSelectedTab(const QString& tab);

    const QString& translateTestInstructionText() const { return m_instruction; }
    const QString& translateTestTemplateText() const { return m_template; }
    const QString& translateTestResultText() const { return m_result; }
    void setTranslateTestInstructionText(const QString& text);
    void setTranslateTestTemplateText(const QString& text);
    void setTranslateTestResultText(const QString& text);

    // The settings project as read at construction, or as last refreshed.
    const RProject& sysCompileProject() const { return m_sysCompileProject; }
    // Reads it again after a write elsewhere, and publishes it.
    void refreshSysCompileProject();

    // The user project created last (not deleted, not a system project);
    // none when there is none. The LLM translator test runs on it.
    static std::optional<RProject> projectForGptTest();

signals:
    void selectedTabChanged(const QString& tab);
    void translateTestTextsChanged();
    void sysCompileProjectChanged();

private:
    QList<int> m_deeplThreadsNums{1, 2, 3, 4, 5};
    QString m_selectedTab;
    QString m_instruction;
    QString m_template;
    QString m_result;
    RProject m_sysCompileProject;
};
