// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AppQuickPreview.h"

#include "app/AppEditorWin.h"
#include "app/AppPlayer.h"

#include "editor/TaskEditorViewModel.h"
#include "pipeline/GlobalViewModel.h"
#include "player/MPlayerViewModel.h"
#include "player/PlayerCore.h"
#include "playerwin/QuickPlayControlViewModels.h"
#include "playerwin/views/QuickPreviewWin.h"
#include "shell/ShellState.h"

#include <QPointer>
#include <QWidget>

// Gives the shell a maker that builds one quick player per request, wired to the editors, the
// shell and the player pool. Each call fills a QuickPlayerServices with callbacks, moves it into a
// new QuickPlayControlViewModels and returns that to the shell, which then owns it. The editors,
// the shell and the player are captured by reference, so they must outlive the maker and every
// callback it hands out. The last step runs the other way: it gives the editors the means to drop
// the quick players.
void lendQuickPreview(AppEditorWin& editors, ShellState& shell, AppPlayer& player, RemoteImageCache* images) {
    QuickPreviewServices window;
    window.images = images;
    window.stepSubtitleSize = [&shell](bool bigger) {
        if (bigger)
            shell.increaseEmbeddedSubtitleFontSize();
        else
            shell.decreaseEmbeddedSubtitleFontSize();
    };
    // `window` is captured by value here and again in openWindow, because the maker runs long
    // after this function has returned. The image cache inside it is still a bare pointer and has
    // to live as long.
    shell.setQuickPlayerMaker([&editors, &shell, &player, window](const RProject& project) {
        QuickPlayerServices services{editors.services().session.project, editors, editors.neighbours()};
        services.createTask = [&shell](const RProject& p) { return shell.global().createEmptyTaskForEditor(p); };
        services.makePlayer = [&player](const std::optional<QUrl>& media, const std::optional<QUrl>& fallback,
                                        TaskEditorViewModel& editor, double startSeconds) {
            return std::make_unique<MPlayerViewModel>(player.pool, media, fallback, &editor,
                                                      MPlayerPlace::quickPlayer, true, startSeconds);
        };
        services.openWindow = [window](QuickPlayControlViewModels& bundle) -> QObject* {
            auto* win = new QuickPreviewWin(bundle, window);
            win->show();
            return win;
        };
        services.bringToFront = [](QObject* win) {
            // The cast gives null for a null object as well as for one that is no widget, so in
            // both cases nothing happens.
            if (auto* widget = qobject_cast<QWidget*>(win)) {
                // In front, best effort: window managers may refuse.
                widget->raise();
                widget->activateWindow();
            }
        };
        services.closeWindow = [](QObject* win) {
            if (auto* widget = qobject_cast<QWidget*>(win))
                widget->close();
        };
        services.stopPlayer = [](MPlayerViewModel& quick) { quick.player().stop(); };
        // The shell got ownership from the maker, so the bundle is released there, by its address.
        services.release = [&shell](QuickPlayControlViewModels& bundle) { shell.releaseQuickPlayerViewModels(&bundle); };
        services.trackOnce = [&editors](const QString& event) { editors.trackEvent(event, true); };
        return std::unique_ptr<QuickPlayer>(std::make_unique<QuickPlayControlViewModels>(std::move(services),
                                                                                         project.projectId));
    });
    // The quick player borrows the editors' services: it goes before them.
    editors.closeQuickPreview = [&shell] { shell.dropQuickPlayers(); };
}
