// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <cstdint>
#include <vector>

// The 16-bit little-endian mono samples of a raw sound file (as ffmpeg's
// "s16le" writes them), cut to the sound: from its first to its last sample
// above -40 dB. Empty when the file cannot be read or holds no such sample.
std::vector<int16_t> soundOfRawFile(const QString& path);
