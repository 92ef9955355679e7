// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QList>
#include <QRectF>
#include <QVariantMap>

#include <memory>
#include <optional>

// One video sample of a screen capture as the capture hands it over: its
// attachments (the first map holds the frame information under the keys
// below) and its picture, shared with the capture when the capture keeps it
// in memory of its own.
struct CapturedVideoSample {
    static inline const QString kStatus = QStringLiteral("status");
    static inline const QString kContentRect = QStringLiteral("contentRect");
    static inline const QString kContentScale = QStringLiteral("contentScale");
    static inline const QString kScaleFactor = QStringLiteral("scaleFactor");
    // Frame statuses; only complete frames are shown.
    enum Status { complete = 0, idle = 1, blank = 2, suspended = 3, started = 4, stopped = 5 };

    std::optional<QList<QVariantMap>> attachments;
    // The picture when the capture shares it; none for a plain copied buffer.
    std::shared_ptr<const QImage> surface;
};

// A captured screen frame for the capture preview.
struct CapturedFrame {
    std::shared_ptr<const QImage> surface;
    QRectF contentRect;
    double contentScale = 1;
    double scaleFactor = 1;
};

// The frame of a complete sample with a shared picture, a content rectangle
// (a map of x, y, width and height) and both scales as reals; nothing
// otherwise. Keeps no state; any thread.
std::optional<CapturedFrame> makeCapturedFrame(const CapturedVideoSample& sample);
