// SPDX-License-Identifier: GPL-3.0-or-later
#include "models/views/PrefXModelsView.h"

#include "data/EnumDisplayTexts.h"
#include "shared/MIcons.h"
#include "texts/Texts.h"
#include "velkkit/TipPopover.h"

#include <QButtonGroup>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

// Builds the pane and ties its tab buttons to the view model in both directions. A click hands the
// button's "tab" property to setSelectedTab(), and the view model's changed signal brings the
// checked button in line through refresh(), so the view model holds the choice and the buttons
// mirror it. Hovering over the CPU symbol takes a separate path: an event filter records it and
// recolours the symbol.
PrefXModelsView::PrefXModelsView(ModelConfViewModel& vm, ModelConfCloudViewModel& cloudViewModel,
                                 ModelConfView::Pages pages, QWidget* parent)
    : QWidget(parent), m_vm(vm), m_tabs(new QButtonGroup(this)), m_cpu(new QToolButton(this)),
      m_conf(new ModelConfView(vm, cloudViewModel, std::move(pages), this)) {
    auto* column = new QVBoxLayout(this);
    column->setSpacing(18);
    const QMargins margins = column->contentsMargins();
    // Adds 6 pixels to the style's own bottom margin, so 9 would become 15.
    column->setContentsMargins(margins.left(), margins.top(), margins.right(), margins.bottom() + 6);

    auto* header = new QHBoxLayout;
    auto* title = new QLabel(Texts::textTranscriptionModels(), this);
    QFont big = title->font();
    big.setPointSizeF(big.pointSizeF() * 1.6);
    title->setFont(big);
    header->addWidget(title);
    header->addStretch();

    m_cpu->setIcon(MIcons::symbolIcon(QStringLiteral("cpu")));
    m_cpu->setIconSize(QSize(18, 18));
    m_cpu->setFixedSize(22, 22);
    m_cpu->setAutoRaise(true);
    m_cpu->installEventFilter(this);
    tooltipOnClick(m_cpu, Texts::textQuillonSupportsMultiplePopularTranscript(), 300);
    header->addWidget(m_cpu);
    restyleCpu();

    auto* segmented = new QHBoxLayout;
    segmented->setSpacing(0);
    int id = 0;
    for (const auto& [tab, label] : tabs()) {
        auto* button = new QPushButton(label, this);
        button->setCheckable(true);
        // The property carries the tab's identifier for later lookups; the group id is just the
        // button's position.
        button->setProperty("tab", tab);
        m_tabs->addButton(button, id++);
        segmented->addWidget(button);
    }
    // buttonClicked reports clicks and not setChecked(), so refresh() cannot loop back into
    // setSelectedTab().
    connect(m_tabs, &QButtonGroup::buttonClicked, this,
            [this](QAbstractButton* button) { m_vm.setSelectedTab(button->property("tab").toString()); });
    header->addLayout(segmented);
    column->addLayout(header);
    column->addWidget(m_conf, 1);

    connect(&m_vm, &ModelConfViewModel::changed, this, &PrefXModelsView::refresh);
    refresh();
}

QList<QPair<QString, QString>> PrefXModelsView::tabs() {
    return {{ModelTab::whisperCPP, QStringLiteral("WhisperCPP")},
            {ModelTab::whisperKit, label(TranscribeEngine::whisperkit)},
            {ModelTab::fluidAudio, label(TranscribeEngine::parakeet)},
            {ModelTab::apple, label(TranscribeEngine::apple)}};
}

// Gives null for a tab that has no button, so callers must check.
QAbstractButton* PrefXModelsView::tabButton(const QString& tab) const {
    for (QAbstractButton* button : m_tabs->buttons())
        if (button->property("tab").toString() == tab)
            return button;
    return nullptr;
}

void PrefXModelsView::refresh() {
    // A tab without a button (none of the four) leaves every segment off.
    m_tabs->setExclusive(false);
    for (QAbstractButton* button : m_tabs->buttons())
        button->setChecked(button->property("tab").toString() == m_vm.selectedTab);
    // An exclusive group refuses to uncheck its checked button, so the mode is off during the loop
    // and returns here for the next click.
    m_tabs->setExclusive(true);
}

bool PrefXModelsView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_cpu && (event->type() == QEvent::Enter || event->type() == QEvent::Leave)) {
        m_hoverCpu = event->type() == QEvent::Enter;
        restyleCpu();
    }
    // The base filter lets the event through, so the button still gets it for its own hover look.
    return QWidget::eventFilter(watched, event);
}

void PrefXModelsView::restyleCpu() {
    QPalette shade = m_cpu->palette();
    // The colour comes from the pane's palette, not the button's, so repeated calls do not build
    // on an earlier recolouring.
    shade.setColor(QPalette::ButtonText,
                   palette().color(m_hoverCpu ? QPalette::WindowText : QPalette::PlaceholderText));
    m_cpu->setPalette(shade);
    m_cpu->setForegroundRole(QPalette::ButtonText);
}
