// SPDX-License-Identifier: GPL-3.0-or-later
#include "subtitles/Subtitles.h"

#include "texts/Texts.h"
#include "vocab/TimePosition.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Holds subtitle cues in a list, finds the cue or gap at a given moment, and converts the list to
// and from JSON. A time carries clock fields, a millisecond total and seconds as a double; sorting
// and lookups go by the seconds. Building a document from a list sorts it by start, while unsorted
// and the JSON reader keep the order given. Lookups walk the list in that order, and the gap
// search compares neighbours, so it needs cues in time order. The sorted variants return new
// documents and leave the original alone.
constexpr double kMaxMilliseconds = 18446744073709549568.0; // the largest double below 2^64

// A cue time is never negative, so its fields fit the unsigned components.
Subtitles::Time fromPosition(TimePosition position, double seconds) {
    Subtitles::Time time;
    time.hour = quint64(position.hours());
    time.minute = quint64(position.minutes());
    time.second = quint64(position.seconds());
    time.millisecond = quint64(position.milliseconds());
    time.timeInMillisecond = quint64(position.totalMilliseconds());
    // The caller's seconds are stored as given, so they can hold a finer fraction than the whole
    // milliseconds beside them.
    time.timeInSeconds = seconds;
    return time;
}

// Returns true on overflow, when out holds the wrapped result and must not be used.
bool mulOverflows(quint64 a, quint64 b, quint64& out) {
    return __builtin_mul_overflow(a, b, &out);
}
bool addOverflows(quint64 a, quint64 b, quint64& out) {
    return __builtin_add_overflow(a, b, &out);
}

// Stable sorts through an index list: moving cues through std::stable_sort's
// temporaries trips a false maybe-uninitialized warning in GCC 12. The order
// is then applied in place, cycle by cycle, so sorting a large document needs
// no second list of cues; a list already in order is left as it is.
template <class Less> void stableSortCues(std::vector<Subtitles::Cue>& cues, Less less) {
    if (std::is_sorted(cues.begin(), cues.end(), less))
        return;
    std::vector<size_t> order(cues.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    // Only indexes move here, so less compares cues that are still in their first places. Equal
    // cues keep their order.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return less(cues[a], cues[b]); });
    // Place i takes the cue at order[i]; a place is marked done by order[i] == i.
    for (size_t i = 0; i < order.size(); ++i) {
        // True for a cue already in its place and for one that an earlier cycle has settled.
        if (order[i] == i)
            continue;
        // Taking this cue out frees its place for the cycle to fill. With order {2, 0, 1}, place 0
        // takes cue 2, place 2 takes cue 1, and the held cue 0 ends in place 1.
        Subtitles::Cue held = std::move(cues[i]);
        size_t place = i;
        while (order[place] != i) {
            const size_t from = order[place];
            cues[place] = std::move(cues[from]);
            order[place] = place;
            place = from;
        }
        // The loop stops at the place that wants cue i, which is no longer in the list but in
        // held.
        cues[place] = std::move(held);
        order[place] = place;
    }
}

void stableSortByStart(std::vector<Subtitles::Cue>& cues) {
    const auto earlier = [](const Subtitles::Cue& a, const Subtitles::Cue& b) {
        return a.startTime.timeInSeconds < b.startTime.timeInSeconds;
    };
    // Files are nearly always in time order already; a stable sort would then
    // keep every cue where it is.
    if (!std::is_sorted(cues.begin(), cues.end(), earlier))
        stableSortCues(cues, earlier);
}

nlohmann::json timeToJson(const Subtitles::Time& time) {
    // JSON has no NaN or infinity: a total that is not finite is written from
    // the exact millisecond count instead.
    const double seconds =
        std::isfinite(time.timeInSeconds) ? time.timeInSeconds : double(time.timeInMillisecond) / 1000.0;
    return {{"hour", time.hour},        {"minute", time.minute},
            {"second", time.second},    {"millisecond", time.millisecond},
            {"timeInSeconds", seconds}, {"timeInMillisecond", time.timeInMillisecond}};
}

// A whole number within the type's range: an integer, or a number with no
// fraction such as 12.0. Anything else is a mistyped key (a negative count
// would wrap around, a fraction or 1e300 has no value of the type).
template <class Integer> Integer wholeNumber(const nlohmann::json& json, const char* key) {
    const nlohmann::json& value = json.at(key);
    // This test must come first, because the library's is_number_integer is also true for unsigned
    // values, and one above the signed range would then be read as negative.
    if (value.is_number_unsigned()) {
        const auto n = value.get<nlohmann::json::number_unsigned_t>();
        // A value too large for the type, such as 9223372036854775808 for a qint64, falls through
        // to the throw at the end.
        if (n <= quint64(std::numeric_limits<Integer>::max()))
            return Integer(n);
    } else if (value.is_number_integer()) {
        const auto n = value.get<nlohmann::json::number_integer_t>();
        if (n >= 0 || std::numeric_limits<Integer>::is_signed)
            return Integer(n);
    } else if (value.is_number_float()) {
        // The bounds are powers of two, so both are exact doubles.
        const double n = value.get<double>();
        const double below = std::numeric_limits<Integer>::is_signed ? -0x1p63 : 0.0;
        const double above = std::numeric_limits<Integer>::is_signed ? 0x1p63 : 0x1p64;
        // The upper bound is exclusive because 2^64 itself does not fit. NaN fails the
        // comparisons, and 12.5 fails because its truncation is 12.
        if (n >= below && n < above && std::trunc(n) == n)
            return Integer(n);
    }
    throw nlohmann::json::type_error::create(302,
                                             (std::numeric_limits<Integer>::is_signed
                                                  ? Texts::text1MustBeAWholeNumber()
                                                  : Texts::text1MustBeAWholeNumberOf0OrMore())
                                                 .arg(QLatin1String(key))
                                                 .toStdString(),
                                             &json);
}

// Every key is required, and a missing one throws. The fields are taken as written, without
// checking the clock fields against the totals.
Subtitles::Time timeFromJson(const nlohmann::json& json) {
    Subtitles::Time time;
    time.hour = wholeNumber<quint64>(json, "hour");
    time.minute = wholeNumber<quint64>(json, "minute");
    time.second = wholeNumber<quint64>(json, "second");
    time.millisecond = wholeNumber<quint64>(json, "millisecond");
    time.timeInSeconds = json.at("timeInSeconds").get<double>();
    time.timeInMillisecond = wholeNumber<quint64>(json, "timeInMillisecond");
    // A json value built in code can hold NaN even though JSON text cannot, and a NaN start time
    // would break the ordering that sorting relies on.
    if (!std::isfinite(time.timeInSeconds))
        throw nlohmann::json::other_error::create(
            501, Texts::text1IsNotAFiniteNumber().arg(QStringLiteral("timeInSeconds")).toStdString(), &json);
    return time;
}

} // namespace

Subtitles::Time Subtitles::Time::fromSeconds(double seconds) {
    // Negative, infinite and NaN input all become 0; NaN fails the >= test.
    const double t = (seconds >= 0 && std::isfinite(seconds)) ? seconds : 0.0;
    return fromPosition(TimePosition::fromCueSeconds(t), t);
}

Subtitles::Time Subtitles::Time::fromMilliseconds(qint64 milliseconds) {
    // The clamp has to come before fromPosition, whose casts to unsigned would wrap a negative
    // field.
    const TimePosition position = TimePosition::fromMilliseconds(milliseconds).notNegative();
    return fromPosition(position, position.inSeconds());
}

// Components are kept as given, not carried over: 90 minutes stays minute 90. For 1, 2, 3, 4 the
// total is 3600000 + 120000 + 3000 + 4 = 3723004 ms.
std::optional<Subtitles::Time> Subtitles::Time::fromComponents(quint64 hour, quint64 minute, quint64 second,
                                                               quint64 millisecond) {
    quint64 h = 0, m = 0, s = 0, total = 0;
    // The running total may be both input and output, as the helpers take their operands by value.
    // Any overflow gives none instead of a wrapped time.
    if (mulOverflows(hour, 3600000, h) || mulOverflows(minute, 60000, m) || mulOverflows(second, 1000, s) ||
        addOverflows(h, m, total) || addOverflows(total, s, total) || addOverflows(total, millisecond, total))
        return std::nullopt;
    Time time;
    time.hour = hour;
    time.minute = minute;
    time.second = second;
    time.millisecond = millisecond;
    time.timeInMillisecond = total;
    time.timeInSeconds =
        ((double(hour) * 3600.0 + double(minute) * 60.0) + double(second)) + double(millisecond) * 0.001;
    return time;
}

// The widths are minimums, so hour 100 prints in full as "100:00:00.000".
QString Subtitles::Time::text() const {
    return QString::asprintf("%02llu:%02llu:%02llu.%03llu", hour, minute, second, millisecond);
}

// Only the seconds count, after conversion to a TimePosition; the clock fields and the millisecond
// total are not compared.
bool Subtitles::Time::operator==(const Time& other) const {
    return TimePosition::fromCueSeconds(timeInSeconds) == TimePosition::fromCueSeconds(other.timeInSeconds);
}

Subtitles::Time::FrameTime::FrameTime(double rate, double count) : frames(count), frameRate(rate) {
    // Written as negated tests so that NaN is refused too. On an early return the count and rate
    // stay as given and the other fields keep their defaults.
    if (!(rate > 0) || !(count >= 0) || !std::isfinite(rate) || !std::isfinite(count))
        return;
    const double c = count / rate;
    // A tiny rate can push the quotient to infinity or past 64 bits, and converting such a double
    // to quint64 is undefined.
    if (!std::isfinite(c) || c * 1000.0 >= kMaxMilliseconds)
        return;
    const TimePosition whole = TimePosition::fromSeconds(std::floor(c));
    hour = quint64(whole.hours());
    minute = quint64(whole.minutes());
    second = quint64(whole.seconds());
    // The frame is what remains after the whole seconds: 100 frames at 24 per second give second 4
    // and frame 4, with 4166 ms in total.
    frame = quint64(std::floor(std::fmod(count, rate)));
    seconds = c;
    milliseconds = quint64(std::floor(c * 1000.0));
}

Subtitles::Subtitles(std::vector<Cue> list) : cues(std::move(list)) {
    stableSortByStart(cues);
}

// Fills an empty document afterwards, since the constructor that takes a list would sort it.
Subtitles Subtitles::unsorted(std::vector<Cue> list) {
    Subtitles document;
    document.cues = std::move(list);
    return document;
}

Subtitles Subtitles::sortedByStartTime() const {
    return Subtitles(cues);
}

Subtitles Subtitles::sortedByPosition() const {
    std::vector<Cue> list = cues;
    // A cue without a position counts as 0. The constructor below then sorts by start time, and as
    // that sort is stable, position decides only among cues that start together.
    stableSortCues(list, [](const Cue& a, const Cue& b) { return a.position.value_or(0) < b.position.value_or(0); });
    return Subtitles(std::move(list));
}

// Both ends are inclusive and the first match wins: with cues 1 to 2 and 2 to 3, t = 2 gives the
// earlier one.
std::optional<Subtitles::Cue> Subtitles::cueAt(double t) const {
    for (const Cue& cue : cues) {
        if (cue.startTime.timeInSeconds <= t && t <= cue.endTime.timeInSeconds)
            return cue;
    }
    return std::nullopt;
}

std::optional<Subtitles::CueTypeResult> Subtitles::cueTypeAt(double t) const {
    for (size_t i = 0; i < cues.size(); ++i) {
        if (cues[i].startTime.timeInSeconds <= t && t <= cues[i].endTime.timeInSeconds)
            return CueTypeResult{true, qint64(i)};
    }
    // Gaps come second because gapIndexAt looks only at neighbours. With cues 0 to 10, 1 to 2 and
    // 5 to 6, it reports a gap at t = 3 that the first cue covers.
    if (const auto gap = gapIndexAt(t))
        return CueTypeResult{false, *gap};
    return std::nullopt;
}

// The index is that of the cue after the gap, so 0 means before the first cue. A time after the
// last cue, or exactly on a cue's edge, gives none.
std::optional<qint64> Subtitles::gapIndexAt(double t) const {
    if (cues.empty())
        return std::nullopt;
    if (t < cues.front().startTime.timeInSeconds)
        return 0;
    for (size_t i = 1; i < cues.size(); ++i) {
        if (t > cues[i - 1].endTime.timeInSeconds && t < cues[i].startTime.timeInSeconds)
            return qint64(i);
    }
    return std::nullopt;
}

nlohmann::json Subtitles::toJson() const {
    nlohmann::json list = nlohmann::json::array();
    for (const Cue& cue : cues) {
        nlohmann::json object;
        // An unset identifier or position leaves its key out; the reader takes a missing key and a
        // null alike.
        if (cue.identifier)
            object["identifier"] = cue.identifier->toStdString();
        if (cue.position)
            object["position"] = *cue.position;
        object["startTime"] = timeToJson(cue.startTime);
        object["endTime"] = timeToJson(cue.endTime);
        object["text"] = cue.text.toStdString();
        list.push_back(std::move(object));
    }
    return {{"cues", std::move(list)}};
}

Subtitles::Cue Subtitles::Cue::fromJson(const nlohmann::json& object) {
    Cue cue;
    if (object.contains("identifier") && !object.at("identifier").is_null())
        cue.identifier = QString::fromStdString(object.at("identifier").get<std::string>());
    if (object.contains("position") && !object.at("position").is_null())
        cue.position = wholeNumber<qint64>(object, "position");
    cue.startTime = timeFromJson(object.at("startTime"));
    cue.endTime = timeFromJson(object.at("endTime"));
    cue.text = QString::fromStdString(object.at("text").get<std::string>());
    return cue;
}

Subtitles Subtitles::fromJson(const nlohmann::json& json) {
    std::vector<Cue> list;
    for (const nlohmann::json& object : json.at("cues"))
        list.push_back(Cue::fromJson(object));
    // Keeps the stored order, so cue indexes survive a round trip through JSON. One malformed cue
    // throws before this point, so no partial document is returned.
    return unsorted(std::move(list));
}
