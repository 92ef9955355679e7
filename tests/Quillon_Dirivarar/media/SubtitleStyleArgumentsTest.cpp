// SPDX-License-Identifier: GPL-3.0-or-later
#include "media/SubtitleStyleArguments.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Export.h"
#include "vocab/PersistedEnums.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace SubtitleStyleArguments {
// Checks the option lists, style texts and ffmpeg arguments that SubtitleStyleArguments builds
// from the stored settings. Most tests write settings, call a function and compare the whole
// result; the two escaping tests run ffmpeg itself and look at its log and exit code. The settings
// are shared state, so what one step of a test writes stays in force for the next until it is
// overwritten or cleared. PrintTo makes GoogleTest show an option readably on failure, and is
// found because it lives in the option's namespace.
void PrintTo(const MpvOption& option, std::ostream* os) {
    *os << option.name.toStdString() << " = ";
    std::visit(
        [os](const auto& v) {
            // QString has no std::ostream operator, so it needs converting. The decay strips const
            // and the reference, without which the type would never compare equal to QString.
            if constexpr (std::is_same_v<std::decay_t<decltype(v)>, QString>)
                *os << v.toStdString();
            else
                *os << v;
        },
        option.value);
}
} // namespace SubtitleStyleArguments

namespace {

using namespace SubtitleStyleArguments;

// Clears the stored settings before each test, so that every test starts from the defaults and not
// from what the one before it wrote. There is no matching cleanup afterwards.
class SubtitleStyleTest : public testing::Test {
protected:
    void SetUp() override { UserDefaults::standard().removePersistentDomain(); }
};

// ffmpeg's stderr for one black frame through a filter chain.
QString runFfmpegChain(const QString& chain, int* exitCode) {
    QProcess ffmpeg;
    // QProcess starts ffmpeg without a shell, so the chain arrives as one argument and only
    // ffmpeg's own parser sees its quotes, commas and brackets. The null output discards the
    // frame.
    ffmpeg.start(QStringLiteral("ffmpeg"),
                 {"-hide_banner", "-nostdin", "-f", "lavfi", "-i", "color=c=black:s=64x64:d=0.04", "-frames:v", "1",
                  "-vf", chain, "-f", "null", "-"});
    EXPECT_TRUE(ffmpeg.waitForFinished(30000));
    *exitCode = ffmpeg.exitCode();
    // ffmpeg logs to stderr, and the values printed by the metadata filter are looked for there.
    return QString::fromUtf8(ffmpeg.readAllStandardError());
}

// The value the list gives the option, if it names it.
std::optional<MpvValue> optionValue(const QList<MpvOption>& options, const char* name) {
    for (const MpvOption& option : options)
        if (option.name == QLatin1String(name))
            return option.value;
    // No value means the option is absent from the list, which differs from one present at its
    // default.
    return std::nullopt;
}

// With its size as a scale, the preview lays rows out in the burned-in
// style's font, size, outline, spacing and margins (the burn's 288-unit
// sizes times 2.5 in the player's 720 units), and its colours are its own.
TEST_F(SubtitleStyleTest, PreviewPlayerOptionsTakeTheBurnedLayout) {
    using namespace SettingsKey;
    // The lists are compared in order and by the held type, so qint64(25) would not equal 25.0.
    // The numbers are the burned-in defaults times 2.5: font size 16 gives 40, outline 0.5 gives
    // 1.25, bottom margin 10 gives 25.
    const QList<MpvOption> defaults{
        {"options/sub-scale-with-window", false},
        {"options/sub-use-margins", false},
        {"options/sub-font-size", 40.0},
        {"sub-scale", 1.0},
        {"options/sub-color", QStringLiteral("#FFFFFF")},
        {"options/sub-back-color", QStringLiteral("#00000000")},
        {"options/sub-border-size", 1.25},
        {"options/sub-border-color", QStringLiteral("#000000")},
        {"sub-font", QStringLiteral("Arial")},
        {"options/sub-bold", false},
        {"options/sub-italic", false},
        {"options/sub-spacing", 0.0},
        {"options/sub-margin-y", qint64(25)},
        {"options/sub-margin-x", qint64(25)},
        {"options/sub-shadow-color", QStringLiteral("#000000")},
        {"options/sub-shadow-offset", qint64(0)},
        {"options/sub-ass-line-spacing", qint64(0)},
    };
    EXPECT_EQ(previewPlayerOptions(), defaults);

    // The burned-in keys move the preview where its own keys are at their defaults.
    SettingsStore::write(export_st_font_size, qint64(22));
    SettingsStore::write(export_st_border_width, 2.0);
    SettingsStore::write(export_st_font_bold, true);
    SettingsStore::write(export_st_font_spacing, qint64(2));
    SettingsStore::write(export_st_margin_bottom, qint64(31));
    // The sign of the scale is dropped: -1.5 is expected as a sub-scale of 1.5.
    SettingsStore::write(embed_st_font_scale, -1.5);
    SettingsStore::write(embed_st_bg_color, QColor(255, 0, 0, 127));
    const QList<MpvOption> burned = previewPlayerOptions();
    // 22 times 2.5 is 55.
    EXPECT_EQ(optionValue(burned, "options/sub-font-size"), MpvValue(55.0));
    EXPECT_EQ(optionValue(burned, "sub-scale"), MpvValue(1.5));
    EXPECT_EQ(optionValue(burned, "options/sub-border-size"), MpvValue(5.0));
    EXPECT_EQ(optionValue(burned, "options/sub-bold"), MpvValue(true));
    EXPECT_EQ(optionValue(burned, "options/sub-spacing"), MpvValue(5.0));
    // 31 times 2.5 is 77.5, and the margin is a whole number, so it rounds up to 78.
    EXPECT_EQ(optionValue(burned, "options/sub-margin-y"), MpvValue(qint64(78)));
    // Alpha comes first in the colour text: 127 is 7F, followed by FF0000 for red.
    EXPECT_EQ(optionValue(burned, "options/sub-back-color"), MpvValue(QStringLiteral("#7FFF0000")));

    // What the person set in the preview's own style is the preview's, size aside.
    SettingsStore::write(embed_st_marginy, qint64(90));
    SettingsStore::write(embed_st_border_size, qint64(1));
    SettingsStore::write(embed_st_italic, true);
    SettingsStore::write(embed_st_spacing, qint64(4));
    SettingsStore::write(embed_st_font, QStringLiteral("DejaVu Serif"));
    const QList<MpvOption> own = previewPlayerOptions();
    EXPECT_EQ(optionValue(own, "options/sub-font-size"), MpvValue(55.0));
    // The preview's own values are used as they stand, without the factor 2.5: 90 stays 90, and a
    // spacing of 4 stays 4.0.
    EXPECT_EQ(optionValue(own, "options/sub-margin-y"), MpvValue(qint64(90)));
    EXPECT_EQ(optionValue(own, "options/sub-border-size"), MpvValue(1.0));
    EXPECT_EQ(optionValue(own, "options/sub-italic"), MpvValue(true));
    // Bold was set just in the burned-in style, so it still comes from there beside the preview's
    // own italic.
    EXPECT_EQ(optionValue(own, "options/sub-bold"), MpvValue(true));
    EXPECT_EQ(optionValue(own, "options/sub-spacing"), MpvValue(4.0));
    EXPECT_EQ(optionValue(own, "sub-font"), MpvValue(QStringLiteral("DejaVu Serif")));
    SettingsStore::write(embed_st_font, QString());
    // The fixed-size case below expects this 3 as its border. The margin of 90 is left alone and
    // is expected there again.
    SettingsStore::write(embed_st_border_size, qint64(3));
    SettingsStore::write(embed_st_spacing, qint64(0));

    // A fixed preview size keeps the preview's own style.
    SettingsStore::write(embed_st_font_size_fixed, true);
    SettingsStore::write(embed_st_font_size, qint64(44));
    const QList<MpvOption> fixed = previewPlayerOptions();
    EXPECT_EQ(optionValue(fixed, "options/sub-font-size"), MpvValue(44.0));
    // With a fixed size the scale is left out altogether, not sent as 1.0, and the size of 44 is
    // not multiplied.
    EXPECT_FALSE(optionValue(fixed, "sub-scale"));
    EXPECT_EQ(optionValue(fixed, "sub-font"), MpvValue(QStringLiteral("sans-serif")));
    EXPECT_EQ(optionValue(fixed, "options/sub-margin-y"), MpvValue(qint64(90)));
    // The burned-in outline of 2.0 is still stored and would give 5.0, so 3.0 shows that it no
    // longer counts.
    EXPECT_EQ(optionValue(fixed, "options/sub-border-size"), MpvValue(3.0));
    SettingsStore::write(embed_st_font, QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(optionValue(previewPlayerOptions(), "sub-font"), MpvValue(QStringLiteral("DejaVu Sans")));
}

TEST_F(SubtitleStyleTest, BurnedInStyleText) {
    using namespace SettingsKey;
    struct Case {
        // A function and not a list of values, so that each case writes its settings after the
        // loop has cleared them; writes made while building the table would all pile up in one
        // store.
        std::function<void()> setUp;
        QString expected;
    };
    const Case cases[] = {
        {[] {}, "BorderStyle=1,Fontsize=16,PrimaryColour=&H00FFFFFF&,MarginV=10,Outline=0.5,OutlineColour=&H00000000&"},
        {[] { SettingsStore::write(export_st_outer_box, true); },
         "BorderStyle=4,BackColour=&H66000000&,Shadow=2,Fontsize=16,PrimaryColour=&H00FFFFFF&,MarginV=10,Outline=0.5,"
         "OutlineColour=&H00000000&"},
        {[] {
             // Bold and italic are written as -1, the style format's true, and are left out
             // entirely when off, as is a spacing that was not set.
             SettingsStore::write(export_st_font_bold, true);
             SettingsStore::write(export_st_font_italic, true);
             SettingsStore::write(export_st_font_spacing, qint64(3));
             SettingsStore::write(export_st_border_width, 2.0);
             // The name without a space comes out as the family name "DejaVu Sans". The last
             // case's name matches no font, so FontName is left out.
             SettingsStore::write(export_font_name, QStringLiteral("DejaVuSans"));
         },
         "BorderStyle=1,Fontsize=16,PrimaryColour=&H00FFFFFF&,Bold=-1,Italic=-1,Spacing=3,MarginV=10,Outline=2.0,"
         "OutlineColour=&H00000000&,FontName=DejaVu Sans"},
        {[] { SettingsStore::write(export_font_name, QStringLiteral("DejaVu Sans")); },
         "BorderStyle=1,Fontsize=16,PrimaryColour=&H00FFFFFF&,MarginV=10,Outline=0.5,OutlineColour=&H00000000&,"
         "FontName=DejaVu Sans"},
        {[] { SettingsStore::write(export_font_name, QStringLiteral("NoSuchFont-Bold")); },
         "BorderStyle=1,Fontsize=16,PrimaryColour=&H00FFFFFF&,MarginV=10,Outline=0.5,OutlineColour=&H00000000&"},
    };
    for (const auto& c : cases) {
        // SetUp runs once for the whole test, so the outer box or font of one case would otherwise
        // show in the next.
        UserDefaults::standard().removePersistentDomain();
        c.setUp();
        EXPECT_EQ(burnedInStyleText(), c.expected);
    }
}

TEST(FilterEscaping, ValuesArriveIntactThroughFfmpegsParser) {
    // Between them the values hold the characters ffmpeg's filter syntax gives a meaning: quotes,
    // backslashes, colons, commas, semicolons and brackets. Others have spaces at both ends, text
    // shaped like further filters, or a quote that already looks escaped.
    const QStringList values{
        "plain",
        "it's: a, [list]; of \\ specials",
        " spaces at both ends ",
        "BorderStyle=1,FontName=Evil':force_style=x[v];[v]drawbox=c=red",
        "x'\\''y",
    };
    QStringList chain;
    // Each value travels as frame metadata under its own key, probe0 to probe4, and the print
    // filter at the end of the chain writes them all to the log.
    for (qsizetype i = 0; i < values.size(); ++i)
        chain << QStringLiteral("metadata=mode=add:key=probe%1:value=%2").arg(i).arg(filterOptionValue(values[i]));
    chain << QStringLiteral("metadata=mode=print");
    int exitCode = -1;
    const QString log = runFfmpegChain(chain.join(u','), &exitCode);
    ASSERT_EQ(exitCode, 0) << log.toStdString();
    // The text looked for runs from the equals sign to the line break, so a lost space at either
    // end or a stray quote fails the match.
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
    // The file must be flushed before ffmpeg, a separate process, opens it.
    file.close();
    int exitCode = -1;
    // Path and style text both carry special characters, so each must be escaped within the same
    // filter. The filter fails when it cannot open its file, so exit code 0 shows that the path
    // arrived whole.
    const QString log =
        runFfmpegChain(subtitlesFilter(path, QStringLiteral("Fontsize=16,FontName=Evil'];x")), &exitCode);
    EXPECT_EQ(exitCode, 0) << log.toStdString();
}

TEST_F(SubtitleStyleTest, ExportSpanAndName) {
    // By default the whole file is exported, so the times given do not matter and no span comes
    // back.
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
    // 3723004 ms is 1 h, 2 min and 3.004 s. An end equal to the start is moved 100 ms on, giving
    // 01:02:03.104, and a negative start becomes 0. File names take dots where the arguments have
    // colons.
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
    // Only the last extension is replaced, and the slash becomes an underscore so that the name
    // cannot point into another folder.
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
    // The index into the table is the stored quality. Qualities 1 to 4 choose encoder settings; 0
    // and 5 lie outside and give no arguments. The format name matches in capitals too, and a GIF
    // gets none at any quality.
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
    // All filters are joined into one -vf, in the order subtitles, frame rate, scale, then the
    // others. Width 0 leaves the scale out, and the width is ignored for anything but a GIF. With
    // no filter at all there is no -vf, not an empty one.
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
    // ffmpeg cannot filter a stream it copies, so a volume change replaces the copy arguments.
    // They stay when the change is off or the factor is 1.0. Factors such as 0.96 and 0.04 must
    // keep both decimals, since rounding to one would give 1.0 and 0.0.
    const AudioCase audio[] = {{false, 0.5, copy},
                               {true, 1.0, copy},
                               {true, 0.5, {"-af", "volume=0.5"}},
                               {true, 2.0, {"-af", "volume=2.0"}},
                               {true, 0.04, {"-af", "volume=0.04"}},
                               {true, 0.96, {"-af", "volume=0.96"}},
                               {true, 1.25, {"-af", "volume=1.25"}}};
    for (const auto& a : audio) {
        SettingsStore::write(SettingsKey::export_volume_enable, a.enable);
        SettingsStore::write(SettingsKey::export_volume_change, a.factor);
        EXPECT_EQ(audioArguments(copy), a.expected);
    }

    EXPECT_EQ(hardChapterArguments("gif", "/c.txt"), std::nullopt);
    const auto chapters = hardChapterArguments("mp4", "/c.txt");
    ASSERT_TRUE(chapters);
    EXPECT_EQ(chapters->input, QStringList({"-i", "/c.txt"}));
    // ffmpeg counts inputs from 0, so 1 names the second one: the chapter file has to follow the
    // media file on the command line.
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
    // An MP4 gets mov_text even when the style is srt. The number in each language argument is the
    // track's place in the list, so tracks and arguments must keep the same order, and only the
    // first track is marked default. The multilingual choice packs the original alone here.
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
    // The count stays at six because the language text, spaces and all, remains a single list
    // element. Joining and splitting the arguments again would turn its words into options of
    // their own.
    EXPECT_EQ(arguments.size(), 6);
    EXPECT_EQ(arguments[3], "language=eng -map 0 -f mp4 /tmp/x;rm -rf ~");
    EXPECT_EQ(packExtension(), "mkv");
    EXPECT_EQ(hardExtension(), "mp4");
}

} // namespace
