// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ShellState.h"

#include "data/RSubtitle.h"
#include "data/RTask.h"
#include "media/MaskVideo.h"
#include "media/MediaCutting.h"
#include "media/MediaExports.h"
#include "media/MediaJoin.h"
#include "media/MediaKit.h"
#include "pipeline/GlobalViewModel.h"
#include "pipeline/PipelinePort.h"
#include "platform/objectstore/ObjectStore.h"
#include "player/AudioClipPlayHandler.h"
#include "shared/CrashReporter.h"
#include "shared/LogMan.h"
#include "shared/MFileBook.h"
#include "shell/ShellPort.h"
#include "texts/Texts.h"
#include "velkkit/DomainError.h"
#include "velkkit/MText.h"
#include "velkkit/StringExt.h"
#include "velkkit/VelkApp.h"
#include "velkkit/WorkRunner.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>

namespace {

// Makes black videos, cuts and plays cue clips, and converts or saves extracted audio. Long work
// goes to the runner with a cancel token, and its result handler updates the project and tells of
// failures. Videos and conversions are also listed in m_mediaJobs under the project id, with their
// output path and handle; that list prevents doubles, lets a project's jobs be cancelled and is
// cleared by the result handlers. Clip cutting is not listed there.
constexpr const char* kDomain = "GlobalViewModel";

void modifyProject(const QString& projectId, const std::function<void(RProject&)>& change) {
    ObjectStore::write([&](WriteTxn& t) { t.modify<RProject>(projectId, change); });
}

// The clip's source ready to cut from: a recording's CAF file is converted to
// a WAV beside it first. None when there is nothing to cut from.
std::optional<QString> clipSource(QString source, const CancelToken& cancel) {
    // If the conversion gives no WAV, the CAF path is kept and cutting is tried from it.
    if (GlobalViewModel::fullPathExtension(source).toLower() == QStringLiteral("caf")) {
        if (const auto wav = MediaKit::extractSandboxCaf2Wav(source, cancel))
            source = *wav;
    }
    if (!QFileInfo::exists(source))
        return std::nullopt;
    return source;
}

} // namespace

// The media jobs it started stop with it (their files are never left half written).
ShellState::~ShellState() {
    for (const auto& job : std::as_const(m_mediaJobs))
        job.second.cancel();
}

// ---- Black video for audio-only media ---------------------------------------------------

void ShellState::prepareVideoForAudioOnlyProject(const RProject& project, std::function<void()> onDone) {
    const QUrl media(project.fileUrl);
    // The checks that throw come before the project is marked as busy, so a refusal leaves its
    // record untouched. Callers have to expect a DomainError from here.
    if (project.fileUrl.isEmpty() || !media.isValid()) {
        CrashReporter::addBreadcrumb(QStringLiteral("mediaFileURL access fail: mediaFile is nil"));
        throw DomainError(QString::fromLatin1(kDomain), MediaKit::cannotReachMedia, Texts::textCantAccessMediaFile());
    }
    const auto permission = project.getPermissionURL(m_global.services().fileBook);
    if (!permission) {
        CrashReporter::addBreadcrumb(QStringLiteral("permissionURL access fail: permissionURL is nil ") +
                                     media.toString());
        throw DomainError(QString::fromLatin1(kDomain), MediaKit::noPermissionAddress,
                          Texts::textItSeemThatYouEncounterTheFi());
    }
    // A file inside the app's own container is reachable without a security scope; for other
    // addresses access has to be started before the worker reads them.
    if (!(permission->isLocalFile() && URL::isInAppContainer(permission->toLocalFile())) &&
        !SecurityScopedAccess::start(*permission)) {
        CrashReporter::addBreadcrumb(QStringLiteral("permissionURL startAccessingSecurityScopedResource fail: ") +
                                     permission->path());
        throw DomainError(QString::fromLatin1(kDomain), MediaKit::cannotReachMedia,
                          Texts::textCantAccessMediaFile() + QLatin1Char(' ') + media.path());
    }
    // The flag comes from the record passed in, which may be older than the store, so the list of
    // running jobs is asked as well.
    if (project.isAddingVideoStream || isMediaJobRunning(project.projectId)) {
        LogMan::app().warn(QStringLiteral("a video is already being made for ") + project.fileName);
        return;
    }
    const QString folder = project.makeProjectFolder();
    LogMan::app().info(QStringLiteral("🎬 audio only file auto generate video"));
    const QString output = QDir(folder).filePath(QStringLiteral("audio.mp4"));
    const QString projectId = project.projectId;
    // Set before the job starts and cleared by runMaskVideoJob whatever the outcome, so the flag
    // lasts as long as the work.
    modifyProject(projectId, [](RProject& p) {
        p.isAddingVideoStream = true;
        p.stateMsg = Texts::textMakingVideoMask();
    });
    // Media that is not a local address is read through the path of the permission address.
    const QString input = media.isLocalFile() ? media.toLocalFile() : permission->toLocalFile();
    runMaskVideoJob(
        projectId, output,
        [input, output](const CancelToken& cancel) {
            QString failure;
            // A cancelled run also comes back without a video, but must not be thrown as a
            // failure; the result handler recognizes it by its cancelled mark, in spite of the
            // true returned.
            if (!MediaKit::makeBlackVideo(input, output, cancel, &failure) && !cancel.isCancelled())
                throw DomainError::text(failure);
            return true;
        },
        [](RProject& p) { p.isNoVideoStream = false; }, std::move(onDone));
}

// ---- Black video for projects made from a subtitle file ---------------------------------

void ShellState::prepareMaskVideoForSubtitleProject(const RProject& project, std::function<void()> onDone) {
    if (project.isAddingVideoStream || isMediaJobRunning(project.projectId)) {
        LogMan::app().warn(QStringLiteral("a video is already being made for ") + project.fileName);
        return;
    }
    const QString folder = project.makeProjectFolder();
    const QString output = QDir(folder).filePath(QStringLiteral("srt.mp4"));
    const QString projectId = project.projectId;
    const auto task = ObjectStore::resolve(project.latestTask);
    // The task's length goes before the project's. It is in milliseconds: 90500 gives 90.5 seconds
    // of picture.
    const qint64 length = task ? task->audioLen : project.audioLen;
    // A file without cues still gets a second of picture.
    const double seconds = length <= 0 ? 1.0 : double(length) / 1000.0;
    modifyProject(projectId, [](RProject& p) {
        p.isAddingVideoStream = true;
        p.stateMsg = Texts::textMakingVideoMask();
    });
    runMaskVideoJob(
        projectId, output,
        [output, seconds](const CancelToken& cancel) {
            QString failure;
            if (!MediaKit::makeMaskVideo(output, seconds, cancel, &failure) && !cancel.isCancelled())
                throw DomainError::text(failure);
            return true;
        },
        [](RProject&) {}, std::move(onDone));
}

// The black video's job: on the runner, its result stored on the project
// (with what the kind of video adds), a failure told, a cancel silent.
void ShellState::runMaskVideoJob(const QString& projectId, const QString& output,
                                 std::function<bool(const CancelToken&)> make,
                                 std::function<void(RProject&)> alsoWhenMade, std::function<void()> onDone) {
    // The work function runs on the runner and gets just the cancel token; changes to the project
    // are left to the result handler, which needs the shell to be alive.
    const WorkHandle handle = m_global.services().runner.run(
        this, std::move(make),
        std::function<void(const WorkResult<bool>&)>([this, projectId, output, alsoWhenMade = std::move(alsoWhenMade),
                                                      onDone = std::move(onDone)](const WorkResult<bool>& result) {
            // Forgotten before onDone is called, so that onDone may start another job for the same
            // project without being turned away as a double.
            forgetMediaJob(projectId, output);
            // The cancelled mark has to be tested too, as a cancelled maker still returns true.
            // The value is read only once success is known.
            const bool made = result.succeeded() && *result.value && !result.cancelled;
            modifyProject(projectId, [&](RProject& p) {
                if (made) {
                    p.videoUrl = String::storedAddress(QUrl::fromLocalFile(output));
                    p.isPreviewMaskAudio = true;
                    alsoWhenMade(p);
                }
                // Cleared after failure and cancel as well, or the project would look busy for
                // good and refuse the next attempt. On success this is in the same write as the
                // new video address.
                p.stateMsg = std::nullopt;
                p.isAddingVideoStream = false;
            });
            if (made) {
                if (onDone)
                    onDone();
            } else if (!result.cancelled) {
                reportJobError(Texts::textMakingVideoMask() + u'\n' +
                               (result.error ? result.error->localizedDescription() : MText::sysFailed()));
            }
        }));
    // Listed once run has returned its handle, so the result handler has to come later than this
    // line, or it would find no entry to forget.
    m_mediaJobs.insert(projectId, {output, handle});
}

// ---- Cue clip playback ------------------------------------------------------------------

void ShellState::playCueAudioClip(const RSubtitle& row, PlayClipViewModel& clip) {
    // A row that cannot be played says why, where the person pressed play.
    const auto cannotPlay = [this, &row, &clip] {
        // Used only before playCueAudioClip returns, as it holds references to the row and the
        // clip; the result handler further down has its own messages.
        clip.setState(PlayClipState::error);
        const auto project = ObjectStore::object<RProject>(row.projectId);
        // Named by the project's file name, else by the project name kept in the row, else by the
        // bare id, so the message has something to show even when the project is gone.
        const QString name = project ? project->fileName : row.projectName.value_or(row.projectId);
        m_port.showFailure(QString(), Texts::textTheProject1HasNoMediaToPlayThisRowFrom().arg(name));
    };
    const auto clipPath = row.clipAudioPath();
    if (!clipPath) {
        cannotPlay();
        return;
    }
    clip.setState(PlayClipState::playing);
    // The clip's view model can go away while its audio is cut or the start waits in the queue;
    // the guard then turns the rest into nothing.
    QPointer<PlayClipViewModel> clipGuard(&clip);
    // A clip cut earlier stays on disk and is played again without cutting.
    if (QFileInfo::exists(*clipPath)) {
        QMetaObject::invokeMethod(
            this,
            [this, clipGuard, path = *clipPath] {
                if (clipGuard)
                    startClipPlayer(path, *clipGuard);
            },
            Qt::QueuedConnection);
        return;
    }
    LogMan::app().debug(QStringLiteral("audio clip not exist : ") + *clipPath);
    const auto source = row.audioFilePath();
    if (!source || !QFileInfo::exists(*source)) {
        cannotPlay();
        return;
    }
    // Copied because the worker runs after this method has returned, when the caller's row may no
    // longer exist.
    const RSubtitle frozen = row;
    m_global.services().runner.run(
        this,
        [frozen, source = *source, target = *clipPath](const CancelToken& cancel) {
            const auto audio = clipSource(source, cancel);
            // False stands for "nothing to cut from", while trouble during the cutting arrives as
            // an error; the handler tells the two apart.
            if (!audio)
                return false;
            MediaKit::cutStWav(frozen.t0, frozen.t1, *audio, target, cancel);
            return true;
        },
        std::function<void(const WorkResult<bool>&)>(
            [this, clipGuard, target = *clipPath](const WorkResult<bool>& result) {
                if (!clipGuard)
                    return;
                // Three cases end here with the clip in its error state: an error goes to the
                // pipeline's port, a plain false gets the alert about unreadable audio, and a
                // cancel is not told.
                if (!result.succeeded() || !*result.value) {
                    clipGuard->setState(PlayClipState::error);
                    if (result.error && !result.cancelled)
                        m_global.services().port.reportError(*result.error, std::nullopt, true);
                    else if (!result.cancelled)
                        // The project's audio did not read: said where play was pressed.
                        m_port.showFailure(QString(), Texts::textTheSoundOfThisRowCouldNotBePlayedItsAudioFil());
                    return;
                }
                // The cutter can finish without leaving a file, so the target is checked before a
                // player is started on it.
                if (QFileInfo::exists(target)) {
                    startClipPlayer(target, *clipGuard);
                    return;
                }
                clipGuard->setState(PlayClipState::error);
                m_global.services().port.reportError(
                    DomainError::text(Texts::textSubtitleAudioClipNotExi() + QLatin1Char(' ') + target), std::nullopt,
                    true);
            }));
}

void ShellState::startClipPlayer(const QString& file, PlayClipViewModel& clip) {
    // One clip plays at a time: the former handler is stopped before the new one takes its place.
    if (m_audioClipPlayHandler)
        m_audioClipPlayHandler->stop();
    m_audioClipPlayHandler = std::make_unique<AudioClipPlayHandler>(file, clip, m_clipAudioOutput);
    // A clip that ends in error says why, not only by the row's warning mark;
    // on the next turn, as the alert's loop may start another clip in place
    // of the handler that failed.
    m_audioClipPlayHandler->onFailed = [this](AudioClipPlayHandler::Failure failure) {
        const QString why = failure == AudioClipPlayHandler::Failure::noOutput
                                ? Texts::textTheSoundOfThisRowCouldNotBePlayedNoSoundOutp()
                                : Texts::textTheSoundOfThisRowCouldNotBePlayedItsAudioFil();
        QMetaObject::invokeMethod(
            this, [this, why] { m_port.showFailure(QString(), why); }, Qt::QueuedConnection);
    };
    // Started after onFailed is set, so that a failure at the very start is told too.
    m_audioClipPlayHandler->play();
}

// ---- Conversions of the extracted audio ---------------------------------------------------

bool ShellState::isMediaJobRunning(const QString& projectId) const {
    // True for a conversion as much as for a black video, since both are listed under the project
    // id.
    return m_mediaJobs.contains(projectId);
}

// Asks the jobs to stop but leaves their entries in place; each goes when its result handler calls
// forgetMediaJob. The loop runs over a copy of the list, so a removal meanwhile does not disturb
// it.
void ShellState::cancelMediaJobs(const QString& projectId) {
    for (const auto& job : m_mediaJobs.values(projectId))
        job.second.cancel();
}

// A project can have several jobs under its id, such as a FLAC and an M4A conversion, so the
// target path picks the one to remove. Entries with the same key lie side by side, which is why
// the walk ends at the first other key.
void ShellState::forgetMediaJob(const QString& projectId, const QString& target) {
    for (auto it = m_mediaJobs.find(projectId); it != m_mediaJobs.end() && it.key() == projectId; ++it)
        if (it->first == target) {
            m_mediaJobs.erase(it);
            return;
        }
}

void ShellState::reportJobError(const QString& message) {
    LogMan::app().error(message);
    m_port.showErrorAlert(message);
}

void ShellState::runFlacExportJob(const RProject& project, const QString& projectId, const QString& source) {
    runConversionJob(project, projectId, source, AudioExportFormat::flac);
}

void ShellState::runM4aExportJob(const RProject& project, const QString& projectId, const QString& source) {
    runConversionJob(project, projectId, source, AudioExportFormat::m4a);
}

// Offers the converted file for saving, converting it first if needed. The result stays in the
// project's folder under a fixed name, so a second export of the same format goes straight to the
// save panel.
void ShellState::runConversionJob(const RProject& project, const QString& projectId, const QString& source,
                                  AudioExportFormat format) {
    const bool flac = format == AudioExportFormat::flac;
    const QString target =
        QDir(projectFolderPath(projectId)).filePath(flac ? QStringLiteral("audio.flac") : QStringLiteral("audio.m4a"));
    const QString name = String::deletingPathExtension(project.fileName);
    // Only the same target counts as a double; FLAC and M4A of one project may be converted side
    // by side.
    for (const auto& job : m_mediaJobs.values(projectId))
        if (job.first == target) {
            LogMan::app().info(QStringLiteral("already converting ") + target);
            return;
        }
    // Asked after the running jobs, because a conversion under way may already have its target on
    // disk and must not be offered half written.
    if (QFileInfo::exists(target)) {
        m_global.services().port.saveCopyPanel(target, name, project);
        return;
    }
    // The converter reports "flac 12.3%" on its thread; the text is written on
    // the main thread, through the application object, which outlives the job.
    const MediaKit::ExtraStateWriter progress = [projectId](const std::optional<QString>& text) {
        if (auto* app = QCoreApplication::instance())
            QMetaObject::invokeMethod(
                app, [projectId, text] { modifyProject(projectId, [&](RProject& p) { p.extraState = text; }); },
                Qt::QueuedConnection);
    };
    const WorkHandle handle = m_global.services().runner.run(
        this,
        [flac, source, target, progress](const CancelToken& cancel) {
            // Tested on the worker when the job really starts, as the source may have gone while
            // it waited; the text thrown reaches the person through the result handler.
            if (!QFileInfo::exists(source))
                throw DomainError::text(Texts::textAudioFileNotExtract());
            VelkApp::makePath(QFileInfo(target).path());
            if (flac)
                MediaKit::wav2flac(source, target, progress, cancel);
            else
                MediaKit::wav2m4a(source, target, progress, cancel);
        },
        std::function<void(const WorkResult<void>&)>(
            [this, projectId, target, name, project](const WorkResult<void>& result) {
                forgetMediaJob(projectId, target);
                // Removes the progress text after success, failure and cancel alike, so no stale
                // percentage stays on the project.
                modifyProject(projectId, [](RProject& p) { p.extraState = std::nullopt; });
                // Comes before the success test, so that a cancelled conversion is not reported as
                // a failure.
                if (result.cancelled)
                    return;
                if (!result.succeeded()) {
                    reportJobError(result.error ? result.error->localizedDescription() : Texts::textCutAudioFail());
                    return;
                }
                if (QFileInfo::exists(target))
                    m_global.services().port.saveCopyPanel(target, name, project);
            }));
    m_mediaJobs.insert(projectId, {target, handle});
}

// Of several selected projects only the first is taken; the others are ignored without a message.
std::optional<RProject> ShellState::firstProjectWithExtractedAudio() {
    const QList<RProject> selected = m_global.selectedProjects();
    if (selected.isEmpty())
        return std::nullopt;
    return withExtractedAudio(selected.first());
}

// Gives the project back only if it has an extracted WAV. Live and text-based projects are refused
// with an alert that says why, while audio that is simply not there yet gives an empty result
// without one.
std::optional<RProject> ShellState::withExtractedAudio(const RProject& p) {
    if (p.fileKind == ProjectFileKind::stream) {
        m_port.showFailure(QString(), Texts::textStreamProjectHasNoExtra());
        return std::nullopt;
    }
    if (p.fileKind == ProjectFileKind::srt || p.fileKind == ProjectFileKind::fcpxml) {
        m_port.showFailure(QString(), Texts::textAudioFilesThatCannotBeExtractedFromTextBased());
        return std::nullopt;
    }
    // Callers read audioWavPath through a pointer without testing it again, and they rely on this
    // check for that.
    if (!p.audioWavPath())
        return std::nullopt;
    return p;
}

// The extracted audio is a WAV already, so it is offered for saving without a conversion job.
void ShellState::saveExtractedAudioAsWav() {
    if (const auto p = firstProjectWithExtractedAudio())
        m_global.services().port.saveCopyPanel(*p->audioWavPath(), String::deletingPathExtension(p->fileName), *p);
}

void ShellState::exportExtractedAudio(AudioExportFormat format) {
    if (const auto p = firstProjectWithExtractedAudio())
        runConversionJob(*p, p->projectId, *p->audioWavPath(), format);
}

void ShellState::exportProjectAudio(const QString& projectId, const QString& format) {
    const auto project = ObjectStore::object<RProject>(projectId);
    if (!project)
        return;
    // Handled before the check for extracted audio, so MP3 export does not pass through
    // withExtractedAudio and its alerts.
    if (format == QLatin1String("mp3")) {
        m_global.exportExtractedAudioAsMp3(*project);
        return;
    }
    const auto p = withExtractedAudio(*project);
    if (!p)
        return;
    // The names are matched exactly, in lower case; "WAV" or an unknown format does nothing.
    if (format == QLatin1String("wav"))
        m_global.services().port.saveCopyPanel(*p->audioWavPath(), String::deletingPathExtension(p->fileName), *p);
    else if (format == QLatin1String("flac"))
        runConversionJob(*p, p->projectId, *p->audioWavPath(), AudioExportFormat::flac);
    else if (format == QLatin1String("m4a"))
        runConversionJob(*p, p->projectId, *p->audioWavPath(), AudioExportFormat::m4a);
}

// Copies one address to a line from the URL projects in the selection. The toast counts the
// addresses and not the rows: five rows with two URL projects among them report 2.
void ShellState::copySelectedProjectURLs() {
    QStringList addresses;
    for (const RProject& p : m_global.selectedProjects())
        if (p.fileKind == ProjectFileKind::url)
            addresses.append(p.url);
    m_port.copyToClipboard(addresses.join(QLatin1Char('\n')));
    showToast(QStringLiteral("✅ ") + QString::number(addresses.size()) + QLatin1Char(' ') + Texts::textUrlsCopied());
}
