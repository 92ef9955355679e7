// SPDX-License-Identifier: GPL-3.0-or-later
// The recording files as the launch wires them: the live editor's Files tab
// can be chosen and shows the project's files in the table.
#include "Quillon_Dirivarar/app/AppSessionFixture.h"

#include "app/AppLiveEditor.h"
#include "data/RFile.h"
#include "editor/TaskEditorViewModel.h"
#include "editorwin/bars/InspectorTabs.h"
#include "platform/objectstore/ObjectStore.h"
#include "recording/views/StreamFileListView.h"
#include "recording/views/StreamProjectEditorWin.h"
#include "shell/ShellState.h"

#include <QTableWidget>
#include <QTest>

TEST_F(AppSessionTest, TheLiveEditorsFilesTabShowsTheRecordings) {
    const auto lives = [] {
        QList<RProject> out;
        for (const RProject& p : ObjectStore::objects<RProject>())
            if (p.fileKind == ProjectFileKind::stream && p.state != ProjectState::deleted)
                out.append(p);
        return out;
    };
    const qsizetype before = lives().size();
    session().shell().createNamedLiveProject();
    ASSERT_TRUE(QTest::qWaitFor([&] { return lives().size() == before + 1; }, 30000));
    const RProject project = lives().last();
    RFile file;
    file.id = 41;
    file.projectId = project.projectId;
    file.audioLen = 61000;
    file.fileSize = 2048;
    file.source = StreamSource::mic;
    ObjectStore::write([&](WriteTxn& t) {
        t.put(file);
        t.modify<RProject>(project.projectId, [&](RProject& p) { p.streams.append(file); });
    });

    StreamProjectEditorWin* live = session().liveEditor().open(*ObjectStore::object<RProject>(project.projectId));
    ASSERT_TRUE(live);
    live->taskEditor()->inspectorView = InspectorViewObject::files;
    emit live->taskEditor()->changed();
    ASSERT_TRUE(QTest::qWaitFor([&] { return live->findChild<StreamFileListView*>() != nullptr; }, 30000));
    auto* table = live->findChild<StreamFileListView*>()->table();
    ASSERT_EQ(table->rowCount(), 1);
    EXPECT_EQ(table->item(0, StreamFileListView::durationColumn)->text(), "1m 1s");
}
