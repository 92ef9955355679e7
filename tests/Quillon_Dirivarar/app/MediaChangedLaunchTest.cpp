// SPDX-License-Identifier: GPL-3.0-or-later
// A project's media or its extracted audio changed from outside after the
// audio was extracted, as the launch wires the run queue and the
// preparation: a start extracts the audio again from the media, says why,
// and runs over the new audio. The run had read the old audio of a media
// file replaced by another (its length stayed the old one), failed on an
// emptied or damaged audio file ("not a 16-bit PCM WAV") and on a project
// folder renamed, never extracting again what it still could.
#include "Quillon_Dirivarar/app/AppSessionFixture.h"
#include "Quillon_Dirivarar/media/MediaFixtures.h"

#include "app/AppPipeline.h"
#include "data/RProject.h"
#include "media/WavFile.h"
#include "pipeline/ExtractedAudio.h"
#include "pipeline/GlobalViewModel.h"
#include "platform/objectstore/ObjectStore.h"
#include "shared/MFileBook.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <QUrl>

namespace {

class MediaChangedLaunchTest : public AppSessionTest {
protected:
    static RProject project(const QString& id) { return ObjectStore::object<RProject>(id).value_or(RProject()); }
    // Added as a person adds a file, its audio extracted; on the system
    // recognizer, which needs no download.
    static QString addMedia(const QString& path) {
        const QString address = QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded);
        const auto made = [&] {
            return ObjectStore::objects<RProject>(Query().where(QStringLiteral("fileUrl"), address)).value(0);
        };
        session().open({QUrl::fromLocalFile(path)});
        EXPECT_TRUE(QTest::qWaitFor([&] { return !made().projectId.isEmpty(); }, 30000));
        const QString id = made().projectId;
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                const RProject p = project(id);
                return p.audioUrl && p.state == ProjectState::waitExec && readableLength(p) > 0;
            },
            60000))
            << "the sound of " << path.toStdString() << " was not extracted";
        ObjectStore::write([&](WriteTxn& t) {
            t.modify<RProject>(id, [](RProject& p) {
                p.engine = TranscribeEngine::apple;
                p.modelApple = QStringLiteral("en_US");
            });
        });
        return id;
    }
    // The length in milliseconds of the audio the run reads, 0 when it does not read as a WAV.
    static qint64 readableLength(const RProject& p) {
        const auto address = p.audioUrl ? QUrl(*p.audioUrl) : QUrl();
        QFile file(address.toLocalFile());
        if (!file.open(QIODevice::ReadOnly))
            return 0;
        const auto layout = readWavLayout(file);
        return layout && layout->sampleRate > 0 ? layout->frames() * 1000 / layout->sampleRate : 0;
    }
};

// Each way the audio stops standing for the media, and one where it still
// does (no word, no extraction).
TEST_F(MediaChangedLaunchTest, AStartExtractsAgainWhatNoLongerStandsForTheMedia) {
    enum class Change {
        none,
        mediaReplaced,
        mediaRewrittenInPlace,
        audioEmptied,
        audioRemoved,
        audioDamaged,
        projectFolderRenamed
    };
    const struct {
        const char* name;
        Change change;
        ExtractedAudio::State told;
    } cases[] = {
        {"unchanged", Change::none, ExtractedAudio::State::usable},
        {"media replaced by another of its name", Change::mediaReplaced, ExtractedAudio::State::mediaChanged},
        {"media written over in place", Change::mediaRewrittenInPlace, ExtractedAudio::State::mediaChanged},
        {"audio emptied", Change::audioEmptied, ExtractedAudio::State::audioUnusable},
        {"audio removed", Change::audioRemoved, ExtractedAudio::State::audioUnusable},
        {"audio damaged", Change::audioDamaged, ExtractedAudio::State::audioUnusable},
        {"project folder renamed", Change::projectFolderRenamed, ExtractedAudio::State::audioUnusable},
    };
    GlobalViewModel& global = session().pipeline().global();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MediaFixtures media;
        const QString source = media.tone(QStringLiteral("Réunion d'équipe %1.m4a").arg(int(c.change)), 3.0);
        const QString id = addMedia(source);
        ASSERT_FALSE(id.isEmpty());
        const RProject before = project(id);
        const QString audio = QUrl(*before.audioUrl).toLocalFile();
        // The media's length as it is after the change.
        qint64 expectedMs = 3000;
        switch (c.change) {
        case Change::none:
            break;
        case Change::mediaReplaced: {
            const QString longer = media.tone(QStringLiteral("plus longue.m4a"), 7.0);
            ASSERT_TRUE(QFile::remove(source));
            ASSERT_TRUE(QFile::copy(longer, source));
            expectedMs = 7000;
            break;
        }
        case Change::mediaRewrittenInPlace: {
            const QString longer = media.tone(QStringLiteral("réécrite.m4a"), 5.0);
            QFile from(longer);
            QFile to(source);
            ASSERT_TRUE(from.open(QIODevice::ReadOnly));
            ASSERT_TRUE(to.open(QIODevice::WriteOnly | QIODevice::Truncate));
            to.write(from.readAll());
            expectedMs = 5000;
            break;
        }
        case Change::audioEmptied:
            ASSERT_TRUE(QFile::resize(audio, 0));
            break;
        case Change::audioRemoved:
            ASSERT_TRUE(QFile::remove(audio));
            break;
        case Change::audioDamaged: {
            QFile file(audio);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(QByteArray(4096, 'x'));
            break;
        }
        case Change::projectFolderRenamed: {
            const QString folder = projectFolderPath(id);
            ASSERT_TRUE(QDir().rename(folder, folder + QStringLiteral(" renommé")));
            break;
        }
        }
        const QString told = ExtractedAudio::told(c.told, before);
        ModalCloser closer(true);
        global.startProject(project(id), true);
        // The run ends on the audio of the media as it is now.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                const RProject p = project(id);
                return p.latestTask.key<RTask>().has_value() && global.runningProjectMap.isEmpty() &&
                       p.state != ProjectState::audioExtracting && p.state != ProjectState::waitExec;
            },
            60000))
            << "state " << int(project(id).state);
        const RProject after = project(id);
        EXPECT_NEAR(double(readableLength(after)), double(expectedMs), 250.0);
        EXPECT_NEAR(double(after.audioAssetLen), double(expectedMs), 250.0);
        EXPECT_EQ(after.audioSourceStamp, ExtractedAudio::stampOf(source));
        EXPECT_NE(after.state, ProjectState::audioExtractFail) << after.errMsg.value_or(QString()).toStdString();
        if (told.isEmpty())
            EXPECT_TRUE(closer.alertTexts().isEmpty()) << closer.alertTexts().join(" | ").toStdString();
        else
            EXPECT_EQ(closer.alertTexts().count(told), 1) << closer.alertTexts().join(" | ").toStdString();
    }
}

} // namespace
