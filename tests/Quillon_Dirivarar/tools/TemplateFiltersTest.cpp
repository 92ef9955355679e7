// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/TemplateKit.h"

#include "texts/Texts.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// Renders short templates over one fixed dictionary and compares the text, or the reason of the
// error, with what each filter promises. The dictionary supplies kinds of value that a template
// literal does not stand in for, such as doubles, dates, arrays and control characters. render and
// failure build a fresh dictionary for each call, so a variable set by one template cannot reach
// the next. The tests go from accepted input, through random texts and rejected arguments, to
// refused format strings.
Template::Dict context() {
    Template::Dict c;
    c.emplace("d25", 2.5);
    c.emplace("dm25", -2.5);
    c.emplace("d22", 2.2);
    // 2.375 and 2.5 are exact in binary, so their rounding cases test the rule for halves and not
    // a representation error.
    c.emplace("d2375", 2.375);
    c.emplace("d36", 3.6);
    c.emplace("aspect", 1920.0 / 1080.0);
    // 3600000 + 120000 + 3000 + 4 milliseconds, which gives each field of 01:02:03,004 a different
    // value.
    c.emplace("dur", qint64(3723004));
    c.emplace("neg", qint64(-5));
    c.emplace("fpsInt", qint64(30));
    c.emplace("date", QDateTime(QDate(2026, 3, 4), QTime(5, 6)));
    c.emplace("list", Template::Array{1, 2, 3});
    // The null character is appended as a QChar because fromUtf8 would stop reading the literal at
    // it.
    c.emplace("escapes", QString::fromUtf8("a\nb'c\"") + QChar(u'\0'));
    c.emplace("markup", "&\"<>'");
    c.emplace("twoLines", "a\nb");
    return c;
}

QString render(const QString& text) {
    return TemplateKit::render(text, context());
}

// The reason of the render's error; empty when it renders.
QString failure(const QString& text) {
    // Catches the template error alone; an exception of another type goes on to fail the test.
    try {
        TemplateKit::render(text, context());
    } catch (const Template::Error& error) {
        return error.reason();
    }
    return {};
}

struct Case {
    const char* text;
    const char* expected;
};

TEST(TemplateFiltersTest, RendersEachFilterByItsRules) {
    // Some rows need working out. 7 + 0.5 is 7.5 and prints 7, since an integer input stays an
    // integer. d25 gains 1 while the literal 2.5 passes unchanged, so the filter tells a context
    // double from a literal. 90 frames at 25 per second are 3 seconds and 15 frames. A variable
    // set inside a for loop is gone after it, but one set inside an if stays. The last row
    // computes 3.6 * 25 = 90 and formats that as frames; its dashes trim the space before the
    // output.
    const Case cases[] = {
        // Arithmetic: integers truncated back, div always a double, other kinds pass.
        {"{{ 7|add:0.5 }}", "7"},
        {"{{ 10|div:2 }}", "5.0"},
        {"{{ 10|div:4 }}", "2.5"},
        {"{{ 10|m:0.5 }}", "5"},
        {"{{ 10|multiply:3 }}", "30"},
        {"{{ 7|minus:2.5 }}", "4"},
        {"{{ d25|add:1 }}", "3.5"},
        {"{{ 2.5|add:1 }}", "2.5"},
        {"{{ \"3\"|add:1 }}", "3"},
        {"{{ 1|div:0 }}", "inf"},
        // Rounding: 0 to nearest (halves away), negative floor, 1 ceiling, 2+ places.
        {"{{ d25|round }}", "3"},
        {"{{ d25|round:0 }}", "3"},
        {"{{ d25|round:-1 }}", "2"},
        {"{{ d25|round:1 }}", "3"},
        {"{{ dm25|round:0 }}", "-3"},
        {"{{ d2375|round:2 }}", "2.38"},
        {"{{ d22|round:1 }}", "3"},
        {"{{ d22|round:1.0 }}", "2"},
        {"{{ 5|round:2 }}", "5"},
        // Escapes.
        {"{{ escapes|esc }}", "a\\nb\\\\'c\\\"\\0"},
        {"{{ escapes|esc1 }}", "a\\nb\\'c\\\"\\0"},
        {"{{ markup|escXML }}", "&amp;&quot;&lt;>'"},
        {"{{ markup|escCsv }}", "&\"\"<>'"},
        {"{{ \"a b&c\"|urlencode }}", "a%20b&c"},
        {"{{ \"x/y?z=1;é\"|urlencode }}", "x/y?z=1;%C3%A9"},
        {"{{ \"a%20b\"|urldecode }}", "a b"},
        {"{{ \"100%\"|urldecode }}", "100%"},
        {"{{ \"%FF\"|urldecode }}", "%FF"},
        {"{{ 5|esc }}", "5"},
        // Time codes.
        {"{{ dur|msFormat:\"%02d:%02d:%02d,%03d\" }}", "01:02:03,004"},
        {"{{ 1001|msFormat:\"%02d:%02d:%02d,%03d\" }}", "00:00:01,001"},
        {"{{ neg|msFormat:\"%02d:%02d:%02d,%03d\" }}", "00:00:00,000"},
        {"{{ d25|msFormat:\"%02d\" }}", "2.5"},
        {"{{ dur|msFormat2:\"%02d:%02d:%02d.%02d\" }}", "01:02:03.00"},
        {"{{ 90|msFormatFR:\"%02d:%02d:%02d:%02d\",25 }}", "00:00:03:15"},
        {"{{ 90|msFormatFR:\"%02d:%02d:%02d:%02d\",fpsInt }}", "00:00:03:00"},
        {"{{ 90|msFormatFR:\"%02d:%02d:%02d:%02d\",0 }}", "00:00:00:00"},
        {"{{ neg|msFormatFR:\"%02d:%02d:%02d:%02d\",25 }}", "00:00:00:00"},
        {"{{ \"x\"|msFormatFR:\"%d\",25 }}", "x"},
        // Number and date formats, locale-free; a conversion past the value prints nothing.
        {"{{ 1|intFormat:\"%03d\" }}", "001"},
        {"{{ 255|intFormat:\"%#x|%X|%o|%+d|%-4d|\" }}", "0xff|||||"},
        {"{{ -3|intFormat:\"%+05d\" }}", "-0003"},
        {"{{ 5|intFormat:\"%d-%d 100%%\" }}", "5- 100%"},
        {"{{ d25|intFormat:\"%03d\" }}", "2.5"},
        {"{{ aspect|doubleFormat:\"%.3f\" }}", "1.778"},
        {"{{ aspect|doubleFormat:\"%8.2e\" }}", "1.78e+00"},
        {"{{ 5|doubleFormat:\"%.1f\" }}", "5"},
        {"{{ date|dateFormat:\"yyyy-MM-dd HH:mm\" }}", "2026-03-04 05:06"},
        {"{{ 5|dateFormat:\"yyyy\" }}", "5"},
        // Replacing: every occurrence, literally; replaceFirst too.
        {"{{ \"aaa\"|replaceFirst:\"a\",\"b\" }}", "bbb"},
        {"{{ \"a--b--c\"|replace:\"--\" }}", "abc"},
        {"{{ \"aAa\"|replace:\"a\",\"x\" }}", "xAx"},
        {"{{ \"ab\"|replace:\"\" }}", "ab"},
        {"{{ twoLines|replaceN }}", "a\\Nb"},
        // Arrays.
        {"{% for i in list|reversed %}{{ i }}{% endfor %}", "321"},
        {"{{ \"abc\"|reversed }}", "abc"},
        // Random texts.
        {"[{{ 0|rand }}]", "[]"},
        {"[{{ \"12\"|rand }}]", "[12]"},
        {"[{{ 5|guid:\"8\" }}]", "[]"},
        // setvar: the value for the rest of its scope, of whatever kind.
        {"{% setvar 5|add:1 x %}{{ x }}", "6"},
        {"{% for i in list %}{% setvar i y %}{{ y }}{% endfor %}[{{ y }}]", "123[]"},
        {"{% if true %}{% setvar list z %}{% endif %}{{ z.count }}", "3"},
        {"{%- setvar d36|m:25|round:0|msFormatFR:\"%02d:%02d:%02d:%02d\",25 st0f25 -%} {{ st0f25 }}", "00:00:03:15"},
    };
    // An error thrown by render leaves the loop, so the cases after it do not run; a plain
    // mismatch is reported and the loop goes on.
    for (const Case& c : cases)
        EXPECT_EQ(render(QString::fromUtf8(c.text)), QString::fromUtf8(c.expected)) << c.text;
}

TEST(TemplateFiltersTest, RandomTextsDrawFromTheirCharacterSets) {
    const QString text = render("{{ 32|rand }}");
    EXPECT_TRUE(QRegularExpression("^[A-Z0-9]{32}$").match(text).hasMatch()) << text.toStdString();

    // One render calls guid twice with the same key and then reads the key as a variable. The
    // three must agree, so the first call draws the text and keeps it under the key's name. A guid
    // holds no space, which makes the split safe.
    const QStringList same =
        render("{{ \"a1\"|guid:\"8-4-4-4-12\" }} {{ \"a1\"|guid:\"8-4-4-4-12\" }} {{ a1 }}").split(' ');
    ASSERT_EQ(same.size(), 3);
    EXPECT_TRUE(
        QRegularExpression("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$").match(same[0]).hasMatch())
        << same[0].toStdString();
    EXPECT_EQ(same[1], same[0]);
    EXPECT_EQ(same[2], same[0]);

    // The case of the key sets the case of the digits: "A1" gives A to F, "a" gives a to f.
    EXPECT_TRUE(QRegularExpression("^[0-9A-F]{8}$").match(render("{{ \"A1\"|guid:\"8\" }}")).hasMatch());
    EXPECT_TRUE(QRegularExpression("^[0-9a-f]{32}$").match(render("{{ \"a\"|guid:\"32\" }}")).hasMatch());
    // Groups that are empty or not a number are dropped: "8--x-4" acts as "8-4".
    EXPECT_TRUE(
        QRegularExpression("^[0-9a-f]{8}-[0-9a-f]{4}$").match(render("{{ \"a\"|guid:\"8--x-4\" }}")).hasMatch());
    // A key that names a context variable gives that variable.
    EXPECT_EQ(render("{{ \"dur\"|guid:\"8\" }}"), "3723004");
}

TEST(TemplateFiltersTest, RejectedArgumentsFailWithTheirReasons) {
    // The expected reasons are built from the same text source as the messages, so a change of
    // wording there does not break the cases.
    const QString number = Texts::textMultipleTagMustBeCalled();
    const QString msFormat = Texts::textMsformatArgumentMustAnStrin();
    const QString ms3 = QStringLiteral(" ex: \"%02d:%02d:%02d,%03d\"");
    // The reason depends on which argument is wrong. msFormatFR without a rate shows an example
    // ending in ",25", with a format that is not a string it shows the example without the rate,
    // and with a rate that is not a number it gives the number message.
    const std::pair<const char*, QString> cases[] = {
        {"{{ 1|add }}", number},
        {"{{ 1|m:\"2\" }}", number},
        {"{{ 1.5|div:x }}", number},
        {"{{ 1|msFormat }}", msFormat + ms3},
        {"{{ 1|msFormat2:1 }}", msFormat + " ex: \"%02d:%02d:%02d,%02d\""},
        {"{{ 90|msFormatFR:\"%02d\" }}", msFormat + ms3 + ",25"},
        {"{{ 90|msFormatFR:1,25 }}", msFormat + ms3},
        {"{{ 90|msFormatFR:\"%d\",\"x\" }}", number},
        {"{{ \"k\"|guid }}", "ex: \"8-4-4-4-12\" -> 795454d9-d3c2-429d-9474-923ab13b7018"},
        {"{{ 1|intFormat }}", "ex: {{ st.t0|intFormat:\"%02d\" }} "},
        {"{{ 1|doubleFormat:1 }}", "ex: {{ videoAspect|doubleFormat:\"%.1f\" }} "},
        {"{{ 1|dateFormat }}", "ex: {{ projectCreate|dateFormat:\"yyyy-MM-dd\" }} "},
        {"{{ \"a\"|replace:1 }}", "ex: srcStr|replace:\"hi\",\"hello\""},
        {"{{ \"a\"|replace:\"a\",1 }}", "ex: srcStr|replace:\"hi\",\"hello\""},
        {"{{ \"a\"|replaceFirst }}", "ex: srcStr|replaceFirst:\"hi\",\"hello\""},
        {"{% setvar dur %}", "'setvar' tags need two arguments, example: expression varname ex {% setvar "
                             "st.tdss|m:30 sttmpvar %}"},
    };
    for (const auto& [text, reason] : cases)
        EXPECT_EQ(failure(QString::fromUtf8(text)), reason) << text;
    // The argument check comes first: a value of another kind does not escape it.
    EXPECT_EQ(failure("{{ \"x\"|add }}"), number);
    // An unknown filter inside setvar must fail the render too; its wording is left open.
    EXPECT_FALSE(failure("{% setvar dur|nosuch x %}").isEmpty());
}

// Formats come from the user's template: anything but numeric conversions is
// refused, and so are widths that would write large texts.
TEST(TemplateFiltersTest, HostileFormatsFailTheRenderInsteadOfReachingThePrinter) {
    // Compares the message up to its first percent sign, so the part after it may vary. Without
    // such a sign left(-1) returns the whole text, and the check becomes stricter.
    const QString invalid = Texts::textInvalidFormat12().left(Texts::textInvalidFormat12().indexOf(u'%'));
    // The last entry is made of conversions that are fine singly; ten of them in one format are
    // too many.
    for (const char* format :
         {"%s", "%n", "%p", "%@", "%99999d", "%.99999f", "%*d", "%.*d", "%lc", "%'d", "%", "%d%d%d%d%d%d%d%d%d%d"}) {
        for (const char* filter : {"intFormat", "msFormat", "msFormat2"}) {
            // Both values go into one arg call, so percent sequences inside the format, such as
            // %99999d, are not taken for placeholders.
            const QString text = QStringLiteral("{{ 5|%1:\"%2\" }}").arg(filter, format);
            EXPECT_TRUE(failure(text).startsWith(invalid)) << text.toStdString();
        }
        EXPECT_TRUE(failure(QStringLiteral("{{ aspect|doubleFormat:\"%1\" }}").arg(format)).startsWith(invalid))
            << format;
    }
    // The largest width and precision shown to pass. 1.777... prints as "1", the point and 64
    // decimals, 66 characters, so the width of 64 adds no padding.
    EXPECT_EQ(render("{{ aspect|doubleFormat:\"%64.64f\" }}").size(), 66);
    // The length does not fit in 32 bits, and the guid group below does not fit in 64; both must
    // fail the render instead of wrapping to a smaller count.
    EXPECT_FALSE(failure("{{ 99999999999|rand }}").isEmpty());
    EXPECT_FALSE(failure("{{ \"k\"|guid:\"99999999999999999999999\" }}").isEmpty());
}

} // namespace
