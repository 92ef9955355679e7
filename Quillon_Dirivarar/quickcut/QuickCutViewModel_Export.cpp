// SPDX-License-Identifier: GPL-3.0-or-later
// The session's export actions: chunks out as files, merged, as audio, and as
// projects of the project list.
#include "quickcut/QuickCutViewModel.h"

#include "media/MediaKit.h"
#include "quickcut/QCChunkExport.h"
#include "quickcut/QCSessionFolder.h"
#include "shared/LogMan.h"
#include "shared/OutputTarget.h"
#include "texts/Texts.h"
#include "velkkit/DesktopGate.h"
#include "velkkit/DomainError.h"
#include "velkkit/FileWrite.h"
#include "velkkit/MText.h"
#include "velkkit/UIDKit.h"
#include "velkkit/URLExt.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMetaObject>
#include <QPointer>
#include <QTemporaryDir>
#include <QUrl>

#include <utility>

namespace {

// The files cutChunks writes for the spans.
QStringList chunkOutputs(const QString& media, const QString& folder, const QList<QCChunkExport::Span>& spans) {
    QStringList outputs;
    for (const QCChunkExport::Span& span : spans)
        outputs << QDir(folder).filePath(QCChunkExport::chunkFileName(media, span));
    return outputs;
}

} // namespace

std::optional<QString> QuickCutViewModel::fromProjectId() const {
    if (!m_project || m_project->projectId.isEmpty())
        return std::nullopt;
    return m_project->projectId;
}

std::optional<int> QuickCutViewModel::selectedChunkIndex() const {
    const auto& list = chunks();
    for (int i = 0; i < list.size(); ++i)
        if (list[i].endCutPoint && list[i].endCutPoint->isSelected)
            return i;
    return std::nullopt;
}

QList<int> QuickCutViewModel::chosenChunks(std::optional<int> chunkIndex) const {
    const auto& list = chunks();
    QList<int> chosen;
    if (chunkIndex) {
        if (*chunkIndex >= 0 && *chunkIndex < list.size())
            chosen.append(*chunkIndex);
        return chosen;
    }
    for (int i = 0; i < list.size(); ++i)
        if (list[i].isProcess())
            chosen.append(i);
    return chosen;
}

void QuickCutViewModel::track(const QString& event) {
    if (m_exportPort.track)
        m_exportPort.track(event);
}

void QuickCutViewModel::reveal(const QStringList& files, std::function<void(const QString& folder)> untold) {
    if (files.isEmpty())
        return;
    if (m_exportPort.reveal) {
        if (!m_exportPort.reveal(files) && untold)
            untold(QFileInfo(files.first()).absolutePath());
        return;
    }
    URL::revealInFinder(files, this, std::move(untold));
}

bool QuickCutViewModel::approveOutputs(const QStringList& outputs) {
    QStringList media;
    for (const std::optional<QString>& path : {m_mediaPath, m_mediaWavPath})
        if (path)
            media << *path;
    const OutputTarget::Asking asking{[this](const QString& refusal) { emit warningRequested(refusal); },
                                      [this](const QString& question) {
                                          return m_exportPort.confirmReplace && m_exportPort.confirmReplace(question);
                                      },
                                      true};
    return OutputTarget::approve(outputs, media, asking);
}

bool QuickCutViewModel::mediaReachable() {
    if (!m_mediaPath)
        return false;
    if (const auto reason = QCSessionFolder::unreadableReason(*m_mediaPath)) {
        emit warningRequested(MediaKit::error(MediaKit::cannotReachMedia,
                                              Texts::textCantAccessMediaFile() + QStringLiteral(" [") + *reason + u']')
                                  .localizedDescription());
        return false;
    }
    return true;
}

void QuickCutViewModel::setActionRunning(CurrentQCAction action, const QString& desc) {
    m_actionType = action;
    m_actionState = ActionState::running;
    m_actionStateDesc = desc;
    // Not the last job's end: this one starts at nothing done.
    m_actionPercent = MediaKit::percentText(0);
    m_cancelling = false;
    m_actionNotice.clear();
    m_resultNotice.clear();
    m_resultFolder.clear();
    m_wholeEncoding.reset();
    emit actionStateChanged();
}

void QuickCutViewModel::tellWritten(const QString& folder, const QStringList& files, bool merged) {
    // Other media opened since: the notice would stand under its waveform.
    if (files.isEmpty() || m_sessionFolder != folder)
        return;
    QString text =
        merged
            ? Texts::textTheMergedFile1WasWrittenToTheFolder2().arg(QFileInfo(files.first()).fileName(),
                                                                    QDir::toNativeSeparators(folder))
            : Texts::counted("textNChunksWereWrittenToTheFolder1", files.size()).arg(QDir::toNativeSeparators(folder));
    // The files the session keeps there for itself, which the person finds
    // beside the chunks.
    QStringList own;
    for (const QString& name : {QStringLiteral("audio.wav"), QStringLiteral("README.md"), QStringLiteral("chunks.txt")})
        if (QFileInfo(QDir(folder).filePath(name)).isFile())
            own << name;
    if (!own.isEmpty())
        text += u'\n' + Texts::textAlsoInTheFolderTheFilesQuickCutKeepsForThisM().arg(own.join(QStringLiteral(", ")));
    m_resultNotice = text;
    m_resultFolder = folder;
    emit actionStateChanged();
}

void QuickCutViewModel::openResultFolder() {
    if (m_resultFolder.isEmpty())
        return;
    if (!QFileInfo(m_resultFolder).isDir()) {
        emit warningRequested(MText::sysCantAccessFile() + u' ' + QDir::toNativeSeparators(m_resultFolder));
        return;
    }
    const auto tell = [this, folder = m_resultFolder] { emit warningRequested(URL::folderNotOpenedText(folder)); };
    if (!DesktopGate::open(QUrl::fromLocalFile(m_resultFolder), this, tell))
        tell();
}

void QuickCutViewModel::finishAction(const QStringList& revealed, const QStringList& errors) {
    // A failed cut ends the action back in its normal state, with ffmpeg's
    // own words shown.
    m_actionState = errors.isEmpty() ? ActionState::finished : ActionState::normal;
    m_actionType.reset();
    m_actionStateDesc.clear();
    m_actionNotice.clear();
    m_wholeEncoding.reset();
    m_cancelling = false;
    emit actionStateChanged();
    if (!errors.isEmpty())
        emit warningRequested(errors.join(QStringLiteral("\n\n")));
    // The finish notice tells of the files; no folder opens unless the
    // person asks (its button). A port that watches the outputs hears of them.
    if (!revealed.isEmpty() && m_exportPort.reveal)
        m_exportPort.reveal(revealed);
}

void QuickCutViewModel::postToMain(std::function<void()> call) {
    QMetaObject::invokeMethod(this, std::move(call), Qt::QueuedConnection);
}

void QuickCutViewModel::startExportJob(std::function<void(const CancelToken&)> job) {
    // Finished handles are dropped as new jobs start.
    m_exportJobs.removeIf([](const WorkHandle& handle) { return handle.isFinished(); });
    m_exportJobs.append(m_runner.run(
        this,
        [this, job = std::move(job)](const CancelToken& cancel) {
            job(cancel);
            // A cancelled job returns without its end: the action ends here,
            // after the job has removed what it wrote.
            if (cancel.isCancelled())
                postToMain([this] { endCancelledAction(); });
        },
        std::function<void(const WorkResult<void>&)>()));
}

void QuickCutViewModel::cancelExport() {
    if (m_actionState != ActionState::running || m_cancelling)
        return;
    m_exportJobs.removeIf([](const WorkHandle& handle) { return handle.isFinished(); });
    if (m_exportJobs.isEmpty())
        return;
    LogMan::app().info(QStringLiteral("QuickCut export cancelled"));
    m_cancelling = true;
    m_actionNotice.clear();
    emit actionStateChanged();
    for (const WorkHandle& handle : std::as_const(m_exportJobs))
        handle.cancel();
}

void QuickCutViewModel::endCancelledAction() {
    if (m_actionState != ActionState::running)
        return;
    m_exportJobs.removeIf([](const WorkHandle& handle) { return handle.isFinished(); });
    m_actionState = ActionState::normal;
    m_actionType.reset();
    m_actionStateDesc.clear();
    m_actionPercent.clear();
    m_actionNotice.clear();
    m_wholeEncoding.reset();
    m_cancelling = false;
    // Said where the job's progress was, with what it had written whole
    // (other media opened since: nothing of it stands under this waveform).
    const QStringList kept = std::exchange(m_keptAtStop, {});
    const QString folder = std::exchange(m_keptFolder, {});
    if (m_sessionFolder && (kept.isEmpty() || *m_sessionFolder == folder)) {
        m_resultNotice = Texts::textTheExportWasStopped();
        if (!kept.isEmpty()) {
            QStringList names;
            for (const QString& file : kept)
                names << QFileInfo(file).fileName();
            m_resultNotice += u' ' +
                              Texts::counted("textNChunksWereWrittenToTheFolder1", kept.size())
                                  .arg(QDir::toNativeSeparators(folder)) +
                              u'\n' + names.join(u'\n');
            m_resultFolder = folder;
        }
    }
    emit actionStateChanged();
}

void QuickCutViewModel::keepAtStop(const QString& folder, const QList<QCChunkExport::CutFile>& files) {
    QStringList paths;
    for (const QCChunkExport::CutFile& file : files)
        paths << file.path;
    postToMain([this, folder, paths] {
        m_keptFolder = folder;
        m_keptAtStop = paths;
    });
}

void QuickCutViewModel::cancelExports() {
    for (const WorkHandle& handle : std::as_const(m_exportJobs))
        handle.cancel();
    for (const WorkHandle& handle : std::as_const(m_exportJobs))
        handle.waitForFinished();
    m_exportJobs.clear();
}

void QuickCutViewModel::exportChunks(std::optional<int> chunkIndex, CurrentQCAction action) {
    if (!m_mediaPath)
        return;
    const auto folder = sessionFolder();
    if (!folder)
        return;
    const QList<int> chosen = chosenChunks(chunkIndex);
    track(chunkIndex ? QStringLiteral("QC Export Single") : QStringLiteral("QC Export File"));
    if (chosen.isEmpty()) {
        LogMan::app().info(QStringLiteral("checked chunks is empty. Please select chunks first."));
        emit toastRequested(Texts::textNoChunkIsCheckedCheckTheChu());
        return;
    }
    if (!mediaReachable())
        return;
    QList<QCChunkExport::Span> spans;
    for (int i : chosen)
        spans.append(QCChunkExport::spanOf(chunks()[i]));
    const QString media = *m_mediaPath;
    const QString dir = *folder;
    const bool merge = action == CurrentQCAction::outChunksMerge;
    const QString merged = QDir(dir).filePath(QCChunkExport::mergedFileName(media, UIDKit::timestamp()));
    // A merge writes the merged file alone: its parts live in a folder of their own.
    if (!approveOutputs(merge ? QStringList{merged} : chunkOutputs(media, dir, spans)))
        return;
    LogMan::app().info(QStringLiteral("checked chunks ") + QString::number(chosen.size()));
    setActionRunning(action, Texts::counted("textNChunks", chosen.size()));

    startExportJob([this, media, dir, spans, merge, merged, duration = m_mediaDuration](const CancelToken& cancel) {
        tellWholeEncoding(media, spans, duration, cancel);
        if (merge) {
            mergeChunks(media, dir, spans, merged, duration, cancel);
            return;
        }
        const auto cut = QCChunkExport::cutChunks(media, dir, spans, cutProgress(), cancel, duration, &m_runner);
        if (cut.cancelled) {
            keepAtStop(dir, cut.files);
            return;
        }
        QStringList parts;
        for (const auto& file : cut.files)
            parts << file.path;
        postToMain([this, dir, parts, cut] {
            tellWritten(dir, parts, false);
            finishAction(parts, cut.errors());
            tellEncodedWhole(cut.encodedWhole);
            tellEncodedAs(cut.encodedAs);
        });
    });
}

void QuickCutViewModel::mergeChunks(const QString& media, const QString& dir, const QList<QCChunkExport::Span>& spans,
                                    const QString& merged, double duration, const CancelToken& cancel) {
    const QString title = QCChunkExport::mergeFailedTitle(media, merged);
    // The title names the merged file; the reasons say why, not which file again.
    const auto failed = [this, title, merged](const QString& why) {
        postToMain(
            [this, text = title + u'\n' + FileWrite::leavingOutThePath(why, merged)] { finishAction({}, {text}); });
    };
    // Cut straight into the one file where the media allows, with no chunk file in between.
    const auto direct = QCChunkExport::cutMerged(media, spans, merged, cutProgress(), cancel, duration, &m_runner);
    if (cancel.isCancelled())
        return;
    if (direct.end == QCChunkExport::MergedCut::End::cut) {
        postToMain([this, dir, merged, codec = direct.encodedAs] {
            tellWritten(dir, {merged}, true);
            finishAction({merged}, {});
            tellEncodedAs(codec);
        });
        return;
    }
    if (direct.failure) {
        // What failed there fails the same way chunk by chunk: the merge is not made.
        failed(QCChunkExport::chunkFailureText(*direct.failure));
        return;
    }
    // The parts beside the merged file, on its disk, under a hidden name that
    // is no one's file; the folder goes with everything in it.
    QTemporaryDir parts(QDir(dir).filePath(QStringLiteral(".merge-parts-XXXXXX")));
    if (!parts.isValid()) {
        failed(FileWrite::failureText(QDir(dir).filePath(QStringLiteral(".merge-parts")), parts.errorString()));
        return;
    }
    const auto cut = QCChunkExport::cutChunks(media, parts.path(), spans, cutProgress(), cancel, duration, &m_runner,
                                              QCChunkExport::OnFailure::wholeOrNone);
    if (cut.cancelled || cancel.isCancelled())
        return;
    // A part's failure is the merged file's: its reason names the merged file.
    QStringList files;
    for (const auto& file : cut.files)
        files << file.path;
    if (!cut.failures.isEmpty()) {
        QCChunkExport::ChunkFailure failure = cut.failures.first();
        failure.reason = MediaKit::namingTarget(
            failure.reason.replace(QDir(parts.path()).filePath(QCChunkExport::chunkFileName(media, failure.span)),
                                   merged),
            merged);
        failed(QCChunkExport::chunkFailureText(failure));
        return;
    }
    if (files.isEmpty()) {
        postToMain([this] { finishAction({}, {}); });
        return;
    }
    try {
        QCChunkExport::mergeChunkFiles(files, merged, parts.path(), cancel, title);
    } catch (const DomainError& failure) {
        if (!cancel.isCancelled())
            postToMain([this, text = failure.localizedDescription()] { finishAction({}, {text}); });
        return;
    }
    postToMain([this, dir, merged, codec = cut.encodedAs] {
        tellWritten(dir, {merged}, true);
        finishAction({merged}, {});
        tellEncodedAs(codec);
    });
}

void QuickCutViewModel::tellEncodedWhole(const QList<QCChunkExport::ChunkFailure>& chunks) {
    if (chunks.isEmpty())
        return;
    QStringList lines{Texts::textTheseChunksWereEncodedAnewAtALowerQualityTha()};
    for (const QCChunkExport::ChunkFailure& chunk : chunks)
        lines << QCChunkExport::chunkFailureText(chunk);
    emit alertRequested(lines.join(QStringLiteral("\n\n")));
}

void QuickCutViewModel::tellEncodedAs(const QString& codec) {
    if (!codec.isEmpty())
        emit alertRequested(Texts::textThePictureWasEncodedAs1NoEncoderForTheSour().arg(codec));
}

void QuickCutViewModel::tellWholeEncoding(const QString& media, const QList<QCChunkExport::Span>& spans,
                                          double duration, const CancelToken& cancel) {
    const auto ahead = QCChunkExport::wholeEncodingAhead(media, spans, duration, cancel);
    if (!ahead)
        return;
    // Started here: the encoding follows at once.
    postToMain([this, clock = MediaKit::WholeEncodingClock(MediaKit::underCurrentLoad(*ahead, cancel))] {
        if (m_actionState != ActionState::running || m_cancelling)
            return;
        m_wholeEncoding = clock;
        m_actionNotice = MediaKit::wholeEncodingNotice(clock.ahead());
        emit actionStateChanged();
    });
}

QCChunkExport::CutProgress QuickCutViewModel::cutProgress() {
    QCChunkExport::CutProgress progress;
    progress.step = [this](int done, int total) {
        postToMain([this, done, total] {
            m_actionStateDesc = QString::number(done) + u'/' + QString::number(total);
            emit actionStateChanged();
        });
    };
    progress.percent = [this](const QString& percent) {
        postToMain([this, percent] {
            m_actionPercent = percent;
            emit actionStateChanged();
        });
    };
    // The notice of a whole encoding follows the speed measured here.
    progress.encodedWhole = [this](double done) {
        postToMain([this, done] {
            if (m_actionState != ActionState::running || m_cancelling || !m_wholeEncoding)
                return;
            const QString notice = m_wholeEncoding->noticeAt(done);
            if (notice == m_actionNotice)
                return;
            m_actionNotice = notice;
            emit actionStateChanged();
        });
    };
    return progress;
}

void QuickCutViewModel::sendChunksToWhisper(std::optional<int> chunkIndex) {
    const QList<int> chosen = chosenChunks(chunkIndex);
    if (chosen.isEmpty()) {
        LogMan::app().info(QStringLiteral("checked chunks is empty. Please select chunks first."));
        emit toastRequested(Texts::textNoChunkIsCheckedCheckTheChu());
        return;
    }
    LogMan::app().info(QStringLiteral("checked chunks ") + QString::number(chosen.size()));
    track(QStringLiteral("QC Export Whisper"));
    setActionRunning(CurrentQCAction::sendWhisper, Texts::counted("textNChunks", chosen.size()));

    const auto folder = m_mediaPath ? sessionFolder() : std::nullopt;
    if (!folder || !mediaReachable()) {
        finishAction({}, {});
        return;
    }
    QList<QCChunkExport::Span> spans;
    for (int i : chosen)
        spans.append(QCChunkExport::spanOf(chunks()[i]));
    const QString media = *m_mediaPath;
    const QString dir = *folder;
    // Chunks sent before are the media of the projects made from them.
    if (!approveOutputs(chunkOutputs(media, dir, spans))) {
        finishAction({}, {});
        return;
    }
    startExportJob([this, media, dir, spans, duration = m_mediaDuration](const CancelToken& cancel) {
        tellWholeEncoding(media, spans, duration, cancel);
        const auto cut = QCChunkExport::cutChunks(media, dir, spans, cutProgress(), cancel, duration, &m_runner);
        if (cut.cancelled) {
            // Stopped before the projects: the chunks written whole stay, and are named.
            keepAtStop(dir, cut.files);
            return;
        }
        postToMain([this, cut] {
            QStringList files;
            for (const auto& file : cut.files)
                files << file.path;
            const QStringList ids =
                files.isEmpty() || !m_exportPort.addProjects ? QStringList() : m_exportPort.addProjects(files);
            if (m_exportPort.setChunkRange && ids.size() == cut.files.size())
                for (int i = 0; i < ids.size(); ++i)
                    m_exportPort.setChunkRange(ids[i], cut.files[i].span.t0, cut.files[i].span.t1);
            finishAction({}, cut.errors());
            tellEncodedWhole(cut.encodedWhole);
            tellEncodedAs(cut.encodedAs);
            if (!ids.isEmpty() && m_exportPort.raiseMainWindow)
                m_exportPort.raiseMainWindow();
        });
    });
}

void QuickCutViewModel::exportChunkAudio(std::optional<int> chunkIndex) {
    const auto index = chunkIndex ? chunkIndex : selectedChunkIndex();
    if (!index || *index < 0 || *index >= chunks().size() || !m_mediaPath)
        return;
    const auto folder = sessionFolder();
    if (!folder)
        return;
    setActionRunning(CurrentQCAction::outChunks, QString());
    if (!m_mediaWavPath) {
        emit warningRequested(MText::sysCantAccessFile());
        finishAction({}, {});
        return;
    }
    const QString wav = *m_mediaWavPath;
    if (!QFileInfo(wav).isFile()) {
        finishAction({}, {});
        return;
    }
    LogMan::app().info(QStringLiteral("export chunk audio ") + QFileInfo(wav).absoluteFilePath());
    const auto span = QCChunkExport::spanOf(chunks()[*index]);
    const QString output = QDir(*folder).filePath(QCChunkExport::chunkAudioFileName(*m_mediaPath, span));
    if (!approveOutputs({output})) {
        finishAction({}, {});
        return;
    }
    startExportJob([this, wav, span, output](const CancelToken& cancel) {
        const auto [t0, t1] = QCChunkExport::audioTimes(span);
        const auto outcome = QCChunkExport::cutRange(
            wav, t0, t1, span.duration, output,
            [this](double done) {
                postToMain([this, percent = MediaKit::percentText(done)] {
                    m_actionPercent = percent;
                    emit actionStateChanged();
                });
            },
            cancel);
        if (cancel.isCancelled())
            return;
        const QStringList shown = outcome.succeeded() ? QStringList{output} : QStringList();
        const QStringList errors = outcome.succeeded() || outcome.skipped ? QStringList() : QStringList{outcome.error};
        postToMain([this, shown, errors] { finishAction(shown, errors); });
    });
}

void QuickCutViewModel::sendFullMediaToWhisper() {
    track(QStringLiteral("QC Export Silent"));
    const QString text = m_editor.cutPointsText();
    if (!m_mediaPath || !m_exportPort.addProjects)
        return;
    const QStringList ids = m_exportPort.addProjects({*m_mediaPath});
    if (ids.isEmpty())
        return;
    if (m_exportPort.applyChunkConfig)
        m_exportPort.applyChunkConfig(ids.first(), text);
    if (m_exportPort.raiseMainWindow)
        m_exportPort.raiseMainWindow();
}

void QuickCutViewModel::saveChunksConfigToProject() {
    const auto projectId = fromProjectId();
    if (projectId && m_exportPort.hasNormalChunks && m_exportPort.hasNormalChunks(*projectId)) {
        emit alertRequested(Texts::textProjectHasProcessedChunkSta());
        return;
    }
    const QString text = m_editor.cutPointsText();
    if (projectId && m_exportPort.applyChunkConfig)
        m_exportPort.applyChunkConfig(*projectId, text);
    m_winCloseMark = !m_winCloseMark;
    emit winCloseMarkChanged();
}

void QuickCutViewModel::revealSessionFolder() {
    if (!m_mediaPath)
        return;
    const auto folder = sessionFolder();
    if (!folder)
        return;
    const QString wav = QDir(*folder).filePath(QStringLiteral("audio.wav"));
    const QString shown = QFileInfo(wav).isFile() ? wav : *folder;
    reveal({shown}, [this](const QString& unopened) { emit warningRequested(URL::folderNotOpenedText(unopened)); });
}
