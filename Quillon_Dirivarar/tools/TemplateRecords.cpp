// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/TemplateRecords.h"

#include "pipeline/ProjectKit.h"
#include "velkkit/DateKit.h"
#include "velkkit/NumberText.h"
#include "velkkit/URLExt.h"
#include "vocab/TimeTexts.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include <QHash>
#include <QTextBoundaryFinder>

#include <array>
#include <cmath>
#include <mutex>
#include <variant>

namespace {

// Seconds between the Unix epoch and 1 January 2001, the epoch of the date
// numbers in the records' JSON.
constexpr double kReferenceEpochSeconds = 978307200.0;

// One field of a record: its name and where its value comes from, a member or
// a function of the record. The one table per record gives the lookups by
// name and both directions of JSON.
template <class R>
using Member = std::variant<qint64 R::*, double R::*, QString R::*, std::optional<QString> R::*, bool R::*,
                            QDateTime R::*, Template::Value (*)(const R&)>;
// The name is both the template's field name and the JSON key. Members that are pointers to data
// work in both directions; functions can be read and written to JSON but are skipped when
// decoding.
template <class R> struct FieldSpec {
    const char* name;
    Member<R> member;
};

// The form and the end are template parameters so that each combination is a plain function whose
// address fits in Member; a lambda with captures would not.
template <TemplateTimeForm form, bool end> Template::Value timeField(const TSubtitle& s) {
    return s.timeText(form, end);
}

Template::Value textLenField(const TSubtitle& s) {
    return s.textLen();
}

Template::Value thumbnailField(const TSubtitle& s) {
    return s.thumbnail();
}

using F = TemplateTimeForm;

// clang-format off
const FieldSpec<TSubtitle> kSubtitleFields[] = {
    {"id", &TSubtitle::id}, {"oid", &TSubtitle::oid}, {"projectId", &TSubtitle::projectId},
    {"projectName", &TSubtitle::projectName}, {"text", &TSubtitle::text}, {"text1", &TSubtitle::text1},
    {"textWithTranslate", &TSubtitle::textWithTranslate}, {"memo", &TSubtitle::memo}, {"idx", &TSubtitle::idx},
    {"idx1", &TSubtitle::idx1}, {"t0", &TSubtitle::t0}, {"t1", &TSubtitle::t1}, {"td", &TSubtitle::td},
    {"textLen", textLenField}, {"speaker", &TSubtitle::speaker}, {"speakers", &TSubtitle::speakers},
    {"t0f1", timeField<F::f1, false>}, {"t1f1", timeField<F::f1, true>},
    {"t0f2", timeField<F::f2, false>}, {"t1f2", timeField<F::f2, true>},
    {"t0f3", timeField<F::f3, false>}, {"t1f3", timeField<F::f3, true>},
    {"t0f4", timeField<F::f4, false>}, {"t1f4", timeField<F::f4, true>},
    {"t0f5", timeField<F::f5, false>}, {"t1f5", timeField<F::f5, true>},
    {"t0f6", timeField<F::f6, false>}, {"t1f6", timeField<F::f6, true>},
    {"t0f7", timeField<F::f7, false>}, {"t1f7", timeField<F::f7, true>},
    {"t0s", &TSubtitle::t0s}, {"t0ss", &TSubtitle::t0ss}, {"t1s", &TSubtitle::t1s}, {"t1ss", &TSubtitle::t1ss},
    {"tds", &TSubtitle::tds}, {"tds1", &TSubtitle::tds1}, {"tdss", &TSubtitle::tdss},
    {"marked", &TSubtitle::marked}, {"isNewSpeaker", &TSubtitle::isNewSpeaker},
    {"thumbnail", thumbnailField}, {"isHasThumbnail", &TSubtitle::isHasThumbnail},
};

Template::Value segLatestField(const TProject& p) {
    return p.durationSegLatest();
}

// Declared ahead because the table below needs its address; the body follows further down, beside
// the code that loads the rows.
Template::Value rowsField(const TProject& p);

// segLatestField and rowsField load the project's rows, so reading either field, or writing the
// whole project as JSON, can trigger that load.
const FieldSpec<TProject> kProjectFields[] = {
    {"projectName", &TProject::projectName}, {"projectMemo", &TProject::projectMemo},
    {"projectId", &TProject::projectId}, {"projectCreate", &TProject::projectCreate},
    {"duration", &TProject::duration}, {"videoWidth", &TProject::videoWidth}, {"videoHeight", &TProject::videoHeight},
    {"videoAspect", &TProject::videoAspect}, {"durationSecond", &TProject::durationSecond},
    {"durationSecondOld", &TProject::durationSecondOld}, {"durationSegLatest", segLatestField},
    {"subtitles", rowsField}, {"date1", &TProject::date1}, {"date2", &TProject::date2},
    {"date3", &TProject::date3}, {"time1", &TProject::time1}, {"time2", &TProject::time2},
    {"time3", &TProject::time3}, {"fps", &TProject::fps}, {"fpsInt", &TProject::fpsInt},
};
// clang-format on

template <class R, std::size_t N> const QHash<QString, int>& fieldIndex(const FieldSpec<R> (&table)[N]) {
    // Built on the first call and shared by all threads; the language makes that initialisation
    // thread-safe. There is one index per record type and table length, not per table, so a second
    // table with the same type and length would wrongly get the first one's index.
    static const QHash<QString, int> index = [&table] {
        QHash<QString, int> names;
        for (std::size_t i = 0; i < N; ++i)
            names.insert(QString::fromLatin1(table[i].name), int(i));
        return names;
    }();
    return index;
}

// Reads one field whichever form its member has: a function is called with the record, a pointer
// is followed into it. An optional without a value gives the absent value, which encode leaves
// out.
template <class R> Template::Value valueOf(const R& record, const Member<R>& member) {
    return std::visit(
        [&record](auto pointer) -> Template::Value {
            // Decided at compile time, since the record.*pointer in the other branch would not
            // compile for a function.
            if constexpr (std::is_same_v<decltype(pointer), Template::Value (*)(const R&)>) {
                return pointer(record);
            } else {
                const auto& value = record.*pointer;
                using T = std::decay_t<decltype(value)>;
                if constexpr (std::is_same_v<T, std::optional<QString>>)
                    return value ? Template::Value(*value) : Template::Value();
                else
                    return Template::Value(value);
            }
        },
        member);
}

template <class R, std::size_t N>
Template::Value fieldOf(const R& record, const FieldSpec<R> (&table)[N], const QString& name) {
    const auto& index = fieldIndex(table);
    const auto found = index.constFind(name);
    // An unknown name gives the absent value, not an error.
    return found == index.cend() ? Template::Value() : valueOf(record, table[*found].member);
}

// A value as the records write it: dates as seconds since 2001, records as
// their objects; absent as nothing (the caller leaves the key out).
nlohmann::json jsonOf(const Template::Value& value) {
    switch (value.kind()) {
    case Template::Value::Kind::Int:
        return value.toInt();
    case Template::Value::Kind::Float:
    case Template::Value::Kind::Double:
        return value.toDouble();
    case Template::Value::Kind::Text:
        return value.text().toStdString();
    case Template::Value::Kind::Bool:
        return value.toBool();
    case Template::Value::Kind::Date:
        // For example, 1.5 seconds after the start of 2001 in UTC is 978307201500 ms since 1970,
        // which gives 1.5. decoded does the reverse.
        return double(value.date().toMSecsSinceEpoch()) / 1000.0 - kReferenceEpochSeconds;
    case Template::Value::Kind::Array: {
        nlohmann::json items = nlohmann::json::array();
        for (const Template::Value& item : *value.array())
            items.push_back(jsonOf(item));
        return items;
    }
    case Template::Value::Kind::Record:
        // The two record types of this program give their JSON objects directly; the text of
        // another record is parsed back into JSON so that it nests as an object and not as a
        // quoted string.
        if (const auto* subtitle = dynamic_cast<const TSubtitle*>(value.record()))
            return subtitle->toJson();
        if (const auto* project = dynamic_cast<const TProject*>(value.record()))
            return project->toJson();
        // With exceptions turned off, text that is not JSON gives a discarded value instead of
        // throwing.
        return nlohmann::json::parse(value.record()->jsonText().toStdString(), nullptr, false);
    default:
        return nullptr;
    }
}

template <class R, std::size_t N> nlohmann::json encode(const R& record, const FieldSpec<R> (&table)[N]) {
    // Started as an object so that a record with no present fields is written as {} and not as
    // null.
    nlohmann::json object = nlohmann::json::object();
    for (const FieldSpec<R>& spec : table)
        if (const Template::Value value = valueOf(record, spec.member); !value.isAbsent())
            object[spec.name] = jsonOf(value);
    return object;
}

template <class R, std::size_t N>
std::optional<R> decoded(const nlohmann::json& object, const FieldSpec<R> (&table)[N]) {
    // This is the one way decoding fails; a missing or ill-typed field just keeps its default.
    if (!object.is_object())
        return std::nullopt;
    R record;
    for (const FieldSpec<R>& spec : table) {
        const auto found = object.find(spec.name);
        if (found == object.end())
            continue;
        const nlohmann::json& item = *found;
        std::visit(
            [&](auto pointer) {
                // A function has no place to store a value, so its key is ignored even when the
                // object contains it.
                if constexpr (!std::is_same_v<decltype(pointer), Template::Value (*)(const R&)>) {
                    auto& value = record.*pointer;
                    using T = std::decay_t<decltype(value)>;
                    if constexpr (std::is_same_v<T, QString> || std::is_same_v<T, std::optional<QString>>) {
                        if (item.is_string())
                            value = QString::fromStdString(item.get<std::string>());
                    } else if constexpr (std::is_same_v<T, QDateTime>) {
                        // Rounded to the nearest millisecond: seconds in a double are often a hair
                        // below the intended value, and cutting would lose a millisecond on the
                        // way back.
                        if (item.is_number())
                            value = QDateTime::fromMSecsSinceEpoch(
                                qint64(std::llround((item.get<double>() + kReferenceEpochSeconds) * 1000.0)), Qt::UTC);
                    } else if constexpr (std::is_same_v<T, bool>) {
                        // Only true and false are taken; a 1 or 0 leaves the default.
                        if (item.is_boolean())
                            value = item.get<bool>();
                    } else if constexpr (std::is_same_v<T, qint64>) {
                        // A number written with a fraction, even 3.0, is not an integer to the
                        // JSON library and leaves the default.
                        if (item.is_number_integer())
                            value = item.get<qint64>();
                    } else {
                        // What remains is the double members, which accept integers as well.
                        if (item.is_number())
                            value = item.get<double>();
                    }
                }
            },
            spec.member);
    }
    return record;
}

QString jsonTextOf(const nlohmann::json& json) {
    // dump throws on a string that is not valid UTF-8; the text NULL is returned then, so the
    // exception does not reach the render.
    try {
        return QString::fromStdString(json.dump());
    } catch (const nlohmann::json::exception&) {
        return QStringLiteral("NULL");
    }
}

// All of a row's time texts pass through here, which is where a negative time becomes 0.
QString formTimeText(qint64 ms, TimeForm form) {
    return TimeTexts::text(TimePosition::fromMilliseconds(std::max<qint64>(ms, 0)), form);
}

qint64 graphemeCount(const QString& text) {
    // Below U+0300 no character joins the one before it but LF after CR, so
    // the common case needs no break iterator.
    qint64 simple = 0;
    const QChar* c = text.constData();
    for (qsizetype i = 0; i < text.size(); ++i) {
        // From the first such character on, the simple count is no longer reliable, so it is
        // dropped and the whole text is counted again with the finder. An e followed by U+0301
        // then counts as one.
        if (c[i].unicode() >= 0x300) {
            QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
            qint64 count = 0;
            // The finder starts at position 0 and returns -1 after the last boundary, so each
            // positive result closes one cluster.
            while (finder.toNextBoundary() > 0)
                ++count;
            return count;
        }
        // CR and LF together are one cluster: "a", CR, LF, "b" counts as 3.
        if (!(c[i] == u'\n' && i > 0 && c[i - 1] == u'\r'))
            ++simple;
    }
    return simple;
}

bool sameSpeaker(const QString& a, const QString& b) {
    // The plain comparison comes first and spares the normalising in the usual case. The composed
    // form makes an accented letter equal to the same letter followed by a combining accent; upper
    // and lower case still differ.
    return a == b || a.normalized(QString::NormalizationForm_C) == b.normalized(QString::NormalizationForm_C);
}

} // namespace

namespace TemplateNumbers {

// 1499 gives 1, 1500 gives 2 and -1500 gives -2. The remainder has the sign of the value, hence
// the two tests; adding 500 before dividing could overflow near the limits.
qint64 roundedThousandths(qint64 value) {
    const qint64 whole = value / 1000;
    const qint64 rest = value % 1000;
    if (rest >= 500)
        return whole + 1;
    if (rest <= -500)
        return whole - 1;
    return whole;
}

// Rounds before the range check, so NaN and infinities pass through std::round and come out of
// truncatedInt as 0. 29.97 gives 30.
qint64 roundedInt(double value) {
    return truncatedInt(std::round(value));
}

qint64 truncatedInt(double value) {
    // 2^63 is the first double beyond the range.
    if (!std::isfinite(value) || value >= 9223372036854775808.0 || value < -9223372036854775808.0)
        return 0;
    return qint64(value);
}

QString projectName(const RProject& project) {
    return URL::baseName(project.fileName);
}

} // namespace TemplateNumbers

// ---------------------------------------------------------------- TSubtitle

TSubtitle TSubtitle::make(const RSubtitle& row, qint64 index, const TSubtitle* previous) {
    TSubtitle s;
    s.id = row.id;
    s.oid = row.oid;
    s.projectId = row.projectId;
    s.projectName = row.projectName;
    s.text = row.text;
    s.text1 = row.text1;
    // The line break is added only when there is a translation, so a row without one does not end
    // in an empty line.
    s.textWithTranslate = row.text1.isEmpty() ? row.text : row.text + u'\n' + row.text1;
    s.memo = row.memo;
    s.idx = index;
    s.idx1 = index + 1;
    // A row that ends before it starts (times typed or imported so) is
    // written as ending where it starts: players drop such a cue.
    const qint64 t1 = std::max(row.t0, row.t1);
    s.t0 = row.t0;
    s.t1 = t1;
    // The stored length is kept unless the end was moved. A row from 5000 to 4000 gets t1 5000 and
    // td 0, so its length agrees with its new end.
    s.td = t1 == row.t1 ? row.tlen : 0;
    s.speaker = row.speaker;
    s.speakers = row.speaker.isEmpty() ? QString() : row.speaker + QStringLiteral(": ");
    // The whole seconds of the start and end are cut while those of the length are rounded: 1999
    // ms gives 1 for t0s but 2 for tds.
    s.t0s = row.t0 / 1000;
    s.t0ss = double(row.t0) / 1000.0;
    s.t1s = t1 / 1000;
    s.t1ss = double(t1) / 1000.0;
    s.tds = TemplateNumbers::roundedThousandths(s.td);
    // The same as tds except that it is never 0: a row of 400 ms has tds 0 and tds1 1.
    s.tds1 = s.tds == 0 ? 1 : s.tds;
    s.tdss = double(s.td) / 1000.0;
    s.marked = row.marked == 1;
    // The first row counts as a new speaker even when its speaker is empty; a later row without a
    // speaker does so only after a row that had one.
    s.isNewSpeaker = !previous || !sameSpeaker(previous->speaker, row.speaker);
    s.isHasThumbnail = row.thumbnail;
    return s;
}

QString TSubtitle::timeText(TemplateTimeForm form, bool end) const {
    // The order must match the enumerators f1 to f7, because the form's number is used as the
    // index.
    static constexpr std::array<TimeForm, 7> kForms = {
        TimeForm::srt,
        TimeForm::hundredthsColon,
        TimeForm::pointShortHour,
        TimeForm::hundredthsSemicolon,
        TimeForm::hundredthsPoint,
        TimeForm::point,
        TimeForm::minutesHundredths,
    };
    // The forms count from 1. A value of 0 wraps round to the largest size_t, so the single
    // comparison below catches values on both sides of the range and gives an empty text.
    const auto at = std::size_t(form) - 1;
    return at < kForms.size() ? formTimeText(end ? t1 : t0, kForms[at]) : QString();
}

qint64 TSubtitle::textLen() const {
    return graphemeCount(text);
}

QString TSubtitle::thumbnail() const {
    // The name follows from t0 alone and is given whether or not the row has a thumbnail;
    // isHasThumbnail tells that.
    return formTimeText(t0, TimeForm::fileName) + QStringLiteral(".png");
}

Template::Value TSubtitle::field(const QString& name) const {
    return fieldOf(*this, kSubtitleFields, name);
}

nlohmann::json TSubtitle::toJson() const {
    return encode(*this, kSubtitleFields);
}

QString TSubtitle::jsonText() const {
    return jsonTextOf(toJson());
}

std::optional<TSubtitle> TSubtitle::fromJson(const nlohmann::json& json) {
    return decoded(json, kSubtitleFields);
}

TSubtitleList subtitleList(const QList<RSubtitle>& rows) {
    TSubtitleList records;
    records.reserve(rows.size());
    // Points into the record appended last. The list holds shared pointers, so the record stays
    // where it is when the list grows.
    const TSubtitle* previous = nullptr;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        records.append(std::make_shared<const TSubtitle>(TSubtitle::make(rows.at(i), qint64(i), previous)));
        previous = records.last().get();
    }
    return records;
}

Template::Array subtitleRecords(const TSubtitleList& records) {
    Template::Array values;
    values.reserve(records.size());
    // The template values share ownership of the records, so a value stays usable after the list
    // is gone.
    for (const auto& record : records)
        values.append(Template::Value(std::shared_ptr<const Template::Record>(record)));
    return values;
}

Template::Array subtitleRecords(const QList<RSubtitle>& rows) {
    return subtitleRecords(subtitleList(rows));
}

// ---------------------------------------------------------------- TProject

// The project's rows, read once, by the first thread that asks.
struct TProject::Rows {
    std::optional<RProject> project; // none once read, or for decoded records
    std::once_flag once;
    TSubtitleList records;
    Template::Value values;

    void load() {
        // Other threads wait here until the first has finished, after which all may read without a
        // lock; records and values must therefore not change afterwards. If the load throws, the
        // next caller tries again.
        std::call_once(once, [this] {
            // Decoded records come with their rows already in place and no project, so nothing is
            // read for them.
            if (project)
                records = subtitleList(ProjectKit::sortedSubtitles(*project));
            // The stored project is needed just for the read, so its copy is released.
            project.reset();
            values = Template::Value(subtitleRecords(records));
        });
    }
};

namespace {
Template::Value rowsField(const TProject& p) {
    return p.field(QStringLiteral("subtitles"));
}
} // namespace

const TProject::Rows& TProject::rows() const {
    // A default-constructed TProject has no rows object; such projects share one empty one.
    if (!m_rows) {
        static Rows none;
        // Loading is still needed here: it makes values an empty array, where it would otherwise
        // be the untouched default value.
        none.load();
        return none;
    }
    m_rows->load();
    return *m_rows;
}

const TSubtitleList& TProject::subtitles() const {
    return rows().records;
}

qint64 TProject::durationSegLatest() const {
    // This is the end of the last row in list order, which need not be the latest end when rows
    // overlap.
    const TSubtitleList& list = subtitles();
    return list.isEmpty() ? 0 : list.last()->t1;
}

TProject TProject::make(const RProject& project, const QDateTime& now) {
    TProject p;
    p.projectName = TemplateNumbers::projectName(project);
    p.projectMemo = project.memo;
    p.projectId = project.projectId;
    p.projectCreate = project.createTime;
    p.duration = project.audioLen;
    p.videoWidth = TemplateNumbers::truncatedInt(project.videoWidth);
    p.videoHeight = TemplateNumbers::truncatedInt(project.videoHeight);
    // A height of 0 gives 1.0 instead of a division by zero; 1920 by 1080 gives about 1.78.
    p.videoAspect = project.videoHeight > 0 ? project.videoWidth / project.videoHeight : 1.0;
    // Rounded here but cut in durationSecondOld: 1500 ms gives 2 and 1.
    p.durationSecond = TemplateNumbers::roundedThousandths(project.audioLen);
    p.durationSecondOld = project.audioLen / 1000;
    // All six texts come from the same now, so a date and a time in one output cannot fall on
    // different sides of midnight.
    p.date1 = DateKit::format(now, QStringLiteral("yyyyMMdd"));
    p.date2 = DateKit::format(now, QStringLiteral("yyyy-MM-dd"));
    p.date3 = DateKit::format(now, QStringLiteral("MM-dd"));
    p.time1 = DateKit::format(now, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    p.time2 = DateKit::format(now, QStringLiteral("dd.MM.yyyy HH:mm"));
    p.time3 = DateKit::format(now, QStringLiteral("yyyy-MM-dd_HH-mm"));
    p.fps = Double::text2f(project.videoFps);
    p.fpsInt = TemplateNumbers::roundedInt(project.videoFps);
    // The rows are not read yet; the project is kept for load to use. Copies of the record share
    // this object, so one load serves them all.
    p.m_rows = std::make_shared<Rows>();
    p.m_rows->project = project;
    return p;
}

Template::Value TProject::field(const QString& name) const {
    // Must come before the table lookup: the table's entry for this name is rowsField, which calls
    // field again, and without this branch the two would call each other without end.
    if (name == u"subtitles")
        return rows().values;
    return fieldOf(*this, kProjectFields, name);
}

nlohmann::json TProject::toJson() const {
    return encode(*this, kProjectFields);
}

QString TProject::jsonText() const {
    return jsonTextOf(toJson());
}

std::optional<TProject> TProject::fromJson(const nlohmann::json& json) {
    auto p = decoded(json, kProjectFields);
    if (!p)
        return std::nullopt;
    // decoded leaves m_rows null, so without this the rows below would have nowhere to go.
    p->m_rows = std::make_shared<Rows>();
    // The table cannot decode the rows, as their entry is a function, so they are read here. An
    // entry that is not an object is left out and the others keep their order.
    if (const auto rows = json.find("subtitles"); rows != json.end() && rows->is_array())
        for (const nlohmann::json& row : *rows)
            if (auto subtitle = TSubtitle::fromJson(row))
                p->m_rows->records.append(std::make_shared<const TSubtitle>(std::move(*subtitle)));
    // Called after the rows are appended, because load builds values from records once and later
    // additions would not show up in it.
    p->m_rows->load();
    return p;
}
