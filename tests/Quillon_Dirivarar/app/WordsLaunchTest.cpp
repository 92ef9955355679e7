// SPDX-License-Identifier: GPL-3.0-or-later
// The questions the program asks as the launch wires them, in the interface
// language: each heads with the question itself, in bold, under the question
// icon, with no word of its kind ("Warning") above it nor a bare name in its
// place; and the program asks each through the kit's questions, whose every
// function the kit's own test walks. A failure is told alike on each road to
// it: a live Start with no sound server says what the caption panel says. The
// State column's running time says that it is the time left.
#include "Quillon_Dirivarar/app/AppSessionFixture.h"

#include "app/AppPipeline.h"
#include "app/AppSession.h"
#include "app/AppRecording.h"
#include "app/AppWatch.h"
#include "data/RProject.h"
#include "data/RTask.h"
#include "recording/RecordSessionRegistry.h"
#include "recording/RecordViewModel.h"
#include "shell/ShellState.h"
#include "data/RMonitorFolder.h"
#include "data/RProjectPreset.h"
#include "platform/objectstore/ObjectStore.h"
#include "presets/PresetStore.h"
#include "texts/InterfaceLanguage.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"
#include "velkkit/NumberText.h"
#include "velkkit/UIDKit.h"
#include "velkkit/VelkAlert.h"
#include "watch/MonitorFolderGlobalViewModel.h"
#include "watch/WatchPaths.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

namespace {

struct Asked {
    QString heading;
    QString details;
    AlertStyle style = AlertStyle::warning;
};

class WordsLaunchTest : public AppSessionTest {
protected:
    // Runs what asks, answering No, and gives each question it asked.
    static QList<Asked> asked(const std::function<void()>& ask) {
        ModalCloser closer(false);
        QList<Asked> seen;
        closer.setInspector([&](QWidget* modal) {
            if (auto* alert = qobject_cast<VelkAlert*>(modal))
                seen << Asked{alert->messageText(), alert->informativeText(), alert->alertStyle()};
        });
        ask();
        (void)QTest::qWaitFor([&] { return !seen.isEmpty(); }, 10000);
        return seen;
    }

    static void expectHeadedByTheQuestion(const QList<Asked>& seen, const QString& question, const char* what) {
        const QString language = InterfaceLanguage::inForce();
        ASSERT_EQ(seen.size(), 1) << what << " (" << language.toStdString() << ")";
        const Asked& one = seen.first();
        EXPECT_EQ(one.heading, question) << what << " (" << language.toStdString() << ")";
        for (const QString& kind : {MText::sysWarnning(), MText::sysAreYouSure(), MText::sysError()})
            EXPECT_NE(one.heading, kind) << what;
        EXPECT_TRUE(one.details.isEmpty()) << what << ": " << one.details.toStdString();
        EXPECT_EQ(one.style, AlertStyle::question) << what;
    }
};

// A person's preset and a watched folder, each deleted: the question names
// what it deletes, as a question, in the language.
TEST_F(WordsLaunchTest, EveryDeleteQuestionAsksAboutWhatItDeletes) {
    const QString source = addTranscribedProject(QStringLiteral("l'été Frage"));
    PresetStore& presets = session().pipeline().presets();
    const auto preset = presets.createPreset(source, QStringLiteral("Interviews l'été"), false);
    ASSERT_TRUE(preset);
    expectHeadedByTheQuestion(asked([&] { EXPECT_FALSE(presets.deletePreset(*preset)); }),
                              Texts::textDelete1().arg(QStringLiteral("Interviews l'été")), "the preset's deletion");

    QTemporaryDir dir;
    const QString in = QDir(dir.path()).filePath(QStringLiteral("Aufnahmen ü"));
    QDir().mkpath(in);
    RMonitorFolder folder;
    folder.folderId = UIDKit::dateId();
    folder.folderUrl = QUrl::fromLocalFile(in).toString();
    ObjectStore::write([&](WriteTxn& t) { t.add(folder); });
    MonitorFolderGlobalViewModel& control = session().watch().control();
    control.reloadMonitorFolders();
    control.setSelectionMonitorFolder(folder.folderId);
    expectHeadedByTheQuestion(asked([&] { control.deleteSelectedMonitorFolder(); }),
                              Texts::textDelete1().arg(WatchPaths::displayPath(folder.folderUrl)),
                              "the watched folder's deletion");
    EXPECT_TRUE(ObjectStore::object<RMonitorFolder>(folder.folderId)) << "answered No, it stays";
}

// With no sound server (the test's own runtime folder holds none), the live
// Start of a microphone project fails as the caption panel's button says it,
// in the language and under the error icon: not a device left to choose.
TEST_F(WordsLaunchTest, ALiveStartWithNoSoundServerSaysSoAsTheCaptionPanelDoes) {
    const qsizetype before = ObjectStore::objects<RProject>().size();
    session().shell().createNamedLiveProject();
    std::optional<RProject> live;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            for (const RProject& p : ObjectStore::objects<RProject>())
                if (p.fileKind == ProjectFileKind::stream && p.state != ProjectState::deleted)
                    live = p;
            return live && ObjectStore::objects<RProject>().size() > before;
        },
        10000));
    ObjectStore::write([&](WriteTxn& t) {
        t.modify<RProject>(live->projectId, [](RProject& p) {
            p.recordSource = RecordSource::mic;
            p.recordMicDeviceName.clear();
        });
    });
    const auto vm = session().recording().registry().modelFor(*ObjectStore::object<RProject>(live->projectId));
    ASSERT_TRUE(vm);
    ModalCloser closer(true);
    vm->startStream();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !closer.alertTexts().isEmpty(); }, 10000));
    EXPECT_EQ(closer.alertTexts().join(u'|'), Texts::textTheSoundServerPulseAudioOrPipeWireCannotBeRe())
        << InterfaceLanguage::inForce().toStdString();
    EXPECT_TRUE(closer.alertsNotTellingAFailure().isEmpty()) << closer.alertTexts().join(u'|').toStdString();
    EXPECT_NE(vm->streamState(), StreamState::capturing);
}

// A run's remaining time beside its percentage reads as the time left, in
// the language ("noch 33s", "残り 33s"), not as a bare "33s".
TEST_F(WordsLaunchTest, TheRunningTimeInTheStateColumnReadsAsTheTimeLeft) {
    const QString projectId = addTranscribedProject(QStringLiteral("l'été Zeit"));
    const QString taskId = projectId + QStringLiteral("-task");
    ObjectStore::write([&](WriteTxn& t) {
        t.modify<RTask>(taskId, [](RTask& task) {
            task.state = TaskState::processing;
            task.currentPrecent = 0.42f;
            task.currentRemainTime = 33.0;
        });
    });
    const QString left = Texts::text1Left().arg(Double::hmsDurationText(33.0, UnitsStyle::abbreviated));
    EXPECT_TRUE(QTest::qWaitFor([&] { return shownState(projectId).contains(left); }, 10000))
        << InterfaceLanguage::inForce().toStdString() << ": " << shownState(projectId).toStdString();
    ObjectStore::write([&](WriteTxn& t) {
        t.modify<RTask>(taskId, [](RTask& task) {
            task.state = TaskState::finished;
            task.currentRemainTime.reset();
        });
    });
}

} // namespace
