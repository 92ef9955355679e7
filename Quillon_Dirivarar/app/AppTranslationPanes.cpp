// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AppTranslationPanes.h"

#include "app/AppPrefs.h"
#include "prefs/views/PrefTranslateView.h"
#include "shell/MTrack.h"
#include "translation/views/TranslateServicePanes.h"

// Registers a factory for the translation preferences pane and builds nothing until that pane is
// opened. The factory keeps references to the preferences, network, LLM objects and tracker, so
// these must live as long as it can be called.
void registerTranslationPanes(AppPrefs& prefs, QNetworkAccessManager& network, LLMGlobalVM& llm, LLMChatOllama& ollama,
                              MTrack& track, std::function<QWidget*(QWidget* parent)> selectorPreview) {
    prefs.panes().add(PrefPaneId::translation, [&prefs, &network, &llm, &ollama, &track,
                                                selectorPreview = std::move(selectorPreview)](QWidget* parent) {
        TranslatePaneHooks hooks;
        hooks.network = &network;
        hooks.llm = &llm;
        hooks.ollama = &ollama;
        hooks.prefs = &prefs.viewModel();
        hooks.track = [&track](const QString& event) { track.track(event); };
        // The section maker holds its own copy of the hooks, because the local one is gone once
        // this factory returns.
        return new PrefTranslateView(
            [hooks](const QString& switchName, QWidget* sectionParent) {
                return makeTranslationPane(switchName, hooks, sectionParent);
            },
            parent, selectorPreview);
    });
}
