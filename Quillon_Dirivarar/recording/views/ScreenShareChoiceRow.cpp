// SPDX-License-Identifier: GPL-3.0-or-later
#include "recording/views/ScreenShareChoiceRow.h"

#include "recording/RecordViewModel.h"
#include "recording/ScreenCastCapture.h"
#include "shared/ui/ConfigurationSection.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// Shows what the project last shared and lets the user drop that memory. Nothing is cached:
// rebuild() reads the memory by project id at construction, after the button is clicked and at
// each changed signal of the view model. A share remembered elsewhere therefore appears only with
// the next such signal.
ScreenShareChoiceRow::ScreenShareChoiceRow(RecordViewModel& recordViewModel, QWidget* parent)
    : QWidget(parent), m_vm(&recordViewModel), m_projectId(recordViewModel.project.projectId) {
    setObjectName(QStringLiteral("screenShareChoiceRow"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The choice takes the rest of the row beside its title: its label
    // ignores its own width, so a value keeping its own width would be none.
    auto* content = new QWidget;
    content->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto* line = new QHBoxLayout(content);
    line->setContentsMargins(0, 0, 0, 0);
    m_choice = new QLabel(content);
    m_choice->setObjectName(QStringLiteral("screenShareChoice"));
    // The sidebar is narrow: the share and its size go on two lines there.
    m_choice->setWordWrap(true);
    m_choice->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    line->addWidget(m_choice, 1);
    line->addSpacing(6);
    m_again = new QPushButton(Texts::textChooseAgain(), content);
    m_again->setObjectName(QStringLiteral("screenShareChooseAgain"));
    line->addWidget(m_again);
    layout->addWidget(new MFormLabel(MText::sysScreen(), content, this));
    connect(m_again, &QPushButton::clicked, this, [this] {
        // Forgetting comes first because rebuild() reads the memory again; in the other order the
        // row would keep showing the old share.
        ScreenShareMemories::forget(m_projectId);
        rebuild();
    });
    connect(m_vm.data(), &RecordViewModel::changed, this, &ScreenShareChoiceRow::rebuild);
    rebuild();
}

QString ScreenShareChoiceRow::choiceText() const {
    return m_choice->text();
}

void ScreenShareChoiceRow::rebuild() {
    const std::optional<ScreenShareMemory> memory = ScreenShareMemories::read(m_projectId);
    // A memory without a restore token counts as none, even if it holds a size.
    if (!memory || memory->restoreToken.isEmpty()) {
        m_choice->setText(Texts::textTheDesktopAsksWhatToShareAtTheStart());
        m_again->setVisible(false);
    } else {
        QString text = memory->window ? Texts::textLastSharedAWindow() : Texts::textLastSharedAWholeScreen();
        // The size is added only when both sides are above zero: 1920 by 1080 is shown, 0 by 1080
        // is left out.
        if (memory->size.isValid() && !memory->size.isEmpty())
            text += QStringLiteral(" · %1 × %2").arg(memory->size.width()).arg(memory->size.height());
        m_choice->setText(text);
        m_again->setVisible(true);
    }
    // The row is also disabled once the view model is gone.
    setEnabled(m_vm && !m_vm->isDisableOptionForm);
}
