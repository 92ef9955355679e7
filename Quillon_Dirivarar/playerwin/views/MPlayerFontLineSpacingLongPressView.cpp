// SPDX-License-Identifier: GPL-3.0-or-later
#include "playerwin/views/MPlayerFontLineSpacingLongPressView.h"

#include "editor/TaskEditorViewModel.h"
#include "platform/settings/SettingsStore.h"
#include "playerwin/views/LongPressStepper.h"
#include "playerwin/views/StepperRow.h"
#include "settings/SettingsKeys_Export.h"
#include "texts/Texts.h"

#include <QToolButton>
#include <QVBoxLayout>

// Steps the stored line spacing and keeps the row showing it. A press passes a direction to the
// stepper, whose first callback computes and stores the next value and whose second hands the
// stored value to the editor. The displayed number is updated through the settings binding and not
// by the step, so a value written elsewhere appears too. Releasing a button or hiding the control
// stops the stepper.
MPlayerFontLineSpacingLongPressView::MPlayerFontLineSpacingLongPressView(TaskEditorViewModel& editor, bool showTips,
                                                                         qint64 changeStep, qint64 minValue,
                                                                         qint64 maxValue, QWidget* parent)
    : QWidget(parent), m_editor(&editor), m_step(changeStep), m_min(minValue), m_max(maxValue) {
    setObjectName(QStringLiteral("lineSpacingControl"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    m_row = new StepperRow(this);
    column->addWidget(m_row);
    if (showTips)
        m_row->addTrailing(makeInfoTip(Texts::textLineSpacingOnlyAffectsTheDisplayInTheVideoPr(), 300, m_row));
    m_stepper = new LongPressStepper(
        [this](int direction) {
            const qint64 current = SettingsStore::read(SettingsKey::embed_st_line_spacing);
            const qint64 next = nextValue(current, direction * m_step, m_min, m_max);
            // False reports that nothing moved. With step 2 and maximum 20, a plus at 19 stores
            // 20; the next plus gives 20 again and writes nothing.
            if (next == current)
                return false;
            SettingsStore::write(SettingsKey::embed_st_line_spacing, next);
            return true;
        },
        [this] {
            // The editor is held weakly and may be gone. Reading the setting again hands over the
            // latest value, however many steps came before.
            if (m_editor)
                m_editor->setPreviewLineSpacing(SettingsStore::read(SettingsKey::embed_st_line_spacing));
        },
        this);
    connect(m_row->minusButton(), &QToolButton::pressed, this, [this] { m_stepper->press(-1); });
    connect(m_row->plusButton(), &QToolButton::pressed, this, [this] { m_stepper->press(1); });
    connect(m_row->minusButton(), &QToolButton::released, m_stepper, &LongPressStepper::stopAll);
    connect(m_row->plusButton(), &QToolButton::released, m_stepper, &LongPressStepper::stopAll);
    SettingsViewBinding(SettingsKey::embed_st_line_spacing).onChange(this, [this] { showValue(); });
    showValue();
}

// With bounds 0 to 20, a stored 25 minus 2 gives 23, not 20, while plus 2 gives 20.
qint64 MPlayerFontLineSpacingLongPressView::nextValue(qint64 current, qint64 delta, qint64 minValue, qint64 maxValue) {
    const qint64 next = current + delta;
    return delta < 0 ? std::max(next, minValue) : std::min(next, maxValue);
}

void MPlayerFontLineSpacingLongPressView::showValue() {
    const qint64 value = SettingsStore::read(SettingsKey::embed_st_line_spacing);
    m_row->setValueText(QString::number(value));
    // The comparisons include values beyond the bounds, since the setting may hold one.
    m_row->setDimmed(m_row->minusButton(), value <= m_min);
    m_row->setDimmed(m_row->plusButton(), value >= m_max);
}

void MPlayerFontLineSpacingLongPressView::hideEvent(QHideEvent* event) {
    // A hidden button may never get its release, so a running repeat has to be ended here.
    m_stepper->stopAll();
    QWidget::hideEvent(event);
}
