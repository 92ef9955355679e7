// SPDX-License-Identifier: GPL-3.0-or-later
#include "quickcut/QuickCutViewModel.h"

#include "media/MediaKit.h"
#include "platform/settings/SettingsStore.h"
#include "quickcut/QCMediaInfo.h"
#include "quickcut/QCSessionFolder.h"
#include "quickcut/QCSessionPlayer.h"
#include "quickcut/QCWavPreparation.h"
#include "settings/SettingsKeys_MediaTools.h"
#include "shared/LogMan.h"
#include "texts/Texts.h"
#include "velkkit/DomainError.h"
#include "velkkit/FileWrite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

namespace {

// Runs a QuickCut session from taking in a media file to restoring and saving its cuts, and passes
// key actions on to the editor and the player. addMedia and openFromProject go through
// checkIntake; startMedia then drops what belonged to the earlier media, opens the player and
// starts prepareWav. The background work ends in wavPrepared, which gives the editor the duration
// before the cuts are restored. A generation number marks each preparation, so that a late result
// of an earlier one is ignored. Saving, and restoring from chunks.txt, depend on m_sessionFolder,
// which sessionFolder fills.
QString cacheProblemText(QCSessionFolder::CacheFolderState state, const std::optional<QString>& folder) {
    switch (state) {
    case QCSessionFolder::CacheFolderState::missing:
        return Texts::textPleaseSetupTheQuickCutCache() + QStringLiteral(" [") +
               Texts::textMissing1().arg(folder.value_or(QString())) + u']';
    case QCSessionFolder::CacheFolderState::notWritable:
        return Texts::textPleaseSetupTheQuickCutCache() + QStringLiteral(" [") +
               Texts::textNotWritable1().arg(folder.value_or(QString())) + u']';
    // Reached for notSet, where there is no path to show in brackets.
    default:
        return Texts::textPleaseSetupTheQuickCutCache();
    }
}

// The session's own files, read back by the next session: a failure is logged for the log's reader.
void writeTextFile(const QString& path, const QString& text) {
    if (const auto failure = FileWrite::writeText(path, text))
        LogMan::app().error(failure->text());
}

} // namespace

// Takes the project's media path and chunk lock, but opens nothing; that waits for
// openFromProject.
QuickCutViewModel::QuickCutViewModel(WorkRunner runner, std::optional<QCProjectSource> project, QObject* parent)
    : QObject(parent), m_runner(runner), m_project(std::move(project)) {
    m_zoom = SettingsStore::read(SettingsKey::waveformZoomLevel);
    m_showManual = SettingsStore::read(SettingsKey::quickcut_welcome_page);
    if (m_project) {
        m_mediaPath = m_project->mediaPath;
        m_editor.setChunksLocked(m_project->hasNormalChunks);
    }
    // Gives the history its first entry. It runs before the connections are made, so no signal of
    // this step reaches the session.
    m_editor.pushCutPointsHistory();
    connect(&m_editor, &QCCutPointEditor::saveRequested, this, &QuickCutViewModel::saveCutPointsFile);
    connect(&m_editor, &QCCutPointEditor::toastRequested, this, &QuickCutViewModel::toastRequested);
    connect(&m_editor, &QCCutPointEditor::alertRequested, this, &QuickCutViewModel::alertRequested);
}

QuickCutViewModel::~QuickCutViewModel() {
    // The preparation's result has nowhere to go any more; a running ffmpeg
    // is ended and its partial file removed by the preparation itself.
    m_wavWork.cancel();
    m_vadWork.cancel();
    // A running export ends its ffmpeg and removes its parts; no program
    // outlives the window.
    cancelExports();
    LogMan::app().trace(QStringLiteral("quickCutVM released"));
}

// The session does not delete the player. It may be null: the session tests the pointer before
// each use.
void QuickCutViewModel::setPlayer(QCSessionPlayer* player) {
    m_player = player;
    m_editor.setPlayer(player);
}

std::optional<QString> QuickCutViewModel::cacheFolder() {
    const auto url = SettingsStore::read(SettingsKey::quickcut_cache_folder);
    if (!url || url->isEmpty())
        return std::nullopt;
    // A value stored without a scheme, such as /tmp/cache, is not a local file URL, so its text is
    // used as the path unchanged.
    return url->isLocalFile() ? url->toLocalFile() : url->toString();
}

void QuickCutViewModel::storeCacheFolder(const QString& folder) {
    SettingsStore::write(SettingsKey::quickcut_cache_folder, std::optional<QUrl>(QUrl::fromLocalFile(folder)));
    LogMan::app().info(QStringLiteral("selected Quick cut cache folder ") + folder);
}

void QuickCutViewModel::selectCacheFolder(const QString& folder) {
    storeCacheFolder(folder);
    // Ends the state resetCacheFolder began. The manual stays shown; the signal tells that the
    // error behind it is gone.
    if (m_showFromError) {
        m_showFromError = false;
        emit manualChanged();
    }
}

// Sets the two flags directly, because showManual sends no signal when the manual is already
// shown, and the change to m_showFromError would go unnoticed.
void QuickCutViewModel::resetCacheFolder() {
    SettingsStore::write(SettingsKey::quickcut_cache_folder, std::optional<QUrl>());
    m_showFromError = true;
    m_showManual = true;
    emit manualChanged();
}

void QuickCutViewModel::showManual(bool shown) {
    if (m_showManual == shown)
        return;
    m_showManual = shown;
    emit manualChanged();
}

// Without a cache folder or media the answer is absent and silent; a folder that cannot be made
// also sends a warning, and resets the cache setting if asked. A failure leaves m_sessionFolder as
// it was, which is why startMedia clears it first.
std::optional<QString> QuickCutViewModel::sessionFolder(bool resetOnFailure) {
    const auto cache = cacheFolder();
    if (!cache || !m_mediaPath)
        return std::nullopt;
    QString reason;
    const auto folder = QCSessionFolder::ensure(*cache, *m_mediaPath, &reason);
    if (!folder) {
        emit warningRequested(Texts::textCreateProjectCacheFolderFai() + QStringLiteral(" \n\n ") + reason);
        if (resetOnFailure)
            resetCacheFolder();
        return std::nullopt;
    }
    m_sessionFolder = folder;
    return folder;
}

// Changes nothing in the session, so media that is refused leaves the current one in place.
bool QuickCutViewModel::checkIntake(const QString& mediaPath) {
    const auto cache = cacheFolder();
    const auto state = QCSessionFolder::checkCacheFolder(cache);
    if (state != QCSessionFolder::CacheFolderState::usable) {
        // The cache problem has a signal of its own, apart from the plain warning used for
        // unreadable media.
        emit cacheFolderProblem(cacheProblemText(state, cache));
        return false;
    }
    if (const auto reason = QCSessionFolder::unreadableReason(mediaPath)) {
        emit warningRequested(MediaKit::error(MediaKit::cannotReachMedia,
                                              Texts::textCantAccessMediaFile() + QStringLiteral(" [") + *reason + u']')
                                  .localizedDescription());
        return false;
    }
    return true;
}

bool QuickCutViewModel::addMedia(const QStringList& paths) {
    if (paths.isEmpty())
        return false;
    // Only the first path is used. It is made absolute because later steps, the session folder's
    // digest among them, work from the stored path.
    const QString path = QFileInfo(paths.first()).absoluteFilePath();
    if (!checkIntake(path))
        return false;
    // A project's path is set in the constructor, so media added to such a session counts as a
    // replacement even before the project's own was opened.
    startMedia(path, m_mediaPath.has_value());
    return true;
}

bool QuickCutViewModel::openFromProject() {
    if (!m_project)
        return false;
    const QString path = QFileInfo(m_project->mediaPath).absoluteFilePath();
    if (!checkIntake(path))
        return false;
    // Passes false, so clearForNewMedia is not called on the editor after the constructor has set
    // the project's chunk lock.
    startMedia(path, false);
    return true;
}

void QuickCutViewModel::startMedia(const QString& mediaPath, bool replacing) {
    setWavState(CutMediaWavState::notProcess);
    m_mediaPath = mediaPath;
    // Cleared before the editor is: without a folder and with the duration at -1,
    // saveCutPointsFile writes nothing, so emptying the editor cannot overwrite the old media's
    // chunks.txt.
    m_sessionFolder.reset();
    m_mediaWavPath.reset();
    m_mediaDuration = -1;
    // What the last export wrote belongs to the media it cut.
    if (!m_resultNotice.isEmpty() || !m_resultFolder.isEmpty()) {
        m_resultNotice.clear();
        m_resultFolder.clear();
        emit actionStateChanged();
    }
    if (replacing)
        m_editor.clearForNewMedia();
    // Also outdates a running scan and a delayed commit of found cuts, which would otherwise land
    // in the new media.
    resetVADAnalytics();
    if (m_player)
        m_player->open(mediaPath);
    emit mediaChanged();
    // Returns once the work is handed to the runner; the media information is loaded while the WAV
    // is still being made.
    prepareWav();
    loadMediaInfo();
    showManual(false);
}

void QuickCutViewModel::retryWav() {
    // The intake is checked again because the media or the cache folder may have changed since the
    // failure. If it is refused, the state stays failed and another retry is possible.
    if (m_mediaPath && m_wavState == CutMediaWavState::failed && checkIntake(*m_mediaPath))
        prepareWav();
}

void QuickCutViewModel::setWavState(CutMediaWavState state) {
    if (m_wavState == state)
        return;
    m_wavState = state;
    emit wavStateChanged();
}

// Starts the preparation afresh: cancels the one before, clears its error and progress, and hands
// the conversion to the runner. The outcome arrives in wavPrepared.
void QuickCutViewModel::prepareWav() {
    m_wavWork.cancel();
    // Both callbacks below carry this number, so a result of the preparation before cannot change
    // the state of this one.
    const int generation = ++m_wavGeneration;
    m_wavError.clear();
    m_wavErrorCode = 0;
    m_wavExtractPercent = 0;
    // Silence detection starts only with a path here, so none can begin while the WAV is being
    // made.
    m_mediaWavPath.reset();
    setWavState(CutMediaWavState::extractingWav);
    emit wavProgressChanged();
    const auto folder = sessionFolder();
    // Ends at failed, from which retryWav can start again. The cuts are restored all the same,
    // since a project brings its own without a folder.
    if (!folder || !m_mediaPath) {
        m_wavError = Texts::textCreateProjectCacheFolderFai();
        setWavState(CutMediaWavState::failed);
        restoreCutPoints();
        return;
    }
    const QString media = *m_mediaPath;
    // The name can be fixed because each media file has its own folder. A later session finds the
    // file there and skips the conversion.
    const QString wav = QDir(*folder).filePath(QStringLiteral("audio.wav"));
    // The duration is measured first; progress is read against it.
    auto duration = std::make_shared<std::atomic<double>>(-1);
    // The work gets copies of the paths and shares the duration through a pointer, so it reads no
    // member of the session.
    m_wavWork = m_runner.run(
        this,
        [media, wav, duration](const CancelToken& cancel, const Progress& progress) {
            *duration = MediaKit::mediaDuration(media);
            return QCWavPreparation::prepare(
                media, wav,
                [&progress, duration](double ms) {
                    // Milliseconds against seconds: 30000 ms of a 120 s media give 0.25. Without a
                    // known duration no progress is reported, which also avoids dividing by zero.
                    if (*duration > 0)
                        progress(ms / 1000.0 / *duration);
                },
                cancel);
        },
        std::function<void(const WorkResult<double>&)>([this, generation, wav](const WorkResult<double>& result) {
            if (generation != m_wavGeneration)
                return;
            // Set before wavPrepared announces wavDone, so that a listener to the state already
            // finds the path.
            if (result.succeeded())
                m_mediaWavPath = wav;
            wavPrepared(result);
        }),
        [this, generation](double fraction) {
            if (generation != m_wavGeneration)
                return;
            // The converted time can run slightly past the measured duration; the clamp keeps the
            // value from 0 to 1.
            m_wavExtractPercent = std::clamp(fraction, 0.0, 1.0);
            emit wavProgressChanged();
        });
}

void QuickCutViewModel::wavPrepared(const WorkResult<double>& result) {
    if (result.succeeded()) {
        m_mediaDuration = *result.value;
        m_wavExtractPercent = 1;
        // The editor needs the duration before restoreCutPoints brings the cuts in below.
        m_editor.mediaReady(m_mediaDuration);
        emit wavProgressChanged();
        setWavState(CutMediaWavState::wavDone);
    } else {
        // A failure without an error object gets the general text and code, so that the failed
        // state always has a reason to show.
        m_wavError = result.error ? result.error->localizedDescription() : Texts::textExtractMediaToWavFail();
        m_wavErrorCode = result.error ? result.error->code() : MediaKit::wavConversionFailed;
        LogMan::app().error(m_wavError);
        setWavState(CutMediaWavState::failed);
    }
    // Runs after a failure too, so that stored cuts appear even without a waveform. The duration
    // is then still -1, and saving stays off.
    restoreCutPoints();
}

// Picks one source for the cuts: the project's chunk records, else its stored text, else
// chunks.txt in the session folder.
void QuickCutViewModel::restoreCutPoints() {
    if (m_project && m_project->chunkMode) {
        if (!m_project->undeletedChunks.isEmpty())
            m_editor.restoreFromChunkRecords(m_project->undeletedChunks);
        // Returns even when there are no records, so that an old chunks.txt cannot put cuts into a
        // project that works by chunks.
        return;
    }
    std::optional<QString> text;
    if (m_project && m_project->qcConf) {
        text = m_project->qcConf;
    } else if (m_sessionFolder) {
        // If the file is missing or cannot be opened, the text stays absent and the editor is left
        // alone.
        QFile file(QDir(*m_sessionFolder).filePath(QStringLiteral("chunks.txt")));
        if (file.open(QIODevice::ReadOnly))
            text = QString::fromUtf8(file.readAll());
    }
    if (text)
        m_editor.restoreFromText(*text);
}

void QuickCutViewModel::saveCutPointsFile() {
    // The duration is positive only after a successful preparation; until then the stored file
    // keeps its cuts.
    if (!m_sessionFolder || m_mediaDuration <= 0)
        return;
    const QString path = QDir(*m_sessionFolder).filePath(QStringLiteral("chunks.txt"));
    writeTextFile(path, m_editor.cutPointsText());
}

// Fills the information lines first and then writes README.md. Failures to probe are only logged,
// and the early returns before the assignment leave the lines as they were.
void QuickCutViewModel::loadMediaInfo() {
    if (!m_mediaPath)
        return;
    const QString media = *m_mediaPath;
    // ffprobe would wait for ever on a FIFO put where the media was.
    if (QCSessionFolder::unreadableReason(media))
        return;
    const auto probe = MediaKit::probeMediaJSON(media);
    if (!probe) {
        LogMan::app().error(QStringLiteral("can't get media base info ") + media);
        return;
    }
    const auto lines = QCMediaInfo::probeLines(*probe);
    if (!lines) {
        LogMan::app().error(QStringLiteral("media streams count is zero ") + media);
        return;
    }
    // Published before the cache folder is looked at, so the lines show even when no README.md can
    // be written.
    m_probeInfos = *lines;
    emit probeInfosChanged();
    if (!cacheFolder())
        return;
    // With true, a session folder that cannot be made also clears the cache setting and brings the
    // manual back.
    const auto folder = sessionFolder(true);
    if (!folder)
        return;
    const QString readMe = QDir(*folder).filePath(QStringLiteral("README.md"));
    LogMan::app().info(QStringLiteral("README.md write to ") + readMe);
    writeTextFile(readMe, QCMediaInfo::readMeText(media, *probe));
}

// Stores the level for later sessions, then has the strip redrawn before the editor scrolls to the
// playhead. stepWaveformZoom looks the level up by exact equality, so it should be one of
// m_zoomLevels.
void QuickCutViewModel::setWaveformZoomLevel(double level) {
    m_zoom = level;
    SettingsStore::write(SettingsKey::waveformZoomLevel, level);
    emit zoomChanged();
    emit zoomRedrawRequested();
    m_editor.scrollToPlayheadSoon();
}

void QuickCutViewModel::stepWaveformZoom(bool down) {
    const qsizetype at = m_zoomLevels.indexOf(m_zoom);
    if (at < 0)
        return;
    // Moves one place in the list. From the first level, down gives -1 and nothing happens; the
    // last level ends the way up in the same manner.
    const qsizetype to = down ? at - 1 : at + 1;
    if (to < 0 || to >= m_zoomLevels.size())
        return;
    setWaveformZoomLevel(m_zoomLevels[to]);
}

// Works like the zoom steps: one place along m_speeds, stopping at both ends.
void QuickCutViewModel::stepPlaybackSpeed(bool slower) {
    const qsizetype at = m_speeds.indexOf(m_speed);
    if (at < 0)
        return;
    const qsizetype to = slower ? at - 1 : at + 1;
    if (to < 0 || to >= m_speeds.size())
        return;
    setPlaybackSpeed(m_speeds[to]);
}

void QuickCutViewModel::setPlaybackSpeed(double speed) {
    // A speed outside the list is ignored, which keeps m_speed a value that stepPlaybackSpeed can
    // find.
    if (!m_speeds.contains(speed))
        return;
    m_speed = speed;
    // Without a player the speed is still kept and announced.
    if (m_player)
        m_player->setSpeed(m_speed);
    emit speedChanged();
}

void QuickCutViewModel::changePlayPosition(const QString& text) {
    LogMan::app().info(QStringLiteral("change play pos to ") + text);
    TimePosition at;
    try {
        at = MediaKit::parseTimecode(text.trimmed());
    } catch (const DomainError&) {
        // Returns before the focus request, so that the focus is not taken from the field while
        // the text still needs correcting.
        emit warningRequested(Texts::textSubtitleTimeFormatError());
        return;
    }
    // While a file loads the seek is skipped, yet the focus still goes back to the key catcher.
    if (m_player && !m_player->isFileLoading())
        m_player->seekToSeconds(at.inSeconds());
    emit focusKeyCatcherRequested();
}

// Returns false for none alone, which tells the caller that the key was not used. The other
// operations count as handled even when they had no effect, such as play without a player.
bool QuickCutViewModel::handleKey(const QCKeyMap::Action& action) {
    using O = QCKeyMap::Operation;
    switch (action.operation) {
    case O::none:
        return false;
    // Uses up the key without doing anything, so that it does not go on to other handlers.
    case O::swallow:
        break;
    case O::togglePlay:
        if (m_player)
            m_player->togglePlayPause();
        break;
    case O::zoomIn:
        // The argument means down, so zooming in passes false and goes to the next entry of the
        // list.
        stepWaveformZoom(false);
        break;
    case O::zoomOut:
        stepWaveformZoom(true);
        break;
    case O::stepPlayhead:
        m_editor.stepPlayhead(action.step, action.dragCutPoint, action.jumpToCut);
        break;
    case O::selectNextChunk:
        m_editor.selectNextChunk();
        break;
    case O::escape:
        m_editor.escape();
        break;
    case O::toggleSelectedChunk:
        m_editor.toggleSelectedChunkProcess();
        break;
    case O::cut:
        m_editor.cutAtPlayhead();
        break;
    case O::redraw:
        // Asks for a redraw at the current zoom; the level and its stored value stay the same.
        emit zoomRedrawRequested();
        break;
    case O::redo:
        m_editor.redoCutPoints();
        break;
    case O::undo:
        m_editor.undoCutPoints();
        break;
    case O::selectChunkUnderPlayhead:
        m_editor.selectChunkUnderPlayhead();
        break;
    case O::moveSelectedCut:
        m_editor.moveSelectedCutToPlayhead();
        break;
    case O::deleteSelected:
        m_editor.deleteSelectedCutPoints();
        break;
    case O::faster:
        // The argument means slower, so false goes to the next entry of m_speeds.
        stepPlaybackSpeed(false);
        break;
    case O::slower:
        stepPlaybackSpeed(true);
        break;
    case O::toggleHelp:
        m_editor.setShowPopKBHelp(!m_editor.isShowPopKBHelp());
        break;
    case O::openMedia:
        // The session opens no dialog itself; a receiver of the signal does, and media chosen
        // there can come back through addMedia.
        emit openMediaRequested();
        break;
    case O::eraseAll:
        m_editor.eraseAllCutPoints();
        break;
    }
    return true;
}
