// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "quickcut/QCCutPoint.h"

#include <QList>
#include <QString>

// The stored form of a session's cut points, as a project's qcConf and the
// session folder's "chunks.txt" hold it: "second=kind" entries joined by "&",
// the second in the shortest decimal that reads back ("30.0", "12.5"), the
// kind 1 for kept and 0 for dropped.
namespace QCCutListText {

// Whether the end point closes a chunk of its own after the last cut: the
// last cut lies before the media end in whole milliseconds, the resolution of
// the cutter's time texts. However close to the end a cut is, the media after
// it stays a chunk of its own, so its last frames can be chosen and cut.
bool needsEndPoint(double lastSecond, double mediaDuration);

// "12.5=1"
QString entry(const QCCutPoint& point);

// The text of the cuts in list order. A cut beyond the media's duration is left
// out with an error line in the log; the end point's entry follows when the
// last cut written needs it. No cuts give the empty text.
QString write(const QList<QCCutPointRef>& cutPoints, const QCCutPoint& lastPoint, double mediaDuration);

} // namespace QCCutListText
