// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/views/TemplateTipsView.h"

#include "tools/views/HelpPanelParts.h"

#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Templates.h"
#include "shared/MIcons.h"
#include "shared/ui/ConfigurationSection.h"
#include "shared/ui/UiColors.h"
#include "shared/ui/ValueBinding.h"
#include "texts/Texts.h"
#include "velkkit/Colours.h"
#include "velkkit/MText.h"

#include <QBoxLayout>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>

namespace {

using TipsTextGetter = const QString& (*)();

// A piece of a shown text: fixed wording, or a localised text by its key.
struct TipsPiece {
    QString literal;
    QString key;
    TipsTextGetter text = nullptr;
    bool kitText = false;

    QString resolved() const { return text ? text() : literal; }
};

TipsPiece tipsFixed(const QString& literal) {
    return TipsPiece{literal, QString(), nullptr, false};
}

// The application's text of a key, and the kit's: a key missing from the
// catalogue does not compile.
#define TIPS_TEXT(name)                                                                                                \
    TipsPiece {                                                                                                        \
        QString(), QStringLiteral(#name), &Texts::name, false                                                          \
    }
#define TIPS_KIT(name)                                                                                                 \
    TipsPiece {                                                                                                        \
        QString(), QStringLiteral(#name), &MText::name, true                                                           \
    }

using TipsPieces = QList<TipsPiece>;

struct TipsEntry {
    QString title;
    // One or two texts after the title, each made of pieces.
    QList<TipsPieces> seconds;
    bool stacked = false;
    bool titleSelectable = true;
    bool secondSelectable = true;
    int spaceAbove = 0;
    // At most six lines, the rest cut off.
    bool sixLines = false;
    // The code the entry shows, made runnable; one per example.
    QStringList code;
};

struct TipsSection {
    TemplateTipsView::Section id;
    QString icon;
    TipsPiece title;
    QColor (*colour)();
    const Setting<bool>* setting;
    TipsPieces intro;
    int introSpaceAbove = 0;
    QList<TipsEntry> entries;
};

// Code over one row: the row object exists only inside the loop over the rows.
QString tipsRow(const QString& code) {
    return QStringLiteral("{% for st in subtitles %}") + code + QStringLiteral("{% endfor %}");
}

QColor tipsOrange() {
    return UiColors::themed(QColor(0xff, 0x95, 0x00), QColor(0xff, 0x9f, 0x0a));
}
QColor tipsPurple() {
    return UiColors::themed(QColor(0xaf, 0x52, 0xde), QColor(0xbf, 0x5a, 0xf2));
}
QColor tipsPink() {
    return UiColors::themed(QColor(0xff, 0x2d, 0x55), QColor(0xff, 0x37, 0x5f));
}
QColor tipsGreen() {
    return UiColors::themed(QColor(0x28, 0xcd, 0x41), QColor(0x32, 0xd7, 0x4b));
}

// Names of one thing joined by the interface language's "or" ("st.idx or st.idx1").
QString tipsEither(const QStringList& names) {
    return names.join(u' ' + Texts::textOr() + u' ');
}

TipsEntry tipsSide(const QString& title, const TipsPieces& second, QStringList code = {}) {
    TipsEntry entry;
    entry.title = title;
    entry.seconds = {second};
    entry.code = std::move(code);
    return entry;
}

TipsEntry tipsStacked(const QString& title, const QList<TipsPieces>& seconds, QStringList code = {}) {
    TipsEntry entry;
    entry.title = title;
    entry.seconds = seconds;
    entry.stacked = true;
    entry.code = std::move(code);
    return entry;
}

// A side-by-side entry whose second text cannot be selected.
TipsEntry tipsFixedSide(const QString& title, const TipsPieces& second) {
    TipsEntry entry = tipsSide(title, second);
    entry.secondSelectable = false;
    return entry;
}

QList<TipsEntry> tipsRowEntries() {
    const QString speakerTest =
        QStringLiteral("{% if st.speaker != '%1' %} {{ st.text }} {% endif %}").arg(Texts::textSpeakerName());
    QList<TipsEntry> out{
        tipsSide(QStringLiteral("st"), {TIPS_TEXT(textEx), tipsFixed(QStringLiteral(" {{ st }}"))},
                 {tipsRow(QStringLiteral("{{ st }}"))}),
        tipsSide(QStringLiteral("st.text st.speakers "),
                 {TIPS_TEXT(textEx), tipsFixed(QStringLiteral(" {{ st.speakers }}{{ st.text }}"))},
                 {tipsRow(QStringLiteral("{{ st.speakers }}{{ st.text }}"))}),
        tipsStacked(QStringLiteral("st.text1 st.textWithTranslate "),
                    {{TIPS_TEXT(textEx), tipsFixed(QStringLiteral(" {{ st.text1 }}{{ st.textWithTranslate }}"))},
                     {TIPS_TEXT(textText1IsTranslatedContentTextwithtranslateIsO)}},
                    {tipsRow(QStringLiteral("{{ st.text1 }}{{ st.textWithTranslate }}"))}),
        tipsStacked(QStringLiteral("st.speaker"), {{TIPS_TEXT(textEx), tipsFixed(u' ' + speakerTest)}},
                    {tipsRow(speakerTest)}),
        tipsStacked(QStringLiteral("st.isNewSpeaker"),
                    {{TIPS_TEXT(textEx),
                      tipsFixed(QStringLiteral(" {% if st.isNewSpeaker %}##### {{ st.speaker }}{% endif %}"))}},
                    {tipsRow(QStringLiteral("{% if st.isNewSpeaker %}##### {{ st.speaker }}{% endif %}"))}),
        tipsStacked(QStringLiteral("st.isHasThumbnail"),
                    {{TIPS_TEXT(textEx), tipsFixed(QStringLiteral(
                                             " {% if st.isHasThumbnail %}![](./_images/{{st.thumbnail}}{% endif %}"))}},
                    {tipsRow(QStringLiteral("{% if st.isHasThumbnail %}![](./_images/{{st.thumbnail}}{% endif %}"))}),
        tipsStacked(QStringLiteral("st.thumbnail"),
                    {{TIPS_TEXT(textEx), tipsFixed(QStringLiteral(" markdown ![](./_images/{{st.thumbnail}})\n")),
                      TIPS_TEXT(textThumbnailsMustFirstBeMadeInTheSubtitleEditor)}},
                    {tipsRow(QStringLiteral("![](./_images/{{st.thumbnail}})"))}),
        tipsFixedSide(QStringLiteral("st.t0"), {TIPS_TEXT(textRangeStartInMillisecond)}),
        tipsFixedSide(QStringLiteral("st.t0s"), {TIPS_TEXT(textRangeStartInSecond)}),
        tipsFixedSide(QStringLiteral("st.t0ss"), {TIPS_TEXT(textRangeStartInSecondWithDecim)}),
        tipsFixedSide(tipsEither({QStringLiteral("st.t1"), QStringLiteral("st.t1s"), QStringLiteral("st.t1ss")}),
                      {TIPS_TEXT(textRangeEndInMillisecondOr)}),
    };
    TipsEntry duration = tipsStacked(tipsEither({QStringLiteral("st.td"), QStringLiteral("st.tds = (>=0)"),
                                                 QStringLiteral("tds1 = (>=1)"), QStringLiteral("tdss")}),
                                     {{TIPS_TEXT(textRangeDurationInMillisec)}});
    duration.secondSelectable = false;
    out << duration;
    out << tipsFixedSide(tipsEither({QStringLiteral("st.idx"), QStringLiteral("st.idx1")}),
                         {TIPS_TEXT(textIndexNumberStartFrom0Or)})
        << tipsFixedSide(tipsEither({QStringLiteral("st.t0f1"), QStringLiteral("st.t1f1")}),
                         {tipsFixed(QStringLiteral("-> 00:00:02,000"))})
        << tipsFixedSide(tipsEither({QStringLiteral("st.t0f2"), QStringLiteral("st.t1f2")}),
                         {tipsFixed(QStringLiteral("-> 00:00:02:00"))})
        << tipsFixedSide(tipsEither({QStringLiteral("st.t0f3"), QStringLiteral("st.t1f3")}),
                         {tipsFixed(QStringLiteral("-> 0:00:02.000"))})
        << tipsFixedSide(tipsEither({QStringLiteral("st.t0f4"), QStringLiteral("st.t1f4")}),
                         {tipsFixed(QStringLiteral("-> 0:00:02;00"))})
        << tipsFixedSide(tipsEither({QStringLiteral("st.t0f5"), QStringLiteral("st.t1f5")}),
                         {tipsFixed(QStringLiteral("-> 0:00:02.00"))})
        << tipsStacked(tipsEither({QStringLiteral("st.t0f6"), QStringLiteral("st.t1f6")}),
                       {{tipsFixed(QStringLiteral("-> 00:00:02.000\n") + Texts::textOr() +
                                   QStringLiteral(R"( {{ st.t0|msFormat:"%02d:%02d:%02d.%03d" }})"))}},
                       {tipsRow(QStringLiteral(R"({{ st.t0|msFormat:"%02d:%02d:%02d.%03d" }})"))})
        << tipsFixedSide(tipsEither({QStringLiteral("st.t0f7"), QStringLiteral("st.t1f7")}),
                         {tipsFixed(QStringLiteral("-> 00:18.60 (.lrc)"))});
    return out;
}

QList<TipsEntry> tipsProjectEntries() {
    QList<TipsEntry> out;
    for (const char* name : {"projectName", "projectMemo", "filePath", "fileName", "saveFileName"}) {
        const QString variable = QString::fromLatin1(name);
        const QString code = QStringLiteral("{{ %1 }} ").arg(variable);
        out << tipsSide(variable, {TIPS_TEXT(textEx), tipsFixed(u' ' + code)}, {code});
    }
    out << tipsStacked(QStringLiteral("duration"),
                       {{TIPS_TEXT(textEx), tipsFixed(QStringLiteral(" {{ duration }} ")),
                         TIPS_TEXT(textMediaDurationInMillisec)}},
                       {QStringLiteral("{{ duration }} ")})
        << tipsStacked(QStringLiteral("durationSecond"),
                       {{TIPS_TEXT(textEx), tipsFixed(QStringLiteral(" {{ durationSecond }} ")),
                         TIPS_TEXT(textMediaDurationInSecond)}},
                       {QStringLiteral("{{ durationSecond }} ")})
        << tipsStacked(QStringLiteral("durationSegLatest"),
                       {{TIPS_TEXT(textEx), tipsFixed(QStringLiteral(" {{ durationSegLatest }} ")),
                         TIPS_TEXT(textUseLatestSegmentSrtEndTimeA)}},
                       {QStringLiteral("{{ durationSegLatest }} ")});
    for (qsizetype i = 0; i < out.size(); ++i)
        out[i].spaceAbove = 6;
    out << tipsStacked(QStringLiteral("videoWidth videoHeight"),
                       {{TIPS_TEXT(textEx), tipsFixed(QStringLiteral(" {{ videoWidth }}"))}},
                       {QStringLiteral("{{ videoWidth }}")})
        << tipsStacked(QStringLiteral("date1 date2 date3 time1 time2 time3"),
                       {{tipsFixed(QStringLiteral("{{ date1 }} 20230829 / 2023-08-29 / 08-29 \n2023-08-29 17:50:05 / "
                                                  "29.08.2023 17:50 / 2023-08-29_17-50"))}},
                       {QStringLiteral("{{ date1 }} {{ date2 }} {{ date3 }} {{ time1 }} {{ time2 }} {{ time3 }}")})
        << tipsStacked(QStringLiteral("fps fpsInt"), {{TIPS_TEXT(textVideoFrameRate)}})
        << tipsStacked(QStringLiteral("subtitles"),
                       {{tipsFixed(QStringLiteral("{% for st in subtitles %}\n  {{ st }} \n{% endfor %}"))}},
                       {QStringLiteral("{% for st in subtitles %}\n  {{ st }} \n{% endfor %}")})
        << tipsStacked(QStringLiteral("subtitles|reversed"),
                       {{tipsFixed(QStringLiteral("{% for st in subtitles|reversed %}\n  {{ st }} \n{% endfor %}"))}},
                       {QStringLiteral("{% for st in subtitles|reversed %}\n  {{ st }} \n{% endfor %}")});
    const QString speakersLoop =
        QStringLiteral("{% if speakers %}%1 {% for sp in speakers %}{{sp}}{% if not forloop.last %},{% endif "
                       "%}{% endfor %}{% endif %}")
            .arg(Texts::textSpeakers() + u':');
    const QString speakersJoin = QStringLiteral("{{ speakers|join:', ' }}");
    out << tipsStacked(QStringLiteral("speakers"), {{tipsFixed(speakersLoop)}, {tipsFixed(speakersJoin)}},
                       {speakersLoop, speakersJoin});
    return out;
}

QList<TipsEntry> tipsFilterEntries() {
    // Group A: an example, then an explanation where there is one.
    struct Line {
        QString title;
        QString example;
        std::optional<TipsPiece> explanation;
        bool usesRow;
    };
    const QList<Line> groupA{
        {tipsEither({QStringLiteral("multiply"), QStringLiteral("m")}),
         QStringLiteral("{{ durationSecond|m:3000 }} {{ st.tds|m:25 }}"), std::nullopt, true},
        {QStringLiteral("add"), QStringLiteral("{{ durationSecond|add:2 }}"), std::nullopt, false},
        {QStringLiteral("minus"), QStringLiteral("{{ durationSecond|minus:2 }}"), std::nullopt, false},
        {QStringLiteral("div"), QStringLiteral("{{ st.t0|div:1000 }} "), TIPS_TEXT(textDivideBy1000), true},
        {QStringLiteral("round"), QStringLiteral("{{ st.t0|div:1000|round:-1 }} "),
         TIPS_TEXT(text1RoundToDownInt0IsRoundUp0R), true},
        {QStringLiteral("rand"), QStringLiteral("{{ 32|rand }} "), TIPS_TEXT(textGenerateAn32RandomChars), false},
        {QStringLiteral("urlencode"), QStringLiteral("{{ st.text|urlencode }} "),
         TIPS_TEXT(textUseUrlSafeEncodeStringForEs), true},
        {QStringLiteral("esc esc1 escCsv escXML"), QStringLiteral("{{ st.text|esc }} {{ st.text1|esc1 }} "),
         TIPS_TEXT(textSomeTemplatesValuesWrapByDo), true},
        {QStringLiteral("replace replaceFirst"),
         QStringLiteral(R"({{ st.text|replace:"hi","hello" }} {{ st.text1|escXML|replace:"--" }} )"),
         TIPS_TEXT(textReplaceStringToFixSentences), true},
        {QStringLiteral("replaceN"), QStringLiteral("{{ st.text|replaceN }} {{ st.text1|replaceN }}\n"),
         TIPS_TEXT(textReplaceLineBreakToNLineBrea), true},
    };
    QList<TipsEntry> out;
    for (qsizetype i = 0; i < groupA.size(); ++i) {
        const Line& line = groupA[i];
        TipsPieces second{TIPS_TEXT(textEx), tipsFixed(u' ' + line.example)};
        if (line.explanation)
            second << *line.explanation;
        TipsEntry entry = tipsStacked(line.title, {second}, {line.usesRow ? tipsRow(line.example) : line.example});
        entry.titleSelectable = false;
        entry.spaceAbove = i < 5 ? 6 : 0;
        out << entry;
    }

    // Group B: longer texts, at most six lines each.
    const QString msFormat = QStringLiteral(R"({{ duration|msFormat:"%02d:%02d:%02d-%03d" }})");
    const QString msFormat2 = QStringLiteral(R"({{ duration|msFormat2:"%02d:%02d:%02d-%02d" }})");
    const QString msFormatFR =
        QStringLiteral(R"({%- setvar st.t0ss|m:25|round:0|msFormatFR:"%02d:%02d:%02d:%02d",25 st0f25 %})");
    const QString intFormat = QStringLiteral(R"({{ st.idx1|intFormat:"%03d" }})");
    const QString doubleFormat = QStringLiteral(R"({{ videoAspect|doubleFormat:"%.3f" }})");
    const QString dateFormat = QStringLiteral(R"({{ projectCreate|dateFormat:"yyyy-MM-dd" }})");
    const QString guid = QStringLiteral(R"({{ "a1"|guid:"8-4-4-4-12" }})"
                                        "\n"
                                        R"({{ "A1"|guid:"8-4-4-4-12" }})"
                                        "\n"
                                        R"({{ "a"|guid:"32" }})");
    QList<TipsEntry> groupB{
        tipsStacked(
            QStringLiteral("msFormat"),
            {{TIPS_TEXT(textEx), tipsFixed(u' ' + msFormat + u'\n'), TIPS_TEXT(textFormatMillisecondToCustomSt)}},
            {msFormat}),
        tipsStacked(
            QStringLiteral("msFormat2"),
            {{TIPS_TEXT(textEx), tipsFixed(u' ' + msFormat2 + u'\n'), TIPS_TEXT(textFormatMillisecondToCustomSt)}},
            {msFormat2}),
        tipsStacked(QStringLiteral("msFormatFR"),
                    {{TIPS_TEXT(textEx), tipsFixed(u' ' + msFormatFR + u'\n'),
                      TIPS_TEXT(textConvertFramesToTimeRangeWit), tipsFixed(QStringLiteral("\n")), TIPS_KIT(sysExample),
                      tipsFixed(QStringLiteral(": DS Caption File fps 25 (.txt)"))}},
                    {tipsRow(msFormatFR + QStringLiteral("{{ st0f25 }}"))}),
        tipsStacked(QStringLiteral("intFormat"),
                    {{TIPS_TEXT(textEx), tipsFixed(u' ' + intFormat + QStringLiteral(" --> 001 "))}},
                    {tipsRow(intFormat)}),
        tipsStacked(QStringLiteral("doubleFormat"),
                    {{TIPS_TEXT(textEx), tipsFixed(u' ' + doubleFormat + QStringLiteral(" --> 1.778 "))}},
                    {doubleFormat}),
        tipsStacked(QStringLiteral("dateFormat"), {{tipsFixed(dateFormat)}}, {dateFormat}),
        tipsStacked(QStringLiteral("guid"),
                    {{TIPS_TEXT(textEx), tipsFixed(u' ' + guid + u'\n'), TIPS_TEXT(textAaMustWrapWithItMeansGenera)}},
                    {guid}),
    };
    for (TipsEntry& entry : groupB) {
        entry.titleSelectable = false;
        entry.sixLines = true;
        out << entry;
    }
    return out;
}

QList<TipsEntry> tipsTagEntries() {
    return {
        tipsSide(QStringLiteral("setvar"),
                 {TIPS_TEXT(textEx), tipsFixed(QStringLiteral(" {% setvar st.t0ss|m:30 t0fcp %}, {{ t0fcp }} "))},
                 {tipsRow(QStringLiteral("{% setvar st.t0ss|m:30 t0fcp %}, {{ t0fcp }} "))}),
        tipsSide(
            QStringLiteral("for"),
            {TIPS_TEXT(textEx),
             tipsFixed(QStringLiteral(" {% for st in subtitles %}, {% for st in subtitles|reversed %}"))},
            {QStringLiteral("{% for st in subtitles %}{% endfor %}, {% for st in subtitles|reversed %}{% endfor %}")}),
        tipsSide(QStringLiteral("if"),
                 {TIPS_TEXT(textEx),
                  tipsFixed(QStringLiteral(
                      " {% if value != other_value %} {% endif %} {% if a %} {% elif b %} {% else %} {% endif %}"))},
                 {QStringLiteral(
                     "{% if value != other_value %} {% endif %} {% if a %} {% elif b %} {% else %} {% endif %}")}),
        tipsSide(QStringLiteral("{# ... #}"), {TIPS_TEXT(textForCommentsNotIncludedInTheTemplateOutput)},
                 {QStringLiteral("{# ... #}")}),
    };
}

QList<TipsEntry> tipsOtherEntries() {
    const QString guestFilter =
        QStringLiteral("{% for sp in speakers where sp != \"%1\" %}\n<li>{{ sp }}</li>\n{% endfor %} ")
            .arg(Texts::textGuest());
    const QString firstSpeaker =
        QStringLiteral("{% for sp in speakers %}\n{% if forloop.first %}\n%1\n{% endif %}\n{% endfor %}")
            .arg(Texts::textThisIsTheFirstSpeaker());
    QList<TipsEntry> out{
        tipsStacked(
            Texts::textArrayAndStringLookupFirstLastCountByIndex(),
            {{TIPS_TEXT(textEx),
              tipsFixed(QStringLiteral(" {{ speakers.first }} {{ speakers.count }} {{ speakers.1 }} "))}},
            {QStringLiteral("{{ speakers.first }} {{ speakers.last }} {{ speakers.count }} {{ speakers.1 }} ")}),
        // The marks sit on a variable here; the runnable forms keep the
        // blanks before the first and lose the blanks after the second.
        tipsStacked(Texts::textUsingTheControlCharacterToPreserveWhitespace(),
                    {{TIPS_TEXT(textEx), tipsFixed(QStringLiteral(" {{+ if … }} "))}},
                    {tipsRow(QStringLiteral("[  {{+ st.idx1 }}]"))}),
        tipsStacked(Texts::textUsingTheControlCharacterToTrimWhitespaceAfte(),
                    {{TIPS_TEXT(textEx), tipsFixed(QStringLiteral(" {{ if … -}} "))}},
                    {tipsRow(QStringLiteral("[{{ st.idx1 -}}  \n]"))}),
        tipsStacked(Texts::textWhereExpressionToFilterOutElementsOnWhichThi(),
                    {{TIPS_TEXT(textEx), tipsFixed(u' ' + guestFilter)}}, {guestFilter}),
        tipsStacked(
            Texts::textTheForBlockSetsAFewVariablesAvailableWithinT(),
            {{tipsFixed(QStringLiteral("first - ")), TIPS_TEXT(textTrueIfThisIsTheFirstTimeThroughTheLoop),
              tipsFixed(QStringLiteral("\nlast - ")), TIPS_TEXT(textTrueIfThisIsTheLastTimeThroughTheLoop),
              tipsFixed(QStringLiteral("\ncounter - ")), TIPS_TEXT(textTheCurrentIterationOfTheLoop1Indexed),
              tipsFixed(QStringLiteral("\ncounter0 - ")), TIPS_TEXT(textTheCurrentIterationOfTheLoop0Indexed),
              tipsFixed(QStringLiteral("\nlength - ")), TIPS_TEXT(textTheTotalLengthOfTheLoop)},
             {tipsFixed(firstSpeaker)}},
            {firstSpeaker,
             QStringLiteral("{% for sp in speakers %}{{ forloop.first }} {{ forloop.last }} {{ forloop.counter }} "
                            "{{ forloop.counter0 }} {{ forloop.length }};{% endfor %}")}),
        tipsStacked(
            Texts::textIfOrIfnot(),
            {{TIPS_TEXT(textEx), tipsFixed(QStringLiteral(" {% if speakers %} {% ifnot speakers %} {% endif %}"))}},
            {QStringLiteral("{% if speakers %} {% endif %} {% ifnot speakers %} {% endif %}")}),
    };
    for (TipsEntry& entry : out)
        entry.spaceAbove = 10;
    return out;
}

const QList<TipsSection>& tipsSections() {
    using Section = TemplateTipsView::Section;
    static const QList<TipsSection> sections{
        {Section::rowVariables,
         QStringLiteral("text.bubble"),
         TIPS_TEXT(textSubtitle),
         &UiColors::accent,
         &SettingsKey::template_edit_st_expanded,
         {TIPS_TEXT(textSubtitleObjMustPlaceIns), tipsFixed(QStringLiteral("\n")), TIPS_TEXT(textEx),
          tipsFixed(QStringLiteral(" {% for st in subtitles %} {{ st.text }} {% endfor %}"))},
         6,
         tipsRowEntries()},
        {Section::projectVariables,
         QStringLiteral("ellipsis.curlybraces"),
         TIPS_TEXT(textVars),
         &tipsOrange,
         &SettingsKey::template_edit_vars_expanded,
         {},
         0,
         tipsProjectEntries()},
        {Section::filters,
         QStringLiteral("wand.and.stars"),
         TIPS_TEXT(textFunc),
         &tipsPurple,
         &SettingsKey::template_edit_func_expanded,
         {},
         0,
         tipsFilterEntries()},
        {Section::tags,
         QStringLiteral("curlybraces.square"),
         TIPS_KIT(sysTag),
         &tipsPink,
         &SettingsKey::template_edit_tag_expanded,
         {TIPS_TEXT(textTagIsWrapWithKeyword)},
         6,
         tipsTagEntries()},
        {Section::otherSyntax,
         QStringLiteral("point.fill.topleft.down.curvedto.point.fill.bottomright.up"),
         TIPS_KIT(sysOther),
         &tipsGreen,
         &SettingsKey::template_edit_other_expanded,
         {},
         0,
         tipsOtherEntries()},
    };
    return sections;
}

QString tipsJoined(const TipsPieces& pieces) {
    QString out;
    for (const TipsPiece& piece : pieces)
        out += piece.resolved();
    return out;
}

// A plain text label, wrapping, in the primary or the secondary colour.
QLabel* tipsLabel(const QString& text, bool secondary, bool selectable) {
    QLabel* label = HelpPanelParts::plainLabel(text, selectable);
    UiColors::setThemedTextColor(label, secondary ? &UiColors::secondaryLabel : &UiColors::primaryLabel);
    return label;
}

QWidget* tipsSpaced(QWidget* item, int above) {
    return HelpPanelParts::spaced(item, above);
}

QWidget* tipsEntryRow(const TipsEntry& entry) {
    auto* row = new QWidget;
    row->setObjectName(QStringLiteral("tipsEntry"));
    QBoxLayout* layout = entry.stacked ? static_cast<QBoxLayout*>(new QVBoxLayout(row)) : new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    QLabel* title = tipsLabel(entry.title, false, entry.titleSelectable);
    title->setObjectName(QStringLiteral("tipsTitle"));
    if (!entry.stacked) {
        title->setWordWrap(false);
        title->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    }
    // A wrapping label given an alignment in its layout keeps its one-line
    // size hint and is cut off: stacked texts take the row's width instead.
    if (entry.stacked)
        layout->addWidget(title);
    else
        layout->addWidget(title, 0, Qt::AlignVCenter);
    for (const TipsPieces& pieces : entry.seconds) {
        QLabel* second = tipsLabel(tipsJoined(pieces), true, entry.secondSelectable);
        second->setObjectName(QStringLiteral("tipsSecond"));
        if (entry.sixLines)
            second->setMaximumHeight(second->fontMetrics().lineSpacing() * 6);
        if (entry.stacked)
            layout->addWidget(second);
        else
            layout->addWidget(second, 1, Qt::AlignVCenter);
    }
    return tipsSpaced(row, entry.spaceAbove);
}

QWidget* tipsHeader(const TipsSection& section) {
    auto* header = new QWidget;
    header->setObjectName(QStringLiteral("tipsHeader"));
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    const QColor colour = section.colour();
    auto* icon = new QLabel;
    icon->setPixmap(MIcons::symbolPixmap(section.icon, 13, colour));
    row->addWidget(icon);
    auto* title = new QLabel(section.title.resolved() + u':');
    title->setObjectName(QStringLiteral("tipsHeaderTitle"));
    title->setTextFormat(Qt::PlainText);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    QPalette palette = title->palette();
    palette.setColor(QPalette::WindowText, colour);
    title->setPalette(palette);
    row->addWidget(title);
    row->addStretch(1);
    return header;
}

// The section's collapsed flag is the negation of its "expanded" setting.
ValueBinding<bool> tipsCollapsedBinding(const Setting<bool>& key) {
    return ValueBinding<bool>([&key] { return !SettingsStore::read(key); },
                              [&key](const bool& collapsed) { SettingsStore::write(key, !collapsed); },
                              [&key](QObject* context, std::function<void()> callback) {
                                  SettingsViewBinding<Setting<bool>>(key).onChange(context, std::move(callback));
                              });
}

} // namespace

TemplateTipsView::TemplateTipsView(QWidget* parent) : QWidget(parent) {
    auto* outer = new QVBoxLayout(this);
    // 10 above, none on the leading side, 6 below and on the trailing side,
    // and one pixel more for the outline around the scrolling area.
    outer->setContentsMargins(1, 11, 7, 7);
    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("templateTipsScroll"));
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_scroll->viewport()->setAutoFillBackground(false);
    outer->addWidget(m_scroll);

    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("templateTipsContent"));
    content->setAutoFillBackground(false);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(16, 0, 16, 10);
    column->setSpacing(6);

    for (const TipsSection& spec : tipsSections()) {
        auto* body = new QWidget;
        auto* items = new QVBoxLayout(body);
        items->setContentsMargins(0, 0, 0, 0);
        items->setSpacing(6);
        if (!spec.intro.isEmpty()) {
            QLabel* intro = tipsLabel(tipsJoined(spec.intro), true, true);
            intro->setObjectName(QStringLiteral("tipsIntro"));
            items->addWidget(tipsSpaced(intro, spec.introSpaceAbove));
        }
        for (const TipsEntry& entry : spec.entries)
            items->addWidget(tipsEntryRow(entry));

        ConfigurationSection::Options options;
        options.disableDefaultPadding = true;
        auto* section =
            new ConfigurationSection(tipsCollapsedBinding(*spec.setting), tipsHeader(spec), body, options, content);
        section->setObjectName(QStringLiteral("tipsSection"));
        section->headerBar()->setMinimumHeight(30);
        // The divider under the header shows whether the section is open or not.
        auto* divider = new QFrame(section);
        divider->setFrameShape(QFrame::HLine);
        divider->setFrameShadow(QFrame::Sunken);
        if (auto* sectionColumn = qobject_cast<QVBoxLayout*>(section->layout())) {
            sectionColumn->setSpacing(6);
            sectionColumn->insertWidget(1, divider);
        }
        column->addWidget(tipsSpaced(section, 10));
        m_sections << section;
    }
    column->addStretch(1);
    m_scroll->setWidget(content);
}

ConfigurationSection* TemplateTipsView::section(Section which) const {
    return m_sections.value(static_cast<int>(which));
}

bool TemplateTipsView::isExpanded(Section which) {
    return SettingsStore::read(*tipsSections()[static_cast<int>(which)].setting);
}

void TemplateTipsView::toggle(Section which) {
    if (ConfigurationSection* s = section(which))
        s->headerTapped();
}

QList<HelpExample> TemplateTipsView::examples() {
    QList<HelpExample> out;
    for (const TipsSection& section : tipsSections()) {
        if (!section.intro.isEmpty() && section.id == Section::rowVariables)
            out << HelpExample{QString(), tipsJoined(section.intro),
                               QStringLiteral("{% for st in subtitles %} {{ st.text }} {% endfor %}")};
        for (const TipsEntry& entry : section.entries) {
            QStringList shown;
            for (const TipsPieces& pieces : entry.seconds)
                shown << tipsJoined(pieces);
            for (const QString& code : entry.code)
                out << HelpExample{entry.title, shown.join(u'\n'), code};
            if (entry.code.isEmpty())
                out << HelpExample{entry.title, shown.join(u'\n'), QString()};
        }
    }
    return out;
}

QList<HelpText> TemplateTipsView::texts() {
    QList<HelpText> out;
    const auto add = [&out](const TipsPiece& piece) {
        if (piece.text)
            out << HelpText{piece.key, piece.resolved(), piece.kitText};
    };
    for (const TipsSection& section : tipsSections()) {
        add(section.title);
        for (const TipsPiece& piece : section.intro)
            add(piece);
        for (const TipsEntry& entry : section.entries)
            for (const TipsPieces& pieces : entry.seconds)
                for (const TipsPiece& piece : pieces)
                    add(piece);
    }
    return out;
}

void TemplateTipsView::paintEvent(QPaintEvent*) {
    // The scrolling area's backing: the control background inside a rounded
    // outline, 10 % black in the light look and 10 % white in the dark one.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF frame = QRectF(m_scroll->geometry()).adjusted(-0.5, -0.5, 0.5, 0.5);
    QPainterPath shape;
    shape.addRoundedRect(frame, 10, 10);
    painter.fillPath(shape, Color::controlBackground());
    painter.setPen(QPen(UiColors::themed(QColor(0, 0, 0, 26), QColor(255, 255, 255, 26)), 1));
    painter.drawPath(shape);
}
