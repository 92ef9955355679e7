// SPDX-License-Identifier: GPL-3.0-or-later
#include "editorwin/EditorMenuPlans.h"

#include "texts/Texts.h"
#include "velkkit/MText.h"

#include <gtest/gtest.h>

namespace {

// Checks the plans of the export, view and search menus as plain data. Tests fill an inputs
// struct, pass it to the plan function and compare the result with what the menu should hold. The
// whole id list is compared where order and dividers matter, and single entries are looked up
// where a label, tooltip or state matters. Default-made inputs are the starting point, so a test
// sets just the fields it is about.
RTemplate menuTemplate(const QString& id, const QString& name, qint64 order) {
    RTemplate t;
    t.id = id;
    t.menuName = name;
    t.mOrder = order;
    return t;
}

// Finds the first entry with this id, so for repeated ids such as "-" or "template" the later ones
// are out of reach. The pointer refers into the plan, which must therefore be a named variable
// that outlives it. An id that is absent gives null, and the tests dereference the result
// directly, so ask only for ids the plan must contain.
const EditorMenuEntry* entry(const EditorMenuPlan& plan, const QString& id) {
    for (const EditorMenuEntry& e : plan.entries)
        if (e.id == id)
            return &e;
    return nullptr;
}

struct ExportCase {
    const char* name;
    // Applied to default-made inputs, so a case states only how it differs from a new
    // installation.
    std::function<void(ExportMenuInputs&)> change;
    QStringList ids;
};

TEST(ExportMenuPlan, EntriesFollowTheProjectTaskAndSettings) {
    // Two dashes in a row are expected in the first two cases: the plan keeps both dividers when
    // nothing stands between them.
    const QList<ExportCase> cases{
        {"new installation, audio project",
         [](ExportMenuInputs&) {},
         {"customTemplates", "-", "srtFile", "srtTranslationFile", "srtClipboard", "-", "obsidian", "-", "audioMp4",
          "-", "-", "selectedRowsMedia", "audioClips"}},
        {"remembered folders, video with word timing",
         [](ExportMenuInputs& in) {
             // A remembered folder adds a "Latest" entry right after the entry it belongs to. The
             // two flags below together bring in wordTimestamps and videoOrGif.
             in.obsidianFolder = QStringLiteral("file:///home/ann/notes");
             in.audioMp4Folder = QStringLiteral("file:///home/ann/mp4");
             in.isVideo = true;
             in.exportedWordTiming = true;
         },
         {"customTemplates", "-", "srtFile", "srtTranslationFile", "srtClipboard", "-", "obsidian", "obsidianLatest",
          "-", "audioMp4", "audioMp4Latest", "-", "-", "wordTimestamps", "-", "videoOrGif", "selectedRowsMedia",
          "audioClips"}},
        {"imported subtitles with templates, live task, fcpxml seen",
         [](ExportMenuInputs& in) {
             // Compared with the first case, audioMp4 and selectedRowsMedia disappear while
             // audioClips stays. The id list shows both templates merely as "template", so it
             // cannot tell their order; a later test checks that through templateId.
             in.projectKind = ProjectFileKind::srt;
             in.taskKind = TaskFileKind::stream;
             in.fcpxmlActive = true;
             in.templates = {menuTemplate("b", "Notes", 3), menuTemplate("a", "Word", 0)};
         },
         {"customTemplates", "-", "srtFile", "srtTranslationFile", "srtClipboard", "-", "obsidian", "-", "template",
          "-", "template", "-", "audioClips", "-", "active_editor_toolbar_fcpxml_autoopen"}},
    };
    for (const ExportCase& c : cases) {
        SCOPED_TRACE(c.name);
        ExportMenuInputs in;
        c.change(in);
        EXPECT_EQ(exportMenuPlan(in).ids(), c.ids);
    }
}

// The text goes when the toolbar is compact or the layout is vstack, while the symbol must stay in
// all four cases, so the button never ends up blank.
TEST(ExportMenuPlan, TitleShowsTextOnlyWhenRoomy) {
    const struct {
        bool compact;
        EditorLayout layout;
        bool text;
    } cases[] = {{false, EditorLayout::hstackLeft, true},
                 {true, EditorLayout::hstackLeft, false},
                 {false, EditorLayout::vstack, false},
                 {false, EditorLayout::hstack, true}};
    for (const auto& c : cases) {
        ExportMenuInputs in;
        in.compactToolbar = c.compact;
        in.layout = c.layout;
        const EditorMenuPlan plan = exportMenuPlan(in);
        EXPECT_EQ(plan.title.isEmpty(), !c.text);
        EXPECT_EQ(plan.symbol, QStringLiteral("square.and.arrow.up"));
    }
}

TEST(ExportMenuPlan, TemplatesGoByTheirOrderAndTheFirstCarriesTheShortcut) {
    ExportMenuInputs in;
    // The input is deliberately out of order. The nameless template must be dropped although its
    // order is 0, and the two others with order 0 come out in the order given here, followed by 3
    // and 5.
    in.templates = {menuTemplate("late", "Late", 5), menuTemplate("", "", 0), menuTemplate("first", "First", 0),
                    menuTemplate("split", "Split", 3), menuTemplate("second", "Second", 0)};
    QStringList labels, ids;
    // Looping over a member of the returned plan keeps that plan alive until the loop ends.
    // Putting a function call on it in between would lose that.
    for (const EditorMenuEntry& e : exportMenuPlan(in).entries)
        if (e.id == QStringLiteral("template")) {
            // Trimmed because a label may begin with the indent, and only the wording counts here.
            labels << e.label.trimmed();
            ids << e.templateId;
        }
    EXPECT_EQ(ids, (QStringList{"first", "second", "split", "late"}));
    EXPECT_EQ(labels, (QStringList{"First - Ctrl+Shift+S", "Second", "Split", "Late"}));
    EXPECT_EQ(orderedMenuTemplates(in.templates).first().id, QStringLiteral("first"));
}

// Only the two entries that work on selected rows follow the selection; the SRT clipboard entry
// stays enabled either way.
TEST(ExportMenuPlan, SelectionEnablesTheSelectedRowEntries) {
    for (const bool selected : {false, true}) {
        ExportMenuInputs in;
        in.hasSelection = selected;
        const EditorMenuPlan plan = exportMenuPlan(in);
        EXPECT_EQ(entry(plan, QStringLiteral("selectedRowsMedia"))->enabled, selected);
        EXPECT_EQ(entry(plan, QStringLiteral("audioClips"))->enabled, selected);
        EXPECT_TRUE(entry(plan, QStringLiteral("srtClipboard"))->enabled);
    }
    // Without a selection both say why they are off; the clip export also what it does.
    ExportMenuInputs in;
    // With the cutter set, the media entry's tooltip has two lines without a selection, the reason
    // and then the description. Once rows are selected, only the description is left.
    in.clipCutter = true;
    const EditorMenuPlan none = exportMenuPlan(in);
    EXPECT_EQ(entry(none, QStringLiteral("audioClips"))->toolTip, Texts::textPleaseSelectRows());
    EXPECT_EQ(entry(none, QStringLiteral("selectedRowsMedia"))->toolTip,
              Texts::textPleaseSelectRows() + u'\n' + Texts::textCutSelectedRowsRangeToA());
    in.hasSelection = true;
    const EditorMenuPlan selected = exportMenuPlan(in);
    EXPECT_EQ(entry(selected, QStringLiteral("selectedRowsMedia"))->toolTip, Texts::textCutSelectedRowsRangeToA());
}

TEST(ExportMenuPlan, EntriesWithoutIconLineUpWithTheIndent) {
    ExportMenuInputs in;
    const EditorMenuPlan plan = exportMenuPlan(in);
    // An entry without an icon gets the indent in front of its label, whereas customTemplates has
    // the bare text.
    EXPECT_EQ(entry(plan, QStringLiteral("srtFile"))->label, MText::labelIndent() + QStringLiteral("SRT - Ctrl+S"));
    EXPECT_EQ(entry(plan, QStringLiteral("customTemplates"))->label, Texts::textCustomExportTemplates());
}

TEST(ExportMenuPlan, FoldersShowAbbreviated) {
    // File URLs and bare paths are both accepted, and percent codes are decoded as UTF-8. The home
    // folder matches only as a whole path part, so /home/annie is not shortened for /home/ann. It
    // is passed in, which keeps the results independent of the machine.
    const struct {
        const char* address;
        const char* shown;
    } cases[] = {{"file:///home/ann/notes", "~/notes"},
                 {"/home/ann/a/b", "~/a/b"},
                 {"file:///srv/notes", "/srv/notes"},
                 {"/home/annie/x", "/home/annie/x"},
                 // Kept encoded, and as earlier versions kept it: the menu shows the path.
                 {"file:///home/ann/My%20Notes/it's%20%C3%BC%20%E7%A9%BA", "~/My Notes/it's \xC3\xBC \xE7\xA9\xBA"},
                 {"file:///home/ann/My Notes", "~/My Notes"}};
    for (const auto& c : cases)
        EXPECT_EQ(tildeAbbreviatedPath(QString::fromUtf8(c.address), QStringLiteral("/home/ann")),
                  QString::fromUtf8(c.shown));
}

TEST(ViewMenuPlan, FileTasksEndWithThePreviewAndWaveformToggles) {
    ViewMenuInputs in;
    in.showSpeaker = true;
    in.fontSize = 18;
    in.diarization = DiarizationMethod::pyannote;
    const QStringList fileIds{"showSpeaker",
                              "showSpeech",
                              "customFont",
                              "st_font_size",
                              "-",
                              "showTransBox",
                              "translatePreference",
                              "-",
                              "diarization_method",
                              "-",
                              "editor_edit_mode",
                              "-",
                              "edittopbar_hidetext",
                              "editor_show_preview_marked",
                              "showWaveform"};
    const EditorMenuPlan plan = viewMenuPlan(in);
    EXPECT_EQ(plan.ids(), fileIds);
    EXPECT_TRUE(plan.title.isEmpty());
    EXPECT_TRUE(entry(plan, QStringLiteral("showSpeaker"))->checked);
    EXPECT_EQ(entry(plan, QStringLiteral("st_font_size"))->chosen, QStringLiteral("18"));
    EXPECT_EQ(entry(plan, QStringLiteral("st_font_size"))->choices.size(), editorFontSizes().size());
    EXPECT_EQ(entry(plan, QStringLiteral("diarization_method"))->chosen, QStringLiteral("pyannote"));

    in.taskKind = TaskFileKind::stream;
    // A live task lacks the last two ids, so its list ends with edittopbar_hidetext, 13 entries
    // instead of 15.
    EXPECT_EQ(viewMenuPlan(in).ids(), fileIds.mid(0, fileIds.size() - 2));
}

TEST(SearchMenuPlan, SavedKeysAndDividers) {
    SearchMenuInputs in;
    // The "---" key becomes a divider but still uses up its index, so the ids go from savedKey:0
    // to savedKey:2.
    in.savedKeys = {{QStringLiteral("can"), std::nullopt},
                    {QStringLiteral("---"), std::nullopt},
                    {QStringLiteral(" can"), QStringLiteral(" can't")}};
    in.hasSearchConfig = true;
    const EditorMenuPlan plan = searchMenuPlan(in);
    EXPECT_EQ(plan.ids(),
              (QStringList{"find", "replace", "-", "realtime_stsearch", "-", "resetKeywords", "findDuplicated",
                           "searchConfig", "-", "savedKey:0", "-", "savedKey:2", "-", "tips"}));
    // Spaces in saved keys are kept, hence the two blanks after the arrow: one from the separator
    // and one from " can't".
    EXPECT_EQ(entry(plan, QStringLiteral("savedKey:2"))->label, QStringLiteral(" can -->  can't"));
    // The reset entry names no shortcut: its key belongs to the waveform switch.
    EXPECT_FALSE(entry(plan, QStringLiteral("resetKeywords"))->label.contains(QStringLiteral("Ctrl+")));
    in.savedKeys.clear();
    // Skips the eight ids up to searchConfig. With no saved keys, the dividers on both sides of
    // that section remain.
    EXPECT_EQ(searchMenuPlan(in).ids().mid(8), (QStringList{"-", "-", "tips"}));
    // Without the window of the frequent keys its entry is left out.
    in.hasSearchConfig = false;
    EXPECT_FALSE(searchMenuPlan(in).ids().contains(QStringLiteral("searchConfig")));
}

} // namespace
