// SPDX-License-Identifier: GPL-3.0-or-later
#include "DBServiceFixture.h"

#include "data/DBStartup.h"
#include "platform/bundle/Bundle.h"
#include "velkkit/VelkApp.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

namespace {

// The stream types ffprobe finds in the file, sorted ("audio", "audio,video").
QString streamTypes(const QString& path) {
    QProcess probe;
    probe.start(QStringLiteral("ffprobe"),
                {"-v", "error", "-show_entries", "stream=codec_type", "-of", "csv=p=0", path});
    EXPECT_TRUE(probe.waitForFinished(30000));
    QStringList types = QString::fromUtf8(probe.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    types.sort();
    types.removeDuplicates();
    return types.join(u',');
}

void clearAssetFolder() {
    QDir(VelkApp::assetFilesFolder()).removeRecursively();
}

class SeedMediaTest : public DBServiceTest {
protected:
    void TearDown() override {
        Bundle::setResourcesPath({});
        clearAssetFolder();
        DBServiceTest::TearDown();
    }
};

// The media the build makes reach the asset folder, and every seeded project
// points at a file that probes as what it should be.
TEST_F(SeedMediaTest, SeededProjectsPointAtPlayableMedia) {
    clearAssetFolder();
    Bundle::setResourcesPath(QStringLiteral(QUILLON_SEED_MEDIA_DIR));
    ProjectDBHelper::copySeedMediaFiles();
    ASSERT_TRUE(DBStartup::prepareDatabase(m_database, {}, 812));

    const std::pair<const char*, const char*> projects[] = {
        {"sys.compile", "audio"}, {"sys.preset", "audio"}, {"demo-1", "audio,video"},
        {"demo-2", "audio"},      {"demo-3", "audio"},
    };
    for (const auto& [id, types] : projects) {
        const auto project = ObjectStore::object<RProject>(QString::fromLatin1(id));
        ASSERT_TRUE(project) << id;
        const QString path = QUrl(project->fileUrl).toLocalFile();
        EXPECT_TRUE(path.startsWith(VelkApp::assetFilesFolder())) << id;
        EXPECT_EQ(project->fileSize, QFileInfo(path).size()) << id;
        EXPECT_GT(project->fileSize, 0) << id;
        EXPECT_EQ(streamTypes(path), QString::fromLatin1(types)) << id;
    }
}

// Resources that are missing stop nothing: the projects are stored all the same, without a size.
TEST_F(SeedMediaTest, MissingResourcesLeaveTheSeedsInPlace) {
    clearAssetFolder();
    QTemporaryDir empty;
    Bundle::setResourcesPath(empty.path());
    ProjectDBHelper::copySeedMediaFiles();
    EXPECT_TRUE(QDir(VelkApp::assetFilesFolder()).isEmpty());
    ASSERT_TRUE(DBStartup::prepareDatabase(m_database, {}, 812));
    for (const char* id : {"sys.compile", "demo-1", "demo-3"}) {
        const auto project = ObjectStore::object<RProject>(QString::fromLatin1(id));
        ASSERT_TRUE(project) << id;
        EXPECT_EQ(project->fileSize, 0) << id;
    }
}

} // namespace
