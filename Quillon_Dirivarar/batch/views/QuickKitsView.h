// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "vocab/PersistedEnums.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <optional>

class KitsViewModel;
class QLabel;
class QPushButton;
class QToolButton;
class QVBoxLayout;
class TaskEditorViewModel;
struct RKit;

// The quick kits panel of an editor: a header with the running kit job (a
// spinner, its name and state) and the hammer button that opens a new kits
// window, then one row per kit the editor lists, with its name, parameter,
// description and run button. Shown, and whenever the task switches between
// table and text mode, it sets the kit list's filter for the editor's mode.
class QuickKitsView : public QWidget {
    Q_OBJECT
public:
    QuickKitsView(KitsViewModel& kits, TaskEditorViewModel& editor, bool isStreamProject, QWidget* parent = nullptr);

    // Runs the kit on the panel's editor.
    void run(const RKit& kit);
    // Opens a new kits window in front.
    void openKitsWindow();

    const std::optional<QString>& hoveredKitId() const { return m_hoveredKitId; }
    void setHoveredKitId(const std::optional<QString>& kitKey);
    QToolButton* hammerButton() const { return m_hammer; }
    QList<QPushButton*> runButtons() const;
    QWidget* kitRow(const QString& kitKey) const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void reloadFilter();
    void rebuildRows();
    void refreshRunning();
    QWidget* makeRow(const RKit& kit);

    KitsViewModel& m_kits;
    QPointer<TaskEditorViewModel> m_editor;
    bool m_isStreamProject;
    std::optional<QString> m_hoveredKitId;
    std::optional<RTaskViewStyle> m_shownStyle;
    QWidget* m_running = nullptr;
    QWidget* m_spinner = nullptr;
    QLabel* m_runningText = nullptr;
    QToolButton* m_hammer = nullptr;
    QWidget* m_list = nullptr;
    QVBoxLayout* m_rows = nullptr;
};
