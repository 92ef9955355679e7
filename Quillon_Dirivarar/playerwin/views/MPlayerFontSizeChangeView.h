// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>
#include <QWidget>

class LongPressStepper;
class StepperRow;
class TaskEditorViewModel;

// The fixed size of the preview subtitles (`embed_st_font_size`): minus and
// plus in steps of 2 between 10 and 100 (200 for video wider than 3000
// pixels), repeating while held. Each step is stored at once; the editor
// rewrites and reloads its preview subtitles only once the size settles
// (debounced) and at the release. The video width is the editor's project's,
// read at each step.
class MPlayerFontSizeChangeView : public QWidget {
    Q_OBJECT
public:
    static constexpr qint64 kStep = 2;
    static constexpr qint64 kLowest = 10;
    MPlayerFontSizeChangeView(TaskEditorViewModel& editor, QWidget* parent = nullptr);

    static qint64 highest(double videoWidth) { return videoWidth > 3000 ? 200 : 100; }
    // The size after one step. Each direction checks its own bound only, and
    // plus never lowers a size already above the bound.
    static qint64 nextSize(qint64 current, qint64 delta, double videoWidth);

    StepperRow* row() const { return m_row; }
    LongPressStepper* stepper() const { return m_stepper; }

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void showValue();

    QPointer<TaskEditorViewModel> m_editor;
    StepperRow* m_row;
    LongPressStepper* m_stepper;
};
