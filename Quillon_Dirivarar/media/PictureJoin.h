// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "velkkit/CancelToken.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

struct AVFormatContext;

// The pieces of a cut's picture (its encoded edges and the copied packets of
// the source between them) joined in-process into one file, with the sound
// and subtitles of another file beside them. What a join by ffmpeg's concat
// demuxer writes, without a program started for each file: each H.264 piece
// from MP4 or Matroska passes through its own h264_mp4toannexb, so that every
// key frame carries its own piece's parameter sets in the stream, and the
// joined stream is described as its first piece is. Used by
// MediaKit::cutAtKeyFrames and MediaKit::cutJoinedAtKeyFrames.
namespace MediaKit::detail {

// The packets of a file's first stream in decoding order, from the key frame
// shown at keyPts (or the file's first) to the packet before the one decoded
// at endDts (or the file's end), each moved by shift, its decoding times
// `earlier` again. Times in the ticks of the joined picture.
struct PicturePiece {
    QString path;
    std::optional<qint64> keyPts;
    std::optional<qint64> endDts;
    qint64 shift = 0;
    qint64 earlier = 0;
};

// Chapters of a file that lie over a range of it, moved to start with it,
// `at` seconds into the joined file.
struct ChapterRange {
    QString path;
    double from = 0;
    double to = 0;
    double at = 0;
};

struct PictureJoin {
    QList<PicturePiece> pieces;
    int timeBaseNum = 1; // of the picture's times, the source's own
    int timeBaseDen = 1;
    // The file whose picture stream describes the joined one (its language,
    // its handler, its disposition): the source.
    QString pictureOf;
    // A file whose every stream is copied as it stands, its times already
    // those of the joined file; none when empty.
    QString sound;
    // The file whose own metadata the joined file takes; none when empty.
    QString metadataOf;
    // Each range's chapters, in the order of the ranges (a chapter that goes
    // on from one range into the next is one chapter).
    QList<ChapterRange> chapters;
    QString output;     // its format by its name
    QString target;     // the name the person knows it by, for the failure text
    double seconds = 0; // how long the joined picture lasts, for the progress
    // Waits until the part at the path can be read (the source at once),
    // before the join first opens it: why it never can, or nothing. So the
    // join may begin while later parts are still being encoded.
    std::function<std::optional<QString>(const QString& path)> awaitPart;
    // Checks a part as the join opened it (the source is not asked): why it
    // cannot join the others, or nothing.
    std::function<std::optional<QString>(const QString& path, const AVFormatContext& part)> partFits;
    // Set when a part could not be had or cannot join the others: the
    // range is then to be encoded whole.
    bool* partRefused = nullptr;
    // Set to the seconds of picture handed to the file so far, each packet's
    // as it goes (where a write that fails left off: a full disk fails the
    // write of a packet within the file's buffer of the bytes that filled it).
    double* handedSeconds = nullptr;
};

// The sequence and picture parameter sets of an MP4 or Matroska H.264
// stream's configuration record, in its order; none when it is not one.
struct ParameterSet {
    bool picture = false;
    QByteArray unit;
};
QList<ParameterSet> parameterSets(const QByteArray& record);

// Writes the join; progress gets the seconds of the picture written. Why it
// failed (the target's name and the reason), or nothing; a failed or
// cancelled join leaves no file.
std::optional<QString> joinPicture(const PictureJoin& join, const CancelToken& cancel,
                                   const std::function<void(double seconds)>& progress = {});

} // namespace MediaKit::detail
