// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>

namespace Waveform {

// Energy values (0 to 1) folded to `buckets` peaks (the loudest of each
// share), as samples of a drawing: 1 for silence, 0 for the loudest value.
QList<float> peakSamples(const QList<float>& values, int buckets);

} // namespace Waveform
