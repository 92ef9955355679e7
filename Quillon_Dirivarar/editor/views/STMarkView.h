// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RSubtitle.h"

#include <QColor>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

// The marks an operation leaves on a row, as the M column shows them: one
// icon per flag that is set, bottom-aligned, each with its tip and what a
// click does (clear the flag, or open the flag's log with a Clean button).
struct STMarkIcon {
    enum class Kind {
        srtReplaced,
        dicted,
        dupli,
        mic,
        split,
        merge,
        mergeGroup,
        replaced,
        match,
        warn,
        needFix,
        changed,
        added,
        refill,
        wrapped
    };
    Kind kind = Kind::dupli;
    QString symbol;
    QColor color; // invalid: the tertiary text colour
    QString tip;
    bool sizedByHeight = false; // 10 high; otherwise 9 wide (wrapped: 12 x 9)
    QString caption;            // a duration under the merge or group icon
};

namespace STMarkView {

// Icons in their order, for the row's flags. hideLiveSidebar hides the
// duration under the merge icon.
QList<STMarkIcon> icons(const RSubtitle& row, bool hideLiveSidebar);
// Whether a click on the icon opens its log instead of clearing it.
bool opensDetails(STMarkIcon::Kind kind);
QString detailsLog(const RSubtitle& row, STMarkIcon::Kind kind);
// What each click changes on the row (applied inside one write).
void clearIcon(RSubtitle& row, STMarkIcon::Kind kind);
void cleanDetails(RSubtitle& row, STMarkIcon::Kind kind);
void toggleBookmark(RSubtitle& row);
// Reads the row, applies the change and writes it in one transaction; a
// failed write is reported and leaves the row as it was. False when it failed
// or the row is gone.
bool writeRow(qint64 rowId, const std::function<void(RSubtitle&)>& change);
// Whole seconds in the short style ("75s").
QString secondsText(qint64 milliseconds);

} // namespace STMarkView
