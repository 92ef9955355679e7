// SPDX-License-Identifier: GPL-3.0-or-later
#include "recording/SpeechRecordReplayHandler.h"

#include "platform/objectstore/ObjectStore.h"
#include "player/ClipAudioPlayer.h"
#include "recording/RecordFilePort.h"
#include "shared/LogMan.h"

#include <QFileInfo>
#include <QUrl>

namespace {

// Replays one recording at a time. replay() puts the previous file away and hands over to
// togglePlay(), which opens a player if there is none and switches between play() and pause().
// While playing, a 100 ms timer copies the player's position into the public progress fields, and
// changed() tells listeners to read them again. The replay state lives both in the handler's copy
// of the record and in the object store. The adapter class here lets a ClipAudioPlayer serve as
// the ReplayAudioPlayer that the handler drives.
class ClipReplayPlayer : public ReplayAudioPlayer {
public:
    explicit ClipReplayPlayer(std::unique_ptr<ClipAudioPlayer> clip) : m_clip(std::move(clip)) {
        // Looks up the outer onFinished when the clip ends, not now, because togglePlay() sets it
        // only after this object has been built.
        m_clip->onFinished = [this] {
            if (onFinished)
                onFinished();
        };
        m_clip->onDecodeError = [] { LogMan::app().error(QStringLiteral("the recording cannot be decoded")); };
    }
    void setVolume(double volume) override { m_clip->setVolume(volume); }
    void play() override { m_clip->play(); }
    void pause() override { m_clip->pause(); }
    void stop() override { m_clip->stop(); }
    double currentTime() const override { return m_clip->currentTime(); }
    void setCurrentTime(double seconds) override { m_clip->setCurrentTime(seconds); }

private:
    std::unique_ptr<ClipAudioPlayer> m_clip;
};

} // namespace

std::unique_ptr<ReplayAudioPlayer> openClipReplayPlayer(const QString& path, QObject* context) {
    std::unique_ptr<ClipAudioPlayer> clip = ClipAudioPlayer::open(path, QString(), context);
    if (!clip)
        return nullptr;
    return std::make_unique<ClipReplayPlayer>(std::move(clip));
}

SpeechRecordReplayHandler::SpeechRecordReplayHandler(PlayerOpener openPlayer, QObject* parent)
    : QObject(parent), m_openPlayer(std::move(openPlayer)) {
    m_timer.setInterval(100);
    connect(&m_timer, &QTimer::timeout, this, &SpeechRecordReplayHandler::updateProgress);
}

SpeechRecordReplayHandler::~SpeechRecordReplayHandler() {
    LogMan::app().debug(QStringLiteral(u"🎉 SpeechRecordReplayHandler released"));
}

double SpeechRecordReplayHandler::lengthSeconds() const {
    // The division is on integers, so 12900 ms gives 12 and 900 ms gives 0; callers that divide by
    // the length must check for 0.
    return m_record ? double(m_record->audioLen / 1000) : 0;
}

bool SpeechRecordReplayHandler::setRecordState(RFileState state) {
    if (!m_record)
        return false;
    // The copy in memory changes first and a failed write is only logged, so playback goes on. The
    // result tells whether there is a record, not whether the write succeeded.
    m_record->state = state;
    try {
        ObjectStore::write([&](WriteTxn& t) { t.modify<RFile>(m_record->id, [&](RFile& f) { f.state = state; }); });
    } catch (const std::exception& e) {
        LogMan::app().error(QStringLiteral("the replay state of a recording could not be stored: ") +
                            QString::fromUtf8(e.what()));
    }
    return true;
}

void SpeechRecordReplayHandler::dropPlayer() {
    if (m_player)
        m_player->stop();
    // togglePlay() opens a file only when there is no player, so this reset is what makes replay()
    // load the new file.
    m_player.reset();
    m_timer.stop();
}

void SpeechRecordReplayHandler::replay(const RFile& file) {
    // Has to run before m_record is replaced, since setRecordState() writes to the id in m_record.
    // A file that was paused keeps its pause state.
    if (m_record && m_record->state == RFileState::playing)
        setRecordState(RFileState::inited);
    dropPlayer();
    m_record = file;
    // togglePlay() flips this flag, so it must be false here or the new file would be paused
    // instead of played.
    m_isPlaying = false;
    replayProgress = 0;
    playedSeconds = 0;
    togglePlay();
    emit changed();
}

void SpeechRecordReplayHandler::togglePlay() {
    if (!m_record)
        return;
    if (!m_player) {
        const QString& url = m_record->url;
        const QString path = url.startsWith(u'/') ? url : QUrl(url).toLocalFile();
        const QFileInfo info(path);
        if (!path.isEmpty() && info.isFile() && m_openPlayer)
            m_player = m_openPlayer(path, this);
        if (!m_player)
            return;
        m_player->setVolume(1.0);
        m_player->onFinished = [this] { playerFinished(); };
    }
    m_isPlaying = !m_isPlaying;
    if (m_isPlaying)
        play();
    else
        pause();
    emit changed();
}

void SpeechRecordReplayHandler::play() {
    if (!m_player)
        return;
    setRecordState(RFileState::playing);
    m_timer.start();
    m_player->play();
}

void SpeechRecordReplayHandler::pause() {
    if (!m_player)
        return;
    m_isPlaying = false;
    setRecordState(RFileState::pause);
    m_timer.stop();
    m_player->pause();
}

void SpeechRecordReplayHandler::updateProgress() {
    if (!m_player || !m_record || m_record->audioLen == 0)
        return;
    playedSeconds = m_player->currentTime();
    // A recording shorter than a second has no whole second to divide by.
    const double length = lengthSeconds();
    if (length > 0)
        replayProgress = playedSeconds / length * 100;
    emit changed();
}

std::optional<double> SpeechRecordReplayHandler::jumpToManualProgress() {
    if (!m_record)
        return std::nullopt;
    // With 25 percent chosen in an 80 second file the target is 20. It is returned even without a
    // player, when nothing is moved.
    const double target = manProgress / 100 * lengthSeconds();
    LogMan::app().debug(QStringLiteral("Manual jump to %1 progress: %2").arg(target).arg(manProgress));
    if (m_player)
        m_player->setCurrentTime(target);
    return target;
}

void SpeechRecordReplayHandler::syncPlayedSeconds() {
    if (!m_record)
        return;
    playedSeconds = manProgress / 100 * lengthSeconds();
    emit changed();
}

void SpeechRecordReplayHandler::playerFinished() {
    setRecordState(RFileState::inited);
    LogMan::app().debug(QStringLiteral("audio file play finish"));
    replayProgress = 0;
    m_timer.stop();
    if (m_player) {
        m_player->setCurrentTime(0);
        m_player->pause();
    }
    m_isPlaying = false;
    emit changed();
}

void SpeechRecordReplayHandler::stop() {
    setRecordState(RFileState::inited);
    if (m_player)
        m_player->pause();
    m_timer.stop();
    emit changed();
}
