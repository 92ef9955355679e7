// SPDX-License-Identifier: GPL-3.0-or-later
#include "models/views/ModelConfView.h"

#include "models/ModelConfCloudViewModel.h"
#include "models/views/ModelCloudView.h"
#include "models/views/ModelListingTabView.h"
#include "shared/ui/MenuBarModifiers.h"
#include "shared/ui/SharedViewModifiers.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"
#include "velkkit/SysContainerViews.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// Shows the model page of one engine tab at a time and swaps it when the selection in the view
// model changes. showSelected() compares the selected tab, and for whisper.cpp the category, with
// what was shown last. If they differ it drops the old page and either builds the whisper.cpp page
// here or calls the factory lent for the tab. The category buttons only write to the view model;
// the page follows once that emits changed. Both view models are held by reference and must
// outlive this widget.
ModelConfView::ModelConfView(ModelConfViewModel& vm, ModelConfCloudViewModel& cloudViewModel, Pages pages,
                             QWidget* parent)
    : QWidget(parent), m_vm(vm), m_cloud(cloudViewModel), m_pages(std::move(pages)), m_layout(new QVBoxLayout(this)) {
    m_layout->setContentsMargins(0, 0, 0, 0);
    connect(&m_vm, &ModelConfViewModel::changed, this, &ModelConfView::showSelected);
    // The signal reports only later changes, so the first page has to be built by hand.
    showSelected();
}

QString ModelConfView::hintText(WhisperCPPModelCategory category) {
    switch (category) {
    case WhisperCPPModelCategory::standard:
        return QStringLiteral("✨ ") + Texts::textForMostProjectsTheStandardModelIsRecommended();
    case WhisperCPPModelCategory::cloud:
        return Texts::textCommunityFineTunedWhisperModelsFromHuggingfa();
    case WhisperCPPModelCategory::local:
        return Texts::textIfYouHaveTrainedOrFineTuned();
    }
    // Reached only by a value that none of the cases names; the hint is then empty.
    return {};
}

// The button ids are the category's integer values, as given in buildWhisperCPPPage(). Null while
// another tab is shown, because showSelected() clears the group.
QAbstractButton* ModelConfView::categoryButton(WhisperCPPModelCategory category) const {
    return m_categories ? m_categories->button(int(category)) : nullptr;
}

void ModelConfView::showSelected() {
    const QString tab = m_vm.selectedTab;
    const bool whisperCPP = tab == ModelTab::whisperCPP;
    // The view model may report changes that leave the selection alone, and then the page keeps
    // its state. On the whisperKit tab a new category alone rebuilds nothing; on the whisper.cpp
    // tab going from cloud to local does.
    if (m_page && tab == m_shownTab && (!whisperCPP || m_shownCategory == m_vm.selectedCPPCategory))
        return;
    // A tab that gave no page leaves m_page null, so the check above can't catch it. This one
    // stops its factory from being looked up and called again at each change until another tab is
    // chosen.
    if (!m_page && tab == m_shownTab && !m_shownTab.isEmpty())
        return;
    m_shownTab = tab;
    m_shownCategory.reset();
    // These parts belong to the page and die with it, so the pointers are cleared first. The
    // accessors then return null instead of a deleted widget.
    m_categories = nullptr;
    m_trailing = nullptr;
    m_hint = nullptr;
    m_list = nullptr;
    // The page is deleted at once, not through the event loop. A control inside it must therefore
    // not lead here with a new selection while its own handler is still running.
    delete m_page;
    m_page = nullptr;

    // Stays empty for a tab without a factory. An empty function tests false, so m_page stays null
    // and nothing is added.
    PageFactory make;
    if (tab == ModelTab::whisperKit)
        make = m_pages.whisperKit;
    else if (tab == ModelTab::fluidAudio)
        make = m_pages.fluidAudio;
    else if (tab == ModelTab::apple)
        make = m_pages.apple;
    if (whisperCPP) {
        m_shownCategory = m_vm.selectedCPPCategory;
        m_page = buildWhisperCPPPage();
    } else if (make) {
        m_page = make(this);
    }
    if (m_page)
        m_layout->addWidget(m_page);
}

// Fills the member pointers to the page's parts, which showSelected() has reset beforehand. The
// standard category sets no trailing control and relies on that reset.
QWidget* ModelConfView::buildWhisperCPPPage() {
    auto* page = new QWidget(this);
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);

    auto* header = new QHBoxLayout;
    m_categories = new QButtonGroup(page);
    const QPair<WhisperCPPModelCategory, QString> segments[] = {
        {WhisperCPPModelCategory::standard, Texts::textStandard()},
        {WhisperCPPModelCategory::cloud, MText::sysCloud()},
        {WhisperCPPModelCategory::local, Texts::textLocal()},
    };
    auto* segmented = new QHBoxLayout;
    segmented->setSpacing(0);
    for (const auto& [category, title] : segments) {
        auto* button = new QPushButton(title, page);
        button->setCheckable(true);
        button->setChecked(category == m_vm.selectedCPPCategory);
        m_categories->addButton(button, int(category));
        segmented->addWidget(button);
    }
    // Queued: the choice rebuilds this page, buttons included.
    connect(
        m_categories, &QButtonGroup::idClicked, this,
        [this](int id) { m_vm.setSelectedCPPCategory(WhisperCPPModelCategory(id)); }, Qt::QueuedConnection);
    header->addLayout(segmented);
    header->addStretch();

    // whisper.cpp runs on the processor here: the standard category has no
    // GPU switch, and is_use_gpu stays as stored.
    switch (m_vm.selectedCPPCategory) {
    case WhisperCPPModelCategory::standard:
        break;
    case WhisperCPPModelCategory::cloud:
        m_trailing = new ModelCloudFilterOptionsView(m_cloud, m_pages.openPreferences, page);
        break;
    case WhisperCPPModelCategory::local: {
        auto* add = new QPushButton(MText::sysAdd() + QStringLiteral(" (.bin)"), page);
        add->setObjectName(QStringLiteral("importModel"));
        MenuBarButton2DModifier look;
        look.isDefaultAction = true;
        look.apply(add);
        connect(add, &QPushButton::clicked, this, [this] { m_vm.importModelFile(); });
        m_trailing = add;
        break;
    }
    }
    if (m_trailing)
        header->addWidget(m_trailing);
    column->addLayout(header);

    m_hint = new QLabel(hintText(m_vm.selectedCPPCategory), page);
    m_hint->setForegroundRole(QPalette::PlaceholderText);
    m_hint->setWordWrap(true);
    sysLineSpacing(m_hint, 3, 6);
    column->addWidget(m_hint);

    if (m_vm.selectedCPPCategory == WhisperCPPModelCategory::cloud)
        m_list = new ModelCloudView(m_vm, m_cloud, page);
    else
        m_list = new ModelListingTabView(m_vm, page);
    RoundedBorderModifier{12}.apply(m_list);
    column->addWidget(m_list, 1);
    return page;
}
