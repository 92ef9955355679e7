// SPDX-License-Identifier: GPL-3.0-or-later
#include "projectlist/ProjectCells.h"

#include "data/EnumDisplayTexts.h"
#include "data/RModel.h"
#include "engines/coreml/WhisperKitModels.h"
#include "platform/objectstore/ObjectStore.h"
#include "shared/LogMan.h"
#include "shell/ProjectSortOrder.h"
#include "texts/Texts.h"
#include "velkkit/DateKit.h"
#include "velkkit/MText.h"
#include "velkkit/NumberText.h"

#include <QFileInfo>

#include <cmath>

namespace {

using K = StatePiece::Kind;

// These helpers fill StatePiece by position: kind, text, tooltip, value, mono, secondary, colour.
// Reordering its fields, above all the two neighbouring bools, would change the result without a
// compile error.
StatePiece spinner() {
    return {K::spinner, {}, {}, 0, false, false, {}};
}
StatePiece label(const QString& text, const QString& tooltip = {}) {
    return {K::text, text, tooltip, 0, false, false, {}};
}
// Differs from label() by setting mono; it takes no tooltip.
StatePiece value(const QString& text, bool secondary = false) {
    return {K::text, text, {}, 0, true, secondary, {}};
}
// The symbol's name travels in the text field, which is why statePiecesText() reads a symbol's
// tooltip and not its text.
StatePiece symbol(const QString& name, const QString& tooltip = {}, const QString& colour = {}) {
    return {K::symbol, name, tooltip, 0, false, false, colour};
}
StatePiece bar(double progress) {
    return {K::bar, {}, {}, progress, false, false, {}};
}

QString durationText(double seconds) {
    // NaN, infinity and negative times give an empty text, which taskStatePieces() takes as the
    // sign to leave the remaining time out.
    if (!std::isfinite(seconds) || seconds < 0)
        return QString();
    return Double::hmsDurationText(seconds, UnitsStyle::abbreviated);
}

// The project waits again after a run that failed, with the words of why.
bool runFailed(const RProject& p) {
    // All three conditions are needed: a project waiting for its first run is in the same state
    // but has no message.
    return p.state == ProjectState::waitExec && p.errMsg && !p.errMsg->isEmpty();
}

// Adds the pieces of the stages that taskStatePieces() does not handle itself; that method calls
// it last, so these stand at the end of the task's part. Other states add nothing.
void addStagePiece(QList<StatePiece>& out, const RProject& p, const RTask& t, const StateContext& c) {
    switch (t.state) {
    case TaskState::preProcessing:
        out << label(Texts::textInitializingModel(), Texts::textLargeMediaFileNeedSomeT()) << spinner();
        if (t.useCoreML)
            out << symbol(QStringLiteral("c.circle"), Texts::textUsedCoremlModule());
        return;
    case TaskState::processingAnalytics:
        out << label(MText::sysProcessing()) << spinner();
        return;
    case TaskState::ffdenoising:
        out << label(Texts::textDenoising()) << spinner();
        return;
    case TaskState::autoVading:
        out << label(Texts::textPerformingVadDetection()) << spinner();
        return;
    case TaskState::paused:
        // A run that failed says so (projectStatePieces), not where it paused.
        if (runFailed(p))
            return;
        out << symbol(QStringLiteral("pause"), {}, QStringLiteral("blue"));
        // While the project is translating, the pause concerns the translation, so its progress
        // text is shown in place of the task's percentage.
        if (p.state == ProjectState::autoTranslating)
            out << label(Texts::textTranslate()) << value(p.autoTransState, true);
        else
            out << value(progressPercentText(t.currentPrecent), true);
        return;
    case TaskState::finished: {
        // The editor toolbar gets neither check mark nor run time, but the mail and translation
        // pieces below are added there too.
        if (!c.isInEditorToolbar) {
            StatePiece check{K::check, {}, {}, 0, false, false, QStringLiteral("green")};
            check.tooltip = Texts::textProcessTotalUseTime() + QLatin1Char(' ') + durationText(double(t.totalUseTime)) +
                            QStringLiteral(" \n\n") + QChar(0x2728) +
                            Texts::textClickThisIconToToggleWhetherTheTimeIsDisplay();
            out << check;
            if (c.showTimeInColumn) {
                QString runTime = Int::hmsDurationText(t.totalUseTime, UnitsStyle::abbreviated);
                // For testers, letters for the options used and the finished count follow the
                // time: with isUseGPU, isUseFlashAttn and a count of 120, " GF  → 120" is
                // appended. C appears only for a Core ML run without the GPU flag, so G and C
                // never stand together.
                if (c.isTester) {
                    QString labels;
                    if (t.isUseGPU)
                        labels += QLatin1Char('G');
                    if (t.isUseFlashAttn)
                        labels += QLatin1Char('F');
                    if (t.useCoreML && !t.isUseGPU)
                        labels += QLatin1Char('C');
                    runTime += QLatin1Char(' ') + labels + QStringLiteral("  → ") + QString::number(t.finishSTCount);
                }
                out << StatePiece{K::text, runTime, {}, 0, false, true, {}};
            }
        }
        // Sending and failure exclude each other, while a running translation is shown in addition
        // to either.
        if (p.autoEmailState == RSendMailState::sending)
            out << spinner() << label(Texts::textSendingMail());
        else if (p.autoEmailState == RSendMailState::error)
            out << label(Texts::textMailFail());
        if (p.autoTranslate && p.autoTransInstant && c.isTranslating)
            out << spinner() << label(Texts::textTranslating()) << value(p.autoTransState);
        return;
    }
    default:
        return;
    }
}

} // namespace

QString progressPercentText(double v) {
    // A value that is not finite, such as 0.0 / 0.0, gives an empty text instead of a meaningless
    // percentage.
    if (!std::isfinite(v))
        return QString();
    return Double::percentText(v, 1, 1);
}

// Pieces appear in the order they are appended: the main stage, then side indicators that do not
// depend on one another, then addStagePiece(). Several blocks can add to the same cell.
QList<StatePiece> taskStatePieces(const RProject& p, const std::optional<RTask>& task, const StateContext& c) {
    QList<StatePiece> out;
    // Other kinds, live streams among them, give an empty list even when a task exists.
    const bool shownKind =
        p.fileKind == ProjectFileKind::file || p.fileKind == ProjectFileKind::url || p.fileKind == ProjectFileKind::srt;
    if (!shownKind || !task)
        return out;
    const RTask& t = *task;
    // Stages missing here are handled further down, by the upload and remote checks or by
    // addStagePiece(); a new TaskState needs a place in one of them to be seen.
    switch (t.state) {
    case TaskState::autoTranslating:
        out << spinner() << label(Texts::textTranslating()) << value(p.autoTransState);
        break;
    case TaskState::autoLLMing:
        out << spinner() << label(Texts::textLlmRunning());
        if (c.runningRoleName)
            out << label(*c.runningRoleName);
        break;
    case TaskState::autoDiarization:
        out << spinner() << label(Texts::textDiarizationInProgress());
        break;
    case TaskState::autoDicting:
        out << spinner() << symbol(QStringLiteral("text.book.closed")) << label(MText::sysProcessing())
            << value(p.autoDictState);
        break;
    case TaskState::processing:
        // Parakeet runs get only a spinner and a word, with no bar or percentage.
        if (p.engine == TranscribeEngine::parakeet)
            out << spinner() << label(MText::sysProcessing());
        else
            out << bar(t.currentPrecent) << spinner() << value(progressPercentText(t.currentPrecent));
        break;
    default:
        break;
    }
    // The task's Core ML flag is combined with the GPU setting of the context, not with the task's
    // own isUseGPU.
    if (t.useCoreML && !c.isUseGPU)
        out << symbol(QStringLiteral("c.circle"), Texts::textUsedCoremlModule());
    if (t.chunkState) {
        out << StatePiece{K::text, *t.chunkState, Texts::textVoiceChunksState(), 0,
                          true,    false,         QStringLiteral("purple")};
        // Shown only within a chunk state and above zero, so a chunk that has not advanced does
        // not read "0.0%".
        if (t.currentChunkPrecent > 0)
            out << StatePiece{K::text,
                              progressPercentText(t.currentChunkPrecent),
                              Texts::textCurrentVoiceChunkTranscribe(),
                              0,
                              true,
                              false,
                              QStringLiteral("purple")};
    }
    // Single precision, as stored: 0.019 shows no remaining time, 0.02 does.
    if (t.currentPrecent >= 0.02f && t.currentRemainTime)
        if (const QString left = durationText(*t.currentRemainTime); !left.isEmpty())
            out << value(Texts::text1Left().arg(left), true);
    if (!p.autoRetransState.isEmpty())
        out << symbol(QStringLiteral("r.circle"), Texts::textReTranscribe()) << value(p.autoRetransState, true);
    if (p.autoTranslate && p.autoTransInstant && c.isTranslating)
        out << symbol(QStringLiteral("t.circle"), Texts::textTranslating()) << value(p.autoTransState, true);
    if (t.state == TaskState::uploading)
        out << bar(t.currentPrecent) << spinner() << value(progressPercentText(t.currentPrecent))
            << label(Texts::textUploadingAudio());
    if (t.state == TaskState::waitingRemoteResult)
        out << spinner() << label(Texts::textWaitingResult() + QStringLiteral(" ..."));
    // Independent of the task's stage: a remote error shows next to whatever else the cell holds.
    if (t.remoteState == RRemoteState::error)
        out << StatePiece{K::warning, {}, t.remoteErr, 0, false, false, QStringLiteral("yellow")};
    addStagePiece(out, p, t, c);
    return out;
}

// The blocks run one after another and do not exclude each other, so one cell can hold a download
// state, a state message and the task's pieces together. Their order here is the order in the
// cell.
QList<StatePiece> projectStatePieces(const RProject& p, const std::optional<RTask>& task, const StateContext& c) {
    QList<StatePiece> out;
    if (p.fileKind == ProjectFileKind::url) {
        switch (p.urlState) {
        case URLProjectState::fetchingInfo:
            out << spinner() << label(Texts::textFetching());
            break;
        case URLProjectState::pause:
            out << symbol(QStringLiteral("pause.rectangle"), MText::sysPause(), QStringLiteral("blue"));
            // The percentage is added only when the download itself was paused. A missing one
            // becomes an empty piece, which statePiecesText() skips.
            if (p.urlStateDownloading == URLProjectStateDownloading::paused)
                out << StatePiece{K::text, p.urlPercentStr.value_or(QString()), {}, 0, false, true, {}};
            break;
        case URLProjectState::downloading:
            out << spinner();
            // A size of zero is left out rather than shown as an empty file.
            if (p.fileSize >= 1)
                out << label(Int64::fileSizeText(p.fileSize));
            // Until the first percentage arrives, the initializing text takes its place.
            out << label(p.urlPercentStr.value_or(Texts::textInitializing()));
            break;
        case URLProjectState::error:
            out << StatePiece{
                K::warning, {}, p.errMsg.value_or(MText::sysNoMessage()), 0, false, false, QStringLiteral("yellow")};
            break;
        case URLProjectState::downloaded:
            // Downloaded, not yet transcribed: the mark says which of the two it is.
            if (p.state != ProjectState::finished)
                out << symbol(QStringLiteral("checkmark"), Texts::textDownloaded(), QStringLiteral("gray"));
            break;
        default:
            break;
        }
        // Format and subtitle language are shown only while the download neither runs nor has
        // ended and the project is unfinished. The format may be absent; the language piece is
        // added regardless and may be empty.
        if (p.state != ProjectState::finished && p.urlState != URLProjectState::downloaded &&
            p.urlState != URLProjectState::downloading) {
            if (p.urlStreamDownFormat)
                out << StatePiece{K::text, *p.urlStreamDownFormat, {}, 0, false, true, {}};
            out << StatePiece{K::text, p.urlDownSubLang, {}, 0, false, true, {}};
        }
    }
    // runFailed() implies a message, but a failed extraction may come without one, hence the
    // fallback text.
    if (p.state == ProjectState::audioExtractFail || runFailed(p))
        out << StatePiece{
            K::warning, {}, p.errMsg.value_or(MText::sysNoMessage()), 0, false, false, QStringLiteral("yellow")};
    if (p.state == ProjectState::audioExtracting) {
        out << spinner() << label(Texts::textPreProcessing());
        // The check avoids a division by zero, and the casts keep the fraction: 30000 of 120000
        // gives 0.25, shown as "25.0%", where integer division would give 0.
        if (p.audioAssetLen > 0)
            out << value(progressPercentText(double(p.audioLen) / double(p.audioAssetLen)));
    }
    // The spinner for adding a video stream depends on the message: without a stateMsg neither is
    // shown.
    if (p.stateMsg) {
        if (p.isAddingVideoStream)
            out << spinner();
        out << StatePiece{K::text, *p.stateMsg, {}, 0, false, true, {}};
    }
    // A project waiting to run and a URL waiting in its own queue share one symbol, which appears
    // once even when both hold.
    if (p.state == ProjectState::queued || p.urlState == URLProjectState::queued)
        out << symbol(QStringLiteral("airplane"), Texts::textInWaitingRunQueueWillAu());
    out << taskStatePieces(p, task, c);
    if (p.extraState && !p.extraState->isEmpty())
        out << spinner() << StatePiece{K::text, *p.extraState, {}, 0, false, true, {}};
    return out;
}

// Spinners and bars have no words and are dropped. Empty texts and symbols without a tooltip are
// skipped as well, so no double blanks arise: a paused task's pause symbol leaves just its
// "45.6%".
QString statePiecesText(const QList<StatePiece>& pieces) {
    QStringList parts;
    for (const StatePiece& piece : pieces) {
        switch (piece.kind) {
        case K::text:
            if (!piece.text.isEmpty())
                parts << piece.text;
            break;
        case K::symbol:
            if (!piece.tooltip.isEmpty())
                parts << piece.tooltip;
            break;
        case K::check:
            parts << QStringLiteral("✓");
            break;
        case K::warning:
            parts << QStringLiteral("⚠ ") + piece.tooltip;
            break;
        default:
            break;
        }
    }
    return parts.join(QLatin1Char(' '));
}

QString durationCellText(const RProject& p) {
    if (p.fileKind == ProjectFileKind::stream)
        return QString();
    // The length is in milliseconds and is cut to whole seconds before formatting: 61999 becomes
    // 61, shown as "0:01:01".
    return Double::positionalTimeText(double(projectShownLength(p) / 1000));
}

bool needsVadWarning(const RProject& p, const std::optional<TaskState>& latestTaskState) {
    if (p.fileKind == ProjectFileKind::stream || p.vad)
        return false;
    // The length is in milliseconds, so the limit is 20 minutes, and exactly 20 minutes does not
    // warn yet. A project without a task has no latestTaskState; that compares unequal to
    // finished, so it can still warn.
    return p.audioLen > 1'200'000 &&
           (p.engine == TranscribeEngine::localWhisper || p.engine == TranscribeEngine::whisperkit) &&
           p.state != ProjectState::finished && p.state != ProjectState::running &&
           latestTaskState != TaskState::finished;
}

QString createdCellText(const RProject& p) {
    return Date::monthDayTimeText(p.createTime);
}

QString priorityBadgeSymbol(const RProject& p) {
    return p.priority >= 1 ? QString::number(p.priority) + QStringLiteral(".circle") : QString();
}

std::optional<QString> renamedFileName(const QString& oldFileName, const QString& typed) {
    const QString name = typed.trimmed();
    if (name.isEmpty())
        return std::nullopt;
    // The suffix is what follows the last dot. With "talk.mp3" as the old name, "Lecture" becomes
    // "Lecture.mp3", while "Lecture.wav" is stored as typed.
    const QString oldExtension = QFileInfo(oldFileName).suffix();
    const QString newExtension = QFileInfo(name).suffix();
    if (!oldExtension.isEmpty() && newExtension.isEmpty())
        return name + QLatin1Char('.') + oldExtension;
    return name;
}

bool storeProjectName(const QString& projectId, const QString& typed) {
    try {
        const auto stored = ObjectStore::object<RProject>(projectId);
        if (!stored)
            return false;
        const auto name = renamedFileName(stored->fileName, typed);
        // An unchanged name also returns false, which spares a write and the change notice it
        // could cause.
        if (!name || *name == stored->fileName)
            return false;
        // The record is modified by id inside the transaction and only its fileName is set;
        // writing back the copy read above could undo changes made to other fields since.
        ObjectStore::write(
            [&](WriteTxn& t) { t.modify<RProject>(projectId, [&](RProject& p) { p.fileName = *name; }); });
        return true;
    } catch (const std::exception& e) {
        // The try block covers the read as well as the write, so a failure in either is logged and
        // reported as false instead of reaching the caller.
        LogMan::app().error(QStringLiteral("Failed to save project name: ") + QString::fromUtf8(e.what()));
        return false;
    }
}

QString editableProjectName(const RProject& p) {
    const QString extension = QFileInfo(p.fileName).suffix();
    // The extra 1 removes the dot: "talk.mp3" has 8 characters, less 3 and 1 leaves "talk". A name
    // without an extension must skip this, or it would lose its last character. renamedFileName()
    // puts the extension back when the edit is stored.
    return extension.isEmpty() ? p.fileName : p.fileName.left(p.fileName.size() - extension.size() - 1);
}

// ---- Model cell ----------------------------------------------------------------------

std::optional<QString> modelLanguageText(const RProject& project, const std::optional<QString>& latestTaskLang) {
    const QString autoLang = QStringLiteral("auto");
    const QString autoDetect = QStringLiteral("autoDetect");
    if (latestTaskLang) {
        // For an "auto" project, a run still marked "auto" has found nothing, so no language is
        // given; a run marked "de" gives "de".
        if (project.lang == autoLang)
            return *latestTaskLang == autoLang ? std::nullopt : latestTaskLang;
        if (project.lang != autoDetect)
            return project.lang;
        // A run that still says "autoDetect" is reported as "auto", so that internal word never
        // reaches the cell.
        return *latestTaskLang == autoDetect ? autoLang : *latestTaskLang;
    }
    // Without a run, only the language detected on the project can help. A project set to "auto"
    // falls through to the last line and gives "auto", which appendLanguage() replaces with the
    // translated word.
    if (project.lang == autoDetect)
        return project.langDetected.value_or(autoLang);
    return project.lang;
}

namespace {

ModelCellPiece cellText(const QString& text, bool tertiary = false) {
    return {ModelCellPiece::Kind::text, text, {}, tertiary, false};
}

ModelCellPiece unsetText() {
    return {ModelCellPiece::Kind::text, Texts::textUnset(), {}, false, false};
}

// Every mark is tertiary, and its symbol name goes into text; the tooltip is what
// modelCellToolTip() collects.
ModelCellPiece mark(const QString& symbol, const QString& tooltip, bool small = false) {
    return {ModelCellPiece::Kind::mark, symbol, tooltip, true, small};
}

void appendLanguage(QList<ModelCellPiece>& out, const RProject& p, const std::optional<QString>& taskLang) {
    // A language code reads the same everywhere; "auto" is a word.
    if (const auto lang = modelLanguageText(p, taskLang))
        out << cellText(*lang == QLatin1String("auto") ? MText::sysAuto() : *lang, true);
}

void appendPrompt(QList<ModelCellPiece>& out, const RProject& p) {
    // A prompt of blanks is still a prompt the engine receives.
    if (!p.prompt.isEmpty())
        out << mark(QStringLiteral("p.circle"), p.prompt);
}

void appendEnglish(QList<ModelCellPiece>& out, const RProject& p) {
    if (p.whisperEnglish)
        out << mark(QStringLiteral("e.circle.fill"), Texts::textEnableWhisperEmbedTrans());
}

QString firstUpper(QString text) {
    // The check is needed because indexing the first character of an empty string is not allowed.
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

} // namespace

QList<ModelCellPiece> modelCellPieces(const RProject& p, const std::optional<QString>& latestTaskLang,
                                      const ModelNames& modelNames) {
    QList<ModelCellPiece> out;
    if (p.fileKind == ProjectFileKind::stream)
        return out;
    // The switch names each engine and has no default, so a compiler that checks enum switches can
    // point out a newly added one.
    switch (p.engine) {
    case TranscribeEngine::localWhisper: {
        const auto key = p.model.key<RModel>();
        // No key means no model was chosen. With a key, the name comes from modelNames; a key
        // missing there is turned into a name from its own text, so no record has to be read while
        // drawing.
        if (!key)
            out << unsetText();
        else
            out << cellText(modelNames.value(*key, formatModelDisplayName(*key)));
        appendLanguage(out, p, latestTaskLang);
        appendPrompt(out, p);
        if (p.chunkMode)
            out << mark(QStringLiteral("scissors"), Texts::textChunks(), true);
        appendEnglish(out, p);
        // Wrapping needs both a mode and a positive length; a length left over while the mode is
        // noWrap shows nothing.
        if (p.wrap != RWrap::noWrap && p.segmentMaxLen > 0)
            out << ModelCellPiece{ModelCellPiece::Kind::wrap, QString::number(p.segmentMaxLen), {}, true, true};
        break;
    }
    case TranscribeEngine::whisperkit:
        // The English mark comes before the prompt here but after it for localWhisper; the order
        // of appending is the order in the cell.
        out << (p.modelWK ? cellText(WhisperKitModels::modelDisplayName(*p.modelWK)) : unsetText());
        appendLanguage(out, p, latestTaskLang);
        appendEnglish(out, p);
        appendPrompt(out, p);
        break;
    case TranscribeEngine::deepgram:
        // The argument is an enum, so this label() is the overload that gives a display text, not
        // the helper above that makes a StatePiece.
        out << cellText(firstUpper(label(p.dgTier)));
        // The whisper tier is described by a size in place of a model, and it gets no diarization
        // mark.
        if (p.dgTier == DeepGramTier::whisper) {
            out << cellText(label(p.dgWhisperSize));
        } else {
            out << cellText(label(p.dgModel));
            if (p.dgDiarize)
                out << mark(QStringLiteral("d.circle.fill"), Texts::textDiarization());
        }
        // The language is shown as stored, without modelLanguageText(), so what a run detected
        // does not appear for this engine.
        out << cellText(QStringLiteral("-")) << cellText(p.lang);
        break;
    case TranscribeEngine::parakeet:
        // remove() changes the string in place, so a copy is made first and the project's own
        // value stays whole.
        if (p.modelParakeet)
            out << cellText(formatModelDisplayName(QString(*p.modelParakeet).remove(QStringLiteral("-coreml"))))
                << cellText(QStringLiteral("- ") + p.lang);
        else
            out << unsetText();
        break;
    case TranscribeEngine::apple:
        out << cellText(label(TranscribeEngine::apple)) << (p.modelApple ? cellText(*p.modelApple) : unsetText());
        break;
    // Listed on purpose with no pieces, so their cell stays empty.
    case TranscribeEngine::openAIRealtimeAPI:
    case TranscribeEngine::importFromMedia:
        break;
    }
    return out;
}

// Gives the cell as plain text: a model named "Large" with language "en", a prompt and a wrap
// length of 42 reads "Large en [p.circle] [wrap 42]".
QString modelCellText(const QList<ModelCellPiece>& pieces) {
    QStringList parts;
    for (const ModelCellPiece& piece : pieces) {
        switch (piece.kind) {
        case ModelCellPiece::Kind::text:
            parts << piece.text;
            break;
        case ModelCellPiece::Kind::mark:
            parts << u'[' + piece.text + u']';
            break;
        case ModelCellPiece::Kind::wrap:
            parts << QStringLiteral("[wrap ") + piece.text + u']';
            break;
        }
    }
    return parts.join(u' ');
}

QString modelCellToolTip(const QList<ModelCellPiece>& pieces) {
    QStringList tips;
    // Text and wrap pieces carry no tooltip and are passed over. The prompt mark's tooltip is the
    // prompt itself, so one with line breaks takes up several lines.
    for (const ModelCellPiece& piece : pieces)
        if (piece.kind == ModelCellPiece::Kind::mark && !piece.tooltip.isEmpty())
            tips << piece.tooltip;
    return tips.join(u'\n');
}
