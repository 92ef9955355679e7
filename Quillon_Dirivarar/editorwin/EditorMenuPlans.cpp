// SPDX-License-Identifier: GPL-3.0-or-later
#include "editorwin/EditorMenuPlans.h"

#include "editor/EditorNeighbours.h"
#include "editor/TaskEditorViewModel.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Editor.h"
#include "settings/SettingsKeys_MediaTools.h"
#include "settings/SettingsKeys_Templates.h"
#include "texts/Texts.h"
#include "velkkit/KeyNames.h"
#include "velkkit/MText.h"
#include "velkkit/StringExt.h"

#include <QDir>

#include <algorithm>

namespace {

using Kind = EditorMenuEntryKind;

// A default-made entry is the divider, so the default of its kind must stay divider; ids() and the
// plans below rely on it.
EditorMenuEntry divider() {
    return {};
}

EditorMenuEntry button(const QString& id, const QString& label, const QString& symbol = {},
                       const QString& toolTip = {}) {
    EditorMenuEntry e;
    e.kind = Kind::button;
    e.id = id;
    // An entry without a symbol gets the indent in front of its label, to line up with entries
    // that have one. Code that needs the bare label has to cut the indent off again, as the saved
    // search keys do.
    e.label = symbol.isEmpty() ? MText::labelIndent() + label : label;
    e.symbol = symbol;
    e.toolTip = toolTip;
    return e;
}

// An entry whose area the editor does not offer is left out.
void addOffered(QList<EditorMenuEntry>& entries, bool offered, const EditorMenuEntry& e) {
    if (offered)
        entries << e;
}

EditorMenuEntry toggle(const QString& id, const QString& label, const QString& symbol, bool checked,
                       const QString& toolTip = {}) {
    // Starts from button, so the indent rule holds for toggles too.
    EditorMenuEntry e = button(id, label, symbol, toolTip);
    e.kind = Kind::toggle;
    e.checked = checked;
    return e;
}

} // namespace

// Gives the plan's order in short form, such as customTemplates, -, srtFile. The ids need not be
// unique: every export template carries the id template and is told apart by its templateId.
QStringList EditorMenuPlan::ids() const {
    QStringList list;
    for (const EditorMenuEntry& e : entries)
        list << (e.kind == Kind::divider ? QStringLiteral("-") : e.id);
    return list;
}

// --- Export --------------------------------------------------------------------------------------

ExportMenuInputs ExportMenuInputs::of(const TaskEditorViewModel& editor) {
    // Takes a snapshot of the editor and the settings, and exportMenuPlan decides from these
    // values alone, apart from the home folder. A later change of selection or setting shows only
    // in a plan built from new inputs.
    ExportMenuInputs in;
    in.compactToolbar = SettingsStore::read(SettingsKey::edittopbar_hidetext);
    in.layout = editor.projectEditorLayout();
    in.obsidianFolder = SettingsStore::read(SettingsKey::latest_export_obsidian_folder);
    in.audioMp4Folder = SettingsStore::read(SettingsKey::latest_export_audiomp4_folder);
    in.fcpxmlActive = SettingsStore::read(SettingsKey::active_editor_toolbar_fcpxml);
    in.fcpxmlAutoOpen = SettingsStore::read(SettingsKey::active_editor_toolbar_fcpxml_autoopen);
    in.projectKind = editor.project().fileKind;
    in.exportedWordTiming = editor.project().exportedWordTiming;
    in.taskKind = editor.task().fileKind;
    in.isVideo = editor.isVideo;
    in.hasSelection = !editor.stSelection().isEmpty();
    in.templates = editor.templateMenus();
    in.templateExports = editor.services().neighbours.hasTemplateExports();
    in.templateEditor = editor.services().neighbours.hasTemplateEditor();
    in.videoExport = editor.services().neighbours.hasVideoExport();
    in.clipCutter = editor.services().neighbours.hasClipCutter();
    return in;
}

QList<RTemplate> orderedMenuTemplates(QList<RTemplate> templates) {
    // The list came by value, so the caller's own list keeps its order and its unnamed templates.
    templates.erase(
        std::remove_if(templates.begin(), templates.end(), [](const RTemplate& t) { return t.menuName.isEmpty(); }),
        templates.end());
    // The sort is stable, so templates with the same mOrder keep their incoming order. With A at
    // 3, B at 1 and D at 3 the result is B, A, D.
    std::stable_sort(templates.begin(), templates.end(),
                     [](const RTemplate& a, const RTemplate& b) { return a.mOrder < b.mOrder; });
    return templates;
}

QString tildeAbbreviatedPath(const QString& address, const QString& home) {
    // The folder is kept as an encoded address; the menu names its path.
    const auto url = String::storedUrl(address);
    QString path = url && url->isLocalFile() ? url->toLocalFile() : address;
    QString base = home;
    // The closing slash keeps a sibling folder from matching: with the home /home/an, the path
    // /home/ann/x stays whole. The home folder itself, without a slash at its end, is also shown
    // in full.
    if (!base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');
    if (path.startsWith(base))
        return QStringLiteral("~/") + path.mid(base.size());
    return path;
}

// Adds the entries from top to bottom in menu order. Most dividers go in whether or not the
// entries around them are offered, so two can follow each other in the plan; code that goes by
// position must allow for that.
EditorMenuPlan exportMenuPlan(const ExportMenuInputs& in) {
    EditorMenuPlan plan;
    plan.symbol = QStringLiteral("square.and.arrow.up");
    // In the compact toolbar and in the stacked layout the title stays empty, leaving only the
    // symbol.
    if (!in.compactToolbar && in.layout != EditorLayout::vstack)
        plan.title = Texts::textExport();
    auto& e = plan.entries;
    addOffered(
        e, in.templateEditor,
        button(QStringLiteral("customTemplates"), Texts::textCustomExportTemplates(), QStringLiteral("gearshape")));
    e << divider();
    e << button(QStringLiteral("srtFile"), keyNamesInLanguage(QStringLiteral("SRT - Ctrl+S")));
    e << button(QStringLiteral("srtTranslationFile"), QStringLiteral("SRT - ") + Texts::textTranslate());
    e << button(QStringLiteral("srtClipboard"),
                QStringLiteral("SRT ") + MText::sysClipboard() + keyNamesInLanguage(QStringLiteral(" - Ctrl+Shift+C")),
                {}, Texts::textExportTheSelectedLinesAsSrtFormatToTheClipbo());
    e << divider();
    addOffered(e, in.templateExports, button(QStringLiteral("obsidian"), Texts::textExportToObsidian()));
    // The repeat entry needs a remembered folder, and its tooltip shows where the export will go.
    if (!in.obsidianFolder.isEmpty())
        addOffered(e, in.templateExports,
                   button(QStringLiteral("obsidianLatest"), Texts::textExportToObsidianLatest(), {},
                          tildeAbbreviatedPath(in.obsidianFolder, QDir::homePath())));
    e << divider();
    // Projects made from an SRT or FCPXML file get neither the audio entries nor the divider that
    // closes their group.
    const bool mediaProject = in.projectKind != ProjectFileKind::srt && in.projectKind != ProjectFileKind::fcpxml;
    if (mediaProject) {
        addOffered(e, in.mediaExports,
                   button(QStringLiteral("audioMp4"), Texts::textExportToAudioMp4(), {},
                          Texts::textExportAsAnAudioOnlyMp4VideoFileWithASolidBla()));
        if (!in.audioMp4Folder.isEmpty())
            addOffered(e, in.mediaExports,
                       button(QStringLiteral("audioMp4Latest"), Texts::textExportToAudioMp4Latest()));
        e << divider();
    }
    // The shortcut hint goes with the template the shortcut runs: the first.
    const QList<RTemplate> templates = orderedMenuTemplates(in.templates);
    for (qsizetype i = 0; i < templates.size(); ++i) {
        const RTemplate& t = templates[i];
        // The divider hangs on the value 3, not on the position. Orders 1, 2, 3, 4 put it between
        // the second and third template; without a template of order 3 there is none, and two of
        // them get one each.
        if (t.mOrder == 3)
            e << divider();
        EditorMenuEntry entry =
            button(QStringLiteral("template"),
                   t.menuTitle() + (i == 0 ? keyNamesInLanguage(QStringLiteral(" - Ctrl+Shift+S")) : QString()));
        // All template entries share one id, so this is what tells which template was chosen.
        entry.templateId = t.id;
        addOffered(e, in.templateExports, entry);
    }
    e << divider();
    // The divider sits inside the condition, so without word timing the whole group disappears.
    if (in.exportedWordTiming) {
        e << button(QStringLiteral("wordTimestamps"), Texts::textExportWordTimestampsJson(),
                    QStringLiteral("textformat.abc.dottedunderline"),
                    Texts::textSaveTheOriginalWordLevelTimestampJsonFile());
        e << divider();
    }
    // Both conditions must hold: the media is a video and the editor offers the video export.
    if (in.isVideo)
        addOffered(e, in.videoExport,
                   button(QStringLiteral("videoOrGif"), Texts::textExportVideoOrGif(), QStringLiteral("shippingbox")));
    if (in.taskKind == TaskFileKind::file) {
        EditorMenuEntry media = button(QStringLiteral("selectedRowsMedia"), Texts::textExportSelectedRowsMedia(),
                                       QStringLiteral("scissors"), Texts::textCutSelectedRowsRangeToA());
        // Without a selection the entry stays in the menu but disabled, and its tooltip puts the
        // request to select rows above the usual explanation.
        media.enabled = in.hasSelection;
        if (!in.hasSelection)
            media.toolTip = Texts::textPleaseSelectRows() + u'\n' + Texts::textCutSelectedRowsRangeToA();
        addOffered(e, in.clipCutter, media);
    }
    EditorMenuEntry clips = button(QStringLiteral("audioClips"), Texts::textDownloadSelectedAudioCl(),
                                   QStringLiteral("square.and.arrow.down"));
    // Unlike the media entry above, this one is listed for every kind of task. It has a tooltip
    // only while disabled, to say what is lacking.
    clips.enabled = in.hasSelection;
    if (!in.hasSelection)
        clips.toolTip = Texts::textPleaseSelectRows();
    e << clips;
    if (in.fcpxmlActive) {
        e << divider();
        // The id is the name of the setting that the switch shows, as with several entries of the
        // view menu.
        e << toggle(QStringLiteral("active_editor_toolbar_fcpxml_autoopen"), Texts::textAutoOpenFcpxml(),
                    QStringLiteral("slider.horizontal.below.rectangle"), in.fcpxmlAutoOpen,
                    Texts::textAfterExportingTheFcpxmlFileOpenItDirectlyInF());
    }
    return plan;
}

// --- View ----------------------------------------------------------------------------------------

ViewMenuInputs ViewMenuInputs::of(const TaskEditorViewModel& editor) {
    // The values come from three places: the task (speaker, speech, translation box), the project
    // (waveform) and the settings shared by all editors (font size, edit mode and the rest). A
    // handler has to write each switch back to the place it was read from.
    ViewMenuInputs in;
    in.showSpeaker = editor.task().showSpeaker;
    in.showSpeech = editor.task().showSpeech;
    in.fontSize = SettingsStore::read(SettingsKey::st_font_size);
    in.showTransBox = editor.task().showTransBox;
    in.diarization = SettingsStore::read(SettingsKey::diarization_method);
    in.editMode = SettingsStore::read(SettingsKey::editor_edit_mode);
    in.compactToolbar = SettingsStore::read(SettingsKey::edittopbar_hidetext);
    in.taskKind = editor.task().fileKind;
    in.previewMarked = SettingsStore::read(SettingsKey::editor_show_preview_marked);
    in.showWaveform = editor.project().showWaveform;
    return in;
}

const QList<int>& editorFontSizes() {
    // Built once and kept for the life of the program, so the returned reference stays valid.
    static const QList<int> sizes{10, 11, 12, 13, 14, 15, 16, 18, 20, 22, 24, 26, 28, 30, 34, 40, 50, 60, 80, 100};
    return sizes;
}

EditorMenuPlan viewMenuPlan(const ViewMenuInputs& in) {
    EditorMenuPlan plan;
    plan.symbol = QStringLiteral("gearshape");
    auto& e = plan.entries;
    e << toggle(QStringLiteral("showSpeaker"),
                Texts::textShowSpeaker() + keyNamesInLanguage(QStringLiteral(" - Ctrl+K")),
                QStringLiteral("person.circle"), in.showSpeaker);
    e << toggle(QStringLiteral("showSpeech"), Texts::textShowSpeech(), QStringLiteral("ear"), in.showSpeech);
    e << button(QStringLiteral("customFont"), Texts::textCustomFont(), QStringLiteral("character"));
    // Made as a button to get its label and symbol, then turned into a picker; the choices and the
    // chosen value have to be filled in afterwards.
    EditorMenuEntry sizes = button(QStringLiteral("st_font_size"),
                                   Texts::textSubtitlesFontSize() + keyNamesInLanguage(QStringLiteral(" - Ctrl+(+/-)")),
                                   QStringLiteral("textformat.size"));
    sizes.kind = Kind::picker;
    for (int size : editorFontSizes())
        sizes.choices << qMakePair(QString::number(size), QString::number(size));
    // The chosen value is matched as text against the first half of each pair. A stored size
    // outside the list, such as 17, is passed on as it is and matches no choice.
    sizes.chosen = QString::number(in.fontSize);
    e << sizes << divider();
    e << toggle(QStringLiteral("showTransBox"),
                Texts::textShowTranslateControl() + keyNamesInLanguage(QStringLiteral(" - Ctrl+L")),
                QStringLiteral("text.book.closed"), in.showTransBox);
    e << button(QStringLiteral("translatePreference"), Texts::textTranslatePreference(), QStringLiteral("gearshape"));
    e << divider();
    EditorMenuEntry method = button(QStringLiteral("diarization_method"), Texts::textSpeakerDiarization(),
                                    QStringLiteral("person.fill.viewfinder"));
    method.kind = Kind::picker;
    // Each pair holds the value first and the shown name second. Only the name is translated, so
    // chosen must use the fixed words embed and pyannote.
    method.choices << qMakePair(QStringLiteral("embed"), MText::sysEmbed())
                   << qMakePair(QStringLiteral("pyannote"), QStringLiteral("Pyannote"));
    // Any method other than pyannote shows as embed.
    method.chosen =
        in.diarization == DiarizationMethod::pyannote ? QStringLiteral("pyannote") : QStringLiteral("embed");
    e << method << divider();
    e << toggle(QStringLiteral("editor_edit_mode"),
                Texts::textEditMode() + keyNamesInLanguage(QStringLiteral(" - Ctrl+E")),
                QStringLiteral("square.and.pencil"), in.editMode, Texts::textAllSubtitleIsEditableNo());
    e << divider();
    e << toggle(QStringLiteral("edittopbar_hidetext"), Texts::textCompactToolbar(),
                QStringLiteral("flag.badge.ellipsis"), in.compactToolbar);
    // The preview mark and waveform switches appear only for tasks made from a file; for other
    // kinds the menu ends with the compact toolbar switch.
    if (in.taskKind == TaskFileKind::file) {
        e << toggle(QStringLiteral("editor_show_preview_marked"), Texts::textShowMarkedOnPreview(),
                    QStringLiteral("bookmark"), in.previewMarked, Texts::textShowMarkedFlagOnMediaPr());
        e << toggle(QStringLiteral("showWaveform"),
                    Texts::textShowWaveformUnderSlider() + keyNamesInLanguage(QStringLiteral(" - Ctrl+U")),
                    QStringLiteral("waveform.path.ecg"), in.showWaveform);
    }
    return plan;
}

// --- Search --------------------------------------------------------------------------------------

EditorMenuPlan searchMenuPlan(const SearchMenuInputs& in) {
    EditorMenuPlan plan;
    plan.symbol = QStringLiteral("magnifyingglass");
    auto& e = plan.entries;
    // The entries of this menu pass no symbol, so their labels are indented. The find and replace
    // marks come from two separate flags; nothing here makes them exclude each other.
    e << toggle(QStringLiteral("find"), Texts::textFind() + keyNamesInLanguage(QStringLiteral(" - Ctrl+F")), {},
                in.isFindMode);
    e << toggle(QStringLiteral("replace"), Texts::textReplace() + keyNamesInLanguage(QStringLiteral(" - Ctrl+R")), {},
                in.isReplaceMode);
    e << divider();
    e << toggle(QStringLiteral("realtime_stsearch"), Texts::textSearchOnTyping(), {}, in.realtimeSearch,
                Texts::textShowSearchResultWhenYou());
    e << divider();
    // Ctrl+U belongs to the waveform switch, so the entry names no shortcut.
    e << button(QStringLiteral("resetKeywords"), Texts::textResetKeywords(), {}, Texts::textResetSearchKeywordsText());
    e << button(QStringLiteral("findDuplicated"),
                Texts::textFindDuplicated() + keyNamesInLanguage(QStringLiteral(" - Ctrl+D")), {},
                Texts::textWhisperAiModelSometimeW());
    // Left out unless the inputs say that a search configuration is offered.
    addOffered(e, in.hasSearchConfig, button(QStringLiteral("searchConfig"), Texts::textConfigSearchReplace()));
    e << divider();
    for (int i = 0; i < in.savedKeys.size(); ++i) {
        const auto& [keyword, replacement] = in.savedKeys[i];
        // A saved keyword of exactly three hyphens is not a search term but a separator typed into
        // the list; a replacement stored with it is ignored.
        if (keyword == QStringLiteral("---")) {
            e << divider();
            continue;
        }
        // The number is the position in savedKeys, separators included: the keys a, ---, b give
        // savedKey:0, a divider and savedKey:2. A handler can therefore index savedKeys with it
        // directly. A key with a replacement reads like "teh --> the", and a replacement that is
        // present but empty still gets the arrow.
        EditorMenuEntry key = button(QStringLiteral("savedKey:%1").arg(i),
                                     replacement ? keyword + QStringLiteral(" --> ") + *replacement : keyword);
        // Cuts off the indent that button added for want of a symbol. If a symbol were ever passed
        // above, this would eat the start of the keyword instead.
        key.label = key.label.mid(MText::labelIndent().size()); // saved keys show as typed
        e << key;
    }
    e << divider();
    e << button(QStringLiteral("tips"), MText::sysTips());
    return plan;
}
