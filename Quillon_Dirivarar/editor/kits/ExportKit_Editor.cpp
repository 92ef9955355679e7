// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/kits/ExportKit_Editor.h"

#include "data/SubTitleDBHelper.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Editor.h"
#include "settings/SettingsKeys_Export.h"
#include "shared/TextFileDecoding.h"
#include "shared/ui/ShownText.h"
#include "subtitles/SubtitleMarkup.h"
#include "texts/Texts.h"
#include "velkkit/VelkApp.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace ExportKit {

namespace {

// Builds SRT and ASS text from subtitle rows for the preview, the burn, saved files, the mail and
// the clipboard. The entry points drop erased rows, let a layout, a task or a project setting pick
// source, translation or bilingual blocks, and join the collected strings at the end. Speaker
// display and the CJK line limit come from the settings store at the time of the call, so the same
// rows can give other text after a settings change. The block builders number rows in the order
// they receive them and do not sort, so order and filtering must be settled before them.
const QString kBlockGap = QStringLiteral("\n\n");

// Takes the list by value, so the caller's rows stay as they are. The order is kept, and numbers
// given afterwards run without gaps over the rows that remain.
QList<RSubtitle> withoutErased(QList<RSubtitle> rows) {
    rows.removeIf([](const RSubtitle& r) { return r.erased; });
    return rows;
}

// The player lays a cue out whole on its drawing, the window's own thread:
// a preview cue carries no more than a screen shows. Burned and exported
// cues stay whole. What is drawn (the preview, the burn) leaves WebVTT's
// voices and classes out, which the drawing would show as text.
QList<RSubtitle> shownCues(QList<RSubtitle> rows, SubtitleExportTarget target) {
    // Any target other than preview and burn, such as embed or file, gets its rows back untouched,
    // voice and class spans included.
    const bool preview = target == SubtitleExportTarget::preview;
    if (!preview && target != SubtitleExportTarget::burn)
        return rows;
    for (RSubtitle& row : rows)
        for (QString* text : {&row.text, &row.text1}) {
            *text = SubtitleMarkup::withoutVttSpans(*text);
            if (!preview)
                continue;
            // The spans are already gone here, so the cut works on the text without them. An equal
            // length is taken to mean that nothing was cut.
            if (QString shown = ShownText::forParagraph(*text); shown.size() != text->size())
                *text = std::move(shown);
        }
    return rows;
}

// The setting is stored as "hide" while the block builders ask whether to show, hence the
// negation.
bool showSpeakerSetting() {
    return !SettingsStore::read(SettingsKey::subtitle_hide_speaker);
}

qint64 widthLimitSetting() {
    return SettingsStore::read(SettingsKey::eburn_cjk_line_maxchars);
}

// Empty for a row without a speaker, so that no lone ": " starts the cue; the speaker "Ann" gives
// "Ann: ".
QString prefix(const RSubtitle& row, bool showSpeaker) {
    return showSpeaker && !row.speaker.isEmpty() ? row.speaker + QStringLiteral(": ") : QString();
}

// The SRT builders here wrap for the burn alone. previewAssText has a wider rule of its own and
// does not go through this function.
QString wrappedFor(SubtitleExportTarget target, const QString& text, qint64 widthLimit) {
    return target == SubtitleExportTarget::burn ? wrapCjkLines(text, widthLimit) : text;
}

// After the style come an empty name, three zero margins and an empty effect. The text is the last
// field, so commas in it do no harm, but it is added as it stands and must already be escaped. The
// layer is filled in before the text is joined on, so a "%1" inside a cue is left alone.
QString assLine(int layer, const RSubtitle& row, const char* style, const QString& text) {
    return QStringLiteral("Dialogue: %1,").arg(layer) + row.assTimeRange() + u',' + QLatin1String(style) +
           QStringLiteral(",,0,0,0,,") + text;
}

// The counter comes by value, so the caller's number does not move on: with 0 the first block is
// number 1. Both settings are read once before the loop, which keeps all blocks of one text alike.
QStringList bilingualBlocks(const QList<RSubtitle>& rows, qint64 counter, SubtitleExportTarget target,
                            bool translateFirst) {
    QStringList blocks;
    const bool showSpeaker = showSpeakerSetting();
    const qint64 limit = widthLimitSetting();
    for (const RSubtitle& row : rows)
        appendBilingualBlock(row, counter, target, limit, translateFirst, showSpeaker, blocks);
    return blocks;
}

} // namespace

QString previewSrtText(const RTask& task, const QList<RSubtitle>& rows, PlayerSubtitleLayout layout,
                       SubtitleExportTarget target) {
    const QList<RSubtitle> kept = shownCues(withoutErased(rows), target);
    QString text;
    switch (layout) {
    case PlayerSubtitleLayout::bottomSrcTrans:
    case PlayerSubtitleLayout::bottomTransSrc:
        text = bilingualBlocks(kept, 0, target, layout == PlayerSubtitleLayout::bottomTransSrc).join(kBlockGap);
        break;
    case PlayerSubtitleLayout::bottomTrans:
        text = translationSrtText(kept, 0, target);
        break;
    // Any layout without a case of its own gets blocks from the task's text column choice, with
    // translation switched off.
    default: {
        QStringList blocks;
        qint64 counter = 0;
        appendSrtBlocks(kept, counter, showSpeakerSetting(), task, false, target, widthLimitSetting(), blocks);
        text = blocks.join(kBlockGap);
        break;
    }
    }
    // An empty list, or one whose rows are all erased, arrives here without text and gets the
    // placeholder cue.
    return text.isEmpty() ? kPlaceholderCue : text;
}

QString previewAssText(const RProject& project, const QList<RSubtitle>& rows, PlayerSubtitleLayout layout,
                       SubtitleExportTarget target) {
    const bool showSpeaker = showSpeakerSetting();
    const qint64 limit = widthLimitSetting();
    // The speaker prefix is joined after wrapping, so a long name does not use up the line limit,
    // and before assDialogueText, so that the name goes through the same treatment as the cue
    // text.
    auto body = [&](const RSubtitle& row, const QString& text) {
        const QString wrapped = target == SubtitleExportTarget::embed ? text : wrapCjkLines(text, limit);
        return assDialogueText(prefix(row, showSpeaker) + wrapped, AssRowText::escaped);
    };
    // With no rows the script holds just these header parts; the ASS form has no placeholder cue
    // as the SRT form does.
    QStringList lines{assScriptHeader(project), assEventsHeader()};
    qint64 counter = 0;
    for (const RSubtitle& row : shownCues(withoutErased(rows), target)) {
        switch (layout) {
        case PlayerSubtitleLayout::bottomSrcTrans:
        case PlayerSubtitleLayout::bottomTransSrc:
            // The ORI line shows below the TRA line: the source goes into TRA to stand above.
            appendAssDialogue(row, counter, target, limit, showSpeaker, layout == PlayerSubtitleLayout::bottomSrcTrans,
                              lines);
            break;
        case PlayerSubtitleLayout::bottomTrans:
            lines << assLine(0, row, "TRA", body(row, row.text1));
            break;
        default:
            lines << assLine(0, row, "ORI", body(row, row.text));
            break;
        }
    }
    return lines.join(u'\n');
}

QString exportPreviewSubtitleFiles(const RTask& task, const RProject& project, const QList<RSubtitle>& rows,
                                   SubtitleExportTarget target, const std::optional<QString>& destination) {
    const PlayerSubtitleLayout layout = SettingsStore::read(SettingsKey::player_subtitle_layout);
    // A given destination always receives SRT, whatever preview style is set.
    const bool ass =
        !destination && SettingsStore::read(SettingsKey::previewer_subtitle_style) == PreviewerSubtitleStyle::ass;
    const QDir folder(project.projectFolder());
    // Must come before the writes, since both default file names lie in this folder. The folder of
    // a destination elsewhere is not created here.
    VelkApp::makePath(folder.absolutePath());
    if (ass) {
        const QString path = folder.filePath(QStringLiteral("ass1.ass"));
        writeTextAtomically(path, previewAssText(project, rows, layout, target));
        return path;
    }
    const QString path = destination.value_or(folder.filePath(QStringLiteral("sub1.srt")));
    writeTextAtomically(path, previewSrtText(task, rows, layout, target));
    return path;
}

QString saveSrtName(const RProject& project, const RTask& task, bool translationOnly) {
    // "talk.final.mp4" gives "talk.final", as only the last extension is cut. A name such as
    // ".mp4" has nothing before its dot, so the whole name is kept rather than an empty one.
    const QString last = QFileInfo(project.fileName).fileName();
    const QString base = QFileInfo(last).completeBaseName();
    const QString name = base.isEmpty() ? last : base;
    if (!translationOnly)
        return name;
    // A code goes into a file name: only letters, digits and "-" or "_".
    const auto plainCode = [](const QString& code) {
        return !code.isEmpty() && std::all_of(code.begin(), code.end(),
                                              [](QChar c) { return c.isLetterOrNumber() || c == u'-' || c == u'_'; });
    };
    // The first usable code wins: "talk" with the task code "zh-Hans" becomes "talk.zh-Hans". An
    // empty code, or one holding a slash or a space, is passed over, and when both are, the
    // translated word ends the name.
    for (const QString& code : {task.langTranslate.value_or(QString()), project.autoTransTo})
        if (plainCode(code))
            return name + u'.' + code;
    return name + u'.' + Texts::textTranslate();
}

QString saveSrtText(const RTask& task, const QList<RSubtitle>& rows, SubtitleExportTarget target,
                    bool translationOnly) {
    const QList<RSubtitle> kept = withoutErased(rows);
    // Which language stands first follows the SRT setting here, not the player's layout as in
    // previewSrtText.
    if (!translationOnly && task.showText1)
        return srtFileText(
            bilingualBlocks(kept, 0, target, SettingsStore::read(SettingsKey::preview_srt_translate_first)));
    QStringList blocks;
    qint64 counter = 0;
    // With translationOnly set, a row without a translation still gets a block, filled with its
    // source text by appendSrtBlocks.
    appendSrtBlocks(kept, counter, showSpeakerSetting(), task, translationOnly, target, widthLimitSetting(), blocks);
    return srtFileText(blocks);
}

QByteArray savedSrtBytes(const RTask& task, const QString& text, bool translationOnly, QString* note) {
    const TextFileDecoding::Form form =
        TextFileDecoding::Form::fromStored(translationOnly ? QString() : task.sourceTextForm);
    if (const auto bytes = TextFileDecoding::encode(text, form))
        return *bytes;
    TextFileDecoding::Form utf8 = form;
    utf8.charset = "UTF-8";
    // The message names the form that failed, not the UTF-8 copy. The pointer may be null, and the
    // note stays untouched when the first encoding succeeds.
    if (note)
        *note = Texts::textSomeCharactersHaveNoPlaceIn1SoTheFileWasSave().arg(form.displayName());
    return TextFileDecoding::encode(text, utf8).value_or(text.toUtf8());
}

QString projectSrtText(const RProject& project, SubtitleExportTarget target) {
    const auto task = ObjectStore::resolve(project.latestTask);
    if (!task)
        return kPlaceholderCue;
    QList<RSubtitle> rows = withoutErased(SubTitleDBHelper::subtitles(*task));
    // Needed before numbering, since the builders count rows in list order.
    RSubtitleOrder::sortStandard(rows);
    // The project's automatic translation setting decides on bilingual blocks here, whereas
    // saveSrtText asks the task's showText1.
    if (project.autoTranslate)
        return bilingualBlocks(rows, 0, target, SettingsStore::read(SettingsKey::preview_srt_translate_first))
            .join(kBlockGap);
    QStringList blocks;
    qint64 counter = 0;
    appendSrtBlocks(rows, counter, showSpeakerSetting(), *task, false, target, widthLimitSetting(), blocks);
    return blocks.join(kBlockGap);
}

void appendSrtBlocks(const QList<RSubtitle>& rows, qint64& counter, bool showSpeaker, const std::optional<RTask>& task,
                     bool translation, SubtitleExportTarget target, qint64 widthLimit, QStringList& blocks) {
    for (const RSubtitle& row : rows) {
        // Every row takes a number, erased or not, so leaving erased rows out is up to the caller.
        // A counter of 4 with three rows writes 5, 6 and 7 and ends at 7, ready for a further
        // call.
        ++counter;
        QString body = task ? rowText(*task, row, translation) : row.text;
        // A row not yet translated keeps its source text, as every
        // translation file writes it: an empty cue would be lost to readers.
        if (body.isEmpty())
            body = row.text;
        // The prefix stays outside the wrapping, so it does not count toward the line limit.
        blocks << QString::number(counter) + u'\n' + row.srtTimeLine() + u'\n' + prefix(row, showSpeaker) +
                      wrappedFor(target, body, widthLimit);
    }
}

void appendTextLine(const RSubtitle& row, QStringList& lines, const RTask& task) {
    lines << prefix(row, true) + rowText(task, row, false);
}

const QStringList& textExportRowFields() {
    // Built on the first call and kept, so the returned reference stays valid.
    static const QStringList fields{QStringLiteral("id"),    QStringLiteral("t0"),    QStringLiteral("t1"),
                                    QStringLiteral("text"),  QStringLiteral("text1"), QStringLiteral("speaker"),
                                    QStringLiteral("erased")};
    return fields;
}

QString copyRowsSrtText(const RTask& task, const QList<RSubtitle>& allRows, const QList<RSubtitle>& chosenRows) {
    const QList<RSubtitle> chosen = withoutErased(chosenRows);
    if (chosen.isEmpty())
        return {};
    QList<RSubtitle> ordered = allRows;
    RSubtitleOrder::sortStandard(ordered);
    // Only the first chosen row is looked up; the others follow in the order given, even if they
    // are not neighbours in the task.
    const auto at =
        std::find_if(ordered.cbegin(), ordered.cend(), [&](const RSubtitle& r) { return r.id == chosen.first().id; });
    if (at == ordered.cend())
        return {};
    // The zero-based position equals the number of rows before it, which is just what the counter
    // must hold: position 4 makes the first block number 5. Erased rows are not filtered from
    // allRows, so they count toward the position.
    const qint64 start = at - ordered.cbegin();
    if (task.showText1 && task.showText)
        return bilingualBlocks(chosen, start, SubtitleExportTarget::file,
                               SettingsStore::read(SettingsKey::preview_srt_translate_first))
            .join(kBlockGap);
    if (task.showText1)
        return translationSrtText(chosen, start, SubtitleExportTarget::file);
    QStringList blocks;
    qint64 counter = start;
    RTask sourceOnly = task;
    sourceOnly.showText1 = false;
    appendSrtBlocks(chosen, counter, showSpeakerSetting(), sourceOnly, false, SubtitleExportTarget::file,
                    widthLimitSetting(), blocks);
    return blocks.join(kBlockGap);
}

} // namespace ExportKit
