#include "shared/ModuleDefaults.h"
#include "shared/Utility.h"
#include "vocab/TimeTexts.h"
#include "vocab/VideoTime.h"

#include "platform/settings/UserDefaults.h"

#include <QColor>
#include <QDir>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(VideoTimeTest, ClockTexts) {
    struct Case {
        double seconds;
        int precision;
        const char* text;
    };
    const Case cases[] = {
        {65.25, 0, "01:05"},
        {65.25, 3, "01:05.250"},
        {3725.5, 1, "1:02:05.5"},
        {59.5, 0, "00:59"},
        {59.5, 1, "00:59.5"},
        {36000, 0, "10:00:00"},
        {65.25, 4, "01:05"},
        // Rounding carries into minutes and hours: never 60 seconds or minutes.
        {59.96, 1, "01:00.0"},
        {59.9996, 3, "01:00.000"},
        {3599.999, 2, "1:00:00.00"},
        {119.95, 1, "02:00.0"},
        // Negative values keep their sign.
        {-65.25, 3, "-01:05.250"},
        {-3725.5, 0, "-1:02:05"},
        {-0.0001, 2, "00:00.00"},
        {3596400, 2, "End"},
        {3596400.0004, 0, "End"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(VideoTime(c.seconds).text(c.precision), c.text) << c.seconds << " @" << c.precision;
}

TEST(VideoTimeTest, ComparesAtWholeMilliseconds) {
    EXPECT_EQ(VideoTime(1.0004), VideoTime(1.0));
    EXPECT_LT(VideoTime(1.0009), VideoTime(1.001));
    EXPECT_EQ(VideoTime::zero.second(), 0);
    EXPECT_EQ(VideoTime::end.second(), 3596400);
}

TEST(TimeTextsTest, FixedForms) {
    const CueTimeFields t{1, 2, 3, 450};
    const CueTimeFields five{0, 0, 7, 5};
    const CueTimeFields long_{100, 0, 0, 999};
    struct Case {
        QString (*form)(const CueTimeFields&);
        CueTimeFields time;
        const char* text;
    };
    const Case cases[] = {
        {TimeTexts::srtText, t, "01:02:03,450"},
        {TimeTexts::srtTextShortHour, t, "1:02:03,450"},
        {TimeTexts::pointText, t, "01:02:03.450"},
        {TimeTexts::pointTextShortHour, t, "1:02:03.450"},
        {TimeTexts::compactText, t, "010203450"},
        {TimeTexts::dottedText, t, "01.02.03.450"},
        {TimeTexts::fileNameText, t, "01_02_03_450"},
        {TimeTexts::clockText, t, "01:02:03"},
        {TimeTexts::hundredthsPointText, t, "1:02:03.45"},
        {TimeTexts::hundredthsColonText, t, "01:02:03:45"},
        {TimeTexts::hundredthsSemicolonText, t, "1:02:03;45"},
        {TimeTexts::minutesHundredthsText, t, "02:03.45"},
        {TimeTexts::srtText, five, "00:00:07,005"},
        {TimeTexts::hundredthsColonText, five, "00:00:07:00"},
        {TimeTexts::srtText, long_, "100:00:00,999"},
        {TimeTexts::hundredthsPointText, long_, "100:00:00.99"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.form(c.time), c.text);
}

TEST(TimeTextsTest, FieldsFromSecondsAndFreeFormats) {
    const CueTimeFields t = CueTimeFields::fromSeconds(3723.4567);
    EXPECT_EQ(TimeTexts::srtText(t), "01:02:03,456");
    EXPECT_EQ(TimeTexts::srtText(CueTimeFields::fromSeconds(-5)), "00:00:00,000");
    EXPECT_EQ(TimeTexts::pointText(CueTimeFields::fromSeconds(1.001)), "00:00:01.001");
    // Only integer conversions are understood; anything else stays text.
    EXPECT_EQ(TimeTexts::formatted("%02d:%02d %s %n%%", t), "01:02 %s %n%");
    EXPECT_EQ(TimeTexts::formatted("%d-%d-%d-%d-%d", t), "1-2-3-456-0");
}

TEST(UtilityTest, ExtensionListsAndVideoFiles) {
    EXPECT_EQ(Utility::fileExtensions(MediaTrackKind::video).size(), 25);
    EXPECT_EQ(Utility::fileExtensions(MediaTrackKind::audio).size(), 19);
    EXPECT_EQ(Utility::fileExtensions(MediaTrackKind::sub).size(), 17);
    EXPECT_EQ(Utility::playableFileExtensions().size(), 44);
    EXPECT_FALSE(Utility::playableFileExtensions().contains("srt"));
    struct Case {
        const char* path;
        bool video;
    };
    for (const Case& c : {Case{"/m/a.MOV", true}, Case{"/m/a.mov", true}, Case{"/m/a.m4a", false},
                          Case{"/m/a.srt", false}, Case{"/m/noext", false}})
        EXPECT_EQ(Utility::isVideoFile(QUrl::fromLocalFile(c.path)), c.video) << c.path;
}

TEST(UtilityTest, FloatingPointFormatterWritesAndReads) {
    const FloatingPointFormatter formatter;
    for (const auto& [value, text] : {std::pair{3.0, "3"}, std::pair{3.10, "3.1"}, std::pair{0.004, "0"},
                                      std::pair{1.5, "1.5"}, std::pair{0.25, "0.25"}})
        EXPECT_EQ(formatter.string(QVariant(value)), QString(text));
    EXPECT_EQ(formatter.string(QVariant(3)), std::nullopt);
    EXPECT_EQ(formatter.value("-2.5"), 2.5);
    EXPECT_EQ(formatter.value("1,234.5"), 1234.5);
    EXPECT_EQ(formatter.value("abc"), std::nullopt);
}

TEST(UtilityTest, SmallConversions) {
    EXPECT_EQ(Data::md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_TRUE(ExceptionGuard::silenced([] {}));
    EXPECT_FALSE(ExceptionGuard::silenced([] { throw std::runtime_error("released"); }));

    const auto url = fileURL("some dir/caf\u00E9 clip.mp4");
    ASSERT_TRUE(url);
    EXPECT_EQ(url->toLocalFile(), QDir::current().absoluteFilePath("some dir/caf\u00E9 clip.mp4"));
    EXPECT_TRUE(url->toString(QUrl::FullyEncoded).contains("%20"));

    EXPECT_EQ(percentEncodedWithURLAllowedCharacters("http://h/a b?q=1#f%20\u00E9"), "http://h/a%20b?q=1%23f%20%C3%A9");

    UserDefaults::standard().setObject("mpv_colour", QColor(255, 0, 51, 255).name(QColor::HexArgb));
    EXPECT_EQ(mpvColorText("mpv_colour"), "1.0/0.0/0.2/1.0");
    UserDefaults::standard().setObject("mpv_not_colour", 42);
    EXPECT_EQ(mpvColorText("mpv_not_colour"), std::nullopt);
    EXPECT_EQ(mpvColorText("mpv_missing"), std::nullopt);

    const QuickLookPreviewController preview(QUrl::fromLocalFile("/m/a.srt"));
    EXPECT_EQ(preview.numberOfPreviewItems(), 1);
    EXPECT_EQ(preview.previewItem(5), QUrl::fromLocalFile("/m/a.srt"));
}

TEST(ModuleDefaultsTest, RealtimeKeysRoundTripInSnakeCase) {
    for (const auto& [property, key] : {std::pair{"inputAudioFormat", "input_audio_format"}, std::pair{"type", "type"},
                                        std::pair{"eventId", "event_id"}}) {
        EXPECT_EQ(RealtimeKeyCoding::toSnakeCase(property), key);
        EXPECT_EQ(RealtimeKeyCoding::fromSnakeCase(key), property);
    }
    EXPECT_EQ(AudioOutputSettings::settings().value("sampleRate").toDouble(), 16000.0);
}

} // namespace
