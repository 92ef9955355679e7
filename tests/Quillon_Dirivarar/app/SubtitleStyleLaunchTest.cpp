// SPDX-License-Identifier: GPL-3.0-or-later
// The inspector's subtitle-style tab of an editor the application opened,
// through its own wiring: the tab shows the SRT panel, a scale step rewrites
// the preview file and reaches the player's mpv, the shell's refresh reaches
// every open editor, and switching to ASS swaps the editor and the file.
#include "Quillon_Dirivarar/app/AppSessionFixture.h"
#include "Quillon_Dirivarar/media/MediaFixtures.h"

#include "app/AppEditorWin.h"
#include "data/RProject.h"
#include "data/RTask.h"
#include "editor/TaskEditorViewModel.h"
#include "editorwin/ProjectEditorSession.h"
#include "editorwin/bars/InspectorTabs.h"
#include "editorwin/views/ProjectEditorWin.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "player/MPVController.h"
#include "player/MPlayerViewModel.h"
#include "player/MpvNames.h"
#include "player/PlayerCore.h"
#include "playerwin/views/ASSStyleEmbedView.h"
#include "playerwin/views/MPlayerFontScaleChangeView.h"
#include "playerwin/views/QuickSubtitleView.h"
#include "playerwin/views/SRTStyleEmbedView.h"
#include "playerwin/views/StepperRow.h"
#include "settings/SettingsKeys_Editor.h"
#include "settings/SettingsKeys_Export.h"
#include "shell/ShellState.h"
#include "shell/views/EditorTabHost.h"
#include "shell/views/MainWin.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTest>
#include <QToolButton>

namespace {

class SubtitleStyleLaunchTest : public AppSessionTest {};

TEST_F(SubtitleStyleLaunchTest, TheTabStylesThePreviewOfTheOpenEditor) {
    SettingsStore::write(SettingsKey::embed_st_font_scale, 1.0);
    SettingsStore::write(SettingsKey::embed_st_font_size_fixed, false);
    SettingsStore::write(SettingsKey::previewer_subtitle_style, PreviewerSubtitleStyle::srt);
    const QString projectId = addTranscribedProject(QStringLiteral("styled"));
    static MediaFixtures media;
    const QString video = media.make(
        QStringLiteral("styled.mp4"),
        {QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
         QStringLiteral("testsrc=size=320x240:rate=25"), QStringLiteral("-f"), QStringLiteral("lavfi"),
         QStringLiteral("-i"), QStringLiteral("sine=frequency=440"), QStringLiteral("-t"), QStringLiteral("3"),
         QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p"), QStringLiteral("-shortest")});
    ObjectStore::write([&](WriteTxn& t) {
        auto project = ObjectStore::object<RProject>(projectId);
        project->fileName = QStringLiteral("styled.mp4");
        project->fileUrl = QUrl::fromLocalFile(video).toString();
        t.update(*project);
    });
    const auto project = ObjectStore::object<RProject>(projectId);
    const auto task = ObjectStore::object<RTask>(projectId + QStringLiteral("-task"));
    ASSERT_TRUE(project && task);
    session().editors().open(*project, *task, false, std::nullopt);
    EditorTabHost* tabs = session().mainWindow().tabHost();
    ASSERT_TRUE(QTest::qWaitFor([&] { return tabs->page(projectId) != nullptr; }, 30000));
    auto* win = qobject_cast<ProjectEditorWin*>(tabs->page(projectId));
    ASSERT_TRUE(win);
    TaskEditorViewModel* editor = win->session().taskEditor();
    ASSERT_TRUE(editor);
    editor->inspectorView = InspectorViewObject::subtitleStyle;
    emit editor->changed();
    ASSERT_TRUE(QTest::qWaitFor([&] { return win->findChild<QuickSubtitleView*>() != nullptr; }, 15000));
    auto* tab = win->findChild<QuickSubtitleView*>();
    ASSERT_TRUE(qobject_cast<SRTStyleEmbedView*>(tab->styleEditor()));

    // A scale step: stored, the preview file rewritten, and mpv told.
    const QString srt = QDir(project->projectFolder()).filePath(QStringLiteral("sub1.srt"));
    const qint64 before = editor->exportSRTToProjectSandboxCount;
    auto* scale = tab->styleEditor()->findChild<MPlayerFontScaleChangeView*>();
    ASSERT_TRUE(scale);
    scale->row()->plusButton()->click();
    EXPECT_EQ(SettingsStore::read(SettingsKey::embed_st_font_scale), 1.1);
    EXPECT_EQ(editor->exportSRTToProjectSandboxCount, before + 1);
    EXPECT_TRUE(QFileInfo::exists(srt));
    if (MPlayerViewModel* player = win->session().player()) {
        EXPECT_NEAR(player->player().mpv().getDouble(MpvName::subScale), 1.1, 1e-6);
    }

    // The shell's refresh (keys, other windows) reaches the open editor now and 0.3 s later.
    session().shell().schedulePreviewSubtitlesRefresh();
    EXPECT_GE(editor->exportSRTToProjectSandboxCount, before + 2);
    EXPECT_TRUE(QTest::qWaitFor([&] { return editor->exportSRTToProjectSandboxCount >= before + 3; }, 15000));

    // ASS: the editor below swaps, and the preview is written as the ASS script.
    tab->styleButton(true)->click();
    QApplication::processEvents();
    EXPECT_TRUE(qobject_cast<ASSStyleEmbedView*>(tab->styleEditor()));
    EXPECT_TRUE(QFileInfo::exists(QDir(project->projectFolder()).filePath(QStringLiteral("ass1.ass"))));
    tab->styleButton(false)->click();
    QApplication::processEvents();
    SettingsStore::write(SettingsKey::embed_st_font_scale, 1.0);
}

} // namespace
