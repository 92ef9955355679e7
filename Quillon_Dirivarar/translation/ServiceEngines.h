// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "translation/RowTranslator.h"

#include <QUrl>

#include <optional>

class LLMChatOllama;
class LLMGlobalVM;
class QNetworkAccessManager;

// The two services whose addresses are not settings; tests point them at a
// loopback server.
struct ServiceHosts {
    QUrl googleWeb;
    QUrl googleCloud;
    static ServiceHosts defaults();
};

// The runs of the service engines (DeepL, Google Cloud, the Google web page,
// Microsoft, the three LLM slots): each run's client made from the settings
// as they are when it starts, its pacing and its target column.
class ServiceEngines {
public:
    ServiceEngines(QNetworkAccessManager& network, LLMGlobalVM* global, LLMChatOllama* ollama,
                   ServiceHosts hosts = ServiceHosts::defaults());

    // None for engines that are not served here.
    std::optional<EngineSetup> setup(const EngineRequest& request) const;

    // The context rows of an LLM run: the project's rows in cue order, the
    // last gpt_max_subtitles of them when that is above 0.
    static QList<RSubtitle> contextRows(const RProject& project);

private:
    QNetworkAccessManager& m_network;
    LLMGlobalVM* m_global;
    LLMChatOllama* m_ollama;
    ServiceHosts m_hosts;
};
