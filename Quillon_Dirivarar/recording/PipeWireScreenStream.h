// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "recording/CaptureSource.h"

#include <memory>

// Reads the frames of one PipeWire video node in the process (libpipewire's
// stream API on a loop thread of its own): shared-memory BGRx or RGBx, each
// frame handed to the sink as 32-bit pixels with its presentation time moved
// onto the session clock. A new size mid-stream is taken as it comes (the
// writer scales). A stream that ends, fails or sends no frame within the
// first-frame limit ends the capture with a reason for the user; what was
// delivered stays delivered.
class PipeWireScreenStream : public CaptureSource {
public:
    // Takes the remote's descriptor (-1 connects to the default daemon).
    PipeWireScreenStream(int remoteFd, quint32 node, SessionClock& clock, int firstFrameLimitMs = 5000);
    ~PipeWireScreenStream() override;
    std::optional<QString> start(CaptureSink& sink) override;
    void stop() override;

    // The loop thread's share, reached from libpipewire's callbacks.
    struct Stream;

private:
    std::unique_ptr<Stream> m_stream;
};
