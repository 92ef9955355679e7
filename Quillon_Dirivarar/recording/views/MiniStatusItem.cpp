// SPDX-License-Identifier: GPL-3.0-or-later
#include "recording/views/MiniStatusItem.h"

#include "recording/RecordViewModel.h"
#include "recording/StreamWinRules.h"
#include "shared/MIcons.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"

#include <QFileInfo>
#include <QMenu>
#include <QPainter>
#include <QSystemTrayIcon>
#include <QTimer>

// Mirrors a recording session into a tray icon and its menu. Signals from the session and the
// opening of the menu lead to update(), which redraws the icon if its state or badge differs and
// sets which entries are enabled. Menu actions and clicks go the other way, to the session or to
// the given close function, on a later turn of the event loop. The session is held by reference,
// so it must outlive this item.
MiniStatusItem::MiniStatusItem(RecordViewModel& record, std::function<void()> close, QObject* parent)
    : QObject(parent), m_record(record), m_closeWindow(std::move(close)), m_tray(new QSystemTrayIcon(this)),
      m_menu(std::make_unique<QMenu>()) {
    m_menu->setObjectName(QStringLiteral("miniModeMenu"));
    m_start = m_menu->addAction(Texts::textStartRecord());
    m_start->setObjectName(QStringLiteral("miniStatusStartRecord"));
    m_stop = m_menu->addAction(Texts::textStop());
    m_stop->setObjectName(QStringLiteral("miniStatusStopRecord"));
    m_menu->addSeparator();
    m_close = m_menu->addAction(MText::sysClose());
    m_close->setObjectName(QStringLiteral("miniStatusCloseWindow"));
    // Each acts on the next turn, once the menu has closed.
    connect(m_start, &QAction::triggered, this, [this] {
        // Asked again when the timer fires, since the session's state may have moved on after the
        // click.
        QTimer::singleShot(0, this, [this] {
            if (m_record.miniStatusStartEnabled())
                m_record.startStream();
        });
    });
    connect(m_stop, &QAction::triggered, this, [this] {
        QTimer::singleShot(0, this, [this] {
            if (m_record.miniStatusStopEnabled())
                m_record.stopRecording();
        });
    });
    connect(m_close, &QAction::triggered, this, [this] {
        // The function is copied into the timer, so it stays whole even if closing the window
        // destroys this item and its m_closeWindow.
        QTimer::singleShot(0, this, [close = m_closeWindow] {
            if (close)
                close();
        });
    });
    // Brings the enabled states up to date before the menu is seen, even if they changed without
    // either signal connected below.
    connect(m_menu.get(), &QMenu::aboutToShow, this, &MiniStatusItem::update);
    m_tray->setContextMenu(m_menu.get());
    // Drops the folder and the last suffix: "/a/talk.part1.wav" gives "talk.part1".
    m_tray->setToolTip(QFileInfo(record.project.fileName).completeBaseName());
    connect(m_tray, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::Trigger && m_record.miniMode)
            QTimer::singleShot(0, &m_record, [record = &m_record] { record->setMiniMode(false); });
    });
    connect(&record, &RecordViewModel::miniModeUnreadsChanged, this, &MiniStatusItem::update);
    connect(&record, &RecordViewModel::streamStateChanged, this, &MiniStatusItem::update);
    update();
    m_tray->show();
}

MiniStatusItem::~MiniStatusItem() {
    m_tray->hide();
}

QString MiniStatusItem::badgeText() const {
    return m_record.miniMode ? StreamWinRules::miniBadgeText(m_record.miniModeUnreads) : QString();
}

QIcon MiniStatusItem::icon() const {
    return m_tray->icon();
}

void MiniStatusItem::update() {
    // Drawn again only when what it shows changes: each new icon is sent to
    // the tray and kept scaled in the pixmap cache.
    const bool capturing = m_record.streamState() == StreamState::capturing;
    // The state and badge form one key, such as "capturing 3" for a badge of "3". m_shownIcon
    // starts empty and no key is empty, so the first call draws.
    const QString shown = (capturing ? QStringLiteral("capturing ") : QStringLiteral("idle ")) + badgeText();
    if (shown != m_shownIcon) {
        m_shownIcon = shown;
        m_tray->setIcon(badgedIcon(capturing, badgeText()));
    }
    // Outside the comparison, because the entries can change while the icon stays the same.
    m_start->setEnabled(m_record.miniStatusStartEnabled());
    m_stop->setEnabled(m_record.miniStatusStopEnabled());
}

QIcon MiniStatusItem::badgedIcon(bool capturing, const QString& badge, int size) {
    QPixmap canvas(size, size);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::Antialiasing);
    const QIcon symbol =
        MIcons::symbolIcon(capturing ? QStringLiteral("waveform.and.mic") : QStringLiteral("waveform.slash"));
    symbol.paint(&painter, QRect(0, 0, size, size));
    // A badge that is empty or only spaces leaves the bare symbol, without a disc.
    const QString count = badge.trimmed();
    if (!count.isEmpty()) {
        // The count on an orange disc in the lower right corner.
        QFont font = painter.font();
        font.setBold(true);
        // Longer counts get smaller digits: at size 64, two characters are 64 * 36 / 100 = 23
        // pixels high and three are 17.
        font.setPixelSize(size * (count.size() > 2 ? 28 : 36) / 100);
        painter.setFont(font);
        // At size 64 this is x 21, y 32, 42 wide and 32 high. The corner radius of 16 is half the
        // height, so the ends are fully round.
        const QRect disc(size / 3, size / 2, size * 2 / 3, size / 2);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(255, 149, 0));
        painter.drawRoundedRect(disc, size / 4.0, size / 4.0);
        // The pen was switched off for the disc, and text drawn without a pen would not appear.
        painter.setPen(Qt::white);
        painter.drawText(disc, Qt::AlignCenter, count);
    }
    // Painting must end before the pixmap is handed to the icon.
    painter.end();
    return QIcon(canvas);
}
