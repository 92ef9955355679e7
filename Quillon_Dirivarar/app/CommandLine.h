// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <optional>

// The program's command line: `quillon [options] [files or addresses...]`.
// One program runs per user: a later launch hands what it names to it.
// --help and --version are answered before any display is opened; what is
// left after the toolkit has taken its own options (-platform, -style, ...)
// names the files, folders and web addresses to open.
namespace CommandLine {

// Exit code of a usage error (an unknown option), as in sysexits.h.
inline constexpr int usageExitCode = 64;

// What the command line asks to open: absolute paths of local files and
// folders (file: addresses included), and web addresses (http, https).
struct OpenRequest {
    QStringList files;
    QList<QUrl> webAddresses;
    // --quit: ask the program already running to quit, then end.
    bool quit = false;
    bool isEmpty() const { return files.isEmpty() && webAddresses.isEmpty(); }
};

struct Parsed {
    enum class Kind { launch, help, version, usageError };
    Kind kind = Kind::launch;
    QString text; // what to print for help, version and usage errors
    OpenRequest request;
};

// Reads the arguments (the program's name first); relative paths are taken
// from `workingDirectory`. Single-dash words are whole options ("-h", "-v",
// "-platform"), so a toolkit option is never read as a bundle of letters.
Parsed parse(const QStringList& arguments, const QString& workingDirectory);

// Call before the application object exists: answers --help and --version on
// standard output, and --quit through quitRunning, and gives the exit code;
// nothing when the launch goes on. Options it does not know are left for the
// toolkit and for openRequest().
std::optional<int> answerWithoutDisplay(int argc, char** argv, const std::function<int()>& quitRunning = {});

// Call with the application's arguments once the toolkit has taken its own:
// the request, or the usage exit code after the error went to standard error.
std::optional<OpenRequest> openRequest(const QStringList& arguments);

// One log line per file and address, without the addresses' user names and
// queries (which may hold tokens).
void logOpenRequest(const OpenRequest& request);

} // namespace CommandLine
