// SPDX-License-Identifier: GPL-3.0-or-later
#include "models/views/MoSelExtraTemplateView.h"

#include "shared/MIcons.h"
#include "shared/ui/ConfigurationSection.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"
#include "velkkit/TipPopover.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

// Offers the parameter templates in a combo box, starting at the one that matches the project's
// present values and applying another when the person picks it.
MoSelExtraTemplateView::MoSelExtraTemplateView(const QString& projectId, QWidget* parent)
    : ProjectPanel(projectId, parent) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    auto* content = new QWidget(this);
    auto* row = new QHBoxLayout(content);
    row->setContentsMargins(0, 0, 0, 0);
    m_picker = new QComboBox(content);
    m_picker->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // Matched once, on appearance: the values found already are the
    // template's, so nothing needs writing.
    m_shown = AIParamTemplates::shown(project());
    for (AIParamTemplate t : AIParamTemplates::allCases()) {
        // Separators take up rows of their own, so a row number is not a template's number; each
        // entry therefore carries its template as item data.
        if (t == AIParamTemplate::user || t == AIParamTemplate::fast)
            m_picker->insertSeparator(m_picker->count());
        m_picker->addItem(AIParamTemplates::description(t), int(t));
        if (t == m_shown)
            m_picker->setCurrentIndex(m_picker->count() - 1);
    }
    // activated comes from the person's choice, not from setCurrentIndex(), so preselecting an
    // entry applies nothing. Picking the entry already shown does apply it again.
    connect(m_picker, &QComboBox::activated, this, [this](int index) {
        m_shown = AIParamTemplate(m_picker->itemData(index).toInt());
        // The constructor's parameter hides the method of the same name, hence the explicit this.
        AIParamTemplates::apply(m_shown, this->projectId());
    });
    m_info = MIcons::infoIcon(content);
    tooltipOnClick(m_info, Texts::textWhisperAiParametersTempalte(), 300);
    row->addWidget(m_picker);
    row->addWidget(m_info);
    row->addStretch();
    column->addWidget(new MFormLabel(MText::sysParameters(), content, this));
}
