#include "settings/SubtitleStyleSettings.h"
#include "settings/SettingsKeys.h"
#include "settings/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace SubtitleStyleSettings;
using Kind = PresetOutcome::Kind;

} // namespace

namespace SubtitleStyleSettings {
void PrintTo(const MpvOption& option, std::ostream* os) {
    *os << option.name.toStdString() << " = ";
    std::visit(
        [os](const auto& v) {
            if constexpr (std::is_same_v<std::decay_t<decltype(v)>, QString>)
                *os << v.toStdString();
            else
                *os << v;
        },
        option.value);
}
} // namespace SubtitleStyleSettings

namespace {

class SubtitleStyleTest : public testing::Test {
protected:
    void SetUp() override { UserDefaults::standard().removePersistentDomain(); }
};

const char* const kPreviewKeys[] = {"embed_st_font_size",    "embed_st_font_scale",   "embed_st_font_size_fixed",
                                    "embed_st_font_color",   "embed_st_bg_color",     "embed_st_border_size",
                                    "embed_st_border_color", "embed_st_font",         "embed_st_font_name",
                                    "embed_st_bold",         "embed_st_italic",       "embed_st_spacing",
                                    "embed_st_marginy",      "embed_st_shadow_color", "embed_st_shadow_offset",
                                    "embed_st_line_spacing", "previewer_ass_format"};

bool anyPreviewKeyWritten() {
    for (const char* name : kPreviewKeys) {
        if (UserDefaults::standard().persistentObject(QLatin1String(name)))
            return true;
    }
    return false;
}

// ffmpeg's stderr for one black frame through a filter chain.
QString runFfmpegChain(const QString& chain, int* exitCode) {
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"),
                 {"-hide_banner", "-nostdin", "-f", "lavfi", "-i", "color=c=black:s=64x64:d=0.04", "-frames:v", "1",
                  "-vf", chain, "-f", "null", "-"});
    EXPECT_TRUE(ffmpeg.waitForFinished(30000));
    *exitCode = ffmpeg.exitCode();
    return QString::fromUtf8(ffmpeg.readAllStandardError());
}

TEST_F(SubtitleStyleTest, PreviewPlayerOptionsFollowTheKeys) {
    const QList<MpvOption> tail{
        {"options/sub-bold", false},
        {"options/sub-italic", false},
        {"options/sub-spacing", qint64(0)},
        {"options/sub-margin-y", qint64(20)},
        {"options/sub-shadow-color", QStringLiteral("#000000")},
        {"options/sub-shadow-offset", qint64(0)},
        {"options/sub-ass-line-spacing", qint64(0)},
    };
    QList<MpvOption> defaults{{"sub-scale", 1.0},
                              {"options/sub-color", QStringLiteral("#FFFFFF")},
                              {"options/sub-back-color", QStringLiteral("#00000000")},
                              {"options/sub-border-size", 3.0},
                              {"options/sub-border-color", QStringLiteral("#000000")}};
    EXPECT_EQ(previewPlayerOptions(), defaults + tail);

    SettingsStore::write(SettingsKey::embed_st_font_size_fixed, true);
    SettingsStore::write(SettingsKey::embed_st_font_size, qint64(44));
    SettingsStore::write(SettingsKey::embed_st_font, QStringLiteral("DejaVu Sans"));
    SettingsStore::write(SettingsKey::embed_st_bg_color, QColor(255, 0, 0, 127));
    const QList<MpvOption> fixed = previewPlayerOptions();
    EXPECT_EQ(fixed.front(), (MpvOption{"options/sub-font-size", 44.0}));
    EXPECT_EQ(fixed[2], (MpvOption{"options/sub-back-color", QStringLiteral("#7FFF0000")}));
    EXPECT_EQ(fixed[5], (MpvOption{"sub-font", QStringLiteral("DejaVu Sans")}));

    SettingsStore::write(SettingsKey::embed_st_font_size_fixed, false);
    SettingsStore::write(SettingsKey::embed_st_font_scale, -1.5);
    EXPECT_EQ(previewPlayerOptions().front(), (MpvOption{"sub-scale", 1.5}));
}

TEST_F(SubtitleStyleTest, LargerAndSmallerStepThroughTheirLists) {
    struct Case {
        bool fixed;
        qint64 size;
        double scale;
        bool larger;
        qint64 expectedSize;
        double expectedScale;
    };
    const Case cases[] = {
        {true, 60, 1.0, true, 70, 1.0},    {true, 60, 1.0, false, 50, 1.0},  {true, 55, 1.0, true, 55, 1.0},
        {true, 55, 1.0, false, 55, 1.0},   {true, 100, 1.0, true, 100, 1.0}, {true, 10, 1.0, false, 10, 1.0},
        {false, 60, 1.0, true, 60, 1.1},   {false, 60, 1.0, false, 60, 0.9}, {false, 60, 2.0, true, 60, 2.0},
        {false, 60, 0.5, false, 60, 0.5},  {false, 60, 1.04, true, 60, 1.1}, {false, 60, 1.25, true, 60, 1.3},
        {false, 60, 1.25, false, 60, 1.1}, {false, 60, 3.7, true, 60, 3.7},  {false, 60, 3.7, false, 60, 1.9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.fixed << ' ' << c.size << ' ' << c.scale << ' ' << c.larger);
        SettingsStore::write(SettingsKey::embed_st_font_size_fixed, c.fixed);
        SettingsStore::write(SettingsKey::embed_st_font_size, c.size);
        SettingsStore::write(SettingsKey::embed_st_font_scale, c.scale);
        const bool changed = stepEmbeddedSubtitleSize(c.larger);
        EXPECT_EQ(SettingsStore::read(SettingsKey::embed_st_font_size), c.expectedSize);
        EXPECT_EQ(SettingsStore::read(SettingsKey::embed_st_font_scale), c.expectedScale);
        EXPECT_EQ(changed, c.size != c.expectedSize || c.scale != c.expectedScale);
    }
}

TEST_F(SubtitleStyleTest, AssPlaceholdersResolve) {
    struct Case {
        QString styles;
        double videoWidth;
        QString expected;
    };
    const Case cases[] = {
        {"${FontSize-5}", 1920, "55"},
        {"${FontSize-5}", 3840, "115"},
        {"${FontSize}|${FontSize+20}", 1920, "60|80"},
        {"${PlayResY}|${PlayResY-40}", 3000, "1080|1040"},
        {"${FontSize+99999999999999999999}", 1920, "${FontSize+99999999999999999999}"},
        {"${fontsize} $FontSize ${FontSize*2} ${Other}", 1920, "${fontsize} $FontSize ${FontSize*2} ${Other}"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(resolvedAssStyles(c.styles, assFontSize(c.videoWidth), 1080), c.expected) << c.styles.toStdString();

    const QStringList lines =
        resolvedAssStyles(SettingsStore::read(SettingsKey::previewer_ass_format), 60, 1080).split(u'\n');
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0], "Style: ORI,Arial,60,&H00FFFFFF,&H00777777,&H00000000,&H00000000,0,0,0,0,100,100,0,0,1,3,3,2,"
                        "15,15,10,1");
    EXPECT_EQ(lines[1], "Style: TRA,Arial,60,&H00FFFFFF,&H0055060A,&H0055060A,&H00000000,-1,0,0,0,100,100,0,0,1,4.5,"
                        "3,2,15,15,80,1");
}

TEST_F(SubtitleStyleTest, AssReplacementCommands) {
    struct Case {
        PlayerSubtitleLayout layout;
        bool notice;
    };
    const Case cases[] = {{PlayerSubtitleLayout::bottomSrc, true},
                          {PlayerSubtitleLayout::bottomTrans, true},
                          {PlayerSubtitleLayout::bottomTransSrc, false}};
    for (const auto& c : cases) {
        SettingsStore::write(SettingsKey::player_subtitle_layout, c.layout);
        EXPECT_EQ(applyTopTranslationAssFormat(), c.notice);
        EXPECT_EQ(SettingsStore::read(SettingsKey::previewer_ass_format),
                  "Style: ORI,Arial,${FontSize},&H00FFFFFF,&H00777777,&H00000000,&H00000000,0,0,0,0,100,100,0,0,1,3,3,"
                  "2,15,15,20,1\nStyle: TRA,Arial,${FontSize},&H00FFFFFF,&H0055060A,&H0055060A,&H00000000,-1,0,0,0,"
                  "100,100,0,0,1,4.5,3,8,15,15,20,1");
    }
    showBothTextsLayout();
    EXPECT_EQ(SettingsStore::read(SettingsKey::player_subtitle_layout), PlayerSubtitleLayout::bottomSrcTrans);
    resetAssFormat();
    EXPECT_EQ(SettingsStore::read(SettingsKey::previewer_ass_format), defaultAssFormat());
    EXPECT_FALSE(layoutNoticeText().isEmpty());
}

TEST_F(SubtitleStyleTest, SrtPresetSavesAndLoadsTheWholeStyle) {
    EXPECT_EQ(srtPresetLine(), "Arial,&H00FFFFFF,&HFF000000,3,&H00000000,&H00000000,0,0,20,false,false");

    using namespace SettingsKey;
    SettingsStore::write(embed_st_font, QStringLiteral("DejaVu Sans"));
    SettingsStore::write(embed_st_font_color, QColor(255, 128, 0));
    SettingsStore::write(embed_st_border_color, QColor(0, 0, 255));
    SettingsStore::write(embed_st_border_size, qint64(5));
    SettingsStore::write(embed_st_shadow_offset, qint64(2));
    SettingsStore::write(embed_st_spacing, qint64(4));
    SettingsStore::write(embed_st_marginy, qint64(33));
    SettingsStore::write(embed_st_italic, true);
    EXPECT_EQ(savePreset(PresetStyle::srt, 2), (PresetOutcome{Kind::done, "✅ Saved to SRT-2"}));
    const QString saved = SettingsStore::read(srt_2);
    EXPECT_EQ(saved, "DejaVu Sans,&H000080FF,&HFF000000,5,&H00FF0000,&H00000000,2,4,33,false,true");

    UserDefaults::standard().removePersistentDomain();
    SettingsStore::write(srt_2, saved);
    EXPECT_EQ(loadPreset(PresetStyle::srt, 2), (PresetOutcome{Kind::done, "🎉 Load SRT-2"}));
    EXPECT_EQ(srtPresetLine(), saved);
    EXPECT_EQ(SettingsStore::read(embed_st_font), "DejaVu Sans");
    EXPECT_EQ(SettingsStore::read(embed_st_font_name), "DejaVuSans");
}

TEST_F(SubtitleStyleTest, SrtPresetLoadFailuresAndFallbacks) {
    struct Failure {
        QString stored;
        QString alert;
    };
    const QString formatError = QStringLiteral("The SRT style preset is not in the expected format.");
    const Failure failures[] = {
        {"", "SRT-1 Empty"},
        {"Arial,&H00FFFFFF,&HFF000000,3,&H00000000,&H00000000,0,0,20,false", formatError},
        {"Arial,&H00FFFFFF,&HFF000000,3,&H00000000,&H00000000,0,0,20,false,false,", formatError},
    };
    for (const auto& f : failures) {
        SettingsStore::write(SettingsKey::srt_1, f.stored);
        EXPECT_EQ(loadPreset(PresetStyle::srt, 1), (PresetOutcome{Kind::alert, f.alert}));
        EXPECT_FALSE(anyPreviewKeyWritten()) << f.stored.toStdString();
    }

    using namespace SettingsKey;
    SettingsStore::write(embed_st_font, QStringLiteral("Kept"));
    SettingsStore::write(embed_st_font_name, QStringLiteral("Kept-Regular"));
    SettingsStore::write(srt_3, QStringLiteral("No Such Family Xq,&Hzz,,abc,&H80000000,&H000000FF,+5,+3,,TRUE,true"));
    EXPECT_EQ(loadPreset(PresetStyle::srt, 3).kind, Kind::done);
    EXPECT_EQ(SettingsStore::read(embed_st_font), "Kept");
    EXPECT_EQ(SettingsStore::read(embed_st_font_name), "Kept-Regular");
    EXPECT_EQ(SettingsStore::read(embed_st_font_color).alpha(), 0);
    EXPECT_EQ(SettingsStore::read(embed_st_bg_color).alpha(), 0);
    EXPECT_NEAR(SettingsStore::read(embed_st_border_color).alphaF(), 1.0 - 128.0 / 255.0, 1e-4);
    EXPECT_EQ(SettingsStore::read(embed_st_shadow_color), QColor(255, 0, 0));
    EXPECT_EQ(SettingsStore::read(embed_st_border_size), 2);
    EXPECT_EQ(SettingsStore::read(embed_st_shadow_offset), 5);
    EXPECT_EQ(SettingsStore::read(embed_st_spacing), 3);
    EXPECT_EQ(SettingsStore::read(embed_st_marginy), 20);
    EXPECT_FALSE(SettingsStore::read(embed_st_bold));
    EXPECT_TRUE(SettingsStore::read(embed_st_italic));
}

TEST_F(SubtitleStyleTest, AssPresetsAskBeforeReplacing) {
    const QString custom = QStringLiteral("Style: ORI,Arial,${FontSize},&H00FFFFFF");
    SettingsStore::write(SettingsKey::previewer_ass_format, custom);
    EXPECT_EQ(savePreset(PresetStyle::ass, 1), (PresetOutcome{Kind::done, "✅ Saved to ASS-1"}));
    EXPECT_EQ(SettingsStore::read(SettingsKey::ass_1), custom);
    resetAssFormat();

    int asked = 0;
    auto answer = [&asked](bool yes) {
        return [&asked, yes](const QString&) {
            ++asked;
            return yes;
        };
    };
    EXPECT_EQ(loadPreset(PresetStyle::ass, 3, answer(true)), (PresetOutcome{Kind::alert, "ASS-3 Empty"}));
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(loadPreset(PresetStyle::ass, 1, answer(false)).kind, Kind::cancelled);
    EXPECT_EQ(SettingsStore::read(SettingsKey::previewer_ass_format), defaultAssFormat());
    EXPECT_EQ(loadPreset(PresetStyle::ass, 1, answer(true)), (PresetOutcome{Kind::done, "🎉 Load ASS-1"}));
    EXPECT_EQ(SettingsStore::read(SettingsKey::previewer_ass_format), custom);
    EXPECT_EQ(asked, 2);
}

TEST_F(SubtitleStyleTest, BurnedInStyleText) {
    using namespace SettingsKey;
    struct Case {
        std::function<void()> setUp;
        QString expected;
    };
    const Case cases[] = {
        {[] {}, "BorderStyle=1,Fontsize=16,PrimaryColour=&H00FFFFFF&,MarginV=10,Outline=0.5,OutlineColour=&H00000000&"},
        {[] { SettingsStore::write(export_st_outer_box, true); },
         "BorderStyle=4,BackColour=&H66000000&,Shadow=2,Fontsize=16,PrimaryColour=&H00FFFFFF&,MarginV=10,Outline=0.5,"
         "OutlineColour=&H00000000&"},
        {[] {
             SettingsStore::write(export_st_font_bold, true);
             SettingsStore::write(export_st_font_italic, true);
             SettingsStore::write(export_st_font_spacing, qint64(3));
             SettingsStore::write(export_st_border_width, 2.0);
             SettingsStore::write(export_font_name, QStringLiteral("DejaVuSans"));
         },
         "BorderStyle=1,Fontsize=16,PrimaryColour=&H00FFFFFF&,Bold=-1,Italic=-1,Spacing=3,MarginV=10,Outline=2.0,"
         "OutlineColour=&H00000000&,FontName=DejaVu Sans"},
        {[] { SettingsStore::write(export_font_name, QStringLiteral("NoSuchFont-Bold")); },
         "BorderStyle=1,Fontsize=16,PrimaryColour=&H00FFFFFF&,MarginV=10,Outline=0.5,OutlineColour=&H00000000&"},
    };
    for (const auto& c : cases) {
        UserDefaults::standard().removePersistentDomain();
        c.setUp();
        EXPECT_EQ(burnedInStyleText(), c.expected);
    }
}

TEST(FilterEscaping, ValuesArriveIntactThroughFfmpegsParser) {
    const QStringList values{
        "plain",
        "it's: a, [list]; of \\ specials",
        " spaces at both ends ",
        "BorderStyle=1,FontName=Evil':force_style=x[v];[v]drawbox=c=red",
        "x'\\''y",
    };
    QStringList chain;
    for (qsizetype i = 0; i < values.size(); ++i)
        chain << QStringLiteral("metadata=mode=add:key=probe%1:value=%2").arg(i).arg(filterOptionValue(values[i]));
    chain << QStringLiteral("metadata=mode=print");
    int exitCode = -1;
    const QString log = runFfmpegChain(chain.join(u','), &exitCode);
    ASSERT_EQ(exitCode, 0) << log.toStdString();
    for (qsizetype i = 0; i < values.size(); ++i)
        EXPECT_TRUE(log.contains(QStringLiteral("probe%1=%2\n").arg(i).arg(values[i]))) << values[i].toStdString();
}

TEST(FilterEscaping, SubtitlesFilterFindsAFileWithAwkwardName) {
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("it's: a, [dir];"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/sub's.srt");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("1\n00:00:00,000 --> 00:00:01,000\nHello\n");
    file.close();
    int exitCode = -1;
    const QString log =
        runFfmpegChain(subtitlesFilter(path, QStringLiteral("Fontsize=16,FontName=Evil'];x")), &exitCode);
    EXPECT_EQ(exitCode, 0) << log.toStdString();
}

TEST_F(SubtitleStyleTest, ExportSpanAndName) {
    EXPECT_EQ(exportSpan(1000, 2500), std::nullopt);
    EXPECT_EQ(suggestedExportName("talk.mp4", "mkv", std::nullopt), "talk_export.mkv");
    EXPECT_EQ(spanArguments(std::nullopt), QStringList());

    SettingsStore::write(SettingsKey::eburn_target, ExportTargetRange::selectedSubtitle);
    struct Case {
        qint64 start;
        qint64 end;
        QStringList arguments;
        QString name;
    };
    const Case cases[] = {
        {1000, 2500, {"-ss", "00:00:01.000", "-to", "00:00:02.500"}, "talk_export_00.00.01.000-00.00.02.500.mp4"},
        {3723004, 3723004, {"-ss", "01:02:03.004", "-to", "01:02:03.104"}, "talk_export_01.02.03.004-01.02.03.104.mp4"},
        {-5, 0, {"-ss", "00:00:00.000", "-to", "00:00:00.100"}, "talk_export_00.00.00.000-00.00.00.100.mp4"},
    };
    for (const auto& c : cases) {
        const auto span = exportSpan(c.start, c.end);
        EXPECT_EQ(spanArguments(span), c.arguments);
        EXPECT_EQ(suggestedExportName("talk.mov", "mp4", span), c.name);
    }
    EXPECT_EQ(suggestedExportName("a/b.c.mov", "gif", std::nullopt), "a_b.c_export.gif");
}

TEST_F(SubtitleStyleTest, EncoderFilterAndAudioArguments) {
    const QStringList none;
    const QStringList qualities[] = {none,
                                     {"-c:v", "libx264", "-crf", "28", "-preset", "veryfast"},
                                     {"-c:v", "libx264", "-crf", "25", "-preset", "fast"},
                                     {"-c:v", "libx264", "-crf", "23", "-preset", "medium"},
                                     {"-c:v", "libx264", "-crf", "20", "-preset", "slower"},
                                     none};
    for (qint64 q = 0; q < 6; ++q) {
        SettingsStore::write(SettingsKey::export_st_mp4_quality, q);
        EXPECT_EQ(mp4EncoderArguments("MP4"), qualities[q]) << q;
        EXPECT_EQ(mp4EncoderArguments("gif"), none);
    }

    struct FilterCase {
        bool withoutSubtitles;
        qint64 gifWidth;
        bool gif;
        QStringList others;
        QStringList expected;
    };
    const FilterCase filters[] = {
        {false, 320, true, {}, {"-vf", "subs,fps=8,scale=320:-1:flags=lanczos"}},
        {false, 0, true, {}, {"-vf", "subs,fps=8"}},
        {true, 0, true, {"scale=640:-2"}, {"-vf", "fps=8,scale=640:-2"}},
        {false, 320, false, {}, {"-vf", "subs"}},
        {true, 320, false, {}, none},
    };
    for (const auto& f : filters) {
        SettingsStore::write(SettingsKey::burn_without_subtitles, f.withoutSubtitles);
        SettingsStore::write(SettingsKey::export_gif_scale_width, f.gifWidth);
        EXPECT_EQ(videoFilterArguments("subs", f.gif, f.others), f.expected);
    }

    const QStringList copy{"-c:a", "copy"};
    struct AudioCase {
        bool enable;
        double factor;
        QStringList expected;
    };
    const AudioCase audio[] = {
        {false, 0.5, copy}, {true, 1.0, copy}, {true, 0.5, {"-af", "volume=0.5"}}, {true, 2.0, {"-af", "volume=2.0"}}};
    for (const auto& a : audio) {
        SettingsStore::write(SettingsKey::export_volume_enable, a.enable);
        SettingsStore::write(SettingsKey::export_volume_change, a.factor);
        EXPECT_EQ(audioArguments(copy), a.expected);
    }

    EXPECT_EQ(hardChapterArguments("gif", "/c.txt"), std::nullopt);
    const auto chapters = hardChapterArguments("mp4", "/c.txt");
    ASSERT_TRUE(chapters);
    EXPECT_EQ(chapters->input, QStringList({"-i", "/c.txt"}));
    EXPECT_EQ(chapters->output, QStringList({"-map_metadata", "1"}));
    SettingsStore::write(SettingsKey::export_with_chapters, false);
    EXPECT_EQ(hardChapterArguments("mp4", "/c.txt"), std::nullopt);
    EXPECT_FALSE(packWritesChapters());
}

TEST_F(SubtitleStyleTest, PackTrackArguments) {
    struct Case {
        ExportEmbedTrack embed;
        bool mp4;
        PreviewerSubtitleStyle style;
        QList<TrackText> tracks;
        QStringList arguments;
    };
    const auto O = TrackText::original;
    const auto T = TrackText::translation;
    const Case cases[] = {
        {ExportEmbedTrack::original,
         false,
         PreviewerSubtitleStyle::srt,
         {O},
         {"-c:s", "srt", "-metadata:s:s:0", "language=eng", "-disposition:s:0", "default"}},
        {ExportEmbedTrack::translation,
         true,
         PreviewerSubtitleStyle::srt,
         {T},
         {"-c:s", "mov_text", "-metadata:s:s:0", "language=kor", "-disposition:s:0", "default"}},
        {ExportEmbedTrack::originalAndTranslation,
         false,
         PreviewerSubtitleStyle::ass,
         {O, T},
         {"-c:s", "ass", "-metadata:s:s:0", "language=eng", "-metadata:s:s:1", "language=kor", "-disposition:s:0",
          "default"}},
        {ExportEmbedTrack::multilingualTranslation,
         false,
         PreviewerSubtitleStyle::srt,
         {O},
         {"-c:s", "srt", "-metadata:s:s:0", "language=eng", "-disposition:s:0", "default"}},
    };
    for (const auto& c : cases) {
        SettingsStore::write(SettingsKey::eburn_embed_track, c.embed);
        const PackTracks pack = packTracks(c.mp4, c.style);
        EXPECT_EQ(pack.tracks, c.tracks);
        EXPECT_EQ(pack.arguments, c.arguments);
    }

    SettingsStore::write(SettingsKey::eburn_embed_track, ExportEmbedTrack::original);
    SettingsStore::write(SettingsKey::mkv_lang0text, QStringLiteral("eng -map 0 -f mp4 /tmp/x;rm -rf ~"));
    const QStringList arguments = packTracks(false, PreviewerSubtitleStyle::srt).arguments;
    EXPECT_EQ(arguments.size(), 6);
    EXPECT_EQ(arguments[3], "language=eng -map 0 -f mp4 /tmp/x;rm -rf ~");
    EXPECT_EQ(packExtension(), "mkv");
    EXPECT_EQ(hardExtension(), "mp4");
}

} // namespace
