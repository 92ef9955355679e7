// SPDX-License-Identifier: GPL-3.0-or-later
#include "download/YTRecords.h"
#include "download/DatedSaveFolder.h"

#include "platform/settings/SettingsStore.h"
#include "platform/settings/UserDefaults.h"
#include "settings/SettingsKeys_Download.h"

#include <gtest/gtest.h>

using namespace OnlineMedia;

namespace {

// Builds a format with just the fields that the kind, order and label depend on. An empty optional
// means the field was absent, which is not the same as the codec text "none". The extension is mp4
// throughout; tests that need another one set it afterwards.
YTVideoFormat format(const char* id, std::optional<QString> vcodec, std::optional<QString> acodec,
                     std::optional<QString> resolution = std::nullopt, std::optional<qint64> size = std::nullopt,
                     std::optional<qint64> height = std::nullopt) {
    YTVideoFormat f;
    f.formatId = QString::fromLatin1(id);
    f.ext = QStringLiteral("mp4");
    f.vcodec = std::move(vcodec);
    f.acodec = std::move(acodec);
    f.resolution = std::move(resolution);
    f.filesize = size;
    f.height = height;
    return f;
}

// Index 0 of the variant is the record and index 1 the text of the fault. A successful decode
// gives an empty string, which contains none of the expected fragments, so wrongly accepted input
// fails the test.
QString decodeFault(const char* json) {
    const auto result = decodeVideoInfo(QByteArray(json));
    return result.index() == 1 ? std::get<1>(result) : QString();
}

} // namespace

// parse() gives an empty optional for a line that is no progress, and the same finished() value
// both for the closing 100% line and for a file that was already there.
TEST(YTProgressLine, ParsesThePrintedForms) {
    struct Case {
        const char* line;
        std::optional<YTDownloadProgress> expected;
    };
    // Builds the expected record of a running download; an empty string stands for a part the line
    // did not have.
    auto downloading = [](double percent, const char* size, const char* speed, const char* eta) {
        YTDownloadProgress p;
        p.percent = percent;
        p.totalSize = QString::fromLatin1(size);
        p.speed = QString::fromLatin1(speed);
        p.eta = QString::fromLatin1(eta);
        p.status = QStringLiteral("downloading");
        return std::optional<YTDownloadProgress>(p);
    };
    // The total size is rewritten from "50.00MiB" to "50.00MB" and loses its "~", while the speed
    // keeps "MiB/s". A percentage that is no number, such as 1.2.3, becomes 0 and the other parts
    // are still read. "of Unknown" leaves the percentage alone, with size, speed and time empty.
    const Case cases[] = {
        {"[download]  12.5% of ~  50.00MiB at    2.00MiB/s ETA 00:20 (frag 5/40)",
         downloading(12.5, "50.00MB", "2.00MiB/s", "00:20")},
        {"[download] 100% of   10.00MiB in 00:00:03 at 3.1MiB/s", YTDownloadProgress::finished()},
        {"[download] /x/y.mp4 has already been downloaded", YTDownloadProgress::finished()},
        {"[download] Destination: /x/y.mp4", std::nullopt},
        {"[info] clip: Downloading 1 format(s): 18", std::nullopt},
        {"[download] 1.2.3% of 5.00MiB at 1.00MiB/s ETA 00:01", downloading(0, "5.00MB", "1.00MiB/s", "00:01")},
        {"[download]  37.0% of Unknown", downloading(37, "", "", "")},
        {"plain text", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(YTDownloadProgress::parse(QString::fromLatin1(c.line)), c.expected) << c.line;
    YTDownloadProgress p;
    p.percent = 12.5;
    // Without a speed the text keeps a trailing blank; with one, " - " and the speed follow the
    // percent sign.
    EXPECT_EQ(p.displayText(), QStringLiteral("12.5% "));
    p.speed = QStringLiteral("2.00MiB/s");
    EXPECT_EQ(p.displayText(), QStringLiteral("12.5% - 2.00MiB/s"));
}

TEST(YTRecords, DecodesStrictly) {
    // Unlisted keys ignored; sizes optional; empty subtitles an empty map, a missing key none.
    const auto ok = decodeVideoInfo(QByteArray(R"({"id":"a","title":"T","extra":[1],"subtitles":{},
        "formats":[{"format_id":"18","ext":"mp4"},{"format_id":"18","ext":"webm","filesize":5}],
        "automatic_captions":{"en":[{"ext":"srt","url":"http://x/s"}]},
        "chapters":[{"title":"c","start_time":0,"end_time":1.5}],"view_count":12,"was_live":false})"));
    // Fatal, since std::get<0> below throws if the variant holds a fault.
    ASSERT_EQ(ok.index(), 0u) << (ok.index() == 1 ? std::get<1>(ok).toStdString() : std::string());
    const YTVideoInfo& info = std::get<0>(ok);
    // A size that was not given stays unset and does not turn into 0, so later code can tell an
    // unknown size from an empty file.
    EXPECT_FALSE(info.formats[0].filesize);
    EXPECT_FALSE(info.formats[0].filesizeApprox);
    // Equality looks at the identifier alone: these two differ in extension and size and are still
    // equal. Do not use it to check that two formats have the same contents.
    EXPECT_EQ(info.formats[0], info.formats[1]); // one identifier, one format
    ASSERT_TRUE(info.subtitles);
    EXPECT_TRUE(info.subtitles->isEmpty());
    EXPECT_FALSE(info.automaticCaptions->value(QStringLiteral("en"))[0].name);
    EXPECT_EQ(info.viewCount, 12);
    EXPECT_EQ(info.wasLive, false);
    EXPECT_EQ(info.chapters->at(0).endTime, 1.5);
    // Written back and read again, the same record.
    const auto again = decodeVideoInfo(encode(info));
    ASSERT_EQ(again.index(), 0u);
    // The written forms are compared, because == on formats would not notice a changed field.
    EXPECT_EQ(encode(std::get<0>(again)), encode(info));
    // An unset size is left out when writing.
    EXPECT_FALSE(encode(info.formats[0]).contains(QStringLiteral("filesize")));

    // A required key that is null counts as missing, as "title" and "end_time" show. Values are
    // not converted: the text "720" is no height, 1.5 is no file size and 1 is no boolean. An
    // optional key may be absent, but if present it must have the right type. A fault inside a
    // format also names that format, as in "of format 1".
    const std::pair<const char*, const char*> faults[] = {
        {R"({"title":"T","formats":[]})", "\"id\" is missing"},
        {R"({"id":"a","title":null,"formats":[]})", "\"title\" is missing"},
        {R"({"id":"a","title":"T"})", "\"formats\" is missing"},
        {R"({"id":"a","title":"T","formats":[{"format_id":"1"}]})", "\"ext\" is missing of format 1"},
        {R"({"id":"a","title":"T","formats":[{"format_id":"1","ext":"mp4","height":"720"}]})", "\"height\""},
        {R"({"id":"a","title":"T","formats":[{"format_id":"1","ext":"mp4","filesize":1.5}]})", "\"filesize\""},
        {R"({"id":"a","title":"T","formats":[],"duration":"12"})", "\"duration\""},
        {R"({"id":"a","title":"T","formats":[],"is_live":1})", "\"is_live\""},
        {R"({"id":"a","title":"T","formats":[],"chapters":[{"title":"c","start_time":0,"end_time":null}]})",
         "\"end_time\" is missing"},
        {R"({"id":"a","title":"T","formats":[],"subtitles":{"en":[{"ext":"srt"}]}})", "\"url\" is missing"},
        {R"({"id":"a","title":"T","formats":[],"subtitles":[]})", "\"subtitles\""},
        {R"(not json)", "not JSON"},
    };
    // Each expected text is a fragment, so the full message may say more around it.
    for (const auto& [json, fault] : faults)
        EXPECT_TRUE(decodeFault(json).contains(QString::fromUtf8(fault)))
            << json << " -> " << decodeFault(json).toStdString();
}

TEST(YTFormats, KindsChoicesAndLabels) {
    // The codecs do not decide alone. Row d has no video codec but a picture size, so it is video;
    // row e has no codecs, and "audio only" makes it audio. Row f has "None" with a capital, which
    // is not the marker "none" and so counts as a video codec.
    const std::pair<YTVideoFormat, YTFormatType> kinds[] = {
        {format("a", "avc1", "none"), YTFormatType::video},
        {format("b", "avc1", "mp4a"), YTFormatType::videoWithAudio},
        {format("c", "none", "opus"), YTFormatType::audio},
        {format("d", "none", "opus", QStringLiteral("1280x720")), YTFormatType::video},
        {format("e", std::nullopt, std::nullopt, QStringLiteral("audio only")), YTFormatType::audio},
        {format("f", QStringLiteral("None"), std::nullopt), YTFormatType::video}, // compared exactly
    };
    for (const auto& [f, kind] : kinds)
        EXPECT_EQ(f.formatType(), kind) << f.formatId.toStdString();

    YTVideoInfo info;
    // The entries are given out of order on purpose. "nosize" is dropped because it has no size.
    // The audio format a1 is the largest of all at 900000000 bytes and still comes after every
    // video.
    info.formats = {format("a1", "none", "opus", std::nullopt, 900000000),
                    format("v50", "avc1", "none", QStringLiteral("1920x1080"), 50000000, 1080),
                    format("nosize", "avc1", "none", QStringLiteral("1920x1080"), std::nullopt, 1080),
                    format("v720", "avc1", "mp4a", QStringLiteral("1280x720"), 1000, 720),
                    format("v80", "avc1", "none", QStringLiteral("1920x1080"), 80000000, 1080),
                    format("a2", "none", "opus", std::nullopt, 5)};
    QStringList order;
    for (const YTVideoFormat& f : info.formatChoices())
        order << f.formatId;
    // Within each group the larger size comes first: 80000000, 50000000 and 1000 for video, then
    // 900000000 and 5 for audio.
    EXPECT_EQ(order, (QStringList{"v80", "v50", "v720", "a1", "a2"}));
    EXPECT_TRUE(YTVideoInfo().formatChoices().isEmpty());

    YTVideoFormat audio = format("140", "none", "mp4a.40.2", QStringLiteral("audio only"), 3000000);
    audio.ext = QStringLiteral("m4a");
    audio.formatNote = QStringLiteral("medium");
    // "audio only" is shortened to "audio", and the size uses decimal units: 3000000 bytes are 3
    // MB.
    EXPECT_EQ(audio.displayText(), QStringLiteral("audio | m4a | 3 MB"));
    EXPECT_EQ(audio.summaryText(), QStringLiteral("audio medium m4a mp4a.40.2"));
    YTVideoFormat bare = format("x", std::nullopt, std::nullopt);
    // With no resolution that part is left out, and "Unknown" takes the place of the size. The
    // summary has no such filler and is just the extension.
    EXPECT_EQ(bare.displayText(), QStringLiteral("mp4 | Unknown"));
    EXPECT_EQ(bare.summaryText(), QStringLiteral("mp4"));
    YTVideoFormat picture = format("137", "avc1", "none", QStringLiteral("1920x1080"));
    picture.formatNote = QStringLiteral("1080p");
    // The video codec avc1 is not in the summary, whereas the audio format above does show its
    // codec.
    EXPECT_EQ(picture.summaryText(), QStringLiteral("1920x1080 1080p mp4"));
}

// A format rebuilt from a stored row has to look the same to the user as the row it came from.
TEST(YTFormats, RebuiltFromAStoredRowWithTheSameLabel) {
    RMediaFormat row;
    row.downId = QStringLiteral("140");
    row.ext = QStringLiteral("m4a");
    row.resolution = QStringLiteral("audio only");
    row.acodec = QStringLiteral("mp4a.40.2");
    row.vcodec = QStringLiteral("none");
    row.formatNote = QStringLiteral("medium");
    row.filesizeApprox = 3000000;
    // The number is the one carried over, as 3.0; the text in quality next to it must have no
    // effect.
    row.qualityDouble = 3;
    row.quality = QStringLiteral("ignored");
    // A stored 0 stays 0 and is not turned into an unset height.
    row.height = 0;
    row.formatType = YTFormatType::audio;
    const YTVideoFormat f = YTVideoFormat::fromMediaFormat(row);
    EXPECT_EQ(f.formatId, QStringLiteral("140"));
    EXPECT_EQ(f.quality, 3.0);
    EXPECT_EQ(f.height, 0);
    // The kind agrees with the stored one: vcodec is "none" and the resolution is "audio only",
    // which makes it audio.
    EXPECT_EQ(f.formatType(), YTFormatType::audio);
    // Format and row each have a displayName(); a change to the wording of one has to be made in
    // the other too.
    EXPECT_EQ(f.displayName(), row.displayName());
}

TEST(DatedSaveFolder, NinePatternsOnAFixedDay) {
    // This test has no fixture, so it clears the shared settings itself, at the start and at the
    // end.
    UserDefaults::standard().removePersistentDomain();
    SettingsStore::write(SettingsKey::plugin_downloader_save_folder, QStringLiteral("~/Downloads"));
    // Month and day have one digit each, so the cases also show the padding to "03" and "05".
    const QDate day(2026, 3, 5);
    // The first number is the value kept in the settings, so each must go on meaning the same
    // pattern. A dash joins parts into one folder name, and a slash makes a folder inside another:
    // 6 gives "2026-03-05", 8 gives "2026/03/05". The "~" of the stored folder is left as it is.
    const std::pair<qint64, const char*> cases[] = {
        {0, "~/Downloads"},
        {1, "~/Downloads/03"},
        {2, "~/Downloads/03-05"},
        {3, "~/Downloads/03/05"},
        {4, "~/Downloads/2026-03"},
        {5, "~/Downloads/2026/03"},
        {6, "~/Downloads/2026-03-05"},
        {7, "~/Downloads/2026-03/05"},
        {8, "~/Downloads/2026/03/05"},
    };
    for (const auto& [stored, folder] : cases) {
        const auto type = UniKit::subFolderTypeFromStored(stored);
        // Fatal, because the optional is read on the next line.
        ASSERT_TRUE(type);
        EXPECT_EQ(UniKit::datedSaveFolder(*type, day), QString::fromLatin1(folder));
    }
    // The numbers just outside 0 to 8 give no pattern, and it is left to the caller to handle
    // that.
    EXPECT_FALSE(UniKit::subFolderTypeFromStored(9));
    EXPECT_FALSE(UniKit::subFolderTypeFromStored(-1));
    UserDefaults::standard().removePersistentDomain();
}
