// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSocketNotifier>

#include <functional>
#include <memory>

class AppSession;
class SingleInstance;

// A request to terminate (the desktop session ending, `kill`, Ctrl+C in a
// terminal: SIGTERM, SIGINT, SIGHUP) quits the way the Quit command does:
// windows close, work is saved, and the next launch finds a clean end, not a
// crash. The signal handler only writes a byte; the quit begins in whichever
// event loop runs, also an alert's inside the launch, and every later request
// begins it again (rejecting the dialogs opened since). While it lives, the
// signals are its own; its end gives them their default action back.
class TerminationRequests {
public:
    // `alsoOnRequest` runs on the main thread before each request begins the quit.
    explicit TerminationRequests(std::function<void()> alsoOnRequest = {});
    ~TerminationRequests();
    TerminationRequests(const TerminationRequests&) = delete;
    TerminationRequests& operator=(const TerminationRequests&) = delete;

private:
    static void handle(int);

    static inline int s_pipe[2] = {-1, -1};
    std::unique_ptr<QSocketNotifier> m_notifier;
    std::function<void()> m_alsoOnRequest;
};

// The requests of later launches reach the session: the window comes to the
// front and what they name is added; a later launch's --quit begins the quit
// (after `alsoOnQuit`). Once the quit began the instance refuses what they
// name, and the session would add nothing anyway.
void connectLaterLaunches(SingleInstance& instance, AppSession& session, std::function<void()> alsoOnQuit = {});
// The two halves of it: the quit alone can be taken before the session
// exists (the launch listens from the moment it holds the data folder, so a
// later --quit reaches it also while an alert of its start is open).
void connectQuitRequests(SingleInstance& instance, std::function<void()> alsoOnQuit = {});
void connectOpenRequests(SingleInstance& instance, AppSession& session);
