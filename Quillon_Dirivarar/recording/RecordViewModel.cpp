// SPDX-License-Identifier: GPL-3.0-or-later
#include "recording/RecordViewModel.h"

#include "engines/whisper/WhisperIngressAggregator.h"
#include "pipeline/GlobalViewModel.h"
#include "pipeline/ProjectViewModel.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "recording/LiveEngine.h"
#include "recording/RecordPort.h"
#include "recording/RecordRowHost.h"
#include "recording/RecordWhisperFeed.h"
#include "recording/RecordWriter.h"
#include "recording/SessionMemory.h"
#include "recording/WhisperLiveChunker.h"
#include "settings/SettingsKeys_Live.h"
#include "settings/SettingsKeys_Transcription.h"
#include "shared/LogMan.h"
#include "texts/Texts.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QStyleHints>
#include <QTimer>

#include <algorithm>

// Binds one project and its live task to a recording session, then routes captured buffers to the
// file writer and on to speech recognition. The constructor settles the task, the stop-hold and
// one-second timers, and the microphone and screen listeners, so the model is ready before any
// capture begins. State changes go through setStreamState(), which tells the views. Audio takes
// another path: capturedAudio() runs on capture threads, converts each source separately and hands
// the samples to whisper or to the engine found by liveEngine(). Anything it must tell the user is
// queued back to the main thread.
RecordViewModel::RecordViewModel(RecordServices& services, const RProject& p, RecordWinMode mode, bool fromMainSidebar,
                                 QObject* parent)
    : QObject(parent), project(p), winMode(mode), isVMInitFromMainSidebar(fromMainSidebar), m_services(services),
      m_rowHost(std::make_unique<RowHost>(*this)), m_rowEvents(std::make_unique<RecordRowEvents>(*m_rowHost)),
      m_whisperFeed(std::make_shared<RecordWhisperFeed>()), m_whisperQueue(std::make_unique<SerialWorker>()) {
    auto latest = ObjectStore::resolve(project.latestTask);
    if (!latest) {
        // A live project always records into its live task; one that lost it gets a new one.
        LogMan::app().warning(QStringLiteral("live project without a latest task, creating its live task"));
        latest = ProjectViewModel::make(m_services.global.services(), project)
                     ->createStreamTask(SettingsStore::read(SettingsKey::latest_threads));
        // The project member is a value copy, so it is read again to pick up whatever creating the
        // task stored.
        reloadProject();
    }
    task = *latest;
    followLiveTranslate();
    m_winTransparent = SettingsStore::read(SettingsKey::tiny_win_transparent);
    m_winTransparentPercent = SettingsStore::read(SettingsKey::tiny_win_transparent_alpha);
    m_stopHold.setSingleShot(true);
    const auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    // Style hints need a GUI application; under a plain QCoreApplication the hold falls back to
    // 400 ms.
    m_stopHold.setInterval(gui ? QGuiApplication::styleHints()->mouseDoubleClickInterval() : 400);
    // The hold running out finishes a stop only if the file is already stored; otherwise the state
    // stays at stopping here.
    connect(&m_stopHold, &QTimer::timeout, this, [this] {
        if (m_stopStored && m_streamState == StreamState::stopping)
            setStreamState(StreamState::finished);
    });
    m_timer.setInterval(1000);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        recordedTime =
            recordedTimeStart ? std::optional<double>(*recordedTimeStart - m_services.clock.now()) : std::nullopt;
        emit changed();
    });
    // Later changes of the default input device choose it; the value at this
    // moment is not one of them.
    m_services.global.registerDefaultMicListener();
    m_seenDefaultMic = m_services.global.defaultInputMic;
    connect(&m_services.global, &GlobalViewModel::defaultInputMicChanged, this,
            [this](const QString& id) { inputDevicesChanged(id); });
    // A display plugged in or out: the displays offered, and the one chosen
    // when it went away, follow; a recording keeps its own.
    if (auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        const auto screensChanged = [this] {
            // Later: a screen is still being taken out of the list when it is told.
            QTimer::singleShot(0, this, [this] {
                // The state is tested when the deferred call runs, not when the signal came, so a
                // capture or release begun in between is respected. With this as the timer's
                // context, a destroyed model gets no call.
                if (!m_isResReleased && m_streamState != StreamState::capturing)
                    refreshShareableContent({});
            });
        };
        connect(gui, &QGuiApplication::screenAdded, this, screensChanged);
        connect(gui, &QGuiApplication::screenRemoved, this, screensChanged);
    }
}

RecordViewModel::~RecordViewModel() {
    LogMan::app().trace(QStringLiteral(u"🎉 recordViewModel deinit started"));
    if (!m_isResReleased) {
        LogMan::app().warning(
            QStringLiteral(u"⚠️ Resources were not released before deinit, performing emergency cleanup"));
        // Runs in the destructor body because the members it cleans up are destroyed only after
        // the body ends.
        releaseResources();
    }
    LogMan::app().trace(QStringLiteral(u"🎉 recordViewModel deinited successfully - isResReleased = ") +
                        (m_isResReleased ? QStringLiteral("true") : QStringLiteral("false")));
}

void RecordViewModel::setStreamState(StreamState state) {
    // Wherever the start went (recording, loading, back to idle), it has settled.
    m_starting = false;
    // The starting flag is already cleared here, so a start that ends in the state it began from
    // still settles, just without signals.
    if (m_streamState == state)
        return;
    // Stored before the signals go out, so that a directly connected slot calling streamState()
    // reads the new value.
    m_streamState = state;
    emit streamStateChanged(state);
    emit changed();
    // A stop has settled: what the session's capture, writers and engine
    // freed is handed back once their last queued work has gone.
    if (state == StreamState::finished)
        QTimer::singleShot(0, this, [] { SessionMemory::returnFreedMemory(); });
}

void RecordViewModel::reloadProject() {
    // A project no longer in the store leaves the present copy untouched.
    if (auto stored = ObjectStore::object<RProject>(project.projectId))
        project = *stored;
}

// ---- Derived views --------------------------------------------------------------------------------

QList<RSubtitle> RecordViewModel::visibleTinyRows() const {
    QList<RSubtitle> rows;
    for (const RSubtitle& row : tinyViewSessionRows)
        if (row.state == SubtitleState::normal)
            rows.append(row);
    return rows;
}

QList<RFile> RecordViewModel::sortedStreams() const {
    QList<RFile> files = ObjectStore::resolve(project.streams);
    // Read once, so the comparator keeps a single direction for the whole sort.
    const bool newestFirst = SettingsStore::read(SettingsKey::tb_file_order_createtime);
    std::stable_sort(files.begin(), files.end(), [newestFirst](const RFile& a, const RFile& b) {
        if (a.createTime != b.createTime)
            return newestFirst ? a.createTime > b.createTime : a.createTime < b.createTime;
        // Equal creation times put the longer audio first in either direction: of two files
        // created together with lengths 30 and 90, the 90 leads. Files equal in both keep their
        // stored order.
        return a.audioLen > b.audioLen;
    });
    return files;
}

void RecordViewModel::updateCapturePreviewSize(double width, double height) {
    // Guards the division below; the previous factor stays in use.
    if (height <= 0)
        return;
    const double factor = width / height;
    if (factor == capturePreviewsFactor)
        return;
    capturePreviewsFactor = factor;
    updateCapturePreviewHeight();
}

void RecordViewModel::updateCapturePreviewHeight() {
    // The width is fixed and the height follows the ratio: 195 wide at 13/7 gives 105.
    capturePreviewHeight = capturePreviewWidth / capturePreviewsFactor;
    emit changed();
}

namespace {

const QString kWindowNamePlaceholder = QStringLiteral("$windowName");

} // namespace

// Fills the window name into the project's file name. Once the placeholder has been replaced,
// later calls return early, so choosing another window does not rename the project again.
void RecordViewModel::updateRecordWinName() {
    if (!selectedAppWindow || !project.fileName.contains(kWindowNamePlaceholder))
        return;
    QString name = project.fileName;
    const qsizetype at = name.indexOf(kWindowNamePlaceholder);
    // Replaces just the first placeholder; a second one would remain for the next call.
    name.replace(at, kWindowNamePlaceholder.size(), windowNameWithoutNumbers(*selectedAppWindow));
    name = name.trimmed();
    // Modifies the one field of the stored project, so this model's possibly older copy does not
    // overwrite the others.
    ObjectStore::write(
        [&](WriteTxn& t) { t.modify<RProject>(project.projectId, [&](RProject& stored) { stored.fileName = name; }); });
    project.fileName = name;
    emit changed();
}

// ---- Captured audio ------------------------------------------------------------------------------

void RecordViewModel::capturedAudio(const CapturedAudio& buffer) {
    // Buffers can still arrive from a capture thread outside a recording; they are dropped before
    // touching the writer or converters.
    if (!m_recording.load())
        return;
    // The exchange succeeds only while the stored time is 0, so whichever source delivers first
    // sets it. If 12.5 arrives first, a buffer at 12.6 leaves 12.5 in place.
    double unset = 0;
    m_audioStartTime.compare_exchange_strong(unset, buffer.presentationTime);
    // The writer, engine and options are set before the capture starts and
    // change only after it has stopped delivering.
    if (m_writer)
        m_writer->append(buffer);
    // Comes after the writer's append, so a recording without transcription still gets its file.
    if (!projectRecordTranscribe || !m_feedsEngine)
        return;
    const bool isMic = buffer.origin == CaptureOrigin::microphone;
    std::vector<float> samples;
    {
        const size_t source = isMic ? 0 : 1;
        // Held through the conversion, because the raw pointer below is owned by the slot this
        // mutex guards. One mutex per source lets microphone and application audio convert at the
        // same time.
        std::lock_guard lock(m_converterMutex[source]);
        LiveAudioConverter* converter = m_converters[source].get();
        if (!converter)
            return;
        if (converter->convert(LiveAudioInput::of(buffer), samples) == LiveAudioConverter::Outcome::noConverter) {
            reportMissingConverter();
            return;
        }
    }
    // A conversion may yield no samples for a buffer; nothing is passed on then.
    if (samples.empty())
        return;
    if (engine == TranscribeEngine::localWhisper)
        feedWhisper(samples, isMic);
    else if (LiveEngine* live = liveEngine())
        live->feedSession(*this, samples, isMic);
}

void RecordViewModel::feedWhisper(const std::vector<float>& samples, bool isMic) {
    {
        // The aggregator is tested and used under one lock, so it cannot be removed between the
        // two by code holding the same mutex.
        std::lock_guard lock(m_feedMutex);
        if (m_whisperAggregator) {
            // The flag is inverted: true marks application audio, false the microphone.
            m_whisperAggregator->ingest(!isMic, samples);
            return;
        }
    }
    // Counts only samples going straight to the feed; those given to the aggregator return above.
    m_whisperSamplesFed += qint64(samples.size());
    m_whisperFeed->processWhisperStreamBuffer(samples);
}

void RecordViewModel::reportMissingConverter() {
    // Once per recording: every later buffer would fail the same way.
    if (m_converterReported.exchange(true))
        return;
    // The queued call may run after the model is gone; the guarded pointer is null by then and the
    // alert is skipped.
    QPointer<RecordViewModel> self(this);
    QMetaObject::invokeMethod(
        qApp,
        [self] {
            if (self && !self->m_isResReleased)
                self->m_services.port.showError(Texts::textCantInitConverter());
        },
        Qt::QueuedConnection);
}

LiveEngine* RecordViewModel::liveEngine() const {
    const auto it = m_services.engines.find(engine);
    // An engine with no entry gives null, which callers must test; capturedAudio() then drops the
    // samples for recognition.
    return it == m_services.engines.end() ? nullptr : it->second;
}
