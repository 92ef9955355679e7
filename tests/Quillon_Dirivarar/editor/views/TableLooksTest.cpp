// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/views/RowTextMatch.h"
#include "editor/views/STMarkView.h"
#include "editor/views/STTextColorModifier.h"
#include "editor/views/SubtitleTableLayout.h"
#include "editor/views/TaskViewFramePreference.h"
#include "shared/ui/UiColors.h"

#include <gtest/gtest.h>

namespace {

using C = TableColumn;

// Pins the rules behind how the subtitle table looks, each through a function or small value type
// that needs no window or store: which columns show, how a header click reorders the sort keys,
// what colour and emphasis text gets, which parts of a text are marked, when live scrolling is
// allowed and which mark icons a row carries. The tests are independent of one another. Small
// helpers build rows and tasks or reduce results to lists that are easy to compare.
TEST(SubtitleTableLayoutTest, ColumnsFollowSpeakerZenAndLiveSidebar) {
    struct Case {
        bool speaker, zen, hidden;
        QList<C> columns;
    };
    // Zen leaves out the timestamp and mark columns. The third flag removes the timestamp only
    // when speakers aren't shown: with speakers on, the column stays even though the flag is set.
    const Case cases[] = {
        {true, true, false, {C::speaker, C::subtitle}},
        {true, false, false, {C::speaker, C::timestamp, C::subtitle, C::mark}},
        {true, false, true, {C::speaker, C::timestamp, C::subtitle, C::mark}},
        {false, true, true, {C::subtitle}},
        {false, false, true, {C::subtitle, C::mark}},
        {false, false, false, {C::timestamp, C::subtitle, C::mark}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SubtitleTableLayout::columns(c.speaker, c.zen, c.hidden), c.columns)
            << c.speaker << c.zen << c.hidden;
    EXPECT_EQ(SubtitleTableLayout::spec(C::timestamp, true).minWidth, 160);
    EXPECT_EQ(SubtitleTableLayout::spec(C::timestamp, false).maxWidth, 240);
    EXPECT_EQ(SubtitleTableLayout::spec(C::subtitle, false).sortKey, RowSortKey::text);
}

TEST(SubtitleTableLayoutTest, AHeaderClickPutsItsKeyFirst) {
    const QList<RowComparator> start = {
        {RowSortKey::oid, false}, {RowSortKey::createTime, true}, {RowSortKey::text, true}};
    // The clicked key moves to the front with its new direction and its old entry goes, so no key
    // is listed twice. The other keys keep their order and direction as tie breakers.
    EXPECT_EQ(SubtitleTableLayout::sortOrderAfterClick(start, C::subtitle, false),
              (QList<RowComparator>{
                  {RowSortKey::text, false}, {RowSortKey::oid, false}, {RowSortKey::createTime, true}}));
    // The timestamp column sorts by oid. That key is already first in the list, so only its
    // direction changes.
    EXPECT_EQ(SubtitleTableLayout::sortOrderAfterClick(start, C::timestamp, true).first(),
              (RowComparator{RowSortKey::oid, true}));
}

// Sets just the fields the colour rules are tested on and leaves the rest at their defaults.
RSubtitle row(bool erased, bool highlight, const QString& speaker) {
    RSubtitle r;
    r.erased = erased;
    r.highlight = highlight;
    r.speaker = speaker;
    return r;
}

RTask task(bool showSpeaker, bool showText1) {
    RTask t;
    t.showSpeaker = showSpeaker;
    t.showText1 = showText1;
    return t;
}

TEST(TextColorTest, SourceAndTranslationRules) {
    const QStringList speakers = {QStringLiteral("Ana"), QStringLiteral("Bo")};
    const QColor blue = UiColors::systemBlue();
    // Taken from the same speaker list the cases use, so the test doesn't depend on which colour
    // the palette gives.
    const QColor ana = speakerColor(QStringLiteral("Ana"), speakers);
    struct Case {
        RSubtitle row;
        RTask task;
        TextLook source;
        TextLook translation;
    };
    // A look is colour, emphasis level and strike-through. An invalid QColor stands for no colour
    // of its own. Level 1 is normal, 2 is the source dimmed beside its translation, and 3 is
    // erased, which stays 3 even when translations are shown.
    const Case cases[] = {
        // Erased wins over the speaker colour; struck through in both texts.
        {row(true, true, "Ana"), task(true, false), {QColor(), 3, true}, {QColor(), 3, true}},
        // Shown speakers colour the source; the highlight still colours the translation.
        {row(false, true, "Ana"), task(true, false), {ana, 1, false}, {blue, 1, false}},
        // A blank speaker leaves the source plain, highlight or not.
        {row(false, true, "   "), task(true, false), {QColor(), 1, false}, {blue, 1, false}},
        {row(false, true, ""), task(false, false), {blue, 1, false}, {blue, 1, false}},
        // Translations shown: the source is dimmed, relative to its colour.
        {row(false, true, ""), task(false, true), {blue, 2, false}, {blue, 1, false}},
        {row(true, false, ""), task(false, true), {QColor(), 3, true}, {QColor(), 3, true}},
        {row(false, false, "Ana"), task(false, false), {QColor(), 1, false}, {QColor(), 1, false}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(STTextColorModifier::sourceText(c.row, c.task, speakers), c.source) << c.row.speaker.toStdString();
        // The translation's look is worked out from the row alone, so the speaker's colour can't
        // reach it.
        EXPECT_EQ(STTextColorModifier::translationText(c.row), c.translation);
    }
    EXPECT_EQ(STTextColorModifier::sourceField(task(false, true)).emphasis, 2);
}

TEST(TextColorTest, SpeakerColoursIgnoreCaseAndSpaces) {
    // Trimmed and compared without case, the last two names are one speaker, so the sorted list
    // has two places and "zed" is at 1, not 2.
    const QStringList speakers = {QStringLiteral("Zed"), QStringLiteral(" ana "), QStringLiteral("ANA")};
    EXPECT_EQ(speakerColorIndex(QStringLiteral("ana"), speakers), 0); // sorted: ana, zed
    EXPECT_EQ(speakerColorIndex(QStringLiteral(" ANA\n"), speakers), 0);
    EXPECT_EQ(speakerColorIndex(QStringLiteral("zed"), speakers), 1);
    // A blank name gets no index at all, which differs from index 0, a real colour.
    EXPECT_EQ(speakerColorIndex(QStringLiteral("  "), speakers), std::nullopt);
    // Unknown names hash the same whatever their case, into the palette.
    const auto stranger = speakerColorIndex(QStringLiteral("Stranger"), speakers);
    // Stops the test here if there is no value, since it is dereferenced below.
    ASSERT_TRUE(stranger);
    EXPECT_EQ(speakerColorIndex(QStringLiteral("stranger "), speakers), stranger);
    EXPECT_LT(*stranger, 10);
}

// The hash runs over Unicode scalars, so a non-ASCII name lands where the
// byte-wise hash would not; known speakers take the sorted places.
TEST(TextColorTest, SpeakerColoursByPlaceOrByScalarHash) {
    EXPECT_EQ(speakerNameHash(QStringLiteral("abc")), 0xE71FA2190541574BULL);
    // This letter is one scalar but two bytes in UTF-8, so it tells the two ways of hashing apart.
    // A plain ASCII name like "abc" gives the same result either way.
    EXPECT_EQ(speakerNameHash(QStringLiteral("\u00E4")), 0xAF64594C8602C0F3ULL);
    // With no known speakers the place comes from the hash modulo the ten colours. Both hashes
    // above leave a remainder of 1.
    EXPECT_EQ(speakerColorIndex(QStringLiteral("abc"), {}), 1);
    EXPECT_EQ(speakerColorIndex(QStringLiteral("\u00E4"), {}), 1);
    // "Bob" and "bob" share one place, so the sorted speakers are alice, bob, carol with places 0,
    // 1 and 2.
    const QStringList known{QStringLiteral("Bob"), QStringLiteral("alice"), QStringLiteral(" Carol "),
                            QStringLiteral("bob")};
    EXPECT_EQ(speakerColorIndex(QStringLiteral("Alice"), known), 0);
    EXPECT_EQ(speakerColorIndex(QStringLiteral("Bob"), known), 1);
    EXPECT_EQ(speakerColorIndex(QStringLiteral("Carol"), known), 2);
    QStringList eleven;
    for (char c = 'a'; c <= 'k'; ++c)
        eleven << QString(QChar::fromLatin1(c));
    // "k" is at sorted place 10, and 10 modulo 10 is 0.
    EXPECT_EQ(speakerColorIndex(QStringLiteral("k"), eleven), 0) << "the eleventh shares the first's colour";
    EXPECT_EQ(speakerColorPalette().at(0).light, QColor("#F43F5E"));
}

// Returns the marked pieces as text, not as offsets, so a mark on the wrong copy of a repeated
// word would go unnoticed.
QStringList marked(const QString& keyword, const QString& keys, const QString& text) {
    QStringList out;
    for (const auto& range : RowTextMatch::forCell(keyword, keys).ranges(text))
        out << text.mid(range.start, range.length);
    return out;
}

TEST(RowTextMatchTest, KeywordsAndMatchKeysAreMarkedLiterally) {
    struct Case {
        QString keyword, keys, text;
        QStringList marks;
    };
    // Keywords are separated by "|" and match keys by ";". A keyword that is only the separator is
    // searched for as it stands, while empty keys mark nothing. Marks come in the order of the
    // text, not of the keys, and "alpha" also finds "ALPHA". In the last case a backtracking
    // pattern engine could take exponential time over the run of letters, whereas literal search
    // just finds the "x".
    const Case cases[] = {
        {"a|b", "", "cab", {"a", "b"}},
        {"a.b", "", "axb a.b", {"a.b"}},
        {"|", "", "x|y", {"|"}},
        {"", "alpha;beta", "Beta and ALPHA", {"Beta", "ALPHA"}},
        {"", "a.b", "axb a.b", {"a.b"}},
        {"", "", "anything", {}},
        {"", ";;", "anything", {}},
        // The search keyword wins over the row's keys.
        {"and", "alpha", "alpha and", {"and"}},
        // An expression typed as a keyword is text, not a pattern.
        {"(a+)+$|x", "", "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa!x", {"x"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(marked(c.keyword, c.keys, c.text), c.marks)
            << c.keyword.toStdString() << " / " << c.keys.toStdString();
}

TEST(LiveGateTest, OpensOnlyNearTheEndOrWhileAFrameIsUnknown) {
    const QRectF container(0, 0, 400, 600);
    struct Case {
        std::optional<QRectF> mark, container;
        bool open;
    };
    // The gate opens when either frame is unknown, when the mark is at the very top, or when it is
    // close to the container's bottom edge at 600 or beyond it. A mark at 500 is still too far up.
    const Case cases[] = {
        {std::nullopt, container, true},
        {QRectF(0, 50, 400, 20), std::nullopt, true},
        {QRectF(0, 5, 400, 20), container, true},    // at the top
        {QRectF(0, 50, 400, 20), container, false},  // in view, well above the bottom
        {QRectF(0, 500, 400, 20), container, false}, // 100 above the bottom
        {QRectF(0, 598, 400, 20), container, true},  // 2 above the bottom
        {QRectF(0, 700, 400, 20), container, true},  // below it
    };
    for (const Case& c : cases)
        EXPECT_EQ(isLiveAutoscrollAllowed(c.mark, c.container), c.open) << (c.mark ? c.mark->top() : -1);
}

TEST(LiveGateTest, AnEmptyReportNeverErasesAFrame) {
    // offer() tells whether the frame was taken. An empty report is refused and the last known
    // frame stays, so a passing gap in the reports doesn't lose the position.
    TaskViewFramePreference frame;
    EXPECT_FALSE(frame.offer(std::nullopt));
    EXPECT_TRUE(frame.offer(QRectF(0, 10, 5, 5)));
    EXPECT_FALSE(frame.offer(std::nullopt));
    EXPECT_EQ(frame.value, QRectF(0, 10, 5, 5));
    EXPECT_TRUE(frame.offer(QRectF(0, 20, 5, 5)));
    EXPECT_EQ(frame.value, QRectF(0, 20, 5, 5));
}

// The flag is handed on to icons(), where it blanks the merge caption, as the caption checks below
// show.
QList<STMarkIcon::Kind> kinds(const RSubtitle& r, bool hide = false) {
    QList<STMarkIcon::Kind> out;
    for (const STMarkIcon& icon : STMarkView::icons(r, hide))
        out << icon.kind;
    return out;
}

TEST(MarkIconsTest, OneIconPerFlagInOrderAndClicksClearThem) {
    using K = STMarkIcon::Kind;
    RSubtitle r;
    // Both merge flags are set but one icon appears for them, with merge winning. Clearing merge
    // uncovers mergeGroup in the same place.
    r.merge = true;
    r.mergeMark = true;
    r.warn = true;
    r.warnMsg = QStringLiteral("too fast");
    r.srtReplaced = true;
    r.wrapped = true;
    r.tlen = 75900;
    EXPECT_EQ(kinds(r), (QList<K>{K::srtReplaced, K::merge, K::warn, K::wrapped}));
    // 75900 ms is cut down to whole seconds, so the caption reads 75 and not 76.
    EXPECT_EQ(STMarkView::icons(r, false).at(1).caption, "75s");
    EXPECT_TRUE(STMarkView::icons(r, true).at(1).caption.isEmpty());
    EXPECT_EQ(STMarkView::icons(r, false).at(2).tip, "too fast");

    STMarkView::clearIcon(r, K::merge);
    EXPECT_EQ(kinds(r), (QList<K>{K::srtReplaced, K::mergeGroup, K::warn, K::wrapped}));
    STMarkView::clearIcon(r, K::warn);
    EXPECT_FALSE(r.warn);
    // Clearing the warning takes away the flag and its icon but keeps the message.
    EXPECT_EQ(r.warnMsg, "too fast");
    // A log icon is cleaned from its popup, with its log.
    STMarkView::clearIcon(r, K::srtReplaced);
    EXPECT_TRUE(r.srtReplaced);
    r.srtReplacedLog = QStringLiteral("was: x");
    // Resets the flag together with its log, which clearIcon leaves untouched for this kind.
    STMarkView::cleanDetails(r, K::srtReplaced);
    EXPECT_FALSE(r.srtReplaced);
    EXPECT_TRUE(r.srtReplacedLog.isEmpty());

    RSubtitle m;
    m.match = true;
    m.matchKeys = QStringLiteral("a;b");
    m.matchKeysTrans = QStringLiteral("c");
    // Unlike the warning, a match loses its data too: the keys of both texts go along with the
    // flag.
    STMarkView::clearIcon(m, K::match);
    EXPECT_TRUE(m.matchKeys.isEmpty() && m.matchKeysTrans.isEmpty() && !m.match);

    // A group start alone opens the stack but shows nothing.
    RSubtitle g;
    g.mergeGroupFirst = true;
    EXPECT_TRUE(kinds(g).isEmpty());

    RSubtitle b;
    // Setting a bookmark also ends the running state. The second toggle takes the mark back to 0.
    b.running = true;
    STMarkView::toggleBookmark(b);
    EXPECT_EQ(b.marked, 1);
    EXPECT_FALSE(b.running);
    STMarkView::toggleBookmark(b);
    EXPECT_EQ(b.marked, 0);
}

} // namespace
