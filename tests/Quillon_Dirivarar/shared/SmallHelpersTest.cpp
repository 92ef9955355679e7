// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/ModuleDefaults.h"
#include "shared/Utility.h"
#include "shared/WindowFrameAutosave.h"

#include "platform/settings/UserDefaults.h"

#include <QColor>
#include <QDir>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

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

// A remembered frame is kept where one screen shows at least half of it each
// way, or the screens together show half of it; else it comes back whole onto
// the nearest screen, no larger than that screen.
TEST(WindowFrameOnScreenTest, AFrameMostlyOffTheScreensComesBackWholeOntoTheNearest) {
    const QList<QRect> screens{QRect(0, 0, 1600, 1000), QRect(1600, 0, 1280, 1024)};
    const struct {
        const char* what;
        QRect frame;
        QRect expected;
    } cases[] = {
        {"whole on a screen stays", QRect(100, 100, 800, 600), QRect(100, 100, 800, 600)},
        {"across both screens stays", QRect(1300, 100, 600, 400), QRect(1300, 100, 600, 400)},
        {"half shown at the right edge stays", QRect(2480, 100, 800, 400), QRect(2480, 100, 800, 400)},
        {"mostly past the right edge comes back", QRect(2780, 100, 800, 400), QRect(2080, 100, 800, 400)},
        {"mostly above the top comes back", QRect(200, -500, 800, 600), QRect(200, 0, 800, 600)},
        {"mostly left of the left edge comes back", QRect(-700, 300, 800, 600), QRect(0, 300, 800, 600)},
        {"below the shorter screen comes back onto it", QRect(100, 900, 800, 600), QRect(100, 400, 800, 600)},
        {"wholly off every screen comes back", QRect(9000, 9000, 800, 600), QRect(2080, 424, 800, 600)},
        {"larger than the nearest screen fits it", QRect(-3000, 0, 2000, 1200), QRect(0, 0, 1600, 1000)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WindowFrameAutosave::onScreen(c.frame, screens), c.expected) << c.what;
    EXPECT_EQ(WindowFrameAutosave::onScreen(QRect(5000, 0, 10, 10), {}), QRect(5000, 0, 10, 10)) << "no screens known";
}
