// SPDX-License-Identifier: GPL-3.0-or-later
#include "PostRunRows.h"

#include "pipeline/ProjectKit.h"

namespace {

// Drives the steps that follow a run one at a time: dictionary replacement, translation, the
// script processor and the LLM step. Each test stores a project with its task and rows, sets what
// the neighbours will answer, runs a ProjectKit step through runStep, and reads back the records,
// the alerts or the recorded calls. A step gets a callback that it has to call whether or not it
// found work, since that call is what hands control to the next step.
class FinishProcessorsTest : public PostRunTest {
protected:
    std::shared_ptr<ProjectViewModel> vmOf(const RProject& p) {
        auto vm = ProjectViewModel::make(services, p);
        // No run has taken place here, so the task that the steps work on is set by hand.
        vm->currentTask = task("t");
        return vm;
    }
    // Runs a step and waits until it hands over to the next one.
    void runStep(const std::function<void(std::function<void()>)>& step) {
        bool next = false;
        step([&] { next = true; });
        // The step may call back at once or later; polling covers both, and a step that never
        // hands over fails here.
        ASSERT_TRUE(waitFor([&] { return next; }));
    }
};

TEST_F(FinishProcessorsTest, DictionaryWritesOnlyTheRowsItChanged) {
    const RProject p = projectWithRows({{"teh cat", 0, 1}, {"dog", 1, 2}, {"teh end", 2, 3}});
    ObjectStore::write([](WriteTxn& t) {
        for (RSubtitle r : ObjectStore::objects<RSubtitle>())
            if (r.text == "teh end") {
                // An earlier log on this row shows that new entries are appended: "a" followed by
                // "b" and "c" ends as three parts with an empty line between them.
                r.dictLog = "a";
                t.update(r);
            }
    });
    neighbours.replacer = [](const QString& text, const QString&) {
        DictReplaceOutcome out;
        // A text without the word gets an outcome with neither log nor text, which stands for no
        // change.
        if (text.contains("teh")) {
            out.log = QStringList{"b", "c"};
            out.text = QString(text).replace("teh", "the");
        }
        return out;
    };
    const auto vm = vmOf(p);
    runStep([&](auto next) { ProjectKit::applyAutoDictionary(p, *vm, next); });
    const auto after = rows("t");
    EXPECT_EQ(texts(after), (QStringList{"the cat", "dog", "the end"}));
    EXPECT_TRUE(after[0].dicted);
    EXPECT_FALSE(after[1].dicted);
    EXPECT_EQ(after[0].dictLog, "b\n\nc");
    EXPECT_EQ(after[2].dictLog, "a\n\nb\n\nc");

    // A group whose entries change nothing writes nothing.
    neighbours.replacer = [](const QString&, const QString&) { return DictReplaceOutcome{}; };
    runStep([&](auto next) { ProjectKit::applyAutoDictionary(p, *vm, next); });
    EXPECT_FALSE(rows("t")[1].dicted);
}

// Entries stopped by their match limit are told of in one message for the
// run, from every row they were skipped on; those rows are not written.
TEST_F(FinishProcessorsTest, DictionarySkipsEndInOneMessage) {
    // The rows cover three cases: the first is both changed and skipped on, the second only
    // skipped on, the third neither.
    const RProject p = projectWithRows({{"teh cat!", 0, 1}, {"dog!", 1, 2}, {"fine", 2, 3}});
    neighbours.replacer = [](const QString& text, const QString&) {
        DictReplaceOutcome out;
        if (text.endsWith('!'))
            out.skipped = QStringList{"(\\w+\\s?)+$"};
        if (text.contains("teh")) {
            out.log = QStringList{"b"};
            out.text = QString(text).replace("teh", "the");
        }
        return out;
    };
    // Cleared so that the count below holds only what this step reports.
    port.alerts.clear();
    const auto vm = vmOf(p);
    runStep([&](auto next) { ProjectKit::applyAutoDictionary(p, *vm, next); });
    const auto after = rows("t");
    EXPECT_EQ(texts(after), (QStringList{"the cat!", "dog!", "fine"}));
    EXPECT_FALSE(after[1].dicted) << "a row only skipped is not written";
    // One list is handed over for each row with a skipped entry, also when the row was changed by
    // another entry; the third row adds no empty list.
    EXPECT_EQ(neighbours.skippedPerRow, (QList<QStringList>{{"(\\w+\\s?)+$"}, {"(\\w+\\s?)+$"}}));
    ASSERT_EQ(port.alerts.size(), 1);
    EXPECT_TRUE(port.alerts.first().contains("skipped on 2 rows")) << port.alerts.first().toStdString();
}

TEST_F(FinishProcessorsTest, TranslationTakesTheUntranslatedRowsAndAlwaysFinishes) {
    struct Case {
        bool instant;
        bool cannotStart;
        QStringList handedOver;
        int alerts;
    };
    // The first case hands the untranslated rows over, the second hands over nothing because
    // autoTransInstant is set, and in the third the translator cannot start, which costs one
    // alert. All three must still end with project and task finished.
    for (const Case& c :
         {Case{false, false, {"one", "three"}, 0}, Case{true, false, {}, 0}, Case{false, true, {"one", "three"}, 1}}) {
        // Each pass stores the same project and task ids again, so the records of the pass before
        // have to go.
        clearRecords();
        const RProject p = projectWithRows({{"one", 0, 1}, {"two", 1, 2}, {"three", 2, 3}}, [&](RProject& r) {
            r.autoTransInstant = c.instant;
            r.state = ProjectState::autoTranslating;
        });
        ObjectStore::write([](WriteTxn& t) {
            for (RSubtitle r : ObjectStore::objects<RSubtitle>(Query().where("text", QStringLiteral("two")))) {
                // A row with text1 filled counts as translated, so "two" is missing from the rows
                // handed over.
                r.text1 = "deux";
                t.update(r);
            }
        });
        neighbours.translatedRows.clear();
        neighbours.translateCannotStart = c.cannotStart;
        port.alerts.clear();
        const auto vm = vmOf(p);
        runStep([&](auto next) { ProjectKit::translateOnFinish(p, *vm, next); });
        EXPECT_EQ(texts(neighbours.translatedRows), c.handedOver);
        EXPECT_EQ(port.alerts.size(), c.alerts);
        EXPECT_EQ(project("p").state, ProjectState::finished);
        EXPECT_EQ(task("t").state, TaskState::finished);
        // An exact comparison works because the time comes from the test clock, which is not
        // advanced here.
        EXPECT_EQ(task("t").finishTime, clock.now());
    }
}

TEST_F(FinishProcessorsTest, ScriptProcessorRunsOnlyWithAKnownKey) {
    neighbours.jsProcessors = {"tidy"};
    for (const QString& key : {QString(), QStringLiteral("tidy"), QStringLiteral("missing")}) {
        clearRecords();
        const RProject p = projectWithRows({{"a", 0, 1}}, [&](RProject& r) { r.autoJsName = key; });
        runStep([&](auto next) { ProjectKit::runAutoJsProcessor(p, neighbours, next); });
    }
    // The empty name leads to no call at all, while the unknown one still reaches the neighbour.
    // The step hands over in all three cases.
    EXPECT_EQ(neighbours.calls, (QStringList{"js tidy", "js missing"}));
}

TEST_F(FinishProcessorsTest, TheLLMStepEndsAtOnceWhenItCannotRun) {
    neighbours.llmRoles = {"summary"};
    const RProject p = projectWithRows({{"a", 0, 1}}, [](RProject& r) { r.autoAIName = "summary"; });
    auto vm = vmOf(p);
    runStep([&](auto next) { ProjectKit::runAutoLLMProcessor(p, *vm, next); });
    EXPECT_EQ(neighbours.calls, QStringList{"role summary"});

    // A batch already under way ends the step before it looks up the role, so no call is recorded
    // for this run.
    neighbours.llmBatchRunning = true;
    runStep([&](auto next) { ProjectKit::runAutoLLMProcessor(p, *vm, next); });
    neighbours.llmBatchRunning = false;
    RProject unknown = p;
    unknown.autoAIName = "MacOS26Summary";
    runStep([&](auto next) { ProjectKit::runAutoLLMProcessor(unknown, *vm, next); });
    vm->currentTask.reset();
    runStep([&](auto next) { ProjectKit::runAutoLLMProcessor(p, *vm, next); });
    // Four runs leave two lookups: the run during a batch and the run without a current task both
    // end before the role is asked for.
    EXPECT_EQ(neighbours.calls, (QStringList{"role summary", "role MacOS26Summary"}));
}

} // namespace
