// SPDX-License-Identifier: GPL-3.0-or-later
#include "quickcut/QCCutListText.h"

#include "media/MediaAnalysis.h"
#include "shared/LogMan.h"

#include <QStringList>

#include <cmath>

namespace QCCutListText {

// A last cut at 12.3456 with a duration of 12.3459 truncates to 12345 on both sides, so no end
// point is needed; a duration of 12.3461 gives 12346 and needs one.
bool needsEndPoint(double lastSecond, double mediaDuration) {
    // Truncated as the time texts are: a tail shorter than their millisecond
    // would be a range the cutter skips.
    return std::trunc(lastSecond * 1000) < std::trunc(mediaDuration * 1000);
}

QString entry(const QCCutPoint& point) {
    return MediaKit::shortestDecimalText(point.cutOnSecond) + QLatin1Char('=') +
           QString::number(int(point.leftChunkType));
}

QString write(const QList<QCCutPointRef>& cutPoints, const QCCutPoint& lastPoint, double mediaDuration) {
    QStringList entries;
    double lastWritten = 0;
    for (const QCCutPointRef& point : cutPoints) {
        if (point->cutOnSecond <= mediaDuration) {
            entries << entry(*point);
            // The end test below takes this as the furthest cut, so the list has to come in
            // ascending order of seconds.
            lastWritten = point->cutOnSecond;
            continue;
        }
        LogMan::app().error(QStringLiteral("error cut point -> ") + MediaKit::shortestDecimalText(point->cutOnSecond) +
                            QStringLiteral(" > ") + MediaKit::shortestDecimalText(mediaDuration));
    }
    // Asks the list, not the entries: if every cut was left out, lastWritten is still 0 and the
    // end point's entry stands alone, closing one chunk over the whole media.
    if (!cutPoints.isEmpty() && needsEndPoint(lastWritten, mediaDuration))
        entries << entry(lastPoint);
    return entries.join(QLatin1Char('&'));
}

} // namespace QCCutListText
