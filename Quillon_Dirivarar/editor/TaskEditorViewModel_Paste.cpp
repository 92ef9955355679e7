// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/TaskEditorViewModel.h"

#include "analysis/PyannoteKit.h"

#include "editor/EditorNeighbours.h"
#include "editor/EditorPort.h"

#include "data/SubTitleDBHelper.h"
#include "pipeline/ProjectKit.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_General.h"
#include "shared/LogMan.h"
#include "subtitles/FCPXMLKit.h"
#include "subtitles/SubtitlesCoder.h"
#include "texts/Texts.h"
#include "velkkit/DateKit.h"
#include "velkkit/DomainError.h"
#include "velkkit/FileKit.h"
#include "velkkit/MText.h"
#include "velkkit/UIDKit.h"
#include "velkkit/URLExt.h"
#include "velkkit/TextHead.h"

#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QUrl>

#include <algorithm>

namespace {
const QString kArrow = QStringLiteral(" \n-->\n ");

// Stores SRT text as a new snapshot of the shown task, named name: a copy of
// the task with the text's cues as its rows, so the project stays as it was
// (transcribed, its engine and language) with other rows. Throws the
// decoder's DomainError (nothing stored) when the text does not decode, and
// a DomainError of its own when it holds no cue.
RTask storeSrtSnapshot(const RProject& project, const RTask& shown, const QString& srt, const QString& name,
                       const QDateTime& now) {
    const Subtitles subtitles = Subtitles::Coder::SRT().decode(srt);
    if (subtitles.cues.empty())
        throw DomainError(QStringLiteral("TaskEditorViewModel"), 4013,
                          Texts::textClipboardContentIsNotAValidSrtFormat());
    RTask source = ObjectStore::object<RTask>(shown.taskId).value_or(shown);
    // The rows come from another file: the form the shown task's file was
    // read in is not theirs.
    source.sourceTextForm.clear();
    source.snapshotFrom = shown.snapshotDisplayName();
    const QString taskId = UIDKit::dateId();
    const QList<Subtitles::Cue> cues(subtitles.cues.begin(), subtitles.cues.end());
    ObjectStore::write([&](WriteTxn& t) { ProjectKit::writeCuesAsTask(source, taskId, name, t, cues, project, now); });
    return ObjectStore::object<RTask>(taskId).value_or(source);
}

// A cue's text into the row: with the translation shown, the last line of a
// cue of two or more lines is the translation.
void replaceFromCue(RSubtitle& row, const QString& cueText, bool showsTranslation) {
    const QStringList lines = cueText.split(u'\n', Qt::SkipEmptyParts);
    if (showsTranslation && lines.size() >= 2) {
        const QString text = lines.mid(0, lines.size() - 1).join(u'\n');
        const QString translation = lines.last();
        row.srtReplacedLog = row.text + kArrow + text + QStringLiteral(" \n\n ") + row.text1 + kArrow + translation;
        row.text = text;
        row.text1 = translation;
    } else {
        row.srtReplacedLog = row.text + kArrow + cueText;
        row.text = cueText;
    }
    row.srtReplaced = true;
}

// An SRT copy of rows puts each row's speaker and ": " before its text lines
// (Ctrl+Shift+C): pasted back onto a row of that speaker, the label is the
// copy's, not the text's.
QString withoutSpeakerLabel(const QString& cueText, const QString& speaker) {
    if (speaker.isEmpty())
        return cueText;
    const QString label = speaker + QStringLiteral(": ");
    QStringList lines = cueText.split(u'\n');
    for (QString& line : lines)
        if (line.startsWith(label))
            line.remove(0, label.size());
    return lines.join(u'\n');
}

// Where the cues of a paste go: pairs of a row (its place in the listed rows)
// and a cue (its place in the text), and the cues that go nowhere.
struct CuePlacement {
    bool byTime = false;
    QList<std::pair<qsizetype, qsizetype>> pairs;
    QList<qsizetype> leftOut;
};

// Rows copied from the editor come back to the rows they were copied from:
// their cues carry those rows' times, while their numbers only count the
// copied rows on from the first (rows 1 and 4 are copied as cues 1 and 2).
// So as soon as one cue has the start and end of a listed row, every cue goes
// to the row with its times (cues of equal times to such rows in turn), and a
// cue whose times no row has goes nowhere. A text of which no cue has a row's
// times, an SRT made elsewhere, goes by number: the cue numbered n to the n-th
// listed row.
CuePlacement placeCues(const std::vector<Subtitles::Cue>& cues, const QList<RSubtitle>& rows) {
    using Span = std::pair<qint64, qint64>;
    QHash<Span, QList<qsizetype>> rowsAt;
    for (qsizetype i = 0; i < rows.size(); ++i)
        rowsAt[{rows.at(i).t0, rows.at(i).t1}].append(i);
    const auto spanOf = [](const Subtitles::Cue& cue) {
        return Span{qint64(cue.startTime.timeInMillisecond), qint64(cue.endTime.timeInMillisecond)};
    };
    CuePlacement placement;
    placement.byTime =
        std::any_of(cues.begin(), cues.end(), [&](const Subtitles::Cue& cue) { return rowsAt.contains(spanOf(cue)); });
    for (qsizetype c = 0; c < qsizetype(cues.size()); ++c) {
        const Subtitles::Cue& cue = cues.at(size_t(c));
        if (placement.byTime) {
            QList<qsizetype>& free = rowsAt[spanOf(cue)];
            if (free.isEmpty())
                placement.leftOut.append(c);
            else
                placement.pairs.append({free.takeFirst(), c});
            continue;
        }
        if (!cue.position)
            continue;
        const qint64 position = *cue.position;
        if (position < 1 || position > rows.size()) {
            LogMan::app().warning(QStringLiteral("importClipboardSrtToReplace: cue position %1 out of bounds "
                                                 "(allRows.count=%2), skipping")
                                      .arg(position)
                                      .arg(rows.size()));
            placement.leftOut.append(c);
            continue;
        }
        placement.pairs.append({qsizetype(position - 1), c});
    }
    return placement;
}

// The question before a paste: how the cues were matched, then for each row
// its place, times, text and the text it gets, and the cues left out.
QString pasteQuestion(const CuePlacement& placement, const std::vector<Subtitles::Cue>& cues,
                      const QList<RSubtitle>& rows) {
    constexpr qsizetype shownLines = 20;
    QStringList lines;
    for (const auto& [row, cue] : placement.pairs) {
        const RSubtitle& target = rows.at(row);
        lines.append(Texts::textRow123Becomes4().arg(QString::number(row + 1), target.tft, target.text,
                                                     withoutSpeakerLabel(cues.at(size_t(cue)).text, target.speaker)));
    }
    for (const qsizetype c : placement.leftOut) {
        const Subtitles::Cue& cue = cues.at(size_t(c));
        RSubtitle span;
        span.t0 = qint64(cue.startTime.timeInMillisecond);
        span.t1 = qint64(cue.endTime.timeInMillisecond);
        const QString& why = placement.byTime ? Texts::textCue12HasTheTimesOfNoRowAndIsLeftOut()
                                              : Texts::textCue12HasNoRowOfItsNumberAndIsLeftOut();
        lines.append(why.arg(QString::number(cue.position.value_or(c + 1)), span.timeRangeText()));
    }
    if (lines.size() > shownLines) {
        const qsizetype more = lines.size() - shownLines;
        lines.resize(shownLines);
        lines.append(Texts::textAnd1More().arg(more));
    }
    const QString& how = placement.byTime ? Texts::textEachCueGoesToTheRowWithItsStartAndEndTime()
                                          : Texts::textEachCueGoesToTheRowOfItsNumberCountedInTheTa();
    return Texts::textPasteSrtContentWillReplaceCurrentSubtitlesCo() + QStringLiteral(" \n\n ") + how +
           QStringLiteral("\n\n") + lines.join(QStringLiteral("\n\n"));
}
} // namespace

bool TaskEditorViewModel::isSrtText(const QString& text) {
    static const QRegularExpression pattern(QStringLiteral(
        R"((\d+)\s+(\d{2}:\d{2}:\d{2},\d{3}) --> (\d{2}:\d{2}:\d{2},\d{3})\s+([\s\S]+?)(?=\n\d+\n|\Z))"));
    return pattern.match(text).hasMatch();
}

// The same test the watched folder and a project's finish use.
bool TaskEditorViewModel::isDiarizationOutput(const QString& text) {
    return PyannoteKit::isDiarizationOutput(text);
}

void TaskEditorViewModel::pasteSrtAsSnapshot() {
    const std::optional<QString> text = m_services.port.clipboardText();
    if (!text || text->isEmpty()) {
        raiseToast(Texts::textNoContentInClipboard());
        return;
    }
    if (!isSrtText(*text)) {
        raiseToast(Texts::textClipboardContentIsNotAValidSrtFormat());
        return;
    }
    RTask snapshot;
    try {
        snapshot =
            storeSrtSnapshot(m_project, m_task, *text, MText::sysClipboard() + QStringLiteral("-") + DateKit::nowStamp(),
                             now());
    } catch (const DomainError& error) {
        // Text that looks like SRT but does not read: say why, store nothing.
        m_services.port.showFailure(Texts::textClipboardContentIsNotAValidSrtFormat(), error.localizedDescription());
        return;
    }
    refreshSnapshots();
    switchTask(snapshot);
}

void TaskEditorViewModel::pasteFromClipboard() {
    const std::optional<QString> text = m_services.port.clipboardText();
    if (!text || text->isEmpty())
        return;
    std::optional<QString> decodeError;
    if (isSrtText(*text)) {
        std::optional<Subtitles> cues;
        try {
            cues = Subtitles::Coder::SRT().decode(*text);
        } catch (const DomainError& error) {
            decodeError = error.localizedDescription();
        }
        if (cues) {
            const QList<RSubtitle> allRows = visibleRows();
            const CuePlacement placement = placeCues(cues->cues, allRows);
            QList<std::pair<RSubtitle, QString>> targets;
            for (const auto& [row, cue] : placement.pairs)
                targets.append(
                    {allRows.at(row), withoutSpeakerLabel(cues->cues.at(size_t(cue)).text, allRows.at(row).speaker)});
            if (!m_services.port.confirmAreYouSure(pasteQuestion(placement, cues->cues, allRows), Texts::textOK()))
                return;
            // The question promised a snapshot of the rows as they are, also
            // where snapshots were made before: without it nothing is pasted.
            if (!targets.isEmpty() && !quickBackup())
                return;
            QList<qint64> targetIds;
            for (const auto& target : targets)
                targetIds.append(target.first.id);
            recordRowStep(targetIds, [&] {
                QList<qint64> ids;
                ObjectStore::write([&](WriteTxn& txn) {
                    for (const auto& [row, cueText] : targets) {
                        auto stored = ObjectStore::object<RSubtitle>(row.id);
                        if (!stored)
                            continue;
                        replaceFromCue(*stored, cueText, m_task.showText1);
                        txn.update(*stored);
                        ids.append(row.id);
                    }
                    dropTextHistory(ids);
                });
            });
            QList<RSubtitle> selected;
            for (const auto& target : targets)
                selected.append(target.first);
            setStSelectionToRows(selected);
        }
    }
    if (isDiarizationOutput(*text)) {
        if (!m_services.port.confirmAreYouSure(Texts::textTheContentInTheClipboardIsInPyannoteFormatDo(),
                                               Texts::textOK()))
            return;
        // The task's speaker list changes only once the result has given rows
        // their speakers; a result that gives none keeps the list and says why.
        // The speakers and the task's list of them are one step of the history.
        const QList<RSubtitle> rows = visibleRows();
        QStringList names;
        try {
            names = recordRowStep(EditorHistory::idsOf(rows), [&] {
                QStringList given = m_services.neighbours.applyDiarization(*text, rows);
                if (!given.isEmpty())
                    ObjectStore::write([&](WriteTxn& txn) {
                        if (auto stored = ObjectStore::object<RTask>(m_task.taskId)) {
                            stored->showSpeaker = true;
                            stored->pyannoteSpeakers = given.join(u';');
                            txn.update(*stored);
                            m_task = *stored;
                        }
                    });
                return given;
            });
        } catch (const DomainError& error) {
            LogMan::app().warning(QStringLiteral("pasted diarization not applied: ") + error.localizedDescription());
            m_services.port.showFailure(Texts::textSpeakerDiarization(), error.localizedDescription());
            return;
        }
        if (names.isEmpty()) {
            m_services.port.showFailure(Texts::textSpeakerDiarization(),
                                        Texts::textTheDiarizationResultGaveNoRowASpeakerTheSpea());
            return;
        }
        raiseToast(QStringLiteral("🎉 ") + Texts::textPyannotResultReplaceDone());
        if (SettingsStore::read(SettingsKey::enable_analytics))
            m_services.port.trackEvent(QStringLiteral("Pyannote Clipboard"), false);
    } else if (decodeError) {
        m_services.port.showFailure(Texts::textClipboardContentIsNotAValidSrtFormat(), *decodeError);
    } else if (!isSrtText(*text)) {
        // File locations or web addresses, one per line, as a file manager or
        // a browser copies them: projects are made of them.
        // Text of another kind (a line that is none, an address of another
        // scheme) the rows keep out.
        if (const QList<QUrl> locations = mediaLocationsIn(*text); !locations.isEmpty())
            m_services.port.addMediaLocations(locations);
    }
}

QList<QUrl> TaskEditorViewModel::mediaLocationsIn(const QString& text) {
    qsizetype otherLines = 0;
    const QList<QUrl> locations = URL::locationsInText(text, &otherLines);
    const bool media = std::all_of(locations.begin(), locations.end(), [](const QUrl& url) {
        return url.isLocalFile() || url.scheme() == u"http" || url.scheme() == u"https";
    });
    return otherLines == 0 && media ? locations : QList<QUrl>();
}

bool TaskEditorViewModel::pastesText(const QString& text) {
    return !text.isEmpty() && (isSrtText(text) || isDiarizationOutput(text) || !mediaLocationsIn(text).isEmpty());
}

QString TaskEditorViewModel::skippedCuesWarning(const std::vector<qint64>& skippedTimingLines) {
    QStringList lines;
    for (const qint64 index : skippedTimingLines)
        lines << QString::number(index + 1);
    if (lines.size() == 1)
        return Texts::textOneCueWasSkippedBecauseItsTimingLineCouldNot().arg(lines.first());
    return Texts::textCuesSkippedBecauseTheirTimingLinesCouldNotBe()
        .arg(lines.size())
        .arg(lines.join(QStringLiteral(", ")));
}

QString TaskEditorViewModel::leftOutSettingsNote(const std::vector<qint64>& settingsTimingLines) {
    QStringList lines;
    constexpr qsizetype kNamed = 10;
    for (const qint64 index : settingsTimingLines) {
        if (lines.size() == kNamed) {
            lines << QStringLiteral("…");
            break;
        }
        lines << QString::number(index + 1);
    }
    return Texts::textCueSettingsPositionSizeAlignmentWereLeftOutA()
        .arg(settingsTimingLines.size())
        .arg(lines.join(QStringLiteral(", ")));
}

void TaskEditorViewModel::importDroppedFiles(const QList<QUrl>& files) {
    std::optional<RTask> last;
    for (const QUrl& url : files) {
        const QString path = url.toLocalFile();
        const QString extension = QFileInfo(path).suffix().toLower();
        if (extension != QStringLiteral("srt") && extension != QStringLiteral("fcpxml") &&
            extension != QStringLiteral("vtt"))
            continue;
        std::optional<QString> text = FileKit::readText(path);
        if (!text) {
            m_services.port.showFailure(MText::sysCantReadContentOfFile(), QFileInfo(path).fileName());
            continue;
        }
        // An empty file would make an empty snapshot in silence.
        if (TextHead::isBlank(*text)) {
            m_services.port.showFailure(QFileInfo(path).fileName(), Texts::textTheFileIsEmptyItHoldsNoSubtitles());
            continue;
        }
        std::vector<qint64> skipped;
        std::vector<qint64> withSettings;
        try {
            if (extension == QStringLiteral("fcpxml"))
                text = FCPXMLKit::convertToSrt(*text);
            else if (extension == QStringLiteral("vtt"))
                text = Subtitles::Coder::SRT().encode(Subtitles::Coder::VTT().decode(*text, skipped, &withSettings));
            last = storeSrtSnapshot(m_project, m_task, *text, QFileInfo(path).completeBaseName(), now());
        } catch (const DomainError& error) {
            LogMan::app().error(error.localizedDescription());
            m_services.port.showFailure(QFileInfo(path).fileName(), error.localizedDescription());
            continue;
        }
        // Cues the reader had to leave out are told, not lost in silence.
        if (!skipped.empty()) {
            LogMan::app().warning(Subtitles::Coder::VTT::skippedCuesLogLine(skipped));
            m_services.port.showFailure(QFileInfo(path).fileName(), skippedCuesWarning(skipped));
        }
        // So are the cue settings rows cannot keep.
        if (!withSettings.empty())
            m_services.port.showAlert(QFileInfo(path).fileName(), leftOutSettingsNote(withSettings));
    }
    refreshSnapshots();
    if (last)
        switchTask(*last);
}

void TaskEditorViewModel::newEmptyRow() {
    const QList<RSubtitle> selected = selectedRowsWithErased();
    if (selected.isEmpty() && subtitles().isEmpty()) {
        const RSubtitle first = recordRowStep({}, [&] {
            return ObjectStore::write([&](WriteTxn&) { return SubTitleDBHelper::newEmptySubtitle(m_project, m_task); });
        });
        setStSelection({first.id});
        if (SettingsStore::read(SettingsKey::enable_analytics))
            m_services.port.trackEvent(QStringLiteral("Subtitle New Empty"), false);
        return;
    }
    RSubtitle anchor;
    if (!selected.isEmpty()) {
        anchor = selected.last();
    } else {
        QList<RSubtitle> rows = subtitles();
        std::stable_sort(rows.begin(), rows.end(), EditorRows::orderLess);
        anchor = rows.last();
    }
    const RSubtitle row = recordRowStep({}, [&] {
        return ObjectStore::write(
            [&](WriteTxn&) { return SubTitleDBHelper::insertEmptySubtitle(anchor, true, false); });
    });
    setStSelection({row.id});
    m_services.port.trackEvent(QStringLiteral("Subtitle New"), true);
}
