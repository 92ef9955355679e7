// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

struct AppModels;
class AppPresetViews;
class AppRecording;
class AppTranslation;
class MWinKit;
class PrefPaneRegistry;

// Lends the live options what they show of the other views: the live preset
// row, the model and language pickers with their ways to the preferences,
// the translation chooser, and the live presets' editor in the presets pane.
void lendLiveOptions(AppRecording& recording, AppModels& models, AppPresetViews& presets, AppTranslation& translation,
                     MWinKit& windows, const PrefPaneRegistry& panes);
