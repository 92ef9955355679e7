// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/ui/RateView.h"

#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_General.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {
template <class Key>
QCheckBox* boundSwitch(QWidget* parent, const QString& name, const QString& title, const Key& key) {
    auto* box = new QCheckBox(title, parent);
    box->setObjectName(name);
    QObject::connect(box, &QCheckBox::toggled, box, [&key](bool on) { SettingsStore::write(key, on); });
    return box;
}

QLabel* infoText(QWidget* parent, const QString& text, double width) {
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    label->setFixedWidth(int(width));
    label->setForegroundRole(QPalette::PlaceholderText);
    return label;
}
} // namespace

RateView::RateView(bool hideRateButton, QWidget* parent) : QWidget(parent), m_isHideRateButton(hideRateButton) {
    setObjectName(QStringLiteral("rateView"));
    auto* column = new QVBoxLayout(this);
    column->setSpacing(8);
    m_analytics = boundSwitch(this, QStringLiteral("enableAnalytics"), Texts::textAllowUsageAnalytics(),
                              SettingsKey::enable_analytics);
    m_crashReport = boundSwitch(this, QStringLiteral("enableCrashReport"), Texts::textAllowErrorReporting(),
                                SettingsKey::enable_crash_report);
    m_localLogger = boundSwitch(this, QStringLiteral("enableLocalLogger"), Texts::textKeepALocalLog(),
                                SettingsKey::enable_local_logger);
    for (QCheckBox* box : {m_analytics, m_crashReport, m_localLogger})
        column->addWidget(box);
    column->addWidget(infoText(this, Texts::textAnalyticsUseMixpanelSdkAndC(), m_infoWidth));
    column->addWidget(infoText(this, Texts::textChangePrivacySettingsNeedRe(), m_infoWidth));

    if (!m_isHideRateButton) {
        auto* row = new QHBoxLayout;
        row->addWidget(infoText(this, MText::sysYourFiveStarReviewWouldBeGr(), m_infoWidth * 0.6));
        m_rate = new QPushButton(MText::sysRateOnAppStore(), this);
        m_rate->setObjectName(QStringLiteral("rateButton"));
        connect(m_rate, &QPushButton::clicked, this, &RateView::rateRequested);
        row->addWidget(m_rate);
        row->addStretch(1);
        column->addLayout(row);
    }

    for (const auto* key :
         {&SettingsKey::enable_analytics, &SettingsKey::enable_crash_report, &SettingsKey::enable_local_logger})
        SettingsViewBinding(*key).onChange(this, [this] { refresh(); });
    refresh();
}

RateView* RateView::popUp(QWidget* owner, const QPoint& at, bool hideRateButton) {
    auto* popover = new QFrame(owner, Qt::Popup);
    popover->setObjectName(QStringLiteral("rateViewPopover"));
    popover->setAttribute(Qt::WA_DeleteOnClose);
    popover->setFrameShape(QFrame::StyledPanel);
    auto* layout = new QVBoxLayout(popover);
    auto* view = new RateView(hideRateButton, popover);
    layout->addWidget(view);
    popover->adjustSize();
    popover->move(at);
    popover->show();
    return view;
}

void RateView::refresh() {
    const auto show = [](QCheckBox* box, bool on) {
        const QSignalBlocker quiet(box);
        box->setChecked(on);
    };
    show(m_analytics, SettingsStore::read(SettingsKey::enable_analytics));
    show(m_crashReport, SettingsStore::read(SettingsKey::enable_crash_report));
    show(m_localLogger, SettingsStore::read(SettingsKey::enable_local_logger));
}
