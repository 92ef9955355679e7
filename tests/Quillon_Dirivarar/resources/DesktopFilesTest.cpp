// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/Utility.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QMimeDatabase>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Checks the desktop integration files with the system's own tools, then checks an installed copy
// of the programs. The tests start tools through one helper that returns exit code and output
// together. The suite setup builds a MIME database once and keeps the tool's result, and the two
// tests that look up MIME types check that result before they trust a lookup. The install test
// needs none of this and works in a temporary prefix of its own.
const QString appId = QStringLiteral(QUILLON_APP_ID);
const QString desktopDir = QStringLiteral(QUILLON_DESKTOP_DIR);

struct ChildRun {
    bool started = false;
    // Stays -1 for a program that never started, so a test that compares only the exit code with 0
    // fails then too.
    int exitCode = -1;
    QString output; // standard output and error together
};

// Blocks until the program ends, for at most 120000 ms (two minutes). A program that cannot be
// started gives the default ChildRun, which lets a caller tell a missing tool from one that
// reported an error.
ChildRun run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForStarted())
        return {};
    process.waitForFinished(120000);
    return {true, process.exitCode(), QString::fromLocal8Bit(process.readAll())};
}

// A file that cannot be opened reads as empty text, so the caller's comparison fails instead of
// the helper.
QString readText(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Uses the first line that starts with the key. "MimeType=text/vtt;text/x-ssa;" loses its 9
// leading characters and gives two names; the empty part after the last semicolon is skipped.
QStringList mimeTypesOfEntry(const QString& path) {
    for (const QString& line : readText(path).split(QLatin1Char('\n')))
        if (line.startsWith(QLatin1String("MimeType=")))
            return line.mid(9).split(QLatin1Char(';'), Qt::SkipEmptyParts);
    return {};
}

// The MIME package goes into this test's own data folder and the database is
// rebuilt there before anything in the process asks for a MIME type, so that
// QMimeDatabase reads it along with the system's.
class DesktopFiles : public testing::Test {
protected:
    static void SetUpTestSuite() {
        const QString mime = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/mime";
        // QFile::copy does not create folders, so the path must exist first.
        QDir().mkpath(mime + "/packages");
        QFile::copy(desktopDir + "/" + appId + ".xml", mime + "/packages/" + appId + ".xml");
        // The result is kept and not asserted here, so that the tests depending on it can show the
        // tool's output.
        s_mimeUpdate = new ChildRun(run(QStringLiteral("update-mime-database"), {mime}));
    }
    static void TearDownTestSuite() {
        delete s_mimeUpdate;
        s_mimeUpdate = nullptr;
    }
    // Static because GoogleTest makes a new fixture object for each test, while this one result
    // serves the whole suite. The suite owns it from setup to teardown.
    static ChildRun* s_mimeUpdate;
};
ChildRun* DesktopFiles::s_mimeUpdate = nullptr;

TEST_F(DesktopFiles, EntriesAndMetainfoPassTheirValidators) {
    for (const QString& entry : {desktopDir + "/" + appId + ".desktop", QStringLiteral(LANTERNET_DESKTOP_FILE)}) {
        const ChildRun check = run(QStringLiteral("desktop-file-validate"), {entry});
        ASSERT_TRUE(check.started) << "desktop-file-validate is missing: run scripts/setup";
        EXPECT_EQ(check.exitCode, 0) << check.output.toStdString();
        // The validator can print warnings and still exit with 0, so silence is required as well.
        EXPECT_TRUE(check.output.trimmed().isEmpty()) << check.output.toStdString();
    }
    // --no-net keeps the outcome independent of the network, and --strict lets lesser issues fail
    // the check too. Only the exit code counts here, as this tool also prints text on success.
    const ChildRun check = run(QStringLiteral("appstreamcli"),
                               {"validate", "--no-net", "--strict", desktopDir + "/" + appId + ".metainfo.xml"});
    ASSERT_TRUE(check.started) << "appstreamcli is missing: run scripts/setup";
    EXPECT_EQ(check.exitCode, 0) << check.output.toStdString();

    // The entry is the one the running program names as its own.
    QSettings entry(desktopDir + "/" + appId + ".desktop", QSettings::IniFormat);
    // QSettings turns the group header into a key prefix, so Icon under [Desktop Entry] is read as
    // "Desktop Entry/Icon".
    EXPECT_EQ(entry.value("Desktop Entry/Icon").toString(), appId);
}

TEST_F(DesktopFiles, MimePackageNamesSbvAndFcpxml) {
    ASSERT_TRUE(s_mimeUpdate->started) << "update-mime-database is missing: run scripts/setup";
    ASSERT_EQ(s_mimeUpdate->exitCode, 0) << s_mimeUpdate->output.toStdString();
    ASSERT_TRUE(s_mimeUpdate->output.trimmed().isEmpty()) << s_mimeUpdate->output.toStdString();

    const QMimeDatabase db;
    // MatchExtension looks at the name alone, so the file need not exist. The upper-case ending
    // checks that letter case does not matter.
    const QMimeType sbv = db.mimeTypeForFile(QStringLiteral("talk.SBV"), QMimeDatabase::MatchExtension);
    EXPECT_EQ(sbv.name(), QStringLiteral("text/x-sbv"));
    EXPECT_TRUE(sbv.inherits(QStringLiteral("text/plain")));
    const QMimeType fcpxml = db.mimeTypeForFile(QStringLiteral("cut.fcpxml"), QMimeDatabase::MatchExtension);
    EXPECT_EQ(fcpxml.name(), QStringLiteral("application/x-fcpxml"));
    EXPECT_TRUE(fcpxml.inherits(QStringLiteral("application/xml")));

    // An FCPXML document without its extension is known by its root element, for
    // desktops that read the database's root-element table (Qt itself does not).
    const QString mime = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/mime";
    // Each line holds namespace, element name and type, parted by spaces. A root element without a
    // namespace leaves the first field empty, hence the leading space.
    EXPECT_TRUE(readText(mime + "/XMLnamespaces").split(QLatin1Char('\n')).contains(" fcpxml application/x-fcpxml"));
}

TEST_F(DesktopFiles, EntryOffersEveryMediaAndSubtitleTypeTheApplicationOpens) {
    // Also stops the test when the tool did not start, since the exit code is then -1.
    ASSERT_EQ(s_mimeUpdate->exitCode, 0);
    const QStringList offered = mimeTypesOfEntry(desktopDir + "/" + appId + ".desktop");
    const QMimeDatabase db;
    QStringList extensions = Utility::playableFileExtensions();
    extensions << QStringLiteral("srt") << QStringLiteral("fcpxml");
    for (const QString& extension : extensions) {
        // GIF images stay with the image viewers.
        if (extension == QLatin1String("gif"))
            continue;
        // An extension can belong to several types, and all of them are returned. One offered type
        // among them is enough.
        const QList<QMimeType> types = db.mimeTypesForFileName(QStringLiteral("x.") + extension);
        // Extensions the desktop has no type for (mogg, tak, caf) can still be opened from the program.
        if (types.isEmpty())
            continue;
        bool found = false;
        for (const QMimeType& type : types)
            found = found || offered.contains(type.name());
        // Reading the front type is possible because an empty list was skipped above.
        EXPECT_TRUE(found) << extension.toStdString() << " is " << types.front().name().toStdString();
    }
    // Compared as a whole list, so an added, missing or reordered type fails.
    EXPECT_EQ(mimeTypesOfEntry(QStringLiteral(LANTERNET_DESKTOP_FILE)),
              (QStringList{"application/x-subrip", "text/vtt", "text/x-ssa", "text/x-sbv"}));
}

TEST_F(DesktopFiles, InstallPutsProgramsEntriesAndIconsInPlace) {
    QTemporaryDir prefix;
    const ChildRun install =
        run(QStringLiteral(CMAKE_COMMAND), {"--install", QStringLiteral(QUILLON_BUILD_DIR), "--prefix", prefix.path()});
    // Everything below reads the installed tree, so a failed install ends the test here.
    ASSERT_EQ(install.exitCode, 0) << install.output.toStdString();

    const QDir root(prefix.path());
    for (const QString& file :
         QStringList{"bin/quillon", "bin/lanternet", "share/applications/" + appId + ".desktop",
                     "share/applications/" + appId + ".Lanternet.desktop", "share/metainfo/" + appId + ".metainfo.xml",
                     "share/mime/packages/" + appId + ".xml", "share/icons/hicolor/scalable/apps/" + appId + ".svg"})
        EXPECT_TRUE(QFileInfo(root.filePath(file)).isFile()) << file.toStdString();
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        // Both %1 markers are filled by the first argument: size 16 gives the folder 16x16.
        const QString file = QStringLiteral("share/icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(appId);
        const QImage icon(root.filePath(file));
        // An icon that is missing or unreadable loads as a null image of size 0x0 and fails here.
        EXPECT_EQ(icon.size(), QSize(size, size)) << file.toStdString();
        EXPECT_GT(qAlpha(icon.pixel(size / 2, size / 2)), 0) << file.toStdString() << " is blank in the middle";
    }
    // whisper.cpp's libraries beside the program's, its CPU modules in their
    // ggml folder: every module of the build the program was linked against.
    QStringList modules;
    QStringList names;
    // Searches the whole prefix, so the test need not know the name of the library folder.
    for (QDirIterator it(prefix.path(), {QStringLiteral("libggml-cpu*.so")}, QDir::Files, QDirIterator::Subdirectories);
         it.hasNext();) {
        modules << it.next();
        // fileName() refers to the entry that next() has just returned, so the order of these two
        // lines matters.
        names << it.fileName();
    }
    ASSERT_FALSE(modules.isEmpty());
    // The iterator promises no order, while the build folder's list below is sorted by name. A
    // module installed twice would appear as an extra name and fail the comparison.
    names.sort();
    EXPECT_EQ(names, QDir(QStringLiteral(QUILLON_GGML_BUILD_DIR))
                         .entryList({QStringLiteral("libggml-cpu*.so")}, QDir::Files, QDir::Name));
    const QDir moduleDir = QFileInfo(modules.front()).dir();
    EXPECT_EQ(moduleDir.dirName(), QStringLiteral("ggml"));
    // The module folder lies one level below the shared libraries, which is why the path climbs
    // once.
    EXPECT_TRUE(QFileInfo(moduleDir.filePath(QStringLiteral("../libwhisper.so.1"))).exists());
    EXPECT_TRUE(QFileInfo(moduleDir.filePath(QStringLiteral("../libggml-base.so.0"))).exists());
    for (const char* program : {"bin/quillon", "bin/lanternet"}) {
        // Starting the installed copies also shows that they find the libraries they need at load
        // time.
        const ChildRun version = run(root.filePath(QString::fromLatin1(program)), {"--version"});
        EXPECT_EQ(version.exitCode, 0) << program << ": " << version.output.toStdString();
        EXPECT_TRUE(version.output.contains(QStringLiteral(QUILLON_VERSION))) << version.output.toStdString();
    }
}

} // namespace
