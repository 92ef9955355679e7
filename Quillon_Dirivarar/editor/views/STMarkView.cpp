// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/views/STMarkView.h"

#include "platform/objectstore/ObjectStore.h"
#include "shared/MErr.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"

#include <QColor>

namespace {
// Turns the mark flags of a subtitle row into an ordered list of icons and provides the edits that
// clear those marks. Three kinds carry a log: opensDetails() names them, detailsLog() reads the
// log and cleanDetails() erases it with its flag, while clearIcon() handles the other kinds. These
// edits change only the row object they are given; writeRow() applies such a change to the stored
// row and saves it in a transaction.
const QColor kTeal(0x30, 0xB0, 0xC7);
const QColor kPurple(0xAF, 0x52, 0xDE);
const QColor kOrange(0xFF, 0x95, 0x00);
const QColor kYellow(0xFF, 0xCC, 0x00);
const QColor kPink(0xFF, 0x2D, 0x55);
const QColor kGreen(0x34, 0xC7, 0x59);
const QColor kSecondary(0x8E, 0x8E, 0x93);
} // namespace

namespace STMarkView {

QString secondsText(qint64 milliseconds) {
    // Integer division drops the fraction, so 1999 gives "1s" and 999 gives "0s".
    return QStringLiteral("%1s").arg(milliseconds / 1000);
}

// The sequence of tests is the order of the icons. The flags are tested independently, so one row
// can show several icons; only the merge and merge-group icons exclude each other.
QList<STMarkIcon> icons(const RSubtitle& row, bool hideLiveSidebar) {
    using K = STMarkIcon::Kind;
    const QString details = MText::sysClickToViewDetails();
    QList<STMarkIcon> out;
    if (row.srtReplaced)
        out.append({K::srtReplaced, QStringLiteral("s.circle"), kTeal, details, true, {}});
    if (row.dicted)
        out.append({K::dicted, QStringLiteral("book.circle"), kSecondary, details, true, {}});
    if (row.dupli)
        out.append(
            {K::dupli, QStringLiteral("doc.plaintext"), kPurple, Texts::textThisRowIsAnDuplicateRow(), true, {}});
    // A default QColor is invalid, which here means that the icon has no colour of its own.
    if (row.mic)
        out.append({K::mic, QStringLiteral("mic.fill"), QColor(), QString(), true, {}});
    if (row.split)
        out.append({K::split,
                    QStringLiteral("rectangle.split.1x2"),
                    kSecondary,
                    Texts::textThisIsAnSplitedRowSingl(),
                    false,
                    {}});
    // A merged row takes this branch even when its mergeMark is also set, so the group icon never
    // joins it. hideLiveSidebar blanks only the merged row's length; a group's length still shows,
    // and only on the group's first row.
    if (row.merge)
        out.append({K::merge, QStringLiteral("rectangle.3.group.bubble.left"), kOrange,
                    Texts::textThisIsAnMergedRowSingle(), false, hideLiveSidebar ? QString() : secondsText(row.tlen)});
    else if (row.mergeMark)
        out.append({K::mergeGroup, QStringLiteral("rectangle.grid.1x2"), row.mergeGroupFirst ? kPurple : QColor(),
                    row.mergeGroupFirst ? Texts::textThisLineMarksTheStartOfRepeatedSentences()
                                        : Texts::textRepeatedSentences(),
                    false, row.mergeGroupFirst ? secondsText(row.mergeGroupLen) : QString()});
    if (row.replaced)
        out.append({K::replaced,
                    QStringLiteral("pencil.and.outline"),
                    kPurple,
                    Texts::textThisIsHasBeenReplacedSomeWo(),
                    false,
                    {}});
    if (row.match)
        out.append({K::match, QStringLiteral("key"), kOrange, Texts::textMatchedKeyword(), false, {}});
    // The flag alone decides whether the icon appears; the message is just its tip.
    if (row.warn)
        out.append({K::warn, QStringLiteral("exclamationmark.triangle.fill"), kYellow, row.warnMsg, false, {}});
    if (row.needFix)
        out.append({K::needFix, QStringLiteral("cross.case"), kPink, Texts::textMarkedToNeedManualFixRow(), false, {}});
    if (row.changed)
        out.append(
            {K::changed, QStringLiteral("c.square"), kOrange, Texts::textMarkedToHasBeenChangedByBat(), false, {}});
    if (row.added)
        out.append({K::added, QStringLiteral("plus.app.fill"), kGreen, Texts::textAddedByScript(), false, {}});
    if (row.refill)
        out.append({K::refill, QStringLiteral("shuffle"), kTeal, Texts::textBackfillSubtitleRow(), false, {}});
    if (row.wrapped)
        out.append({K::wrapped, QStringLiteral("text.append"), QColor(), Texts::textLineWrap(), false, {}});
    return out;
}

// Keep this set in step with the cases in detailsLog() and cleanDetails() and with the kinds that
// clearIcon() leaves alone. A kind added here only would open an empty log.
bool opensDetails(STMarkIcon::Kind kind) {
    using K = STMarkIcon::Kind;
    return kind == K::srtReplaced || kind == K::dicted || kind == K::changed;
}

QString detailsLog(const RSubtitle& row, STMarkIcon::Kind kind) {
    switch (kind) {
    case STMarkIcon::Kind::srtReplaced:
        return row.srtReplacedLog;
    case STMarkIcon::Kind::dicted:
        return row.dictLog;
    case STMarkIcon::Kind::changed:
        return row.changedLog;
    // A kind without a log gives an empty text rather than an error.
    default:
        return {};
    }
}

void clearIcon(RSubtitle& row, STMarkIcon::Kind kind) {
    using K = STMarkIcon::Kind;
    switch (kind) {
    case K::dupli:
        row.dupli = false;
        break;
    case K::mic:
        row.mic = false;
        break;
    case K::split:
        row.split = false;
        break;
    case K::merge:
        row.merge = false;
        break;
    case K::mergeGroup:
        // Both flags go together, since mergeGroupFirst only has meaning for a row in a group. The
        // stored group length stays, but icons() no longer reads it.
        row.mergeMark = false;
        row.mergeGroupFirst = false;
        break;
    case K::replaced:
        row.replaced = false;
        break;
    case K::match:
        row.match = false;
        // The keywords found in the source and the translation are dropped with the flag, so the
        // row keeps no matches that its icon no longer announces.
        row.matchKeys.clear();
        row.matchKeysTrans.clear();
        break;
    case K::warn:
        row.warn = false; // the message stays with the row
        break;
    case K::needFix:
        row.needFix = false;
        break;
    case K::added:
        row.added = false;
        break;
    case K::refill:
        row.refill = false;
        break;
    case K::wrapped:
        row.wrapped = false;
        break;
    // These cases are spelled out and there is no default, so a compiler that checks enum switches
    // can point out a newly added kind.
    case K::srtReplaced:
    case K::dicted:
    case K::changed:
        break; // cleared from their log's popup
    }
}

// Flag and log are cleared as a pair; with the flag alone, old log text would remain and show up
// again the next time the mark is set.
void cleanDetails(RSubtitle& row, STMarkIcon::Kind kind) {
    switch (kind) {
    case STMarkIcon::Kind::srtReplaced:
        row.srtReplaced = false;
        row.srtReplacedLog.clear();
        break;
    case STMarkIcon::Kind::dicted:
        row.dicted = false;
        row.dictLog.clear();
        break;
    case STMarkIcon::Kind::changed:
        row.changed = false;
        row.changedLog.clear();
        break;
    default:
        break;
    }
}

void toggleBookmark(RSubtitle& row) {
    // The mark is a number: any nonzero value becomes 0, and 0 becomes 1. The running flag is
    // dropped in both directions.
    row.marked = row.marked ? 0 : 1;
    row.running = false;
}

// The change receives the row as stored now, not a copy held by the caller, so other fields saved
// in the meantime survive. False means that no row has this id or that the write failed.
bool writeRow(qint64 rowId, const std::function<void(RSubtitle&)>& change) {
    try {
        bool found = false;
        ObjectStore::write([&](WriteTxn& txn) {
            if (auto stored = ObjectStore::object<RSubtitle>(rowId)) {
                change(*stored);
                txn.update(*stored);
                found = true;
            }
        });
        // A write that throws skips this return, so true is given only after the transaction call
        // has come back normally.
        return found;
    } catch (const std::exception& error) {
        // Standard exceptions end here as a report, so callers need to look only at the returned
        // value.
        MErr::report(error, QStringLiteral("row marks"));
        return false;
    }
}

} // namespace STMarkView
