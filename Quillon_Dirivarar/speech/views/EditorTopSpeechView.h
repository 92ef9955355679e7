// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include <functional>

class QCheckBox;
class QLabel;
class QMenu;
class QProgressBar;
class QPushButton;
class QToolButton;
class TaskEditorViewModel;

// The speech bar above the rows while the task's speech switch is on: help,
// the switch that speaks the translation column (while it is shown), the
// language, voice and strategy menus, and Generate, which gives way to the
// run's progress while one goes. The menus write the editor model and the
// settings at once; Generate calls the launcher it is given.
class EditorTopSpeechView : public QWidget {
    Q_OBJECT
public:
    using Generate = std::function<void(TaskEditorViewModel&)>;
    EditorTopSpeechView(TaskEditorViewModel& editor, Generate generate, QWidget* parent = nullptr);

    // Reads the editor model, the task, the project and the settings again.
    void refresh();

    QToolButton* helpButton() const { return m_help; }
    QCheckBox* translationSwitch() const { return m_translation; }
    QToolButton* languageMenu() const { return m_language; }
    QToolButton* voiceMenu() const { return m_voice; }
    QToolButton* strategyMenu() const { return m_strategy; }
    QPushButton* generateButton() const { return m_generate; }
    QWidget* progress() const { return m_progress; }
    QLabel* progressText() const { return m_progressText; }

private:
    void fillLanguageMenu();
    void fillVoiceMenu();
    void fillStrategyMenu();

    TaskEditorViewModel& m_editor;
    Generate m_generateCall;
    QToolButton* m_help = nullptr;
    QCheckBox* m_translation = nullptr;
    QToolButton* m_language = nullptr;
    QToolButton* m_voice = nullptr;
    QToolButton* m_strategy = nullptr;
    QPushButton* m_generate = nullptr;
    QWidget* m_progress = nullptr;
    QProgressBar* m_spinner = nullptr;
    QLabel* m_progressText = nullptr;
};
