// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shared/ui/EditedText.h"

#include <QPointer>
#include <QToolButton>
#include <QWidget>

class QLabel;
class QMenu;
class QPlainTextEdit;
class QTimer;
class QHBoxLayout;
class TaskEditorViewModel;

// The auto-scroll switch of text mode: flips stream_text_mode_auto_scroll;
// blue (light theme) or orange while on.
class BigTextAutoScrollButtonView : public QToolButton {
    Q_OBJECT
public:
    explicit BigTextAutoScrollButtonView(QWidget* parent = nullptr);
    void refresh();
};

// The bar over text mode's panes: back to the table, auto-scroll, the two
// commands of Parakeet tasks, copy and save of the document; while the
// second-text pane shows, a row of its own with copy and save of the second
// text. The pane group (second-text switch and settings menu) is shown once,
// at the end of the last row.
class BigTextTopMenubar : public QWidget {
    Q_OBJECT
public:
    explicit BigTextTopMenubar(TaskEditorViewModel& editor, QWidget* parent = nullptr);
    void refresh();
    // The settings menu as the gear button opens it.
    QMenu* settingsMenu() const { return m_settings; }

private:
    QToolButton* button(const QString& symbol, const QString& fallback, const QString& tooltip, QWidget* parent);
    void backToTranscription();

    QPointer<TaskEditorViewModel> m_editor;
    QWidget* m_mainRow = nullptr;
    QWidget* m_secondRow = nullptr;
    QWidget* m_paneGroup = nullptr;
    QHBoxLayout* m_mainLayout = nullptr;
    QHBoxLayout* m_secondLayout = nullptr;
    QToolButton* m_sentenceLines = nullptr;
    QToolButton* m_transcription = nullptr;
    QToolButton* m_paneSwitch = nullptr;
    QMenu* m_settings = nullptr;
    QAction* m_templatePane = nullptr;
    QAction* m_defaultMode = nullptr;
};

// Text mode: in place of the row table while the task's view style is the
// text editor. Under the bar, the document (the task's text result) with, on
// request, the template pane above it and the second text beside it; each
// pane writes its field as the person types. The editor model hears which of
// them has the focus, so its key handling stands aside; leaving text mode
// clears the flags. While the task records or runs, the document keeps its
// end in view (every 3 s, while auto-scroll is on). A pane edits a text only
// up to a line too long to lay out at every keystroke; the rest stays as it
// is after it.
class TaskEditorBigTextView : public QWidget {
    Q_OBJECT
public:
    explicit TaskEditorBigTextView(TaskEditorViewModel& editor, QWidget* parent = nullptr);
    QPlainTextEdit* document() const { return m_document; }
    QPlainTextEdit* templateEditor() const { return m_template; }
    QPlainTextEdit* secondText() const { return m_second; }
    QWidget* templatePane() const { return m_templatePane; }
    QToolButton* examplesButton() const { return m_examples; }
    BigTextTopMenubar* menubar() const { return m_menubar; }
    // Shows the record's fields and switches.
    void refresh();
    void scrollDocumentToEnd();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void autoScrollTick();
    void applyFonts();

    QPointer<TaskEditorViewModel> m_editor;
    BigTextTopMenubar* m_menubar = nullptr;
    QWidget* m_templatePane = nullptr;
    QToolButton* m_examples = nullptr;
    QPlainTextEdit* m_template = nullptr;
    QPlainTextEdit* m_document = nullptr;
    QPlainTextEdit* m_second = nullptr;
    EditedText m_templateHeld;
    EditedText m_documentHeld;
    EditedText m_secondHeld;
    QTimer* m_autoScroll = nullptr;
    bool m_filling = false;
};
