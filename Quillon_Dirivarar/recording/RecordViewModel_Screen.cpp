// SPDX-License-Identifier: GPL-3.0-or-later
// The screen-capture source's share of a session: the frame size, the
// frames' way to the preview and the writer, and the track mix after a stop.
#include "recording/RecordViewModel.h"

#include "recording/RecordPort.h"
#include "recording/RecordWriter.h"
#include "recording/ScreenCapture.h"
#include "recording/ScreenCastCapture.h"
#include "recording/ScreenVideoSize.h"
#include "recording/TrackMix.h"
#include "shared/LogMan.h"
#include "texts/Texts.h"
#include "velkkit/URLExt.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThreadPool>

// Settles the size of the video, passes captured frames on and mixes the sound tracks once a
// recording has ended. capturedVideo runs on the capture thread: it hands frames straight to the
// writer, while preview and file size are updated through calls queued to the application's
// thread. The mix runs on a pool thread and reports back the same way. Work that crosses threads
// holds a QPointer, checked on arrival, because the view model may be gone by then.
void RecordViewModel::updateVideoSize() {
    ScreenVideoSizeInput input;
    // X11 gives sizes in pixels already.
    displayScaleFactor = 1;
    input.scale = displayScaleFactor;
    if (selectedAppWindow)
        input.window = selectedAppWindow->frame;
    // A program without a window records its whole display here (X11 cannot
    // keep to one program's windows), so the display gives the size.
    input.program = false;
    if (selectedDisplay)
        if (const std::optional<QRect> geometry = captureDisplayGeometry(*selectedDisplay))
            input.display = geometry->size();
    // Where the desktop chooses, the last share's size stands for it.
    if (screenSharedThroughPortal())
        if (const auto memory = ScreenShareMemories::read(project.projectId); memory && !memory->size.isEmpty())
            input.display = memory->size;
    input.size = project.recordVideoSize;
    // The size used so far goes in as well, so the calculation can take it into account before it
    // is replaced below.
    input.previous = QSize(videoWidth, videoHeight);
    const QSize size = screenVideoSize(input);
    videoWidth = size.width();
    videoHeight = size.height();
    // Logs bits per pixel. The floor of 1.0 keeps an empty size from dividing by zero.
    LogMan::app().trace(QStringLiteral("quality rate ") +
                        QString::number(double(screenVideoBitRate(project.recordVideoQuality, size)) /
                                        std::max(1.0, double(size.width()) * size.height())));
}

void RecordViewModel::capturedVideo(const CapturedVideo& frame) {
    if (!m_recording.load() || !projectRecordVideo || !frame.image)
        return;
    QPointer<RecordViewModel> self(this);
    // Frames come from one capture thread only: the counter needs no more
    // than an atomic.
    if (projectRecordVideoPreview) {
        // With a step of 5 and a counter starting at 0, frames 1, 5 and 9 are shown: a shown frame
        // leaves the counter at 2, and the next is due when it reaches 5.
        qint64 count = m_captureVideoThrottle.load();
        if (count % kCaptureVideoThrottleStep == 0) {
            // Sharing the pointer keeps the image alive until the queued call runs, without
            // copying its pixels.
            std::shared_ptr<const QImage> image = frame.image;
            QMetaObject::invokeMethod(
                qApp,
                [self, image] {
                    if (!self || self->m_isResReleased)
                        return;
                    self->updateCapturePreviewSize(image->width(), image->height());
                    self->capturePreview = image;
                    emit self->capturePreviewChanged();
                    self->refreshWritingFileSize();
                },
                Qt::QueuedConnection);
            count = 1;
        }
        m_captureVideoThrottle = count + 1;
    } else {
        // Without a preview each frame queues this call; the time limit in refreshWritingFileSize
        // keeps the file from being measured every time.
        QMetaObject::invokeMethod(
            qApp,
            [self] {
                if (self)
                    self->refreshWritingFileSize();
            },
            Qt::QueuedConnection);
    }
    // The writer gets every frame that passed the first check, whatever the preview throttle
    // decided.
    if (m_writer)
        m_writer->appendVideo(frame);
}

// With a limit of 2 seconds and a refresh at 10.0, a call at 11.5 returns and one at 12.0 measures
// again. The time is noted only after a measurement, so a call without a file does not use up the
// interval.
void RecordViewModel::refreshWritingFileSize() {
    const double now = m_services.clock.now();
    if (m_lastWritingFileSizeRefresh && now - *m_lastWritingFileSizeRefresh < kWritingFileSizeRefreshSeconds)
        return;
    if (!streamAudioSaveURL)
        return;
    writingAssetFileSize = URL::fileSizeText(*streamAudioSaveURL);
    m_lastWritingFileSizeRefresh = now;
    emit changed();
}

// True means a mix was started and the file will be stored when it ends. False means nothing was
// started or stored here, so the caller still has to store the file.
bool RecordViewModel::mixThenStore(std::shared_ptr<RecordWriter> writer) {
    if (project.recordSource != RecordSource::app || !streamAudioSaveURL)
        return false;
    if (!shouldMixAudioTracks) {
        LogMan::app().debug(QStringLiteral(u"🎵 [Audio Mix/FFmpeg] Mixing disabled, returning original file"));
        return false;
    }
    // A program's sound recorded alone has no second track to mix in. Video without a microphone
    // still goes through the mix.
    if (!projectRecordVideo && !projectRecordMic) {
        LogMan::app().debug(QStringLiteral(
            u"🎵 [Audio Mix/FFmpeg] Mixing disabled or no microphone recording, returning original file"));
        return false;
    }
    // Path and volumes are copied here, so the pool thread does not read members that may change
    // or vanish during the mix.
    const QString path = *streamAudioSaveURL;
    const bool video = projectRecordVideo;
    const float system = systemAudioVolume;
    const float mic = microphoneVolume;
    QPointer<RecordViewModel> self(this);
    QThreadPool::globalInstance()->start([self, writer, path, video, system, mic] {
        const TrackMix::Outcome outcome = TrackMix::mixAfterRecording(path, video, system, mic, [self](double p) {
            QMetaObject::invokeMethod(
                qApp,
                [self, p] {
                    if (!self)
                        return;
                    self->trackMergeProgress = p;
                    emit self->changed();
                },
                Qt::QueuedConnection);
        });
        // The captured writer stays alive until the file is stored. Storing comes before the
        // failure check, so a failed mix still leaves the user with the recording.
        QMetaObject::invokeMethod(
            qApp,
            [self, writer, outcome] {
                if (!self)
                    return;
                self->storeFinishedFile(writer, true);
                // The recording is kept with its tracks apart; the user learns why.
                if (outcome.failure)
                    self->m_services.port.showError(
                        Texts::textTheSoundTracksCouldNotBeMixedSoTheRecordingK().arg(*outcome.failure));
            },
            Qt::QueuedConnection);
    });
    return true;
}
