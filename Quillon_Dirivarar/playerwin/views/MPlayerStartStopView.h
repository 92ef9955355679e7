// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QToolButton>

class MPlayerViewModel;
class TaskEditorViewModel;

// The play/stop button: "arrowtriangle.right.circle" while paused, else
// "stop.circle"; iconSize wide side by side, iconSizeSmall in the other
// layouts; brighter under the pointer. Never takes the keyboard focus.
class MPlayerStartStopView : public QToolButton {
    Q_OBJECT
public:
    MPlayerStartStopView(double iconSize, double iconSizeSmall, MPlayerViewModel& viewModel,
                         TaskEditorViewModel& taskEditorViewModel, QWidget* parent = nullptr);

    // The symbol shown now.
    QString symbolName() const;

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void refresh();

    double m_iconSize;
    double m_iconSizeSmall;
    MPlayerViewModel& m_player;
    TaskEditorViewModel& m_editor;
    bool m_isHover = false;
};
