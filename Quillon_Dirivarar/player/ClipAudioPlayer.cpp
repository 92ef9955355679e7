// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/ClipAudioPlayer.h"

#include "player/MPVController.h"
#include "player/MpvNames.h"
#include "player/MpvReaper.h"

#include <QFileInfo>

#include <mpv/client.h>

namespace {

// Without waiting for mpv's core, which may be busy a while (starting its
// sound output): the GUI thread would stand still meanwhile. A refusal comes
// back as the reply event.
void writeProperty(mpv_handle* mpv, const char* name, mpv_format format, void* data) {
    // mpv copies the value during the call, so callers may pass the address of a local. The result
    // checked here only says whether the request was accepted.
    MPVController::reportIfError(mpv_set_property_async(mpv, 0, name, format, data), QString::fromUtf8(name));
}

} // namespace

// Returns null when the file is unreadable or mpv does not start. The options are set between
// creation and initialisation, because mpv reads some of them, such as config, only while it
// initialises. On success the player owns the handle.
std::unique_ptr<ClipAudioPlayer> ClipAudioPlayer::open(const QString& path, const QString& audioOutput,
                                                       QObject* context) {
    const QFileInfo file(path);
    if (!file.isFile() || !file.isReadable())
        return nullptr;
    mpv_handle* mpv = mpv_create();
    if (!mpv)
        return nullptr;
    mpv_set_option_string(mpv, MpvName::vo, MpvName::voNull);
    // Sound only: a cover picture inside the file is not decoded as video.
    mpv_set_option_string(mpv, MpvName::vid, "no");
    if (!audioOutput.isEmpty())
        mpv_set_option_string(mpv, MpvName::ao, audioOutput.toUtf8().constData());
    // The user's own mpv configuration and scripts must not change how clips play.
    mpv_set_option_string(mpv, MpvName::config, "no");
    mpv_set_option_string(mpv, MpvName::ytdl, "no");
    mpv_set_option_string(mpv, MpvName::loadScripts, "no");
    mpv_set_option_string(mpv, MpvName::inputDefaultBindings, "no");
    mpv_set_option_string(mpv, MpvName::keepOpen, "yes"); // the position stays readable at the end
    if (mpv_initialize(mpv) < 0) {
        MpvReaper::end(mpv, MpvReaper::kEndWaitMs);
        return nullptr;
    }
    std::unique_ptr<ClipAudioPlayer> player(new ClipAudioPlayer(mpv, path, context));
    return player;
}

ClipAudioPlayer::ClipAudioPlayer(mpv_handle* mpv, QString path, QObject* context)
    : m_mpv(mpv), m_path(std::move(path)), m_context(context) {
    // With keep-open mpv stays on the file at its end instead of unloading it, so the end shows as
    // this property turning true, not as an end-file event.
    mpv_observe_property(m_mpv, 0, MpvName::eofReached, MPV_FORMAT_FLAG);
    // mpv calls this on a thread of its own, where its API must not be used. The reading is
    // therefore queued to the context object's thread, and the context must outlive the player.
    mpv_set_wakeup_callback(
        m_mpv,
        [](void* player) {
            auto* self = static_cast<ClipAudioPlayer*>(player);
            // The player may go (a replay switched files) before this runs.
            QMetaObject::invokeMethod(
                self->m_context,
                [self, alive = std::weak_ptr<char>(self->m_alive)] {
                    if (!alive.expired())
                        self->readEvents();
                },
                Qt::QueuedConnection);
        },
        this);
    // Requested before the load, so that the clip stays silent until play() is called.
    pause();
    // Needs a name of its own, as the command array points into these bytes.
    const QByteArray file = m_path.toUtf8();
    const char* command[] = {MpvName::loadfile, file.constData(), nullptr};
    mpv_command_async(m_mpv, 0, command);
}

ClipAudioPlayer::~ClipAudioPlayer() {
    // Taken away before the handle is handed over, or a late wakeup would reach a destroyed
    // player.
    mpv_set_wakeup_callback(m_mpv, nullptr, nullptr);
    MpvReaper::end(m_mpv, MpvReaper::kEndWaitMs);
}

void ClipAudioPlayer::setVolume(double volume) {
    // mpv counts in percent: 1.0 becomes 100.
    double percent = volume * 100;
    writeProperty(m_mpv, MpvName::volume, MPV_FORMAT_DOUBLE, &percent);
}

void ClipAudioPlayer::play() {
    // An mpv flag is an int, so a bool would have the wrong size here.
    int paused = 0;
    writeProperty(m_mpv, MpvName::pause, MPV_FORMAT_FLAG, &paused);
}

void ClipAudioPlayer::pause() {
    int paused = 1;
    writeProperty(m_mpv, MpvName::pause, MPV_FORMAT_FLAG, &paused);
}

void ClipAudioPlayer::stop() {
    pause();
    const char* command[] = {MpvName::stop, nullptr};
    mpv_command_async(m_mpv, 0, command);
}

// Unlike the writes, this waits for mpv's answer. The position is unavailable until a file is
// loaded, and the 0 returned then counts as a clip that has not moved.
double ClipAudioPlayer::currentTime() const {
    double seconds = 0;
    if (mpv_get_property(m_mpv, MpvName::timePos, MPV_FORMAT_DOUBLE, &seconds) < 0)
        return 0;
    return seconds;
}

void ClipAudioPlayer::setCurrentTime(double seconds) {
    // Always written with a decimal point, whatever the locale, as mpv expects: 12.5 becomes
    // "12.5".
    const QByteArray target = QByteArray::number(seconds);
    const char* command[] = {MpvName::seek, target.constData(), MpvName::seekAbsoluteExact, nullptr};
    mpv_command_async(m_mpv, 0, command);
}

void ClipAudioPlayer::readEvents() {
    // One wakeup may stand for several events, so the queue is read until it is empty. The timeout
    // of 0 keeps this from blocking.
    while (true) {
        const mpv_event* event = mpv_wait_event(m_mpv, 0);
        if (!event || event->event_id == MPV_EVENT_NONE)
            return;
        switch (event->event_id) {
        case MPV_EVENT_FILE_LOADED:
            m_loaded = true;
            break;
        case MPV_EVENT_END_FILE: {
            const auto* end = static_cast<const mpv_event_end_file*>(event->data);
            // A clip that no sound output took ends as an error of its own.
            const bool noOutput = end->error == MPV_ERROR_AO_INIT_FAILED || end->error == MPV_ERROR_NOTHING_TO_PLAY;
            // Without an onNoOutput callback such an error goes to onDecodeError. End-file events
            // for other reasons, such as a stop command, are passed over.
            if (end->reason == MPV_END_FILE_REASON_ERROR && noOutput && onNoOutput)
                onNoOutput();
            else if (end->reason == MPV_END_FILE_REASON_ERROR)
                onDecodeError();
            break;
        }
        case MPV_EVENT_SET_PROPERTY_REPLY:
            MPVController::reportIfError(event->error);
            break;
        case MPV_EVENT_PROPERTY_CHANGE: {
            const auto* property = static_cast<const mpv_event_property*>(event->data);
            // Observing a property brings a first event with its current value, so changes before
            // the load are ignored. The format is checked before the data is read, since an
            // unavailable property has none.
            if (m_loaded && property->format == MPV_FORMAT_FLAG && *static_cast<int*>(property->data))
                onFinished(); // the end of the clip (kept open there)
            break;
        }
        default:
            break;
        }
    }
}
