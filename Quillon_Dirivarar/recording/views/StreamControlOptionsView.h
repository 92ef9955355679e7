// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/TaskEditorViewModel.h"
#include "models/views/ModelLangSelectorNewView.h"
#include "recording/views/StreamOptionsRules.h"
#include "translation/views/TranslateEngineNewView.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

class EnginePickers;
class QToolButton;
class QVBoxLayout;
class RecordViewModel;
class TaskEditorViewModel;
struct StreamControlServices;

// What the live options borrow from the rest of the application; an unset
// hook leaves its row out.
struct StreamOptionsHooks {
    // The preset row of a live project (live presets only).
    std::function<QWidget*(const QString& projectId, QWidget* parent)> presetRow;
    // The model pickers of the Whisper variant and Parakeet engines.
    const EnginePickers* pickers = nullptr;
    // The system recognizer's language picker; isLocked tells it when a
    // recording runs.
    std::function<QWidget*(const QString& projectId, std::function<bool()> isLocked, QWidget* parent)>
        systemRecognizerLanguage;
    // Whether a locale model of the system recognizer is installed.
    std::function<bool()> systemRecognizerInstalled;
    // The model preferences at the whisper.cpp models.
    std::function<void()> openWhisperModels;
    ModelLangSelectorHooks language;
    TranslateViewHooks translation;
    // Opens the preferences window on a pane ("prefLives").
    std::function<void(const QString& paneId)> openPreferences;
};

// The live options of one project: what is recorded (the source and its
// target), which features run (live transcription, screen video, keyword
// monitor) and how each is set up, as a column of folding sections whose
// folded states are the user's, shared by every live project. Each choice is
// written to the project at once; the last choice of a feature is kept for
// new live projects. While a capture runs, the options that change what is
// recorded are locked. The column follows the project, the session and the
// settings; a project deleted while it is shown takes the column with it.
// Main thread.
class StreamControlOptionsView : public QWidget {
    Q_OBJECT
public:
    StreamControlOptionsView(StreamControlServices& services, std::shared_ptr<RecordViewModel> recordViewModel,
                             TaskEditorViewModel* editor, bool isShowPresetSelector, bool isInMainSidebar,
                             bool isInBatchSet, StreamOptionsHooks hooks, QWidget* parent = nullptr);
    ~StreamControlOptionsView() override;

    // The user's folded states, by section.
    static inline const QString targetCollapsedKey = QStringLiteral("config.record.targetCollapsed");
    static inline const QString monitorCollapsedKey = QStringLiteral("config.record.monitorCollapsed");
    static inline const QString captureVideoCollapsedKey = QStringLiteral("config.record.captureVideo");
    static inline const QString transcribeCollapsedKey = QStringLiteral("config.record.transcribe");
    static bool collapsed(const QString& key);
    // The widest the engine menu's name grows before it is cut short.
    static constexpr int maxEngineNameWidth = 150;

    StreamOptionsRules::Sections shownSections() const { return m_sections; }
    RecordViewModel& recordViewModel() const { return *m_vm; }
    // The engines the engine menu offers now.
    QList<TranscribeEngine> engineChoices() const;
    bool isShowAllFiles() const { return m_isShowAllFiles; }
    // Brings the column up to date now (it does so on the next turn by itself).
    void refreshNow();
    // Proposes a new snapshot of the live task under the default name.
    void newSnapshot();

protected:
    void showEvent(QShowEvent* event) override;

private:
    RProject project() const;
    void write(const std::function<void(RProject&)>& change);
    void scheduleRefresh();
    QString structure(const RProject& p) const;
    void rebuild(const RProject& p);
    void followChanges(const RProject& p);
    QWidget* targetSection(const RProject& p, QWidget* parent);
    QWidget* sourceMenu(const RProject& p, QWidget* parent);
    QWidget* featuresMenu(const RProject& p, QWidget* parent);
    QWidget* transcriptionSection(const RProject& p, QWidget* parent);
    QWidget* engineMenu(const RProject& p, QWidget* parent);
    QWidget* videoSection(const RProject& p, QWidget* parent);
    QWidget* filesSection(QWidget* parent);
    QWidget* knownIssueNote(const RProject& p, QWidget* parent);
    std::optional<QString> modelName(const RProject& p) const;
    bool modelMissing(const RProject& p) const;

    StreamControlServices& m_services;
    std::shared_ptr<RecordViewModel> m_vm;
    QPointer<TaskEditorViewModel> m_editor;
    const QString m_projectId;
    const bool m_isShowPresetSelector;
    const bool m_isInMainSidebar;
    const bool m_isInBatchSet;
    StreamOptionsHooks m_hooks;
    QVBoxLayout* m_column = nullptr;
    QPointer<QWidget> m_content;
    QString m_structure;
    StreamOptionsRules::Sections m_sections;
    bool m_isShowAllFiles = false;
    bool m_refreshPending = false;
    // The values last seen, so that a change is remembered once.
    std::optional<RProject> m_seen;
};

// The recording source's picker of the live editor's toolbar: the
// microphone picker for the microphone, the window picker for a program and
// the process picker for a program's audio alone, each while it is built;
// it follows the project's source. Main thread.
QWidget* makeStreamSourcePicker(std::shared_ptr<RecordViewModel> recordViewModel, QWidget* parent);
