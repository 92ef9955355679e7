// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The load states of the editor's waveform values and of its scene-cut
// analysis; in memory only.
enum class WaveformLoadState { unload, loading, success, refreshing, fail };
enum class SceneCutLoadState { unload, loading, success, refreshing, fail };
