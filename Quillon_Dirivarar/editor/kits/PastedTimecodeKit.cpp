// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/kits/PastedTimecodeKit.h"

#include "editor/kits/KitText.h"

#include "platform/objectstore/ObjectStore.h"
#include "texts/Texts.h"
#include "velkkit/DomainError.h"
#include "velkkit/MText.h"
#include "velkkit/StringExt.h"
#include "velkkit/UIDKit.h"

#include <QRegularExpression>

#include <cmath>

namespace PastedTimecodeKit {

namespace {

// Reads pasted lines that begin with a time code and stores them as rows of a new task. parse
// keeps the time codes as text, and store converts them with milliseconds and takes the next
// line's start as a row's end, so the order of the lines matters. parse demands two digits in each
// part, while milliseconds accepts any number of them. Text without usable lines is refused in
// parse, before anything is written.
const QString kDomain = QStringLiteral("PastedTimecodeKit");
constexpr double kFrameMs = 1000.0 / 30.0;

// Digits are ASCII only: a time code in another script's digits is no time code.
const QRegularExpression& lineStart() {
    // At least one blank must follow the time code. Since parse trims the line first, a line
    // holding nothing but a time code does not match.
    static const QRegularExpression re(
        QStringLiteral("^([0-9]{2}:[0-9]{2}:[0-9]{2}(?::[0-9]{2}|\\.[0-9]{1,3}))[\\t\\p{Zs}]+"));
    return re;
}

// A first word that opens with a dash or a bracket belongs to the spoken text, so parse must not
// take it for a style name.
bool opensText(const QString& word) {
    return word.startsWith(u'-') || word.startsWith(u'(') || word.startsWith(u'[');
}

} // namespace

std::optional<qint64> milliseconds(const QString& timeCode) {
    static const QRegularExpression form(QStringLiteral("^([0-9]+):([0-9]+):([0-9]+)(?::([0-9]+)|\\.([0-9]{1,3}))$"));
    const auto m = form.match(timeCode);
    if (!m.hasMatch())
        return std::nullopt;
    qint64 ms =
        m.captured(1).toLongLong() * 3600000 + m.captured(2).toLongLong() * 60000 + m.captured(3).toLongLong() * 1000;
    // Frames are cut down to whole milliseconds: frame 10 is 333.33 and gives 333. A decimal part
    // is padded on the right before it is read, so "5" means 500 ms and "05" means 50 ms.
    if (m.hasCaptured(4) && !m.captured(4).isEmpty())
        ms += qint64(std::trunc(m.captured(4).toLongLong() * kFrameMs));
    else
        ms += m.captured(5).leftJustified(3, u'0').toLongLong();
    return ms;
}

QList<PasteContentA> parse(const std::optional<QString>& text) {
    QStringList lines;
    if (text) {
        for (const QString& piece : KitText::splitAtLineBreaks(*text)) {
            const QString line = KitText::trimWhiteAndNewlines(piece);
            if (!line.isEmpty())
                lines.append(line);
        }
    }
    if (lines.isEmpty())
        throw DomainError(kDomain, kNoContentCode, Texts::textNoContentInClipboard());
    QList<PasteContentA> accepted;
    for (const QString& line : lines) {
        const auto m = lineStart().match(line);
        if (!m.hasMatch())
            continue;
        const QString rest = KitText::trimSpacesAndTabs(line.mid(m.capturedEnd(0)));
        const QStringList words = KitText::splitAtSpacesAndTabs(rest);
        PasteContentA content{KitText::trimSpacesAndTabs(m.captured(1)), QString(), rest};
        // "Host Hello there" gives the style "Host" and the text "Hello there", while a single
        // word is all text. Joining the words again leaves one space between them; without a style
        // the text keeps its inner spacing.
        if (words.size() >= 2 && !opensText(words.first())) {
            content.styleName = words.first();
            content.text = words.mid(1).join(u' ');
        }
        accepted.append(content);
    }
    if (accepted.isEmpty())
        throw DomainError(kDomain, kNoTimecodeCode, Texts::textFailedToDetectAValidTimecodeFormat());
    return accepted;
}

Pasted store(const RProject& project, const RTask& current, const QList<PasteContentA>& lines) {
    Pasted pasted;
    pasted.task = current;
    // Set on the copy, so the new rows attach to the new task; fields not replaced here carry over
    // from the current one.
    pasted.task.taskId = UIDKit::dateId();
    pasted.task.snapshotName = Texts::textPasteContent();
    pasted.task.createTime = QDateTime::currentDateTime();
    ObjectStore::write([&](WriteTxn& txn) {
        txn.add(pasted.task);
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const auto t0 = milliseconds(lines.at(i).timeCode);
            if (!t0)
                continue;
            const auto next = i + 1 < lines.size() ? milliseconds(lines.at(i + 1).timeCode) : std::nullopt;
            RSubtitle row;
            row.id = txn.nextKey<RSubtitle>();
            row.taskId = pasted.task.taskId;
            row.text = lines.at(i).text;
            row.projectName = String::deletingPathExtension(project.fileName);
            row.projectId = project.projectId;
            row.projectFileKind = project.fileKind;
            row.t0 = *t0;
            // Lines at 1,000 and 3,500 ms give rows 1,000 to 3,500 and 3,500 to 4,500. An
            // unreadable next time code also falls back to one second.
            row.t1 = next.value_or(*t0 + 1000);
            row.tlen = row.t1 - row.t0;
            row.tft = row.timeRangeText();
            // Follows the line's position, so a line skipped above leaves a gap.
            row.oid = double(i + 1);
            if (!lines.at(i).styleName.isEmpty())
                row.styleName = lines.at(i).styleName;
            // Happens when the next line starts at the same time or earlier; the row is still
            // stored, with its warning.
            if (row.tlen < 1) {
                row.warn = true;
                row.warnMsg = Texts::textRowStarttimeAndEndtimeLengh();
            }
            txn.add(row);
            pasted.rows.append(row);
        }
    });
    return pasted;
}

QString successToast(qint64 storedRows) {
    return QStringLiteral("🎉 ") + MText::sysSuccess() + QStringLiteral(" -> ") +
           Texts::counted("textNRows", storedRows);
}

} // namespace PastedTimecodeKit
