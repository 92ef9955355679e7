// SPDX-License-Identifier: GPL-3.0-or-later
// The translation model and its loop: the column writes, the registry, the
// waiting rows, the limit and the pause, interrupts, the dictionary pre-pass,
// deleted rows, failures and the silent road's task slot.
#include "TranslationFixture.h"

#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Translation.h"
#include "texts/Texts.h"
#include "translation/ProjectTranslation.h"
#include "translation/TranslateTaskViewModel.h"

namespace {

// Row numbers start at 1 and times at 0, with a gap of 100 between rows: the third row is 3, 2000
// to 2900, "row 3". The fake engine's default answer to it is "T:row 3".
QList<RowSpec> numberedRows(int count) {
    QList<RowSpec> specs;
    for (int i = 0; i < count; ++i)
        specs.append({double(i + 1), i * 1000, i * 1000 + 900, QStringLiteral("row %1").arg(i + 1)});
    return specs;
}

} // namespace

// Works on a row that is in no database, calling the two write functions directly, so a wrong
// column shows here without the loop being involved.
TEST(TranslationColumns, WriteTable) {
    struct Case {
        const char* name;
        TranslateSaveToColumn column;
        bool failure;
        QString text;
        QString memo;
        QString written;
        // What the row holds afterwards.
        QString textAfter, text1After, memoAfter;
        MemoState memoStateAfter;
        bool changedAfter, warnAfter;
    };
    // Writing into the text moves the replaced text to the memo: "Hallo" with the memo "check" and
    // the result "Hello" ends as the text "Hello" and the memo "check\nHallo". An equal result
    // changes nothing, so neither the memo nor the changed flag is touched.
    const QList<Case> cases{
        {"text1 result", TranslateSaveToColumn::text1, false, "Hallo", "", "Hello", "Hallo", "Hello", "",
         MemoState::hidden, false, false},
        {"memo result", TranslateSaveToColumn::memo, false, "Hallo", "old", "Hello", "Hallo", "", "Hello",
         MemoState::view, false, false},
        {"text, a different result", TranslateSaveToColumn::text, false, "Hallo", "", "Hello", "Hello", "", "Hallo",
         MemoState::view, true, false},
        {"text, the same result", TranslateSaveToColumn::text, false, "Hallo", "", "Hallo", "Hallo", "", "",
         MemoState::hidden, false, false},
        {"text keeps a memo", TranslateSaveToColumn::text, false, "Hallo", "check", "Hello", "Hello", "",
         "check\nHallo", MemoState::view, true, false},
        // A failure keeps every column as it was and flags the row.
        {"text1 failure", TranslateSaveToColumn::text1, true, "Hallo", "", "", "Hallo", "Hi", "", MemoState::hidden,
         false, true},
        {"memo failure", TranslateSaveToColumn::memo, true, "Hallo", "note", "", "Hallo", "Hi", "note",
         MemoState::hidden, false, true},
        {"text failure keeps the transcript", TranslateSaveToColumn::text, true, "Hallo", "note", "", "Hallo", "Hi",
         "note", MemoState::hidden, false, true},
    };
    for (const Case& c : cases) {
        RSubtitle row;
        row.text = c.text;
        row.memo = c.memo;
        if (c.failure) {
            // The earlier translation is planted only for the failures, where every case expects
            // "Hi" to survive whichever column was the target.
            row.text1 = QStringLiteral("Hi");
            TranslateTaskViewModel::writeFailure(c.column, row, QStringLiteral("refused"));
            EXPECT_EQ(row.warnMsg, QStringLiteral("Not translated: refused")) << c.name;
        } else {
            TranslateTaskViewModel::writeTranslation(c.column, row, c.written);
        }
        EXPECT_EQ(row.text, c.textAfter) << c.name;
        EXPECT_EQ(row.text1, c.text1After) << c.name;
        EXPECT_EQ(row.memo, c.memoAfter) << c.name;
        EXPECT_EQ(row.memoState, c.memoStateAfter) << c.name;
        EXPECT_EQ(row.changed, c.changedAfter) << c.name;
        EXPECT_EQ(row.warn, c.warnAfter) << c.name;
    }
}

// The registry has one entry per project, and asking with another editor, or with none, replaces
// it. A caller still holding the replaced model finds it attached to its own editor.
TEST_F(TranslationTest, RegistryKeepsOneModelPerProjectAndEditor) {
    TaskEditorViewModel& editor = open();
    const auto first = hub.taskViewModel(project.projectId, &editor);
    EXPECT_EQ(hub.taskViewModel(project.projectId, &editor), first);
    // The pipeline asks without an editor: a model of its own replaces the entry.
    const auto pipeline = hub.taskViewModel(project.projectId, nullptr);
    EXPECT_NE(pipeline, first);
    EXPECT_EQ(hub.existing(project.projectId), pipeline);
    // Asking again without an editor finds the same entry, so the later tests can fetch their
    // model this way as often as they like.
    EXPECT_EQ(hub.taskViewModel(project.projectId, nullptr), pipeline);
    EXPECT_EQ(first->taskEditViewModel(), &editor);
}

TEST_F(TranslationTest, LimitBoundsTheRequestsInFlight) {
    const QList<RSubtitle> rows = addRows(numberedRows(10));
    // Zero and negative limits must count as one request at a time; taken literally they would
    // start nothing and the run would never complete.
    for (const int limit : {3, 1, 0, -1}) {
        FakeEngine engine;
        // The short delay keeps the answers out of the call that sends, so requests can pile up to
        // the limit and maxInFlight means something.
        engine.delayMs = 2;
        const auto model = hub.taskViewModel(project.projectId, nullptr);
        int completions = 0;
        model->runLoop(model->enqueueRows(rows, false), EngineSetup{engine.translator(), limit, 0}, {},
                       [&] { ++completions; });
        ASSERT_TRUE(waitFor([&] { return completions == 1; })) << limit;
        EXPECT_EQ(engine.requests, 10) << limit;
        // The limits 3, 1, 0 and -1 are expected to give 3, 1, 1 and 1.
        EXPECT_EQ(engine.maxInFlight, limit > 1 ? limit : 1) << limit;
        EXPECT_EQ(model->state(), TranslateState::finished);
        EXPECT_EQ(stored(rows[9].id).text1, QStringLiteral("T:row 10"));
    }
}

// The engine answers only when told to, so each step of the two passes can be checked between
// answers without the event loop.
TEST_F(TranslationTest, RowsHandedToARunningLoopJoinItsNextPass) {
    const QList<RSubtitle> rows = addRows(numberedRows(4));
    FakeEngine engine;
    const auto model = hub.taskViewModel(project.projectId, nullptr);
    int completions = 0;
    // Two rows at a limit of 2 are both sent before runLoop returns, which leaves the model
    // translating with no free slot.
    model->runLoop(model->enqueueRows(rows.mid(0, 2), false), EngineSetup{engine.translator(), 2, 0}, {},
                   [&] { ++completions; });
    EXPECT_EQ(model->state(), TranslateState::translating);
    // A start in the same turn joins the run instead of starting a second loop.
    EXPECT_TRUE(model->enqueueRows(rows.mid(2), false).isEmpty());
    // The total grows as soon as rows join, before any of them is sent: two running and two
    // waiting make four.
    EXPECT_EQ(model->totalRows(), 4);
    EXPECT_EQ(model->finishedRows(), 0);
    EXPECT_EQ(engine.requests, 2);
    engine.answerNext();
    EXPECT_EQ(engine.requests, 2) << "the waiting rows wait for the pass to end";
    engine.answerNext();
    // The second answer ends the first pass, and both waiting rows go out inside that same call.
    EXPECT_EQ(engine.requests, 4);
    engine.answerNext();
    engine.answerNext();
    // Both passes belong to one run, so its completion comes once, after the fourth answer.
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(stored(rows[3].id).text1, QStringLiteral("T:row 4"));
    // The counter is back at zero after the run, so a later one does not start with these four
    // rows in its total.
    EXPECT_EQ(model->totalRows(), 0);
}

// A row edited after the run took it, while earlier rows were out: the
// edited text is what is sent and what the answer is written against.
TEST_F(TranslationTest, ARowEditedWhileEarlierRowsAreOutIsSentAsItStands) {
    const QList<RSubtitle> rows = addRows(numberedRows(6));
    FakeEngine engine;
    const auto model = hub.taskViewModel(project.projectId, nullptr);
    int completions = 0;
    // A limit of 1 puts the rows out one after another, which leaves time to edit row 4 before its
    // turn.
    model->runLoop(model->enqueueRows(rows, false), EngineSetup{engine.translator(), 1, 0}, {}, [&] { ++completions; });
    ASSERT_EQ(engine.pending.size(), 1);
    engine.answerNext(); // the rows after row 1 have been read by now
    ASSERT_EQ(engine.pending.size(), 1);
    // Row 2 is out at this moment; row 4 belongs to the run but has not been sent.
    ObjectStore::write([&](WriteTxn& t) {
        t.modify<RSubtitle>(rows[3].id, [](RSubtitle& r) { r.text = QStringLiteral("row 4, corrected"); });
    });
    // Row 1 is already answered and gone from the list, so its text is put in by hand; the loop
    // below adds each later one as it appears.
    QStringList asked{QStringLiteral("row 1"), engine.pending.first().first};
    // Five answers finish rows 2 to 6. The bound of 10 keeps a run that repeats its requests from
    // hanging the test.
    for (int i = 0; i < 10 && !engine.pending.isEmpty(); ++i) {
        QCoreApplication::processEvents(); // the store's announcement of the edit
        engine.answerNext();
        if (!engine.pending.isEmpty())
            asked << engine.pending.first().first;
    }
    ASSERT_TRUE(waitFor([&] { return completions == 1; }));
    // Two checks are needed: the corrected text must be sent, and the old one must not be sent
    // besides it.
    EXPECT_TRUE(asked.contains(QStringLiteral("row 4, corrected"))) << asked.join("|").toStdString();
    EXPECT_FALSE(asked.contains(QStringLiteral("row 4"))) << asked.join("|").toStdString();
    // An answer compared with the text read at the start would be dropped or misplaced; here it
    // lands on the edited row.
    EXPECT_EQ(stored(rows[3].id).text1, QStringLiteral("T:row 4, corrected"));
}

// Puts a run into three conditions at once before stopping it: one slot pausing, one request out
// and one row waiting for the next pass.
TEST_F(TranslationTest, InterruptEndsTheRunOnceAndCutsThePause) {
    const QList<RSubtitle> rows = addRows(numberedRows(6));
    FakeEngine engine;
    const auto model = hub.taskViewModel(project.projectId, nullptr);
    int completions = 0;
    model->runLoop(model->enqueueRows(rows, false), EngineSetup{engine.translator(), 2, 30.0}, {},
                   [&] { ++completions; });
    // The run is active, so this row is parked in waitingRows and not sent.
    model->enqueueRows(addRows({{9, 9000, 9500, QStringLiteral("late")}}), false);
    engine.answerNext(); // row 1 is written and its slot pauses for 30 s
    // True says there was a run to stop. The completion is called inside interrupt itself, as the
    // next check reads it without any event processing.
    EXPECT_TRUE(model->interrupt());
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(model->state(), TranslateState::finished);
    // The parked row is dropped with the run; left there, it would slip into the next one.
    EXPECT_TRUE(model->waitingRows.isEmpty());
    // Only row 2 is still out. Row 1 was answered before, and its slot had nothing but the pause
    // to give up.
    EXPECT_EQ(engine.cancelled, 1);
    EXPECT_EQ(engine.requests, 2);
    EXPECT_EQ(stored(rows[0].id).text1, QStringLiteral("T:row 1"));
    EXPECT_EQ(stored(rows[1].id).text1, QString()) << "a request cut short writes nothing";
    // With no run left, a second call returns false and must not complete the first run again.
    EXPECT_FALSE(model->interrupt());
    // One turn of the event loop gives a leftover timer or queued call the chance to complete the
    // run a second time.
    QCoreApplication::processEvents();
    EXPECT_EQ(completions, 1);
}

TEST_F(TranslationTest, DictionaryHitMakesNoRequestAndNoPause) {
    const QList<RSubtitle> rows =
        addRows({{1, 0, 900, QStringLiteral("Quillon")}, {2, 1000, 1900, QStringLiteral("Quillon")}});
    // The dictionary pass is switched on in the task, and its group number 3 is what the lookup
    // should be asked for.
    updateTask([](RTask& t) {
        t.dictTranslateEnable = true;
        t.dictTranslateGroup = 3;
    });
    VDictItem item;
    item.keyword = QStringLiteral("Quillon");
    item.replace = QStringLiteral("Kwillon");
    item.is_as_translate = true;
    // Prepared after its fields are set and before it is handed over, so that it is ready to match
    // with those values.
    item.prepare();
    dictItems = {item};
    TaskEditorViewModel& editor = open();
    const auto model = hub.taskViewModel(project.projectId, &editor);
    FakeEngine engine;
    int completions = 0;
    // A pause of a minute a row: any pause would hold the run.
    model->runLoop(model->enqueueRows(rows, false), EngineSetup{engine.translator(), 1, 60.0}, model->loadDictItems(),
                   [&] { ++completions; });
    // One lookup serves the whole run, although both rows hit the same entry.
    EXPECT_EQ(dictGroupsAsked, QList<qint64>{3});
    // The event loop has not run since the start, so a completion here proves that neither row
    // went through a timer.
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(engine.requests, 0);
    const RSubtitle first = stored(rows[0].id);
    EXPECT_EQ(first.text1, QStringLiteral("Kwillon"));
    // The row also records that a dictionary made the translation, and how.
    EXPECT_TRUE(first.dicted);
    EXPECT_FALSE(first.dictLog.isEmpty());
}

TEST_F(TranslationTest, FailuresDeletedAndEmptyRows) {
    // Each row takes another way through the loop: one fails with a translation to keep, one is
    // deleted, one has no text but an old translation, and one succeeds.
    const QList<RSubtitle> rows = addRows({{1, 0, 900, QStringLiteral("bad"), {}, QStringLiteral("earlier")},
                                           {2, 1000, 1900, QStringLiteral("gone")},
                                           {3, 2000, 2900, QString(), {}, QStringLiteral("old translation")},
                                           {4, 3000, 3900, QStringLiteral("good")}});
    FakeEngine engine;
    engine.answerFor = [](const QString& text) {
        return text == QLatin1String("bad") ? TranslateOutcome(TranslateFailure{QStringLiteral("refused"), false})
                                            : TranslateOutcome(QStringLiteral("T:") + text);
    };
    const auto model = hub.taskViewModel(project.projectId, nullptr);
    int completions = 0;
    model->runLoop(model->enqueueRows(rows, false), EngineSetup{engine.translator(), 4, 0}, {}, [&] { ++completions; });
    // Removed while its request is out: at a limit of 4 the three rows with text have been sent
    // already, so the answer comes for a row that no longer exists.
    ObjectStore::write([&](WriteTxn& t) { t.remove<RSubtitle>(rows[1].id); });
    while (!engine.pending.isEmpty())
        engine.answerNext();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(engine.requests, 3) << "an empty row makes no request";
    EXPECT_EQ(stored(rows[0].id).text1, QStringLiteral("earlier"));
    EXPECT_EQ(stored(rows[0].id).warnMsg, QStringLiteral("Not translated: refused"));
    // The late answer must not bring the deleted row back.
    EXPECT_FALSE(ObjectStore::object<RSubtitle>(rows[1].id));
    // A row without text loses its old translation, as there is nothing left that it translates.
    EXPECT_EQ(stored(rows[2].id).text1, QString());
    EXPECT_EQ(stored(rows[3].id).text1, QStringLiteral("T:good"));
    // Only the refused row is counted; neither the deleted nor the empty one is a failure.
    EXPECT_EQ(port.alerts,
              QStringList{QStringLiteral(
                  "Rows not translated: 1. They keep their earlier translation. The first reason: refused")});
}

// What the failure message says the rows keep, by the column the run writes
// to: a row with a translation there keeps it, one without stays
// untranslated; a run into the text leaves every row its text.
TEST_F(TranslationTest, TheFailureMessageSaysWhatTheFailedRowsKeep) {
    // The first row has something in text1 and, after the write below, in the memo; the second has
    // neither. The same two rows thus give every mixture of kept and untranslated.
    const QList<RSubtitle> rows = addRows(
        {{1, 0, 900, QStringLiteral("one"), {}, QStringLiteral("eins")}, {2, 1000, 1900, QStringLiteral("two")}});
    ObjectStore::write([&](WriteTxn& t) { t.modify<RSubtitle>(rows[0].id, [](RSubtitle& r) { r.memo = "note"; }); });
    struct Case {
        TranslateSaveToColumn column;
        QList<qint64> failing;
        QString said;
    };
    const QString reason = QStringLiteral(" The first reason: refused");
    // The count in brackets is the failed rows that had a translation in the target column. With
    // both rows failing into text1 that is "eins" alone, so the message says 2 failed and 1 kept.
    const QList<Case> cases{
        {TranslateSaveToColumn::text1,
         {rows[0].id, rows[1].id},
         "Rows not translated: 2. Those that had a translation keep it (1); the others stay untranslated." + reason},
        {TranslateSaveToColumn::memo,
         {rows[0].id},
         "Rows not translated: 1. They keep their earlier translation." + reason},
        {TranslateSaveToColumn::memo, {rows[1].id}, "Rows not translated: 1. They stay untranslated." + reason},
        {TranslateSaveToColumn::text,
         {rows[0].id, rows[1].id},
         "Rows not translated: 2. They keep their earlier text." + reason},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.said.toStdString());
        // The port is shared by all cases, so the alert of the case before has to go first.
        port.alerts.clear();
        FakeEngine engine;
        engine.delayMs = 0;
        engine.answerFor = [](const QString&) {
            return TranslateOutcome(TranslateFailure{QStringLiteral("refused"), false});
        };
        QList<RSubtitle> failing;
        // Read again for each case, because the failures before have already changed the stored
        // rows.
        for (const qint64 id : c.failing)
            failing << stored(id);
        const auto model = hub.taskViewModel(project.projectId, nullptr);
        int completions = 0;
        EngineSetup setup{engine.translator(), 2, 0};
        // The column travels with the engine's setup. Runs that leave it alone, as in the other
        // tests, write to text1.
        setup.column = c.column;
        model->runLoop(model->enqueueRows(failing, false), setup, {}, [&] { ++completions; });
        ASSERT_TRUE(waitFor([&] { return completions == 1; }));
        EXPECT_EQ(port.alerts, QStringList{c.said});
        // Checked after every case, also for the columns the run did not write to: no failure may
        // touch either value.
        EXPECT_EQ(stored(rows[0].id).text1, QStringLiteral("eins"));
        EXPECT_EQ(stored(rows[0].id).memo, QStringLiteral("note"));
    }
}

// Two runs show both sides: one has a row left and must pause after its failure, the other has
// none and must end at once.
TEST_F(TranslationTest, AFailureKeepsThePauseBeforeTheNextRowButNotAfterTheLast) {
    const QList<RSubtitle> rows = addRows(numberedRows(2));
    FakeEngine engine;
    engine.answerFor = [](const QString&) {
        return TranslateOutcome(TranslateFailure{QStringLiteral("HTTP 500"), false});
    };
    const auto model = hub.taskViewModel(project.projectId, nullptr);
    int completions = 0;
    // One slot and a pause of a minute: after the first failure the run stays open for the rest of
    // the test unless it is interrupted.
    model->runLoop(model->enqueueRows(rows, false), EngineSetup{engine.translator(), 1, 60.0}, {},
                   [&] { ++completions; });
    engine.answerNext();
    QCoreApplication::processEvents();
    EXPECT_EQ(engine.requests, 1) << "the next row waits for the pause";
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(port.alerts.isEmpty()) << "said at the end only";

    // The last row of a run: nothing to wait for.
    const QList<RSubtitle> one = addRows({{9, 9000, 9500, QStringLiteral("last")}});
    // Another project id gives another model, so this row starts a run of its own and does not
    // join the paused one.
    const auto other = hub.taskViewModel(QStringLiteral("project-2"), nullptr);
    FakeEngine single;
    single.answerFor = engine.answerFor;
    other->runLoop(other->enqueueRows(one, false), EngineSetup{single.translator(), 1, 60.0}, {},
                   [&] { ++completions; });
    single.answerNext();
    // The counter is shared by both runs; the one completion is the second run's, since the first
    // is still pausing.
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(port.alerts, QStringList{QStringLiteral(
                               "Rows not translated: 1. They stay untranslated. The first reason: HTTP 500")});
    // Ends the paused run, whose completion and message about its one failed row come now.
    model->interrupt();
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(port.alerts.size(), 2) << "an interrupted run still says what failed";
}

TEST_F(TranslationTest, MissingConfigurationIsSaidOncePerRunAndAskedOnce) {
    const QList<RSubtitle> rows = addRows(numberedRows(3));
    FakeEngine engine;
    engine.delayMs = 0;
    // The true in the failure marks a missing configuration. It sets this refusal apart from the
    // ordinary ones above, after which the next rows are still tried.
    engine.answerFor = [](const QString&) {
        return TranslateOutcome(TranslateFailure{QStringLiteral("no key"), true});
    };
    const auto model = hub.taskViewModel(project.projectId, nullptr);
    int completions = 0;
    // A pause of a minute: the rows after the refusal go without a request or a pause.
    model->runLoop(model->enqueueRows(rows, false), EngineSetup{engine.translator(), 1, 60.0}, {},
                   [&] { ++completions; });
    // The wait gives up after 30 seconds, so a single pause of 60 would already fail the test.
    ASSERT_TRUE(waitFor([&] { return completions == 1; }));
    EXPECT_EQ(engine.requests, 1);
    // All three rows are counted although one request was made, and they share its reason.
    EXPECT_EQ(port.alerts,
              QStringList{QStringLiteral("Rows not translated: 3. They stay untranslated. The first reason: no key")});
    EXPECT_EQ(stored(rows[2].id).text1, QString());
    // The last row was never sent, yet it is flagged with the same warning as the one refused.
    EXPECT_EQ(stored(rows[2].id).warnMsg, QStringLiteral("Not translated: no key"));
}

// Takes the silent road, where the engine comes from the project and the services' lookup, not
// from the caller.
TEST_F(TranslationTest, ProgressGoesIntoTheProjectOfASilentTask) {
    const QList<RSubtitle> rows = addRows(numberedRows(4));
    updateProject([](RProject& p) {
        p.autoTransEngine = TransEngine::googleWeb;
        p.autoTransTo = QStringLiteral("de");
    });
    FakeEngine engine;
    // The fixture hands this out for googleWeb only, the engine set in the project above; another
    // one there would find no setup.
    otherEngine = EngineSetup{engine.translator(), 4, 0};
    const auto model = hub.taskViewModel(project.projectId, nullptr);
    bool done = false;
    // The project is read back from the store, so that it carries the engine and language just
    // written.
    model->translateRowsSilently(rows, nullptr, ObjectStore::object<RProject>(project.projectId), [&] { done = true; });
    engine.answerNext();
    engine.answerNext();
    engine.answerNext();
    // Three of four rows are finished, which gives 0.75.
    EXPECT_FLOAT_EQ(model->progressPercent(), 0.75f);
    engine.answerNext();
    EXPECT_TRUE(done);
    // The slot is free by the time the run has ended, ready for another silent task.
    EXPECT_FALSE(model->activeTranslateTask);
}

// Every silent task must call its own completion, whether it ran alone, was merged into a waiting
// one or joined an editor's loop; a caller waiting for one would otherwise wait forever.
TEST_F(TranslationTest, SilentTasksMergedOrJoinedStillComplete) {
    const QList<RSubtitle> rows = addRows(numberedRows(3));
    updateProject([](RProject& p) {
        p.autoTransEngine = TransEngine::googleWeb;
        p.autoTransTo = QStringLiteral("de");
    });
    const RProject p = *ObjectStore::object<RProject>(project.projectId);
    FakeEngine engine;
    otherEngine = EngineSetup{engine.translator(), 1, 0};
    const auto model = hub.taskViewModel(project.projectId, nullptr);
    QStringList ended;
    model->translateRowsSilently({rows[0]}, nullptr, p, [&] { ended << "A"; });
    model->translateRowsSilently({rows[1]}, nullptr, p, [&] { ended << "B"; });
    model->translateRowsSilently({rows[2]}, nullptr, p, [&] { ended << "C"; });
    // A runs and holds the slot. B is the only entry waiting, because C was merged into it and did
    // not queue behind it.
    ASSERT_EQ(model->waitingTransTasks.size(), 1);
    EXPECT_EQ(model->waitingTransTasks.first().rows.size(), 2) << "C's rows joined B";
    engine.answerNext();
    EXPECT_EQ(ended, QStringList{"A"});
    // The answer that ends A also starts the merged task, which sends one row at a limit of 1.
    EXPECT_EQ(engine.pending.size(), 1);
    engine.answerNext();
    engine.answerNext();
    // The merged task has two rows and two completions, called in the order in which the tasks
    // came.
    EXPECT_EQ(ended, (QStringList{"A", "B", "C"}));
    EXPECT_EQ(stored(rows[2].id).text1, QStringLiteral("T:row 3"));

    // A silent task whose rows join the editor's running loop ends with that loop.
    TaskEditorViewModel& editor = open();
    const auto editorModel = hub.taskViewModel(project.projectId, &editor);
    // Started through runLoop and not as a silent task, so the model is busy while its task slot
    // is still empty.
    editorModel->runLoop(editorModel->enqueueRows({rows[0]}, false), EngineSetup{engine.translator(), 1, 0}, {},
                         [&] { ended << "editor"; });
    editorModel->translateRowsSilently({rows[1]}, nullptr, p, [&] { ended << "D"; });
    // The slot is taken although D has no loop of its own; it stays so until the editor's loop
    // ends.
    EXPECT_TRUE(editorModel->activeTranslateTask);
    engine.answerNext();
    engine.answerNext();
    // The first three entries come from the part above. The loop's own completion is called before
    // that of the task that joined it.
    EXPECT_EQ(ended.mid(3), (QStringList{"editor", "D"}));
    EXPECT_FALSE(editorModel->activeTranslateTask);
}

TEST_F(TranslationTest, OnDeviceEnginesSayOnceTheyAreNotHere) {
    const QList<RSubtitle> rows = addRows(numberedRows(2));
    // A local copy is enough, as the project is passed to the call and nothing is written to the
    // store.
    RProject p = project;
    p.autoTransEngine = TransEngine::appleTranslate26;
    p.autoTransFrom = QStringLiteral("en");
    p.autoTransTo = QStringLiteral("de");
    const auto model = hub.taskViewModel(project.projectId, nullptr);
    int done = 0;
    model->translateRowsSilently({rows[0]}, nullptr, p, [&] { ++done; });
    model->translateRowsSilently({rows[1]}, nullptr, p, [&] { ++done; });
    // Each task still completes, and without the event loop, so a caller is not held up by an
    // engine that cannot run.
    EXPECT_EQ(done, 2);
    EXPECT_EQ(port.alerts, QStringList{Texts::textOnDeviceTranslationIsNotAvailableOnThisCompu()});
    // No run was ever begun, so the model is still in its waiting state and not in the finished
    // one.
    EXPECT_EQ(model->state(), TranslateState::waitting);
}

// Goes through the editor's start in sequence: no selection, a selection, then the whole text with
// a success, a failure and two unusable answers. The parts build on each other's stored state.
TEST_F(TranslationTest, EditorRoadTranslatesTheSelectionAndTextView) {
    const QList<RSubtitle> rows = addRows(numberedRows(3));
    FakeEngine engine;
    otherEngine = EngineSetup{engine.translator(), 2, 0};
    TaskEditorViewModel& editor = open();
    settle();
    const auto model = hub.taskViewModel(project.projectId, &editor);
    RProject p = project;
    p.autoTransEngine = TransEngine::googleWeb;

    // Nothing selected: asked, and cancelling translates nothing.
    port.answer = false;
    model->startTranslate(p, task, QStringLiteral("en"), QStringLiteral("de"), true);
    EXPECT_EQ(port.confirmations.size(), 1);
    EXPECT_EQ(engine.requests, 0);

    // The port would still refuse a question, so the request below also shows that a selection is
    // translated without asking.
    editor.setStSelection({rows[1].id});
    model->startTranslate(p, task, QStringLiteral("en"), QStringLiteral("de"), true);
    EXPECT_EQ(engine.requests, 1);
    // The start makes the translation column visible in the stored task, before any answer has
    // come.
    EXPECT_TRUE(ObjectStore::object<RTask>(task.taskId)->showText1);
    engine.answerNext();
    EXPECT_EQ(stored(rows[1].id).text1, QStringLiteral("T:row 2"));
    // The selection is cleared once the run is done, so another start would ask again.
    EXPECT_TRUE(editor.stSelection().isEmpty());

    // The text view: one request; a failure ends the run with a toast.
    updateTask([](RTask& t) {
        t.taskViewStyle = RTaskViewStyle::texteditor;
        t.taskViewTextResult = QStringLiteral("whole text");
    });
    // Kept so that the undo below can be compared with what the panel really held before.
    const QString panelBefore = ObjectStore::object<RTask>(task.taskId)->taskViewTextAssiatant;
    model->startTranslate(p, task, QStringLiteral("en"), QStringLiteral("de"), true);
    engine.answerNext();
    EXPECT_EQ(ObjectStore::object<RTask>(task.taskId)->taskViewTextAssiatant, QStringLiteral("T:whole text"));
    // The translated text is one step of the editor's history.
    editor.undo();
    EXPECT_EQ(ObjectStore::object<RTask>(task.taskId)->taskViewTextAssiatant, panelBefore);
    editor.redo();
    EXPECT_EQ(ObjectStore::object<RTask>(task.taskId)->taskViewTextAssiatant, QStringLiteral("T:whole text"));
    engine.answerFor = [](const QString&) { return TranslateOutcome(TranslateFailure{QStringLiteral("down"), false}); };
    model->startTranslate(p, task, QStringLiteral("en"), QStringLiteral("de"), true);
    engine.answerNext();
    // The text view reports through a toast, while the rows' failures go into an alert at the end
    // of the run.
    EXPECT_EQ(port.toasts, QStringList{QStringLiteral("down")});
    EXPECT_EQ(model->state(), TranslateState::finished);

    // Answers that are no translation of the text leave the panel's, and say why.
    for (const QString& answer : {QStringLiteral(" \n "), QString(26'000, u'x')}) {
        port.toasts.clear();
        // The answer is captured by value, because the engine keeps the function beyond this turn
        // of the loop.
        engine.answerFor = [answer](const QString&) { return TranslateOutcome(answer); };
        model->startTranslate(p, task, QStringLiteral("en"), QStringLiteral("de"), true);
        engine.answerNext();
        // A blank answer and one of 26,000 characters for a text of ten must both leave the last
        // good translation in place.
        EXPECT_EQ(ObjectStore::object<RTask>(task.taskId)->taskViewTextAssiatant, QStringLiteral("T:whole text"));
        ASSERT_EQ(port.toasts.size(), 1);
        // Filling the placeholder with nothing leaves the words before it, so the test asks for
        // the message and not for its exact reason.
        EXPECT_TRUE(port.toasts.first().startsWith(Texts::textNotTranslated1().arg(QString())))
            << port.toasts.first().toStdString();
        EXPECT_EQ(model->state(), TranslateState::finished);
    }
}

// Starts through ProjectTranslation, as the editor does, and stops with one row written, one out
// and one not yet sent.
TEST_F(TranslationTest, ClosingTheEditorStopsItsRun) {
    const QList<RSubtitle> rows = addRows(numberedRows(3));
    // translateSelection gets only the editor, so the engine and both languages have to be in the
    // stored project beforehand.
    updateProject([](RProject& p) {
        p.autoTransEngine = TransEngine::googleWeb;
        p.autoTransFrom = QStringLiteral("en");
        p.autoTransTo = QStringLiteral("de");
    });
    FakeEngine engine;
    otherEngine = EngineSetup{engine.translator(), 1, 0};
    ProjectTranslation projects(hub);
    TaskEditorViewModel& editor = open();
    settle();
    editor.setStSelection({rows[0].id, rows[1].id, rows[2].id});
    projects.translateSelection(editor);
    // Gives the model that translateSelection has just started, so the test can watch its state.
    const auto model = projects.editorModel(editor);
    EXPECT_EQ(model->state(), TranslateState::translating);
    engine.answerNext();
    // What the editor window does when it closes.
    EXPECT_TRUE(projects.interruptTranslation(editor));
    EXPECT_EQ(model->state(), TranslateState::finished);
    // Row 1 was answered and row 2 sent after it; the interrupt came before row 3 had its turn.
    EXPECT_EQ(engine.requests, 2);
    EXPECT_EQ(engine.cancelled, 1);
    EXPECT_EQ(stored(rows[0].id).text1, QStringLiteral("T:row 1"));
    // Stopping keeps what is already written and leaves the rows not reached without a
    // translation.
    EXPECT_EQ(stored(rows[2].id).text1, QString());
    // The editor gone, its model is let go with it.
    vm.reset();
    // The test still holds the model after the editor is destroyed, so its link must read as null
    // and not point at a dead object.
    EXPECT_EQ(model->taskEditViewModel(), nullptr);
}
