// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "velkkit/CancelToken.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

#include <functional>
#include <optional>

// The frames of a cut that cannot be copied (from a range's start to its first
// key frame, and the few at its end that a copied frame could not stand for,
// or a whole range the cut cannot copy any of), encoded in-process: decoded
// once from the key frame before them, each frame taken by its showing time.
// Used by MediaKit::cutAtKeyFrames.
namespace MediaKit::detail {

// How the edges are encoded: the encoder with its options, and the source's
// picture as the stream that will hold them declares it.
struct EdgeEncoding {
    QString encoder; // libavcodec's name of it
    QList<QPair<QByteArray, QByteArray>> options;
    unsigned codecTag = 0; // the tag the container is to give the stream, 0 for its own
    int width = 0;
    int height = 0;
    QString pixelFormat;
    int level = 0;
    int sampleAspectNum = 0;
    int sampleAspectDen = 1;
    int frameRateNum = 0;
    int frameRateDen = 1;
    int primaries = 2; // unspecified
    int transfer = 2;
    int space = 2;
    int range = 0;
};

// One edge: the frames of the source shown at these times (stream ticks, in
// order), encoded into a file of their own whose first frame is shown at 0
// and whose decoding times lie `delay` ticks before the showing times, as the
// source's do.
struct Edge {
    QList<qint64> frames;
    QString output;
};

// The edges that follow one key frame of the source's first stream.
struct EdgeGroup {
    QString mediaPath;
    int timeBaseNum = 1;
    int timeBaseDen = 1;
    qint64 keyPts = 0;
    qint64 keyDts = 0;
    qint64 delay = 0;
    qint64 frame = 0; // a frame's duration, in ticks
    int streamId = 0;
    // The source is H.264: a frame no other refers to need not be decoded.
    bool skipUnreferenced = false;
    QList<Edge> edges;
    // Frames decoded and encoded, for sharing the work out by cost.
    int cost() const;
};

// Decodes the group's source from its key frame (a frame no other refers to
// and shown before the first edge frame is not decoded at all) and encodes
// every edge, each checked to hold exactly its frames. threads is what the
// decoder and each encoder may use. progress gets the frames encoded so far.
// Returns why it failed, nothing on success; a failed or cancelled edge leaves
// no file.
std::optional<QString> encodeEdges(const EdgeGroup& group, const EdgeEncoding& encoding, int threads,
                                   const CancelToken& cancel, const std::function<void(int frames)>& progress = {});

} // namespace MediaKit::detail
