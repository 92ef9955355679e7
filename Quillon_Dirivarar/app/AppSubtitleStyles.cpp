// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AppSubtitleStyles.h"

#include "app/AppEditorWin.h"
#include "editor/EditorPlayer.h"
#include "editor/TaskEditorViewModel.h"
#include "editorwin/ProjectEditorSession.h"
#include "editorwin/bars/InspectorTabs.h"
#include "editorwin/views/ProjectEditorWin.h"
#include "platform/settings/SettingsStore.h"
#include "playerwin/views/QuickSubtitleView.h"
#include "settings/SettingsKeys_Export.h"
#include "velkkit/MacOSKit.h"

#include <QApplication>
#include <QColorDialog>
#include <QTimer>

// Keeps the subtitles shown in open project editors in step with their style settings. Style
// panels ask for a full refresh through their services, which rewrites the preview subtitles and
// then updates the player; changes to the burned-in style settings trigger a lighter pass that
// only restyles players. Both passes find their editors by walking the application's widgets at
// the moment they run, so no list of windows has to be maintained. Lending the styles installs the
// setting listeners and the inspector panel together.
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
        // The second pass comes 300 ms after the first and looks the windows up again, so an
        // editor closed in between is simply not found.
        QTimer::singleShot(300, QApplication::instance(), [] { refreshPreviewSubtitlesInEditorWindows(); });
    };
    services.alert = [](const QString& message) { MacOSKit::showAlert(QString(), message); };
    services.confirm = [](const QString& question) { return MacOSKit::confirm(question); };
    services.chooseColour = [](const QColor& initial) -> std::optional<QColor> {
        const QColor chosen =
            QColorDialog::getColor(initial, QApplication::activeWindow(), QString(), QColorDialog::ShowAlphaChannel);
        // QColorDialog returns an invalid colour when the user cancels; it becomes nullopt so that
        // the caller can tell a cancel from a choice.
        if (!chosen.isValid())
            return std::nullopt;
        return chosen;
    };
    return services;
}

namespace {

// The editors' previews lay SRT rows out in the burned-in style: a change of
// it, from the burn window or anywhere, restyles their players once the
// writes of that turn of the event loop are done (typing a size writes each digit).
void restylePreviewsOnBurnedStyleChanges() {
    // Static because the flag is shared by all the listeners below and must outlive this call.
    // Typing 24 may write 2 and then 24: the first write queues a pass, the second finds the flag
    // set and returns, and one restyle reads the final value.
    static bool pending = false;
    const auto restyle = [] {
        if (pending)
            return;
        pending = true;
        QTimer::singleShot(0, QApplication::instance(), [] {
            // Cleared before the walk, so a setting changed during the restyle queues another pass
            // instead of being lost.
            pending = false;
            for (QWidget* widget : QApplication::allWidgets())
                if (auto* win = qobject_cast<ProjectEditorWin*>(widget))
                    if (TaskEditorViewModel* editor = win->session().taskEditor())
                        if (EditorPlayer* player = editor->player())
                            player->refreshSubtitleStyle();
        });
    };
    using namespace SettingsKey;
    QObject* context = QApplication::instance();
    SettingsViewBinding(export_st_font_size).onChange(context, restyle);
    SettingsViewBinding(export_st_border_width).onChange(context, restyle);
    SettingsViewBinding(export_st_font_bold).onChange(context, restyle);
    SettingsViewBinding(export_st_font_italic).onChange(context, restyle);
    SettingsViewBinding(export_st_font_spacing).onChange(context, restyle);
    SettingsViewBinding(export_st_margin_bottom).onChange(context, restyle);
    SettingsViewBinding(export_font_name).onChange(context, restyle);
}

} // namespace

void lendSubtitleStyles(AppEditorWin& editors) {
    restylePreviewsOnBurnedStyleChanges();
    editors.addInspectorPanel(
        [](TaskEditorViewModel& editor, MPlayerViewModel*, InspectorViewObject tab, QWidget* parent) -> QWidget* {
            // The factory is asked about other tabs too; nullptr says that this panel does not
            // serve them.
            if (tab != InspectorViewObject::subtitleStyle)
                return nullptr;
            return new QuickSubtitleView(editor, subtitleStyleServices(), parent);
        });
}
