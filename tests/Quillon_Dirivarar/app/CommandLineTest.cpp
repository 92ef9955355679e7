// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CommandLine.h"
#include "vocab/BuildInfo.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using Kind = CommandLine::Parsed::Kind;

// Puts a program name in front because CommandLine::parse takes the list as main would get it,
// with the program first. The fixed working directory makes relative names come out the same
// wherever the tests run: "a.srt" becomes "/work/dir/a.srt".
CommandLine::Parsed parse(QStringList arguments) {
    arguments.prepend(QStringLiteral("quillon"));
    return CommandLine::parse(arguments, QStringLiteral("/work/dir"));
}

// Each row gives the arguments, the kind they must parse to and a fragment that the resulting text
// must contain.
TEST(CommandLine, OptionsAreWholeWords) {
    struct Case {
        QStringList arguments;
        Kind kind;
        const char* inText;
    } cases[] = {
        {{}, Kind::launch, ""},
        {{"--help"}, Kind::help, "--version"},
        {{"-h"}, Kind::help, "files"},
        {{"--help-all"}, Kind::help, "--help"},
        {{"--version"}, Kind::version, BuildInfo::version},
        {{"-v"}, Kind::version, BuildInfo::displayName},
        // Help and version win over options meant for the toolkit, which the
        // launch passes on to it.
        {{"-reverse", "--version"}, Kind::version, BuildInfo::version},
        {{"--bogus", "--help"}, Kind::help, "--version"},
        // A toolkit option left over is not a bundle of one-letter options
        // (-stylesheet holds an "h", -reverse a "v").
        {{"-stylesheet", "a.qss"}, Kind::usageError, "stylesheet"},
        {{"-reverse"}, Kind::usageError, "reverse"},
        {{"--bogus", "clip.mp4"}, Kind::usageError, "bogus"},
    };
    // The joined arguments name the failing row, and EXPECT lets the remaining rows run after a
    // mismatch.
    for (const Case& c : cases) {
        const auto parsed = parse(c.arguments);
        const std::string where = c.arguments.join(u' ').toStdString();
        EXPECT_EQ(parsed.kind, c.kind) << where;
        EXPECT_TRUE(parsed.text.contains(QString::fromUtf8(c.inText))) << where << ": " << parsed.text.toStdString();
    }
    // The table checks only a fragment, so the whole version text is pinned here, down to its last
    // newline.
    EXPECT_EQ(parse({"--version"}).text,
              QStringLiteral("%1 %2 (build %3)\nLicense GPL-3.0-or-later: GNU GPL version 3 or later\n"
                             "<https://gnu.org/licenses/gpl.html>\n")
                  .arg(QLatin1String(BuildInfo::displayName), QLatin1String(BuildInfo::version),
                       QLatin1String(BuildInfo::buildNumber)));
}

TEST(CommandLine, FilesBecomeAbsolutePathsAndWebAddressesStayAddresses) {
    // Covers a relative name, an absolute one, a path with ".." to fold away, a file URL whose %20
    // must turn into a space, and web addresses. After "--" even "--window" counts as a file name
    // and lands under the working directory.
    const auto parsed =
        parse({"a.srt", "/media/b.mp4", "sub/../c.wav", "file:///tmp/x%20y.srt", "https://example.com/watch?v=1",
               "HTTP://example.org/", "", "--", "-dash.srt", "--window"});
    ASSERT_EQ(parsed.kind, Kind::launch);
    EXPECT_EQ(parsed.request.files, (QStringList{"/work/dir/a.srt", "/media/b.mp4", "/work/dir/c.wav", "/tmp/x y.srt",
                                                 "/work/dir/-dash.srt", "/work/dir/--window"}));
    // QUrl lowers the scheme when it parses, so the address typed with capitals equals the
    // lower-case one expected here.
    EXPECT_EQ(parsed.request.webAddresses,
              (QList<QUrl>{QUrl("https://example.com/watch?v=1"), QUrl("http://example.org/")}));
    EXPECT_TRUE(parse({}).request.isEmpty());
}

// The real program, in a home of its own, with no display it could connect to.
struct ChildRun {
    int exitCode = -1;
    QString out, err;
};
// Runs the built program to its end and copies out its exit code and both streams before the
// temporary home is deleted on return. A failed start or a run beyond 30 seconds fails the
// expectation, but the caller's checks still run.
ChildRun quillon(const QStringList& arguments) {
    QTemporaryDir home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // With these gone, a platform can only be chosen through the arguments a test passes.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(name));
    // HOME alone would not do: XDG variables inherited from the person running the tests would
    // take precedence and lead the child to their real folders.
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral("cache")));
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(QUILLON_PROGRAM), arguments);
    EXPECT_TRUE(process.waitForFinished(30000));
    return {process.exitCode(), QString::fromLocal8Bit(process.readAllStandardOutput()),
            QString::fromLocal8Bit(process.readAllStandardError())};
}

TEST(CommandLine, ProgramAnswersHelpAndVersionWithoutADisplay) {
    const ChildRun help = quillon({QStringLiteral("--help")});
    EXPECT_EQ(help.exitCode, 0) << help.err.toStdString();
    EXPECT_TRUE(help.out.contains(QStringLiteral("--version"))) << help.out.toStdString();
    EXPECT_TRUE(help.out.contains(QStringLiteral("[files...]"))) << help.out.toStdString();

    // The xcb platform cannot start without a display, so exit code 0 shows that the version is
    // answered before the toolkit tries to connect.
    const ChildRun version = quillon({QStringLiteral("-platform"), QStringLiteral("xcb"), QStringLiteral("--version")});
    EXPECT_EQ(version.exitCode, 0) << version.err.toStdString();
    EXPECT_TRUE(version.out.startsWith(
        QStringLiteral("%1 %2").arg(QLatin1String(BuildInfo::displayName), QLatin1String(BuildInfo::version))))
        << version.out.toStdString();
}

TEST(CommandLine, ProgramRefusesAnUnknownOptionAfterTheToolkitTookItsOwn) {
    // The toolkit takes -platform (and so finds a display); only --bogus is left over.
    const ChildRun run = quillon({QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("--bogus")});
    // A usage error has its own exit code and goes to standard error, leaving standard output
    // empty for whatever reads it.
    EXPECT_EQ(run.exitCode, CommandLine::usageExitCode);
    EXPECT_TRUE(run.err.contains(QStringLiteral("Unknown option 'bogus'"))) << run.err.toStdString();
    EXPECT_TRUE(run.out.isEmpty());
}

} // namespace
