// SPDX-License-Identifier: GPL-3.0-or-later
#include "media/MediaCutting.h"
#include "media/MediaExports.h"
#include "media/MediaJoin.h"
#include "media/MediaKit.h"
#include "pipeline/GlobalViewModel.h"
#include "pipeline/PipelinePort.h"
#include "platform/objectstore/ObjectStore.h"
#include "shared/LogMan.h"
#include "subtitles/Subtitles.h"
#include "texts/Texts.h"
#include "velkkit/DomainError.h"
#include "velkkit/StringExt.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QUrl>

namespace {

// The row's audio ready to cut from: a recording's CAF is converted first.
// None when there is nothing to cut from.
std::optional<QString> cuttableAudio(const RSubtitle& row, const CancelToken& cancel) {
    // Starts as the row's own audio path and is replaced only when a CAF is converted, so other
    // formats are cut from directly.
    auto audio = row.audioFilePath();
    if (!audio)
        return std::nullopt;
    // The extension is lowered first, so a name ending in .CAF is converted too. When the
    // conversion gives nothing, audio still names the CAF, and the existence check below decides
    // whether the cut goes on with it.
    if (GlobalViewModel::fullPathExtension(*audio).toLower() == QStringLiteral("caf")) {
        if (const auto wav = MediaKit::extractSandboxCaf2Wav(*audio, cancel))
            audio = wav;
    }
    if (!QFileInfo::exists(*audio))
        return std::nullopt;
    return audio;
}

// Cuts the rows' missing clips in order; the clips that exist afterwards. A
// cut that throws ends the whole job.
QStringList cutClips(const QList<RSubtitle>& rows, const CancelToken& cancel) {
    // A row without a clip path or without usable audio is passed over and does not fail the job,
    // so the result can be shorter than rows, or empty.
    QStringList clips;
    for (const RSubtitle& row : rows) {
        const auto clip = row.clipAudioPath();
        if (!clip)
            continue;
        // A clip already on disk is reused, so a second run over the same rows cuts only what is
        // missing.
        if (!QFileInfo::exists(*clip)) {
            const auto audio = cuttableAudio(row, cancel);
            if (!audio)
                continue;
            MediaKit::cutStWav(row.t0, row.t1, *audio, *clip, cancel);
        }
        // Looked up again after the cut, because cutStWav's outcome is not read here: a clip
        // counts once its file is there.
        if (QFileInfo::exists(*clip))
            clips.append(*clip);
    }
    return clips;
}

// Writes milliseconds with dots between the parts, since the text goes into a file name, where
// some systems refuse colons. 3725500 ms gives 01.02.05.500.
QString stampText(qint64 ms) {
    const auto t = Subtitles::Time::fromSeconds(double(ms) / 1000.0);
    return QString::asprintf("%02d.%02d.%02d.%03d", int(t.hour), int(t.minute), int(t.second), int(t.millisecond));
}

} // namespace

// Gives the extension without its dot and in the case it was written in. The double archive
// endings are tried first, so a.tar.gz gives tar.gz and not gz; that comparison is case-sensitive,
// so a.TAR.GZ gives GZ.
QString GlobalViewModel::fullPathExtension(const QString& path) {
    for (const QString& archive :
         {QStringLiteral("tar.gz"), QStringLiteral("tar.bz"), QStringLiteral("tar.bz2"), QStringLiteral("tar.xz")})
        if (path.endsWith(QLatin1Char('.') + archive))
            return archive;
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    // A dot before the last slash belongs to a folder: in /a.b/file the dot is at 2 and the slash
    // at 4, so the extension is empty.
    if (dot < 0 || slash > dot)
        return QString();
    return path.mid(dot + 1);
}

QString GlobalViewModel::clipsRangeText(const RSubtitle& first, const RSubtitle& last) {
    return stampText(first.t0) + QLatin1Char('-') + stampText(last.t1);
}

// The project is read from the store for the suggested name; when it is no longer there, no panel
// opens and nothing is reported.
void GlobalViewModel::saveClipCopy(const RSubtitle& row, const QString& clipPath) {
    const auto project = ObjectStore::object<RProject>(row.projectId);
    if (!project)
        return;
    m_services.port.saveCopyPanel(clipPath, clipCopyName(*project, row), *project);
}

// Offers the clips for saving. One row goes through saveClipCopy, after a cut when its clip is
// missing; several rows are cut on the runner and passed to offerMergedClips. The rows are
// captured by value because the job outlives this call.
void GlobalViewModel::playSubtitleAudioClips(const QList<RSubtitle>& rows) {
    if (rows.size() != 1) {
        if (rows.isEmpty())
            return;
        m_services.runner.run(
            this, [rows](const CancelToken& cancel) { return cutClips(rows, cancel); },
            std::function<void(const WorkResult<QStringList>&)>([this, rows](const WorkResult<QStringList>& result) {
                // After a job that did not succeed nothing is offered. Clips finished before that
                // stay on disk, where cutClips finds them next time.
                if (result.succeeded())
                    offerMergedClips(rows, *result.value);
            }));
        return;
    }
    const RSubtitle& row = rows.first();
    const auto clip = row.clipAudioPath();
    if (!clip)
        return;
    if (QFileInfo::exists(*clip)) {
        saveClipCopy(row, *clip);
        return;
    }
    LogMan::app().debug(QStringLiteral("audio clip not exist : ") + *clip);
    // A row that names no audio starts no job. Whether the named file exists is found out later,
    // by cuttableAudio on the runner.
    if (!row.audioFilePath())
        return;
    cutClipAndOffer(row);
}

// The caller must have checked that the row has a clip path, since both lambdas dereference it
// untested. The work's bool tells whether there was audio to cut from.
void GlobalViewModel::cutClipAndOffer(const RSubtitle& row) {
    m_services.runner.run(
        this,
        [row](const CancelToken& cancel) {
            const auto audio = cuttableAudio(row, cancel);
            if (!audio)
                return false;
            MediaKit::cutStWav(row.t0, row.t1, *audio, *row.clipAudioPath(), cancel);
            return true;
        },
        std::function<void(const WorkResult<bool>&)>([this, row](const WorkResult<bool>& result) {
            // Success is tested before the value is read. A false value, meaning no audio, ends
            // silently; only a cut that ran through and left no file is reported below.
            if (!result.succeeded() || !*result.value)
                return;
            const QString clip = *row.clipAudioPath();
            if (QFileInfo::exists(clip))
                saveClipCopy(row, clip);
            else
                m_services.port.reportError(
                    DomainError::text(Texts::textSubtitleAudioClipNotExi() + QLatin1Char(' ') + clip), std::nullopt,
                    true);
        }));
}

void GlobalViewModel::offerMergedClips(const QList<RSubtitle>& rows, const QStringList& clips) {
    if (clips.isEmpty())
        return;
    if (clips.size() == 1) {
        saveClipCopy(rows.first(), clips.first());
        return;
    }
    const QString range = clipsRangeText(rows.first(), rows.last());
    const QString merged = QDir(projectFolderPath(rows.first().projectId))
                               .filePath(QStringLiteral("clips_") + range + QStringLiteral(".wav"));
    // The name depends on the range alone, so an earlier merge of the same range lies at this
    // path. It is removed first so that the existence test after the merge cannot take the old
    // file for the new one.
    if (QFileInfo::exists(merged)) {
        QFile::remove(merged);
        LogMan::app().warning(QStringLiteral("merge audio file exist ") + merged + QStringLiteral(" auto delete now."));
    }
    // Copied because rows is a reference, which need not live until the merge calls back.
    const RSubtitle first = rows.first();
    MediaKit::concatenateAudioFiles(m_services.runner, merged, clips, [this, merged, first, range] {
        // The completion receives no result, so the merged file itself is the sign of success.
        if (!QFileInfo::exists(merged)) {
            m_services.port.reportError(DomainError::text(Texts::textMergeAudioFilesFail()), std::nullopt, true);
            return;
        }
        const auto project = ObjectStore::object<RProject>(first.projectId);
        if (!project)
            return;
        // For talk.mp4 with sid 3 the suggested name begins talk_F3_clips_, followed by the range;
        // without a sid it begins talk_clips_.
        QString name = String::deletingPathExtension(project->fileName);
        if (first.sid)
            name += QStringLiteral("_F") + QString::number(*first.sid);
        m_services.port.saveCopyPanel(merged, name + QStringLiteral("_clips_") + range, *project);
    });
}

// With several projects selected, only the first is exported.
void GlobalViewModel::exportExtractedAudioAsMp3() {
    const QList<RProject> chosen = selectedProjects();
    if (!chosen.isEmpty())
        exportExtractedAudioAsMp3(chosen.first());
}

// Stream and text-based projects are refused with a message before any work starts, while a
// missing WAV path ends silently. The rest runs on the runner, and the save panel opens from its
// callback.
void GlobalViewModel::exportExtractedAudioAsMp3(const RProject& p) {
    if (p.fileKind == ProjectFileKind::stream) {
        m_services.port.showFailure(QString(), Texts::textStreamProjectHasNoExtra());
        return;
    }
    if (p.fileKind == ProjectFileKind::srt || p.fileKind == ProjectFileKind::fcpxml) {
        m_services.port.showFailure(QString(), Texts::textAudioFilesThatCannotBeExtractedFromTextBased());
        return;
    }
    const auto source = p.audioWavPath();
    if (!source)
        return;
    const QString target = QDir(projectFolderPath(p.projectId)).filePath(QStringLiteral("audio.mp3"));
    const QString name = String::deletingPathExtension(p.fileName);
    const QString projectId = p.projectId;
    m_services.runner.run(
        this,
        [source = *source, target](const CancelToken& cancel) {
            // An audio.mp3 already in the folder is offered as it is. False tells the callback
            // that nothing was converted, so the stored project is left alone.
            if (QFileInfo::exists(target))
                return false;
            MediaKit::wav2mp3(source, target, {}, cancel);
            return true;
        },
        std::function<void(const WorkResult<bool>&)>(
            [this, target, name, projectId, project = p](const WorkResult<bool>& result) {
                // Tested before the failure branch, so a cancel shows no error.
                if (result.cancelled)
                    return;
                // A conversion that fails says so; the project's audio is untouched.
                if (!result.succeeded()) {
                    if (result.error)
                        m_services.port.reportError(*result.error, QStringLiteral("mp3 export"), true);
                    return;
                }
                if (*result.value)
                    ObjectStore::write([&](WriteTxn& t) {
                        t.modify<RProject>(projectId, [](RProject& stored) { stored.extraState = std::nullopt; });
                    });
                // Reached for a fresh file and for one found in place alike.
                if (QFileInfo::exists(target))
                    m_services.port.saveCopyPanel(target, name, project);
            }));
}

// Works like the mp3 export but hands the path to done and opens no panel. done gets the path, or
// none with the job's error, or none with no error when the job succeeded but the file is not
// there.
void GlobalViewModel::exportFlacAudio(
    const RProject& project,
    std::function<void(const std::optional<QString>&, const std::optional<DomainError>&)> done) {
    const QString target = QDir(projectFolderPath(project.projectId)).filePath(QStringLiteral("audio.flac"));
    const auto source = project.audioWavPath();
    const QString projectId = project.projectId;
    m_services.runner.run(
        this,
        [source, target](const CancelToken& cancel) {
            if (QFileInfo::exists(target))
                return false;
            // Asked only after the look for an existing file, so a FLAC made earlier is still
            // handed out when the project has no WAV path.
            if (!source)
                throw DomainError::text(Texts::textAudioFileNotExtract());
            MediaKit::wav2flac(*source, target, {}, cancel);
            return true;
        },
        std::function<void(const WorkResult<bool>&)>([target, projectId, done](const WorkResult<bool>& result) {
            if (!result.succeeded()) {
                done(std::nullopt, result.error);
                return;
            }
            if (*result.value)
                ObjectStore::write([&](WriteTxn& t) {
                    t.modify<RProject>(projectId, [](RProject& stored) { stored.extraState = std::nullopt; });
                });
            done(QFileInfo::exists(target) ? std::optional(target) : std::nullopt, std::nullopt);
        }));
}

// ---- The default input device --------------------------------------------------------------------

void GlobalViewModel::registerDefaultMicListener() {
    // Without a registration hook the flag stays down, so a later call can still register.
    if (isInitMicListener || !registerDefaultInputDeviceListener)
        return;
    // Raised before the registration, so that a second model made in the same
    // turn does not register a second watch.
    isInitMicListener = true;
    // The registered callback can outlive this model; the QPointer then reads as null and the
    // queued call does nothing.
    QPointer<GlobalViewModel> self(this);
    registerDefaultInputDeviceListener([self](const QString& id) {
        // Queued on qApp, so the model is touched on the main thread whichever thread reports the
        // change.
        QMetaObject::invokeMethod(
            qApp,
            [self, id] {
                if (!self)
                    return;
                // An empty id: devices changed while the server names no default.
                if (!id.isEmpty())
                    self->defaultInputMic = id;
                // Listeners hear of an empty id too, while defaultInputMic keeps the last device
                // named.
                emit self->defaultInputMicChanged(id);
            },
            Qt::QueuedConnection);
    });
    LogMan::app().trace(QStringLiteral(u"✅ Register default mic changed listener"));
}

// Collects the paths here, measures them on the runner, then stores the lengths in one write and
// reads the list again. Ids without a stored project are dropped.
void GlobalViewModel::readMediaLengths(const QStringList& projectIds) {
    QList<std::pair<QString, QString>> media;
    for (const QString& id : projectIds)
        if (const auto project = ObjectStore::object<RProject>(id))
            media.append({id, QUrl(project->fileUrl).toLocalFile()});
    if (media.isEmpty())
        return;
    using Lengths = QList<std::pair<QString, qint64>>;
    m_services.runner.run(
        this,
        [media](const CancelToken& cancel) {
            Lengths lengths;
            for (const auto& [id, path] : media) {
                // A cancel ends the loop without an error, so the lengths measured so far are
                // still returned.
                if (cancel.isCancelled())
                    break;
                // Seconds become whole milliseconds: 12.5 gives 12500.
                lengths.append({id, qint64(MediaKit::mediaDuration(path) * 1000.0)});
            }
            return lengths;
        },
        std::function<void(const WorkResult<Lengths>&)>([this](const WorkResult<Lengths>& result) {
            if (!result.value)
                return;
            ObjectStore::write([&](WriteTxn& t) {
                for (const auto& [id, ms] : *result.value)
                    if (ms > 0)
                        t.modify<RProject>(id, [ms](RProject& p) {
                            // Tested on the stored record inside the write, so a length set while
                            // the files were being measured is not overwritten.
                            if (p.audioAssetLen <= 0)
                                p.audioAssetLen = ms;
                        });
            });
            reloadProjects();
        }));
}
