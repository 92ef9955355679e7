// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/ui/RateView.h"

#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_General.h"
#include "shared/MIcons.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"
#include "velkkit/RateKit.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {
// Builds the privacy panel and keeps its three switches, the settings store and the shield in
// step. A toggle by the user writes the setting; a change of a setting calls refresh, which reads
// all three back into the switches and redraws the shield. Refresh sets the switches with their
// signals blocked, so the round trip ends there. The optional rating button only emits a signal,
// which popUp connects to the review page and other owners connect themselves.
template <class Key>
QCheckBox* boundSwitch(QWidget* parent, const QString& name, const QString& title, const Key& key) {
    auto* box = new QCheckBox(title, parent);
    box->setObjectName(name);
    // The key is captured by reference, so it has to outlive the box; a temporary must not be
    // passed. Nothing sets the initial state here: the constructor's refresh does.
    QObject::connect(box, &QCheckBox::toggled, box, [&key](bool on) { SettingsStore::write(key, on); });
    return box;
}

// Word wrap needs a known width to work out the label's height, hence the fixed one. Dimming goes
// through a palette role, so the text follows the palette instead of a set colour.
QLabel* infoText(QWidget* parent, const QString& text, double width, bool dimmed = true) {
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    label->setFixedWidth(int(width));
    if (dimmed)
        label->setForegroundRole(QPalette::PlaceholderText);
    return label;
}

const QColor collectingColor(QStringLiteral("#ff9500"));
const QColor privateColor(QStringLiteral("#34c759"));
} // namespace

RateView::RateView(bool hideRateButton, QWidget* parent) : QWidget(parent), m_isHideRateButton(hideRateButton) {
    setObjectName(QStringLiteral("rateView"));
    auto* column = new QVBoxLayout(this);
    column->setSpacing(20);

    auto* title = new QHBoxLayout;
    m_shield = new QLabel(this);
    m_shield->setObjectName(QStringLiteral("privacyShield"));
    m_shield->setFixedSize(20, 20);
    title->addWidget(m_shield);
    auto* heading = new QLabel(MText::sysPrivacySettings(), this);
    QFont bold = heading->font();
    bold.setBold(true);
    // Relative to the inherited font: 10 points become 12.5.
    bold.setPointSizeF(bold.pointSizeF() * 1.25);
    heading->setFont(bold);
    title->addWidget(heading, 1);
    column->addLayout(title);

    auto* box = new QFrame(this);
    box->setFrameShape(QFrame::StyledPanel);
    auto* inner = new QVBoxLayout(box);
    inner->setContentsMargins(16, 16, 16, 16);
    inner->setSpacing(10);
    inner->addWidget(infoText(box, Texts::textYouCanDisableTheseOptionsTo(), m_infoWidth, false));
    inner->addWidget(infoText(box, Texts::text1AnalyticsFeatureWillRecord(), m_infoWidth));
    inner->addWidget(infoText(box, Texts::textAnalyticsUseMixpanelSdkAndC(), m_infoWidth));
    inner->addWidget(infoText(box, Texts::textChangePrivacySettingsNeedRe(), m_infoWidth, false));
    m_analytics =
        boundSwitch(box, QStringLiteral("enableAnalytics"), MText::sysEnableAnalytics(), SettingsKey::enable_analytics);
    m_crashReport = boundSwitch(box, QStringLiteral("enableCrashReport"), MText::sysEnableCrashReport(),
                                SettingsKey::enable_crash_report);
    m_localLogger = boundSwitch(box, QStringLiteral("enableLocalLogger"), MText::sysEnableLocalLog(),
                                SettingsKey::enable_local_logger);
    for (QCheckBox* toggle : {m_analytics, m_crashReport, m_localLogger})
        inner->addWidget(toggle);
    column->addWidget(box);

    // When the row is left out m_rate stays null, which keyPressEvent and callers of rateButton
    // have to check.
    if (!m_isHideRateButton) {
        column->addWidget(infoText(this, QStringLiteral("💌 ") + MText::sysYourFiveStarReviewWouldBeGr(), m_infoWidth));
        m_rate = new QPushButton(MText::sysRateOnAppStore(), this);
        m_rate->setObjectName(QStringLiteral("rateButton"));
        m_rate->setDefault(true);
        connect(m_rate, &QPushButton::clicked, this, &RateView::rateRequested);
        column->addWidget(m_rate, 0, Qt::AlignHCenter);
    }

    // One handler serves all three keys, as the shield depends on them together and not on the one
    // that changed.
    for (const auto* key :
         {&SettingsKey::enable_analytics, &SettingsKey::enable_crash_report, &SettingsKey::enable_local_logger})
        SettingsViewBinding(*key).onChange(this, [this] { refresh(); });
    // Has to come after the switches and the shield are created: refresh uses all four pointers
    // unchecked, and they have no value before that.
    refresh();
}

// The view is a child of the popover, which deletes itself on closing, so the returned pointer is
// good only until then.
RateView* RateView::popUp(QWidget* owner, const QPoint& at, bool hideRateButton) {
    auto* popover = new QFrame(owner, Qt::Popup);
    popover->setObjectName(QStringLiteral("rateViewPopover"));
    popover->setAttribute(Qt::WA_DeleteOnClose);
    popover->setFrameShape(QFrame::StyledPanel);
    auto* layout = new QVBoxLayout(popover);
    auto* view = new RateView(hideRateButton, popover);
    // The popover stays open while the review page opens.
    connect(view, &RateView::rateRequested, view, [] { RateKit::openWriteReview(); });
    layout->addWidget(view);
    // Sized before it is shown, so the popover appears at its final size. As a popup it is a
    // window of its own, even with an owner, and move takes global coordinates.
    popover->adjustSize();
    popover->move(at);
    popover->show();
    return view;
}

void RateView::refresh() {
    const auto show = [](QCheckBox* box, bool on) {
        // Without the blocker setChecked would emit toggled and write the value just read back to
        // the store. It lasts for this one box and call.
        const QSignalBlocker quiet(box);
        box->setChecked(on);
    };
    show(m_analytics, SettingsStore::read(SettingsKey::enable_analytics));
    show(m_crashReport, SettingsStore::read(SettingsKey::enable_crash_report));
    show(m_localLogger, SettingsStore::read(SettingsKey::enable_local_logger));
    m_shield->setPixmap(MIcons::symbolPixmap(QStringLiteral("lock.shield"), 20, shieldColor()));
}

// Reads the store and not the check boxes, so the answer is right whatever the boxes show. One
// setting is enough: with only the local log on, the result is still collectingColor.
QColor RateView::shieldColor() const {
    const bool collecting = SettingsStore::read(SettingsKey::enable_analytics) ||
                            SettingsStore::read(SettingsKey::enable_crash_report) ||
                            SettingsStore::read(SettingsKey::enable_local_logger);
    return collecting ? collectingColor : privateColor;
}

void RateView::keyPressEvent(QKeyEvent* event) {
    // Return presses the rating button, as the default button of the popover.
    if (m_rate && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        // Goes through the button's own click, so the keyboard and the mouse share the path to
        // rateRequested. Returning without the base call keeps the key from travelling on to the
        // parent.
        m_rate->click();
        return;
    }
    // Other keys, and Return when there is no button, are passed on by the base class to the
    // parent; that is how Escape reaches the popover and closes it.
    QWidget::keyPressEvent(event);
}
