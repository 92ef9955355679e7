// SPDX-License-Identifier: GPL-3.0-or-later
#include "PipelineFixture.h"

#include "data/ProjectDBHelper.h"
#include "data/TaskDBHelper.h"
#include "platform/objectstore/ObjectStore.h"

#include <QCoreApplication>

namespace {

using RecoveryTest = PipelineTest;

QStringList texts(const QList<RSubtitle>& rows) {
    QStringList list;
    for (const RSubtitle& row : rows)
        list << row.text;
    return list;
}

// The process dies while a chunked run is under way: nothing more of the run
// reaches the database. The next launch repairs the records, and the project,
// started again, ends with every chunk's rows exactly once.
TEST_F(RecoveryTest, ARunKilledBetweenCommitsLosesAtMostTheChunkInProgress) {
    const auto chunk = [](std::initializer_list<const char*> words, bool dies) {
        ScriptedCall call;
        qint64 t = 0;
        for (const char* word : words) {
            call.segments << seg(t, t + 100, QString::fromLatin1(word));
            t += 100;
        }
        call.waitForCancel = dies;
        return call;
    };
    const struct {
        const char* name;
        QList<ScriptedCall> killed; // the run that dies in its last call
        QStringList committed;      // the rows it leaves
        int redone;                 // the chunks the next run transcribes
    } cases[] = {
        {"in the first chunk, before any row", {chunk({}, true)}, {}, 3},
        {"in the second chunk, with a partial row", {chunk({"a", "b"}, false), chunk({"c"}, true)}, {"a", "b", "c"}, 2},
        {"in the last chunk, with two partial rows",
         {chunk({"a", "b"}, false), chunk({"c"}, false), chunk({"d", "e"}, true)},
         {"a", "b", "c", "d", "e"},
         1},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString id = QStringLiteral("p%1").arg(n++);
        ScriptedWhisper engine;
        services.whisperContexts = &engine;
        global = std::make_unique<GlobalViewModel>(services);
        addModel();
        engine.script = c.killed;
        const RProject p = addReadyProject(id, [](RProject& r) {
            r.chunkMode = true;
            r.qcConf = "1.0=1&1.5=1&2.0=1";
        });
        global->startProject(p, true);
        engine.waitUntilWaiting();
        ASSERT_TRUE(waitFor([&] {
            const auto latest = project(id).latestTask.key();
            return latest && rows(*latest).size() == c.committed.size();
        }));
        const QString taskId = *project(id).latestTask.key();

        // The crash: the view models go without a word and the engine's
        // thread ends; what it still sends reaches nobody.
        const WorkHandle run = global->runningProjectMap.value(id)->currentTaskThread;
        global.reset();
        run.cancel();
        run.waitForFinished();
        QCoreApplication::processEvents();
        EXPECT_EQ(project(id).state, ProjectState::running);
        EXPECT_EQ(texts(rows(taskId)), c.committed);

        // The next launch repairs the records; the project is started again.
        ProjectDBHelper::fixProjectStates();
        ProjectDBHelper::fixTaskStates();
        EXPECT_EQ(project(id).state, ProjectState::waitExec);
        EXPECT_EQ(task(taskId).state, TaskState::paused);
        global = std::make_unique<GlobalViewModel>(services);
        global->refreshModels();
        global->reloadProjects();
        engine.script = {chunk({"x"}, false)};
        const qsizetype callsBefore = engine.seen().size();
        runToEnd(project(id));

        EXPECT_EQ(project(id).state, ProjectState::finished);
        EXPECT_EQ(engine.seen().size() - callsBefore, c.redone);
        // The chunks finished before the crash keep their rows; the one in
        // progress loses its partial rows and, like those after it, is run again.
        QStringList finishedBefore;
        for (int i = 0; i < 3 - c.redone; ++i)
            for (const auto& s : c.killed.at(i).segments)
                finishedBefore << s.text;
        const QList<RSubtitle> kept = rows(taskId);
        EXPECT_EQ(texts(kept), finishedBefore + QStringList(c.redone, QStringLiteral("x")));
        QSet<qint64> ids;
        for (const RSubtitle& row : kept)
            ids.insert(row.id);
        EXPECT_EQ(ids.size(), kept.size());
        for (const RChunk& ch : TaskDBHelper::chunks(task(taskId)))
            EXPECT_EQ(ch.state, RChunkState::finished);
        EXPECT_EQ(task(taskId).chunkState, QString("3/3"));
    }
    services.whisperContexts = &whisper;
}

} // namespace
