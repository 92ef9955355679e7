// SPDX-License-Identifier: GPL-3.0-or-later
// The first launch lists its demo projects but prepares none of them: a demo's
// audio is extracted when the demo is opened, as for any project added and
// not yet prepared.
#include "Quillon_Dirivarar/app/AppSessionFixture.h"

#include "data/RProject.h"
#include "platform/objectstore/ObjectStore.h"
#include "shell/ShellState.h"

#include <QTest>

namespace {

class FirstRunLaunchTest : public AppSessionTest {};

TEST_F(FirstRunLaunchTest, ADemoProjectIsPreparedWhenOpenedNotAtTheLaunch) {
    const QStringList demos{QStringLiteral("demo-1"), QStringLiteral("demo-2"), QStringLiteral("demo-3")};
    // A while after the window: nothing was extracted.
    QTest::qWait(1500);
    for (const QString& id : demos) {
        SCOPED_TRACE(id.toStdString());
        const auto demo = ObjectStore::object<RProject>(id);
        ASSERT_TRUE(demo) << "the first launch adds the demo projects";
        EXPECT_EQ(demo->state, ProjectState::inited);
        EXPECT_FALSE(demo->audioUrl);
    }

    // Opened, it is prepared: its audio is extracted (the test build's demo
    // media are empty files, so the extraction ends in its failure state).
    session().shell().doMainActionToProject(*ObjectStore::object<RProject>(demos.first()));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const auto demo = ObjectStore::object<RProject>(demos.first());
            return demo && (demo->audioUrl || demo->state == ProjectState::audioExtractFail);
        },
        60000));
    // The others wait until they are opened.
    for (const QString& id : demos.mid(1)) {
        const auto demo = ObjectStore::object<RProject>(id);
        EXPECT_EQ(demo->state, ProjectState::inited) << id.toStdString();
        EXPECT_FALSE(demo->audioUrl) << id.toStdString();
    }
}

} // namespace
