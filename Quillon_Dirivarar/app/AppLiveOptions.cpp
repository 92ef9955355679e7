// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AppLiveOptions.h"

#include "app/AppModels.h"
#include "app/AppPresetViews.h"
#include "app/AppRecording.h"
#include "app/AppTranslation.h"
#include "prefs/PrefPanes.h"
#include "recognizers/views/ModelAppleLangPickerViewStreamOption.h"
#include "recording/views/StreamControlOptionsView.h"
#include "shell/views/MWinKit.h"

// Gathers what the model, preset and translation objects offer into one set of hooks for the
// recording options, then gives the presets a way back to the recording's own options. The
// recording, the models and the windows are captured by reference and must live as long as these
// callbacks. Whether the dictionary and the translation are available is read once, here, so the
// panes and the translation chooser have to be in place before the call.
void lendLiveOptions(AppRecording& recording, AppModels& models, AppPresetViews& presets, AppTranslation& translation,
                     MWinKit& windows, const PrefPaneRegistry& panes) {
    const ModelEngineSelectorView::Options selector = models.selectorOptions(windows, panes);
    StreamOptionsHooks hooks;
    hooks.presetRow = presets.streamPresetRow();
    hooks.pickers = &models.pickers;
    hooks.systemRecognizerInstalled = selector.systemRecognizerInstalled;
    hooks.systemRecognizerLanguage = [&models](const QString& projectId, std::function<bool()> isLocked,
                                               QWidget* parent) -> QWidget* {
        return new ModelAppleLangPickerViewStreamOption(projectId, models.locales, std::move(isLocked), parent);
    };
    hooks.openWhisperModels = selector.openWhisperModels;
    hooks.language.openPreferences = selector.openPreferences;
    hooks.language.openRecognizerModels = selector.openRecognizerModels;
    hooks.language.dictionaryAvailable = selector.dictionaryAvailable;
    hooks.language.translationAvailable = selector.translationAvailable;
    const auto openPane = [&windows](const QString& pane) { windows.showPrefWinNew(pane, true); };
    hooks.translation = translation.chooserHooks(openPane);
    // Left empty while the opener knows no preferences window, whereas the translation chooser
    // gets its opener in either case.
    if (windows.knows(MWinKit::Window::preferences))
        hooks.openPreferences = openPane;
    recording.setOptionsHooks(hooks);
    presets.streamSelector = [&recording](const QString& projectId, QWidget* parent) {
        return recording.makePresetEditorOptions(projectId, parent);
    };
}
