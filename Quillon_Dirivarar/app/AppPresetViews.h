// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "vocab/PersistedEnums.h"

#include <QString>

#include <functional>

struct AppModels;
class GlobalViewModel;
class MTrack;
class MWinKit;
class PrefPaneRegistry;
class PresetStore;
class QWidget;

// The preset views of one run over the launch's preset store: the presets
// pane of the preferences, whose editors show the engine and model selector
// over the preset editing project, and the preset row the selector of every
// project shows.
class AppPresetViews {
public:
    AppPresetViews(PresetStore& store, GlobalViewModel& global, AppModels& models, MTrack& track);
    AppPresetViews(const AppPresetViews&) = delete;
    AppPresetViews& operator=(const AppPresetViews&) = delete;

    // Registers the presets pane and lends the project selectors their
    // preset row, whose manage entry opens that pane.
    void attach(MWinKit& windows, PrefPaneRegistry& panes);

    // The preset row of a file project's selector.
    std::function<QWidget*(const QString& projectId, QWidget* parent)> presetRow();
    // The preset row of a live project's options.
    std::function<QWidget*(const QString& projectId, QWidget* parent)> streamPresetRow();
    // The live options of a live preset's editor, lent by the recording views.
    std::function<QWidget*(const QString& projectId, QWidget* parent)> streamSelector;
    // The engine selector of a preset's editor (no preset row inside).
    std::function<QWidget*(const QString& projectId, QWidget* parent)> selectorFactory() {
        return [this](const QString& projectId, QWidget* parent) { return makeEditorSelector(projectId, parent); };
    }

private:
    std::function<QWidget*(const QString& projectId, QWidget* parent)> presetRowOf(PresetFileKind kind);
    QWidget* makeEditorSelector(const QString& projectId, QWidget* parent);

    PresetStore& m_store;
    GlobalViewModel& m_global;
    AppModels& m_models;
    MTrack& m_track;
    MWinKit* m_windows = nullptr;
    PrefPaneRegistry* m_panes = nullptr;
};
