// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RMediaFormat.h"
#include "vocab/PersistedEnums.h"

#include <QJsonObject>
#include <QList>
#include <QStringList>
#include <QMap>
#include <QString>

#include <optional>
#include <variant>

// What yt-dlp reports about one online media item ("yt-dlp -j"), and the
// progress and state of one download of it. Plain values.
namespace OnlineMedia {

// The kind of a format (YTFormatType: video, audio, videoWithAudio) is the
// stored enumeration of the format rows.

// One downloadable format. Identified by its formatId alone.
struct YTVideoFormat {
    QString formatId;
    QString ext;
    std::optional<QString> resolution;
    std::optional<qint64> filesize;
    std::optional<qint64> filesizeApprox;
    std::optional<double> tbr;
    std::optional<double> vbr;
    std::optional<double> abr;
    std::optional<double> fps;
    std::optional<QString> vcodec;
    std::optional<QString> acodec;
    std::optional<QString> formatNote;
    std::optional<double> quality;
    std::optional<qint64> width;
    std::optional<qint64> height;

    YTFormatType formatType() const;
    // filesize, else filesizeApprox, else none.
    std::optional<qint64> size() const { return filesize ? filesize : filesizeApprox; }
    // "1920x1080 | mp4 | 12.3 MB"; "audio" for an audio format's resolution,
    // "Unknown" for a size nobody knows.
    QString displayText() const;
    // "1920x1080 1080p mp4", "audio medium m4a mp4a.40.2".
    QString summaryText() const;
    // The choice's label, as a stored format row writes it: the short
    // description and the size text.
    QString displayName() const;

    // A format rebuilt from its stored row (the identifier is the row's downId).
    static YTVideoFormat fromMediaFormat(const RMediaFormat& row);

    bool operator==(const YTVideoFormat& other) const { return formatId == other.formatId; }
};

struct YTSubtitleTrack {
    QString ext;
    QString url;
    std::optional<QString> name;
    bool operator==(const YTSubtitleTrack& other) const = default;
};

struct YTChapter {
    QString title;
    double startTime = 0;
    double endTime = 0;
    bool operator==(const YTChapter& other) const = default;
};

using YTSubtitleMap = QMap<QString, QList<YTSubtitleTrack>>;

struct YTVideoInfo {
    QString id;
    QString title;
    std::optional<QString> description;
    std::optional<double> duration;
    std::optional<QString> uploader;
    std::optional<QString> uploadDate;
    std::optional<qint64> viewCount;
    std::optional<QString> thumbnail;
    QList<YTVideoFormat> formats;
    std::optional<bool> wasLive;
    std::optional<bool> isLive;
    std::optional<YTSubtitleMap> subtitles;
    std::optional<YTSubtitleMap> automaticCaptions;
    std::optional<QList<YTChapter>> chapters;

    // Formats of known size: video and video with audio by height, then size,
    // largest first; then audio by size, largest first. Stable.
    QList<YTVideoFormat> formatChoices() const;
    // The language codes of the subtitle tracks and of the automatic
    // captions, each once, sorted.
    QStringList allSubtitleLanguages() const;
};

// Strict decoding: a required key missing or null, or any listed key holding
// a value of another JSON type (or an integer that does not fit), fails the
// whole record with a text that names the key. Unlisted keys are ignored.
std::variant<YTVideoInfo, QString> decodeVideoInfo(const QByteArray& json);
std::variant<YTVideoInfo, QString> decodeVideoInfo(const QJsonObject& object);
std::variant<YTVideoFormat, QString> decodeVideoFormat(const QJsonObject& object);
// The same keys written back; absent optional fields are left out.
QJsonObject encode(const YTVideoInfo& info);
QJsonObject encode(const YTVideoFormat& format);
QJsonObject encode(const YTSubtitleTrack& track);
QJsonObject encode(const YTChapter& chapter);

// The last progress of one download.
struct YTDownloadProgress {
    double percent = 0;
    QString totalSize;
    QString speed;
    QString eta;
    QString status = QStringLiteral("idle");

    // "12.5% - 2.00MiB/s", the speed part only when known.
    QString displayText() const;
    // One output line of "yt-dlp --newline"; none for a line that is no progress.
    static std::optional<YTDownloadProgress> parse(const QString& line);
    static YTDownloadProgress finished();
    bool operator==(const YTDownloadProgress& other) const = default;
};

// The state of one download; failed carries its message.
struct YTDownloadState {
    enum class Case { failed, idle, downloading, paused, completed, cancelled };
    Case value = Case::idle;
    QString message; // failed only

    static YTDownloadState failed(const QString& message) { return {Case::failed, message}; }
    bool operator==(const YTDownloadState& other) const {
        return value == other.value && (value != Case::failed || message == other.message);
    }
    bool is(Case c) const { return value == c; }
};

} // namespace OnlineMedia
