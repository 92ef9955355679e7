// SPDX-License-Identifier: GPL-3.0-or-later
#include "translation/ServiceEngines.h"

#include "platform/settings/SettingsStore.h"
#include "settings/ServiceSettings.h"
#include "settings/SettingsKeys_LLM.h"
#include "settings/SettingsKeys_Translation.h"
#include "translation/BingTranslator.h"
#include "translation/CloudGoogleTranslate.h"
#include "translation/DeepLClient.h"
#include "translation/GoogleTranslate.h"
#include "translation/GptTranslator.h"

// Turns an engine request into what a run needs: a function that sends one text, the number of
// requests at once, the pause and the target column. Settings are read while setup runs, so a
// change made during a run counts from the next setup. The DeepL, Google and Microsoft engines
// share the pacing settings and write to text1, while the LLM slots bring their own pause and
// column. For those the caller supplies the project and context rows in the request, and
// contextRows gives the rows already cut to the limit.
ServiceHosts ServiceHosts::defaults() {
    return ServiceHosts{GoogleTranslate::kDefaultBaseURL, CloudGoogleTranslate::kDefaultBaseURL};
}

ServiceEngines::ServiceEngines(QNetworkAccessManager& network, LLMGlobalVM* global, LLMChatOllama* ollama,
                               ServiceHosts hosts)
    : m_network(network), m_global(global), m_ollama(ollama), m_hosts(std::move(hosts)) {}

QList<RSubtitle> ServiceEngines::contextRows(const RProject& project) {
    QList<RSubtitle> rows = project.frozenSortedSubtitles();
    const qint64 limit = SettingsStore::read(SettingsKey::gpt_max_subtitles);
    // Keeps the end of the list: with 500 rows and a limit of 200, mid(300) leaves rows 300 to
    // 499. A limit of 0 or less keeps them all.
    if (limit > 0 && rows.size() > limit)
        rows = rows.mid(rows.size() - limit);
    return rows;
}

std::optional<EngineSetup> ServiceEngines::setup(const EngineRequest& request) const {
    // An engine without stored pacing gets the default values. The request is captured by
    // reference, which holds because the lambda is used within this call alone.
    const auto paced = [&](RowTranslator translate) {
        const auto pacing =
            ServiceSettings::translationPacing(request.engine).value_or(ServiceSettings::TranslationPacing{});
        return EngineSetup{std::move(translate), pacing.parallelRequests, pacing.pauseSeconds,
                           TranslateSaveToColumn::text1};
    };
    switch (request.engine) {
    case TransEngine::deepl:
        return paced(DeepLClient::fromSettings().rowTranslator(request.target, m_network));
    case TransEngine::google: {
        CloudGoogleTranslate client(m_network, m_hosts.googleCloud);
        // The key is handed over before the row translator is made from this client.
        client.start(SettingsStore::read(SettingsKey::google_translate_apikey));
        return paced(client.rowTranslator(request.source, request.target));
    }
    case TransEngine::googleWeb:
        return paced(GoogleTranslate::rowTranslator(m_hosts.googleWeb, request.target, m_network));
    case TransEngine::microsoft:
        return paced(
            BingTranslator::rowTranslator(BingConfig::fromSettings(), request.source, request.target, m_network));
    case TransEngine::gpt:
    case TransEngine::gpt2:
    case TransEngine::gpt3: {
        // Shared by the function made below, which keeps the translator living after setup
        // returns, for as long as the run holds the function.
        const auto translator = GptTranslator::make(request.engine, {m_network, m_global, m_ollama});
        translator->is_disable_instruction = request.disableInstruction;
        // Copies for the lambdas, which outlive the request; a missing project becomes a default
        // one.
        const RProject project = request.project.value_or(RProject());
        const QList<RSubtitle> rows = request.contextRows;
        RowTranslator translate;
        switch (request.form) {
        case EngineRequest::Form::rows:
            // The text argument is ignored here: the translator gets the whole row, along with the
            // project and the context rows.
            translate = [translator, project, rows](const QString&, const RSubtitle& row, TranslateReply reply) {
                return translator->translateRow(project, rows, row, std::move(reply));
            };
            break;
        case EngineRequest::Form::documentText:
            translate = [translator, project, rows](const QString& text, const RSubtitle&, TranslateReply reply) {
                return translator->translateText(project, rows, text, std::move(reply));
            };
            break;
        case EngineRequest::Form::plainText:
            // Sends the slot's instruction as it stands with the text, without project or rows.
            // The slot is read at each call.
            translate = [translator](const QString& text, const RSubtitle&, TranslateReply reply) {
                return translator->request(translator->slot().gpt_instruction, text, std::move(reply));
            };
            break;
        }
        // One row at a time, the slot's pause and column.
        return EngineSetup{std::move(translate), 1, translator->slot().gpt_sleep, translator->slot().gpt_save_to};
    }
    case TransEngine::libreTranslate:
    case TransEngine::appleTranslate:
    case TransEngine::appleTranslate26:
        break;
    }
    // Reached by the engines listed just above; the caller must be ready for an empty result.
    return std::nullopt;
}
