// SPDX-License-Identifier: GPL-3.0-or-later
#include "waveform/WaveformTrace.h"

// Defines the waveform logging category, which lets info messages and above through by default.
Q_LOGGING_CATEGORY(waveformTrace, "quillon.waveform", QtInfoMsg)
