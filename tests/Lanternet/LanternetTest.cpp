// SPDX-License-Identifier: GPL-3.0-or-later
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// What one finished run leaves behind. The two streams stay apart, so a test can demand text on
// one and silence on the other.
struct ChildRun {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// Runs the program to its end and collects its result. Going over 10 seconds marks the test as
// failed but does not stop it, since EXPECT lets the function go on and return.
ChildRun lanternet(const QStringList& arguments) {
    QProcess process;
    // No display to connect to: only --window may need one.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // An inherited QT_QPA_PLATFORM, such as "offscreen", would let a run that needs a display pass
    // unnoticed, so it is removed along with the display variables.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(name));
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(LANTERNET_PROGRAM), arguments);
    EXPECT_TRUE(process.waitForFinished(10000));
    return ChildRun{process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

class LanternetTest : public testing::Test {
protected:
    // Returns the file's full path. The QFile closes as it goes out of scope, so the bytes are
    // flushed before a child process reads them.
    QString write(const QString& name, const QByteArray& bytes) {
        QFile file(m_dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }
    QTemporaryDir m_dir;
};

TEST_F(LanternetTest, PrintsTheTextExactlyAsStored) {
    // CRLF line ends, multi-byte characters, a byte order mark, trailing blank lines and an empty
    // file: converting or trimming any of these would break the byte comparison.
    const QByteArray cases[] = {
        QByteArray("1\r\n00:00:01,000 --> 00:00:02,000\r\nH\xC3\xA9llo \xE4\xBD\xA0\xE5\xA5\xBD\r\n"),
        QByteArray("\xEF\xBB\xBFWEBVTT\n\n00:01.000 --> 00:02.000\nHi\n\n\n"),
        QByteArray(),
    };
    int i = 0;
    for (const QByteArray& bytes : cases) {
        const ChildRun run = lanternet({write(QStringLiteral("f%1.srt").arg(i++), bytes)});
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_EQ(run.out, bytes);
        EXPECT_TRUE(run.err.isEmpty());
    }
}

TEST_F(LanternetTest, FailsWithTheErrorAndPrintsNothing) {
    struct Case {
        QStringList arguments;
        int exitCode;
        const char* message;
    };
    // The length of 6 is given because the text holds NUL bytes: without it the array would end
    // after FF FE 31. The literal is split so that the "1" is not read as a third digit of \xFE.
    const QString utf16 = write(QStringLiteral("utf16.srt"), QByteArray("\xFF\xFE"
                                                                        "1\0\n\0",
                                                                        6));
    // E9 opens a three-byte UTF-8 sequence, but the "l" after it is no continuation byte.
    const QString latin1 = write(QStringLiteral("latin1.srt"), QByteArray("H\xE9llo\n"));
    // Exit code 1 stands for a path that cannot be read, a directory included, 2 for bytes that
    // are not UTF-8, and 64 for a wrong command line.
    const Case cases[] = {
        {{m_dir.filePath(QStringLiteral("missing.srt"))}, 1, "cannot read"},
        {{m_dir.path()}, 1, "cannot read"},
        {{utf16}, 2, "not valid UTF-8"},
        {{QStringLiteral("--window"), latin1}, 2, "not valid UTF-8"},
        {{}, 64, "usage"},
        {{latin1, utf16}, 64, "usage"},
        {{QStringLiteral("--bogus"), latin1}, 64, "Unknown option 'bogus'"},
        {{QStringLiteral("--window")}, 64, "usage"},
    };
    for (const Case& c : cases) {
        const ChildRun run = lanternet(c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.arguments.join(u' ').toStdString();
        EXPECT_TRUE(run.out.isEmpty());
        EXPECT_TRUE(run.err.contains(c.message)) << run.err.toStdString();
    }
}

TEST_F(LanternetTest, AnswersHelpAndVersion) {
    const ChildRun help = lanternet({QStringLiteral("--help")});
    EXPECT_EQ(help.exitCode, 0) << help.err.toStdString();
    EXPECT_TRUE(help.out.contains("--window")) << help.out.toStdString();
    EXPECT_TRUE(help.out.contains("FILE")) << help.out.toStdString();

    const ChildRun version = lanternet({QStringLiteral("-v")});
    EXPECT_EQ(version.exitCode, 0) << version.err.toStdString();
    EXPECT_EQ(version.out, QByteArray("lanternet " LANTERNET_VERSION "\nLicense GPL-3.0-or-later: GNU GPL version 3 or "
                                      "later\n<https://gnu.org/licenses/gpl.html>\n"));
}

TEST_F(LanternetTest, WindowModeStaysOpenOnAReadableFile) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(LANTERNET_PROGRAM),
                  {QStringLiteral("--window"), write(QStringLiteral("w.srt"), "1\n")});
    // Must be an ASSERT: waitForFinished also returns false for a process that never started, so
    // the next check would pass.
    ASSERT_TRUE(process.waitForStarted());
    // Returning false after 1.5 seconds means that the window is still open, which is the success
    // here.
    EXPECT_FALSE(process.waitForFinished(1500)) << process.readAllStandardError().toStdString();
    process.kill();
    process.waitForFinished();
}

} // namespace
