// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/kits/WrapViewModel.h"

#include "editor/kits/KitText.h"

#include "platform/objectstore/ObjectStore.h"
#include "velkkit/MText.h"

#include <QTextBoundaryFinder>

namespace {

// Rewrites subtitle texts either by joining their lines into one or by joining and then breaking
// them again at a width. wrapRowsByWords() and wrapRowsByLength() hand the matching text function
// to rewrite(), which applies it to the source, the translation or both, as the current target
// says, inside one write transaction. Joining and breaking both use this character test, so a
// change to its ranges alters where blanks go as well as how wide a line counts.
bool isWrapCjk(char32_t c) {
    return (c >= 0x1100 && c <= 0x11FF) || (c >= 0x3040 && c <= 0x30FF) || (c >= 0x3130 && c <= 0x318F) ||
           (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xA960 && c <= 0xA97F) ||
           (c >= 0xAC00 && c <= 0xD7FF) || (c >= 0x20000 && c <= 0x2A6DF) || (c >= 0x2A700 && c <= 0x2CEAF);
}

using KitText::firstScalar;

} // namespace

WrapViewModel::WrapViewModel(QObject* parent) : QObject(parent) {}

void WrapViewModel::setWrapRowTo(WrapRowTo to) {
    // An unchanged target emits nothing, so a view that sets the value in answer to the signal
    // does not start a loop.
    if (to == m_wrapRowTo)
        return;
    m_wrapRowTo = to;
    emit wrapRowToChanged(to);
}

bool WrapViewModel::showsTargetPicker(const RTask& task) {
    return task.showText1;
}

void WrapViewModel::targetPickerShown() {
    // This replaces an earlier choice each time the picker appears.
    setWrapRowTo(WrapRowTo::both);
}

bool WrapViewModel::showsBackupHint(qsizetype snapshotCount) {
    return snapshotCount <= 1;
}

QString WrapViewModel::rowCountText(qsizetype selected) {
    return selected == 0 ? MText::sysAll() : QString::number(selected);
}

QString WrapViewModel::joinLines(const QString& text) {
    const QStringList lines = text.split(u'\n');
    QString joined;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString line = KitText::trimSpacesAndTabs(lines.at(i));
        // Only the start of the later line decides: "hello\nworld" gives "hello world", but
        // "hello\n世界" gives "hello世界".
        if (i > 0 && !isWrapCjk(firstScalar(line)))
            joined += u' ';
        joined += line;
    }
    return joined;
}

// Letters collect in word until a blank or a CJK character ends it, and width always describes the
// current line. With a limit of 7, "one two three" first fills "one two" (3 + 1 + 3), then 7 + 5
// exceeds the limit, so "three" starts a new line.
QString WrapViewModel::wrapText(const QString& text, qint64 maxChars) {
    const QString joined = joinLines(text);
    QStringList lines;
    QString line;
    qint64 width = 0;
    QString word;
    auto breakLine = [&] {
        // A line is only ended when it holds something: no empty line in a cue.
        if (!line.isEmpty())
            lines.append(line);
        line.clear();
        width = 0;
    };
    auto placeWord = [&] {
        if (word.isEmpty())
            return;
        // The length is in UTF-16 units, so an emoji outside the basic plane counts at least two.
        const qint64 length = word.size();
        if (width + length > maxChars) {
            breakLine();
            line = word;
            width = length;
        } else {
            if (!line.isEmpty()) {
                line += u' ';
                width += 1;
            }
            line += word;
            width += length;
        }
        word.clear();
    };
    // Walking by grapheme keeps a base character and its combining marks together, so no break can
    // fall between them.
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, joined);
    qsizetype start = 0;
    for (qsizetype end = finder.toNextBoundary(); end != -1; end = finder.toNextBoundary()) {
        const QStringView c = QStringView(joined).mid(start, end - start);
        start = end;
        if (isWrapCjk(firstScalar(c))) {
            // The pending word must be placed first, or this character would land ahead of it.
            placeWord();
            if (width + 2 > maxChars)
                breakLine();
            line += c;
            width += 2;
        } else if (c == u" ") {
            // The blank itself is not stored; placeWord() adds one when a word follows on the same
            // line, so a run of blanks shrinks to one.
            placeWord();
        } else {
            word += c;
        }
    }
    // The last word has no blank after it, so it would be lost without this call.
    placeWord();
    if (!line.isEmpty())
        lines.append(line);
    return lines.join(u'\n');
}

template <class F> qint64 WrapViewModel::rewrite(const QList<RSubtitle>& rows, F&& change) const {
    const bool source = m_wrapRowTo != WrapRowTo::translate;
    const bool translation = m_wrapRowTo != WrapRowTo::origin;
    ObjectStore::write([&](WriteTxn& txn) {
        for (const RSubtitle& r : rows) {
            // The row is read again by id so that edits saved since the list was made are kept;
            // the passed copy serves only when no stored row is found.
            RSubtitle stored = ObjectStore::object<RSubtitle>(r.id).value_or(r);
            if (source)
                stored.text = change(stored.text);
            if (translation)
                stored.text1 = change(stored.text1);
            txn.put(stored);
        }
    });
    // The count covers the rows passed in, whether or not their text changed.
    return rows.size();
}

qint64 WrapViewModel::wrapRowsByWords(const QList<RSubtitle>& rows) const {
    return rewrite(rows, [](const QString& t) { return joinLines(t); });
}

qint64 WrapViewModel::wrapRowsByLength(const QList<RSubtitle>& rows, qint64 maxChars) const {
    return rewrite(rows, [maxChars](const QString& t) { return wrapText(t, maxChars); });
}
