// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>
#include <QWidget>

class StepperRow;
class TaskEditorViewModel;

// The scale of the preview subtitles (`embed_st_font_scale`): minus and plus
// by 0.1 between 0.5 and 2.0, each click stored and handed to the editor at
// once. A step lands on the tenth itself (1.0 + 0.1 gives the double nearest
// 1.1), so repeated steps never drift off the scale's table.
class MPlayerFontScaleChangeView : public QWidget {
    Q_OBJECT
public:
    static constexpr double kLowest = 0.5;
    static constexpr double kHighest = 2.0;
    MPlayerFontScaleChangeView(TaskEditorViewModel& editor, QWidget* parent = nullptr);

    static double nextScale(double scale, bool up);

    StepperRow* row() const { return m_row; }
    void step(bool up);

private:
    void showValue();

    QPointer<TaskEditorViewModel> m_editor;
    StepperRow* m_row;
};
