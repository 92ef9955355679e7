// SPDX-License-Identifier: GPL-3.0-or-later
#include "playerwin/views/MPlayerFontScaleChangeView.h"

#include "editor/TaskEditorViewModel.h"
#include "platform/settings/SettingsStore.h"
#include "playerwin/views/StepperRow.h"
#include "settings/SettingsKeys_Export.h"
#include "velkkit/KeyNames.h"
#include "velkkit/NumberText.h"

#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

// Moves the stored subtitle scale one tenth per click. step() reads the setting, lets nextScale()
// compute the new value, stores it and passes that same value to the editor. The text and the
// enabled state of the buttons follow from the settings binding, which calls showValue() for
// outside changes as well.
MPlayerFontScaleChangeView::MPlayerFontScaleChangeView(TaskEditorViewModel& editor, QWidget* parent)
    : QWidget(parent), m_editor(&editor) {
    setObjectName(QStringLiteral("fontScaleControl"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    m_row = new StepperRow(this);
    column->addWidget(m_row);
    setToolTip(keyNamesInLanguage(QStringLiteral("Ctrl+Shift+(+/-)")));
    connect(m_row->minusButton(), &QToolButton::clicked, this, [this] { step(false); });
    connect(m_row->plusButton(), &QToolButton::clicked, this, [this] { step(true); });
    SettingsViewBinding(SettingsKey::embed_st_font_scale).onChange(this, [this] { showValue(); });
    showValue();
}

double MPlayerFontScaleChangeView::nextScale(double scale, bool up) {
    double next = scale + (up ? 0.1 : -0.1);
    // Tenths as one division, the way the scale's table holds them.
    const double tenths = std::round(next * 10.0);
    // In doubles 0.7 + 0.1 falls just below 0.8; ten times that is within 1e-6 of 8, so 8 / 10 is
    // used. A scale between tenths is kept: 1.25 becomes about 1.35.
    if (std::fabs(next * 10.0 - tenths) < 1e-6)
        next = tenths / 10.0;
    return up ? std::min(next, kHighest) : std::max(next, kLowest);
}

void MPlayerFontScaleChangeView::step(bool up) {
    const double scale = SettingsStore::read(SettingsKey::embed_st_font_scale);
    // Needed besides the clamp in nextScale(): for a stored 2.5, a step up would otherwise write
    // 2.0 and lower it.
    if (up ? scale >= kHighest : scale <= kLowest)
        return;
    const double next = nextScale(scale, up);
    SettingsStore::write(SettingsKey::embed_st_font_scale, next);
    if (m_editor)
        m_editor->setPreviewFontScale(next);
}

void MPlayerFontScaleChangeView::showValue() {
    const double scale = SettingsStore::read(SettingsKey::embed_st_font_scale);
    // One fixed decimal, so 1.0 keeps its zero.
    m_row->setValueText(Double::fieldLocale().toString(scale, 'f', 1));
    m_row->minusButton()->setEnabled(scale > kLowest);
    m_row->plusButton()->setEnabled(scale < kHighest);
}
