// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/JSScriptObjects.h"

#include "texts/Texts.h"
#include "velkkit/StringExt.h"

#include <QJSEngine>

#include <charconv>
#include <cmath>
#include <optional>

namespace {

// A list of texts as the row's text form writes it: ["a", "b"], each item in
// double quotes with quotes, backslashes and line breaks escaped.
QString jsObjectsListText(const QStringList& list) {
    // Quotes and line breaks inside an item are escaped so they cannot be taken for the end of the
    // item or of the line: the item a"b is written as "a\"b". Other characters, tabs included,
    // pass through as they are. An empty list gives [].
    QString out = QStringLiteral("[");
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (i > 0)
            out += QStringLiteral(", ");
        out += u'"';
        for (const QChar c : list[i]) {
            switch (c.unicode()) {
            case u'"':
                out += QStringLiteral("\\\"");
                break;
            case u'\\':
                out += QStringLiteral("\\\\");
                break;
            case u'\n':
                out += QStringLiteral("\\n");
                break;
            case u'\r':
                out += QStringLiteral("\\r");
                break;
            default:
                out += c;
            }
        }
        out += u'"';
    }
    return out + u']';
}

QString jsObjectsFlag(bool value) {
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

// The shortest decimal form that reads back as the same double, with ".0" on
// whole numbers (12 gives "12.0"); very large and very small magnitudes in
// exponent form (1e+16, 1e-05).
QString jsObjectsDoubleText(double value) {
    // NaN has to leave before the number formatting. It fails both magnitude comparisons below, so
    // it would be handled as a fixed-form number and come out as "nan.0".
    if (std::isnan(value))
        return QStringLiteral("nan");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-inf") : QStringLiteral("inf");
    char buffer[64];
    const double magnitude = std::fabs(value);
    // Zero is excluded by name, because it is also below 1e-4 and would otherwise take the
    // exponent form instead of "0.0". Fixed form therefore covers 1e-4 up to just under 2^53,
    // which also keeps its length well within the buffer.
    const bool exponent = magnitude != 0 && (magnitude >= 0x1.0p53 || magnitude < 1e-4);
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value,
                                            exponent ? std::chars_format::scientific : std::chars_format::fixed);
    if (error != std::errc())
        return QString::number(value, 'g', 17);
    QString text = QString::fromLatin1(buffer, end - buffer);
    // 0.5 already has its point and stays as it is. Exponent forms are left alone, since a ".0"
    // after 1e+16 would end up behind the exponent.
    if (!exponent && !text.contains(u'.'))
        text += QStringLiteral(".0");
    return text;
}

QString jsObjectsClock(qint64 ms) {
    // Times before zero are shown as zero, so no minus sign gets into the middle of the clock.
    // Hours are not wrapped and may take more than two digits: 3723004 gives 01:02:03,004 and
    // 360000000 gives 100:00:00,000.
    if (ms < 0)
        ms = 0;
    return QString::asprintf("%02lld:%02lld:%02lld,%03lld", static_cast<long long>(ms / 3600000),
                             static_cast<long long>((ms / 60000) % 60), static_cast<long long>((ms / 1000) % 60),
                             static_cast<long long>(ms % 1000));
}

// Appends the pieces of text cut at cut: every piece but the last with the
// cut attached again, the last one only when it is not empty.
void jsObjectsAppendPieces(QStringList& out, const QString& text, const QString& cut) {
    // Keeping the empty parts means no cut is lost: ",a," cut at "," gives the parts "", "a" and
    // "", which become the pieces "," and "a,". Joined together, the pieces give the text back.
    // Callers pass a non-empty cut, which containsCut checks for them.
    const QStringList parts = text.split(cut, Qt::KeepEmptyParts);
    for (qsizetype i = 0; i + 1 < parts.size(); ++i)
        out.append(parts[i] + cut);
    if (!parts.last().isEmpty())
        out.append(parts.last());
}

void jsObjectsThrow(const QObject* object, const QString& message) {
    // The error reaches the script only once the C++ call returns, so code after a throw still
    // runs and callers have to return by themselves. An object no engine knows gets no error at
    // all.
    if (QJSEngine* engine = qjsEngine(object))
        engine->throwError(QJSValue::TypeError, message);
}

// A text a refusal quotes is cut to this many characters: the line names the
// value, it need not hold it (a script may give a row megabytes).
constexpr qsizetype kJsObjectsQuotedChars = 40;

// A time as a script gives it: a number, or a text that reads wholly as one.
std::optional<double> jsObjectsNumber(const QJSValue& value) {
    if (value.isNumber())
        return value.toNumber();
    if (value.isString()) {
        bool ok = false;
        const double number = value.toString().trimmed().toDouble(&ok);
        if (ok)
            return number;
    }
    return std::nullopt;
}

// The largest time a script may give: beyond 2^53 a script's number no longer
// holds every millisecond, and the row's length (t1 - t0) must not overflow.
constexpr double kJsObjectsMaxTime = 9007199254740992.0;

} // namespace

// ---- JSSubtitle -----------------------------------------------------------------

JSSubtitle::JSSubtitle(const RSubtitle& stored, qint64 index, QObject* parent)
    : QObject(parent), number(index >= 0 ? index + 1 : 0), srcSt(stored) {
    // An index of -1 is what clone() passes. Such a row skips the splitting into words and
    // sentences, and toString() leaves both lists out for it.
    if (index != -1) {
        words = String::wordTokens(stored.text);
        sentences = String::sentenceTokens(stored.text);
    }
    // The fields below are the working copies a script reads and changes. srcSt keeps the stored
    // values beside them, so refusals can go on naming the row by its stored times and id.
    stid = stored.id;
    idx = index;
    oid = stored.oid;
    text = stored.text;
    text1 = stored.text1;
    speaker = stored.speaker;
    memo = stored.memo;
    t0 = stored.t0;
    t1 = stored.t1;
    warnMsg = stored.warnMsg;
}

QString JSSubtitle::toString() const {
    QStringList lines;
    lines << QStringLiteral("timeRange(): ") + timeRange() + QStringLiteral(" t0:") + QString::number(t0) +
                 QStringLiteral(" t1:") + QString::number(t1) + QStringLiteral(" stid:") + QString::number(stid) +
                 QStringLiteral(" idx:") + QString::number(idx) + QStringLiteral(" speaker:") + speaker +
                 QStringLiteral(" memo:") + memo + QStringLiteral(" warnMsg:") + warnMsg + QStringLiteral(" oid:") +
                 jsObjectsDoubleText(oid);
    lines << QStringLiteral("text:") + text + QStringLiteral(" text1:") + text1;
    if (idx != -1) {
        lines << QStringLiteral("words:") + jsObjectsListText(words);
        lines << QStringLiteral("sentences:") + jsObjectsListText(sentences);
    }
    lines << QStringLiteral("markNeedFix:") + jsObjectsFlag(markNeedFix) + QStringLiteral(" markChanged:") +
                 jsObjectsFlag(markChanged) + QStringLiteral(" markHighlight:") + jsObjectsFlag(markHighlight) +
                 QStringLiteral(" markAdded:") + jsObjectsFlag(markAdded) + QStringLiteral(" markDeleted:") +
                 jsObjectsFlag(markDeleted) + QStringLiteral(" markWarn:") + jsObjectsFlag(markWarn);
    if (!blocks.isEmpty())
        lines << QStringLiteral("blocks: ") + jsObjectsListText(blocks);
    return QStringLiteral("\nRow {\n") + lines.join(u'\n') + QStringLiteral("\n}\n");
}

QString JSSubtitle::timeRange() const {
    return jsObjectsClock(t0) + QStringLiteral(" - ") + jsObjectsClock(t1);
}

JSSubtitle* JSSubtitle::clone() {
    // The copy joins this row's owner (the run's context), or this row itself
    // when it has none, and stays C++-owned like every row of the run.
    auto* copy = new JSSubtitle(srcSt, -1, parent() ? parent() : this);
    // The constructor gave the copy number 0 because of the index -1. With this row's number, a
    // refusal on the copy names the table row it came from instead of "?".
    copy->number = number;
    QJSEngine::setObjectOwnership(copy, QJSEngine::CppOwnership);
    return copy;
}

QString JSSubtitle::fieldName(const char* property) {
    const QLatin1String name(property);
    QString word;
    if (name == QLatin1String("text") || name == QLatin1String("blocks"))
        word = Texts::textSubtitle();
    else if (name == QLatin1String("text1"))
        word = Texts::textTranslation();
    else if (name == QLatin1String("speaker"))
        word = Texts::textSpeaker();
    else if (name == QLatin1String("memo"))
        word = Texts::textNote();
    else if (name == QLatin1String("t0"))
        word = Texts::textStartTime();
    else if (name == QLatin1String("t1"))
        word = Texts::textEndTime();
    else if (name.startsWith(QLatin1String("mark")) || name == QLatin1String("warnMsg"))
        word = Texts::textMark();
    // The script's own name stays in brackets after the person's word, which tells apart fields
    // that share a word, such as text and blocks. A name without a word, such as oid, is returned
    // bare.
    return word.isEmpty() ? QString(name) : word + QStringLiteral(" (") + name + u')';
}

QString JSSubtitle::valueText(const QJSValue& value) {
    if (value.isString()) {
        QString text = value.toString();
        if (text.size() > kJsObjectsQuotedChars)
            text = text.left(kJsObjectsQuotedChars) + u'…';
        return QStringLiteral("“") + text + QStringLiteral("”");
    }
    // Arrays are objects too, so this test has to come before the next one, or a list would be
    // described as an object.
    if (value.isArray())
        return Texts::textAList();
    if (value.isObject() || value.isQObject() || value.isCallable())
        return Texts::textAnObject();
    // Numbers, true and false, null and undefined as the script writes them.
    return value.toString();
}

QString JSSubtitle::clockText(qint64 ms) {
    return jsObjectsClock(ms);
}

QString JSSubtitle::refusalLine(const QString& reason) const {
    // The times come from srcSt, not from t0 and t1, which the script may have changed already.
    // The line thus matches the stored row, and the same reason gives the same line each time,
    // which the duplicate check in refuse() relies on.
    const QString times = jsObjectsClock(srcSt.t0) + QStringLiteral(" - ") + jsObjectsClock(srcSt.t1);
    return Texts::textRow123().arg(number > 0 ? QString::number(number) : QStringLiteral("?"), times, reason);
}

void JSSubtitle::refuse(const QString& reason) {
    const QString line = refusalLine(reason);
    // A script that repeats an assignment in a loop adds its line once.
    if (!refusalLines.contains(line)) {
        refusalLines.insert(line);
        refusals.append(line);
    }
    // The context may be more than one step up, because the clone of a row without a parent is
    // owned by that row. The nearest context is told even when the line is already known here; it
    // does its own check for duplicates. A row outside any context keeps the refusal to itself.
    for (QObject* owner = parent(); owner; owner = owner->parent())
        if (auto* context = qobject_cast<JSQuillonContext*>(owner)) {
            context->refuse(line, srcSt.id);
            break;
        }
}

void JSSubtitle::refuseValue(const QString& reason) {
    // The refusal is recorded before the error is thrown, so a script that catches the error still
    // has the refusal on the row and in the context.
    refuse(reason);
    jsObjectsThrow(this, refusalLine(reason));
}

void JSSubtitle::takeText(const QJSValue& value, const char* property, QString& field) {
    // Nothing is converted to text: assigning 5 or undefined is refused, rather than stored as "5"
    // or "undefined". The field keeps its earlier value.
    if (!value.isString()) {
        refuseValue(Texts::text1TakesATextNot2().arg(fieldName(property), valueText(value)));
        return;
    }
    field = value.toString();
}

void JSSubtitle::takeTime(const QJSValue& value, const char* property, qint64& field) {
    const std::optional<double> time = jsObjectsNumber(value);
    // The empty result is tested first, since the other tests read the number. The range is
    // checked before rounding, because llround has no defined result for values outside qint64. So
    // -0.4 is refused although it would round to zero, while 2^53 itself is accepted.
    if (!time || !std::isfinite(*time) || *time < 0 || *time > kJsObjectsMaxTime) {
        refuseValue(Texts::text1TakesATimeInMilliseconds0OrMoreNot2().arg(fieldName(property), valueText(value)));
        return;
    }
    // Halves round away from zero: 1500.5 becomes 1501.
    field = std::llround(*time);
}

void JSSubtitle::takeFlag(const QJSValue& value, const char* property, bool& field) {
    if (value.isBool()) {
        field = value.toBool();
        return;
    }
    // Numbers count as flags, 0 as false and other finite ones as true. Texts are refused, since
    // by the script language's own rule even "false" would count as true.
    if (value.isNumber() && std::isfinite(value.toNumber())) {
        field = value.toNumber() != 0;
        return;
    }
    refuseValue(Texts::text1TakesTrueOrFalseNot2().arg(fieldName(property), valueText(value)));
}

void JSSubtitle::setOidValue(const QJSValue& value) {
    // Stricter than takeTime: a text such as "1.5" is refused here, as are NaN and the infinities.
    if (!value.isNumber() || !std::isfinite(value.toNumber())) {
        refuseValue(Texts::text1TakesANumberNot2().arg(fieldName("oid"), valueText(value)));
        return;
    }
    oid = value.toNumber();
}

QJSValue JSSubtitle::blocksValue() const {
    QJSEngine* engine = qjsEngine(this);
    return engine ? engine->toScriptValue(blocks) : QJSValue(QJSValue::UndefinedValue);
}

void JSSubtitle::setBlocksValue(const QJSValue& value) {
    // The pieces become the texts of new rows: strings only.
    bool texts = value.isArray();
    QStringList pieces;
    if (texts) {
        const qint64 length = value.property(QStringLiteral("length")).toInt();
        // The loop ends at the first item that is not a text; a gap in the array reads as
        // undefined and ends it too. The pieces gathered so far are then dropped and blocks stays
        // as it was. An empty array passes and clears blocks.
        for (qint64 i = 0; i < length && texts; ++i) {
            const QJSValue item = value.property(quint32(i));
            texts = item.isString();
            pieces.append(item.toString());
        }
    }
    if (!texts) {
        refuseValue(Texts::text1TakesAListOfTextsNot2().arg(fieldName("blocks"), valueText(value)));
        return;
    }
    blocks = pieces;
}

bool JSSubtitle::containsCut(const QString& text, const QString& cut) {
    // Qt finds an empty text in every text, and splitting on it would cut between all characters.
    // An empty cut therefore counts as not found.
    return !cut.isEmpty() && text.contains(cut);
}

QStringList JSSubtitle::cutPieces(const QString& text, const QString& cut) {
    QStringList out;
    // The result has at least one piece: a text without the cut comes back whole, even when it is
    // empty.
    if (!containsCut(text, cut))
        out.append(text);
    else
        jsObjectsAppendPieces(out, text, cut);
    return out;
}

void JSSubtitle::mergeOnChar(const QJSValue& c) {
    const QString cut = c.toString();
    // The cut is remembered even when this text does not hold it, because isHasCutChar() tests
    // other texts against it. The pieces are added to those already in blocks, so a second call
    // adds to the first: "Hi. Go" cut at "." appends "Hi." and " Go".
    cutOnChars = QStringList{cut};
    if (!containsCut(text, cut)) {
        blocks.append(text);
        return;
    }
    jsObjectsAppendPieces(blocks, text, cut);
    markChanged = true;
}

void JSSubtitle::mergeOnChars(const QJSValue& chars) {
    const QString all = chars.toString();
    if (!all.contains(u'|')) {
        mergeOnChar(chars);
        return;
    }
    // Each cut works on the pieces the one before it left. "a.b?c" with ".|?" becomes "a." and
    // "b?c" first, then "a.", "b?" and "c". Empty cuts, as in ".||?", leave the pieces unchanged.
    cutOnChars = all.split(u'|', Qt::KeepEmptyParts);
    for (const QString& cut : std::as_const(cutOnChars)) {
        // The row's text is the start only while blocks is empty. Pieces that are already there,
        // from an earlier call or set by the script, are cut further instead.
        const QStringList from = blocks.isEmpty() ? QStringList{text} : blocks;
        QStringList refined;
        for (const QString& piece : from)
            refined.append(cutPieces(piece, cut));
        blocks = refined;
    }
}

bool JSSubtitle::isHasCutChar(const QJSValue& value) const {
    const QString probe = value.toString();
    // These are the cuts of the latest mergeOnChar or mergeOnChars call; before one of them has
    // set any, the answer is false.
    for (const QString& cut : cutOnChars)
        if (containsCut(probe, cut))
            return true;
    return false;
}

JSSubtitle* JSSubtitle::fromValue(const QJSValue& value) {
    // Plain values, null and objects of another class all give nullptr, so callers can tell only
    // that the value is not a row.
    return value.isQObject() ? qobject_cast<JSSubtitle*>(value.toQObject()) : nullptr;
}

std::optional<QList<JSSubtitle*>> JSSubtitle::listFromValue(const QJSValue& value) {
    if (!value.isArray())
        return std::nullopt;
    const qint64 length = value.property(QStringLiteral("length")).toInt();
    QList<JSSubtitle*> rows;
    rows.reserve(length);
    for (qint64 i = 0; i < length; ++i) {
        JSSubtitle* row = fromValue(value.property(quint32(i)));
        // One item that is not a row voids the whole list. The empty optional keeps that apart
        // from an empty array, which is a valid list of no rows. The pointers are borrowed, and
        // order and repeats stay as the script gave them.
        if (!row)
            return std::nullopt;
        rows.append(row);
    }
    return rows;
}

// ---- JSQuillonContext -----------------------------------------------------------

JSQuillonContext::JSQuillonContext(const RProject& project, const QList<JSSubtitle*>& rows, JSSubtitle* row,
                                   QObject* parent)
    : QObject(parent), subtitles(rows), st(row) {
    projectName = String::deletingPathExtension(project.fileName);
    projectMemo = project.memo;
    projectId = project.projectId;
    projectDuration = project.audioLen;
    // Adopting the rows ties their lifetime to the context and lets a row's refuse() find it by
    // going up its parents. A row that has a parent keeps it.
    for (JSSubtitle* r : rows)
        if (r && !r->parent())
            r->setParent(this);
    // When st is also one of the rows, the loop above has already given it a parent.
    if (st && !st->parent())
        st->setParent(this);
}

QString JSQuillonContext::toString() const {
    const QStringList lines{QStringLiteral("projectName:") + projectName + QStringLiteral(" projectId:") + projectId +
                                QStringLiteral(" projectDuration:") + QString::number(projectDuration),
                            QStringLiteral("subtitles:") + QString::number(subtitles.size()) +
                                QStringLiteral(" subtitlesProcessed:") + QString::number(subtitlesProcessed.size()),
                            QStringLiteral("buffer:") + QString::number(buffer.size())};
    return QStringLiteral("\nContext {\n") + lines.join(u'\n') + QStringLiteral("\n}\n");
}

void JSQuillonContext::appendBuffer(const QJSValue& text) {
    // Unlike a row's text fields, the buffer takes any value in its text form, so 5 is added as
    // "5".
    buffer.append(text.toString());
}

void JSQuillonContext::appendProcessed(const QJSValue& rows) {
    // A script may pass one row or an array of rows. In an array with a wrong item nothing is
    // added, and the script gets an error.
    if (JSSubtitle* row = JSSubtitle::fromValue(rows)) {
        subtitlesProcessed.append(row);
        return;
    }
    if (const auto list = rowsOrThrow(rows, "appendProcessed"))
        subtitlesProcessed.append(*list);
}

bool JSQuillonContext::refuse(const QString& line, qint64 rowId) {
    // The row is noted before the check for a known line, so it is counted even when its line is
    // not new. The set holds each row once however many refusals it has. A negative id adds only
    // the line.
    if (rowId >= 0)
        refusedRows.insert(rowId);
    if (m_refusalLines.contains(line))
        return false;
    m_refusalLines.insert(line);
    refusals.append(line);
    return true;
}

void JSQuillonContext::countChanged(qint64 id) {
    // changedRows follows the size of the set, so a row written several times counts once: the ids
    // 7, 7 and 9 make 2.
    if (!changedIds.contains(id)) {
        changedIds.insert(id);
        changedRows = changedIds.size();
    }
}

QString JSQuillonContext::resultSummary() const {
    return Texts::textChangedRows() + QStringLiteral(": ") + QString::number(changedRows) + u' ' +
           Texts::textAddedRows() + QStringLiteral(": ") + QString::number(addedRows);
}

QJSValue JSQuillonContext::rowsValue(const QList<JSSubtitle*>& rows) const {
    QJSEngine* engine = qjsEngine(this);
    if (!engine)
        return QJSValue(QJSValue::UndefinedValue);
    // Each read builds a new array around the same row objects. Changes to a row reach the run,
    // but pushing onto the array does not change the C++ list; a script has to assign the array
    // back or use appendProcessed.
    QJSValue array = engine->newArray(uint(rows.size()));
    for (qsizetype i = 0; i < rows.size(); ++i) {
        // This has to come before newQObject, which otherwise may hand a row without a parent to
        // the script engine, whose garbage collector could then delete it while the C++ lists
        // still point to it.
        QJSEngine::setObjectOwnership(rows[i], QJSEngine::CppOwnership);
        array.setProperty(quint32(i), engine->newQObject(rows[i]));
    }
    return array;
}

std::optional<QList<JSSubtitle*>> JSQuillonContext::rowsOrThrow(const QJSValue& value, const char* property) const {
    auto rows = JSSubtitle::listFromValue(value);
    // Setters assign only when a list comes back, so a refused value leaves the earlier list in
    // place.
    if (!rows)
        jsObjectsThrow(this, Texts::text1TakesAnArrayOfRows().arg(QLatin1String(property)));
    return rows;
}

QJSValue JSQuillonContext::subtitlesValue() const {
    return rowsValue(subtitles);
}

void JSQuillonContext::setSubtitlesValue(const QJSValue& value) {
    if (const auto rows = rowsOrThrow(value, "subtitles"))
        subtitles = *rows;
}

QJSValue JSQuillonContext::subtitlesProcessedValue() const {
    return rowsValue(subtitlesProcessed);
}

void JSQuillonContext::setSubtitlesProcessedValue(const QJSValue& value) {
    if (const auto rows = rowsOrThrow(value, "subtitlesProcessed"))
        subtitlesProcessed = *rows;
}

QJSValue JSQuillonContext::stValue() const {
    QJSEngine* engine = qjsEngine(this);
    if (!st || !engine)
        return QJSValue(QJSValue::NullValue);
    QJSEngine::setObjectOwnership(st, QJSEngine::CppOwnership);
    return engine->newQObject(st);
}

void JSQuillonContext::setStValue(const QJSValue& value) {
    // Null and undefined are handled before fromValue, which answers nullptr for them as well as
    // for values that are not rows; only the latter are an error. Clearing st deletes nothing, as
    // the row stays with its owner.
    if (value.isNull() || value.isUndefined()) {
        st = nullptr;
        return;
    }
    if (JSSubtitle* row = JSSubtitle::fromValue(value))
        st = row;
    else
        jsObjectsThrow(this, Texts::textStTakesARowOrNull());
}
