// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CommandLine.h"

#include "shared/LogMan.h"
#include "vocab/BuildInfo.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>

#include <cstdio>

namespace CommandLine {
namespace {

// Turns the program's arguments into a request, and prints the answers that need no window.
// parse() does the reading and has no output of its own; answerWithoutDisplay() uses it early and
// lets unknown options pass, while openRequest() uses it again later and reports them as errors.
// Both print through one helper that encodes text for the local locale and flushes at once, so the
// words are out before the process ends.
void write(std::FILE* stream, const QString& text) {
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    std::fflush(stream);
}

// A local path or a web address, as the desktop and shells hand them over.
void addTarget(const QString& argument, const QDir& workingDirectory, OpenRequest& request) {
    if (argument.isEmpty())
        return;
    const QUrl url(argument);
    const QString scheme = url.scheme().toLower();
    if ((scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !url.host().isEmpty()) {
        request.webAddresses.append(url);
        return;
    }
    const QString path = scheme == QLatin1String("file") ? url.toLocalFile() : argument;
    // An absolute path ignores the working directory; a relative one is joined to it and tidied:
    // "../b.mp4" from /home/a becomes /home/b.mp4. Whether the file exists is not looked at here.
    if (!path.isEmpty())
        request.files.append(QDir::cleanPath(workingDirectory.absoluteFilePath(path)));
}

} // namespace

Parsed parse(const QStringList& arguments, const QString& workingDirectory) {
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        QStringLiteral("Turns speech in audio and video into timed transcripts and subtitles."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption quit(QStringLiteral("quit"), QStringLiteral("Asks the running program to quit."));
    parser.addOption(quit);
    parser.addPositionalArgument(QStringLiteral("files"),
                                 QStringLiteral("Media or subtitle files, folders or web addresses to open."),
                                 QStringLiteral("[files...]"));
    // parse() only reports failure, where process() would print the error and end the program
    // itself.
    const bool understood = parser.parse(arguments);

    Parsed parsed;
    // Help and version are tested before the failure, since known options are still recorded
    // beside unknown ones: "-platform offscreen --help" gives the help text although -platform is
    // not known to this parser.
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        parsed.kind = Parsed::Kind::help;
        parsed.text = parser.helpText();
    } else if (parser.isSet(version)) {
        parsed.kind = Parsed::Kind::version;
        parsed.text = QStringLiteral("%1 %2 (build %3)\nLicense GPL-3.0-or-later: GNU GPL version 3 or later\n"
                                     "<https://gnu.org/licenses/gpl.html>\n")
                          .arg(QLatin1String(BuildInfo::displayName), QLatin1String(BuildInfo::version),
                               QLatin1String(BuildInfo::buildNumber));
    } else if (!understood) {
        parsed.kind = Parsed::Kind::usageError;
        parsed.text = parser.errorText() + QStringLiteral("\nSee --help for the options.\n");
    } else {
        parsed.request.quit = parser.isSet(quit);
        const QDir directory(workingDirectory);
        for (const QString& argument : parser.positionalArguments())
            addTarget(argument, directory, parsed.request);
    }
    return parsed;
}

std::optional<int> answerWithoutDisplay(int argc, char** argv, const std::function<int()>& quitRunning) {
    // A core application only: no display is opened to print a text or to
    // ask the running program to quit.
    QCoreApplication core(argc, argv);
    const Parsed parsed = parse(QCoreApplication::arguments(), QDir::currentPath());
    // Without a callback, --quit is not answered here and the launch goes on with the flag set in
    // its request.
    if (parsed.kind == Parsed::Kind::launch && parsed.request.quit && quitRunning)
        return quitRunning();
    // A usage error also lets the launch go on, as the option may belong to the toolkit.
    if (parsed.kind != Parsed::Kind::help && parsed.kind != Parsed::Kind::version)
        return std::nullopt;
    write(stdout, parsed.text);
    return 0;
}

std::optional<OpenRequest> openRequest(const QStringList& arguments) {
    Parsed parsed = parse(arguments, QDir::currentPath());
    if (parsed.kind == Parsed::Kind::usageError) {
        write(stderr, QStringLiteral("quillon: ") + parsed.text);
        return std::nullopt;
    }
    return std::move(parsed.request);
}

void logOpenRequest(const OpenRequest& request) {
    for (const QString& file : request.files)
        LogMan::app().info(QStringLiteral("Asked to open %1").arg(file));
    for (const QUrl& address : request.webAddresses)
        LogMan::app().info(
            QStringLiteral("Asked to open %1").arg(address.toDisplayString(QUrl::RemoveUserInfo | QUrl::RemoveQuery)));
}

} // namespace CommandLine
