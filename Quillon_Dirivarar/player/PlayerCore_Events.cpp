// SPDX-License-Identifier: GPL-3.0-or-later
// mpv's events and observed properties, as the client reads them on the main
// thread, turned into changes of the playback information and the core.
#include "player/PlayerCore.h"

#include "player/MPreference.h"
#include "player/MpvNames.h"
#include "player/PlayerConsole.h"
#include "player/VideoOutput.h"

#include "platform/settings/SettingsStore.h"

#include <QPointer>

// Translates what the mpv client reports into changes of m_info and of the core's own flags, and
// starts or stops the display link and the play-time timer to match. Each signal goes to a handler
// or a short lambda; observed properties share onMpvPropertyChange, which passes pause on to
// pauseChanged and idle to becameIdle. A load runs from start file to onMpvFileLoaded, or to an
// end of file followed by becameIdle, with flags on the controller carrying the outcome from one
// event to the next.
void PlayerCore::connectEvents() {
    MPVController* mpv = m_mpv.get();
    connect(mpv, &MPVController::shutdownEvent, this, &PlayerCore::onMpvShutdown);
    connect(mpv, &MPVController::startFileEvent, this, [this](const QString& path) {
        m_info.isIdle = false;
        refreshDisplaySleep();
        fileStarted(path);
    });
    connect(mpv, &MPVController::endFileEvent, this, [this](bool stopped) {
        // An end of file during loading is only noted here; becameIdle turns it into a failed open
        // once mpv reports idle.
        if (m_info.fileLoading && !stopped)
            m_mpv->receivedEndFileWhileLoading = true;
        if (stopped)
            playbackStopped();
    });
    connect(mpv, &MPVController::fileLoadedEvent, this, &PlayerCore::onMpvFileLoaded);
    connect(mpv, &MPVController::videoReconfigEvent, this, &PlayerCore::onVideoReconfig);
    connect(mpv, &MPVController::seekEvent, this, [this] {
        m_info.isSeeking = true;
        if (mainVideoView) {
            mainVideoView->invalidateDisplayIdleTimer();
            mainVideoView->startDisplayLink();
        }
        syncUI(SyncUIOption::time);
    });
    connect(mpv, &MPVController::playbackRestartEvent, this, [this] {
        m_info.isIdle = false;
        refreshDisplaySleep();
        m_info.isSeeking = false;
        // A paused exact seek has landed: the player stands on its time.
        m_standsOnSeekTarget = m_info.isPaused && m_exactSeekTarget.has_value();
        if (mainVideoView) {
            if (m_info.isPaused)
                mainVideoView->scheduleDisplayLinkStop();
            mainVideoView->drawForced();
        }
        syncUI(SyncUIOption::time);
    });
    connect(mpv, &MPVController::propertyChangeEvent, this, &PlayerCore::onMpvPropertyChange);
}

void PlayerCore::onMpvFileLoaded() {
    MPVController& mpv = *m_mpv;
    // Holds the file paused while its size, length and position are read and fileLoaded() runs;
    // the last line of the method lifts the pause.
    mpv.setFlag(MpvName::pause, true);
    const qint64 width = mpv.getInt(MpvName::width);
    const qint64 height = mpv.getInt(MpvName::height);
    const double duration = mpv.getDouble(MpvName::duration);
    const double position = mpv.getDouble(MpvName::timePos);
    m_info.videoHeight = height;
    m_info.videoWidth = width;
    // Cleared so that the display size of the previous file does not stay with this one.
    m_info.displayWidth = 0;
    m_info.displayHeight = 0;
    m_info.videoDuration = VideoTime(duration);
    m_info.videoPosition = VideoTime(position);
    fileLoaded();
    mpv.fileLoaded = true;
    // The file stays paused only when it was just opened and the preference asks for it; either
    // one alone lets it play.
    if (m_info.justOpenedFile && SettingsStore::read(MPreference::pauseWhenOpen))
        return;
    mpv.setFlag(MpvName::pause, false);
}

void PlayerCore::onMpvPropertyChange(const QString& name, const QVariant& value) {
    const QByteArray property = name.toUtf8();
    if (property == MpvName::videoParamsGamma) {
        refreshEdrMode();
    } else if (property == MpvName::vid || property == MpvName::aid || property == MpvName::sid ||
               property == MpvName::secondarySid) {
        // onMpvShutdown destroys the handle, so mpv is not asked for a track id once shutdown has
        // begun.
        if (isShuttingDown || isShutdown)
            return;
        const qint64 id = m_mpv->getInt(property.constData());
        if (property == MpvName::vid)
            m_info.vid = id;
        else if (property == MpvName::aid)
            m_info.aid = id;
        else if (property == MpvName::sid)
            m_info.sid = id;
        else
            m_info.secondSid = id;
    } else if (property == MpvName::timePos) {
        // An invalid value puts the position back to 0 and the end flag to false, whereas pause,
        // speed, mute, volume and audio delay keep their last value.
        m_reportedPosition = value.isValid() ? value.toDouble() : 0;
    } else if (property == MpvName::eofReached) {
        m_reportedAtEnd = value.isValid() && value.toBool();
    } else if (property == MpvName::pause) {
        if (value.isValid())
            pauseChanged(value.toBool());
    } else if (property == MpvName::speed) {
        if (value.isValid())
            m_info.playSpeed = value.toDouble();
    } else if (property == MpvName::mute) {
        if (value.isValid())
            m_info.isMuted = value.toBool();
    } else if (property == MpvName::volume) {
        if (value.isValid())
            m_info.volume = value.toDouble();
    } else if (property == MpvName::audioDelay) {
        if (value.isValid())
            m_info.audioDelay = value.toDouble();
    } else if (property == MpvName::trackList) {
        trackListChanged();
    } else if (property == MpvName::idleActive) {
        if (value.isValid() && value.toBool())
            becameIdle();
    }
}

void PlayerCore::pauseChanged(bool paused) {
    if (m_info.isPaused != paused) {
        m_info.isPaused = paused;
        refreshDisplaySleep();
        if (!paused) {
            // Playing moves the position away from the seek's target. A target left in place would
            // make the next paused playback restart count as standing on it.
            m_standsOnSeekTarget = false;
            m_exactSeekTarget.reset();
            if (mainVideoView) {
                mainVideoView->invalidateDisplayIdleTimer();
                mainVideoView->startDisplayLink();
            }
            syncUI(SyncUIOption::time);
            createSyncUITimer();
        } else {
            invalidateSyncUITimer();
            if (mainVideoView)
                mainVideoView->scheduleDisplayLinkStop();
        }
    }
    // The view model hears the state even when it did not change.
    syncUI(SyncUIOption::playState);
}

void PlayerCore::becameIdle() {
    MPVController& mpv = *m_mpv;
    // A file mpv gave up on while loading: end file (not "stop"), then idle.
    if (mpv.receivedEndFileWhileLoading && m_info.fileLoading) {
        // Runs before the URL is cleared, so the file that failed is still the current one during
        // the call.
        openFailed();
        m_info.fileLoading = false;
        m_info.setCurrentURL(std::nullopt);
    }
    m_info.isIdle = true;
    refreshDisplaySleep();
    // Clearing the flag with the first idle report keeps a second one from marking the core
    // stopped again.
    if (mpv.fileLoaded) {
        mpv.fileLoaded = false;
        markStopped();
    }
    // Reset on each idle, so that an old failure is not counted against the next file.
    mpv.receivedEndFileWhileLoading = false;
}

void PlayerCore::onMpvShutdown() {
    if (isShuttingDown) {
        m_mpv->destroyHandle();
        // Queued, so listeners of shutdownComplete run after this handler has returned, with both
        // flags already set.
        queue([this] {
            isStopped = true;
            isShutdown = true;
            PlayerConsole::print(QStringLiteral("🎉 mpv shutdown complete"));
            emit shutdownComplete();
        });
        return;
    }
    // mpv ended without being asked (its core failed, or a quit came from
    // elsewhere). The core is marked dead and leaves the pool; the
    // application goes on with the others.
    m_mpv->removeOptionObservers();
    m_mpv->markEnding();
    isStopped = true;
    isShutdown = true;
    // Set here too, so that the handlers that test it, such as trackListChanged, return early from
    // now on.
    isShuttingDown = true;
    savePlaybackPosition(); // frees the render context before the handle goes
    m_mpv->destroyHandle();
    PlayerConsole::print(QStringLiteral("🎉 mpv shutdown complete"));
    // Set before the signals, so that whoever receives them already finds the core dead.
    isDead = true;
    emit died();
    emit shutdownComplete();
}
