// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/DiarizationTrace.h"

// Defines the shared logging category, whose debug lines stay silent until enabled.
Q_LOGGING_CATEGORY(diarizationTrace, "quillon.diarization", QtInfoMsg)
