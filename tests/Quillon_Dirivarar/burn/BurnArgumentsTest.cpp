// SPDX-License-Identifier: GPL-3.0-or-later
#include "burn/BurnExports.h"
#include "burn/BurnJobs.h"
#include "burn/BurnViewModel.h"

#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Editor.h"
#include "settings/SettingsKeys_Export.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace {

using namespace MediaKit;
using SubtitleStyleArguments::ExportSpan;

// Cuts a literal at its spaces for comparison with an argument list. Empty parts are skipped, so
// an empty text gives an empty list and adds nothing to an expectation. An argument with a space
// of its own, such as a source path, has to be appended separately.
QStringList split(const char* text) {
    return QString::fromUtf8(text).split(u' ', Qt::SkipEmptyParts);
}

// The code under test reads stored settings, so they are wiped on both sides of each test: a case
// starts from the defaults and leaves nothing for the next one.
class BurnArgumentsTest : public testing::Test {
protected:
    void SetUp() override { UserDefaults::standard().removePersistentDomain(); }
    void TearDown() override { UserDefaults::standard().removePersistentDomain(); }
};

// {mkv, mp4, MP4} x {one, two tracks} x {whole, range, test}.
TEST_F(BurnArgumentsTest, SoftTrackArgumentTable) {
    struct Range {
        std::optional<ExportSpan> span;
        std::optional<qint64> test;
        const char* expected;
    };
    // The third row sets both a span and a test length, and the test length wins: the span's start
    // of 1500 ms is dropped for "-ss 0 -t 60".
    const Range ranges[] = {{std::nullopt, std::nullopt, ""},
                            {ExportSpan{1500, 12000}, std::nullopt, "-ss 00:00:01.500 -to 00:00:12.000"},
                            {ExportSpan{1500, 12000}, 60, "-ss 0 -t 60"}};
    for (const char* extension : {"mkv", "mp4", "MP4"}) {
        // The container is compared without regard to case, so "MP4" must give the same codec as
        // "mp4".
        const bool mp4 = QString::fromLatin1(extension).toLower() == "mp4";
        for (int tracks : {1, 2}) {
            for (const Range& range : ranges) {
                SoftTrackPlan plan;
                // The space in the path shows that the source stays one list element and is not
                // quoted or cut.
                plan.source = "/media/in put.mov";
                plan.subtitleFiles = tracks == 1 ? QStringList{"/p/default_export.srt"}
                                                 : QStringList{"/p/default_export.srt", "/p/default1_export.srt"};
                plan.languages = tracks == 1 ? QStringList{"eng"} : QStringList{"eng", "kor"};
                plan.formatWord = "srt";
                plan.mp4 = mp4;
                plan.span = range.span;
                plan.testSeconds = range.test;
                plan.output = QStringLiteral("/out/.partial-x.") + extension;
                // Whole lists are compared, so order counts. ffmpeg applies options to the file
                // that follows them, which is why maps, codecs and the range stand after the
                // inputs and before the output. The video is input 0, so the first subtitle file
                // is mapped as 1:0 and the second as 2:0.
                QStringList expected = split("-y -i");
                expected << plan.source;
                if (tracks == 1)
                    expected << split("-i /p/default_export.srt -map 0:v:0 -map 0:a? -map 1:0");
                else
                    expected << split("-i /p/default_export.srt -i /p/default1_export.srt -map 0:v:0 -map 0:a? "
                                      "-map 1:0 -map 2:0");
                expected << split("-c:v libx264 -preset faster -c:a aac -c:s");
                // MP4 holds text subtitles as mov_text; the other container takes the plan's
                // format word as its codec.
                expected << (mp4 ? "mov_text" : "srt");
                expected << split("-metadata:s:s:0 language=eng");
                if (tracks == 2)
                    expected << split("-metadata:s:s:1 language=kor");
                // Just the first track is marked default; with two tracks, the second has its
                // disposition cleared with 0.
                expected << split("-disposition:s:0 default");
                if (tracks == 2)
                    expected << split("-disposition:s:1 0");
                expected << split(range.expected) << plan.output;
                EXPECT_EQ(softTrackArguments(plan), expected) << extension << " " << tracks;
            }
        }
    }
}

TEST_F(BurnArgumentsTest, SoftTrackTagsScaleAndChapters) {
    SoftTrackPlan plan;
    plan.source = "/in.mkv";
    plan.subtitleFiles = {"/p/a.ass"};
    plan.formatWord = "ass";
    // A tag that fails the language check is left out together with its -metadata option; it is
    // not escaped or shortened.
    plan.languages = {"en;rm -rf"};
    plan.dropSourceChapters = true;
    plan.scaleWidth = 720;
    plan.output = "/o.mkv";
    const QStringList arguments = softTrackArguments(plan);
    EXPECT_FALSE(arguments.join(' ').contains("language")) << arguments.join(' ').toStdString();
    EXPECT_TRUE(arguments.join(' ').contains("-c:s ass"));
    // A height of -2 lets ffmpeg follow the aspect ratio and round to an even number, which
    // libx264 needs for 4:2:0 pictures.
    EXPECT_TRUE(arguments.join(' ').endsWith("-map_chapters -1 -vf scale=720:-2:flags=lanczos /o.mkv"));
}

TEST_F(BurnArgumentsTest, LanguageTagsAndExportWidth) {
    // Valid tags here are two or three lower-case letters. Upper case, digits and a trailing space
    // are refused, not repaired.
    for (const auto& [tag, valid] : {std::pair{"en", true}, {"eng", true}, {"", false}, {"e", false},
                                     {"engl", false}, {"EN", false}, {"e1", false}, {"en ", false}})
        EXPECT_EQ(isExportLanguageTag(QString::fromLatin1(tag)), valid) << tag;
    RProject project;
    project.exportVideoIsResize = true;
    // Both bounds are inclusive: 16 and 8192 pass, 15 and 8193 do not. Spaces around the number
    // are trimmed, but anything else after it voids the width, so text such as "720:flags=x"
    // cannot add options to the scale filter.
    for (const auto& [width, expected] :
         {std::pair{"720", std::optional<qint64>(720)}, {"16", 16}, {"8192", 8192}, {"15", std::nullopt},
          {"8193", std::nullopt}, {"", std::nullopt}, {"72.5", std::nullopt}, {"-720", std::nullopt},
          {"720:flags=x", std::nullopt}, {" 640 ", 640}}) {
        project.exportVideoWidth = QString::fromLatin1(width);
        EXPECT_EQ(exportScaleWidth(project), expected) << width;
    }
    // With resizing off, even a valid width gives no scale.
    project.exportVideoIsResize = false;
    project.exportVideoWidth = "720";
    EXPECT_EQ(exportScaleWidth(project), std::nullopt);
}

TEST_F(BurnArgumentsTest, RowsSpanAndTimes) {
    RSubtitle a;
    // A row that starts and ends at 1000 ms would make an empty cut, so its span is widened by 100
    // ms to 1000-1100. The full target ignores the rows, and an empty selection gives no span.
    a.t0 = 1000;
    a.t1 = 1000;
    EXPECT_EQ(exportRowsSpan(ExportTargetRange::full, {a}), std::nullopt);
    EXPECT_EQ(exportRowsSpan(ExportTargetRange::selectedSubtitle, {}), std::nullopt);
    EXPECT_EQ(exportRowsSpan(ExportTargetRange::selectedSubtitle, {a}), (ExportSpan{1000, 1100}));
    EXPECT_EQ(exportTimeArguments(ExportSpan{1000, 1100}, 60), split("-ss 0 -t 60"));
}

// GIF/MP4 x ASS/SRT/none x resize x quality 0-5 x volume x source codec.
TEST_F(BurnArgumentsTest, BurnArgumentTable) {
    using namespace SettingsKey;
    // The apostrophe, colon and comma have a meaning in ffmpeg's filter syntax, so this path works
    // inside the subtitles filter only when it is escaped.
    const QString awkward = "/p/it's \"x\": a,b.srt";
    for (const char* container : {"mp4", "gif", "GIF"}) {
        const bool gif = QString::fromLatin1(container).toLower() == "gif";
        for (int style = 0; style < 3; ++style) {
            for (bool resize : {false, true}) {
                for (qint64 quality = 0; quality <= 5; ++quality) {
                    for (bool volume : {false, true}) {
                        for (const char* codec : {"pcm_s16le", "opus"}) {
                            // Cleared in the innermost loop, so that each combination sees just
                            // the settings written below.
                            UserDefaults::standard().removePersistentDomain();
                            // The plan keeps its subtitle file and style in each case; for style 2
                            // this setting alone must keep the subtitles filter out.
                            SettingsStore::write(burn_without_subtitles, style == 2);
                            SettingsStore::write(export_st_mp4_quality, quality);
                            SettingsStore::write(export_volume_enable, volume);
                            SettingsStore::write(export_volume_change, 1.5);
                            BurnPlan plan;
                            plan.source = "/in.mov";
                            plan.output = QStringLiteral("/out/.partial-x.") + container;
                            plan.subtitleFile = awkward;
                            plan.forceStyle = style == 0 ? "WrapStyle=1" : "Fontsize=16,MarginV=10";
                            plan.scaleWidth = resize ? std::optional<qint64>(720) : std::nullopt;
                            plan.audioCodec = QString::fromLatin1(codec);
                            const QStringList a = burnArguments(plan);
                            // Joined with a control character instead of a space, so that a run of
                            // arguments matches only where they are neighbours in the list, and a
                            // space inside an argument does not pass for a boundary.
                            const QString text = a.join(u'\x1f');
                            const auto has = [&](const QStringList& part) {
                                return text.contains(part.join(u'\x1f'));
                            };
                            SCOPED_TRACE(a.join(' ').toStdString());
                            EXPECT_EQ(a.mid(0, 3), split("-y -i /in.mov"));
                            EXPECT_EQ(a.last(), plan.output);
                            EXPECT_TRUE(has(split("-map 0:v:0")));
                            EXPECT_EQ(has(split("-map 0:a?")), !gif);
                            const qsizetype vf = a.indexOf("-vf");
                            // The filter option is absent only when there is nothing to filter: no
                            // subtitles, no GIF conversion and no resize.
                            EXPECT_EQ(vf < 0, style == 2 && !gif && !resize);
                            const QString chain = vf < 0 ? QString() : a[vf + 1];
                            EXPECT_EQ(chain.startsWith("subtitles=filename="), style != 2);
                            if (style != 2) {
                                EXPECT_TRUE(chain.contains(SubtitleStyleArguments::filterOptionValue(awkward)));
                            }
                            // A GIF has its own frame rate and width, so the project's width of
                            // 720 is ignored for it even when resizing is on.
                            EXPECT_EQ(chain.contains("fps=8,scale=320:-1:flags=lanczos"), gif);
                            EXPECT_EQ(chain.contains("scale=720:-2:flags=lanczos"), resize && !gif);
                            EXPECT_EQ(has(split("-loop 0")), gif);
                            const bool codecs = !gif;
                            // The loop runs one step past each end: qualities 1 to 4 name the
                            // encoder, while 0 and 5 leave the choice to ffmpeg.
                            EXPECT_EQ(has(split("-c:v libx264")), codecs && quality >= 1 && quality <= 4);
                            const bool pcm = QString::fromLatin1(codec) == "pcm_s16le";
                            // ffmpeg cannot filter a stream that it copies, so a volume change
                            // rules out "-c:a copy", and no audio codec is named. Without the
                            // change, PCM becomes AAC for MP4 and Opus is copied.
                            EXPECT_EQ(has(split("-c:a aac")), codecs && !volume && pcm);
                            EXPECT_EQ(has(split("-c:a copy")), codecs && !volume && !pcm);
                            EXPECT_EQ(has(split("-af volume=1.5")), codecs && volume);
                        }
                    }
                }
            }
        }
    }
}

TEST_F(BurnArgumentsTest, BurnQualityRangeAndChapters) {
    SettingsStore::write(SettingsKey::export_st_mp4_quality, qint64(3));
    BurnPlan plan;
    plan.source = "/in.mp4";
    plan.output = "/out/o.mp4";
    plan.subtitleFile = "/p/sub1.srt";
    plan.forceStyle = "WrapStyle=1";
    // A start of 0 is still written out as 00:00:00.000, not dropped.
    plan.span = ExportSpan{0, 2500};
    // The chapters file is the second input, index 1, and "-map_metadata 1" below points at it.
    // Another input placed before it would shift that number.
    plan.chaptersFile = "/p/chapters.txt";
    // With an unknown source codec the sound is copied.
    plan.audioCodec = std::nullopt;
    const QStringList a = burnArguments(plan);
    const QString joined = a.join(' ');
    EXPECT_TRUE(joined.startsWith("-y -i /in.mp4 -i /p/chapters.txt -map 0:v:0 -map 0:a? -ss 00:00:00.000 -to "
                                  "00:00:02.500 -vf "))
        << joined.toStdString();
    EXPECT_TRUE(joined.endsWith("-c:a copy -c:v libx264 -crf 23 -preset medium -map_metadata 1 /out/o.mp4"))
        << joined.toStdString();
    // A GIF takes neither the chapters input nor the metadata map.
    plan.output = "/out/o.gif";
    EXPECT_FALSE(burnArguments(plan).join(' ').contains("chapters"));
    // The container decides along with the codec: PCM is copied into MOV although MP4 has it
    // converted.
    EXPECT_EQ(burnAudioCodecArguments("mov", QString("pcm_s16le")), split("-c:a copy"));
    EXPECT_EQ(burnAudioCodecArguments("MP4", QString("FLAC")), split("-c:a copy"));
}

// The style override of the burn settings.
TEST_F(BurnArgumentsTest, ForceStyleCases) {
    using namespace SettingsKey;
    // Each case writes just the settings that differ from the defaults and expects the entire
    // string, so the order of the fields is checked too.
    struct Case {
        std::function<void()> setUp;
        QString expected;
    };
    const Case cases[] = {
        {[] {}, "BorderStyle=1,Fontsize=16,PrimaryColour=&H00FFFFFF&,MarginV=10,Outline=0.5,OutlineColour=&H00000000&"},
        {[] {
             // ASS styles write true as -1. Both fields stand between the colour and the margin,
             // and are left out when off.
             SettingsStore::write(export_st_font_bold, true);
             SettingsStore::write(export_st_font_italic, true);
         },
         "BorderStyle=1,Fontsize=16,PrimaryColour=&H00FFFFFF&,Bold=-1,Italic=-1,MarginV=10,Outline=0.5,"
         "OutlineColour=&H00000000&"},
        {[] { SettingsStore::write(export_st_font_spacing, qint64(-2)); },
         "BorderStyle=1,Fontsize=16,PrimaryColour=&H00FFFFFF&,Spacing=-2,MarginV=10,Outline=0.5,"
         "OutlineColour=&H00000000&"},
        {[] { SettingsStore::write(export_st_font_color, QColor::fromRgbF(1, 1, 1, 0.5)); },
         "BorderStyle=1,Fontsize=16,PrimaryColour=&H7FFFFFFF&,MarginV=10,Outline=0.5,OutlineColour=&H00000000&"},
        {[] {
             // Switched on and off again, the box must leave the same string as the untouched
             // defaults.
             SettingsStore::write(export_st_outer_box, true);
             SettingsStore::write(export_st_outer_box, false);
         },
         "BorderStyle=1,Fontsize=16,PrimaryColour=&H00FFFFFF&,MarginV=10,Outline=0.5,OutlineColour=&H00000000&"},
    };
    for (const auto& c : cases) {
        UserDefaults::standard().removePersistentDomain();
        c.setUp();
        BurnViewModel vm;
        // Builds the string from the stored settings and leaves it in the model, so it has to run
        // after the case's writes.
        BurnJobs::makeForceStyle(vm);
        EXPECT_EQ(vm.customFormat(), c.expected);
    }
}

} // namespace
