// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/MainWindowItems.h"

#include <QLocale>
#include <QRegularExpression>

#include <algorithm>

namespace MainToolbarItem {

// Plain rules for toolbar contents and progress text, without widgets or shared state: the toolbar
// lists are built from fixed identifiers, and the percent functions read one optional text, either
// to extend it for display or to turn it into a number.
QStringList defaultIdentifiers(bool downloadPluginOn, bool outsideSandbox) {
    QStringList ids{flexibleSpace, addProjectMedia, recordApp};
    if (downloadPluginOn && outsideSandbox)
        ids << addProjectURL;
    ids << quickCut << searchSt << confItemNew;
    return ids;
}

// Holds addProjectURL regardless of plug-in and sandbox, unlike the default list.
QStringList allowedIdentifiers() {
    return {flexibleSpace, addProjectMedia, addProjectURL, quickCut, confItemNew, recordApp, searchSt};
}

} // namespace MainToolbarItem

QString statusBarTitle(const std::optional<QString>& percent, qint64 finishedCount) {
    // Without a percent text the finished count is not shown either.
    if (!percent)
        return {};
    QString title = *percent;
    if (finishedCount > 0)
        title += QStringLiteral(" F") + QString::number(finishedCount);
    return title;
}

std::optional<double> percentFraction(const std::optional<QString>& percent) {
    if (!percent)
        return std::nullopt;
    static const QRegularExpression number(QStringLiteral("(\\d+(?:[.,]\\d+)?)\\s*%"));
    const auto match = number.match(*percent);
    if (!match.hasMatch())
        return std::nullopt;
    QString digits = match.captured(1);
    digits.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double value = digits.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    // Values over 100 are capped, so "120%" gives 1.0.
    return std::clamp(value / 100.0, 0.0, 1.0);
}
