// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/template/TemplateEngine.h"

#include <QTimeZone>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <thread>

using namespace Template;

namespace {

// A row-like record for lookups and printing.
class TestRecord final : public Record {
public:
    // Any name but "text" gives a default Value, which counts as absent: `{{ row.nothing }}` is
    // expected to print nothing rather than fail.
    Value field(const QString& name) const override { return name == u"text" ? Value(QStringLiteral("one")) : Value(); }
    // Printing the record itself, as in `{{ row }}`, is expected to yield exactly this string, so
    // it must stay in step with the RecordFieldsAndJson row.
    QString jsonText() const override { return QStringLiteral(R"({"text":"one"})"); }
};

// "testset <expression> <name>" stores the expression's value in the
// innermost scope, as the application's own variable tag does.
class TestSetNode final : public TagNode {
public:
    TestSetNode(FilterExpression expression, QString name)
        : m_expression(std::move(expression)), m_name(std::move(name)) {}
    // The output parameter stays unnamed because the tag prints nothing; its one effect is on the
    // context. An expression that resolves to an absent value removes the name, as
    // SetAbsentRemoves expects.
    void render(Context& context, QString&) const override { context.set(m_name, m_expression.resolve(context)); }

private:
    // Kept compiled and resolved anew at each render call, so `{% testset x v %}` inside a loop
    // stores the current item and not the first one.
    FilterExpression m_expression;
    QString m_name;
};

// Builds a new extension per call, so environments that use it share no registrations. It offers
// one tag and three filters, each covering a different way to extend the engine.
std::shared_ptr<Extension> testExtension() {
    auto extension = std::make_shared<Extension>();
    // The factory gets the split tag, with the tag's own name as word 0: for `{% testset 1 v %}`
    // the expression is word 1 and the variable's name word 2.
    extension->registerTag(QStringLiteral("testset"), [](const TagToken& token) -> std::unique_ptr<TagNode> {
        // Three words means the tag name plus two arguments. The check has to come before the at()
        // calls below. The error carries a reason alone, yet ExtensionTagSyntax expects it to
        // reach the caller with the tag's line and column.
        if (token.words.size() != 3)
            throw Error(QStringLiteral("'testset' needs an expression and a name"));
        return std::make_unique<TestSetNode>(token.compile(token.words.at(1)), token.words.at(2));
    });
    // A filter with arguments that fails on a bad one, as the application's do.
    extension->registerFilter(QStringLiteral("times"), Filter([](const Value& value, const Array& arguments) {
                                  // The empty test runs first so that first() is never called on
                                  // an empty list. In `{{ n|times:s }}` with s = "Ann" the second
                                  // test fails, which is the error FilterErrorAtRender waits for.
                                  if (arguments.isEmpty() || !arguments.first().isInt())
                                      throw Error(QStringLiteral("times needs a whole number"));
                                  // Chained calls multiply on: `n|times:2|times:n` with n = 3
                                  // gives 6, then 18.
                                  return Value(value.toInt() * arguments.first().toInt());
                              }));
    // A filter with the context: the value stored under the argument's name.
    extension->registerFilter(QStringLiteral("keep"),
                              ContextFilter([](const Value& value, const Array& arguments, Context& context) {
                                  // Writes to the context and then passes the value through, so
                                  // `{{ 5|keep:"kept" }}{{ kept }}` prints 5 twice: once from the
                                  // filter, once from the stored variable.
                                  context.set(arguments.value(0).text(), value);
                                  return value;
                              }));
    // A built-in name: the built-in one keeps its meaning.
    extension->registerFilter(QStringLiteral("uppercase"),
                              Filter([](const Value&, const Array&) { return Value(QStringLiteral("mine")); }));
    return extension;
}

// Builds the variables the table's rows refer to, anew for every render. Expected outputs depend
// on these exact values, so a changed entry usually means changed rows in kCases.
Dict testContext() {
    Dict rows[3];
    rows[0].emplace(QStringLiteral("text"), QStringLiteral("one"));
    rows[1].emplace(QStringLiteral("text"), QStringLiteral("two"));
    rows[2].emplace(QStringLiteral("text"), QStringLiteral("three"));
    Dict pairs;
    // "b" goes in before "a" on purpose: ForKeyValueBySortedKey expects "a=1 b=2", which insertion
    // order would not give.
    pairs.emplace(QStringLiteral("b"), 2);
    pairs.emplace(QStringLiteral("a"), 1);
    Dict context;
    // The first letters differ, so `{{ b.first }}` in NestedLoops tells the items apart: "1A1B1C".
    context.emplace(QStringLiteral("speakers"),
                    Array{QStringLiteral("Ann"), QStringLiteral("Bob"), QStringLiteral("Cy")});
    // Present but empty, unlike `missing`, which has no entry at all. Both take a loop's empty
    // branch, but `none.count` prints 0 where a member of an absent variable prints nothing.
    context.emplace(QStringLiteral("none"), Array{});
    context.emplace(QStringLiteral("rows"), Array{rows[0], rows[1], rows[2]});
    context.emplace(QStringLiteral("pairs"), pairs);
    // Converted to a pointer to the const base class first, so that the value is held as a Record
    // and reached through field() and jsonText().
    context.emplace(QStringLiteral("row"), std::shared_ptr<const Record>(std::make_shared<TestRecord>()));
    // Three code units but two graphemes: "e" with its combining accent, then "x". TextsByGrapheme
    // therefore expects a count of 2 and "x" at index 1.
    context.emplace(QStringLiteral("accent"), QStringLiteral("e\u0301x"));
    context.emplace(QStringLiteral("name"), QStringLiteral("Ann"));
    // The blank line matters to IndentFilter: with `indent:2` the first line and the blank one
    // stay as they are, while "b" and "c" get two spaces.
    context.emplace(QStringLiteral("lines"), QStringLiteral("a\nb\n\nc"));
    context.emplace(QStringLiteral("twoLines"), QStringLiteral("a\nb"));
    context.emplace(QStringLiteral("n"), 3);
    // Indexes start at 0, so `speakers[idx]` is the third name, "Cy".
    context.emplace(QStringLiteral("idx"), 2);
    context.emplace(QStringLiteral("zero"), 0);
    // Truthiness expects a negative number to count as false, just like zero, an empty text and an
    // absent variable.
    context.emplace(QStringLiteral("negative"), -2);
    context.emplace(QStringLiteral("flag"), true);
    // A double with a whole value keeps its fraction in print, "5.0", whereas the integer n prints
    // as "3".
    context.emplace(QStringLiteral("five"), 5.0);
    context.emplace(QStringLiteral("almostOne"), 0.999);
    // This value and the next lie on either side of the change in notation: 1e-5 prints as
    // "1e-05", 1e-4 still as "0.0001".
    context.emplace(QStringLiteral("small"), 1e-5);
    context.emplace(QStringLiteral("edge"), 1e-4);
    // This is 2 to the power 53, where printing changes to exponent form. The next entry is 2 less
    // and is still written out in full as "9007199254740990.0".
    context.emplace(QStringLiteral("big"), 9007199254740992.0);
    context.emplace(QStringLiteral("belowBig"), 9007199254740990.0);
    context.emplace(QStringLiteral("third"), 1.0 / 3.0);
    // The zone is 3600 seconds ahead of UTC, so 07:07:08 here must print as 06:07:08 +0000. A zone
    // of zero would not show whether the conversion happens.
    context.emplace(QStringLiteral("when"), QDateTime(QDate(2024, 3, 5), QTime(7, 7, 8), QTimeZone(3600)));
    return context;
}

// One row of the table: a template and either the text it gives or the way it fails. A row that
// fails sets output to null and fills in error, line and column; a row that succeeds leaves those
// three at their defaults.
struct Case {
    // Becomes part of the test's name, so it must be unique within the table and made of letters
    // and digits.
    const char* name;
    const char* text;
    const char* output;          // when the render succeeds
    const char* error = nullptr; // the reason, when it fails
    // Line and column count from 1 and point at the opening brace of the tag at fault. They are
    // compared only when error is set.
    int line = 0;
    int column = 0;
};

// Every row renders over testContext() in an environment with testExtension().
const Case kCases[] = {
    // White space: kept unless a mark asks; "-" takes line breaks too, "+" keeps.
    {"NothingTrimmedByDefault", "a\n{% if true %}\nb\n{% endif %}\n", "a\n\nb\n\n"},
    {"MarksTrimAroundLineBreaks", "a\n  {%- if true -%}\n  b\n{%- endif %}\nc", "ab\nc"},
    {"PlusKeeps", "a  {%+ if true +%}  b{% endif %}", "a    b"},
    {"MarksOnVariables", "x \n {{- name -}} \n y", "xAnny"},
    {"MarksOnComments", "a \n{#- note -#}\n b", "ab"},
    {"CommentsSpanLines", "a{# one\ntwo #}b", "ab"},
    {"TagsSpanLines", "{% if\n   n\n   > 2 %}big{% endif %}", "big"},
    {"LoneBraceIsText", "a { b } {x} }}", "a { b } {x} }}"},
    // Loops.
    {"ForWhereWithForloop",
     "{% for sp in speakers where sp != \"Bob\" %}{{ forloop.counter }}/{{ forloop.length }} {{ sp }}"
     "{% if forloop.first %} first{% endif %}{% if forloop.last %} last{% endif %};{% endfor %}",
     "1/2 Ann first;2/2 Cy last;"},
    {"ForloopCounter0", "{% for sp in speakers %}{{ forloop.counter0 }}{% endfor %}", "012"},
    {"ForOverRecordsFields", "{% for r in rows %}{{ r.text }} {% endfor %}", "one two three "},
    {"ForEmpty", "{% for x in none %}x{% empty %}nothing{% endfor %}", "nothing"},
    {"ForOverAbsentIsEmpty", "{% for x in missing %}x{% empty %}none{% endfor %}", "none"},
    {"ForWhereKeepingNothingIsEmpty", "{% for x in speakers where x == \"Zed\" %}x{% empty %}none{% endfor %}", "none"},
    {"ForKeyValueBySortedKey", "{% for k, v in pairs %}{{ k }}={{ v }} {% endfor %}", "a=1 b=2 "},
    {"RangeAscending", "{% for i in 1...3 %}{{ i }}{% endfor %}", "123"},
    {"RangeDescending", "{% for i in 3...1 %}{{ i }}{% endfor %}", "321"},
    {"RangeFromVariables", "{% for i in zero...n %}{{ i }}{% endfor %}", "0123"},
    {"NestedLoops", "{% for a in 1...2 %}{% for b in speakers %}{{ a }}{{ b.first }}{% endfor %};{% endfor %}",
     "1A1B1C;2A2B2C;"},
    // Conditions.
    {"IfnotOnEmpty", "{% ifnot none %}empty{% else %}full{% endif %}", "empty"},
    {"IfnotOnFull", "{% ifnot speakers %}empty{% else %}full{% endif %}", "full"},
    {"ElifAndElse", "{% if n == 1 %}one{% elif n == 3 %}three{% else %}other{% endif %}", "three"},
    {"Truthiness",
     "{% if zero %}a{% endif %}{% if negative %}b{% endif %}{% if \"\" %}c{% endif %}{% if missing %}d{% endif %}"
     "{% if n %}e{% endif %}{% if 0.5 %}f{% endif %}{% if name %}g{% endif %}{% if pairs %}h{% endif %}",
     "efgh"},
    {"NumbersCompareAsNumbersTextsExactly",
     "{% if 10 > 9.5 %}a{% endif %}{% if \"10\" < \"9\" %}b{% endif %}{% if n == 3.0 %}c{% endif %}"
     "{% if \"3\" == n %}d{% endif %}{% if name >= \"Ann\" %}e{% endif %}{% if name != \"ann\" %}f{% endif %}",
     "abcef"},
    {"AndOrNotAndParentheses",
     "{% if false or true and not false %}a{% endif %}{% if not (false or true) %}b{% endif %}"
     "{% if (n > 2) and (n < 4) %}c{% endif %}",
     "ac"},
    // "in" takes what "or" gives on its right: "Bob" in (speakers or false).
    {"InBindsLoosest", "{% if \"Bob\" in speakers or false %}a{% endif %}{% if \"Bob\" in speakers %}b{% endif %}",
     "b"},
    {"InOnArrays", "{% if \"Bob\" in speakers %}yes{% endif %}{% if \"Zed\" in speakers %}no{% endif %}", "yes"},
    {"InOnTexts", "{% if \"ll\" in \"hello\" %}yes{% endif %}{% if \"x\" in name %}no{% endif %}", "yes"},
    {"InOnRanges", "{% if 3 in 1...5 %}in{% endif %}{% if 9 in 1...5 %}out{% endif %}", "in"},
    {"InOnHugeRangesCountsWithoutItems",
     "{% if 5000000000 in 1...9000000000 %}a{% endif %}{% if 2.5 in 1...3 %}b{% endif %}{% if 2.0 in 3...1 %}c{% endif "
     "%}",
     "ac"},
    {"RangeOfOtherValuesIsEmpty", "{% for i in \"a\"...3 %}x{% empty %}none{% endfor %}", "none"},
    {"InOnDictionaryKeys", "{% if \"a\" in pairs %}key{% endif %}", "key"},
    // Lookups.
    {"AbsentVariable", "[{{ missing }}][{{ missing.deeper.still }}][{{ speakers.9 }}]", "[][][]"},
    {"ArrayLookups", "{{ speakers.first }} {{ speakers.count }} {{ speakers.1 }} {{ speakers.last }}", "Ann 3 Bob Cy"},
    {"LastOfEmptyIsAbsent", "[{{ none.last }}][{{ none.first }}]{{ none.count }}", "[][]0"},
    {"TextsByGrapheme", "{{ accent.count }} {{ accent.first }} {{ accent.last }} {{ accent.1 }}", "2 e\u0301 x x"},
    {"DictionaryLookups", "{{ pairs.a }} {{ pairs.count }} {{ pairs[\"b\"] }} {{ speakers[idx] }} {{ rows[1].text }}",
     "1 2 2 Cy two"},
    {"RecordFieldsAndJson", "{{ row.text }}|{{ row }}|{{ row.nothing }}", "one|{\"text\":\"one\"}|"},
    {"NothingElseHasMembers", "[{{ n.count }}][{{ flag.first }}][{{ when.count }}]", "[][][]"},
    // Printing.
    {"PrintingDoubles", "{{ five }} {{ almostOne }} {{ small }} {{ edge }} {{ third }}",
     "5.0 0.999 1e-05 0.0001 0.3333333333333333"},
    {"PrintingLargeDoubles", "{{ belowBig }} {{ big }}", "9007199254740990.0 9.007199254740992e+15"},
    {"PrintingLiterals", "{{ 2.5 }} {{ 7 }} {{ -3 }} {{ \"t\" }} {{ 'q' }} {{ true }}", "2.5 7 -3 t q true"},
    {"DecimalLiteralsAreSinglePrecision", "{{ 0.1 }} {{ 1e3 }} {{ 1e39 }} {{ -1e39 }}", "0.1 1000.0 inf -inf"},
    {"PrintingOtherValues", "{{ n }} {{ flag }} {{ when }} {{ speakers }} {{ none }}",
     "3 true 2024-03-05 06:07:08 +0000 [\"Ann\", \"Bob\", \"Cy\"] []"},
    // Filters.
    {"BuiltInFilters",
     "{{ missing|default:\"none\" }} {{ name|default:\"x\" }} {{ \"bob\"|capitalize }} {{ \"ab\"|uppercase }} "
     "{{ \"AB\"|lowercase }} {{ speakers|join:\", \" }} {{ \"a-b\"|split:\"-\"|join:\"+\" }}",
     "none Ann Bob AB ab Ann, Bob, Cy a+b"},
    {"IndentFilter", "{{ lines|indent:2 }}|{{ twoLines|indent:1,\"-\",true }}", "a\n  b\n\n  c|-a\n-b"},
    {"LineBreaksInsideATagBecomeSpaces", "{{ \"a\n  b\" }}", "a b"},
    {"FilterByName", "{{ \"x\"|filter:\"uppercase\" }}{{ 2|filter:\"times\",3 }}", "X6"},
    {"FilterBlock", "{% filter uppercase|split:\" \"|join:\"_\" %}hi {{ speakers.first }}{% endfilter %}", "HI_ANN"},
    {"FiltersChainWithSpacedArguments", "{{ speakers | join : \"-\" }} {{ n|times:2|times:n }}", "Ann-Bob-Cy 18"},
    {"ArgumentsResolvedAtRender", "{% for s in speakers %}{{ speakers|join:s }};{% endfor %}",
     "AnnAnnBobAnnCy;AnnBobBobBobCy;AnnCyBobCyCy;"},
    {"QuotedArgumentsKeepSeparators", "{{ speakers|join:\" | \" }}", "Ann | Bob | Cy"},
    {"ContextFilterWrites", "{{ 5|keep:\"kept\" }}{{ kept }}", "55"},
    {"BuiltInNamesWin", "{{ \"ab\"|uppercase }}", "AB"},
    {"BlockRendersItsBody", "{% block main %}body {{ n }}{% endblock %}", "body 3"},
    // Scopes: an if writes to the scope around it, a loop iteration has its own.
    {"SetInsideIfStays", "{% if true %}{% testset \"kept\" v %}{% endif %}{{ v }}", "kept"},
    {"SetInsideForGoes", "{% for x in speakers %}{% testset x v %}{{ v }}{% endfor %}[{{ v }}]", "AnnBobCy[]"},
    {"InnermostScopeFirst", "{% testset 1 v %}{% for x in 1...2 %}{{ v }}{% testset 2 v %}{{ v }}{% endfor %}{{ v }}",
     "12121"},
    {"SetAbsentRemoves", "{% testset 1 v %}{% testset missing v %}[{{ v }}]", "[]"},
    {"EmptyBlockHasAScope",
     "{% for x in none %}{% testset 1 v %}{{ v }}{% empty %}{% testset 2 v %}{{ v }}{% endfor %}[{{ v }}]", "2[]"},
    // Errors: reason, line and column of the tag; no output.
    {"UnknownFilterInDeadBranch", "ok\n{% if false %}{{ x|nosuch }}{% endif %}", nullptr, "Unknown filter 'nosuch'.", 2,
     15},
    {"UnknownFilterInBlockTag", "{% filter nosuch %}{% endfilter %}", nullptr, "Unknown filter 'nosuch'.", 1, 1},
    {"IncludeFailsWhenReached", "a\n  {% include \"other.txt\" %}", nullptr,
     "Template \"other.txt\" can't be loaded: templates are rendered without a loader.", 2, 3},
    {"IncludeInDeadBranchIsFine", "{% if false %}{% include \"other.txt\" %}{% endif %}ok", "ok"},
    {"ExtendsFailsWhenReached", "{% extends \"base.txt\" %}", nullptr,
     "Template \"base.txt\" can't be loaded: templates are rendered without a loader.", 1, 1},
    {"UnclosedVariable", "text\n  {{ name", nullptr, "unclosed tag", 2, 3},
    {"UnclosedTag", "{% if n %}x{% endif", nullptr, "unclosed tag", 1, 12},
    {"UnclosedComment", "a {# note", nullptr, "unclosed tag", 1, 3},
    {"EndifNotFound", "a\n{% if n %}x{% for s in speakers %}{% endfor %}", nullptr, "`endif` was not found.", 2, 1},
    {"EndforNotFoundAtAWrongEnd", "{% for s in speakers %}{% endif %}", nullptr, "`endfor` was not found.", 1, 24},
    {"ElseAfterElse", "{% if n %}{% else %}{% else %}{% endif %}", nullptr, "`endif` was not found.", 1, 21},
    {"StrayEnd", "{% endif %}", nullptr, "Unknown template tag 'endif'", 1, 1},
    {"ForSyntax", "{% for x of speakers %}{% endfor %}", nullptr,
     "'for' statements should use the syntax: `for <x> in <y> [where <condition>]`.", 1, 1},
    {"ForWhereWithoutCondition", "{% for x in speakers where %}{% endfor %}", nullptr,
     "'for' statements should use the syntax: `for <x> in <y> [where <condition>]`.", 1, 1},
    {"IfnotSyntax", "{% ifnot %}{% endif %}", nullptr, "'ifnot' statements should use the syntax `ifnot <condition>`.",
     1, 1},
    {"IfSyntax", "{% if n == %}{% endif %}", nullptr, "'if' statements should use the syntax `if <condition>`.", 1, 1},
    {"UnbalancedParentheses", "{% if (n %}{% endif %}", nullptr,
     "'if' statements should use the syntax `if <condition>`.", 1, 1},
    {"MissingVariableName", "a {{ }}", nullptr, "Missing variable name", 1, 3},
    {"MissingVariableNameBeforeFilter", "{{ |uppercase }}", nullptr, "Missing variable name", 1, 1},
    {"UnknownTag", "\n\n   {% frobnicate 1 %}", nullptr, "Unknown template tag 'frobnicate'", 3, 4},
    {"ExtensionTagSyntax", "{% testset 1 %}", nullptr, "'testset' needs an expression and a name", 1, 1},
    {"RangeTooLongToList", "{% for i in 1...9000000000 %}{% endfor %}", nullptr,
     "range too long: a range holds at most 1000000 numbers", 1, 1},
    {"FilterErrorAtRender", "{% for s in speakers %}\n {{ n|times:s }}{% endfor %}", nullptr,
     "times needs a whole number", 2, 2},
};

// Needs no members: each test builds its own environment and context, so rows can run alone or in
// any order.
class TemplateLanguage : public testing::TestWithParam<Case> {};

// Runs one row. A null error selects the path that compares output; otherwise the render has to
// throw, and reason, line and column are checked separately.
TEST_P(TemplateLanguage, RendersOrFails) {
    const Case& c = GetParam();
    Environment environment({testExtension()});
    // The table holds narrow literals, which are read as UTF-8 here; results go back through
    // toStdString(), also UTF-8, so the accent row compares byte for byte.
    const QString text = QString::fromUtf8(c.text);
    if (!c.error) {
        try {
            EXPECT_EQ(environment.render(text, testContext()).toStdString(), std::string(c.output));
        } catch (const Error& error) {
            // Catching the error here puts the engine's message into the failure report, next to
            // the row's name.
            ADD_FAILURE() << "failed: " << error.what();
        }
        // Needed because the rest assumes an error is expected: c.error is null here, and a
        // std::string can't be built from null.
        return;
    }
    try {
        const QString output = environment.render(text, testContext());
        // Reached only when render() returned normally. Showing the text helps to see which part
        // of the template was accepted.
        ADD_FAILURE() << "rendered instead of failing: " << output.toStdString();
    } catch (const Error& error) {
        EXPECT_EQ(error.reason().toStdString(), std::string(c.error));
        EXPECT_EQ(error.line(), c.line);
        EXPECT_EQ(error.column(), c.column);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, TemplateLanguage, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// Deep nesting is kept on explicit stacks: it parses, renders and is dropped
// without using the call stack, and its unclosed form is an error.
TEST(TemplateNesting, DeepNestingRendersAndFailsWithoutRecursion) {
    // Each repeat opens two blocks, an if and a for, so the first template is 200000 blocks deep.
    constexpr int depth = 100000;
    Environment environment;
    // Looping over the one-letter text "a" makes a single pass, so the body comes out once however
    // deep it lies. Two items would double the output at every level.
    const QString open = QStringLiteral("{% if true %}{% for x in \"a\" %}").repeated(depth);
    // The for is opened last within each pair, so its end has to come first.
    const QString close = QStringLiteral("{% endfor %}{% endif %}").repeated(depth);
    EXPECT_EQ(environment.render(open + QStringLiteral("x") + close, {}), QStringLiteral("x"));
    try {
        environment.render(open + QStringLiteral("x"), {});
        ADD_FAILURE() << "an unclosed nest rendered";
    } catch (const Error& error) {
        // The innermost open block is a for, so the missing end that gets reported is `endfor`,
        // not `endif`.
        EXPECT_EQ(error.reason(), QStringLiteral("`endfor` was not found."));
    }
    // The parentheses don't alter the meaning: with n = 0 the condition is `not 0`, which is true,
    // so the if prints "yes".
    const QString condition =
        QStringLiteral("(").repeated(depth) + QStringLiteral("not n") + QStringLiteral(")").repeated(depth);
    Dict context;
    context.emplace(QStringLiteral("n"), 0);
    EXPECT_EQ(environment.render(QStringLiteral("{% if ") + condition + QStringLiteral(" %}yes{% endif %}"), context),
              QStringLiteral("yes"));
    // Uppercasing twice is the same as doing it once, so the result is "A" at any depth; what is
    // tested is that 100000 filter blocks can be open at the same time.
    const QString filtered = QStringLiteral("{% filter uppercase %}").repeated(depth) + QStringLiteral("a") +
                             QStringLiteral("{% endfilter %}").repeated(depth);
    EXPECT_EQ(environment.render(filtered, {}), QStringLiteral("A"));
}

// A caller that must finish quickly bounds the work of a render; without a
// bound the same template renders in full.
TEST(TemplateSteps, StepLimitEndsLongRenders) {
    // 1000 times 1000 passes write one dot each, a million in all, far more than 10000 steps
    // allow.
    const QString text = QStringLiteral("{% for a in 1...1000 %}{% for b in 1...1000 %}.{% endfor %}{% endfor %}");
    Environment limited;
    limited.setStepLimit(10000);
    try {
        limited.render(text, {});
        ADD_FAILURE() << "the render was not cut";
    } catch (const Error& error) {
        // The message quotes the limit, so this text has to change along with the number given to
        // setStepLimit().
        EXPECT_EQ(error.reason(), QStringLiteral("render too long: the template did not finish within 10000 steps"));
        EXPECT_EQ(error.line(), 1);
        // Just a lower bound: which tag is current when the steps run out depends on how the
        // engine counts them. The line is certain, as the template has only one.
        EXPECT_GT(error.column(), 0);
    }
    Environment unlimited;
    EXPECT_EQ(unlimited.render(text, {}).size(), 1000000);
}

// A render another thread cancels ends within a moment, with no step limit to
// end it otherwise; a check that never answers true leaves the text whole.
TEST(TemplateSteps, CancelCheckEndsARenderFromAnotherThread) {
    // Atomic because one thread writes it while the render on another reads it. It is declared
    // before the environment, whose check refers to it, and so outlives that check.
    std::atomic<bool> cancelled{false};
    Environment environment;
    environment.setCancelCheck([&cancelled] { return cancelled.load(); });
    // The canceller thread doesn't exist yet, so the check answers false throughout and all
    // million dots must arrive.
    EXPECT_EQ(environment
                  .render(QStringLiteral("{% for a in 1...1000 %}{% for b in 1...1000 %}.{% endfor %}{% endfor %}"), {})
                  .size(),
              1000000);

    // The delay gives the render below time to get going, so that the cancel meets it inside the
    // loops.
    std::thread canceller([&cancelled] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        cancelled = true;
    });
    // A render that did not heed the cancel would run for days: the hang
    // report ends it.
    try {
        // Each range stays under the 1000000 numbers a range may hold, yet together they make
        // about 10 to the power 12 passes. The loop bodies are empty, so the output doesn't grow
        // meanwhile.
        environment.render(
            QStringLiteral("{% for i in 1...999999 %}{% for j in 1...999999 %}{% endfor %}{% endfor %}done"), {});
        ADD_FAILURE() << "the render was not cancelled";
    } catch (const Error& error) {
        EXPECT_EQ(error.reason(), QStringLiteral("render cancelled"));
    }
    // Joined after both outcomes of the try block: destroying a thread that is still joinable ends
    // the program, and the thread uses `cancelled` by reference.
    canceller.join();
    // Once cancelled, the next render does not start.
    EXPECT_THROW(environment.render(QStringLiteral("x"), {}), Error);
}

// Text written without end is cut at the output limit, in the loop, the
// filter block or the print that passed it, before it can exhaust the memory;
// a render that stays within the limit gives its whole text.
TEST(TemplateSteps, OutputLimitEndsRunawayText) {
    // Hides the outer Case inside this test. The reason is the same for all three templates, so
    // just the line differs.
    struct Case {
        const char* text;
        // The line of the tag during which the limit was passed. The second template expects 2,
        // the line of the prints, and not 1, so text gathered inside an open filter block has to
        // count before the block ends.
        int line;
    };
    const Case cases[] = {
        {"{% for a in 1...999999 %}{% for b in 1...999999 %}xxxxxxxx{% endfor %}{% endfor %}", 1},
        {"{% filter uppercase %}{% for a in 1...999999 %}\n{{ a }}{{ a }}{% endfor %}{% endfilter %}", 2},
        {"{% for a in 1...999999 %}\n\n{{ word }}{% endfor %}", 3},
    };
    Environment limited;
    limited.setOutputLimit(100000);
    Dict context;
    // Read by the third template alone; the other two ignore it.
    context.emplace(QStringLiteral("word"), QStringLiteral("word"));
    for (const Case& c : cases) {
        try {
            limited.render(QString::fromUtf8(c.text), context);
            ADD_FAILURE() << "the render was not cut: " << c.text;
        } catch (const Error& error) {
            EXPECT_EQ(error.reason(),
                      QStringLiteral("render too large: the template wrote more than 100000 characters"))
                << c.text;
            EXPECT_EQ(error.line(), c.line) << c.text;
        }
    }
    // 10000 passes of 9 characters make 90000, under the limit of 100000, so nothing may be cut.
    // It uses the same environment as the failed renders, which must not have used up any of its
    // allowance.
    const QString fits = QStringLiteral("{% for a in 1...10000 %}abcdefghi{% endfor %}");
    EXPECT_EQ(limited.render(fits, {}).size(), 90000);
}

// A parsed document renders again against other contexts.
TEST(TemplateDocument, ParsedOnceRendersManyContexts) {
    Environment environment;
    // Parsing is separate from rendering here: the document holds no values, and `who` is looked
    // up afresh in the context given to each render.
    const auto document = environment.parse(QStringLiteral("{{ who|default:\"nobody\" }}"));
    Dict first;
    first.emplace(QStringLiteral("who"), QStringLiteral("Ann"));
    EXPECT_EQ(environment.render(*document, first), QStringLiteral("Ann"));
    // The empty context comes second on purpose: if anything of the first render stayed behind,
    // this would print "Ann" instead of the default.
    EXPECT_EQ(environment.render(*document, {}), QStringLiteral("nobody"));
}

// Doubles print in the shortest form that reads back as the same number.
TEST(TemplatePrinting, DoublesReadBack) {
    // The values cover repeating binary fractions, both sides of the change to exponent form near
    // 1e-4, a large power of ten, a negative number and 2 to the power 52 plus 1, which needs all
    // 16 digits.
    for (const double v : {0.1, 2.0 / 3.0, 123456.789, 1e-4, 9.5e-5, 1e20, -0.5, 4503599627370497.0}) {
        const QString text = printDouble(v);
        bool ok = false;
        // Compared exactly, without a tolerance: a text one digit too short would read back as a
        // neighbouring double and must fail.
        EXPECT_EQ(text.toDouble(&ok), v) << text.toStdString();
        EXPECT_TRUE(ok);
    }
    // Reading back doesn't fix the form, since "0" and "0.0" give the same number. These lines pin
    // it down: a fraction is always shown for 0.0, and the exponent in "9.5e-05" has two digits.
    EXPECT_EQ(printDouble(0.0), QStringLiteral("0.0"));
    EXPECT_EQ(printDouble(-2.5), QStringLiteral("-2.5"));
    EXPECT_EQ(printDouble(9.5e-5), QStringLiteral("9.5e-05"));
}

} // namespace
