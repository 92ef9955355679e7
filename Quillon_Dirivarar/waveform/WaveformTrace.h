// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLoggingCategory>

// The step-by-step lines of loading, alignment and baseline removal, for
// debugging ("quillon.waveform.debug=true" in QT_LOGGING_RULES). Off by
// default: a run over all rows writes dozens of lines per row.
Q_DECLARE_LOGGING_CATEGORY(waveformTrace)
