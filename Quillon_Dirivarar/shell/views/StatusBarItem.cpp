// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/views/StatusBarItem.h"

#include "data/ProjectDBHelper.h"
#include "data/RProject.h"
#include "pipeline/GlobalViewModel.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_General.h"
#include "settings/SettingsKeys_Live.h"
#include "shared/LogMan.h"
#include "shared/MIcons.h"
#include "shell/MainWindowItems.h"
#include "shell/ShellState.h"
#include "texts/Texts.h"
#include "velkkit/VelkApp.h"

#include <QFileInfo>
#include <QMenu>
#include <QPainter>
#include <QSystemTrayIcon>
#include <QTimer>

// Turns the run progress held in the shared GlobalViewModel into a tray icon, a tooltip and a
// menu. Its changed signal leads to progressChanged, which compares the values with the last ones
// seen, makes m_title and has updateTrayIcon repaint. An empty m_title means a plain icon,
// whatever values are remembered. The QMenu object is kept, but its entries are rebuilt whenever
// it opens, so they follow the settings and projects of that moment.
StatusBarItem::StatusBarItem(ShellState& shell, QIcon baseIcon, Hooks hooks, QObject* parent)
    : QObject(parent), m_shell(shell), m_baseIcon(std::move(baseIcon)), m_hooks(std::move(hooks)),
      m_tray(new QSystemTrayIcon(this)), m_trayAvailable(QSystemTrayIcon::isSystemTrayAvailable()) {
    m_tray->setObjectName(QStringLiteral("StatusBarItem"));
    const GlobalViewModel& global = shell.global();
    // The values at installation are not shown; later changes are.
    m_lastPercent = global.currentProjectCompletePercent;
    m_lastFinished = global.currentRunSessionFinishedCount;
    // m_title is still empty here, so this paints the bare icon and sets the plain app name as
    // tooltip.
    updateTrayIcon();
    connect(&global, &GlobalViewModel::changed, this, &StatusBarItem::progressChanged);
    // The menu is made anew each time it opens.
    auto* menu = new QMenu();
    // The menu has no parent: a QMenu accepts only a widget as one, and setContextMenu takes no
    // ownership. The destructor deletes it through this QPointer.
    m_menu = menu;
    connect(this, &QObject::destroyed, menu, &QObject::deleteLater);
    connect(menu, &QMenu::aboutToShow, this, [this] { buildStatusMenu(); });
    m_tray->setContextMenu(menu);
    connect(m_tray, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick)
            showMainWindowFromMenu();
    });
    // With the prior option a notice also comes before the change; only the one after it carries
    // the value to apply. The callback captures this, hence the tie to its lifetime.
    SettingsStore::observe(SettingsKey::show_statusbar_icon, SettingsObserveOption::prior,
                           [this](const SettingsChange<bool>& change) {
                               if (!change.isPrior)
                                   applyVisibility(change.newValue);
                           })
        .tieToLifetime(this);
    // The observer reports changes only, so the starting value is read here.
    m_visible = SettingsStore::read(SettingsKey::show_statusbar_icon);
    if (!m_trayAvailable)
        LogMan::app().info(QStringLiteral("no system tray on this desktop: the tray icon stays hidden"));
    else if (m_visible)
        m_tray->show();
}

StatusBarItem::~StatusBarItem() {
    if (m_menu)
        delete m_menu;
}

bool StatusBarItem::isShown() const {
    return m_trayAvailable && m_tray->isVisible();
}

QString StatusBarItem::toolTip() const {
    const QString name = VelkApp::appDisplayName();
    return m_title.isEmpty() ? name : name + QStringLiteral(" — ") + m_title;
}

QIcon StatusBarItem::icon() const {
    return m_tray->icon();
}

// The changed signal covers the whole model, so a notice that leaves both values as they were ends
// here without a repaint.
void StatusBarItem::progressChanged() {
    const GlobalViewModel& global = m_shell.global();
    if (global.currentProjectCompletePercent == m_lastPercent &&
        global.currentRunSessionFinishedCount == m_lastFinished)
        return;
    m_lastPercent = global.currentProjectCompletePercent;
    m_lastFinished = global.currentRunSessionFinishedCount;
    // The title is not touched while the icon is hidden.
    if (!m_visible)
        return;
    m_title = statusBarTitle(m_lastPercent, m_lastFinished);
    updateTrayIcon();
}

// The wish is recorded even without a tray, because progressChanged goes by m_visible when it
// decides whether to renew the title.
void StatusBarItem::applyVisibility(bool visible) {
    m_visible = visible;
    if (m_trayAvailable)
        m_tray->setVisible(visible);
}

void StatusBarItem::updateTrayIcon() {
    const std::optional<double> fraction = m_title.isEmpty() ? std::nullopt : percentFraction(m_lastPercent);
    // With an empty title both badge inputs are neutral, no fraction and a count of 0, and
    // badgedIcon then draws no badge at all.
    m_tray->setIcon(badgedIcon(m_baseIcon, fraction, m_title.isEmpty() ? 0 : m_lastFinished));
    m_tray->setToolTip(toolTip());
}

QIcon StatusBarItem::badgedIcon(const QIcon& base, std::optional<double> fraction, qint64 finishedCount, int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    base.paint(&painter, QRect(0, 0, size, size));
    if (fraction || finishedCount > 0) {
        // For size 64 the badge is 35.84 wide and starts at 28.16, so it fills the bottom right
        // corner.
        const qreal badge = size * 0.56;
        const QRectF area(size - badge, size - badge, badge, badge);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0, 0, 0, 190));
        painter.drawEllipse(area);
        // The pen is centred on its path. Insetting the path by a full ring width, 5.73 for size
        // 64, keeps the stroke inside the dark disc.
        const qreal ring = badge * 0.16;
        const QRectF ringArea = area.adjusted(ring, ring, -ring, -ring);
        painter.setPen(QPen(QColor(255, 255, 255, 70), ring, Qt::SolidLine, Qt::FlatCap));
        painter.drawEllipse(ringArea);
        if (fraction) {
            painter.setPen(QPen(QColor(QStringLiteral("#ff9500")), ring, Qt::SolidLine, Qt::RoundCap));
            // Qt counts arcs in sixteenths of a degree from three o'clock, counterclockwise. 90 *
            // 16 starts at the top and the minus sign runs clockwise: a fraction of 0.425 gives
            // -2448, or 153 degrees.
            painter.drawArc(ringArea, 90 * 16, -qRound(*fraction * 360 * 16));
        }
        if (finishedCount > 0) {
            QFont font = painter.font();
            font.setBold(true);
            // Size 64 gives 15 pixels; the floor of 6 takes over on small icons, such as 16, where
            // the product is only 3. Counts above 99 are drawn as 99 to fit the disc.
            font.setPixelSize(qMax(6, int(badge * 0.42)));
            painter.setFont(font);
            painter.setPen(Qt::white);
            painter.drawText(area, Qt::AlignCenter,
                             finishedCount > 99 ? QStringLiteral("99") : QString::number(finishedCount));
        }
    }
    // The painter must let go of the pixmap before the icon takes a copy of it.
    painter.end();
    return QIcon(pixmap);
}

QMenu* StatusBarItem::buildStatusMenu() {
    QMenu* menu = m_menu;
    // Clearing also deletes the actions the menu owns, and their connections with them, so action
    // pointers from an earlier build must not be kept.
    menu->clear();
    menu->setToolTipsVisible(true);
    menu->addAction(VelkApp::appDisplayName(), this, &StatusBarItem::showMainWindowFromMenu);
    menu->addSeparator();
    if (m_hooks.showLivePreferences) {
        QAction* preferences = menu->addAction(Texts::textPreferences());
        preferences->setObjectName(QStringLiteral("livePreferences"));
        connect(preferences, &QAction::triggered, this, [this] { m_hooks.showLivePreferences(); });
    }
    // Without live editors (a tray built without them) there are no live entries.
    if (m_hooks.openLiveProject) {
        QAction* markedOnly = menu->addAction(Texts::textMarkedOnly());
        markedOnly->setObjectName(QStringLiteral("markedOnly"));
        markedOnly->setCheckable(true);
        markedOnly->setChecked(SettingsStore::read(SettingsKey::only_fav_streams_in_menu));
        markedOnly->setToolTip(Texts::textInTheQuickRecordingMenuInTheStatusBarYouCanC());
        // The handler flips the stored setting rather than copying the check mark. The list below
        // follows at the next opening, when the menu is rebuilt.
        connect(markedOnly, &QAction::triggered, this, [] {
            SettingsStore::write(SettingsKey::only_fav_streams_in_menu,
                                 !SettingsStore::read(SettingsKey::only_fav_streams_in_menu));
        });
        menu->addSeparator();
        const QList<RProject> live = SettingsStore::read(SettingsKey::only_fav_streams_in_menu)
                                         ? ProjectDBHelper::markedStreamProjects()
                                         : ProjectDBHelper::streamProjects();
        for (const RProject& project : live) {
            QAction* item = menu->addAction(QFileInfo(project.fileName).completeBaseName() + QLatin1Char(' '));
            item->setIcon(MIcons::symbolIcon(project.recordSource == RecordSource::mic ? QStringLiteral("mic")
                                                                                       : QStringLiteral("display")));
            // The project is captured by value, since the list it comes from is gone by the time
            // of the click. The usage event is sent at once, before the delayed opening.
            connect(item, &QAction::triggered, this, [this, project] {
                // Opened on the next turn, once the menu has closed.
                QTimer::singleShot(0, this, [this, project] {
                    if (m_hooks.openLiveProject)
                        m_hooks.openLiveProject(project);
                });
                if (m_hooks.track)
                    m_hooks.track(QStringLiteral("Menubar Quick Record"));
            });
        }
    }
    menu->addSeparator();
    menu->addSeparator();
    menu->addAction(Texts::textQuit(), this, [this] {
        if (m_hooks.quit)
            m_hooks.quit();
    });
    return menu;
}

void StatusBarItem::showMainWindowFromMenu() {
    if (m_hooks.showMainWindow)
        m_hooks.showMainWindow();
    GlobalViewModel& global = m_shell.global();
    // Progress is cleared only when nothing runs. The signal then comes back through
    // progressChanged, which renews the title and icon; a click on the tray icon takes this same
    // path.
    if (global.runningProjectMap.isEmpty()) {
        global.currentProjectCompletePercent = QString();
        global.currentRunSessionFinishedCount = 0;
        emit global.changed();
    }
}
