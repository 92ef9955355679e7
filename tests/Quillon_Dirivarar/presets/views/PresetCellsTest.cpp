// SPDX-License-Identifier: GPL-3.0-or-later
// What the cells of a preset row say: model, language, translation, the
// other automatic steps and the export.
#include "Quillon_Dirivarar/pipeline/PipelineFixture.h"

#include "data/RProjectPreset.h"
#include "data/RTemplate.h"
#include "platform/objectstore/ObjectStore.h"
#include "presets/views/PresetCells.h"
#include "velkkit/MText.h"

namespace {

using Part = PresetCellPart;

class PresetCellsTest : public PipelineTest {};

// Builds a preset in memory only. It is never written to the database, since the cell functions
// take the record itself; what they look up by key, such as a model or a template, has to be
// stored separately.
RProjectPreset preset(TranscribeEngine engine) {
    RProjectPreset p;
    p.presetId = QStringLiteral("p");
    p.engine = engine;
    return p;
}

// Each row starts from a fresh preset of the given engine, applies its own changes and compares
// both the model and the language cell, so a field meant for one engine cannot slip into the cell
// of another unnoticed.
TEST_F(PresetCellsTest, ModelCellFollowsTheEngine) {
    const RModel model = addModel(QStringLiteral("ggml-base.en"));
    const QString unset = MText::sysUnset();
    struct Case {
        const char* name;
        // Applied after the engine is set. The first row's lambda captures the local `model` by
        // reference, which is fine because the table is used up within this test.
        std::function<void(RProjectPreset&)> set;
        TranscribeEngine engine;
        QString model;
        QString language;
    };
    // Three outcomes are kept apart for the model text: a value, the unset text and an empty
    // string. A link to the key "gone", which has no record, counts as unset, whereas an empty
    // modelWK that was assigned stays empty.
    const Case cases[] = {
        {"whisper.cpp with a model", [&](RProjectPreset& p) { p.model = Link<RModel>::to(model); },
         TranscribeEngine::localWhisper, model.displayName(), "auto"},
        {"whisper.cpp without one", [](RProjectPreset&) {}, TranscribeEngine::localWhisper, unset, "auto"},
        {"whisper.cpp whose model was deleted",
         [](RProjectPreset& p) { p.model = Link<RModel>(QStringLiteral("gone")); }, TranscribeEngine::localWhisper,
         unset, "auto"},
        {"deepgram nova-3, its model not shown",
         [](RProjectPreset& p) {
             // Both fields are set, yet "nova-3" is expected: only the tier may reach the cell.
             p.dgTier = DeepGramTier::nova3;
             p.dgModel = DeepGramModel::meeting;
         },
         TranscribeEngine::deepgram, "nova-3", "auto"},
        {"deepgram nova", [](RProjectPreset& p) { p.dgTier = DeepGramTier::nova; }, TranscribeEngine::deepgram, "nova",
         "auto"},
        {"realtime API stores models but shows none", [](RProjectPreset& p) { p.modelWK = QStringLiteral("large"); },
         TranscribeEngine::openAIRealtimeAPI, "", "auto"},
        {"import", [](RProjectPreset& p) { p.lang = QStringLiteral("de"); }, TranscribeEngine::importFromMedia, "",
         "de"},
        {"variant model", [](RProjectPreset& p) { p.modelWK = QStringLiteral("openai_whisper-small"); },
         TranscribeEngine::whisperkit, "openai_whisper-small", "auto"},
        {"variant model empty, not unset", [](RProjectPreset& p) { p.modelWK = QString(); },
         TranscribeEngine::whisperkit, "", "auto"},
        {"parakeet absent", [](RProjectPreset&) {}, TranscribeEngine::parakeet, unset, "auto"},
        {"system recognizer locale in both cells",
         [](RProjectPreset& p) {
             // The locale wins over lang: with "en-US" and "fr" set, both cells say "en-US". The
             // next row drops the locale, and the language cell is then empty instead of falling
             // back to "fr".
             p.modelApple = QStringLiteral("en-US");
             p.lang = QStringLiteral("fr");
         },
         TranscribeEngine::apple, "en-US", "en-US"},
        {"system recognizer without a locale", [](RProjectPreset& p) { p.lang = QStringLiteral("fr"); },
         TranscribeEngine::apple, unset, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RProjectPreset p = preset(c.engine);
        c.set(p);
        EXPECT_EQ(PresetCells::modelText(p), c.model);
        EXPECT_EQ(PresetCells::languageText(p), c.language);
    }
}

// Either flag, file or live, is enough to show the cell, and with both off it is empty. The engine
// decides the parts: Google shows source, arrow and target, DeepL leaves out the source, and GPT2
// shows its name alone.
TEST_F(PresetCellsTest, TranslationCellShowsWhatTheEngineTakes) {
    const Part arrow = Part::icon(QStringLiteral("arrow.forward"));
    struct Case {
        TransEngine engine;
        bool file;
        bool live;
        // The first part only holds the place of the engine name and counts towards the size; its
        // text is not compared.
        PresetCell cell;
    };
    const Part en = Part::plain(QStringLiteral("en"));
    const Part ja = Part::plain(QStringLiteral("ja"));
    const Case cases[] = {
        {TransEngine::deepl, true, false, {Part::plain(QStringLiteral("DeepL")), arrow, ja}},
        {TransEngine::google, true, false, {Part::plain(QStringLiteral("Google")), en, arrow, ja}},
        {TransEngine::gpt2, true, false, {Part::plain(QStringLiteral("GPT2"))}},
        {TransEngine::google, false, true, {Part::plain(QStringLiteral("Google")), en, arrow, ja}},
        {TransEngine::google, false, false, {}},
    };
    // The same pair, en to ja, is set for each engine, so a language that is absent from a cell
    // was left out by the engine's rule and not for want of data.
    for (const Case& c : cases) {
        RProjectPreset p = preset(TranscribeEngine::localWhisper);
        p.autoTransEngine = c.engine;
        p.autoTranslate = c.file;
        p.recordAutoTranslate = c.live;
        p.autoTransFrom = QStringLiteral("en");
        p.autoTransTo = QStringLiteral("ja");
        const PresetCell cell = PresetCells::translateCell(p);
        SCOPED_TRACE(PresetCells::plainText(cell).toStdString());
        // Fatal on purpose: the loop below indexes both lists by the size of one, so unequal sizes
        // must end the test here.
        ASSERT_EQ(cell.size(), c.cell.size());
        // The engine's display name is its own; the rest is exact.
        for (qsizetype i = 1; i < cell.size(); ++i)
            EXPECT_EQ(cell.at(i), c.cell.at(i));
        // The row with both flags off gives an empty cell, on which first() must not be called.
        if (!cell.isEmpty()) {
            EXPECT_FALSE(cell.first().text.isEmpty());
        }
    }
}

TEST_F(PresetCellsTest, OtherCellListsTheStepsOfTheKind) {
    // Joins the part texts into one string, so a single comparison checks which steps appear and
    // in what order.
    auto letters = [](const PresetCell& cell) {
        QString out;
        for (const Part& part : cell)
            out += part.text;
        return out;
    };
    RProjectPreset all = preset(TranscribeEngine::localWhisper);
    // Seven flags give the seven characters of "BMRDJ@S". The next case sets autoEmail alone and
    // so ties "@" to it.
    all.autoSnapshot = all.autoMergeRepeat = all.autoRetrans = all.autoDict = all.autoJsProcessor = all.autoEmail =
        all.autoSlack = true;
    EXPECT_EQ(letters(PresetCells::otherCell(all)), QStringLiteral("BMRDJ@S"));

    RProjectPreset mail = preset(TranscribeEngine::localWhisper);
    mail.autoEmail = true;
    EXPECT_EQ(letters(PresetCells::otherCell(mail)), QStringLiteral("@"));

    RProjectPreset live = preset(TranscribeEngine::localWhisper);
    // For a stream preset autoSnapshot is set but adds no part; the monitor icon and its keywords
    // appear instead. The keywords keep their outer spaces, so the cell does not trim them.
    live.presetFileKind = PresetFileKind::stream;
    live.autoSnapshot = true;
    live.recordMonitor = true;
    live.recordMonitorKeys = QStringLiteral(" alarm, fire ");
    EXPECT_EQ(PresetCells::otherCell(live), (PresetCell{Part::icon(QStringLiteral("text.magnifyingglass")),
                                                        Part::plain(QStringLiteral(" alarm, fire "))}));
    live.recordVideo = true;
    // The keywords are still in the record, but with the monitor off neither its icon nor its text
    // may show, which leaves the video icon alone.
    live.recordMonitor = false;
    EXPECT_EQ(PresetCells::otherCell(live), PresetCell{Part::icon(QStringLiteral("video"))});
}

TEST_F(PresetCellsTest, ExportCellNamesTheTemplateAndTheFolder) {
    RTemplate srt;
    srt.id = QStringLiteral("sys-1");
    srt.menuName = QStringLiteral("SRT subtitles");
    // The cell finds the menu name through the stored record. "sys-1" therefore shows as "SRT
    // subtitles", while "old-7" has no record and shows as the key itself.
    ObjectStore::write([&](WriteTxn& t) { t.put(srt); });
    // Passed to exportCell as an argument, so the shortening to "~" does not depend on the account
    // that runs the test.
    const QString home = QStringLiteral("/home/ann");
    const Part arrow = Part::icon(QStringLiteral("arrow.forward"));
    struct Case {
        const char* name;
        bool on;
        QString templateKey;
        QString folder;
        PresetCell cell;
    };
    // Traced for the second row: the file scheme goes, /home/ann becomes "~" and %20 a space,
    // giving "~/My Subtitles/" with its last slash kept. In the last row the byte E2 must be
    // followed by UTF-8 continuation bytes and 28 is not one, so the path stays as it was stored.
    const Case cases[] = {
        {"off", false, "sys-1", "file:///home/ann/out", {}},
        {"template by name, home shortened and decoded",
         true,
         "sys-1",
         "file:///home/ann/My%20Subtitles/",
         {Part::plain("SRT subtitles"), arrow, Part::plain("~/My Subtitles/")}},
        {"unknown template by its key",
         true,
         "old-7",
         "/srv/out",
         {Part::plain("old-7"), arrow, Part::plain("/srv/out")}},
        {"empty template and folder", true, "", "", {Part::plain(""), arrow, Part::plain("")}},
        {"not decodable, shown as stored",
         true,
         "sys-1",
         "/tmp/%E2%28%A1",
         {Part::plain("SRT subtitles"), arrow, Part::plain("/tmp/%E2%28%A1")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RProjectPreset p = preset(TranscribeEngine::localWhisper);
        p.autoExport = c.on;
        p.autoExportTemplate = c.templateKey;
        p.autoExportFolder = c.folder;
        // Whole cells are compared, so part kinds, texts and order all have to match.
        EXPECT_EQ(PresetCells::exportCell(p, home), c.cell);
    }
}

} // namespace
