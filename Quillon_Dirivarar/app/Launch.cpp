// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Launch.h"

#include "app/AppSession.h"
#include "app/CommandLine.h"
#include "app/QuitRequests.h"
#include "platform/app/GuardedApplication.h"
#include "platform/settings/SettingsWriteHold.h"
#include "settings/InterfaceLanguageLaunch.h"
#include "shared/LogMan.h"
#include "shared/StoreFailure.h"
#include "shell/SingleInstance.h"
#include "texts/Texts.h"
#include "velkkit/DateKit.h"
#include "velkkit/MacOSKit.h"
#include "velkkit/ProgramQuit.h"
#include "velkkit/VelkAlert.h"
#include "velkkit/VelkApp.h"
#include "vocab/BuildInfo.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QImageReader>
#include <QLocale>
#include <QLockFile>
#include <QMessageBox>
#include <QProcess>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <unistd.h>

namespace {

// Files and web addresses of the command line, as locations to collect.
QList<QUrl> locationsOf(const CommandLine::OpenRequest& request) {
    QList<QUrl> locations;
    for (const QString& file : request.files)
        locations.append(QUrl::fromLocalFile(file));
    locations.append(request.webAddresses);
    return locations;
}

QStringList itemsOf(const CommandLine::OpenRequest& request) {
    QStringList items = request.files;
    for (const QUrl& address : request.webAddresses)
        items.append(address.toString(QUrl::FullyEncoded));
    return items;
}

// Tells the person why the launch ends, in a window of its own, and ends
// when it is closed or a quit is asked for: a launch never ends without a
// word, nor stays with no window. The session's shut-down has begun, which
// drops alerts queued from then on, so this one is not queued.
int endWithAlert(const QString& message) {
    const QString text = message.isEmpty() ? Texts::textQuillonCouldNotStart() : message;
    LogMan::app().error(QStringLiteral("the launch ends: ") + text);
    std::fprintf(stderr, "quillon: %s\n", qPrintable(text));
    if (ProgramQuit::hasBegun())
        return 1;
    QMessageBox box(QMessageBox::Critical, QApplication::applicationName(), text, QMessageBox::Ok);
    MacOSKit::applyAlertAppearance(&box);
    box.exec();
    return 1;
}

// The running program is quitting and took nothing of this launch: the
// person is told why nothing opened, in the interface language in force.
int tellTheRunningProgramQuits() {
    InterfaceLanguageLaunch::install(QLocale::system().uiLanguages());
    const QString text = Texts::textQuillonIsQuittingSoNothingWasOpenedStartItAg();
    std::fprintf(stderr, "quillon: %s\n", qPrintable(text));
    QMessageBox box(QMessageBox::Information, QApplication::applicationName(), text, QMessageBox::Ok);
    MacOSKit::applyAlertAppearance(&box);
    box.exec();
    return 1;
}

// The last resort of a quit: once it began, the process ends within this
// time even if something in its shut-down never returns, so that a desktop
// session that ends never waits on it. Finishing a recording has its own,
// shorter limit.
// An alarm of the process, not a thread of its own: nothing is left running
// beside the shut-down, and the alarm ends with the process.
constexpr unsigned kQuitDeadlineSeconds = 60;

void quitDeadlinePassed(int) {
    static const char message[] = "quillon: the quit did not end in time; the program ends now\n";
    [[maybe_unused]] const auto written = ::write(STDERR_FILENO, message, sizeof(message) - 1);
    ::_exit(EXIT_FAILURE);
}

void startQuitDeadline() {
    static std::once_flag started;
    std::call_once(started, [] {
        struct sigaction action {};
        action.sa_handler = quitDeadlinePassed;
        sigemptyset(&action.sa_mask);
        ::sigaction(SIGALRM, &action, nullptr);
        ::alarm(kQuitDeadlineSeconds);
    });
}

// A later launch that finds the data folder taken waits this long for the
// program that holds it to listen (it may still be starting) or to end.
constexpr auto kDataFolderWait = std::chrono::seconds(60);

// A program that holds the data folder makes its socket again within a
// moment of its removal (a cleaner of the runtime folder); one whose socket
// stays gone this long is not waited for any longer.
constexpr auto kMissingSocketWait = std::chrono::seconds(8);

// Whether the program holding the data folder has been without its socket
// for kMissingSocketWait, looked at now.
class SocketGone {
public:
    explicit SocketGone(QString name) : m_name(std::move(name)) {}
    bool tooLong() {
        if (QFileInfo::exists(m_name)) {
            m_since.reset();
            return false;
        }
        if (!m_since)
            m_since.emplace(kMissingSocketWait);
        return m_since->hasExpired();
    }

private:
    QString m_name;
    std::optional<QDeadlineTimer> m_since;
};

// What became of this launch's claim on the data folder.
enum class Claim { held, handedOver, refused };

// One program per data folder: the lock is taken before the database opens
// and held until the program ends, so that two launches a moment apart (a
// launcher that starts one program per file) never both open the database.
// The later one hands its request over once the first listens, and ends; a
// lock whose program is gone (killed) is taken over. A folder that takes no
// lock file (read-only, full) is left to the start's own checks.
Claim claimDataFolder(QLockFile& lock, const QString& instanceName, const QStringList& items, int& exitCode) {
    lock.setStaleLockTime(0); // stale only when its program is gone
    const QDeadlineTimer deadline(kDataFolderWait);
    SocketGone socketGone(instanceName);
    while (!lock.tryLock(200)) {
        if (lock.error() != QLockFile::LockFailedError)
            return Claim::held;
        switch (SingleInstance::handOver(instanceName, items, 500)) {
        case SingleInstance::HandOver::taken:
            exitCode = 0;
            return Claim::handedOver;
        case SingleInstance::HandOver::quitting:
            exitCode = tellTheRunningProgramQuits();
            return Claim::handedOver;
        case SingleInstance::HandOver::noAnswer:
            break;
        }
        if (deadline.hasExpired() || socketGone.tooLong())
            return Claim::refused;
    }
    return Claim::held;
}

QString dataLockPath() {
    return QDir(VelkApp::containerDataPath()).filePath(QStringLiteral(".running.lock"));
}

// A later launch's --quit, without a display: the running program is asked
// to quit. One that holds the data folder but does not answer yet (it is
// still starting, outside any event loop) takes the request once its loop
// runs: it is waited for, and asked again if the request did not reach it.
// When no program holds the data folder there is none to ask, unless the
// request reached one that has ended since, as asked.
int quitTheRunningProgram() {
    const QString instanceName = SingleInstance::defaultServerName();
    QLockFile dataLock(dataLockPath());
    dataLock.setStaleLockTime(0);
    const QDeadlineTimer deadline(kDataFolderWait);
    SocketGone socketGone(instanceName);
    bool delivered = false;
    while (!SingleInstance::askToQuit(instanceName, 1000, &delivered)) {
        const bool held = !dataLock.tryLock(200) && dataLock.error() == QLockFile::LockFailedError;
        if (!held) {
            dataLock.unlock();
            if (delivered)
                return 0;
            std::fprintf(stderr, "quillon: no running program to quit\n");
            return 1;
        }
        if (deadline.hasExpired() || socketGone.tooLong()) {
            std::fprintf(stderr, "quillon: the running program did not answer\n");
            return 1;
        }
    }
    return 0;
}

} // namespace

void prepareApplicationAttributes() {
    DateKit::pinLocalTimeZone();
    // No Qt::AA_ShareOpenGLContexts here: it would load the OpenGL driver with
    // the application object. The first video view makes the shared context
    // (SharedOpenGL).
}

int runApplication(int argc, char** argv) {
    if (const auto exitCode = CommandLine::answerWithoutDisplay(argc, argv, &quitTheRunningProgram))
        return *exitCode;
    prepareApplicationAttributes();
    GuardedApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(BuildInfo::displayName));
    QApplication::setApplicationVersion(QString::fromLatin1(BuildInfo::version));
    QApplication::setDesktopFileName(QString::fromLatin1(BuildInfo::bundleId));
    QApplication::setWindowIcon(
        QIcon::fromTheme(QString::fromLatin1(BuildInfo::bundleId), QIcon(QStringLiteral(":/icons/quillon.svg"))));
    // Every message box, those of a launch that ends early too, shows the
    // icon of what it is.
    VelkAlert::followMessageBoxes();
    const auto request = CommandLine::openRequest(QApplication::arguments());
    if (!request)
        return CommandLine::usageExitCode;
    // From the start: a request that comes while the session is being built
    // waits in the pipe and quits once an event loop runs, instead of killing
    // a half-built program (which the next launch took for a crash).
    const TerminationRequests termination(&startQuitDeadline);

    // One program per user: a later launch hands its request over and ends.
    const QString instanceName = SingleInstance::defaultServerName();
    if (request->quit)
        return quitTheRunningProgram();
    switch (SingleInstance::handOver(instanceName, itemsOf(*request))) {
    case SingleInstance::HandOver::taken:
        return 0;
    case SingleInstance::HandOver::quitting:
        return tellTheRunningProgramQuits();
    case SingleInstance::HandOver::noAnswer:
        break;
    }

    VelkApp::makePath(VelkApp::containerDataPath());
    QLockFile dataLock(dataLockPath());
    int handedOverExit = 0;
    switch (claimDataFolder(dataLock, instanceName, itemsOf(*request), handedOverExit)) {
    case Claim::held:
        break;
    case Claim::handedOver:
        return handedOverExit;
    case Claim::refused:
        InterfaceLanguageLaunch::install(QLocale::system().uiLanguages());
        return endWithAlert(Texts::textAnotherQuillonIsUsingThisDataAndDoesNotAnswe().arg(
            QDir::toNativeSeparators(VelkApp::containerDataPath())));
    }

    // Later launches are heard from the moment this one holds the data
    // folder: a --quit ends it also inside an alert of its start. What they
    // name is not taken until the session can add it (they ask again).
    auto instance = std::make_unique<SingleInstance>(instanceName);
    instance->holdOpenRequests(true);
    connectQuitRequests(*instance, &startQuitDeadline);
    instance->listen();

    // The first image read (the toolbar's extension icon) loads every image
    // format plugin and their libraries; loaded on a worker while the
    // database opens, they no longer hold up the window.
    const std::jthread imagePlugins([] { QImageReader::supportedImageFormats(); });

    AppSession session;
    bool prepared = false;
    try {
        prepared = session.prepare();
    } catch (const std::exception& error) {
        // A store or file that fails before the window exists (a full disk at
        // the first start): the launch ends with the reason.
        LogMan::app().error(QString::fromUtf8(error.what()));
        session.closeWindowsAndShutDown();
        return endWithAlert(Texts::textQuillonCouldNotStart1().arg(StoreFailure::reason(error)));
    }
    if (!prepared)
        return endWithAlert(session.stopReason());

    // Requests of later launches: the window comes to the front, and what
    // they name waits until the project list exists.
    connectOpenRequests(*instance, session);
    instance->holdOpenRequests(false);

    // A quit that began while the launch was still at work (a termination
    // request inside an alert the launch raised) is kept: what is left of the
    // launch is not done, and the event loop does not start.
    if (!ProgramQuit::hasBegun()) {
        session.open(locationsOf(*request));
        session.build();
    }
    const int exitCode = ProgramQuit::hasBegun() ? 0 : app.exec();
    startQuitDeadline();
    session.closeWindowsAndShutDown();
    if (session.relaunchRequested()) {
        // A new program started while this one still listens would hand its
        // launch over to this one and end: the socket goes first.
        instance.reset();
        // The new program reads the settings the closing windows left.
        SettingsWriteHold::release();
        if (!QProcess::startDetached(QCoreApplication::applicationFilePath(), {}))
            LogMan::app().error(QStringLiteral("the program could not be started again"));
    }
    LogMan::app().info(QStringLiteral("applicationWillTerminate"));
    return exitCode;
}
