// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "recording/CapturedFrame.h"

#include <QWidget>

#include <optional>

// The small preview of what a screen recording films: the latest frame's
// content, scaled to fit the view with its aspect kept, centred. It keeps no
// copy of the picture (frames share it with the capture). Main thread.
class CapturePreview : public QWidget {
    Q_OBJECT
public:
    explicit CapturePreview(QWidget* parent = nullptr);
    void showFrame(const CapturedFrame& frame);
    void clear();
    // Where the content lands in the view, for the frame shown; empty without one.
    QRectF contentTarget() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<CapturedFrame> m_frame;
};
