// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RProject.h"
#include "data/RSubtitle.h"
#include "translation/RowTranslator.h"
#include "vocab/SettingsEnums.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>
#include <variant>

class ChatQuery;
class LLMChatOllama;
class LLMGlobalVM;
class OpenAI;
class QNetworkAccessManager;

// The settings of one of the three LLM slots, read once: `gpt` reads the
// bare "gpt_" keys, `gpt2` those ending in "_2", every other engine those
// ending in "_3". One trailing "/" of the address is dropped.
struct GptSlot {
    TransEngine engine = TransEngine::gpt3;
    QString gpt_host;
    QString gpt_token;
    double gpt_sleep = 0;
    QString gpt_model;
    QString gpt_org;
    QString gpt_instruction;
    QString gpt_template;
    double gpt_temperature = 0.1;
    TranslateSaveToColumn gpt_save_to = TranslateSaveToColumn::text1;
    bool gpt_no_v1 = false;
    bool gpt_instruction_once = false;
    QString gpt_name;

    static GptSlot load(TransEngine engine);

    // An address is needed; the OpenAI service itself (told by the host name
    // of the parsed address) also needs a token, any other server does not.
    bool isConfigured() const;
    // A display name that begins with "ollama" in any case.
    bool isOllama() const;
    static bool isOpenAIServiceHost(const QString& host);
};

// The translator of one LLM slot, made once per run or job. A row's prompt
// template (and its instruction, unless switched off) is rendered over the
// project, the context rows and the row; the instruction goes as the system
// message, the prompt as the user message, one request per text. An Ollama
// slot goes through the Ollama back end; every other slot through an
// OpenAI-compatible client made on its first request (600 s time-out) and
// kept. Every failure (a template that does not render, transport, the
// service's error, no choices or no content, Ollama's failure) comes back as
// a failure, never as an answer. Requests go to the LLM request log while it
// is on. Main thread.
class GptTranslator : public std::enable_shared_from_this<GptTranslator> {
public:
    struct Backends {
        QNetworkAccessManager& network;
        LLMGlobalVM* global = nullptr;   // the request log; none: nothing is logged
        LLMChatOllama* ollama = nullptr; // none: the Ollama path fails
    };

    static constexpr double kTimeoutSeconds = 600;
    static inline const QString kDefaultModel = QStringLiteral("gpt-3.5-turbo-16k");

    GptTranslator(GptSlot slot, Backends backends);
    static std::shared_ptr<GptTranslator> make(TransEngine engine, Backends backends);

    const GptSlot& slot() const { return m_slot; }
    bool is_disable_instruction = false;

    CancelRequest translateRow(const RProject& project, const QList<RSubtitle>& rows, const RSubtitle& row,
                               TranslateReply reply);
    // A text of its own (the editor's text mode): "{{ text }}" in place of
    // "{{ st.text }}", and "{{ text }}" alone for an empty text.
    CancelRequest translateText(const RProject& project, const QList<RSubtitle>& rows, const QString& text,
                                TranslateReply reply);
    // One instruction and one prompt as they are.
    CancelRequest request(const QString& instruction, const QString& text, TranslateReply reply);

    // The chat query of the OpenAI-compatible path.
    ChatQuery chatQuery(const QString& instruction, const QString& prompt) const;

private:
    // The rendered text, or the failure after its log line.
    std::variant<QString, TranslateFailure> render(const QString& text, const RProject& project,
                                                   const QList<RSubtitle>& rows, const std::optional<RSubtitle>& row,
                                                   const std::optional<QString>& value) const;
    CancelRequest requestOllama(const QString& instruction, const QString& prompt, TranslateReply reply);
    CancelRequest requestOpenAI(const QString& instruction, const QString& prompt, TranslateReply reply);

    GptSlot m_slot;
    Backends m_backends;
    std::shared_ptr<OpenAI> m_openAI;
};
