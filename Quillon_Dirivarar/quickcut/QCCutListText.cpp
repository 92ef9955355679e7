// SPDX-License-Identifier: GPL-3.0-or-later
#include "quickcut/QCCutListText.h"

#include "media/MediaAnalysis.h"
#include "shared/LogMan.h"

#include <QStringList>

#include <cmath>

namespace QCCutListText {

bool needsEndPoint(double lastSecond, double mediaDuration) {
    return std::fabs(lastSecond * 1000 - mediaDuration * 1000) > 1000;
}

QString entry(const QCCutPoint& point) {
    return MediaKit::shortestDecimalText(point.cutOnSecond) + QLatin1Char('=') +
           QString::number(int(point.leftChunkType));
}

QString write(const QList<QCCutPointRef>& cutPoints, const QCCutPoint& lastPoint, double mediaDuration) {
    QStringList entries;
    for (const QCCutPointRef& point : cutPoints) {
        if (point->cutOnSecond <= mediaDuration) {
            entries << entry(*point);
            continue;
        }
        LogMan::app().error(QStringLiteral("error cut point -> ") + MediaKit::shortestDecimalText(point->cutOnSecond) +
                            QStringLiteral(" > ") + MediaKit::shortestDecimalText(mediaDuration));
    }
    if (!cutPoints.isEmpty() && needsEndPoint(cutPoints.last()->cutOnSecond, mediaDuration))
        entries << entry(lastPoint);
    return entries.join(QLatin1Char('&'));
}

} // namespace QCCutListText
