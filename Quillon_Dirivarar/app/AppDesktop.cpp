// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AppDesktop.h"

#include "app/AppExchange.h"
#include "exchange/views/FeedBackWin.h"
#include "models/views/WelcomeWin.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_General.h"
#include "shared/LogMan.h"
#include "shell/AppAnalytics.h"
#include "shell/DesktopEntry.h"
#include "shell/ShellPort.h"
#include "shell/ShellState.h"
#include "shell/views/EditorTabHost.h"
#include "shell/views/MainWin.h"
#include "shell/views/StatusBarItem.h"
#include "texts/Texts.h"
#include "velkkit/NetworkAccess.h"
#include "velkkit/VelkApp.h"
#include "vocab/BuildInfo.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>

AppDesktop::AppDesktop(ShellState& shell, NetworkAccess& network, AppExchange& exchange)
    : m_shell(shell), m_exchange(exchange), m_updates(network.manager(), VelkApp::appVersion()) {
    m_windows.setFactory(MWinKit::Window::feedback,
                         [this] { return new FeedBackWin(m_exchange.feedback(), m_exchange.port()); });
    QObject::connect(&m_updates, &MUpdateViewModel::updateFound,
                     [this](const UpdateOffer& offer) { offerUpdate(offer, std::exchange(m_userCheck, false)); });
    QObject::connect(&m_updates, &MUpdateViewModel::upToDate, [this] {
        if (std::exchange(m_userCheck, false))
            m_shell.port().showAlert(QString(), Texts::textYouAreUpToDate());
    });
    QObject::connect(&m_updates, &MUpdateViewModel::checkFailed, [this](const QString& message) {
        if (std::exchange(m_userCheck, false))
            m_shell.port().showErrorAlert(message);
    });
}

AppDesktop::~AppDesktop() = default;

MainWin::Hooks AppDesktop::mainWindowHooks() {
    MainWin::Hooks hooks;
    hooks.showPreferences = [this] { m_windows.showPrefWinNew(std::nullopt, true); };
    hooks.showFeedback = [this] { m_windows.open(MWinKit::Window::feedback); };
    hooks.checkForUpdates = [this] {
        m_userCheck = true;
        m_updates.usesPreReleaseFeed = false;
        m_updates.checkForUpdates();
    };
    hooks.canHideToTray = [this] { return m_tray && m_tray->isShown(); };
    hooks.track = [this](const QString& event) { m_track.track(event); };
    return hooks;
}

void AppDesktop::attach(MainWin& window) {
    m_window = &window;
    m_windows.setTabHost(window.tabHost());
    StatusBarItem::Hooks hooks;
    hooks.showMainWindow = [this] {
        if (m_window) {
            m_window->showNormal();
            m_window->raise();
            m_window->activateWindow();
        }
    };
    hooks.showLivePreferences = [this] { m_windows.showPrefWinNew(QStringLiteral("prefLives"), true); };
    hooks.openLiveProject = [this](const RProject& project) { m_shell.port().openStreamProjectEditor(project); };
    hooks.quit = [this] {
        if (m_window)
            m_window->requestQuit();
        else
            QCoreApplication::quit();
    };
    hooks.track = [this](const QString& event) { m_track.track(event); };
    m_tray = std::make_unique<StatusBarItem>(m_shell, QApplication::windowIcon(), std::move(hooks));
}

void AppDesktop::setUpTracking() {
    const MTrack::SetupResult result =
        m_track.setup(VelkApp::containerDataPath(), VelkApp::isFirstStartupAtLaunch(), VelkApp::startupCount());
    if (result.crashedLastRun)
        QTimer::singleShot(6000, &m_windows, [this] { m_windows.open(MWinKit::Window::feedback); });
}

void AppDesktop::startUpdateChecks() {
    m_updates.startAutoCheck();
}

void AppDesktop::offerUpdate(const UpdateOffer& offer, bool) {
    QMessageBox box(QMessageBox::Information, Texts::textUpdateAvailable(),
                    Texts::textUpdateAvailable() + QStringLiteral(": ") + VelkApp::appDisplayName() + QLatin1Char(' ') +
                        offer.version,
                    QMessageBox::Close, m_window);
    QPushButton* open = offer.link ? box.addButton(Texts::textOpenDownloadPage(), QMessageBox::AcceptRole) : nullptr;
    box.exec();
    if (open && box.clickedButton() == open)
        QDesktopServices::openUrl(*offer.link);
}

void AppDesktop::installDesktopEntry() {
    QFile icon(QStringLiteral(":/icons/quillon.svg"));
    if (!icon.open(QIODevice::ReadOnly))
        return;
    DesktopEntry::Entry entry;
    entry.id = QString::fromLatin1(BuildInfo::bundleId);
    entry.name = VelkApp::appDisplayName();
    entry.comment = QStringLiteral("Turn speech in audio and video into timed transcripts and subtitles");
    entry.executable = QCoreApplication::applicationFilePath();
    entry.iconSvg = icon.readAll();
    const auto result =
        DesktopEntry::install(entry, QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
    if (!result.ok)
        LogMan::app().warn(QStringLiteral("desktop entry not installed: ") + result.error);
    else if (!result.written.isEmpty())
        LogMan::app().info(QStringLiteral("desktop entry installed: ") + result.written.join(QStringLiteral(", ")));
}

void AppDesktop::offerWelcome(ModelConfViewModel& catalogue, GlobalViewModel& global, bool firstRun) {
    m_windows.setFactory(MWinKit::Window::welcome, [this, &catalogue, &global] {
        return new WelcomeWin(catalogue, global, [this](const QString& event) { m_track.track(event); });
    });
    if (firstRun)
        QTimer::singleShot(100, &m_windows, [this] { m_windows.open(MWinKit::Window::welcome); });
}

void AppDesktop::sendLaunchPing() {
    AppAnalytics::LaunchFacts facts;
    facts.device = SettingsStore::read(SettingsKey::deviceUuid);
    facts.version = VelkApp::appVersion();
    facts.directBuild = VelkApp::releaseChannel() == ReleaseChannel::webShop;
    facts.isFirst = VelkApp::isFirstStartupAtLaunch();
    AppAnalytics::sendLaunchPing(facts);
}

void AppDesktop::endSession() {
    m_track.endSession();
}
