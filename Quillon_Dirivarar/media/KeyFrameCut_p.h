// SPDX-License-Identifier: GPL-3.0-or-later
// What the files of the cut at key frames share: the facts of a source's
// picture, the plan of a range and the readings they are made from
// (MediaKit_KeyFrameFacts.cpp, MediaKit_KeyFramePlan.cpp). Private to the
// media library.
#pragma once

#include "media/EdgeEncoder.h"
#include "media/MediaCutting.h"
#include "media/MediaInput.h"
#include "media/MediaKit_p.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

namespace MediaKit::keyframes {

struct Packet {
    qint64 pts = 0;
    qint64 dts = 0;
    bool key = false;
};

// What the source's video stream is, as the encoder of the edges must match it.
struct VideoFacts {
    AVCodecID codec = AV_CODEC_ID_NONE;
    AVRational timeBase{1, 1};
    int streamId = 0;
    qint64 startRaw = 0; // the file's start, in the stream's time base (ffmpeg's -ss counts from it)
    QString pixelFormat;
    int profile = 0;
    int level = 0;
    int width = 0;
    int height = 0;
    AVRational sampleAspect{0, 1};
    AVRational frameRate{0, 1};
    AVColorPrimaries primaries = AVCOL_PRI_UNSPECIFIED;
    AVColorTransferCharacteristic transfer = AVCOL_TRC_UNSPECIFIED;
    AVColorSpace space = AVCOL_SPC_UNSPECIFIED;
    AVColorRange range = AVCOL_RANGE_UNSPECIFIED;
    QByteArray parameterSets; // the stream's extradata
    QString x264Options;      // the options the source's encoder wrote into the stream, if it was x264
};

// Where the range is cut: all times in the stream's time base, as the file holds them.
struct Plan {
    qint64 firstFrame = 0;               // the first frame at or after the start
    qint64 firstKey = 0;                 // the first key frame at or after it: the copy begins here
    qint64 copyEnd = 0;                  // the first frame after the copy (or the one after the last)
    std::optional<qint64> copyEndDts;    // the dts of its packet (absent at the end of the stream)
    std::optional<qint64> lastCopiedDts; // of the copy's last packet, when read
    qint64 lastFrame = 0;                // the last frame before the end
    qint64 frame = 0;                    // a frame's duration
    qint64 delay = 0;                    // how far a key frame's decoding time lies before its showing
    Packet headKey;                      // the key frame the head is decoded from
    QList<qint64> headFrames;            // the head's frames, firstFrame up to firstKey
    Packet tailKey;                      // the key frame the tail is decoded from
    QList<qint64> tailFrames;            // the tail's frames, copyEnd up to lastFrame
    bool whole = false;                  // nothing is copied: the head holds every frame of the range
    bool head() const { return !headFrames.isEmpty(); }
    bool tail() const { return !tailFrames.isEmpty(); }
};

// Why a source's picture cannot be cut at key frames: what the person is
// told (none for a file that cannot be read at all) and the log's words.
struct Refusal {
    std::optional<WholeEncodingReason> reason;
    const char* why = "";
};

struct Source {
    VideoFacts facts;
    Plan plan;
};

// The refusal of a range whose first key frame has leading pictures.
constexpr const char* openGop = "open GOP";
// The refusals of a range that lies within one group of pictures (no key
// frame in it, or none the copy could begin and end around).
constexpr const char* noKeyInRange = "no key frame in the range";
constexpr const char* noWholeInterval = "no whole key-frame interval in the range";

// --- Reading the source (MediaKit_KeyFrameFacts.cpp) ------------------------

detail::EdgeEncoding pictureOf(const VideoFacts& facts);
std::optional<detail::EdgeEncoding> edgeEncoding(const VideoFacts& facts);
std::optional<detail::EdgeEncoding> wholeEncoding(const VideoFacts& facts, const QString& container,
                                                  QString& encodedAs);
bool suitableContainer(const QString& path);
bool readPackets(MediaInput& input, int stream, qint64 from, const std::function<bool(const Packet&)>& done,
                 QList<Packet>& packets);
bool cleanKey(const QList<Packet>& packets, qint64 keyPts);
std::optional<Refusal> readFacts(MediaInput& input, VideoFacts& facts);
std::optional<Refusal> openSource(const QString& mediaPath, const CancelToken& cancel, OpenedMedia& opened,
                                  VideoFacts& facts);
std::optional<Refusal> pictureRefusal(const VideoFacts& facts);
QList<qint64> showingTimes(const QList<Packet>& packets, const QList<Packet>& more = {});
qint64 frameDuration(const QList<qint64>& shown);
std::optional<Source> refused(const char* cut, const QString& mediaPath, const char* why);

// --- Planning a range (MediaKit_KeyFramePlan.cpp) ---------------------------

std::optional<Source> planCut(const QString& mediaPath, double from, double to, const CancelToken& cancel,
                              const char** refusal = nullptr, MediaInput* openedInput = nullptr,
                              const VideoFacts* openedFacts = nullptr);
std::optional<Source> planWhole(const QString& mediaPath, double from, double to, const CancelToken& cancel);
std::optional<QString> partMismatch(const AVFormatContext& part, const VideoFacts& source);
std::optional<double> secondsOf(const QString& text);

// --- Running the cut (MediaKit_KeyFrameCut.cpp) -----------------------------

// The processors the work may take.
int processors();

} // namespace MediaKit::keyframes
