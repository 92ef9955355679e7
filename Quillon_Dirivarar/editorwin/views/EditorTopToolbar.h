// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editorwin/EditorMenuPlans.h"
#include "editorwin/views/EditorWinHooks.h"
#include "platform/settings/SettingsStore.h"

#include <QPointer>
#include <QWidget>

class PipelineClock;
class QHBoxLayout;
class QLineEdit;
class QMenu;
class QToolButton;

// The row of controls above the editor's rows: the text-view and zen
// switches, the search and replace bar, the translate button, the segment
// filter's chip, the view toggles and the export, tools and view menus.
// It keeps nothing of its own: each control reads and writes the task, the
// project, a setting or the editor model. Main thread.
class EditorTopToolbar : public QWidget {
    Q_OBJECT
public:
    EditorTopToolbar(TaskEditorViewModel& editor, PipelineClock& clock, const EditorWinHooks& hooks,
                     bool& translationHint, bool& translationHint2, QWidget* parent = nullptr);

    // The widgets tests and the window reach.
    QLineEdit* keywordField() const { return m_keyword; }
    QLineEdit* replaceField() const { return m_replace; }
    QWidget* filteringChip() const { return m_filterChip; }
    QToolButton* translateButton() const { return m_translate; }
    QToolButton* exportMenuButton() const { return m_exportButton; }
    QToolButton* viewMenuButton() const { return m_viewButton; }

    // Fills a menu from a plan; a chosen entry calls run with its entry.
    static void fillMenu(QMenu& menu, const EditorMenuPlan& plan,
                         const std::function<void(const EditorMenuEntry&, const QString& value)>& run);

    // Runs an export menu entry: the saves ask where to write (through the
    // editor's port) and report a failed write; the audio-only MP4 asks for a
    // folder and runs on the window's export runner.
    void runExportEntry(const EditorMenuEntry& entry);
    void exportWithTemplate(const QString& templateId);
    void runViewEntry(const EditorMenuEntry& entry, const QString& value);
    void runSearchEntry(const EditorMenuEntry& entry);

    // Reads the editor's state into the controls.
    void refresh();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyModePair();
    QToolButton* addButton(QHBoxLayout* row, const QString& symbol, const QString& text, const QString& toolTip,
                           std::function<void()> action);
    void search();
    void replace();
    void runHook(const QString& id, const QString& argument = {});
    void saveSrt(int mode);
    void saveWordTimestamps();
    void exportAudioMp4(bool toLatestFolder);
    void taskShowText1Changed(bool showText1);

    TaskEditorViewModel& m_editor;
    PipelineClock& m_clock;
    const EditorWinHooks& m_hooks;
    bool& m_hint;
    bool& m_hint2;
    bool m_lastShowText1 = false;
    bool m_lastSearchFocusMark = false;
    bool m_lastFindMode = true;
    bool m_lastReplaceMode = false;
    QToolButton* m_textView = nullptr;
    QToolButton* m_zen = nullptr;
    QToolButton* m_searchMenuButton = nullptr;
    QLineEdit* m_keyword = nullptr;
    QToolButton* m_searchButton = nullptr;
    QLineEdit* m_replace = nullptr;
    QToolButton* m_replaceButton = nullptr;
    QToolButton* m_translate = nullptr;
    class QLabel* m_hintHand = nullptr;
    QWidget* m_filterChip = nullptr;
    class QLabel* m_filterText = nullptr;
    QToolButton* m_thumbnail = nullptr;
    QToolButton* m_speech = nullptr;
    QToolButton* m_speaker = nullptr;
    QToolButton* m_retranscribe = nullptr;
    QToolButton* m_exportButton = nullptr;
    QToolButton* m_toolsButton = nullptr;
    QToolButton* m_viewButton = nullptr;
    QList<SettingsObservation> m_observations;
};
