// SPDX-License-Identifier: GPL-3.0-or-later
#include "burn/views/BurnActionBar.h"

#include "media/MediaKit.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Export.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include <algorithm>
#include <cmath>

// Offers two ways to start an export and one way to cancel it, swapping between two groups of
// widgets in the same row. A start button goes through run, which marks the job as test or full
// and calls one of the two supplied actions; the cancel button calls the model directly. Nothing
// about the job is remembered here: refresh works everything out again from the model and the
// settings, and is called by their change signals. It also runs once at the end of construction,
// since until then the export button has no caption.
BurnActionBar::BurnActionBar(std::shared_ptr<BurnViewModel> viewModel, Actions actions, QWidget* parent)
    : QWidget(parent), m_viewModel(std::move(viewModel)), m_actions(std::move(actions)) {
    auto* row = new QHBoxLayout(this);
    // Together with the stretch added last, this keeps whichever group is visible centred in the
    // bar.
    row->addStretch(1);

    // Each group has its own container, so refresh can swap it as a whole with a single visibility
    // call.
    m_idle = new QWidget(this);
    auto* idle = new QHBoxLayout(m_idle);
    idle->setContentsMargins(0, 0, 0, 0);
    m_test = new QPushButton(Texts::textExportChortClipTest(), m_idle);
    m_export = new QPushButton(m_idle);
    m_export->setDefault(true);
    m_export->setAutoDefault(true);
    for (QPushButton* button : {m_test, m_export}) {
        button->setMinimumSize(24, 20);
        idle->addWidget(button);
    }
    connect(m_test, &QPushButton::clicked, this, [this] { run(true); });
    connect(m_export, &QPushButton::clicked, this, [this] { run(false); });
    row->addWidget(m_idle);

    m_running = new QWidget(this);
    auto* running = new QHBoxLayout(m_running);
    running->setContentsMargins(0, 0, 0, 0);
    running->setSpacing(10);
    // The share written so far, in tenths of a percent (the label beside it
    // shows the same figure).
    m_spinner = new QProgressBar(m_running);
    m_spinner->setObjectName(QStringLiteral("exportProgress"));
    m_spinner->setRange(0, 1000);
    m_spinner->setValue(0);
    m_spinner->setAccessibleName(Texts::textVideoExport());
    m_spinner->setTextVisible(false);
    m_spinner->setFixedSize(60, 10);
    m_percent = new QLabel(m_running);
    QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    mono.setPointSize(12);
    m_percent->setFont(mono);
    m_cancel = new QPushButton(Texts::textCancelExport(), m_running);
    m_cancel->setMinimumSize(24, 20);
    connect(m_cancel, &QPushButton::clicked, this, [this] { m_viewModel->cancel(); });
    running->addWidget(m_spinner);
    running->addWidget(m_percent);
    running->addWidget(m_cancel);
    row->addWidget(m_running);
    row->addStretch(1);

    connect(m_viewModel.get(), &BurnViewModel::stateChanged, this, &BurnActionBar::refresh);
    connect(m_viewModel.get(), &BurnViewModel::percentChanged, this, &BurnActionBar::refresh);
    SettingsViewBinding(SettingsKey::eburn_type).onChange(this, [this] { refresh(); });
    SettingsViewBinding(SettingsKey::eburn_target).onChange(this, [this] { refresh(); });
    refresh();
}

void BurnActionBar::run(bool test) {
    // The actions take no arguments, so the flag has to be in the model before either of them
    // runs.
    m_viewModel->setTestExport(test);
    if (SettingsStore::read(SettingsKey::eburn_type) == EBurnType::hard) {
        // Calling an empty std::function throws, so an action that was not supplied makes the
        // click do nothing.
        if (m_actions.startHardBurn)
            m_actions.startHardBurn();
    } else if (m_actions.exportSoftTracks) {
        m_actions.exportSoftTracks();
    }
}

void BurnActionBar::refresh() {
    const HardExportState state = m_viewModel->state();
    const bool exporting = state == HardExportState::exporting;
    // Any state other than exporting and cancelling counts as idle and brings the start buttons
    // back. Cancelling is neither idle nor exporting here, which hides both groups.
    const bool idle = !exporting && state != HardExportState::cancelling;
    // Read on each refresh, so the caption follows a change of the setting made elsewhere.
    const bool hard = SettingsStore::read(SettingsKey::eburn_type) == EBurnType::hard;
    m_test->setVisible(SettingsStore::read(SettingsKey::eburn_target) == ExportTargetRange::full);
    m_export->setText(hard ? MText::sysExport() : Texts::textExport());
    // Read apart from the inspector's Export tab: the video's export.
    m_export->setAccessibleName(Texts::textVideoExport() + QStringLiteral(": ") + m_export->text());
    m_idle->setVisible(idle);
    m_running->setVisible(exporting);
    m_percent->setText(MediaKit::percentText(m_viewModel->percent()));
    const double fraction = m_viewModel->percent();
    // The model's value is a fraction, not a percentage: 0.4256 sets the bar to 426 of 1000.
    // Values outside 0 to 1 are clamped, and a non-finite one gives 0 because it cannot be rounded
    // to an integer.
    m_spinner->setValue(std::isfinite(fraction) ? int(std::lround(std::clamp(fraction, 0.0, 1.0) * 1000)) : 0);
}

QStringList BurnActionBar::shownTexts() const {
    QStringList texts;
    // isVisibleTo asks whether a widget would show if the bar did, so the answer holds even while
    // the window itself is not on screen.
    if (m_idle->isVisibleTo(this)) {
        if (m_test->isVisibleTo(this))
            texts << m_test->text();
        texts << m_export->text();
    } else if (m_running->isVisibleTo(this)) {
        texts << m_percent->text() << m_cancel->text();
    }
    return texts;
}
