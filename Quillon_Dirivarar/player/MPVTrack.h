// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <memory>
#include <optional>

// One track of the open media, as mpv's track list describes it. Tracks are
// shared: the playback information and the view model hold the same objects.
class MPVTrack {
public:
    enum class TrackType { audio, video, sub, secondSub };

    // The track type named by mpv's text ("audio", "video", "sub", "secondSub").
    static std::optional<TrackType> trackType(const QString& text);
    static QString typeText(TrackType type);

    MPVTrack(qint64 id, TrackType type, bool isDefault, bool isForced, bool isSelected, bool isExternal);

    // The placeholder for "no track": id 0, video, titled with the "<None>" text.
    static std::shared_ptr<const MPVTrack> noneTrack();

    // The language and the title that are not empty, joined by one blank.
    QString readableTitle() const;

    qint64 id = 0;
    TrackType type = TrackType::video;
    std::optional<qint64> srcId;
    std::optional<QString> title;
    std::optional<QString> lang;
    bool isDefault = false;
    bool isForced = false;
    bool isSelected = false;
    bool isExternal = false;
    std::optional<QString> externalFilename;
    std::optional<QString> codec;
    std::optional<qint64> demuxW;
    std::optional<qint64> demuxH;
    std::optional<qint64> demuxChannelCount;
    std::optional<QString> demuxChannels;
    std::optional<qint64> demuxSamplerate;
    std::optional<double> demuxFps;
    bool isAlbumart = false;
    std::optional<qint64> ffIndex;
    std::optional<QString> decoderDesc;
};

using MPVTrackPtr = std::shared_ptr<MPVTrack>;
using MPVTrackList = QList<MPVTrackPtr>;
