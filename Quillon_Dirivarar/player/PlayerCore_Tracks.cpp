// SPDX-License-Identifier: GPL-3.0-or-later
// The project's preview subtitles in mpv, their style, and the track lists.
#include "player/PlayerCore.h"

#include "media/SubtitleStyleArguments.h"

#include "player/MpvNames.h"
#include "player/PlayerConsole.h"

#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Editor.h"
#include "settings/SettingsKeys_Export.h"
#include "shared/LogMan.h"
#include "velkkit/Colours.h"

#include <QFileInfo>
#include <QPointer>

namespace {

// Loads, reloads and removes subtitle tracks in mpv, applies the preview style, and mirrors mpv's
// track list in m_info. mpv holds the real list: a change to it comes back through
// trackListChanged, which rebuilds the three lists, reads the selected ids and works out whether
// the media is sound or video. The subtitle methods search m_info.subTracks for the track id a
// command needs, so they see the tracks as of the last reloadTrackList. These two file names tell
// the player's preview tracks from the media's own.
const QString kSrtPreview = QStringLiteral("sub1.srt");
const QString kAssPreview = QStringLiteral("ass1.ass");

// The index is the place in mpv's list, counted from 0, and not the track's id: index 2 with
// "/type" puts "2/type" after the prefix.
QString trackProperty(qint64 index, const char* suffix) {
    return QString::fromLatin1(MpvName::trackListPrefix) + QString::number(index) + QLatin1String(suffix);
}

} // namespace

// Compares the whole title, so a track without one is never a preview track.
bool PlayerCore::isPreviewTrack(const MPVTrack& track) {
    return track.title == kSrtPreview || track.title == kAssPreview;
}

// A file already in the list is reloaded under its existing id instead of being added a second
// time. The type serves only the log line.
void PlayerCore::loadSubtitleFile(const QUrl& file, MPVTrack::TrackType type) {
    LogMan::app().debug(QStringLiteral("load sub file: ") + file.toString());
    const QString path = file.toLocalFile();
    for (const MPVTrackPtr& track : m_info.subTracks) {
        // Compares the full path, unlike reloadProjectSubtitles, which looks at the file name
        // alone.
        if (track->externalFilename == path) {
            m_mpv->command(MpvName::subReload, {QString::number(track->id)}, false);
            LogMan::app().debug(QStringLiteral("🎉 reload project subtitles success! %1 %2")
                                    .arg(track->id)
                                    .arg(MPVTrack::typeText(type)));
            return;
        }
    }
    // The answer may come after the core is gone, so the callback holds a guarded pointer and
    // checks it first.
    QPointer<PlayerCore> self(this);
    m_mpv->command(MpvName::subAdd, {path}, false, [self, file](int status) {
        if (self)
            self->subtitleAdded(status, file);
    });
    // Reached only for a newly added file; the reload above returns before it.
    setupAssSubtitleStyle();
}

void PlayerCore::subtitleAdded(int status, const QUrl& url) {
    if (status < 0)
        LogMan::app().warn(QStringLiteral("unsupported sub: ") + url.toLocalFile());
    // The count is that of the last reloadTrackList, so it may not include the new track yet.
    PlayerConsole::print(QStringLiteral("info.subTracks: %1").arg(m_info.subTracks.size()));
}

void PlayerCore::reloadProjectSubtitles() {
    // The preview track is the one whose file is the preview file of the
    // style in force, whichever track the user has selected: reloading "the
    // selected track's file" would reload a track of the media itself, or
    // nothing, while another track is shown.
    const QString previewName =
        SettingsStore::read(SettingsKey::previewer_subtitle_style) == PreviewerSubtitleStyle::ass ? kAssPreview
                                                                                                  : kSrtPreview;
    for (const MPVTrackPtr& track : m_info.subTracks) {
        // The folder does not matter: any external track whose file is named "ass1.ass" matches
        // while the ass style is in force. The first match is reloaded and the search ends.
        if (track->externalFilename && QFileInfo(*track->externalFilename).fileName() == previewName) {
            m_mpv->command(MpvName::subReload, {QString::number(track->id)}, false);
            return;
        }
    }
    // Reached when no loaded track matches; nothing has been sent to mpv.
    LogMan::app().info(QStringLiteral("reload quillon project subtitle file"));
}

// A change of format removes the loaded subtitle tracks, and nothing is loaded here in their
// place; that takes a later loadSubtitleFile. The style options are sent again whether or not the
// format changed.
void PlayerCore::refreshSubtitleStyle() {
    const PreviewerSubtitleStyle style = SettingsStore::read(SettingsKey::previewer_subtitle_style);
    if (style != lastPreviewSubtitleStyleFormat) {
        LogMan::app().trace(
            QStringLiteral("🔖 format changed from %1 -> %2")
                .arg(QLatin1String(caseName(lastPreviewSubtitleStyleFormat)), QLatin1String(caseName(style))));
        lastPreviewSubtitleStyleFormat = style;
        removeSubtitleTracks();
    }
    setupAssSubtitleStyle();
}

// Sends one removal for each listed track but leaves m_info.subTracks as it is, which the next
// reloadTrackList refills. The selected ids are read back from mpv after each reset.
void PlayerCore::removeSubtitleTracks() {
    for (const MPVTrackPtr& track : m_info.subTracks)
        m_mpv->command(MpvName::subRemove, {QString::number(track->id)}, false);
    m_mpv->setInt(MpvName::sid, 0);
    readSelectedTracks();
    m_mpv->setInt(MpvName::secondarySid, 0);
    readSelectedTracks();
}

void PlayerCore::setupAssSubtitleStyle() {
    LogMan::app().trace(QStringLiteral("setup ass subtitle style"));
    // Each value is sent through the setter for the type it holds, so a bool goes out as a flag
    // and a qint64 as an integer.
    for (const SubtitleStyleArguments::MpvOption& option : SubtitleStyleArguments::previewPlayerOptions()) {
        const QByteArray name = option.name.toUtf8();
        if (const auto* number = std::get_if<double>(&option.value))
            m_mpv->setDouble(name.constData(), *number);
        else if (const auto* flag = std::get_if<bool>(&option.value))
            m_mpv->setFlag(name.constData(), *flag);
        else if (const auto* integer = std::get_if<qint64>(&option.value))
            m_mpv->setInt(name.constData(), *integer);
        else if (const auto* text = std::get_if<QString>(&option.value)) {
            if (option.name == QLatin1String(MpvName::optSubBackColor))
                LogMan::app().trace(QStringLiteral("SUBTITLE BG COLOR ") + *text);
            m_mpv->setString(name.constData(), *text);
        }
    }
}

// Rebuilds the lists from nothing with new track objects, so a pointer kept from before still
// shows the old data. With a count of 0 all three lists stay empty.
void PlayerCore::reloadTrackList() {
    m_info.audioTracks.clear();
    m_info.videoTracks.clear();
    m_info.subTracks.clear();
    const qint64 count = m_mpv->getInt(MpvName::trackListCount);
    for (qint64 i = 0; i < count; ++i) {
        const auto typeText = m_mpv->getString(trackProperty(i, "/type"));
        if (!typeText)
            continue;
        const auto type = MPVTrack::trackType(*typeText);
        const qint64 id = m_mpv->getInt(trackProperty(i, "/id"));
        // A type that MPVTrack does not know leaves the entry out of the lists.
        if (!type)
            continue;
        auto track = std::make_shared<MPVTrack>(
            id, *type, m_mpv->getFlag(trackProperty(i, "/default")), m_mpv->getFlag(trackProperty(i, "/forced")),
            m_mpv->getFlag(trackProperty(i, "/selected")), m_mpv->getFlag(trackProperty(i, "/external")));
        track->srcId = m_mpv->getInt(trackProperty(i, "/src-id"));
        track->title = m_mpv->getString(trackProperty(i, "/title"));
        track->lang = m_mpv->getString(trackProperty(i, "/lang"));
        track->codec = m_mpv->getString(trackProperty(i, "/codec"));
        track->externalFilename = m_mpv->getString(trackProperty(i, "/external-filename"));
        // Only the text "yes" counts; a missing value gives false, and trackListChanged then takes
        // the track for real video.
        track->isAlbumart = m_mpv->getString(trackProperty(i, "/albumart")) == QStringLiteral("yes");
        track->decoderDesc = m_mpv->getString(trackProperty(i, "/decoder-desc"));
        track->demuxW = m_mpv->getInt(trackProperty(i, "/demux-w"));
        track->demuxH = m_mpv->getInt(trackProperty(i, "/demux-h"));
        track->demuxFps = m_mpv->getDouble(trackProperty(i, "/demux-fps"));
        track->demuxChannelCount = m_mpv->getInt(trackProperty(i, "/demux-channel-count"));
        track->demuxChannels = m_mpv->getString(trackProperty(i, "/demux-channels"));
        track->demuxSamplerate = m_mpv->getInt(trackProperty(i, "/demux-samplerate"));
        switch (*type) {
        case MPVTrack::TrackType::audio:
            m_info.audioTracks.append(track);
            break;
        case MPVTrack::TrackType::video:
            m_info.videoTracks.append(track);
            break;
        case MPVTrack::TrackType::sub:
            m_info.subTracks.append(track);
            break;
        // The second subtitle is a selection, kept in secondSid, and has no list of its own.
        case MPVTrack::TrackType::secondSub:
            break;
        }
    }
}

void PlayerCore::readSelectedTracks() {
    m_info.aid = m_mpv->getInt(MpvName::aid);
    m_info.vid = m_mpv->getInt(MpvName::vid);
    m_info.sid = m_mpv->getInt(MpvName::sid);
    m_info.secondSid = m_mpv->getInt(MpvName::secondarySid);
}

void PlayerCore::trackListChanged() {
    // While the core stops or shuts down, the lists and the media kind stay as they were.
    if (isStopping || isStopped || isShuttingDown || isShutdown)
        return;
    reloadTrackList();
    readSelectedTracks();
    const CurrentMediaIsAudioStatus before = currentMediaIsAudio;
    // Back to unknown, so that the next list holding a sound or video track announces the kind
    // again.
    if (m_info.videoTracks.isEmpty() && m_info.audioTracks.isEmpty()) {
        currentMediaIsAudio = CurrentMediaIsAudioStatus::unknown;
        return;
    }
    // A cover picture is not real video: one audio track with one album-art track gives isAudio,
    // while a single ordinary video track gives notAudio.
    const bool hasRealVideo = std::any_of(m_info.videoTracks.cbegin(), m_info.videoTracks.cend(),
                                          [](const MPVTrackPtr& track) { return !track->isAlbumart; });
    currentMediaIsAudio = hasRealVideo ? CurrentMediaIsAudioStatus::notAudio : CurrentMediaIsAudioStatus::isAudio;
    // Announced only on the step from unknown to known; a later switch between sound and video
    // changes the field without a signal.
    if (before == CurrentMediaIsAudioStatus::unknown) {
        mediaKindChanged();
        // Whether the display must stay awake waited for this.
        refreshDisplaySleep();
    }
}

void PlayerCore::mediaKindChanged() {
    const CoverType cover =
        currentMediaIsAudio == CurrentMediaIsAudioStatus::notAudio ? CoverType::movie : CoverType::audio;
    // The cover is worked out now and captured by value, so a change of media kind before the
    // queued step runs does not alter it.
    queue([this, cover] { emit mediaKindKnown(cover); });
}

// Reads nothing from mpv, so the lists and selections must be up to date in m_info before the
// call.
void PlayerCore::publishTracks() {
    PlayerConsole::print(QStringLiteral("playback info: url %1, %2 x %3, %4 audio, %5 video, %6 subtitle tracks")
                             .arg(m_info.currentURL() ? m_info.currentURL()->toString() : QStringLiteral("nil"))
                             .arg(m_info.videoWidth.value_or(0))
                             .arg(m_info.videoHeight.value_or(0))
                             .arg(m_info.audioTracks.size())
                             .arg(m_info.videoTracks.size())
                             .arg(m_info.subTracks.size()));
    emit tracksPublished();
}
