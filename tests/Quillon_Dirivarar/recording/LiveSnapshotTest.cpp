// SPDX-License-Identifier: GPL-3.0-or-later
// The snapshot a recording may begin with, through the live editor's model.
#include "RecordSessionFixture.h"

#include "editor/TaskEditorViewModel.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Live.h"
#include "texts/Texts.h"

#include <QRegularExpression>

class LiveSnapshotTest : public RecordSessionTest {
protected:
    ~LiveSnapshotTest() override { SettingsStore::write(SettingsKey::recordAutoNewSnapshot, false); }

    QuietEditorPort editorPort;
    NoEditorNeighbours editorNeighbours;
};

TEST_F(LiveSnapshotTest, ARecordingBeginsInASnapshotOfATaskWithRowsWhenTheSettingAsks) {
    const RProject p = addLiveProject(QStringLiteral("snap"));
    const auto vm = session(p);
    const QString liveTask = vm->task.taskId;
    const auto editor =
        std::make_unique<TaskEditorViewModel>(EditorServices{editorPort, clock, editorNeighbours}, p, vm->task);
    vm->taskEditorViewModel = editor.get();
    const qint64 fileId = ObjectStore::write([](WriteTxn& t) { return t.nextKey<RFile>(); });

    // Off, or a task without rows: the recording stays in the live task.
    vm->autoCreateSnapshot(fileId);
    EXPECT_EQ(vm->task.taskId, liveTask);
    SettingsStore::write(SettingsKey::recordAutoNewSnapshot, true);
    vm->autoCreateSnapshot(fileId);
    EXPECT_EQ(vm->task.taskId, liveTask);

    // With rows: the file made before it moves along into the snapshot.
    vm->startTime = 0.0;
    vm->maxStreamSubtitleOid();
    vm->saveStreamSubtitle(0, "earlier words", 0.0, 1.0, true, false, std::nullopt, false);
    vm->createRecordFile(fileId, StreamSource::app, false, QStringLiteral(".caf"));
    vm->winMode = RecordWinMode::tiny;
    // The tiny panel shows the last rows of the task before.
    vm->tinyViewSessionRows = ObjectStore::objects<RSubtitle>(Query().where(QStringLiteral("taskId"), liveTask));
    ASSERT_FALSE(vm->tinyViewSessionRows.isEmpty());
    vm->autoCreateSnapshot(fileId);
    // The tiny panel's captions begin again with the snapshot's own rows.
    EXPECT_TRUE(vm->tinyViewSessionRows.isEmpty());
    ASSERT_NE(vm->task.taskId, liveTask);
    const QString name = ObjectStore::object<RTask>(vm->task.taskId)->snapshotName;
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^Rec-\\d{4}-\\d{4} #%1$").arg(fileId)).match(name).hasMatch())
        << name.toStdString();
    EXPECT_EQ(ObjectStore::object<RFile>(fileId)->taskId, vm->task.taskId);
    EXPECT_EQ(vm->showToastStringTiny, QStringLiteral(u"📥 ") + Texts::textSaveTo() + " " + name);
    EXPECT_TRUE(vm->showToastTiny);
    // The recording starts the snapshot's rows; the earlier ones stay where they were.
    vm->maxStreamSubtitleOid();
    EXPECT_EQ(vm->startOid, 1);
    EXPECT_EQ(ObjectStore::count<RSubtitle>(Query().where(QStringLiteral("taskId"), liveTask)), 1);

    // The window's name, when there is one, names the snapshot.
    vm->saveStreamSubtitle(0, "words of the second recording", 0.0, 1.0, true, false, std::nullopt, false);
    vm->recordWinName = QStringLiteral("Weekly call");
    vm->autoCreateSnapshot(fileId + 1);
    EXPECT_EQ(ObjectStore::object<RTask>(vm->task.taskId)->snapshotName, "Weekly call");
}
