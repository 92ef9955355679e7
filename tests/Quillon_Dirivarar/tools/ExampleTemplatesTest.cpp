// SPDX-License-Identifier: GPL-3.0-or-later
// The example templates of the template page's examples menu, rendered over a
// project whose rows carry a translation, a speaker and a thumbnail, and read
// back by what reads their formats: the subtitle coders, an XML reader, a JSON
// parser, SQLite and the shell; and their comments, in every interface
// language, change neither their code nor what they render.
#include "Quillon_Dirivarar/pipeline/PostRunRows.h"
#include "pipeline/ProjectKit.h"

#include "subtitles/SubtitlesCoder.h"
#include "texts/Texts.h"
#include "tools/TemplateComments.h"
#include "tools/TemplateDBHelper.h"
#include "tools/TemplateKit.h"
#include "velkkit/TextCatalogue.h"

#include "data/RTemplate.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QXmlStreamReader>

namespace {

// Every resource of the examples menu, in the menu's order (its two Final Cut
// Pro submenus load the first nine again).
const QStringList kExampleResources{"sys-1",
                                    "example-fcp2398",
                                    "example-fcp60",
                                    "example-fcp24",
                                    "example-fcp25",
                                    "example-fcp2997",
                                    "example-fcp30",
                                    "example-fcp50",
                                    "example-fcp5994",
                                    "example-itt",
                                    "example-ttml",
                                    "example-adobe",
                                    "example-amc",
                                    "example-amc-dcf",
                                    "example-edl",
                                    "example-dfxp",
                                    "example-autodesk",
                                    "example-ass",
                                    "example-ass-translate",
                                    "example-srtt",
                                    "example-csv",
                                    "example-seg",
                                    "example-transcript",
                                    "example-vtt",
                                    "example-sbv",
                                    "example-json",
                                    "example-lrc",
                                    "example-md",
                                    "example-obsidian",
                                    "example-obsidian-thumbnail",
                                    "example-html",
                                    "example-thumbnail-html",
                                    "example-sql",
                                    "example-curl",
                                    "example-exclude",
                                    "example-array-md",
                                    "example-array-csv"};

// The examples whose output must also parse as XML. The names are matched against
// kExampleResources, so a name misspelt here would drop its check without a failure.
const QStringList kExampleXmlResources{"sys-1",           "example-fcp2398", "example-fcp60",   "example-fcp24",
                                       "example-fcp25",   "example-fcp2997", "example-fcp30",   "example-fcp50",
                                       "example-fcp5994", "example-itt",     "example-ttml",    "example-adobe",
                                       "example-amc",     "example-dfxp",    "example-autodesk"};

// The three rows: a translation and the characters markup escapes; a speaker
// and the characters that SQL, the shell and JSON quote; a thumbnail.
const QString kExampleFirst = QStringLiteral("Hello & <welcome>");
// Goes into text1 of the first row, the field the templates read as the translation.
const QString kExampleTranslation = QStringLiteral("Bonjour & bienvenue");
// A raw string literal, so the backslash and the double quotes are the characters themselves.
const QString kExampleSecond = QStringLiteral(R"(It's "quoted" \ here)");
const QString kExampleSpeaker = QStringLiteral("SPEAKER_01");
// Searched for in the output of each example, so it holds no character that a format would have to
// escape.
const QString kExampleThird = QStringLiteral("Thumbnail row");

// What a failed comparison prints.
std::string exampleText(const QString& text) {
    // A std::string is printed by the test framework as readable text when two values differ.
    return text.toStdString();
}

// Empty when the text reads as XML to its end; else the reader's complaint.
QString exampleXmlError(const QString& text) {
    QXmlStreamReader reader(text);
    // Counted so that a text read without an error but holding no element is still reported.
    int elements = 0;
    while (!reader.atEnd())
        if (reader.readNext() == QXmlStreamReader::StartElement)
            ++elements;
    // atEnd() is also true after an error, so leaving the loop does not yet mean that the text was
    // read to its end.
    if (reader.hasError())
        return QStringLiteral("%1 (line %2)").arg(reader.errorString()).arg(reader.lineNumber());
    return elements > 0 ? QString() : QStringLiteral("no element");
}

// Prepares project "p" with three rows, each carrying one extra: a translation, a speaker or a
// thumbnail. A test calls exampleProject() to choose the video properties and then renders a
// resource over the result; the rows are read from the store at render time, so changes a test
// writes there show up in the output.
class ExampleTemplatesTest : public PostRunTest {
protected:
    ExampleTemplatesTest() {
        const RProject p =
            projectWithRows({{kExampleFirst, 0, 1500}, {kExampleSecond, 1500, 3200}, {kExampleThird, 3200, 4000}});
        // In order of time, so the indexes 0, 1 and 2 below are the first, second and third text.
        const QList<RSubtitle> rows = ProjectKit::sortedSubtitles(p);
        ObjectStore::write([&](WriteTxn& t) {
            t.modify<RSubtitle>(rows[0].id, [](RSubtitle& r) { r.text1 = kExampleTranslation; });
            t.modify<RSubtitle>(rows[1].id, [](RSubtitle& r) { r.speaker = kExampleSpeaker; });
            t.modify<RSubtitle>(rows[2].id, [](RSubtitle& r) { r.thumbnail = true; });
        });
    }

    // A video project at 29.97 fps longer than its rows, or (video off) a
    // recording without a picture or a frame rate.
    static RProject exampleProject(bool video) {
        // Writes all four fields in both cases, so a test may switch from one kind to the other
        // and nothing of the first remains. The 5000 ms length lies past the last row's end at
        // 4000 ms.
        update("p", [video](RProject& r) {
            r.videoWidth = video ? 1920 : 0;
            r.videoHeight = video ? 1080 : 0;
            r.videoFps = video ? 29.97 : 0;
            r.audioLen = video ? 5000 : 0;
        });
        // Read again after the update, so the returned copy carries the new values.
        return project("p");
    }

    static QString resource(const QString& name) { return TemplateDBHelper::resourceText(name); }

    // The text rendered over the project and its rows, as the editor's export does.
    static QString renderText(const QString& text, const RProject& p, QList<RSubtitle> rows = {}) {
        // An empty list stands for the rows in the store, so this helper cannot render a project
        // with no rows by being passed none. A list that is passed in is used as it is, which lets
        // a test change times without storing them.
        if (rows.isEmpty())
            rows = ProjectKit::sortedSubtitles(p);
        Template::Dict context = TemplateKit::makeContext(p, rows);
        // Replaces the entry if the context already has one, so the templates see a fixed file
        // name.
        context.insert_or_assign("saveFileName", QStringLiteral("p"));
        return TemplateKit::render(text, std::move(context));
    }
    static QString render(const QString& name, const RProject& p) { return renderText(resource(name), p); }
};

TEST_F(ExampleTemplatesTest, EveryExampleRendersOverBothKindsOfProject) {
    // The second pass has no picture size, frame rate or audio length, which takes the templates
    // through their fallbacks for missing values.
    for (const bool video : {true, false}) {
        const RProject p = exampleProject(video);
        for (const QString& name : kExampleResources) {
            SCOPED_TRACE(QStringLiteral("%1, video %2").arg(name).arg(video).toStdString());
            const QString text = resource(name);
            // An assertion, so a missing resource ends the whole test, whereas a render error
            // below is recorded and the loop goes on to the next example.
            ASSERT_FALSE(text.isEmpty());
            QString out;
            // Catching the engine's own error puts its message beside the traced example name.
            try {
                out = renderText(text, p);
            } catch (const Template::Error& error) {
                ADD_FAILURE() << error.what();
                continue;
            }
            // The third row's text shows that the loop over the rows ran to its end, not merely
            // that something was rendered.
            EXPECT_TRUE(out.contains(kExampleThird)) << out.toStdString();
            if (kExampleXmlResources.contains(name)) {
                EXPECT_EQ(exampleText(exampleXmlError(out)), "") << out.toStdString();
            }
        }
    }
}

TEST_F(ExampleTemplatesTest, SubtitleExamplesReadBackWithTheFormatsLibrary) {
    const RProject p = exampleProject(true);
    // Joins a cue's start and end in milliseconds, so one comparison covers both: the second row
    // gives "1500-3200".
    const auto seconds = [](const Subtitles::Cue& cue) {
        return std::to_string(cue.startTime.timeInMillisecond) + "-" + std::to_string(cue.endTime.timeInMillisecond);
    };

    const Subtitles srt = Subtitles::Coder::SRT().decode(render("example-srtt", p));
    ASSERT_EQ(srt.cues.size(), 3u);
    EXPECT_EQ(seconds(srt.cues[1]), "1500-3200");
    // The translation follows the text as a second line of the same cue, so three rows still make
    // three cues.
    EXPECT_EQ(exampleText(srt.cues[0].text), exampleText(kExampleFirst + "\n" + kExampleTranslation));
    EXPECT_EQ(exampleText(srt.cues[1].text), exampleText(kExampleSpeaker + ": " + kExampleSecond));

    const Subtitles vtt = Subtitles::Coder::VTT().decode(render("example-vtt", p));
    ASSERT_EQ(vtt.cues.size(), 3u);
    EXPECT_EQ(seconds(vtt.cues[2]), "3200-4000");
    EXPECT_EQ(exampleText(vtt.cues[0].text), exampleText("Hello & <welcome>\nBonjour & bienvenue"));
    // The decoder leaves the voice tag in the cue's text, so the speaker is checked as part of it.
    EXPECT_EQ(exampleText(vtt.cues[1].text), exampleText("<v SPEAKER_01>It's \"quoted\" \\ here"));

    const Subtitles sbv = Subtitles::Coder::SBV().decode(render("example-sbv", p));
    ASSERT_EQ(sbv.cues.size(), 3u);
    EXPECT_EQ(seconds(sbv.cues[1]), "1500-3200");

    // The speaker filter leaves the speaker's row out and numbers the rest from 1.
    const QString kept = render("example-exclude", p);
    // Three rows less the one with a speaker leave two cues.
    const Subtitles filtered = Subtitles::Coder::SRT().decode(kept);
    ASSERT_EQ(filtered.cues.size(), 2u) << kept.toStdString();
    EXPECT_EQ(exampleText(filtered.cues[1].text), exampleText(kExampleThird));
    // The thumbnail row is third in the project but must be numbered 2, so the number has to count
    // the rows kept and not the rows passed.
    EXPECT_TRUE(kept.startsWith("1\n") && kept.contains("\n2\n") && !kept.contains(kExampleSpeaker));
}

TEST_F(ExampleTemplatesTest, FinalCutExamplesCountWholeFramesOfTheirRate) {
    // One case for each rate: numerator/denominator is the length of a frame in seconds, so
    // 1001/24000 stands for 23.976 fps and 1/25 for 25 fps.
    const struct {
        const char* name;
        qint64 numerator, denominator;
        // The start is rounded to a whole frame and then multiplied by the numerator. At
        // 1001/24000 s a frame, 1.5 s is 35.96 frames, rounded to 36, and 36 * 1001 = 36036. At 25
        // fps it is 37.5 frames, rounded up to 38.
        const char* secondOffset; // the row starting at 1.5 s
    } cases[] = {
        {"example-fcp2398", 1001, 24000, "36036/24000s"},
        {"example-fcp24", 1, 24, "36/24s"},
        {"example-fcp25", 1, 25, "38/25s"},
        {"example-fcp2997", 1001, 30000, "45045/30000s"},
        {"example-fcp30", 1, 30, "45/30s"},
        {"example-fcp50", 1, 50, "75/50s"},
        {"example-fcp5994", 1001, 60000, "90090/60000s"},
        {"example-fcp60", 1, 60, "90/60s"},
    };
    // Captures the attribute's name, the count and the time scale, in that order.
    static const QRegularExpression time(QStringLiteral(R"re((offset|duration)="(\d+)/(\d+)s")re"));
    // Matches an opening title tag only up to its ">", so times on other elements are not held to
    // the checks below.
    static const QRegularExpression title(QStringLiteral(R"re(<title [^>]*>)re"));
    const RProject p = exampleProject(true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString text = resource(c.name);
        // The examples menu's translation forms rewrite exactly this text.
        ASSERT_TRUE(text.contains(">{{ st.text|fcpxml }}<"));
        const QString out = renderText(text, p);
        EXPECT_TRUE(out.contains(QStringLiteral("frameDuration=\"%1/%2s\"").arg(c.numerator).arg(c.denominator)));
        EXPECT_TRUE(out.contains(QStringLiteral("offset=\"%1\"").arg(c.secondOffset))) << out.toStdString();
        int titles = 0;
        // The titles are counted in the loop's own step. Without the count, an output with no
        // title at all would pass, since the inner checks would never run.
        for (auto tag = title.globalMatch(out); tag.hasNext(); ++titles) {
            for (auto m = time.globalMatch(tag.next().captured()); m.hasNext();) {
                const auto match = m.next();
                EXPECT_EQ(match.captured(3).toLongLong(), c.denominator) << match.captured().toStdString();
                // A time on a frame boundary is a whole multiple of the numerator: 36036 % 1001 is
                // 0. With a numerator of 1 this holds for any count, and only the denominator and
                // the expected offset tell.
                EXPECT_EQ(match.captured(2).toLongLong() % c.numerator, 0) << match.captured().toStdString();
                // Rounding both ends of a row to frames must not leave a title of no length. An
                // offset may be zero, since the first row starts at 0.
                if (match.captured(1) == u"duration") {
                    EXPECT_GT(match.captured(2).toLongLong(), 0);
                }
            }
        }
        EXPECT_EQ(titles, 3);

        QString translated = text;
        // The same replacement turns the example into its translation form, which must escape
        // text1 just as it escaped the text.
        translated.replace(">{{ st.text|fcpxml }}<", ">{{ st.text1|fcpxml }}<");
        EXPECT_TRUE(renderText(translated, p).contains(">Bonjour &amp; bienvenue<"));
    }
}

TEST_F(ExampleTemplatesTest, TimeCodesFollowTheFrameRate) {
    // 29.97 fps counts 30 frames a second of time code: 1.5 s is frame 45.
    RProject p = exampleProject(true);
    EXPECT_TRUE(render("example-itt", p).contains(R"(begin="00:00:01:15")"));
    // The nominal 30 frames times 1000/1001 give the real 29.97 a second.
    EXPECT_TRUE(render("example-itt", p).contains(R"(ttp:frameRateMultiplier="1000 1001")"));
    QString edl = render("example-edl", p);
    // The edit list starts its clock at one hour. The row ends at 3.2 s, which is 95.9 frames,
    // rounded to 96: three seconds of 30 frames and 6 more, hence 01:00:03:06.
    EXPECT_TRUE(edl.contains("002  001      V     C        01:00:01:15 01:00:03:06 01:00:01:15 01:00:03:06"))
        << edl.toStdString();
    // The marker's length is in frames: the end at 96 less the start at 45 gives 51.
    EXPECT_TRUE(edl.contains(" |C:ResolveColorBlue |M:SPEAKER_01: It's \"quoted\" \\ here |D:51\n"));
    EXPECT_TRUE(render("example-adobe", p).contains("<ntsc>TRUE</ntsc>"));
    // The caption file is at 25 fps whatever the project's rate: 1.5 s is 1 s and 13 frames.
    EXPECT_TRUE(render("example-amc-dcf", p).contains("\n00:00:01:13 00:00:03:05\nSPEAKER_01: It's"));

    // Without a rate the frame-based examples count 25 a second.
    p = exampleProject(false);
    EXPECT_FALSE(render("example-itt", p).contains("frameRateMultiplier"));
    edl = render("example-edl", p);
    // The same 38 and 80 frames as at 25 fps, counted from one hour.
    EXPECT_TRUE(edl.contains("01:00:01:13 01:00:03:05 01:00:01:13 01:00:03:05")) << edl.toStdString();
    EXPECT_TRUE(render("example-adobe", p).contains("<ntsc>FALSE</ntsc>"));

    // Lyrics count their minutes on past the hour.
    QList<RSubtitle> rows = ProjectKit::sortedSubtitles(p);
    // Changed only in this list, which is passed to renderText in place of the stored rows.
    // 3723500 ms is 62 minutes and 3.5 seconds, so the tag must read [62:03.50] and not start
    // again after 59 minutes.
    rows[2].t0 = 3723500;
    rows[2].t1 = 3725000;
    const QString lrc = renderText(resource("example-lrc"), p, rows);
    EXPECT_TRUE(lrc.contains("\n[00:01.50]SPEAKER_01: It's")) << lrc.toStdString();
    EXPECT_TRUE(lrc.contains("\n[62:03.50]Thumbnail row")) << lrc.toStdString();
}

TEST_F(ExampleTemplatesTest, QuotedTextsReadBackAsTheyWere) {
    const RProject p = exampleProject(true);

    QJsonParseError error;
    // Parsing undoes the escaping, so the values can be compared with the rows' original texts.
    const QJsonDocument json = QJsonDocument::fromJson(render("example-json", p).toUtf8(), &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    // A missing key gives an empty array here, and the size assertion then stops the test before
    // the rows are indexed.
    const QJsonArray rows = json.object().value("subtitles").toArray();
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(exampleText(rows[0].toObject().value("translation").toString()), exampleText(kExampleTranslation));
    EXPECT_EQ(exampleText(rows[1].toObject().value("text").toString()), exampleText(kExampleSecond));
    EXPECT_EQ(exampleText(rows[1].toObject().value("speaker").toString()), exampleText(kExampleSpeaker));
    // toInt() gives 0 for a string, so this also requires the time to be written as a number.
    EXPECT_EQ(rows[1].toObject().value("start").toInt(), 1500);

    const QString sql = render("example-sql", p);
    // An SQL string doubles its apostrophe; double quotes and the backslash stay single.
    EXPECT_TRUE(sql.contains(R"('It''s "quoted" \ here')")) << sql.toStdString();
    // The round trip through SQLite runs only where the sqlite3 program is installed; elsewhere
    // the check on the text above stands alone.
    if (const QString sqlite = QStandardPaths::findExecutable("sqlite3"); !sqlite.isEmpty()) {
        QProcess run;
        run.start(sqlite, {":memory:"});
        // The query follows the rendered statements on standard input and reads the rows back from
        // the same in-memory database, which is gone once the process ends.
        run.write((sql + "\nSELECT text FROM subtitles ORDER BY idx;\n").toUtf8());
        // The end of input is what makes sqlite3 finish; without it the wait below would run into
        // its timeout.
        run.closeWriteChannel();
        ASSERT_TRUE(run.waitForFinished(10000));
        // One row is printed on each line, and trimming removes the line break after the last.
        EXPECT_EQ(exampleText(QString::fromUtf8(run.readAllStandardOutput()).trimmed()),
                  exampleText(QStringList{kExampleFirst, kExampleSecond, kExampleThird}.join('\n')))
            << run.readAllStandardError().toStdString();
    }

    const QString curl = render("example-curl", p);
    // Inside single quotes the shell has no escape, so the text closes the quote, adds an escaped
    // apostrophe and opens the quote again.
    EXPECT_TRUE(curl.contains(R"('text=It'\''s "quoted" \ here')")) << curl.toStdString();
    // The script run with curl standing in as a function that lists its arguments.
    const QString script = m_dir.filePath("send.sh");
    QFile file(script);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(curl.toUtf8()) > 0);
    // Closed before the shell starts, so that all of the script has reached the disk.
    file.close();
    QProcess run;
    // The argument after the command string becomes $0, so the script is sourced into the shell
    // that defined the function. Run as a separate process it would not see that function, and the
    // calls would go to the real curl.
    run.start("/bin/sh", {"-c", R"(curl() { for a in "$@"; do printf '%s\n' "$a"; done; }; . "$0")", script});
    ASSERT_TRUE(run.waitForFinished(10000));
    // One argument stands on each line, which works because none of the three rows' texts holds a
    // line break.
    const QStringList arguments = QString::fromUtf8(run.readAllStandardOutput()).split('\n');
    EXPECT_TRUE(arguments.contains("text=" + kExampleSecond)) << arguments.join('\n').toStdString();
    EXPECT_TRUE(arguments.contains("speaker=" + kExampleSpeaker));
    EXPECT_TRUE(arguments.contains("translation=" + kExampleTranslation));
    // Each of the three rows makes one request, and so lists the address once.
    EXPECT_EQ(arguments.count("https://example.com/api/subtitles"), 3);
}

// The HTML examples keep a row's italics and bold as markup and its two
// lines as two (the paragraph keeps line breaks), every other "<" and "&"
// escaped, in the text and in the translation.
TEST_F(ExampleTemplatesTest, HtmlExamplesKeepMarkupAndLineBreaks) {
    const RProject p = exampleProject(true);
    const QList<RSubtitle> rows = ProjectKit::sortedSubtitles(p);
    // Written to the store, since render() reads the rows from there for each of the two examples.
    ObjectStore::write([&](WriteTxn& t) {
        t.modify<RSubtitle>(rows[0].id, [](RSubtitle& r) {
            r.text = QStringLiteral("<i>Erste Zeile</i> & <welcome>\n<b>zweite</b> Zeile");
            r.text1 = QStringLiteral("<i>première</i>\nligne deux");
        });
    });
    for (const char* name : {"example-html", "example-thumbnail-html"}) {
        SCOPED_TRACE(name);
        const QString html = render(name, p);
        // The same row holds tags to keep and an unknown one, so escaping everything and escaping
        // nothing would both fail here.
        EXPECT_TRUE(html.contains(QStringLiteral("<i>Erste Zeile</i> &amp; &lt;welcome&gt;\n<b>zweite</b> Zeile")))
            << html.toStdString();
        EXPECT_TRUE(html.contains(QStringLiteral("<i>première</i>\nligne deux"))) << html.toStdString();
        EXPECT_TRUE(html.contains(QStringLiteral("white-space: pre-line"))) << "the paragraphs keep line breaks";
        EXPECT_FALSE(html.contains(QStringLiteral("&lt;i&gt;"))) << "no tag shown as text";
    }
}

TEST_F(ExampleTemplatesTest, ProjectArrayExamplesRenderOnlyFromTheProjects) {
    const RProject p = exampleProject(true);
    const RProject other = addReadyProject("q");
    // Puts the resource into a template that is never stored and renders it once over both
    // projects, in the order p, q.
    const auto renderProjects = [&](const QString& name) {
        RTemplate t;
        t.content = resource(name);
        return TemplateKit::renderForProjects(t, {p, other});
    };
    const QString md = renderProjects("example-array-md");
    EXPECT_TRUE(md.startsWith("# p\n") && md.contains("\n# q\n")) << md.toStdString();
    EXPECT_TRUE(md.contains("- `0:00:01.500` **SPEAKER_01**: It's")) << md.toStdString();
    const QString csv = renderProjects("example-array-csv");
    // CSV doubles the quotes inside a field and leaves the backslash alone. The 2 is the row's
    // place in its project, and the empty last field is the missing translation.
    EXPECT_TRUE(csv.contains(R"("p",2,"00:00:01.500","00:00:03.200","SPEAKER_01","It's ""quoted"" \ here","")"))
        << csv.toStdString();
    EXPECT_TRUE(csv.contains(R"("p",1,"00:00:00.000","00:00:01.500","","Hello & <welcome>","Bonjour & bienvenue")"));
}

// --- The examples' comments -----------------------------------------------------------------

// A comment is what the engine reads as one; its words are written anew from
// the wording, every other character stays, the delimiters and their marks too.
TEST(TemplateComments, ReplacesTheWordsOfEachCommentAndKeepsEveryOtherCharacter) {
    // The description is printed when a case fails, as the texts alone do not tell which rule was
    // broken.
    struct Case {
        const char* what;
        QString text;
        QString expected;
    };
    // The keys are comment texts as the callback receives them: without the marks, the outer
    // spaces and the indentation of later lines. "Two lines\n    of one comment." is therefore
    // looked up with no spaces after the line break.
    const QHash<QString, QString> wordings{
        {"Two lines\nof one comment.", "Zwei Zeilen\neines Kommentars,\nnun drei."},
        {"One line.", "Eine Zeile,\nnun zwei."},
        {"Marks.", "-Striche-"},
        {"Closes.", "Schließt #} nicht"},
        {"Said as is.", "Said as is."},
    };
    // In the third case the code line is indented by two spaces, so the wording's second line gets
    // six.
    const QList<Case> cases{
        {"a comment over lines: its lines are one text, the later ones indented as its second was",
         "{#- Two lines\n    of one comment. #}\n{%- setvar 1 a %}",
         "{#- Zwei Zeilen\n    eines Kommentars,\n    nun drei. #}\n{%- setvar 1 a %}"},
        {"the closing mark and a close on a line of its own stay", "<x/>\n{# Two lines\n  of one comment.\n-#}\n",
         "<x/>\n{# Zwei Zeilen\n  eines Kommentars,\n  nun drei.\n-#}\n"},
        {"a one-line comment inside a line of code: later lines four spaces past that line's indentation",
         "  <a>{{ st.text }}</a>{#+ One line. +#}<b/>",
         "  <a>{{ st.text }}</a>{#+ Eine Zeile,\n      nun zwei. +#}<b/>"},
        {"a wording's own dashes never touch a delimiter, so they are no marks", "{#Marks.#}x {#- Marks. -#}",
         "{# -Striche- #}x {#- -Striche- -#}"},
        {"a wording never closes the comment early", "{# Closes. #}", "{# Schließt # } nicht #}"},
        {"\"{#\" inside a tag, an unknown comment, a wording equal to its text and an unclosed one stay",
         "{{ \"{# One line. #}\" }}{% if a == \"{# One line. #}\" %}{# Unknown. #}{#Said as is.#}{# One line.",
         "{{ \"{# One line. #}\" }}{% if a == \"{# One line. #}\" %}{# Unknown. #}{#Said as is.#}{# One line."},
    };
    // No value means that the comment is to stay as it is, which is how an unknown text differs
    // from a wording that happens to equal its original.
    const auto translate = [&](const QString& text) -> std::optional<QString> {
        if (!wordings.contains(text))
            return std::nullopt;
        return wordings.value(text);
    };
    for (const Case& c : cases)
        EXPECT_EQ(TemplateComments::replaced(c.text, translate).toStdString(), c.expected.toStdString()) << c.what;
}

// Every comment of the bundled examples is a text of the catalogue, in English
// exactly as bundled; worded in any interface language (or in lines that would
// break the template if a line of a wording reached its code) an example keeps
// its code and renders as it does in English.
TEST_F(ExampleTemplatesTest, EveryCommentIsACatalogueTextAndNoWordingChangesWhatRenders) {
    // Goes from an English text to the name of its key, the reverse of the usual lookup, because a
    // bundled comment carries only its words.
    QHash<QString, QString> keyOfEnglish;
// The included list uses this macro once for each key, so every use becomes an insert of the key's
// text and its name as a string. It is undefined afterwards, which leaves the name free for
// another use of the list.
#define QUILLON_TEXT(key) keyOfEnglish.insert(Texts::key(), QStringLiteral(#key));
#include "texts/quillon_keys.inc"
#undef QUILLON_TEXT
    TextCatalogue catalogue(QStringLiteral("quillon"));
    const QStringList languages = catalogue.languages();
    // Guards the language loop below, which would pass without checking anything if no catalogue
    // were found.
    ASSERT_GE(languages.size(), 20);
    // Listed from the resources and not from kExampleResources, so a newly bundled example is
    // covered without being named here. The "sys-" templates do not match the filter.
    const QStringList names =
        QDir(QStringLiteral(":/templates")).entryList({QStringLiteral("example-*.txt")}, QDir::Files);
    ASSERT_TRUE(names.contains(QStringLiteral("example-fcp2398.txt")) &&
                names.contains(QStringLiteral("example-sql.txt")));
    const RProject p = exampleProject(true);
    int commented = 0;
    for (const QString& file : names) {
        // Drops the four characters of ".txt": "example-sql.txt" becomes "example-sql", the name
        // that resource() takes.
        const QString name = file.chopped(4);
        SCOPED_TRACE(name.toStdString());
        const QString bundled = resource(name);
        QStringList comments;
        // Used only to collect the comments: the callback notes each text and returns no wording,
        // and the result is dropped.
        TemplateComments::replaced(bundled, [&](const QString& text) -> std::optional<QString> {
            comments << text;
            return std::nullopt;
        });
        if (comments.isEmpty())
            continue;
        ++commented;
        for (const QString& comment : comments)
            EXPECT_TRUE(keyOfEnglish.contains(comment)) << comment.toStdString();
        EXPECT_EQ(TemplateComments::localized(bundled), bundled);
        // The output that each rewording below must reproduce exactly.
        const QString english = renderText(bundled, p);
        // The wording tries to close the comment, print a value, open a broken condition and end
        // on marks of its own. If a piece of it reached the code, the render would differ or
        // throw.
        const auto hostile = [](const QString&) -> std::optional<QString> {
            return QStringLiteral("-#} {{ st.text }} {% if %}\n\n}} %} {# -\r\n+");
        };
        EXPECT_EQ(renderText(TemplateComments::replaced(bundled, hostile), p), english) << "a hostile wording";
        for (const QString& language : languages) {
            // English would reproduce the bundled text, so the check that the wording differs
            // would fail for it.
            if (language == QLatin1String("en"))
                continue;
            // Must come before the replacement, since find() answers in the language that the
            // catalogue was last switched to.
            catalogue.useLanguage(language);
            const QString worded = TemplateComments::replaced(
                bundled, [&](const QString& text) { return catalogue.find(keyOfEnglish.value(text)); });
            // One comment worded differently is enough to satisfy this; it fails when a language
            // leaves all the comments of an example in English.
            EXPECT_NE(worded, bundled) << language.toStdString() << ": the comments read English";
            EXPECT_EQ(renderText(worded, p), english) << language.toStdString();
        }
    }
    // Examples without comments are skipped above, so this minimum keeps the test from passing
    // when the scan stops finding them.
    EXPECT_GE(commented, 26);
}

} // namespace
