// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLoggingCategory>

// The step-by-step lines of the diarization runs and the speaker assignment
// (segments, assignments, skips, statistics), for debugging
// ("quillon.diarization.debug=true" in QT_LOGGING_RULES). Off by default.
Q_DECLARE_LOGGING_CATEGORY(diarizationTrace)
