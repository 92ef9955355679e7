// SPDX-License-Identifier: GPL-3.0-or-later
#include "MediaFixtures.h"

#include "data/ChapterDBHelper.h"
#include "data/RProject.h"
#include "media/MediaChapters.h"
#include "media/MediaKit.h"
#include "platform/objectstore/ObjectStore.h"
#include "subtitles/ChapterKit.h"

#include <QFile>
#include <QFileInfo>

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace {

// Times are whole seconds, and an end of nullopt means the chapter is open. The project id is left
// for the caller to set before storing.
RChapter chapter(const QString& title, qint64 start, std::optional<qint64> end, qint64 order = 0) {
    RChapter c;
    c.title = title;
    c.startTime = start;
    c.endTime = end;
    c.mOrder = order;
    return c;
}

// The part of a chapter that the tests compare. Ids, project and state are left out, so chapters
// built by hand, parsed from a probe or read from the store can be matched alike.
struct Seen {
    QString title;
    qint64 start;
    std::optional<qint64> end;
    qint64 order;
    bool operator==(const Seen&) const = default;
};

// GoogleTest prints a Seen through this when a comparison fails; without it the message would show
// raw bytes.
std::ostream& operator<<(std::ostream& os, const Seen& s) {
    return os << s.title.toStdString() << " " << s.start << "-" << (s.end ? std::to_string(*s.end) : "open") << " #"
              << s.order;
}

QList<Seen> seen(const QList<RChapter>& chapters) {
    QList<Seen> out;
    for (const RChapter& c : chapters)
        out.append({c.title, c.startTime, c.endTime, c.mOrder});
    return out;
}

// ASSERT_TRUE needs a void function and returns from this helper alone, so the calling test runs
// on after a failed open. The file is closed as the QFile goes out of scope, so its text is on
// disk before ffmpeg reads it.
void writeFile(const QString& path, const QString& text) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.toUtf8());
}

// The chapters as the ffprobe program reads them back: title and start/end in milliseconds.
QList<std::tuple<QString, qint64, qint64>> probedChapters(const QString& media) {
    // With exceptions off, text that does not parse gives a discarded value; that is no object, so
    // the check below turns it into an empty list.
    const auto json = nlohmann::json::parse(
        MediaFixtures::ffprobe(media, {"-v", "quiet", "-print_format", "json", "-show_chapters"}).toStdString(),
        nullptr, false);
    QList<std::tuple<QString, qint64, qint64>> out;
    if (!json.is_object() || !json.contains("chapters"))
        return out;
    for (const auto& c : json["chapters"]) {
        const auto ms = [&](const char* key) {
            // ffprobe gives times as decimal text in seconds. Rounding, not truncating, keeps a
            // product that falls just under a whole millisecond from losing one.
            return qint64(std::llround(std::stod(c[key].get<std::string>()) * 1000));
        };
        // A missing title reads as an empty one, but the tags object itself has to be there, since
        // the lookup is on a const value.
        out.append({QString::fromStdString(c["tags"].value("title", std::string())), ms("start_time"), ms("end_time")});
    }
    return out;
}

TEST(MediaChaptersTest, MetadataText) {
    EXPECT_EQ(ChapterKit::chaptersMetadataText({}, 0), ";FFMETADATA1\n\n");
    // Seconds are written as milliseconds, 90 as 90000. The open last chapter ends with the media,
    // whose length of 600000 is passed in milliseconds already.
    EXPECT_EQ(ChapterKit::chaptersMetadataText({chapter("Intro", 0, 90), chapter("Main", 90, std::nullopt, 1)}, 600000),
              ";FFMETADATA1\n\n[CHAPTER]\nTIMEBASE=1/1000\nSTART=0\nEND=90000\ntitle=Intro\n\n"
              "[CHAPTER]\nTIMEBASE=1/1000\nSTART=90000\nEND=600000\ntitle=Main\n");
    EXPECT_TRUE(
        ChapterKit::chaptersMetadataText({chapter("One", 5, 10)}, 0).endsWith("START=5000\nEND=10000\ntitle=One\n"));
    // With no end and a length of 0 there is nothing to end the chapter at, so the fixed 99999999
    // is written.
    EXPECT_TRUE(ChapterKit::chaptersMetadataText({chapter("Open", 1, std::nullopt)}, 0)
                    .endsWith("START=1000\nEND=99999999\ntitle=Open\n"));

    const std::pair<QString, QString> escapes[] = {
        {"A=B;C#1", "A\\=B\\;C\\#1"}, {"a\\b", "a\\\\b"}, {"two\nlines", "two\\\nlines"},
        {"cr\r\nlf", "cr\\\r\\\nlf"}, {"plain", "plain"},
    };
    for (const auto& [title, escaped] : escapes)
        EXPECT_EQ(ChapterKit::escapeFFMetadata(title), escaped) << title.toStdString();
}

// Whatever the title holds, ffmpeg reads back what was written.
TEST(MediaChaptersTest, AwkwardTitlesSurviveFFmpeg) {
    MediaFixtures media;
    const QString talk = media.tone("talk.m4a", 4);
    // The titles hold what the metadata format gives a meaning to: separators, comment signs, line
    // breaks, even a section heading.
    const QList<RChapter> chapters{
        chapter("Intro; part=1 #a", 0, 1, 0),
        chapter("Back\\slash and\nnew line", 1, 2, 1),
        chapter("Windows\r\nbreak and lone\rreturn", 2, 3, 2),
        chapter("Ünïcödé 字幕 [CHAPTER]", 3, std::nullopt, 3),
    };
    writeFile(media.path("chapters.txt"), ChapterKit::chaptersMetadataText(chapters, 4000));
    // The media is changed in place: the probe below reads the same path.
    MediaKit::injectChaptersUseSandbox(talk, media.path("chapters.txt"), media.path("project"));

    const auto probed = probedChapters(talk);
    ASSERT_EQ(probed.size(), chapters.size());
    for (qsizetype i = 0; i < chapters.size(); ++i) {
        EXPECT_EQ(std::get<0>(probed[i]), chapters[i].title) << i;
        EXPECT_EQ(std::get<1>(probed[i]), chapters[i].startTime * 1000) << i;
        // The open last chapter ends at the 4000 ms passed as the length above.
        EXPECT_EQ(std::get<2>(probed[i]), chapters[i].endTime ? *chapters[i].endTime * 1000 : 4000) << i;
    }
}

TEST(MediaChaptersTest, InjectionReplacesTheMediasOwnChapters) {
    MediaFixtures media;
    const QString video = media.videoWithTwoAudioStreams(QStringLiteral("talk.mp4"));
    // The video must have chapters of its own, or the check below could not tell replacing from
    // adding.
    ASSERT_EQ(probedChapters(video).size(), 2);
    writeFile(media.path("ours.txt"), ChapterKit::chaptersMetadataText({chapter("Ours", 0, std::nullopt)}, 4000));
    MediaKit::injectChaptersUseSandbox(video, media.path("ours.txt"), media.path("project"));

    EXPECT_EQ(probedChapters(video), (QList<std::tuple<QString, qint64, qint64>>{{"Ours", 0, 4000}}));
    // The copy made in the project folder must not outlast the call.
    EXPECT_FALSE(QFileInfo::exists(media.path("project/talk_chapters.mp4")));
    EXPECT_TRUE(MediaFixtures::ffprobe(video, {"-v", "error", "-show_entries", "stream=codec_type", "-of", "csv=p=0"})
                    .contains("video"));

    // Without an extension ffmpeg cannot choose a format: the call fails and leaves nothing behind.
    const QString bare = media.make("bare", {"-f", "lavfi", "-i", "sine=d=1", "-f", "wav"});
    // The bytes are a proper WAV; only the name lacks an extension, so the copy would be called
    // "bare_chapters." with nothing after the dot. The source must come through the failure with
    // its content.
    EXPECT_EQ(mediaErrorCode(
                  [&] { MediaKit::injectChaptersUseSandbox(bare, media.path("ours.txt"), media.path("project")); }),
              4026);
    EXPECT_FALSE(QFileInfo::exists(media.path("project/bare_chapters.")));
    EXPECT_GT(QFileInfo(bare).size(), 0);
}

TEST(MediaChaptersTest, ProbeOutputAsChapters) {
    // Seconds are truncated, 12.9 to 12, and the last chapter of a list taken over entirely is
    // left open. Order counts only the chapters kept, so "Three" gets 1 once the untitled one is
    // skipped. A title that is no string is skipped too, and a start of "inf" becomes 0. The input
    // is the bare array: an object around it, or text that is no JSON, gives no chapters.
    struct Case {
        const char* json;
        QList<Seen> chapters;
    };
    const Case cases[] = {
        {R"([{"start_time":"0.000000","end_time":"12.900000","tags":{"title":"One"}},
             {"start_time":"12.900000","end_time":"20.000000","tags":{"title":"Two"}},
             {"start_time":"20.000000","end_time":"30.000000","tags":{"title":"Three"}}])",
         {{"One", 0, 12, 0}, {"Two", 12, 20, 1}, {"Three", 20, std::nullopt, 2}}},
        // A skipped element before the last leaves the last imported chapter its end.
        {R"([{"start_time":"0.0","end_time":"12.9","tags":{"title":"One"}},
             {"start_time":"12.9","end_time":"20.0","tags":{}},
             {"start_time":"20.0","end_time":"30.0","tags":{"title":"Three"}}])",
         {{"One", 0, 12, 0}, {"Three", 20, 30, 1}}},
        {R"([{"start_time":"x","end_time":"nan","tags":{"title":7}},{"start_time":"inf","tags":{"title":"Only"}}])",
         {{"Only", 0, std::nullopt, 0}}},
        {R"({"chapters":[]})", {}},
        {"not json", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(seen(MediaKit::chaptersFromProbe(QString::fromUtf8(c.json))), c.chapters) << c.json;
}

class ChapterImportTest : public MediaStoreTest {
protected:
    // Two projects, so that the tests can see an import into one leave the other alone.
    void SetUp() override {
        MediaStoreTest::SetUp();
        ObjectStore::write([](WriteTxn& txn) {
            for (const char* id : {"p1", "p2"}) {
                RProject p;
                p.projectId = QString::fromLatin1(id);
                txn.add(p);
            }
        });
    }
    // Reads by state straight from the store, so that deleted chapters, which
    // ChapterDBHelper::chapters leaves out, can be checked as well.
    static QList<RChapter> stored(const QString& projectId, RChapterState state) {
        return ObjectStore::objects<RChapter>(Query()
                                                  .where(QStringLiteral("projectId"), projectId)
                                                  .where(QStringLiteral("state"), state)
                                                  .orderBy(QStringLiteral("id")));
    }
};

// A video made by ffmpeg with chapters in its metadata replaces the project's chapters.
TEST_F(ChapterImportTest, ChaptersOfTheMediaReplaceTheProjects) {
    // The project's chapter before the import; it takes the first id, 1.
    RChapter edited = chapter("Edited by hand", 0, 5);
    edited.projectId = QStringLiteral("p1");
    ObjectStore::write([&](WriteTxn& txn) { txn.add(edited); });

    MediaFixtures media;
    const QString video = media.videoWithTwoAudioStreams();
    EXPECT_EQ(MediaKit::importChapters(QStringLiteral("p1"), video), 2);

    EXPECT_EQ(seen(ChapterDBHelper::chapters(QStringLiteral("p1"))),
              (QList<Seen>{{"Intro", 0, 2, 0}, {"Main part", 2, std::nullopt, 1}}));
    // The replaced chapter is not removed from the store: it is kept with its values, in the
    // deleted state.
    EXPECT_EQ(seen(stored(QStringLiteral("p1"), RChapterState::deleted)), (QList<Seen>{{"Edited by hand", 0, 5, 0}}));
    EXPECT_TRUE(ObjectStore::object<RProject>(QStringLiteral("p1"))->srcContainChapter);

    // A second project's chapters take ids after every id given before.
    EXPECT_EQ(MediaKit::importChapters(QStringLiteral("p2"), video), 2);
    QList<qint64> ids;
    for (const RChapter& c : ObjectStore::objects<RChapter>(Query().orderBy(QStringLiteral("id"))))
        ids.append(c.id);
    // 1 is the chapter edited by hand, 2 and 3 are p1's import, 4 and 5 are p2's. The deleted
    // chapter keeps its row, so its id is not given out again.
    EXPECT_EQ(ids, (QList<qint64>{1, 2, 3, 4, 5}));
    EXPECT_EQ(ChapterDBHelper::chapters(QStringLiteral("p1")).size(), 2);

    // Media without chapters leaves the project as it is.
    EXPECT_FALSE(MediaKit::importChapters(QStringLiteral("p2"), media.tone("plain.m4a", 1)));
    EXPECT_EQ(ChapterDBHelper::chapters(QStringLiteral("p2")).size(), 2);
}

TEST_F(ChapterImportTest, ImportWithoutUsableTitlesStillMarksTheProject) {
    RChapter old = chapter("Old", 0, 5);
    old.projectId = QStringLiteral("p1");
    ObjectStore::write([&](WriteTxn& txn) { txn.add(old); });
    // The probe lists one chapter without a title. Nothing is added, yet the old chapter goes and
    // the project is marked, unlike media with no chapters at all, which changes nothing. The
    // import runs inside the caller's transaction.
    const int added = ObjectStore::write([](WriteTxn& txn) {
        return MediaKit::importChaptersFromProbe(txn, QStringLiteral("p1"), R"([{"start_time":"0.0","tags":{}}])");
    });
    EXPECT_EQ(added, 0);
    EXPECT_TRUE(ChapterDBHelper::chapters(QStringLiteral("p1")).isEmpty());
    EXPECT_TRUE(ObjectStore::object<RProject>(QStringLiteral("p1"))->srcContainChapter);
    // The mark is set on the imported project alone.
    EXPECT_FALSE(ObjectStore::object<RProject>(QStringLiteral("p2"))->srcContainChapter);
}

} // namespace
