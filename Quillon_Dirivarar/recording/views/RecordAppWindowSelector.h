// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "recording/RecordTypes.h"

#include <QPointer>
#include <QWidget>

#include <optional>

class MFormLabel;
class QMenu;
class QProgressBar;
class QToolButton;
class RecordViewModel;

// What a program recording films: a window of the chosen program (the window
// row), or with "All" a display (the display row, hidden when the only
// display is chosen already). Nothing for the other sources, nor while the
// remembered program is not running. Each choice is remembered on the
// project (the window's title, the display's id). Disabled while recording.
// Main thread.
class RecordAppWindowSelector : public QWidget {
    Q_OBJECT
public:
    enum class Form { nothing, windowRow, displayRow };

    RecordAppWindowSelector(RecordViewModel& recordViewModel, bool isInStreamTopToolbar, bool isInMainSidebar,
                            QWidget* parent = nullptr);

    Form form() const { return m_form; }
    bool isInStreamTopToolbar() const { return m_isInStreamTopToolbar; }
    QToolButton* windowButton() const { return m_windowButton; }
    QMenu* windowMenu() const { return m_windowMenu; }
    QToolButton* displayButton() const { return m_displayButton; }
    QMenu* displayMenu() const { return m_displayMenu; }
    QProgressBar* refreshIndicator() const { return m_progress; }
    // The red outline asking for a window is drawn.
    bool isAskingForWindow() const { return m_asking; }
    // The refresh of the program's windows, as its menu item runs it.
    void refreshWindows();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void rebuild();
    void rememberChoices();

    QPointer<RecordViewModel> m_vm;
    const QString m_projectId;
    const bool m_isInStreamTopToolbar;
    const bool m_isInMainSidebar;
    Form m_form = Form::nothing;
    MFormLabel* m_windowRow = nullptr;
    QToolButton* m_windowButton = nullptr;
    QMenu* m_windowMenu = nullptr;
    QProgressBar* m_progress = nullptr;
    MFormLabel* m_displayRow = nullptr;
    QToolButton* m_displayButton = nullptr;
    QMenu* m_displayMenu = nullptr;
    bool m_asking = false;
    bool m_loadedOnFirstShow = false;
    std::optional<CaptureWindow> m_shownWindow;
    std::optional<CaptureDisplay> m_shownDisplay;
};
