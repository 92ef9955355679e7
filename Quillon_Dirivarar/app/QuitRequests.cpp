// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/QuitRequests.h"

#include "app/AppSession.h"
#include "shared/LogMan.h"
#include "shared/ui/TypedSaveQuestion.h"
#include "shell/SingleInstance.h"
#include "velkkit/ProgramQuit.h"

#include <QCoreApplication>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Turns SIGTERM, SIGINT and SIGHUP, and the quit request of a later launch, into one orderly quit
// run from the event loop. A signal handler only writes a byte to a socket pair; a notifier on the
// other end reads it once the loop runs, checks for typed text still waiting, calls the extra
// callback and then begins the quit. Requests of later launches reach the same steps through the
// instance's signals.
constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};

} // namespace

TerminationRequests::TerminationRequests(std::function<void()> alsoOnRequest)
    : m_alsoOnRequest(std::move(alsoOnRequest)) {
    // On failure the handlers are not installed and m_notifier stays null, which tells the
    // destructor there is nothing to undo.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, s_pipe) != 0) {
        LogMan::app().warn(QStringLiteral("termination signals keep their default action"));
        return;
    }
    m_notifier = std::make_unique<QSocketNotifier>(s_pipe[1], QSocketNotifier::Read);
    QObject::connect(m_notifier.get(), &QSocketNotifier::activated, [this] {
        char byte = 0;
        // One byte per activation: two signals leave two bytes, so the second is handled as a
        // request of its own, even while the first one's question is open.
        if (::read(s_pipe[1], &byte, 1) <= 0)
            return;
        // Text a refused save holds is asked about first; a request while
        // that question is open quits whatever it holds.
        if (!ProgramQuit::hasBegun() && !TypedSaveQuestion::asking() && !TypedSaveQuestion::mayQuit()) {
            LogMan::app().info(QStringLiteral("termination requested: typed text that waits keeps the program open"));
            return;
        }
        LogMan::app().info(ProgramQuit::hasBegun() ? QStringLiteral("termination requested again: quitting")
                                                   : QStringLiteral("termination requested: quitting"));
        if (m_alsoOnRequest)
            m_alsoOnRequest();
        ProgramQuit::begin();
    });
    struct sigaction action = {};
    action.sa_handler = &TerminationRequests::handle;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : kSignals)
        ::sigaction(signal, &action, nullptr);
}

// The default actions come back before the sockets close, so the handler cannot write to a closed
// descriptor.
TerminationRequests::~TerminationRequests() {
    if (!m_notifier)
        return;
    struct sigaction action = {};
    action.sa_handler = SIG_DFL;
    for (int signal : kSignals)
        ::sigaction(signal, &action, nullptr);
    m_notifier.reset();
    ::close(s_pipe[0]);
    ::close(s_pipe[1]);
}

// Runs in signal context, where only async-signal-safe calls such as write are allowed; logging
// and Qt wait for the notifier.
void TerminationRequests::handle(int) {
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(s_pipe[0], &byte, 1);
}

void connectQuitRequests(SingleInstance& instance, std::function<void()> alsoOnQuit) {
    QObject::connect(
        &instance, &SingleInstance::quitRequested, &instance,
        [alsoOnQuit = std::move(alsoOnQuit)] {
            // Unlike a termination signal, a request that comes while the question is open does
            // not override it.
            if (!ProgramQuit::hasBegun() && (TypedSaveQuestion::asking() || !TypedSaveQuestion::mayQuit())) {
                LogMan::app().info(QStringLiteral("a later launch asked to quit: typed text that waits keeps the "
                                                  "program open"));
                return;
            }
            LogMan::app().info(QStringLiteral("a later launch asked to quit: quitting"));
            if (alsoOnQuit)
                alsoOnQuit();
            ProgramQuit::begin();
        },
        Qt::QueuedConnection);
}

void connectOpenRequests(SingleInstance& instance, AppSession& session) {
    QObject::connect(&instance, &SingleInstance::openRequested, &instance, [&session](const QList<QUrl>& locations) {
        session.raiseMainWindow();
        session.open(locations);
    });
}

void connectLaterLaunches(SingleInstance& instance, AppSession& session, std::function<void()> alsoOnQuit) {
    connectOpenRequests(instance, session);
    connectQuitRequests(instance, std::move(alsoOnQuit));
}
