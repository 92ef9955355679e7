// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AppPresetViews.h"

#include "app/AppModels.h"
#include "models/views/ModelEngineSelectorView.h"
#include "prefs/PrefPanes.h"
#include "presets/views/PrefPresetView.h"
#include "presets/views/PresetOptionView.h"
#include "shell/MTrack.h"
#include "shell/views/MWinKit.h"
#include "velkkit/MacOSKit.h"
#include "velkkit/VelkApp.h"

#include <QApplication>
#include <QInputDialog>

namespace {

// The name of a new preset, asked in a dialog over the active window.
std::optional<QString> askName(const QString& title, const QString& message, const QString& text) {
    bool ok = false;
    const QString typed =
        QInputDialog::getText(QApplication::activeWindow(), title, message, QLineEdit::Normal, text, &ok);
    // The flag tells a cancelled dialog from an empty name: Cancel gives no value, while OK on an
    // empty field gives an empty string.
    if (!ok)
        return std::nullopt;
    return typed;
}

} // namespace

// The window opener and the pane registry are not known yet and stay null until attach(). The
// methods that use them check for that.
AppPresetViews::AppPresetViews(PresetStore& store, GlobalViewModel& global, AppModels& models, MTrack& track)
    : m_store(store), m_global(global), m_models(models), m_track(track) {}

QWidget* AppPresetViews::makeEditorSelector(const QString& projectId, QWidget* parent) {
    // Before attach() there is nothing to build the project selector's options from, so the
    // defaults are used.
    ModelEngineSelectorView::Options options =
        m_windows && m_panes ? m_models.selectorOptions(*m_windows, *m_panes) : ModelEngineSelectorView::Options();
    // The editor edits the preset itself: no preset row inside it.
    options.isShowPresetSelector = false;
    // Cleared after selectorOptions() has filled the options, so that a row set there cannot come
    // through.
    options.presetRow = nullptr;
    return new ModelEngineSelectorView(projectId, m_global, std::move(options), parent);
}

// The builder runs when the pane is made, not here, so streamSelector may still be assigned after
// this call. If it is empty by then, the hook keeps its default.
void AppPresetViews::attach(MWinKit& windows, PrefPaneRegistry& panes) {
    m_windows = &windows;
    m_panes = &panes;
    panes.add(PrefPaneId::presets, [this](QWidget* parent) {
        PresetListView::Hooks hooks;
        hooks.showAlert = [](const QString& message) { MacOSKit::showFailure(QString(), message); };
        hooks.makeSelector = [this](const QString& projectId, QWidget* selectorParent) {
            return makeEditorSelector(projectId, selectorParent);
        };
        if (streamSelector)
            hooks.makeStreamSelector = streamSelector;
        return new PrefPresetView(m_store, std::move(hooks), VelkApp::startupCountAtLaunch(), parent);
    });
}

std::function<QWidget*(const QString& projectId, QWidget* parent)> AppPresetViews::presetRow() {
    return presetRowOf(PresetFileKind::project);
}

std::function<QWidget*(const QString& projectId, QWidget* parent)> AppPresetViews::streamPresetRow() {
    return presetRowOf(PresetFileKind::stream);
}

// Returns a factory, not a widget. The kind is fixed now, but the check for the presets pane runs
// each time a row is made: a row made before attach() gets no hook to open the pane, while a later
// row from the same factory does.
std::function<QWidget*(const QString& projectId, QWidget* parent)> AppPresetViews::presetRowOf(PresetFileKind kind) {
    return [this, kind](const QString& projectId, QWidget* parent) -> QWidget* {
        PresetOptionView::Hooks hooks;
        hooks.promptName = askName;
        hooks.track = [this](const QString& event) { m_track.track(event); };
        // The null checks come before the calls through each pointer, and the hook is set only if
        // both the window and its pane are registered.
        if (m_windows && m_windows->knows(MWinKit::Window::preferences) && m_panes &&
            m_panes->contains(PrefPaneId::presets))
            hooks.openPresetsPane = [windows = m_windows] { windows->showPrefWinNew(PrefPaneId::presets, true); };
        return new PresetOptionView(m_store, projectId, kind, std::move(hooks), parent);
    };
}
