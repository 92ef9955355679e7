// SPDX-License-Identifier: GPL-3.0-or-later
#include "MediaFixtures.h"

#include "media/FFmpegSession.h"
#include "media/MediaExports.h"
#include "media/MediaKit.h"

#include "data/MDBHelper.h"
#include "data/RChapter.h"
#include "data/RFile.h"
#include "data/RModel.h"
#include "data/RProjectGroup.h"
#include "data/RProjectPreset.h"
#include "data/RSubtitle.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_MediaTools.h"
#include "shared/MFileBook.h"
#include "texts/Texts.h"
#include "velkkit/DesktopGate.h"
#include "velkkit/DomainError.h"
#include "velkkit/MText.h"

#include "Quillon_Dirivarar/subtitles/QStringPrinting.h"
#include "support/TestWork.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

// A project with a 2 s audio.wav, one task of two rows and a language catalogue.
class AudioMp4ExportTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        ObjectStore::configure(MDBHelper::configuration(m_dir.filePath(QStringLiteral("store.sqlite"))));
        ObjectStore::open();

        m_project.projectId = QStringLiteral("p-mp4");
        m_project.fileName = QStringLiteral("talk.final.mov");
        m_project.audioLen = 2000;
        m_task.taskId = QStringLiteral("t-mp4");
        m_project.latestTask = Link<RTask>(m_task.taskId);
        ObjectStore::write([&](WriteTxn& txn) {
            txn.add(m_project);
            txn.add(m_task);
            qint64 id = 1;
            for (const auto& [t0, t1, text] : {std::tuple{0, 900, "Hello"}, std::tuple{1000, 1900, "World"}}) {
                RSubtitle row;
                row.id = id;
                row.oid = double(id++);
                row.taskId = m_task.taskId;
                row.projectId = m_project.projectId;
                row.t0 = t0;
                row.t1 = t1;
                row.text = QString::fromLatin1(text);
                txn.add(row);
            }
            for (const auto& [code, iso] : {std::pair{"en", "eng"}, std::pair{"de", "deu"}, std::pair{"ja", ""}}) {
                RLang lang;
                lang.code = QString::fromLatin1(code);
                if (*iso)
                    lang.iso6392 = QString::fromLatin1(iso);
                txn.add(lang);
            }
        });
        const QString folder = m_project.makeProjectFolder();
        QFile::remove(QDir(folder).filePath("audio.wav"));
        QFile::copy(m_media.tone("tone.wav", 2, 16000), QDir(folder).filePath("audio.wav"));

        DesktopGate::setHandlerForTesting([this](DesktopGate::Request request, const QStringList& arguments) {
            if (request == DesktopGate::Request::showItems)
                m_revealed << arguments;
            return true;
        });
        SettingsStore::write(SettingsKey::latest_export_audiomp4_folder, QString());
    }
    void TearDown() override {
        DesktopGate::setHandlerForTesting({});
        ObjectStore::closeThreadConnection();
    }

    RProject stored() const { return *ObjectStore::object<RProject>(m_project.projectId); }
    void change(const std::function<void(RProject&)>& fn) {
        ObjectStore::write([&](WriteTxn& txn) { txn.modify<RProject>(m_project.projectId, fn); });
    }
    static void spin(const std::function<bool()>& until, int ms = 60000) {
        const QDeadlineTimer deadline(ms);
        while (!until() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    // Starts an export and waits for its end; absent when it did not start (a
    // refusal's message is kept).
    std::optional<bool> exportAndWait(const std::function<bool(const MediaKit::AudioMp4Finished&)>& start) {
        std::optional<bool> outcome;
        bool started = false;
        try {
            started = start([this, &outcome](const std::optional<QString>& failure, const QString&) {
                outcome = !failure;
                if (failure)
                    m_failures << *failure;
            });
        } catch (const DomainError& refusal) {
            EXPECT_TRUE(refusal.isText()) << refusal;
            m_refusals << refusal.localizedDescription();
        }
        spin([&] { return !started || outcome.has_value(); });
        return started ? outcome : std::nullopt;
    }
    std::optional<bool> exportAndWait(const QString& folder) {
        return exportAndWait([&](const auto& done) {
            const qsizetype asked = m_refusals.size() + m_questions.size();
            MediaKit::exportAudioMP4(m_work.runner(), stored(), m_task, folder, asking(), done);
            return asked == m_refusals.size() + m_questions.size() || m_replace;
        });
    }
    std::optional<bool> exportToLatestAndWait() {
        return exportAndWait([&](const auto& done) {
            return MediaKit::exportAudioMP4ToLatestFolder(m_work.runner(), m_book, stored(), m_task, asking(), done);
        });
    }
    // The target check's refusals are kept with the others; its questions
    // are answered with m_replace.
    OutputTarget::Asking asking() {
        return {[this](const QString& refusal) { m_refusals << refusal; },
                [this](const QString& question) {
                    m_questions << question;
                    return m_replace;
                }};
    }

    QTemporaryDir m_dir;
    MediaFixtures m_media;
    const MFileBook m_book;
    RProject m_project;
    RTask m_task;
    QStringList m_refusals;
    QStringList m_questions;
    bool m_replace = true;
    // What the finished exports told of their failures.
    QStringList m_failures;
    QStringList m_revealed;
    TestWork m_work;
};

TEST_F(AudioMp4ExportTest, LanguageCodes) {
    const struct {
        std::optional<QString> locale;
        const char* code;
    } locales[] = {{std::nullopt, "eng"}, {"es_ES", "eng"}, {"yue_CN", "zho"}, {"pt_BR", "por"},
                   {"ja_JP", "jpn"},      {"ja_XX", "eng"}, {"de_AT", "deu"},  {"zh_TW", "zho"}};
    RProject project;
    project.engine = TranscribeEngine::apple;
    project.lang = QStringLiteral("de"); // the recognizer locale decides on this engine
    for (const auto& l : locales) {
        project.modelApple = l.locale;
        EXPECT_EQ(MediaKit::audioMp4LanguageCode(project), QLatin1String(l.code))
            << l.locale.value_or("-").toStdString();
    }
    project.engine = TranscribeEngine::localWhisper;
    const struct {
        const char* lang;
        const char* code;
    } langs[] = {{"auto", "eng"}, {"en", "eng"}, {"", "eng"}, {"de", "deu"}, {"xx", "eng"}, {"ja", "eng"}};
    for (const auto& l : langs) {
        project.lang = QString::fromLatin1(l.lang);
        EXPECT_EQ(MediaKit::audioMp4LanguageCode(project), QLatin1String(l.code)) << l.lang;
    }
}

TEST_F(AudioMp4ExportTest, OutputNameAndCommandLine) {
    EXPECT_EQ(MediaKit::audioMp4OutputPath("/out", "talk.final.mov"), "/out/talk.final.mp4");
    for (const char* name : {"../../etc/x.mov", "a/b.mov", "..", ""}) {
        const QFileInfo out(MediaKit::audioMp4OutputPath("/out", QString::fromLatin1(name)));
        EXPECT_EQ(out.absolutePath(), "/out") << name;
        EXPECT_TRUE(out.fileName().endsWith(".mp4")) << name;
        EXPECT_NE(out.completeBaseName(), "..") << name;
    }
    const QStringList args =
        MediaKit::audioMp4Arguments("/p/a \"b\".wav", "/p/it's.srt", "deu", "/o/my talk.mp4", 61.5);
    EXPECT_EQ(args.mid(0, 6), QStringList({"-y", "-f", "lavfi", "-i", "color=c=black:s=1280x720:r=1", "-i"}));
    EXPECT_EQ(args.at(6), "/p/a \"b\".wav");
    EXPECT_EQ(args.at(8), "/p/it's.srt");
    EXPECT_TRUE(args.contains("mov_text"));
    EXPECT_EQ(args.mid(args.indexOf("-t"), 2), QStringList({"-t", "61.500"}));
    EXPECT_EQ(args.mid(args.size() - 3), QStringList({"-metadata:s:s:0", "language=deu", "/o/my talk.mp4"}));
    // Without an SRT there is no subtitle input, codec or language.
    const QStringList bare = MediaKit::audioMp4Arguments("/p/a.wav", QString(), "deu", "/o/my talk.mp4", 61.5);
    EXPECT_EQ(bare.count("-i"), 2);
    EXPECT_FALSE(bare.contains("mov_text") || bare.contains("-metadata:s:s:0") || bare.contains("language=deu"));
    EXPECT_EQ(bare.last(), "/o/my talk.mp4");
}

TEST_F(AudioMp4ExportTest, ExportsReplacesRevealsAndRefusesASecondRun) {
    QTemporaryDir out;
    const QString target = out.filePath("talk.final.mp4");
    {
        QFile old(target);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("not a video");
    }
    change([](RProject& p) { p.lang = QStringLiteral("de"); });

    std::optional<bool> outcome;
    QString made;
    MediaKit::exportAudioMP4(m_work.runner(), stored(), m_task, out.path(), asking(),
                             [&](const std::optional<QString>& failure, const QString& file) {
                                 outcome = !failure;
                                 made = file;
                             });
    // The earlier file is replaced after the question was answered Replace.
    EXPECT_EQ(m_questions, QStringList{OutputTarget::replaceQuestion({target})});
    EXPECT_EQ(stored().exportState, Texts::textExporting());
    // A second start while the first runs is refused with the ongoing-export message.
    EXPECT_EQ(exportAndWait(out.path()), std::nullopt);
    spin([&] { return outcome.has_value(); });
    ASSERT_EQ(outcome, true);
    // The folder is offered again once an export was made there.
    EXPECT_EQ(SettingsStore::read(SettingsKey::latest_export_audiomp4_folder),
              QUrl::fromLocalFile(out.path()).toString(QUrl::FullyEncoded));
    EXPECT_EQ(m_refusals, QStringList{Texts::textThereIsAnOngoingExportTaskThatHasNotBeenComp()});
    EXPECT_FALSE(stored().exportState.has_value());
    // The caller is handed the file to tell of; no folder opens by itself.
    EXPECT_EQ(made, target);
    EXPECT_TRUE(m_revealed.isEmpty());
    EXPECT_TRUE(QFileInfo::exists(m_project.defaultExportSrtPath()));

    const QString streams = MediaFixtures::ffprobe(
        target, {"-show_entries", "stream=codec_type,codec_name,width,height:stream_tags=language", "-of", "csv=p=0"});
    EXPECT_TRUE(streams.contains("h264,video,1280,720")) << streams.toStdString();
    EXPECT_TRUE(streams.contains("aac,audio")) << streams.toStdString();
    EXPECT_TRUE(streams.contains(QRegularExpression("mov_text,subtitle,.*deu"))) << streams.toStdString();
    // Every track ends with the audio, which runs to its end after the last row.
    const QString durations =
        MediaFixtures::ffprobe(target, {"-show_entries", "stream=codec_type,duration", "-of", "csv=p=0"});
    EXPECT_TRUE(durations.contains(QRegularExpression("video,2\\.0"))) << durations.toStdString();
    EXPECT_TRUE(durations.contains(QRegularExpression("audio,(2\\.0|1\\.99)"))) << durations.toStdString();

    // Again into the remembered folder.
    QFile::remove(target);
    EXPECT_EQ(exportToLatestAndWait(), true);
    EXPECT_TRUE(QFileInfo::exists(target));
}

// A task without rows (a recording of silence, a project whose rows were
// all deleted) gives the picture and the sound without a subtitle track: its
// empty SRT was refused by ffmpeg as damaged data, naming the program's
// internal file.
TEST_F(AudioMp4ExportTest, ATaskWithoutRowsGivesThePictureAndTheSoundAlone) {
    ObjectStore::write([&](WriteTxn& txn) { txn.removeAll<RSubtitle>(Query().where("taskId", m_task.taskId)); });
    QTemporaryDir out;
    EXPECT_EQ(exportAndWait(out.path()), true) << m_failures.join(u'|').toStdString();
    const QString target = out.filePath("talk.final.mp4");
    const QString streams = MediaFixtures::ffprobe(target, {"-show_entries", "stream=codec_type", "-of", "csv=p=0"});
    EXPECT_TRUE(streams.contains("video") && streams.contains("audio")) << streams.toStdString();
    EXPECT_FALSE(streams.contains("subtitle")) << streams.toStdString();
}

TEST_F(AudioMp4ExportTest, RefusalsAndFailures) {
    QTemporaryDir out;
    const QString target = out.filePath("talk.final.mp4");
    const QString srt = m_project.defaultExportSrtPath();

    // Nothing remembered yet: the latest-folder command does nothing.
    EXPECT_EQ(exportToLatestAndWait(), std::nullopt);
    EXPECT_TRUE(m_refusals.isEmpty());

    // A stream project writes its SRT and then cannot reach its audio.
    change([](RProject& p) { p.fileKind = ProjectFileKind::stream; });
    EXPECT_EQ(exportAndWait(out.path()), std::nullopt);
    EXPECT_TRUE(QFileInfo::exists(srt));
    change([](RProject& p) { p.fileKind = ProjectFileKind::file; });

    // Without a task there is no SRT to write.
    change([](RProject& p) { p.latestTask = {}; });
    EXPECT_EQ(exportAndWait(out.path()), std::nullopt);
    change([this](RProject& p) { p.latestTask = Link<RTask>(m_task.taskId); });

    // A remembered folder that is gone.
    SettingsStore::write(SettingsKey::latest_export_audiomp4_folder,
                         QUrl::fromLocalFile(out.filePath("gone")).toString());
    EXPECT_EQ(exportToLatestAndWait(), std::nullopt);
    EXPECT_EQ(m_refusals, QStringList({MText::sysCantAccessFile(), Texts::textFailedToGenerateTheSrtFile(),
                                       MText::sysCantAccessFile()}));
    EXPECT_FALSE(stored().exportState.has_value()) << "a refused export leaves no mark";

    // ffmpeg fails (the audio is gone): no file of that name is left, the state is cleared.
    {
        QFile old(target);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old export");
    }
    QFile::remove(*m_project.audioWavPath());
    change([](RProject& p) { p.audioLen = 0; });
    EXPECT_EQ(exportAndWait(out.path()), false);
    // The failure names the file and why, in a line.
    ASSERT_EQ(m_failures.size(), 1);
    EXPECT_TRUE(m_failures.first().startsWith("Could not write \"" + target + "\": "))
        << m_failures.first().toStdString();
    EXPECT_TRUE(m_failures.first().contains(MText::sysReasonNotFound())) << m_failures.first().toStdString();
    EXPECT_FALSE(m_failures.first().contains('\n')) << m_failures.first().toStdString();
    EXPECT_FALSE(QFileInfo::exists(target));
    EXPECT_TRUE(QDir(out.path()).entryList({".partial-*"}, QDir::Files | QDir::Hidden).isEmpty());
    EXPECT_FALSE(stored().exportState.has_value());
    EXPECT_TRUE(m_revealed.isEmpty());
    // A folder the export failed in is not offered as the latest one.
    EXPECT_EQ(SettingsStore::read(SettingsKey::latest_export_audiomp4_folder),
              QUrl::fromLocalFile(out.filePath("gone")).toString());
}

} // namespace
