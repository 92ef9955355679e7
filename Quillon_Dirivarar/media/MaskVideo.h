// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "velkkit/CancelToken.h"

#include <QString>

namespace MediaKit {

// Writes a black 1280x720 video of the given length in seconds (written
// beside the target and moved into place); false when ffmpeg fails, with
// failure (when given) naming the target and the reason.
bool makeMaskVideo(const QString& target, double duration, const CancelToken& cancel = {}, QString* failure = nullptr);

} // namespace MediaKit
