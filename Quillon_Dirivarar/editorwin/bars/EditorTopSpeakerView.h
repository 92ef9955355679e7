// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RTask.h"
#include "editorwin/bars/SpeakerBarModel.h"

#include <QWidget>

#include <functional>

class QHBoxLayout;
class QLineEdit;
class QToolButton;
class TaskEditorViewModel;

// The speaker bar above the rows: one button per commonly used speaker name
// (gives the selected rows that name), the field that edits that list, the
// group that renames a speaker in the rows, and the two ways to diarize.
class EditorTopSpeakerView : public QWidget {
    Q_OBJECT
public:
    EditorTopSpeakerView(TaskEditorViewModel& editor, const RTask& task, QWidget* parent = nullptr);

    SpeakerBarModel& model() { return m_model; }
    // Rebuilds the speaker buttons and menus from the model and the task.
    void reload();
    // Shows whether the built-in diarization runs now.
    void setDiarizationProcessing(bool processing);

    // Makes the outside-script panel the diarization button opens (a window
    // below the anchor, shown by the bar); without one the bar shows the
    // command line alone.
    using ScriptPanelFactory = std::function<QWidget*(TaskEditorViewModel&, QWidget* anchor)>;
    void setScriptPanelFactory(ScriptPanelFactory factory) { m_scriptPanel = std::move(factory); }
    // The on-device run when the method is the built-in one and the toolkit
    // can run here; otherwise the outside-script panel.
    bool opensScriptPanel() const;

    QLineEdit* fromField() const { return m_from; }
    QLineEdit* toField() const { return m_to; }

signals:
    // The built-in diarization was asked for (and started).
    void diarizationRequested();

private:
    void buildSpeakerButtons();
    void buildMenus();
    void updateDiarization();
    void showScriptCommand();

    TaskEditorViewModel& m_editor;
    RTask m_task;
    SpeakerBarModel m_model;
    QHBoxLayout* m_speakerRow = nullptr;
    QWidget* m_listEditor = nullptr;
    QLineEdit* m_list = nullptr;
    QLineEdit* m_from = nullptr;
    QLineEdit* m_to = nullptr;
    QToolButton* m_fromMenu = nullptr;
    QToolButton* m_toMenu = nullptr;
    QWidget* m_diarization = nullptr;
    QToolButton* m_diarizeButton = nullptr;
    QWidget* m_diarizeProgress = nullptr;
    bool m_processing = false;
    ScriptPanelFactory m_scriptPanel;
};
