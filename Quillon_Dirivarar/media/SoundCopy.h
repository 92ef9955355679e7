// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "velkkit/CancelToken.h"

#include <QList>
#include <QString>

#include <optional>

// The sound and subtitles of several ranges of one media copied, packet by
// packet, into one file, placed where the ranges' pictures are joined: what a
// join of those ranges copies beside the picture, with no seam of its own
// where two ranges meet in the source and within half a sound packet of the
// picture where they do not (a packet is never split, and the sound never
// drifts from one seam to the next). Used by MediaKit::cutJoinedAtKeyFrames.
namespace MediaKit::detail {

// One range in the ticks of the source's picture: its first frame, how long
// its picture lasts and where that picture starts in the joined file.
struct PlacedRange {
    qint64 first = 0;
    qint64 length = 0;
    qint64 at = 0;
};

// Copies every sound and subtitle stream of the media over the ranges into
// the file (its format by its name), with the media's own and its streams'
// descriptions; the file's times are the joined file's. The first range's
// sound starts with the packet that holds its first frame's time minus `lead`
// ticks (the asked start), placed before 0 by what it holds before that time.
// A subtitle cue is kept when it starts within a range, and ends with the
// range at the latest (never over the next range's picture).
// Returns why it failed, or nothing; a failed copy leaves no file, and so
// does media without sound or subtitles (`none` is then set).
std::optional<QString> copySound(const QString& mediaPath, int pictureTimeBaseNum, int pictureTimeBaseDen,
                                 const QList<PlacedRange>& ranges, qint64 lead, const QString& output, bool& none,
                                 const CancelToken& cancel);

} // namespace MediaKit::detail
