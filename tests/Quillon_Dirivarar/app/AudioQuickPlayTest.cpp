// SPDX-License-Identifier: GPL-3.0-or-later
// The quick play of a project's extracted audio, as the launch wires it: the
// button of the options column's audio row shows the file in the application's
// preview window, which plays it on a core of the application's player pool.
#include "Quillon_Dirivarar/app/AppSessionFixture.h"

#include "app/AppModels.h"
#include "models/views/ModelEngineAudioView.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "player/MPlayerViewModel.h"
#include "player/MPreference.h"
#include "player/PlayerCore.h"
#include "player/views/FilePreviewWin.h"
#include "shell/ShellState.h"
#include "shell/views/EditorTabHost.h"
#include "shell/views/MainWin.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QToolButton>

namespace {

class AudioQuickPlayTest : public AppSessionTest {
protected:
    static FilePreviewWin* previewWindow() {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* window = qobject_cast<FilePreviewWin*>(widget))
                return window;
        return nullptr;
    }
    // The audio row of the project's options, once the column shows it with its play button.
    static ModelEngineAudioView* audioRow() {
        ModelEngineAudioView* shown = nullptr;
        (void)QTest::qWaitFor(
            [&] {
                for (auto* row : session().mainWindow().findChildren<ModelEngineAudioView*>())
                    if (row->isVisible() && row->playButton())
                        shown = row;
                return shown != nullptr;
            },
            // Generous: on a loaded two-core machine the selector is rebuilt late.
            15000);
        return shown;
    }
};

TEST_F(AudioQuickPlayTest, ThePlayButtonShowsTheExtractedAudioInThePreviewWindow) {
    const QString id = addTranscribedProject(QStringLiteral("quick-play"));
    const auto project = ObjectStore::object<RProject>(id);
    ASSERT_TRUE(project && project->audioWavPath());
    project->makeProjectFolder();
    const QString wav = *project->audioWavPath();
    ASSERT_TRUE(QFile::copy(makeTone(QStringLiteral("quick-play extracted.wav")), wav));
    session().mainWindow().tabHost()->setCurrentIndex(0);
    session().shell().setProjectOptionsSidebarShow(true);
    session().shell().setSelection({});
    QCoreApplication::processEvents();
    session().shell().setSelection({id});
    ModelEngineAudioView* row = audioRow();
    ASSERT_TRUE(row);

    // This machine has no sound server and no display-sleep inhibitor: the
    // player plays without sound and says nothing about the display.
    SettingsStore::write(MPreference::suppressCannotPreventDisplaySleep, true);
    row->playButton()->click();
    FilePreviewWin* window = previewWindow();
    ASSERT_TRUE(window) << "no preview window";
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->fileURL(), QUrl::fromLocalFile(wav));
    EXPECT_EQ(window->windowTitle(), QFileInfo(wav).fileName());
    ASSERT_EQ(window->kind(), FilePreviewWin::Kind::media);
    ASSERT_TRUE(window->player());
    PlayerCore& core = window->player()->player();
    EXPECT_EQ(core.lastPlayerUrl, QUrl::fromLocalFile(wav));

    // The next file, through the same hook: the same window, its player let go.
    const QString text = QFileInfo(wav).dir().filePath(QStringLiteral("quick-play.srt"));
    QFile srt(text);
    ASSERT_TRUE(srt.open(QIODevice::WriteOnly));
    srt.write("1\n00:00:00,000 --> 00:00:01,000\nhello\n");
    srt.close();
    session().models().audio.play(text);
    EXPECT_EQ(previewWindow(), window);
    int windows = 0;
    for (QWidget* widget : QApplication::topLevelWidgets())
        windows += qobject_cast<FilePreviewWin*>(widget) != nullptr;
    EXPECT_EQ(windows, 1);
    EXPECT_EQ(window->kind(), FilePreviewWin::Kind::text);
    EXPECT_FALSE(window->player());
    EXPECT_TRUE(QTest::qWaitFor([&] { return core.info().isIdle; }, 30000));
    window->close();
}

} // namespace
