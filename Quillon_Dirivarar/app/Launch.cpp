// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Launch.h"

#include "app/AppSession.h"
#include "app/CommandLine.h"
#include "platform/settings/SettingsWriteHold.h"
#include "shared/LogMan.h"
#include "shared/MErr.h"
#include "shell/SingleInstance.h"
#include "velkkit/DateKit.h"
#include "vocab/BuildInfo.h"

#include <QApplication>
#include <QIcon>
#include <QImageReader>
#include <QProcess>
#include <QSocketNotifier>

#include <csignal>
#include <memory>
#include <sys/socket.h>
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

// Tells the user why the launch ends, and keeps the program until the alert
// is closed: a launch never ends without a word.
int endWithAlert(QApplication& app, const QString& message) {
    if (!message.isEmpty())
        MErr::report(message, std::nullopt, true);
    QApplication::setQuitOnLastWindowClosed(true);
    app.exec();
    return 1;
}

// A request to terminate (the desktop session ending, `kill`, Ctrl+C in a
// terminal) quits the way the Quit command does: windows close, work is
// saved, and the next launch finds a clean end, not a crash. The signal
// handler only writes a byte; the quit happens in the event loop.
class QuitOnTermination {
public:
    QuitOnTermination() {
        if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, s_pipe) != 0) {
            LogMan::app().warn(QStringLiteral("termination signals keep their default action"));
            return;
        }
        m_notifier = std::make_unique<QSocketNotifier>(s_pipe[1], QSocketNotifier::Read);
        QObject::connect(m_notifier.get(), &QSocketNotifier::activated, [this] {
            char byte = 0;
            if (::read(s_pipe[1], &byte, 1) > 0 && !m_quitting) {
                m_quitting = true;
                LogMan::app().info(QStringLiteral("termination requested: quitting"));
                QCoreApplication::quit();
            }
        });
        struct sigaction action = {};
        action.sa_handler = &QuitOnTermination::handle;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        for (int signal : {SIGTERM, SIGINT, SIGHUP})
            ::sigaction(signal, &action, nullptr);
    }
    ~QuitOnTermination() {
        if (!m_notifier)
            return;
        struct sigaction action = {};
        action.sa_handler = SIG_DFL;
        for (int signal : {SIGTERM, SIGINT, SIGHUP})
            ::sigaction(signal, &action, nullptr);
        m_notifier.reset();
        ::close(s_pipe[0]);
        ::close(s_pipe[1]);
    }
    QuitOnTermination(const QuitOnTermination&) = delete;
    QuitOnTermination& operator=(const QuitOnTermination&) = delete;

private:
    static void handle(int) {
        const char byte = 1;
        [[maybe_unused]] const auto written = ::write(s_pipe[0], &byte, 1);
    }

    static inline int s_pipe[2] = {-1, -1};
    std::unique_ptr<QSocketNotifier> m_notifier;
    bool m_quitting = false;
};

} // namespace

void prepareApplicationAttributes() {
    DateKit::pinLocalTimeZone();
    // No Qt::AA_ShareOpenGLContexts here: it would load the OpenGL driver with
    // the application object. The first video view makes the shared context
    // (SharedOpenGL).
}

int runApplication(int argc, char** argv) {
    if (const auto exitCode = CommandLine::answerWithoutDisplay(argc, argv))
        return *exitCode;
    prepareApplicationAttributes();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(BuildInfo::displayName));
    QApplication::setApplicationVersion(QString::fromLatin1(BuildInfo::version));
    QApplication::setDesktopFileName(QString::fromLatin1(BuildInfo::bundleId));
    QApplication::setWindowIcon(
        QIcon::fromTheme(QString::fromLatin1(BuildInfo::bundleId), QIcon(QStringLiteral(":/icons/quillon.svg"))));
    const auto request = CommandLine::openRequest(QApplication::arguments());
    if (!request)
        return CommandLine::usageExitCode;
    // From the start: a request that comes while the session is being built
    // waits in the pipe and quits once the event loop runs, instead of
    // killing a half-built program (which the next launch took for a crash).
    const QuitOnTermination termination;

    // One program per user: a later launch hands its request over and ends.
    const QString instanceName = SingleInstance::defaultServerName();
    if (request->quit)
        return SingleInstance::askToQuit(instanceName) ? 0 : 1;
    if (SingleInstance::handOver(instanceName, itemsOf(*request)))
        return 0;

    // The first image read (the toolbar's extension icon) loads every image
    // format plugin and their libraries; loaded on a worker while the
    // database opens, they no longer hold up the window.
    const std::jthread imagePlugins([] { QImageReader::supportedImageFormats(); });

    AppSession session;
    if (!session.prepare())
        return endWithAlert(app, session.stopReason());

    // Requests of later launches: the window comes to the front, and what
    // they name waits until the project list exists.
    auto instance = std::make_unique<SingleInstance>(instanceName);
    QObject::connect(instance.get(), &SingleInstance::openRequested, &app, [&session](const QList<QUrl>& locations) {
        session.raiseMainWindow();
        session.open(locations);
    });
    QObject::connect(instance.get(), &SingleInstance::quitRequested, &app, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    instance->listen();

    session.open(locationsOf(*request));
    session.build();

    const int exitCode = app.exec();
    session.shutDown();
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
