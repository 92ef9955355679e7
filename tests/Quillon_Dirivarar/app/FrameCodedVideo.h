// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Quillon_Dirivarar/media/MediaFixtures.h"

#include <QImage>
#include <QString>

#include <cmath>
#include <optional>

// A video whose every frame shows its own number, so a test reads which frame
// a player shows: sixteen columns, the number's bits from the left (lowest
// first), white for a one in the top half and the bottom half the other way
// round, which tells a whole code from a picture that is none (a letterbox, a
// frame half drawn). Made at 32x18 and enlarged ten times without smoothing,
// in groups of pictures ten seconds long, as a camera's are, with a silent
// sound track; cheap enough for an hour at five frames a second.
namespace FrameCodedVideo {

inline constexpr int kWidth = 320;
inline constexpr int kHeight = 180;

inline QString make(const MediaFixtures& media, const QString& name, int seconds, int fps) {
    const QString bit = QStringLiteral("mod(floor(N/pow(2,floor(X/2))),2)");
    return media.make(
        name, {"-f",
               "lavfi",
               "-i",
               QStringLiteral("color=c=black:s=32x18:r=%1:d=%2").arg(fps).arg(seconds),
               "-f",
               "lavfi",
               "-i",
               "anullsrc=r=8000:cl=mono",
               "-t",
               QString::number(seconds),
               "-vf",
               QStringLiteral("geq=lum='if(lt(Y,9),255*%1,255*(1-%1))':cb=128:cr=128,scale=%2:%3:flags=neighbor")
                   .arg(bit)
                   .arg(kWidth)
                   .arg(kHeight),
               "-c:v",
               "libx264",
               "-preset",
               "ultrafast",
               "-crf",
               "12",
               "-g",
               QString::number(fps * 10),
               "-pix_fmt",
               "yuv420p",
               "-c:a",
               "aac",
               "-b:a",
               "16k",
               "-shortest"});
}

// The picture of the video inside a view's frame, where the player letterboxes it.
inline QImage pictureIn(const QImage& frame) {
    const double scale = std::min(double(frame.width()) / kWidth, double(frame.height()) / kHeight);
    const int w = int(std::lround(kWidth * scale));
    const int h = int(std::lround(kHeight * scale));
    return frame.copy((frame.width() - w) / 2, (frame.height() - h) / 2, w, h);
}

// The number the picture shows; none when it shows no whole code.
inline std::optional<int> read(const QImage& picture) {
    if (picture.width() < 32 || picture.height() < 8)
        return std::nullopt;
    const QImage grey = picture.convertToFormat(QImage::Format_Grayscale8);
    int number = 0;
    for (int bit = 0; bit < 16; ++bit) {
        const int x = int((bit + 0.5) * grey.width() / 16);
        const bool top = grey.pixelColor(x, grey.height() / 4).value() > 128;
        const bool bottom = grey.pixelColor(x, grey.height() * 3 / 4).value() > 128;
        if (top == bottom)
            return std::nullopt;
        if (top)
            number |= 1 << bit;
    }
    return number;
}

// The frame shown at a time: the one whose span holds it.
inline int frameAt(double seconds, int fps) {
    return int(std::floor(seconds * fps + 1e-6));
}

// The first frame that starts at a time or after it.
inline int firstFrameFrom(double seconds, int fps) {
    return int(std::ceil(seconds * fps - 1e-6));
}

} // namespace FrameCodedVideo
