// SPDX-License-Identifier: GPL-3.0-or-later
#include "pipeline/AutoLangDetect.h"
#include "pipeline/ExtractedAudio.h"
#include "pipeline/PipelinePort.h"
#include "pipeline/ProjectViewModel.h"
#include "pipeline/SnapshotTask.h"
#include "platform/objectstore/ObjectStore.h"
#include "shared/LogMan.h"
#include "shared/MFileBook.h"
#include "shared/TextFileDecoding.h"
#include "subtitles/FCPXMLKit.h"
#include "texts/Texts.h"
#include "velkkit/DomainError.h"
#include "velkkit/StringExt.h"

#include <QFileInfo>

// What becomes of a file once its project record exists: a subtitle file is
// imported as a finished project, media waits for its extracted WAV.

bool ProjectViewModel::isRefusedSubtitleImport(const RProject& project) {
    return (project.fileKind == ProjectFileKind::srt || project.fileKind == ProjectFileKind::fcpxml) &&
           project.state == ProjectState::audioExtractFail;
}

void ProjectViewModel::importSubtitleContent(const QUrl& url, ProjectFileKind kind) {
    // No grant is held on this platform: the resolved address only tells
    // whether the bookmark still reaches the file.
    m_services.fileBook.restoreURL(url, false);
    std::optional<RTask> task;
    QString failure;
    const QString path = url.isLocalFile() ? url.toLocalFile() : url.toString();
    QString readError;
    const std::optional<TextFileDecoding::Decoded> read = TextFileDecoding::read(path, &readError);
    if (read) {
        // The cues keep their text as the file has it: italics, bold and
        // position tags stay in the rows and go out again with every export.
        const QString srt = kind == ProjectFileKind::fcpxml ? FCPXMLKit::convertToSrt(read->text) : read->text;
        // Only an SRT is saved back as itself, so only its form is kept.
        const QString form = kind == ProjectFileKind::srt ? read->form.storedText() : QString();
        try {
            // A file with nothing to edit is no project: the person is told
            // why rather than shown an empty editor.
            if (srt.trimmed().isEmpty())
                failure = Texts::textTheFileIsEmptyItHoldsNoSubtitles();
            else
                task = createSnapshotTask(importedSubtitleFileInfo(), freshProject(), srt, true, form);
            if (task && ObjectStore::count<RSubtitle>(Query().where(QStringLiteral("taskId"), task->taskId)) == 0) {
                ObjectStore::write(
                    [&](WriteTxn& t) { t.removeAll<RTask>(Query().where(QStringLiteral("taskId"), task->taskId)); });
                task.reset();
                failure = Texts::textNoSubtitleCouldBeReadFromTheFileItHoldsNoTim();
            }
        } catch (const DomainError& error) {
            failure = error.localizedDescription();
        }
    } else {
        failure = readError.isEmpty() ? Texts::textNoCharacterSetReadsEveryByteOfThisFileSoItsT() : readError;
    }
    if (!failure.isNull()) {
        const QString message = QFileInfo(path).fileName() + QStringLiteral(": ") + failure;
        LogMan::app().error(QStringLiteral("subtitle import failed: ") + message);
        ObjectStore::write([&](WriteTxn& t) {
            t.modify<RProject>(projectId, [&](RProject& stored) {
                setProjectStateUnlessDeleted(stored, ProjectState::audioExtractFail);
                stored.fileKind = kind;
                stored.errMsg = message;
            });
        });
        takeProject(freshProject());
        emit changed();
        if (!m_services.addedFiles.gather(projectId, QFileInfo(path).fileName(), {failure}))
            m_services.port.showFailure(QString(), message);
        return;
    }
    ObjectStore::write([&](WriteTxn& t) {
        t.modify<RProject>(projectId, [&](RProject& stored) {
            setProjectStateUnlessDeleted(stored, ProjectState::finished);
            stored.fileKind = kind;
            if (task) {
                stored.latestTask = Link<RTask>::to(*task);
                stored.latestImportedSubTask = Link<RTask>::to(*task);
            }
            // A guessed encoding may be wrong; the project says which was used
            // and where another is chosen.
            if (read->form.guessed)
                stored.stateMsg =
                    Texts::textReadAs1TheFileDoesNotNameItsEncodingReopenWi().arg(read->form.displayName());
        });
    });
    takeProject(freshProject());
    emit changed();
    // No video is made here: the editor's video area makes its black picture
    // when the user asks for one to preview the rows on.
}

void ProjectViewModel::onAudioExtracted(const QString& wavPath) {
    const RProject p = freshProject();
    const bool detect = p.isAutoDetectLang();
    // What the media is now, so that a run finds out whether it changed since.
    const auto media = ExtractedAudio::mediaPath(p, m_services.fileBook);
    const QString stamp = media ? ExtractedAudio::stampOf(*media) : QString();
    ObjectStore::write([&](WriteTxn& t) {
        t.modify<RProject>(projectId, [&](RProject& stored) {
            setProjectStateUnlessDeleted(stored, detect ? ProjectState::audioLangDetecting : ProjectState::waitExec);
            stored.audioUrl = String::storedAddress(QUrl::fromLocalFile(wavPath));
            stored.audioUrlFileSize = QFileInfo(wavPath).size();
            stored.audioSourceStamp = stamp;
        });
    });
    project = freshProject();
    projectFreeze = project;
    emit changed();
    if (detect)
        applyDetectedLanguage(project);
}

void ProjectViewModel::onAudioExtractFailed(const QString& message) {
    ObjectStore::write([&](WriteTxn& t) {
        t.modify<RProject>(projectId, [&](RProject& stored) {
            setProjectStateUnlessDeleted(stored, ProjectState::audioExtractFail);
            stored.errMsg = message;
        });
    });
    project = freshProject();
    emit changed();
}

void ProjectViewModel::tellPreparationFailure(const QString& failure) {
    // The row's warning icon keeps the reason; the alert says it at once,
    // naming the file, as a refused subtitle file does.
    // Told also when the store refused to mark it: the person reads why,
    // if not in the row. Not for a project deleted meanwhile.
    const RProject p = freshProject();
    if (p.state == ProjectState::deleted)
        return;
    if (!m_services.addedFiles.gather(projectId, p.fileName, {failure}))
        m_services.port.sheetFailure(p.fileName + QStringLiteral(": ") + failure, {});
}

void ProjectViewModel::applyDetectedLanguage(const RProject& frozen) {
    const AutoLangDetect::Engines engines{m_services.whisperContexts, &m_services.neighbours};
    const auto self = shared_from_this();
    m_services.runner.run(
        this, [frozen, engines] { return AutoLangDetect::detectForEngine(frozen, engines); },
        std::function<void(const WorkResult<std::optional<QString>>&)>(
            [self](const WorkResult<std::optional<QString>>& result) {
                AutoLangDetect::storeDetection(self->projectId, ProjectState::waitExec,
                                               result.value ? *result.value : std::nullopt);
                self->project = self->freshProject();
                emit self->changed();
            }));
}
