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
    // The encoder's own groups of pictures and B-frames, its decoding times
    // kept (the ffmpeg program's encoding, whose cost a sample measures); an
    // edge is one group of pictures without B-frames.
    bool ownGroups = false;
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

// Where the processor time of encodeEdges goes once it has settled: from the
// `settled`th frame handed to an encoder to the end, the encoders' drain
// included, the frames decoded (those left out not counted), the encoded
// frames put out (an encoder holds frames back for its look-ahead and
// B-frames, and puts the last of them out as it drains), the calling
// thread's processor time, of which the encoders' calls took encodingNs
// (with threads 1 the decoder runs on that thread alone; an encoder may have
// threads of its own), and the whole process's. The first frames cost more
// than the rest: the decoder's and encoder's buffers are made and the
// encoder's look-ahead filled.
struct EdgeTiming {
    int settled = 0;
    int decoded = 0;
    int encoded = 0;
    qint64 threadNs = 0;
    qint64 encodingNs = 0;
    qint64 processNs = 0;
    // The time that passed meanwhile, by the clock on the wall.
    qint64 wallNs = 0;
};

// Decodes the group's source from its key frame (a frame no other refers to
// and shown before the first edge frame is not decoded at all) and encodes
// every edge, each checked to hold exactly its frames. threads is what the
// decoder and each encoder may use. progress gets the frames encoded so far;
// timing, when given, where the time went once settled. Returns why it failed, nothing on
// success; a failed or cancelled edge leaves no file.
std::optional<QString> encodeEdges(const EdgeGroup& group, const EdgeEncoding& encoding, int threads,
                                   const CancelToken& cancel, const std::function<void(int frames)>& progress = {},
                                   EdgeTiming* timing = nullptr);

} // namespace MediaKit::detail
