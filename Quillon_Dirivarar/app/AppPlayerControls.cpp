// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AppPlayerControls.h"

#include "app/AppEditorWin.h"
#include "app/AppSubtitleStyles.h"

#include "access/FilePermissionFixWin.h"
#include "editorwin/bars/InspectorTabs.h"
#include "playerwin/views/FloatingPreviewWin.h"
#include "playerwin/views/MPVPlayerView.h"
#include "playerwin/views/MPlayerControlBaseOptionsView.h"
#include "playerwin/views/MPlayerControlBox.h"
#include "shell/ShellState.h"
#include "velkkit/MacOSKit.h"

#include <QApplication>
#include <QTimer>

// Fills the editors' view hooks, so that the editor code can ask for player widgets without
// building them itself. One set of video area services is put together first, and the factories
// for the video area and the floating preview each keep a copy of it. The copies still reach the
// shell, the permission services and the file book by reference. The widgets themselves are made
// later, when an editor calls a factory with its own view models.
void lendPlayerControls(AppEditorWin& editors, ShellState& shell, const FilePermissionServices& permissions,
                        const MFileBook& fileBook) {
    VideoAreaServices services;
    services.addBlackVideo = [&shell](const RProject& project, std::function<void()> onDone) {
        shell.prepareVideoForAudioOnlyProject(project, std::move(onDone));
    };
    services.makeMaskVideo = [&shell](const RProject& project) { shell.prepareMaskVideoForSubtitleProject(project); };
    services.cancelMaskVideo = [&shell](const QString& projectId) { shell.cancelMediaJobs(projectId); };
    services.repairFiles = [&permissions, &fileBook](const QList<FixFileItem>& items) {
        FilePermissionFixWin::showOver(items, permissions, fileBook);
    };
    // The player tells only what failed: under the error icon.
    services.showAlert = [](const QString& title, const QString& message) { MacOSKit::showFailure(title, message); };
    services.trackEvent = [&editors](const QString& event) { editors.trackEvent(event, false); };

    EditorWinHooks& hooks = editors.hooks();
    // Captured by value because the local set ends with this function. The copy is taken here, so
    // a service assigned further down would be missing from the video area.
    hooks.makeVideoArea = [services](ProjectEditorViewModel& projectEditor, TaskEditorViewModel& editor,
                                     MPlayerViewModel& player, QWidget* parent) -> QWidget* {
        return new MPVPlayerView(services, projectEditor, editor, player, parent);
    };
    hooks.makeControlBox = [](ProjectEditorViewModel& projectEditor, TaskEditorViewModel& editor,
                              MPlayerViewModel& player, QWidget* parent) -> QWidget* {
        // The player goes before the editor here, the reverse of the hook's own parameter order.
        return new MPlayerControlBox(projectEditor, player, editor, parent);
    };

    editors.makeFloatingPreview = [services](ProjectEditorViewModel& projectEditor, TaskEditorViewModel& editor,
                                             MPlayerViewModel& player) -> QWidget* {
        return new FloatingPreviewWin(services, projectEditor, editor, player);
    };

    editors.addInspectorPanel([](TaskEditorViewModel& editor, MPlayerViewModel* player, InspectorViewObject tab,
                                 QWidget* parent) -> QWidget* {
        // A null result means no panel: the other tabs get none, and neither does an editor
        // without a player, which is dereferenced below.
        if (tab != InspectorViewObject::base || !player)
            return nullptr;
        return new MPlayerControlBaseOptionsView(
            editor, *player,
            [] {
                refreshPreviewSubtitlesInEditorWindows();
                // The second refresh comes 300 ms after the first. Its context is the application
                // rather than the panel, so it still runs if the panel is closed in between.
                QTimer::singleShot(300, QApplication::instance(), [] { refreshPreviewSubtitlesInEditorWindows(); });
            },
            8, parent);
    });
}
