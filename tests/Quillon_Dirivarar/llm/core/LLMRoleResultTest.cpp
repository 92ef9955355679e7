// SPDX-License-Identifier: GPL-3.0-or-later
// Where role answers go: the reply fences and speaker tags, cues applied to
// rows, and the writes of each result rule by outcome.
#include "LLMFixture.h"

#include "editor/ServiceAnswers.h"
#include "llm/core/LLMRoleResult.h"
#include "settings/SettingsKeys_Editor.h"
#include "texts/Texts.h"

#include <QLocale>

namespace {

// Two pure text helpers are checked here without a store or a run. For fences, the words srt, SRT
// and text after the opening marks are dropped with the line break, while an unlisted word such as
// plaintext stays as the first line of the result.
TEST(LLMReplyFormat, FencesAndTags) {
    // One cue with no line break at its end, so the fenced cases also show that the break before
    // the closing marks is removed.
    const QString block = QStringLiteral("1\n00:00:01,000 --> 00:00:02,000\nHi");
    const struct {
        QString reply;
        QString srt;
    } fences[] = {
        {"```srt\n" + block + "\n```", block},
        {"```SRT\n" + block + "\n```", block},
        {"```text\n" + block + "\n```", block},
        {"```\n" + block + "\n```", block},
        {"Here:\n```plaintext\n" + block + "\n```", "plaintext\n" + block},
        {"\"\"\"\n" + block + "\n\"\"\"", block},
        {"'''" + block + "'''", block},
        {block, block},
        {"```srt\n" + block, "```srt\n" + block}, // no closing fence: the whole reply
    };
    for (const auto& c : fences)
        EXPECT_EQ(LLMRoleResult::srtText(c.reply), c.srt) << c.reply.toStdString();

    // A tag counts only at the very start, with a closing bracket and a name that is not empty.
    // Its prefix matches in either case, the name keeps its own case, and the spaces after the
    // bracket go. Otherwise the text comes back whole and no speaker is set.
    const struct {
        QString text;
        std::optional<QString> speaker;
        QString rest;
    } tags[] = {
        {"[Speaker_A] Hi", QStringLiteral("A"), "Hi"},
        {"[speaker_Anna]  Hello there", QStringLiteral("Anna"), "Hello there"},
        {"[speaker_] Hi", std::nullopt, "[speaker_] Hi"},
        {"[speaker_A Hi", std::nullopt, "[speaker_A Hi"},
        {"Hi [speaker_A]", std::nullopt, "Hi [speaker_A]"},
    };
    for (const auto& c : tags) {
        const auto got = LLMRoleResult::takeSpeakerTag(c.text);
        EXPECT_EQ(got.speaker, c.speaker) << c.text.toStdString();
        EXPECT_EQ(got.text, c.rest) << c.text.toStdString();
    }
    // The marker may stand bare or inside one pair of quotes of either kind. An empty string
    // passes this helper too, yet a rowMemo answer that is empty marks the row as unanswered in
    // the table further down.
    for (const QString marker : {"", "###", "\"###\"", "'###'"})
        EXPECT_TRUE(LLMRoleResult::isNoChangeMarker(marker));
    EXPECT_FALSE(LLMRoleResult::isNoChangeMarker(QStringLiteral("## #")));
}

// Calls LLMRoleResult::apply() directly with made-up answers, so no request is sent. Tests judge
// the outcome by reading the store and the port's windows, since apply() returns nothing they use.
class RoleResultTest : public LLMTest {
protected:
    void SetUp() override {
        LLMTest::SetUp();
        project.projectId = QStringLiteral("p1");
        project.memo = QStringLiteral("memo");
        task.taskId = QStringLiteral("t1");
        task.project = Link<RProject>::to(project);
        ObjectStore::write([&](WriteTxn& t) {
            t.add(project);
            t.add(task);
            for (int i = 1; i <= 3; ++i) {
                RSubtitle row;
                // Fixed ids equal to oid let a test change a row by its number, as with qint64(3)
                // for the third.
                row.id = i;
                row.taskId = task.taskId;
                row.projectId = project.projectId;
                row.oid = i;
                // Text, translation and memo start out different, so a write to the wrong field
                // shows. "text 1" has 6 characters, which is the second number expected in the
                // warnings about overlong answers.
                row.text = QStringLiteral("text %1").arg(i);
                row.text1 = QStringLiteral("trans %1").arg(i);
                row.memo = QStringLiteral("memo %1").arg(i);
                row.t0 = i * 1000;
                row.t1 = i * 1000 + 500;
                t.add(row);
            }
        });
    }
    // Reads the store at each call. A list taken earlier keeps its old values, which
    // BadRepliesChangeNothing uses for its comparison.
    QList<RSubtitle> rows() const {
        return ObjectStore::objects<RSubtitle>(Query().where(QStringLiteral("taskId"), task.taskId).orderBy("oid"));
    }
    // Takes a snapshot of the rows as they would have been sent. What is written to the store
    // after this call is not in the target, and that is how a test plays an edit made while the
    // answer was on its way. Rules for a single row need withRow, which picks row 1.
    LLMRoleTarget target(RLLMRoleResultRule rule, bool withRow = false) const {
        RLLMRole role;
        role.resultRule = rule;
        const QList<RSubtitle> all = rows();
        return {role, project, task, all, withRow ? std::optional<RSubtitle>(all.first()) : std::nullopt};
    }
    static RLLMChat answer(const std::optional<QString>& text) {
        RLLMChat chat;
        chat.aiContent = text;
        return chat;
    }
    // Builds a reply in SRT form. A cue number of 0 or less leaves its number line out, and a
    // blank line ends each cue.
    static QString srt(const QList<std::tuple<int, qint64, qint64, QString>>& cues) {
        QString out;
        for (const auto& [n, a, b, text] : cues) {
            const auto t = [](qint64 ms) {
                // Hours and minutes are fixed at zero, so times must stay below 60000: 1500
                // becomes 00:00:01,500, with seconds padded to two digits and milliseconds to
                // three.
                return QStringLiteral("00:00:%1,%2")
                    .arg(ms / 1000, 2, 10, QChar(u'0'))
                    .arg(ms % 1000, 3, 10, QChar(u'0'));
            };
            if (n > 0)
                out += QString::number(n) + u'\n';
            out += t(a) + QStringLiteral(" --> ") + t(b) + u'\n' + text + QStringLiteral("\n\n");
        }
        return out;
    }

    // These copies keep the values of SetUp; apply() writes to the store, so tests look records up
    // again by id.
    RProject project;
    RTask task;
};

TEST_F(RoleResultTest, RowRulesByOutcome) {
    using R = RLLMRoleResultRule;
    // Each case gives a rule, a reply and the row expected afterwards. "###" is written as plain
    // text by rowTranslate, but its quoted form under rowOrigin means no change and no warning. A
    // successful rowOrigin moves the old text into the memo, so "text 1" ends up there once
    // "better" replaces it.
    const struct {
        R rule;
        std::optional<QString> reply; // none: the request failed
        QString text, text1, memo;
        bool warn;
    } cases[] = {
        {R::rowTranslate, QStringLiteral("new"), "text 1", "new", "memo 1", false},
        {R::rowTranslate, QStringLiteral("###"), "text 1", "###", "memo 1", false},
        {R::rowTranslate, std::nullopt, "text 1", "trans 1", "memo 1", true},
        {R::rowMemo, QStringLiteral("note"), "text 1", "trans 1", "note", false},
        {R::rowMemo, QStringLiteral(""), "text 1", "trans 1", "memo 1", true},
        {R::rowTranslate, QStringLiteral("  "), "text 1", "trans 1", "memo 1", true},
        // An answer that shows nothing is as empty as none.
        {R::rowTranslate, QString(40, QChar(0x200B)), "text 1", "trans 1", "memo 1", true},
        {R::rowMemo, QStringLiteral("\u200C\u2060\uFEFF\u3164"), "text 1", "trans 1", "memo 1", true},
        {R::rowOrigin, QString(300, u'z'), "text 1", "trans 1", "memo 1", true},
        {R::rowMemo, std::nullopt, "text 1", "trans 1", "memo 1", true},
        {R::rowOrigin, QStringLiteral("better"), "better", "trans 1", "text 1", false},
        {R::rowOrigin, QStringLiteral("'###'"), "text 1", "trans 1", "memo 1", false},
        {R::rowOrigin, std::nullopt, "text 1", "trans 1", "memo 1", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(storedCode(c.rule)).arg(c.reply.value_or("<failed>")).toStdString());
        // Row 1 goes back to its first state for each case, as a successful case before it has
        // overwritten a field or a failed one has left a warning.
        ObjectStore::write([](WriteTxn& t) {
            t.modify<RSubtitle>(qint64(1), [](RSubtitle& r) {
                r.text = "text 1";
                r.text1 = "trans 1";
                r.memo = "memo 1";
                r.warn = false;
                r.warnMsg.clear();
            });
        });
        // Exactly one of answer and error is passed: a reply that is present, even an empty one,
        // comes without an error.
        const std::optional<DomainError> error =
            c.reply ? std::nullopt : std::optional<DomainError>(DomainError::text(QStringLiteral("service down")));
        LLMRoleResult::apply(*global, target(c.rule, true),
                             c.reply ? std::optional<RLLMChat>(answer(*c.reply)) : std::nullopt, error);
        const RSubtitle row = rows().first();
        EXPECT_EQ(row.text, c.text);
        EXPECT_EQ(row.text1, c.text1);
        EXPECT_EQ(row.memo, c.memo);
        EXPECT_EQ(row.warn, c.warn);
        // The expected reason follows the kind of failure: no reply gives the service's error,
        // over 100 characters gives the length message, the rest the empty-text message. The 300
        // letters take the second branch; the 40 zero-width characters stay under 100 and take the
        // third. For a successful case the value goes unused.
        const QString reason = !c.reply                ? QStringLiteral("service down")
                               : c.reply->size() > 100 ? Texts::textTheServiceSAnswerIs1CharactersLongForATextOf().arg(
                                                             QLocale().toString(c.reply->size()), QLocale().toString(6))
                                                       : Texts::textTheServiceAnsweredWithAnEmptyText();
        EXPECT_EQ(row.warnMsg, c.warn ? Texts::textNoAnswerWritten1().arg(reason) : QString());
    }
    // Looked at once after the loop, so it shows that the translation column is on by then, not
    // which case switched it on.
    EXPECT_TRUE(ObjectStore::object<RTask>(task.taskId)->showText1);
}

TEST_F(RoleResultTest, PopupAndTextModeAndMemo) {
    // A failed popup has nothing to show, so no window opens.
    LLMRoleResult::apply(*global, target(RLLMRoleResultRule::popup), std::nullopt, DomainError::text("x"));
    EXPECT_TRUE(port.textWindows.isEmpty());
    LLMRoleResult::apply(*global, target(RLLMRoleResultRule::textModeRight), answer("good"), std::nullopt);
    EXPECT_EQ(ObjectStore::object<RTask>(task.taskId)->taskViewTextAssiatant, QStringLiteral("good"));
    EXPECT_TRUE(ObjectStore::object<RTask>(task.taskId)->taskViewTextResult1Show);
    // A failure leaves the panel's answer; the run's alert says why.
    LLMRoleResult::apply(*global, target(RLLMRoleResultRule::textModeRightAssiant), std::nullopt,
                         DomainError::text("bad"));
    EXPECT_EQ(ObjectStore::object<RTask>(task.taskId)->taskViewTextAssiatant, QStringLiteral("good"));
    // Set to false first, so the last check can tell whether a memo result switched the tab on.
    SettingsStore::write(SettingsKey::inspector_tab_memo, false);
    LLMRoleResult::apply(*global, target(RLLMRoleResultRule::projectMemo), answer("summary"), std::nullopt);
    EXPECT_EQ(ObjectStore::object<RProject>(project.projectId)->memo, QStringLiteral("summary"));
    // A blank answer leaves the memo as it was.
    LLMRoleResult::apply(*global, target(RLLMRoleResultRule::projectMemo), answer(" \n"), std::nullopt);
    EXPECT_EQ(ObjectStore::object<RProject>(project.projectId)->memo, QStringLiteral("summary"));
    EXPECT_FALSE(SettingsStore::read(SettingsKey::inspector_tab_memo)); // no running editor
}

// However long the text sent, a memo takes no more than a memo holds; the
// panel of the text mode, whose answer may be as long as a whole transcript,
// takes the same answer.
TEST_F(RoleResultTest, AMemoHasACapThatALongTextSentDoesNotRaise) {
    // Only the two lengths matter here; the letters differ merely to keep question and answer
    // apart.
    const auto sentWith = [](qsizetype sent, qsizetype answered) {
        RLLMChat chat;
        chat.userContent = QString(sent, u's');
        chat.aiContent = QString(answered, u'a');
        return chat;
    };
    // One character above the cap is refused and exactly the cap is accepted further down, so the
    // two cases fix the boundary from both sides even with 60,000 characters sent.
    const RLLMChat overCap = sentWith(60'000, ServiceAnswers::kMaxMemoChars + 1);
    LLMRoleResult::apply(*global, target(RLLMRoleResultRule::projectMemo), overCap, std::nullopt);
    // Still the memo stored by SetUp, so the refused answer was dropped whole and not cut to fit.
    EXPECT_EQ(ObjectStore::object<RProject>(project.projectId)->memo, QStringLiteral("memo"));
    LLMRoleResult::apply(*global, target(RLLMRoleResultRule::textModeRight), overCap, std::nullopt);
    EXPECT_EQ(ObjectStore::object<RTask>(task.taskId)->taskViewTextAssiatant.size(), overCap.aiContent->size());
    // At the cap, the memo takes it.
    LLMRoleResult::apply(*global, target(RLLMRoleResultRule::projectMemo),
                         sentWith(60'000, ServiceAnswers::kMaxMemoChars), std::nullopt);
    EXPECT_EQ(ObjectStore::object<RProject>(project.projectId)->memo.size(), ServiceAnswers::kMaxMemoChars);
    // A short text may get a wordy summary, not a runaway one.
    LLMRoleResult::apply(*global, target(RLLMRoleResultRule::projectMemo), sentWith(20, 1100), std::nullopt);
    // For 20 characters sent, 1100 are taken and 3000 refused. The limit for short texts therefore
    // lies between those two, and the second check sees the length of the first answer again.
    EXPECT_EQ(ObjectStore::object<RProject>(project.projectId)->memo.size(), 1100);
    LLMRoleResult::apply(*global, target(RLLMRoleResultRule::projectMemo), sentWith(20, 3000), std::nullopt);
    EXPECT_EQ(ObjectStore::object<RProject>(project.projectId)->memo.size(), 1100);
    // A result window writes nowhere: a long answer to a short question shows; a runaway one does not.
    LLMRoleResult::apply(*global, target(RLLMRoleResultRule::popup), sentWith(20, 26'000), std::nullopt);
    LLMRoleResult::apply(*global, target(RLLMRoleResultRule::popup),
                         sentWith(20, ServiceAnswers::kMaxWholeTextChars + 1), std::nullopt);
    // One window for two calls: the 26,000 characters were shown, the answer one above
    // kMaxWholeTextChars was not.
    ASSERT_EQ(port.textWindows.size(), 1);
    EXPECT_EQ(port.textWindows.first().size(), 26'000 + 3); // the answer, "|" and the project's id
}

TEST_F(RoleResultTest, CuesGoToTheirRows) {
    // Numbered 3, 1, 2; a speaker tag; the second row's times change to an empty range.
    const QString reply = "```srt\n" +
                          srt({{3, 3000, 3500, "three"}, {1, 1000, 1500, "[speaker_A] one"}, {2, 2000, 2000, "two"}}) +
                          "```";
    // Cues are matched to rows by their number, not by their place in the reply: the cue numbered
    // 3 comes first and still lands in the third row.
    LLMRoleResult::apply(*global, target(RLLMRoleResultRule::srt), answer(reply), std::nullopt);
    QList<RSubtitle> after = rows();
    EXPECT_EQ(after[0].text, QStringLiteral("one"));
    EXPECT_EQ(after[0].speaker, QStringLiteral("A"));
    // The flag follows the times, not the words. Row 1 has a new text and a speaker but kept 1000
    // to 1500; row 2 moved its end from 2500 to 2000 and is flagged.
    EXPECT_FALSE(after[0].changed);
    EXPECT_EQ(after[1].text, QStringLiteral("two"));
    EXPECT_TRUE(after[1].changed);
    EXPECT_EQ(after[1].tlen, 0);
    EXPECT_TRUE(after[1].warn);
    EXPECT_EQ(after[1].warnMsg, Texts::textRowStarttimeAndEndtimeLengh());
    EXPECT_EQ(after[2].text, QStringLiteral("three"));
    EXPECT_TRUE(ObjectStore::object<RTask>(task.taskId)->showSpeaker);

    // A later reply that mends the times clears that warning only.
    LLMRoleResult::apply(*global, target(RLLMRoleResultRule::srt1),
                         answer(srt({{1, 1000, 1500, "a"}, {2, 2000, 2600, "b"}, {3, 3000, 3500, "c"}})), std::nullopt);
    after = rows();
    // The srt1 rule writes to the translation, so the text "two" from the first reply stays. The
    // new range of 2000 to 2600 is no longer empty, which is why the warning goes.
    EXPECT_EQ(after[1].text1, QStringLiteral("b"));
    EXPECT_EQ(after[1].text, QStringLiteral("two"));
    EXPECT_FALSE(after[1].warn);
    EXPECT_TRUE(port.textWindows.isEmpty());
}

// Through the row writer every answer takes: an absurd cue is refused and
// counted in the run's alert, a row edited since the rows were sent keeps
// the edit, the others take their cues.
TEST_F(RoleResultTest, CuesARowCannotTakeAreMarkedAndEditsAreKept) {
    // Built before the edit below, so it still carries "trans 3" for the third row while the store
    // holds "typed". That difference is what tells an edited row from an untouched one.
    const LLMRoleTarget asked = target(RLLMRoleResultRule::srt1);
    ObjectStore::write([](WriteTxn& t) { t.modify<RSubtitle>(qint64(3), [](RSubtitle& r) { r.text1 = "typed"; }); });
    LLMRoleResult::apply(*global, asked,
                         answer(srt({{1, 1000, 1500, "a"}, {2, 2000, 2500, QString(400, u'w')}, {3, 3000, 3500, "c"}})),
                         std::nullopt);
    const QList<RSubtitle> after = rows();
    EXPECT_EQ(after[0].text1, QStringLiteral("a"));
    EXPECT_FALSE(after[0].warn);
    // Refused for its length: 400 characters against the 6 of "text 2". The count in the message
    // is that of the text, as "trans 2" has 7.
    EXPECT_EQ(after[1].text1, QStringLiteral("trans 2"));
    EXPECT_TRUE(after[1].warn);
    EXPECT_EQ(after[1].warnMsg,
              Texts::textNoAnswerWritten1().arg(Texts::textTheServiceSAnswerIs1CharactersLongForATextOf().arg(
                  QLocale().toString(400), QLocale().toString(6))));
    // The cue "c" is dropped without a warning, because the row was edited and not badly answered.
    EXPECT_EQ(after[2].text1, QStringLiteral("typed"));
    EXPECT_FALSE(after[2].warn);
}

TEST_F(RoleResultTest, BadRepliesChangeNothing) {
    const QList<RSubtitle> before = rows();
    // Two cues for three rows.
    LLMRoleResult::apply(*global, target(RLLMRoleResultRule::srt),
                         answer(srt({{1, 1000, 1500, "x"}, {2, 2000, 2500, "y"}})), std::nullopt);
    ASSERT_EQ(port.textWindows.size(), 1);
    // A wrong number of cues is found before a row is written; the window names both counts, cues
    // first.
    EXPECT_TRUE(port.textWindows[0].contains(QStringLiteral(" 2 != 3\n\n🔆")));
    // Cue numbers outside the rows are skipped; the others apply.
    LLMRoleResult::apply(*global, target(RLLMRoleResultRule::srt),
                         answer(srt({{7, 1000, 1500, "x"}, {2, 2000, 2500, "y"}, {3, 3000, 3500, "z"}})), std::nullopt);
    // Three cues for three rows pass the count check although one is numbered 7. That cue finds no
    // row, so row 1 gets none and keeps its text.
    QList<RSubtitle> after = rows();
    EXPECT_EQ(after[0].text, before[0].text);
    EXPECT_EQ(after[1].text, QStringLiteral("y"));
    EXPECT_EQ(after[2].text, QStringLiteral("z"));
    // Not SRT at all, and srtc with not SRT: the window, nothing stored.
    port.textWindows.clear();
    LLMRoleResult::apply(*global, target(RLLMRoleResultRule::srt), answer("just words"), std::nullopt);
    LLMRoleResult::apply(*global, target(RLLMRoleResultRule::srtc), answer("just words"), std::nullopt);
    // One window for each of the two calls, and the srtc call adds no task beside the one from
    // SetUp.
    EXPECT_EQ(port.textWindows.size(), 2);
    EXPECT_EQ(ObjectStore::count<RTask>(), 1);
}

TEST_F(RoleResultTest, SrtcStoresANewTask) {
    // Two cues are enough here although the task has three rows: this rule writes to a task of its
    // own, so the counts need not match.
    LLMRoleResult::apply(*global, target(RLLMRoleResultRule::srtc),
                         answer(srt({{1, 0, 900, "first"}, {2, 1000, 1900, "second"}})), std::nullopt);
    EXPECT_EQ(ObjectStore::count<RTask>(), 2);
    // The new task's id is made during the call, so it is found as the one that is not t1.
    const auto created = ObjectStore::first<RTask>(Query().where(QStringLiteral("taskId"), Query::Op::ne, task.taskId));
    ASSERT_TRUE(created);
    EXPECT_TRUE(created->snapshotName.startsWith(QStringLiteral("SRT-")));
    EXPECT_EQ(ObjectStore::count<RSubtitle>(Query().where(QStringLiteral("taskId"), created->taskId)), 2);
}

} // namespace
