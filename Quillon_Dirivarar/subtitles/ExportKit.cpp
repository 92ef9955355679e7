// SPDX-License-Identifier: GPL-3.0-or-later
#include "subtitles/ExportKit.h"

#include "subtitles/ExportKit_p.h"
#include "texts/Texts.h"

#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Editor.h"
#include "settings/SettingsKeys_Export.h"
#include "velkkit/DomainError.h"
#include "velkkit/FileWrite.h"

#include "data/SubTitleDBHelper.h"
#include "platform/objectstore/ObjectStore.h"
#include "velkkit/VelkApp.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextBoundaryFinder>

#include <algorithm>

namespace {

// Turns subtitle rows into numbered SRT cues and writes them to disk. exportSrtFile has
// prepareExport gather the task, path, rows and settings into one job, picks the text or texts of
// each row, joins the cue blocks and passes the result to the atomic writer. For the burn target,
// row text is first broken by display width, which rests on this test for wide characters. The
// append functions take the cue counter by reference and raise it before each cue, so afterwards
// it holds the last number used.
bool isWideScalar(char32_t c) {
    return (c >= 0x1100 && c <= 0x11FF) || (c >= 0x3040 && c <= 0x30FF) || (c >= 0x3130 && c <= 0x318F) ||
           (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xA960 && c <= 0xA97F) ||
           (c >= 0xAC00 && c <= 0xD7FF) || (c >= 0x20000 && c <= 0x2A6DF) || (c >= 0x2A700 && c <= 0x2CEAF);
}

// The first code point stands for the whole cluster, so a base character with combining marks has
// the width of its base. A surrogate pair is joined first, since the ranges above U+FFFF could not
// match its halves; a lone surrogate or an empty cluster falls in no wide range and counts as
// narrow.
char32_t firstScalar(QStringView cluster) {
    if (cluster.isEmpty())
        return 0;
    if (cluster.size() >= 2 && cluster[0].isHighSurrogate() && cluster[1].isLowSurrogate())
        return QChar::surrogateToUcs4(cluster[0], cluster[1]);
    return cluster[0].unicode();
}

QString maybeWrapped(const QString& text, SubtitleExportTarget target, qint64 widthLimit) {
    return target == SubtitleExportTarget::burn ? ExportKit::wrapCjkLines(text, widthLimit) : text;
}

// Ends without a line feed: whoever joins the blocks adds the blank line between cues.
QString block(qint64 number, const RSubtitle& row, const QStringList& textLines) {
    return QString::number(number) + u'\n' + row.srtTimeLine() + u'\n' + textLines.join(u'\n');
}

} // namespace

// Empty when there is nothing to show, so callers can prepend it without a test. They add it after
// wrapping, so it does not count toward the line width.
QString ExportKit::detail::speakerPrefix(const RSubtitle& row, bool showSpeaker) {
    if (!showSpeaker || row.speaker.isEmpty())
        return {};
    return row.speaker + QStringLiteral(": ");
}

// For equal oids the newer row comes first. Rows equal in both fields are not less than each other
// either way, which the sort needs, and the stable sort leaves them in their given order.
bool RSubtitleOrder::standardLess(const RSubtitle& a, const RSubtitle& b) {
    if (a.oid != b.oid)
        return a.oid < b.oid;
    return a.createTime > b.createTime;
}

void RSubtitleOrder::sortStandard(QList<RSubtitle>& rows) {
    // Rows mostly come in this order already; a list shared with its source
    // is then not copied to be sorted.
    if (std::is_sorted(rows.cbegin(), rows.cend(), standardLess))
        return;
    std::stable_sort(rows.begin(), rows.end(), standardLess);
}

namespace ExportKit {

using detail::speakerPrefix;

void writeTextAtomically(const QString& path, const QString& text) {
    writeBytesAtomically(path, text.toUtf8());
}

void writeBytesAtomically(const QString& path, const QByteArray& bytes) {
    FileWrite::writeOrThrow(path, bytes);
}

// The source text of a task that shows text1 but not text is text1, so a source export of such a
// task carries text1 as well.
QString rowText(const RTask& task, const RSubtitle& row, bool translation) {
    if (translation)
        return row.text1;
    if (task.showText1 && !task.showText)
        return row.text1;
    return row.text;
}

// Fills lines greedily, one grapheme cluster at a time, and may break between any two clusters,
// not only at spaces. With maxWidth 4, "字幕ab" reaches width 4 after two characters; "a" would make
// 5, so the result is "字幕" and "ab" on two lines.
QString wrapCjkLines(const QString& text, qint64 maxWidth) {
    if (text.isEmpty() || !SettingsStore::read(SettingsKey::cjk_options_enable))
        return text;
    static const QRegularExpression detection(QStringLiteral("[一-鿿぀-ゟ゠-ヿ㄰-㆏가-힯]"));
    // One matching character anywhere is enough to wrap the whole text; purely Latin text is
    // returned unbroken, however long.
    if (!detection.isValid() || !text.contains(detection))
        return text;

    QString output;
    QString line;
    qint64 width = 0;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    for (qsizetype end = finder.toNextBoundary(); end != -1; end = finder.toNextBoundary()) {
        const QStringView cluster = QStringView(text).mid(start, end - start);
        start = end;
        // A line feed already in the text is kept and starts the count again, so earlier breaks
        // are not merged.
        if (cluster == u"\n") {
            output += line + u'\n';
            line.clear();
            width = 0;
            continue;
        }
        const qint64 charWidth = isWideScalar(firstScalar(cluster)) ? 2 : 1;
        // Tested before the cluster is added, so a line may be exactly maxWidth wide: with 20, ten
        // wide characters fit and the eleventh starts a new line.
        if (width + charWidth > maxWidth) {
            output += line + u'\n';
            line = cluster.toString();
            // The new line already holds the cluster that did not fit, so its width does not start
            // at 0.
            width = charWidth;
        } else {
            line += cluster;
            width += charWidth;
        }
    }
    // The last line gets no line feed of its own; after a text ending in one, nothing is left to
    // add here.
    if (!line.isEmpty())
        output += line;
    return output;
}

QString srtFileText(const QStringList& blocks) {
    return blocks.isEmpty() ? QString() : blocks.join(QStringLiteral("\n\n")) + u'\n';
}

void appendTranslationBlocks(const QList<RSubtitle>& rows, qint64& counter, SubtitleExportTarget target,
                             qint64 widthLimit, bool showSpeaker, QStringList& blocks) {
    for (const RSubtitle& row : rows) {
        ++counter;
        // A row not yet translated keeps its source text: an empty text line would end the cue early, and the
        // file would no longer read as SRT.
        const QString& text = row.text1.isEmpty() ? row.text : row.text1;
        blocks << block(counter, row, {speakerPrefix(row, showSpeaker) + maybeWrapped(text, target, widthLimit)});
    }
}

QString translationSrtText(const QList<RSubtitle>& rows, qint64 startNumber, SubtitleExportTarget target) {
    QList<RSubtitle> kept = rows;
    // Erased rows go before numbering, so the cue numbers have no gaps. Only the local copy
    // changes; the caller's list stays whole.
    kept.removeIf([](const RSubtitle& row) { return row.erased; });
    const bool showSpeaker = !SettingsStore::read(SettingsKey::subtitle_hide_speaker);
    const qint64 widthLimit = SettingsStore::read(SettingsKey::eburn_cjk_line_maxchars);
    QStringList blocks;
    // The counter is raised before use: startNumber 10 gives the first cue number 11, so pass the
    // last number already used, or 0 for a new file.
    qint64 counter = startNumber;
    appendTranslationBlocks(kept, counter, target, widthLimit, showSpeaker, blocks);
    // Unlike srtFileText, this adds no closing line feed, so a caller that puts more cues after it
    // must add the separator.
    return blocks.join(QStringLiteral("\n\n"));
}

void appendBilingualBlock(const RSubtitle& row, qint64& counter, SubtitleExportTarget target, qint64 widthLimit,
                          bool translateFirst, bool showSpeaker, QStringList& blocks) {
    ++counter;
    const QString prefix = speakerPrefix(row, showSpeaker);
    const QString source = prefix + maybeWrapped(row.text, target, widthLimit);
    const QString translation = prefix + maybeWrapped(row.text1, target, widthLimit);
    // A row without one of its two texts gets one text line: an empty line inside a cue would end it, and the
    // rest of the file would no longer read as SRT.
    QStringList lines = translateFirst ? QStringList{translation, source} : QStringList{source, translation};
    // The row's texts are tested, not the built lines, because a speaker prefix would make an
    // empty text's line look filled. If both texts are empty, only the translation line is
    // removed, so one line remains.
    if (lines.size() == 2 && row.text1.isEmpty())
        lines.removeAt(translateFirst ? 0 : 1);
    else if (row.text.isEmpty())
        lines.removeAt(translateFirst ? 1 : 0);
    blocks << block(counter, row, lines);
}

// The task an export reads; the SRT export falls back to the imported
// subtitle task, the ASS export does not.
RTask detail::exportTask(const RProject& project, bool allowImported) {
    if (auto task = ObjectStore::resolve(project.latestTask))
        return *task;
    if (allowImported) {
        if (auto task = ObjectStore::resolve(project.latestImportedSubTask))
            return *task;
    }
    throw DomainError(QStringLiteral("ExportKit"), kNoTaskCode, Texts::textCanTAccessTheMediaFile());
}

QList<RSubtitle> detail::exportRows(const RTask& task, bool useGivenRows, const QList<RSubtitle>& rows) {
    // The flag decides, not the list: with useGivenRows set, an empty list exports no rows and
    // does not fall back to the task's own.
    if (!useGivenRows)
        return SubTitleDBHelper::subtitles(task);
    QList<RSubtitle> kept = rows;
    kept.removeIf([](const RSubtitle& row) { return row.erased; });
    return kept;
}

detail::ExportJob detail::prepareExport(const RProject& project, bool allowImported, bool useGivenRows,
                                        const std::optional<QString>& destination, const QString& defaultPath,
                                        const QList<RSubtitle>& givenRows) {
    ExportJob job;
    // Comes first because it can throw: a project without a task then leaves no new folder behind.
    job.task = exportTask(project, allowImported);
    // A given destination is used as it stands and its folder is not created here.
    job.path = destination ? *destination : defaultPath;
    if (!destination)
        VelkApp::makePath(QFileInfo(job.path).absolutePath());
    job.rows = exportRows(job.task, useGivenRows, givenRows);
    job.showSpeaker = !SettingsStore::read(SettingsKey::subtitle_hide_speaker);
    job.widthLimit = SettingsStore::read(SettingsKey::eburn_cjk_line_maxchars);
    return job;
}

QString exportSrtFile(const RProject& project, bool useGivenRows, ExportContent content,
                      const std::optional<QString>& destination, const QList<RSubtitle>& givenRows, bool translateFirst,
                      SubtitleExportTarget target) {
    const detail::ExportJob job =
        detail::prepareExport(project, true, useGivenRows, destination, project.defaultExportSrtPath(), givenRows);
    const auto& [task, path, rows, showSpeaker, widthLimit] = job;

    QStringList blocks;
    if (content == ExportContent::source) {
        qint64 number = 0;
        for (const RSubtitle& row : rows) {
            const QString body = maybeWrapped(rowText(task, row, false), target, widthLimit);
            blocks << block(++number, row, {speakerPrefix(row, showSpeaker) + body});
        }
    } else if (content == ExportContent::translation) {
        qint64 counter = 0;
        appendTranslationBlocks(rows, counter, target, widthLimit, showSpeaker, blocks);
    } else {
        qint64 counter = 0;
        for (const RSubtitle& row : rows)
            appendBilingualBlock(row, counter, target, widthLimit, translateFirst, showSpeaker, blocks);
    }
    // Without rows this still writes a file, an empty one, and returns its path.
    writeTextAtomically(path, srtFileText(blocks));
    return path;
}

} // namespace ExportKit
