// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>
#include <QWidget>

class LongPressStepper;
class StepperRow;
class TaskEditorViewModel;

// The line spacing of the preview subtitles (`embed_st_line_spacing`): minus
// and plus by the host's step within its bounds, repeating while held, with
// the tips icon when asked. Stored at once, handed to the editor debounced
// and at the release.
class MPlayerFontLineSpacingLongPressView : public QWidget {
    Q_OBJECT
public:
    MPlayerFontLineSpacingLongPressView(TaskEditorViewModel& editor, bool showTips, qint64 changeStep, qint64 minValue,
                                        qint64 maxValue, QWidget* parent = nullptr);

    // The value after a signed step: a decrease stops at the lowest value, an
    // increase at the highest; each checks its own bound only.
    static qint64 nextValue(qint64 current, qint64 delta, qint64 minValue, qint64 maxValue);

    StepperRow* row() const { return m_row; }
    LongPressStepper* stepper() const { return m_stepper; }

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void showValue();

    QPointer<TaskEditorViewModel> m_editor;
    qint64 m_step;
    qint64 m_min;
    qint64 m_max;
    StepperRow* m_row;
    LongPressStepper* m_stepper;
};
