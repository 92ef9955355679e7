// SPDX-License-Identifier: GPL-3.0-or-later
#include "recording/RecordViewModel.h"

#include "engines/whisper/WhisperIngressAggregator.h"
#include "media/MediaKit.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/objectstore/ObjectStoreError.h"
#include "platform/objectstore/StoreReserve.h"
#include "platform/settings/SettingsStore.h"
#include "recording/FragmentedRecording.h"
#include "recording/LiveEngine.h"
#include "recording/RecordPort.h"
#include "recording/RecordWhisperFeed.h"
#include "recording/RecordWriter.h"
#include "settings/SettingsKeys_General.h"
#include "shared/LogMan.h"
#include "shared/StoreFailure.h"
#include "texts/Texts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>

#include <cmath>
#include <exception>

void RecordViewModel::stopRecording() {
    // A second press of the stop (a double click, a repeated key, the tray
    // after a button) finds the stop under way or done and adds nothing: the
    // writer is finished once, and a press meant for Stop never starts anew.
    // The press still counts as asked: a restart waiting for this stop to
    // finish (the realtime client's, after a lost connection) does not follow.
    ++m_stopsAsked;
    if (m_streamState == StreamState::stopping)
        return;
    stopStreamAppRecording();
    stopRecordTimer();
    if (engine == TranscribeEngine::deepgram && SettingsStore::read(SettingsKey::enable_analytics))
        m_services.port.trackEvent(QStringLiteral("DG Stream Finish"), {});
    endKeepAwake();
    // The context goes with the stop, and so does the name of its model: the
    // next start loads it again instead of finding no context.
    m_whisper.reset();
    usingAIModelKey.reset();
}

void RecordViewModel::captureStopped(const QString& reason) {
    QPointer<RecordViewModel> self(this);
    QMetaObject::invokeMethod(
        qApp,
        [self, reason] {
            LogMan::app().error(QStringLiteral("the capture stopped: ") + reason);
            if (!self || self->m_isResReleased || self->m_streamState != StreamState::capturing)
                return;
            // The whole stop, not only the capture's: the clock and the
            // keep-awake end with it, and what was recorded is kept.
            self->stopRecording();
            self->m_services.port.showError(Texts::textTheRecordingStopped1().arg(reason));
        },
        Qt::QueuedConnection);
}

void RecordViewModel::stopStreamAppRecording() {
    LogMan::app().info(QStringLiteral("stream stop app recording"));
    // Stopping the capture first: once it returns nothing more is appended,
    // so the writer's inputs are marked finished behind every queued append.
    const bool wasRecording = m_recording.load();
    if (m_capture)
        m_capture->stop();
    m_capture.reset();
    m_recording = false;
    // The second click of a double click, or a key's repeat, lands on the
    // stopping control while this runs, however soon the file is written.
    m_stopStored = false;
    if (wasRecording)
        m_stopHold.start();
    setStreamState(StreamState::stopping);
    stopTime = m_services.clock.now();
    isDisableOptionForm = false;
    // Windows still queued for whisper.cpp end without a row.
    stopWhisperChunker();
    {
        std::lock_guard lock(m_feedMutex);
        m_whisperAggregator.reset();
    }
    LogMan::app().debug(QStringLiteral(u"🎬 [Stop] Resetting session times - audioStartTime: ") +
                        QString::number(m_audioStartTime.load()) + QStringLiteral(" -> 0"));
    m_audioStartTime = 0;
    if (m_writer && streamAudioSaveURL) {
        std::shared_ptr<RecordWriter> writer = m_writer;
        writer->markInputsFinished();
        QPointer<RecordViewModel> self(this);
        writer->finishWriting([self, writer](bool ok) {
            QMetaObject::invokeMethod(
                qApp,
                [self, writer, ok] {
                    if (self)
                        self->finishWriting(writer, ok);
                },
                Qt::QueuedConnection);
        });
    } else {
        LogMan::app().debug(QStringLiteral(u"🎬 [Stop] Cleaning up audio-only writers (no writers found)"));
        clearWriters();
        settleStop();
    }
    stopLiveEngine();
}

void RecordViewModel::finishWriting(std::shared_ptr<RecordWriter> writer, bool ok) {
    // A released session (its project deleted, its window closed) writes
    // nothing more.
    if (m_isResReleased || writer != m_writer)
        return;
    // A file renamed or put back from outside is kept and listed where its
    // bytes are now.
    if (const std::optional<WrittenFileChange>& change = writer->fileChange(); change && streamAudioSaveURL)
        streamAudioSaveURL = change->path;
    if (ok && mixThenStore(writer))
        return;
    storeFinishedFile(writer, ok);
}

std::optional<double> RecordViewModel::recordedDuration(bool ok) const {
    if (!streamAudioSaveURL)
        return std::nullopt;
    const QString& path = *streamAudioSaveURL;
    if (QFileInfo(path).size() <= 0)
        return std::nullopt;
    // A file cut short by a failed write is as long as what can be read of it.
    const double seconds = ok ? MediaKit::mediaDuration(path) : FragmentedRecording::readableSeconds(path);
    if (!std::isfinite(seconds) || seconds <= 0)
        return std::nullopt;
    return seconds;
}

void RecordViewModel::storeFinishedFile(std::shared_ptr<RecordWriter> writer, bool ok) {
    if (m_isResReleased || writer != m_writer)
        return;
    const std::optional<WrittenFileChange> change = writer->fileChange();
    // A row that goes takes its file with it when the bytes are the
    // program's own (put back, or cut where it wrote them); a file the
    // person moved stays where they put it.
    const auto dropFile = [&] {
        if (change && currentRStream)
            currentRStream->url =
                change->kind == WrittenFileChange::Kind::removed || change->path == currentRStream->url ? change->path
                                                                                                        : QString();
        deleteRecordFile();
    };
    bool empty = false;
    if (!ok && project.recordSource == RecordSource::app && streamAudioSaveURL &&
        !QFileInfo::exists(*streamAudioSaveURL)) {
        // The screen writer left no file on the disk: the row goes, as nothing was recorded.
        LogMan::app().debug(QStringLiteral(u"🎬 [Stop] Cleaning up writers after failed save"));
        dropFile();
        empty = true;
    } else if (const std::optional<double> duration = recordedDuration(ok);
               streamAudioSaveURL && currentRStream && !duration) {
        // Stopped before any sound reached the file: a file that cannot be
        // played is not listed, and the user learns why.
        dropFile();
        empty = true;
    } else if (streamAudioSaveURL && currentRStream) {
        const QString path = *streamAudioSaveURL;
        const qint64 id = currentRStream->id;
        // Written even on the disk that filled, in the room kept for it: the
        // file's row shows the recording as long as it is.
        try {
            ObjectStore::writeEnding([&](WriteTxn& t) { updateRecordFile(t, id, path, *duration); });
        } catch (const ObjectStoreError& e) {
            LogMan::app().error(QStringLiteral("Failed to update the recorded file: ") + e.message());
            StoreFailure::tell(e);
        } catch (const std::exception& e) {
            LogMan::app().error(QStringLiteral("Failed to update the recorded file: ") + QString::fromUtf8(e.what()));
        }
        LogMan::app().debug(QStringLiteral(u"🎬 [Stop] Cleaning up audio-only writers after successful save"));
    } else {
        LogMan::app().debug(QStringLiteral(u"🎬 [Stop] Cleaning up audio-only writers after failed save"));
    }
    const std::optional<QString> folder =
        streamAudioSaveURL ? std::optional(QDir::toNativeSeparators(QFileInfo(*streamAudioSaveURL).absolutePath()))
                           : std::nullopt;
    clearWriters();
    settleStop();
    // What was written is kept and listed; the user learns it is not whole.
    // A file without sound was not kept: the user learns that instead, unless
    // a full disk is why.
    const std::optional<QString> failure = writer->failure();
    if (failure && isDiskFullFailure(*failure) && folder)
        m_services.port.showError(Texts::textTheDiskIsFullSoTheRecordingStoppedWhatWasRec().arg(*folder));
    else if (change && (!empty || change->kind != WrittenFileChange::Kind::renamed))
        tellFileChange(*change, empty);
    else if (empty)
        m_services.port.showError(Texts::textTheRecordingWasTooShortToHoldAnySoundNoFileW());
    else if (failure)
        m_services.port.showError(Texts::textTheRecordingFileCouldNotBeWritten1().arg(*failure));
}

void RecordViewModel::tellFileChange(const WrittenFileChange& change, bool empty) {
    const QString path = QDir::toNativeSeparators(change.path);
    switch (change.kind) {
    case WrittenFileChange::Kind::renamed:
        m_services.port.showError(Texts::textTheRecordingFileWasRenamedTo1WhileItWasRecor().arg(path));
        break;
    case WrittenFileChange::Kind::removed:
        if (change.failure)
            m_services.port.showError(Texts::textTheRecordingFileWasRemovedWhileItWasBeingRec().arg(*change.failure));
        else if (empty)
            m_services.port.showError(Texts::textTheRecordingWasTooShortToHoldAnySoundNoFileW());
        else if (change.fromTrash)
            m_services.port.showError(Texts::textTheRecordingFileWasMovedToTheTrashWhileItWas().arg(path));
        else
            m_services.port.showError(Texts::textTheRecordingFileWasRemovedWhileItWasRecorded().arg(path));
        break;
    case WrittenFileChange::Kind::cut:
        if (empty)
            m_services.port.showError(Texts::textTheRecordingFileWasEmptiedOrCutOutsideThePro());
        else
            m_services.port.showError(Texts::textTheRecordingFile1WasEmptiedOrCutOutsideThePr().arg(path));
        break;
    }
}

void RecordViewModel::settleStop() {
    m_stopStored = true;
    if (!m_stopHold.isActive())
        setStreamState(StreamState::finished);
    tellRefusedLiveResults();
}

void RecordViewModel::clearWriters() {
    m_writer.reset();
    streamAudioSaveURL.reset();
}

void RecordViewModel::stopLiveEngine() {
    if (!m_engineRunning)
        return;
    m_engineRunning = false;
    if (LiveEngine* live = liveEngine())
        live->stop(*this);
}

// ---- The recording clock -------------------------------------------------------------------------

void RecordViewModel::startRecordTimer() {
    m_timer.stop();
    recordedTimeStart = m_services.clock.now();
    recordedTime = 0.0;
    m_timer.start();
    ObjectStore::write([&](WriteTxn& t) {
        t.modify<RTask>(task.taskId, [](RTask& stored) { stored.streamState = TaskStreamState::recording; });
    });
    emit changed();
}

void RecordViewModel::stopRecordTimer() {
    m_timer.stop();
    recordedTime.reset();
    recordedTimeStart.reset();
    // The stop goes on whatever the store says: the recording's end is told
    // where its file's row is written.
    try {
        ObjectStore::writeEnding([&](WriteTxn& t) {
            t.modify<RTask>(task.taskId, [](RTask& stored) { stored.streamState = TaskStreamState::inited; });
        });
    } catch (const ObjectStoreError& e) {
        LogMan::app().error(QStringLiteral("the end of the recording's task was not stored: ") + e.message());
    }
    emit changed();
}

// ---- Release -----------------------------------------------------------------------------------

void RecordViewModel::releaseResources() {
    if (m_isResReleased || isReleasing)
        return;
    LogMan::app().trace(QStringLiteral(u"🧹 recordViewModel release resources"));
    isReleasing = true;
    m_timer.stop();
    m_stopHold.stop();
    if (m_capture)
        m_capture->stop();
    m_capture.reset();
    m_recording = false;
    // A stop still finishing the file leaves it as it finds it.
    if (m_writer)
        m_writer->abandonFile();
    m_writer.reset();
    streamAudioSaveURL.reset();
    {
        std::lock_guard lock(m_feedMutex);
        m_whisperAggregator.reset();
    }
    // Work already queued on the whisper.cpp worker ends, storing nothing,
    // before the context goes.
    stopWhisperChunker();
    m_whisperQueue->drain();
    m_whisper.reset();
    stopLiveEngine();
    endKeepAwake();
    availableContent.reset();
    availableApps.clear();
    selectedApp.reset();
    taskEditorViewModel = nullptr;
    transcript.clear();
    tinyViewSessionRows.clear();
    try {
        reloadProject();
        const QList<qint64> keys = project.streams.keys();
        ObjectStore::write([&](WriteTxn& t) {
            for (qint64 key : keys)
                t.modify<RFile>(key, [](RFile& stored) {
                    if (stored.state != RFileState::inited)
                        stored.state = RFileState::inited;
                });
        });
    } catch (const std::exception& e) {
        LogMan::app().error(QStringLiteral("Failed to update file states in releaseResources: ") +
                            QString::fromUtf8(e.what()));
    }
    m_isResReleased = true;
    LogMan::app().trace(QStringLiteral(u"🧹 recordViewModel release resources completed"));
    emit released();
}
