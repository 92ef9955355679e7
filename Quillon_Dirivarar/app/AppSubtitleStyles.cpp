// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AppSubtitleStyles.h"

#include "app/AppEditorWin.h"
#include "editor/EditorPlayer.h"
#include "editor/TaskEditorViewModel.h"
#include "editorwin/ProjectEditorSession.h"
#include "editorwin/bars/InspectorTabs.h"
#include "editorwin/views/ProjectEditorWin.h"
#include "playerwin/views/QuickSubtitleView.h"
#include "velkkit/MacOSKit.h"

#include <QApplication>
#include <QColorDialog>
#include <QTimer>

void refreshPreviewSubtitlesInEditorWindows() {
    for (QWidget* widget : QApplication::allWidgets()) {
        auto* win = qobject_cast<ProjectEditorWin*>(widget);
        TaskEditorViewModel* editor = win ? win->session().taskEditor() : nullptr;
        if (!editor)
            continue;
        editor->exportPreviewSubtitles();
        if (EditorPlayer* player = editor->player()) {
            if (player->shownSubtitleTrack() == 100)
                player->reloadProjectSubtitleTrack();
            player->refreshSubtitleStyle();
        }
    }
}

StylePanelServices subtitleStyleServices() {
    StylePanelServices services;
    services.refreshNow = [] { refreshPreviewSubtitlesInEditorWindows(); };
    services.refreshTwice = [] {
        refreshPreviewSubtitlesInEditorWindows();
        QTimer::singleShot(300, QApplication::instance(), [] { refreshPreviewSubtitlesInEditorWindows(); });
    };
    services.alert = [](const QString& message) { MacOSKit::showAlert(QString(), message); };
    services.confirm = [](const QString& question) { return MacOSKit::confirm(question); };
    services.chooseColour = [](const QColor& initial) -> std::optional<QColor> {
        const QColor chosen =
            QColorDialog::getColor(initial, QApplication::activeWindow(), QString(), QColorDialog::ShowAlphaChannel);
        if (!chosen.isValid())
            return std::nullopt;
        return chosen;
    };
    return services;
}

void lendSubtitleStyles(AppEditorWin& editors) {
    editors.addInspectorPanel(
        [](TaskEditorViewModel& editor, MPlayerViewModel*, InspectorViewObject tab, QWidget* parent) -> QWidget* {
            if (tab != InspectorViewObject::subtitleStyle)
                return nullptr;
            return new QuickSubtitleView(editor, subtitleStyleServices(), parent);
        });
}
