// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own filters and the setvar tag. A filter given a value of a
// kind it does not handle passes it on unchanged; a filter given arguments it
// cannot use fails the render with a reason that shows an example.
#include "tools/TemplateKit.h"

#include "tools/PrintfFormat.h"

#include "subtitles/SubtitleMarkup.h"
#include "texts/Texts.h"
#include "velkkit/DatePattern.h"
#include "velkkit/NanoID.h"
#include "velkkit/NumberText.h"
#include "velkkit/StringExt.h"

#include <algorithm>
#include <cmath>

namespace {

using Template::Array;
using Template::Context;
using Template::Error;
using Template::Value;

// More random characters than this in one filter call fail the render: a
// template asking for billions would otherwise take all memory.
constexpr qint64 kMaxRandomLength = 1 << 20;

// Throws and does not return, so the checks that call it need no return of their own and the code
// after a check may rely on what it tested.
[[noreturn]] void fail(const QString& reason) {
    throw Error(reason);
}

// The size is tested before the element is read: QList::at must not be given an index beyond the
// end.
bool hasText(const Array& arguments, qsizetype at) {
    return arguments.size() > at && arguments.at(at).isText();
}

// The double's integer form, or the double itself when it has none.
Value integerOrDouble(double value) {
    // The upper bound is 2^63, which a qint64 cannot hold, hence >=; the lower bound -2^63 still
    // fits, hence the strict <. Converting a double outside that range to an integer is undefined,
    // so such values, infinities and NaN stay doubles.
    if (!std::isfinite(value) || value >= 9223372036854775808.0 || value < -9223372036854775808.0)
        return Value(value);
    // The cast drops any fraction, so callers round or cut the value first, in the direction they
    // want.
    return Value(qint64(value));
}

// --- Arithmetic -----------------------------------------------------------

template <typename Op> Template::Filter arithmetic(Op op, bool integerResult = true) {
    // The operation and the flag are captured by value, because the filter lives on in the
    // extension after this function has returned.
    return [op, integerResult](const Value& value, const Array& arguments) -> Value {
        // The argument is checked before the value's kind, so a missing or non-number argument
        // fails the render even when the value would only have been passed on.
        if (arguments.isEmpty() || !arguments.first().isNumber())
            fail(Texts::textMultipleTagMustBeCalled());
        const double a = arguments.first().toDouble();
        // An integer stays an integer where it can, cut towards zero: 7 plus 0.5 is 7.5 and gives
        // 7, -7 times 0.5 is -3.5 and gives -3. Without integerResult the fraction is kept, so 7
        // divided by 2 gives 3.5. The work is done in doubles, so a divisor of 0 gives an infinity
        // or NaN instead of an integer division trap.
        if (value.isInt()) {
            const double result = op(double(value.toInt()), a);
            return integerResult ? integerOrDouble(std::trunc(result)) : Value(result);
        }
        if (value.kind() == Value::Kind::Double)
            return Value(op(value.toDouble(), a));
        return value;
    };
}

// The argument picks the kind of rounding: 0 or none to the nearest, negative down, 1 up, and from
// 2 on it is handed to Double::rounded. For 2.5 that is 3 with 0, 2 with -1 and 3 with 1. The
// first three give an integer where one exists, the last stays a double.
Value roundFilter(const Value& value, const Array& arguments) {
    // An argument that is not an integer counts as 0 here and does not fail the render, unlike in
    // the arithmetic filters.
    const qint64 rule = !arguments.isEmpty() && arguments.first().isInt() ? arguments.first().toInt() : 0;
    if (value.kind() != Value::Kind::Double)
        return value;
    const double x = value.toDouble();
    // std::round takes halves away from zero, so -2.5 becomes -3.
    if (rule == 0)
        return integerOrDouble(std::round(x));
    if (rule < 0)
        return integerOrDouble(std::floor(x));
    if (rule == 1)
        return integerOrDouble(std::ceil(x));
    // The rule is capped while it is still 64 bits wide; narrowing first could turn a huge rule
    // into a negative or small int. If the rounding overflows to something not finite, the value
    // itself is returned.
    const double rounded = Double::rounded(x, int(std::min<qint64>(rule, 400)));
    return Value(std::isfinite(rounded) ? rounded : x);
}

// --- Random texts ---------------------------------------------------------

Value randFilter(const Value& value, const Array&) {
    if (!value.isInt())
        return value;
    const qint64 count = value.toInt();
    // The limit is checked before anything is generated, so an oversized count costs no memory.
    if (count > kMaxRandomLength)
        fail(Texts::text1AtMost2Characters().arg(QStringLiteral("rand")).arg(kMaxRandomLength));
    // A negative count is raised to 0, so the length passed on lies between 0 and
    // kMaxRandomLength.
    return Value(
        NanoID::make({NanoIDAlphabet::uppercasedLatinLetters, NanoIDAlphabet::numbers}, std::max<qint64>(count, 0)));
}

// Accepts an optional sign and then at least one ASCII digit: "8" and "+8" pass, while an empty
// piece, a lone sign and digits of other scripts do not. The size of the number is not judged
// here; guidFilter deals with one too long for 64 bits.
bool isDecimalInteger(const QString& piece) {
    qsizetype i = piece.startsWith(u'-') || piece.startsWith(u'+') ? 1 : 0;
    if (i >= piece.size())
        return false;
    for (; i < piece.size(); ++i)
        if (piece.at(i) < u'0' || piece.at(i) > u'9')
            return false;
    return true;
}

// The value is the name of a variable and the argument gives the group lengths. The first use of a
// name makes an id and stores it in the context; later uses find it there, so a template can write
// the same id in several places.
Value guidFilter(const Value& value, const Array& arguments, Context& context) {
    if (!hasText(arguments, 0))
        fail(QStringLiteral("ex: \"8-4-4-4-12\" -> 795454d9-d3c2-429d-9474-923ab13b7018"));
    // A value that is not text gives an empty text instead of being passed on, since it has no
    // name to store an id under.
    if (!value.isText())
        return Value(QString());
    const QString& key = value.text();
    // Whatever the context holds under this name is returned as it is, including a value put there
    // by setvar.
    if (Value existing = context.lookup(key); !existing.isAbsent())
        return existing;
    // The first character of the name chooses the case of the letters: "A1" gives uppercase ones,
    // "a1" or "x" lowercase ones.
    const NanoIDAlphabet digits =
        key.startsWith(u'A') ? NanoIDAlphabet::uppercasedAFLatinLetters : NanoIDAlphabet::lowercasedAFLatinLetters;
    QStringList groups;
    qint64 total = 0;
    for (const QString& piece : arguments.first().text().split(u'-')) {
        // A piece that is not a number is dropped together with its dash, so "8-x-4" gives two
        // groups, of 8 and 4 characters.
        if (!isDecimalInteger(piece))
            continue;
        bool ok = false;
        const qint64 length = piece.toLongLong(&ok);
        // Each piece is clamped before it is added. The total is at most the limit at this point
        // and grows by at most the limit plus one, so it cannot overflow. A number too long for 64
        // bits counts as over the limit.
        total += ok ? std::clamp<qint64>(length, 0, kMaxRandomLength + 1) : kMaxRandomLength + 1;
        // Tested for each piece before its group is made, so the characters generated stay within
        // the limit for the whole id, not just for one group.
        if (total > kMaxRandomLength)
            fail(Texts::text1AtMost2Characters().arg(QStringLiteral("guid")).arg(kMaxRandomLength));
        groups.append(NanoID::make({NanoIDAlphabet::numbers, digits}, std::max<qint64>(length, 0)));
    }
    const QString guid = groups.join(u'-');
    // Without this the lookup above would find nothing next time, and each use of the name would
    // give a different id.
    context.set(key, guid);
    return Value(guid);
}

// --- Escapes --------------------------------------------------------------

// A title's text in a Final Cut Pro document: the row's words without its
// tags and override blocks (a title styles itself), escaped for XML.
QString fcpxmlText(const QString& text) {
    QString plain;
    for (const SubtitleMarkup::StyledRun& run : SubtitleMarkup::styledRuns(text))
        plain += run.text;
    // Escaping comes last: done first, it would turn the angle brackets of the tags into entities,
    // and styledRuns could no longer recognise them.
    return String::htmlEscaped(plain);
}

// The escape function is a template parameter, so each one gets a filter of its own with nothing
// to capture. Arguments are ignored, and a number is not turned into text first.
template <QString (*Escape)(const QString&)> Template::Filter textFilter() {
    return [](const Value& value, const Array&) { return value.isText() ? Value(Escape(value.text())) : value; };
}

// Writes the two characters backslash and N, the hard line break of ASS subtitles. Line feeds
// alone are replaced; a carriage return before one stays in the text.
QString newlinesAsAssBreaks(const QString& text) {
    QString result = text;
    return result.replace(u'\n', QStringLiteral("\\N"));
}

// --- Time codes -----------------------------------------------------------

QString formatted(const QString& format, const std::vector<PrintfFormat::Argument>& values) {
    // Filled in when the format does not fit the values; the message then shows both the format
    // and the reason.
    QString reason;
    const auto text = PrintfFormat::format(format, values, &reason);
    if (!text)
        fail(Texts::textInvalidFormat12().arg(format, reason));
    return *text;
}

Template::Filter msFormat(bool hundredths) {
    const QString example =
        hundredths ? QStringLiteral(" ex: \"%02d:%02d:%02d,%02d\"") : QStringLiteral(" ex: \"%02d:%02d:%02d,%03d\"");
    return [hundredths, example](const Value& value, const Array& arguments) -> Value {
        if (!hasText(arguments, 0))
            fail(Texts::textMsformatArgumentMustAnStrin() + example);
        if (!value.isInt())
            return value;
        // Negative times become 0 before the cast, as -1 would otherwise turn into an enormous
        // unsigned number.
        const auto v = quint64(std::max<qint64>(value.toInt(), 0));
        const quint64 millis = v % 1000;
        // 3723456 ms gives 1, 2, 3 and 456, written 01:02:03,456 by the example format. With
        // hundredths the last number is 45, cut and not rounded, so it cannot reach 100. Hours do
        // not wrap at 24.
        return Value(formatted(arguments.first().text(),
                               {v / 3600000, v / 60000 % 60, v / 1000 % 60, hundredths ? millis / 10 : millis}));
    };
}

// Non-negative whole part; 0 for what has none.
quint64 wholeUnsigned(double value) {
    // NaN fails every comparison, so it has to be caught by isfinite before the range is looked
    // at.
    if (!std::isfinite(value) || value <= 0)
        return 0;
    // From 2^64 on the cast would be undefined, so the largest quint64 stands in.
    return value >= 18446744073709551616.0 ? std::numeric_limits<quint64>::max() : quint64(value);
}

// The value is a number of frames and the second argument the frame rate; the last number written
// is the frame within the second, not milliseconds.
Value msFormatFR(const Value& value, const Array& arguments) {
    if (arguments.size() != 2)
        fail(Texts::textMsformatArgumentMustAnStrin() + QStringLiteral(" ex: \"%02d:%02d:%02d,%03d\",25"));
    if (!arguments.first().isText())
        fail(Texts::textMsformatArgumentMustAnStrin() + QStringLiteral(" ex: \"%02d:%02d:%02d,%03d\""));
    if (!arguments.at(1).isNumber())
        fail(Texts::textMultipleTagMustBeCalled());
    if (!value.isInt() && value.kind() != Value::Kind::Double)
        return value;
    const double frames = value.toDouble();
    const double rate = arguments.at(1).toDouble();
    // A rate of 0 or a negative count have no time code: they give zeros.
    const quint64 seconds = wholeUnsigned(frames / rate);
    // The remainder is taken in doubles so that rates with a fraction work. 1510 frames at 25 are
    // 60 whole seconds and 10 frames, giving 0, 1, 0 and 10. With a rate of 0 the division gives
    // an infinity or NaN and fmod gives NaN, which wholeUnsigned turns into 0.
    const quint64 frame = wholeUnsigned(std::fmod(frames, rate));
    return Value(formatted(arguments.first().text(), {seconds / 3600, seconds / 60 % 60, seconds % 60, frame}));
}

// --- Number and date formats ----------------------------------------------

Template::Filter numberFormat(Value::Kind kind, const QString& example) {
    return [kind, example](const Value& value, const Array& arguments) -> Value {
        if (!hasText(arguments, 0))
            fail(example);
        // The kinds are not converted into each other: intFormat leaves a double as it is, and
        // doubleFormat leaves an integer as it is.
        if (value.kind() != kind)
            return value;
        const PrintfFormat::Argument number =
            kind == Value::Kind::Int ? PrintfFormat::Argument(value.toInt()) : PrintfFormat::Argument(value.toDouble());
        return Value(formatted(arguments.first().text(), {number}));
    };
}

Value dateFormat(const Value& value, const Array& arguments) {
    if (!hasText(arguments, 0))
        fail(QStringLiteral("ex: {{ projectCreate|dateFormat:\"yyyy-MM-dd\" }} "));
    if (value.kind() != Value::Kind::Date)
        return value;
    // The system's locale is passed along, so the result may differ between machines for the same
    // date and pattern.
    return Value(DatePattern::format(value.date(), arguments.first().text(), QLocale::system()));
}

// --- Replacing and arrays -------------------------------------------------

Template::Filter replaceFilter(const QString& example) {
    return [example](const Value& value, const Array& arguments) -> Value {
        // The replacement may be left out, but if it is given it must be text.
        if (!hasText(arguments, 0) || (arguments.size() > 1 && !arguments.at(1).isText()))
            fail(example);
        if (!value.isText())
            return value;
        const QString& search = arguments.first().text();
        // QString::replace with an empty search text would insert the replacement between all
        // characters, so the value is returned untouched.
        if (search.isEmpty())
            return value;
        QString result = value.text();
        // All occurrences are replaced, with case taken into account; without a second argument
        // they are removed.
        return Value(result.replace(search, arguments.size() > 1 ? arguments.at(1).text() : QString()));
    };
}

Value reversedFilter(const Value& value, const Array&) {
    const Array* items = value.array();
    if (!items)
        return value;
    // A new array is built, so the one the template still holds under its name keeps its order.
    Array reversed(items->crbegin(), items->crend());
    return Value(std::move(reversed));
}

// --- setvar ---------------------------------------------------------------

// {% setvar expression name %}: the expression's value under the name in the
// innermost scope, for the rest of that scope.
class SetVarTag : public Template::TagNode {
public:
    SetVarTag(Template::FilterExpression varExpressFormat, QString toVarName)
        : m_varExpressFormat(std::move(varExpressFormat)), m_toVarName(std::move(toVarName)) {}

    // Writes nothing to the output. The expression was compiled when the tag was parsed but is
    // resolved at each render, so inside a loop it follows the current item.
    void render(Context& context, QString&) const override {
        context.set(m_toVarName, m_varExpressFormat.resolve(context));
    }

private:
    Template::FilterExpression m_varExpressFormat;
    QString m_toVarName;
};

std::unique_ptr<Template::TagNode> parseSetVar(const Template::TagToken& token) {
    // The words include the tag's own name at position 0, so two arguments make three words: the
    // expression at 1 and the variable's name at 2.
    if (token.words.size() != 3)
        fail(QStringLiteral("'setvar' tags need two arguments, example: expression varname ex {% setvar "
                            "st.tdss|m:30 sttmpvar %}"));
    return std::make_unique<SetVarTag>(token.compile(token.words.at(1)), token.words.at(2));
}

} // namespace

namespace TemplateKit {

// Gathers everything above into one extension. The names registered here are what templates write,
// so changing one breaks the templates that use it.
std::vector<std::shared_ptr<Template::Extension>> makeExtensions() {
    auto e = std::make_shared<Template::Extension>();
    const auto multiply = arithmetic([](double v, double a) { return v * a; });
    e->registerFilter(QStringLiteral("multiply"), multiply);
    e->registerFilter(QStringLiteral("m"), multiply);
    e->registerTag(QStringLiteral("setvar"), parseSetVar);
    e->registerFilter(QStringLiteral("msFormatFR"), Template::Filter(msFormatFR));
    e->registerFilter(QStringLiteral("add"), arithmetic([](double v, double a) { return v + a; }));
    e->registerFilter(QStringLiteral("minus"), arithmetic([](double v, double a) { return v - a; }));
    // Division is the one operation that keeps its fraction for integer values.
    e->registerFilter(QStringLiteral("div"), arithmetic([](double v, double a) { return v / a; }, false));
    e->registerFilter(QStringLiteral("round"), Template::Filter(roundFilter));
    e->registerFilter(QStringLiteral("rand"), Template::Filter(randFilter));
    e->registerFilter(QStringLiteral("urlencode"), textFilter<String::urlQueryEncoded>());
    e->registerFilter(QStringLiteral("esc"), textFilter<String::backslashEscapedApostropheDoubled>());
    e->registerFilter(QStringLiteral("esc1"), textFilter<String::backslashEscaped>());
    e->registerFilter(QStringLiteral("escXML"), textFilter<String::htmlEscaped>());
    e->registerFilter(QStringLiteral("escCsv"), textFilter<String::csvQuotesDoubled>());
    e->registerFilter(QStringLiteral("urldecode"), textFilter<String::percentDecoded>());
    // Registered as a ContextFilter because it looks up and stores its id in the context, which
    // the plain filters do not receive.
    e->registerFilter(QStringLiteral("guid"), Template::ContextFilter(guidFilter));
    e->registerFilter(QStringLiteral("msFormat"), msFormat(false));
    e->registerFilter(QStringLiteral("msFormat2"), msFormat(true));
    e->registerFilter(QStringLiteral("replaceN"), textFilter<newlinesAsAssBreaks>());
    // A row's formatting in the form of the format written, the rest escaped.
    e->registerFilter(QStringLiteral("vtt"), textFilter<SubtitleMarkup::vttText>());
    e->registerFilter(QStringLiteral("vttSettings"), textFilter<SubtitleMarkup::vttCueSettings>());
    e->registerFilter(QStringLiteral("ttml"), textFilter<SubtitleMarkup::ttmlText>());
    e->registerFilter(QStringLiteral("ass"), textFilter<SubtitleMarkup::assText>());
    e->registerFilter(QStringLiteral("fcpxml"), textFilter<fcpxmlText>());
    e->registerFilter(QStringLiteral("replace"), replaceFilter(QStringLiteral("ex: srcStr|replace:\"hi\",\"hello\"")));
    e->registerFilter(QStringLiteral("replaceFirst"),
                      replaceFilter(QStringLiteral("ex: srcStr|replaceFirst:\"hi\",\"hello\"")));
    e->registerFilter(QStringLiteral("intFormat"),
                      numberFormat(Value::Kind::Int, QStringLiteral("ex: {{ st.t0|intFormat:\"%02d\" }} ")));
    e->registerFilter(
        QStringLiteral("doubleFormat"),
        numberFormat(Value::Kind::Double, QStringLiteral("ex: {{ videoAspect|doubleFormat:\"%.1f\" }} ")));
    e->registerFilter(QStringLiteral("dateFormat"), Template::Filter(dateFormat));
    e->registerFilter(QStringLiteral("reversed"), Template::Filter(reversedFilter));
    return {e};
}

} // namespace TemplateKit
