// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class AppPrefs;
class QWidget;
class LLMChatOllama;
class LLMGlobalVM;
class MTrack;
class QNetworkAccessManager;

// The translation preferences with the engines' settings panes: registers the
// translation pane again, now with the section factory that makes each
// switched-on engine's pane over the launch's network manager, LLM request
// log, Ollama back end, preferences state and analytics. Called once the LLM
// core is made; everything lent outlives the preferences window.
void registerTranslationPanes(AppPrefs& prefs, QNetworkAccessManager& network, LLMGlobalVM& llm, LLMChatOllama& ollama,
                              MTrack& track, std::function<QWidget*(QWidget* parent)> selectorPreview = {});
