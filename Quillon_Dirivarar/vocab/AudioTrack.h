// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

#include <optional>

// One audio stream of a media file as the audio probe lists it. The index 99
// is the placeholder when no stream is listed; -1 marks the first stream when
// the selection names no particular stream.
struct AudioTrack {
    int idx = 0;
    std::optional<QString> lang;
    std::optional<QString> title;
    std::optional<QString> codec;
    int channels = 0;
    std::optional<QString> channel_layout;

    static constexpr int kPlaceholderIndex = 99;
    static constexpr int kFirstTrackIndex = -1;

    bool operator==(const AudioTrack&) const = default;

    // One probe line; absent for an empty line or one without a usable index.
    static std::optional<AudioTrack> parseLine(const QString& line);
    // Never empty: the placeholder stands in for a text without streams.
    static QList<AudioTrack> parseList(const QString& text, int selectedIndex);

    QString displayName(bool withLayout = false) const;
};

size_t qHash(const AudioTrack& track, size_t seed = 0);
