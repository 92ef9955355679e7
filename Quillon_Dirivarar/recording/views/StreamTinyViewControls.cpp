// SPDX-License-Identifier: GPL-3.0-or-later
#include "recording/views/StreamTinyView.h"

#include "recording/RecordPort.h"
#include "recording/RecordViewModel.h"
#include "shared/ui/HoverModifiers.h"
#include "shared/ui/TypedSaveNotice.h"
#include "shared/ui/UiColors.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Builds the controls laid over the tiny captions and places them around the scroll area. The
// buttons keep no state of their own: a click goes to the record view model or into the project,
// and the handlers read the current state at that moment. The overlay widgets sit in no parent
// layout, so layoutOverlay works out their geometry by hand. It dereferences the scroll area, the
// status row and the button column, so all three must exist before it runs.
constexpr int kButtonSize = 14;

// The fixed size leaves 2 pixels around the 14-pixel icon on each side. No icon is set here; the
// symbol's name is only stored as a dynamic property.
QToolButton* symbolButton(const QString& objectName, const QString& symbol, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setObjectName(objectName);
    button->setAutoRaise(true);
    button->setIconSize(QSize(kButtonSize, kButtonSize));
    button->setFixedSize(kButtonSize + 4, kButtonSize + 4);
    button->setStyleSheet(QStringLiteral("QToolButton { border: none; padding: 0; background: transparent; }"));
    button->setProperty("hoverSymbol", symbol);
    return button;
}

} // namespace

void StreamTinyView::buildControls() {
    m_status = new QWidget(this);
    m_status->setObjectName(QStringLiteral("tinyStatus"));
    auto* status = new QHBoxLayout(m_status);
    status->setContentsMargins(0, 0, 0, 0);
    status->setSpacing(6);
    m_time = new QLabel(m_status);
    m_time->setObjectName(QStringLiteral("tinyRecordedTime"));
    m_time->setContentsMargins(12, 0, 0, 0);
    // Digits of a fixed-pitch font share one width, so a running time does not push the indicator
    // beside it about.
    QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    mono.setPointSizeF(10);
    m_time->setFont(mono);
    status->addWidget(m_time, 0, Qt::AlignVCenter);
    m_autoScroll = symbolButton(QStringLiteral("tinyAutoScrollOff"), QStringLiteral("hand.draw.fill"), m_status);
    m_autoScroll->setToolTip(Texts::textAutoScrollIsCurrentlyDisabledClickToReEnable());
    connect(m_autoScroll, &QToolButton::clicked, this, [this] {
        writeProject([](RProject& p) { p.recordAutoScroll = !p.recordAutoScroll; }, QStringLiteral("auto scroll"));
    });
    status->addWidget(m_autoScroll, 0, Qt::AlignVCenter);

    m_buttons = new QWidget(this);
    m_buttons->setObjectName(QStringLiteral("tinyButtons"));
    auto* buttons = new QVBoxLayout(m_buttons);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(16);
    m_close = symbolButton(QStringLiteral("tinyClose"), QStringLiteral("xmark.circle"), m_buttons);
    m_close->setAccessibleName(MText::sysClose());
    connect(m_close, &QToolButton::clicked, this, [this] {
        // The QPointer turns null once the view model is destroyed, and a click after that does
        // nothing.
        if (m_record)
            m_record->flipWinCloseMark();
    });
    buttons->addWidget(m_close);
    m_menuBar = symbolButton(QStringLiteral("tinyMenuBar"), QStringLiteral("location.fill"), m_buttons);
    m_menuBar->setToolTip(Texts::textTemporarilyDocksAtTheMenuBarAndDisplaysTheLa());
    connect(m_menuBar, &QToolButton::clicked, this, [this] {
        if (!m_record)
            return;
        m_record->setMiniMode(!m_record->miniMode);
        // One flag serves all views in the process, so the event is sent at most once per run.
        // Without a port it stays unset, and a later click can still send it.
        static bool tracked = false;
        if (m_port && !tracked) {
            tracked = true;
            m_port->trackEvent(QStringLiteral("Mini Win Mode"), {});
        }
    });
    buttons->addWidget(m_menuBar);
    m_recordButton = symbolButton(QStringLiteral("tinyRecord"), QStringLiteral("record.circle"), m_buttons);
    m_recordButton->setAccessibleName(Texts::textStartOrStopRecord());
    connect(m_recordButton, &QToolButton::clicked, this, [this] {
        if (!m_record)
            return;
        // Connecting counts as running: a click during it stops the attempt instead of starting a
        // second one.
        if (m_record->streamState() == StreamState::capturing ||
            m_record->streamState() == StreamState::realtimeAPIConnecting)
            m_record->stopRecording();
        else
            m_record->startStream();
    });
    buttons->addWidget(m_recordButton);
    m_recordPlaceholder = new QWidget(m_buttons);
    m_recordPlaceholder->setObjectName(QStringLiteral("tinyRecordPlaceholder"));
    m_recordPlaceholder->setFixedSize(kButtonSize, kButtonSize);
    buttons->addWidget(m_recordPlaceholder);
    // Takes up spare height, so the buttons stay packed at the top.
    buttons->addStretch(1);

    // The colours are passed as functions rather than values, so they can be worked out anew when
    // asked for.
    const auto hoverTint = [](QToolButton* button, std::function<QColor()> normal) {
        HoverForegroundColorModifier::apply(button, std::move(normal), [] { return UiColors::accent(); });
    };
    hoverTint(m_autoScroll, [] { return overlayColor(false); });
    hoverTint(m_close, [] { return overlayColor(true); });
    hoverTint(m_menuBar, [] { return overlayColor(true); });
    hoverTint(m_recordButton, [] { return overlayColor(true); });
}

void StreamTinyView::layoutOverlay() {
    // Insets of the view, then of the caption layer inside it.
    const QRect inner = rect().adjusted(0, 10, -6, -10);
    // In a 300 by 200 view, inner is 294 by 180 at y 10, and the captions get 266 by 154 at y 18.
    // That leaves 28 pixels at the right for the buttons and 18 below for the status row.
    m_scroll->setGeometry(inner.adjusted(0, 8, -28, -18));
    const QRect controls = inner.adjusted(0, 6, 0, 0);
    m_buttons->adjustSize();
    // QRect::right() is left + width - 1, hence the + 1 here and with bottom() below.
    m_buttons->setGeometry(controls.right() - 6 - m_buttons->width() + 1, controls.top(), m_buttons->width(),
                           qMax(m_buttons->sizeHint().height(), 0));
    m_status->adjustSize();
    m_status->move(controls.left(), controls.bottom() - m_status->height() + 1);
    m_status->raise();
    // The notice is placed from the status row's y, so that row must be moved first.
    if (m_saveNotice) {
        const int width = qMax(1, controls.width() - 40);
        const int height = m_saveNotice->heightForWidth(width);
        m_saveNotice->setGeometry(controls.left(), m_status->y() - height - 2, width, qMax(height, 0));
        m_saveNotice->raise();
    }
    // Raised last, so the buttons stay clickable where the notice overlaps them.
    m_buttons->raise();
    layoutContent();
}
