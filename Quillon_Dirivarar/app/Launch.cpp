// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Launch.h"

#include "app/AppPipeline.h"
#include "app/AppPlayer.h"
#include "app/AppServices.h"
#include "app/AppWork.h"
#include "app/CommandLine.h"
#include "data/ProjectDBHelper.h"
#include "platform/bundle/Bundle.h"
#include "settings/InterfaceLanguageLaunch.h"
#include "settings/SettingsLaunch.h"
#include "shared/LogMan.h"
#include "velkkit/NetworkAccess.h"
#include "velkkit/VelkApp.h"
#include "vocab/BuildInfo.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QIcon>
#include <QLocale>

namespace {

void describeBundle() {
    Bundle::setMainInfo({
        {QStringLiteral("CFBundleIdentifier"), QString::fromLatin1(BuildInfo::bundleId)},
        {QStringLiteral("CFBundleShortVersionString"), QString::fromLatin1(BuildInfo::version)},
        {QStringLiteral("CFBundleVersion"), QString::fromLatin1(BuildInfo::buildNumber)},
        {QStringLiteral("CFBundleDisplayName"), QString::fromLatin1(BuildInfo::displayName)},
    });
    // Installed builds ship their resources in share/quillon next to bin/.
    const QDir binDir(QCoreApplication::applicationDirPath());
    const QString installed = binDir.absoluteFilePath(QStringLiteral("../share/quillon"));
    Bundle::setResourcesPath(QDir(installed).exists() ? QDir::cleanPath(installed) : binDir.absolutePath());
}

void createDataFolders() {
    for (const QString& folder : {VelkApp::documentsURL(), VelkApp::cachesURL(), VelkApp::projectsFolder(),
                                  VelkApp::tasksFolder(), VelkApp::logsURL()})
        QDir().mkpath(folder);
}

} // namespace

int runApplication(int argc, char** argv) {
    if (const auto exitCode = CommandLine::answerWithoutDisplay(argc, argv))
        return *exitCode;
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(BuildInfo::displayName));
    QApplication::setApplicationVersion(QString::fromLatin1(BuildInfo::version));
    QApplication::setDesktopFileName(QString::fromLatin1(BuildInfo::bundleId));
    QApplication::setWindowIcon(
        QIcon::fromTheme(QString::fromLatin1(BuildInfo::bundleId), QIcon(QStringLiteral(":/icons/quillon.svg"))));
    const auto request = CommandLine::openRequest(QApplication::arguments());
    if (!request)
        return CommandLine::usageExitCode;

    // All long work runs here. Made before the services that are handed its
    // runner, and shut down at quit while they still exist; gone before the
    // application object.
    AppWork work;
    QObject::connect(&app, &QCoreApplication::aboutToQuit, [&work] { work.shutDown(); });

    describeBundle();
    VelkApp::setup(MyAppsId::quillon, ReleaseChannel::webShop);
    // Before anything reads a text: each keeps the language of its first read.
    InterfaceLanguageLaunch::install(QLocale::system().uiLanguages());
    createDataFolders();
    // The seeded projects' media, from the resources into the asset folder;
    // one that is missing only fails its own project later.
    ProjectDBHelper::copySeedMediaFiles();
    // The one manager every HTTP client borrows, made before any of them; its
    // disk cache stays in the folder the picture cache has always used.
    NetworkAccess network(QDir(VelkApp::cachesURL()).filePath(QStringLiteral("images")));
    const QLocale system = QLocale::system();
    SettingsLaunch::apply(system.language() == QLocale::C ? QString() : QLocale::languageToCode(system.language()));
    AppServices services;
    // The project list and the run queue, lent the services and the work runner.
    AppPipeline pipeline(services, work.runner());
    // The players, once the application object and the settings exist.
    AppPlayer player;
    QObject::connect(&app, &QCoreApplication::aboutToQuit, [&player] { player.stopForQuit(); });

    LogMan::app().info(QStringLiteral("%1 %2 (%3) started, launch %4")
                           .arg(VelkApp::appDisplayName(), VelkApp::appVersion())
                           .arg(VelkApp::buildNumber())
                           .arg(VelkApp::startupCount()));
    LogMan::app().info(QStringLiteral("Data folder: %1").arg(VelkApp::containerDataPath()));
    // The main window opens these once it exists; until then they are only noted.
    CommandLine::logOpenRequest(*request);
    work.shutDown();
    LogMan::app().info(QStringLiteral("Exiting"));
    return 0;
}
