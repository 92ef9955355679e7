// SPDX-License-Identifier: GPL-3.0-or-later
#include "translation/GptTranslator.h"

#include "llm/api/OpenAI.h"
#include "llm/core/LLMChatOllama.h"
#include "llm/core/LLMGlobalVM.h"
#include "llm/core/OllamaClient.h"
#include "platform/settings/SettingsStore.h"
#include "settings/ServiceSettings.h"
#include "settings/SettingsKeys_LLM.h"
#include "shared/LogMan.h"
#include "texts/Texts.h"
#include "tools/TemplateKit.h"

#include <QPointer>

namespace {

// Turns subtitle text into chat requests and a model's outcome into a single reply. GptSlot
// gathers the stored settings of a slot; GptTranslator renders the templates over them, and
// request() then picks the back end by the slot's display name. Trouble found before sending is
// replied at once, inside the call, and an empty CancelRequest is returned; otherwise the reply
// comes from the back end's callback. That callback and the returned cancel call share one flag,
// so no reply follows a cancel or an earlier outcome. The translator has to be owned by a
// shared_ptr, since the OpenAI-compatible path takes shared_from_this().
QString gptText(const QString& message) {
    return QStringLiteral("LLM: ") + message;
}

// The twelve keys of one slot.
struct SlotKeys {
    // The struct is filled by position in slotKeys(), so the order of the fields matters: name,
    // host, model, instruction and templ share one type, and swapping two of them would still
    // compile. The fields are references, so the settings they name must outlive the struct.
    const Setting<QString>& name;
    const Setting<QString>& host;
    const SettingsCredentialKey& token;
    const SettingsCredentialKey& org;
    const Setting<QString>& model;
    const Setting<double>& sleep;
    const Setting<QString>& instruction;
    const Setting<QString>& templ;
    const Setting<double>& temperature;
    const Setting<TranslateSaveToColumn>& saveTo;
    const Setting<bool>& noV1;
    const Setting<bool>& instructionOnce;
};

SlotKeys slotKeys(TransEngine engine) {
    using namespace SettingsKey;
    switch (engine) {
    case TransEngine::gpt:
        return {gpt_name,        gpt_host,     gpt_token,       gpt_org,     gpt_model, gpt_sleep,
                gpt_instruction, gpt_template, gpt_temperature, gpt_save_to, gpt_no_v1, gpt_instruction_once};
    case TransEngine::gpt2:
        return {gpt_name_2,        gpt_host_2,    gpt_token_2,       gpt_org_2,
                gpt_model_2,       gpt_sleep_2,   gpt_instruction_2, gpt_template_2,
                gpt_temperature_2, gpt_save_to_2, gpt_no_v1_2,       gpt_instruction_once_2};
    // The third set also serves as the fallback, so an engine other than gpt and gpt2 still gets a
    // complete set of keys.
    default:
        return {gpt_name_3,        gpt_host_3,    gpt_token_3,       gpt_org_3,
                gpt_model_3,       gpt_sleep_3,   gpt_instruction_3, gpt_template_3,
                gpt_temperature_3, gpt_save_to_3, gpt_no_v1_3,       gpt_instruction_once_3};
    }
}

// Ends nothing in flight: the reply is only dropped.
// Ends the request, its connection closed, and drops any reply still on its way.
CancelRequest dropReply(const std::shared_ptr<bool>& live, std::function<void()> end) {
    // The flag is cleared before the request is ended, so an outcome that arrives while end() is
    // still running is dropped too. The flag is shared, so the returned call stays valid after the
    // request is over.
    return [live, end = std::move(end)] {
        *live = false;
        // A back end may hand over an empty function, and calling that would throw.
        if (end)
            end();
    };
}

} // namespace

// ---- The slot ---------------------------------------------------------------------------------

GptSlot GptSlot::load(TransEngine engine) {
    const SlotKeys keys = slotKeys(engine);
    GptSlot slot;
    slot.engine = engine;
    slot.gpt_host = SettingsStore::read(keys.host);
    slot.gpt_token = SettingsStore::read(keys.token);
    // A negative pause counts as none: -1.5 becomes 0, while 2.5 stays as it is.
    slot.gpt_sleep = std::max(0.0, SettingsStore::read(keys.sleep));
    slot.gpt_model = SettingsStore::read(keys.model);
    slot.gpt_org = SettingsStore::read(keys.org);
    slot.gpt_instruction = SettingsStore::read(keys.instruction);
    slot.gpt_template = SettingsStore::read(keys.templ);
    slot.gpt_temperature = SettingsStore::read(keys.temperature);
    slot.gpt_save_to = SettingsStore::read(keys.saveTo);
    slot.gpt_no_v1 = SettingsStore::read(keys.noV1);
    slot.gpt_instruction_once = SettingsStore::read(keys.instructionOnce);
    slot.gpt_name = SettingsStore::read(keys.name);
    if (slot.gpt_host.endsWith(QLatin1Char('/')))
        slot.gpt_host.chop(1);
    return slot;
}

bool GptSlot::isOpenAIServiceHost(const QString& host) {
    const QString trimmed = host.trimmed();
    // A bare host name is how the client takes it too.
    const QUrl url =
        trimmed.contains(QLatin1String("://")) ? QUrl(trimmed) : QUrl(QStringLiteral("https://") + trimmed);
    const QString name = url.host().toLower();
    // The leading dot in the suffix keeps the match on whole labels: "api.openai.com" matches,
    // "notopenai.com" does not.
    return name == QLatin1String("openai.com") || name.endsWith(QLatin1String(".openai.com"));
}

bool GptSlot::isConfigured() const {
    // An address of nothing but spaces counts as missing.
    if (gpt_host.trimmed().isEmpty())
        return false;
    if (isOpenAIServiceHost(gpt_host))
        return !gpt_token.isEmpty();
    return true;
}

// The display name decides, not the address: "Ollama at home" takes the Ollama path, "My Ollama"
// the OpenAI-compatible one.
bool GptSlot::isOllama() const {
    return gpt_name.toLower().startsWith(QLatin1String("ollama"));
}

// ---- The translator ---------------------------------------------------------------------------

GptTranslator::GptTranslator(GptSlot slot, Backends backends) : m_slot(std::move(slot)), m_backends(backends) {}

// The settings are read here once; later changes to them do not reach a translator that already
// exists.
std::shared_ptr<GptTranslator> GptTranslator::make(TransEngine engine, Backends backends) {
    return std::make_shared<GptTranslator>(GptSlot::load(engine), backends);
}

// Turns the exception of the template engine into a returned failure, so the callers need no try
// block. The callers pass either a row or a value of its own and leave the other empty. Exceptions
// of other types pass through.
std::variant<QString, TranslateFailure> GptTranslator::render(const QString& text, const RProject& project,
                                                              const QList<RSubtitle>& rows,
                                                              const std::optional<RSubtitle>& row,
                                                              const std::optional<QString>& value) const {
    try {
        return TemplateKit::render(text, TemplateKit::makeContext(project, rows, row, value));
    } catch (const Template::Error& error) {
        const QString reason = QString::fromUtf8(error.what());
        LogMan::app().error(reason);
        // The true flag marks a failure that is not peculiar to one request, as for a refused
        // token further down.
        return TranslateFailure{gptText(Texts::textTheTemplateCannotBeRendered1().arg(reason)), true};
    }
}

// Renders the prompt first and the instruction second, and sends nothing unless both succeed. On a
// failure the reply runs before this method returns, so a caller must be ready for it before it
// holds the cancel call.
CancelRequest GptTranslator::translateRow(const RProject& project, const QList<RSubtitle>& rows, const RSubtitle& row,
                                          TranslateReply reply) {
    const auto prompt = render(m_slot.gpt_template, project, rows, row, std::nullopt);
    if (const auto* failure = std::get_if<TranslateFailure>(&prompt)) {
        reply(*failure);
        return {};
    }
    QString instruction;
    // With the instruction switched off its template is not rendered at all, so an error in it
    // cannot stop the row; the empty string then leaves the system message out in chatQuery().
    if (!is_disable_instruction) {
        const auto rendered = render(m_slot.gpt_instruction, project, rows, row, std::nullopt);
        if (const auto* failure = std::get_if<TranslateFailure>(&rendered)) {
            reply(*failure);
            return {};
        }
        instruction = std::get<QString>(rendered);
    }
    return request(instruction, std::get<QString>(prompt), std::move(reply));
}

CancelRequest GptTranslator::translateText(const RProject& project, const QList<RSubtitle>& rows, const QString& text,
                                           TranslateReply reply) {
    QString templ = text.isEmpty() ? QStringLiteral("{{ text }}") : m_slot.gpt_template;
    // There is no row here, the text is passed as a value named "text". "Translate: {{ st.text }}"
    // therefore becomes "Translate: {{ text }}" before rendering.
    templ.replace(QLatin1String("st.text"), QLatin1String("text"));
    const auto prompt = render(templ, project, rows, std::nullopt, text);
    if (const auto* failure = std::get_if<TranslateFailure>(&prompt)) {
        reply(*failure);
        return {};
    }
    QString instruction;
    if (!is_disable_instruction) {
        const auto rendered = render(m_slot.gpt_instruction, project, rows, std::nullopt, text);
        if (const auto* failure = std::get_if<TranslateFailure>(&rendered)) {
            reply(*failure);
            return {};
        }
        instruction = std::get<QString>(rendered);
    }
    return request(instruction, std::get<QString>(prompt), std::move(reply));
}

// Both row and text requests end up here. Nothing is rendered at this point, so braces in the
// arguments go out as they stand.
CancelRequest GptTranslator::request(const QString& instruction, const QString& text, TranslateReply reply) {
    return m_slot.isOllama() ? requestOllama(instruction, text, std::move(reply))
                             : requestOpenAI(instruction, text, std::move(reply));
}

ChatQuery GptTranslator::chatQuery(const QString& instruction, const QString& prompt) const {
    std::vector<Chat> messages;
    // An empty instruction gives a query with the user message alone; otherwise the system message
    // comes first and the prompt second.
    if (!instruction.isEmpty())
        messages.push_back(Chat{Chat::Role::system, instruction, std::nullopt, std::nullopt});
    messages.push_back(Chat{Chat::Role::user, prompt, std::nullopt, std::nullopt});
    // The default model stands in on this path only; requestOllama() passes the slot's model on
    // even when it is empty.
    const QString model = m_slot.gpt_model.isEmpty() ? kDefaultModel : m_slot.gpt_model;
    return ChatQuery(model, std::move(messages), std::nullopt, std::nullopt, std::nullopt, m_slot.gpt_temperature);
}

CancelRequest GptTranslator::requestOllama(const QString& instruction, const QString& prompt, TranslateReply reply) {
    LLMChatOllama* ollama = m_backends.ollama;
    // The client has to be made for this slot's address before it is tested and passed to chat()
    // below. A missing back end and a client that could not be made end in the same failure.
    if (ollama)
        ollama->makeClient(m_slot.gpt_host);
    if (!ollama || !ollama->client()) {
        reply(ServiceRequest::configurationFailure(gptText(Texts::textFailedToInitializeTheOllamaClient())));
        return {};
    }
    // Shared by the callback and the cancel call. The callback clears it before replying, so a
    // second outcome, or one after a cancel, is ignored.
    auto live = std::make_shared<bool>(true);
    const std::function<void()> end = ollama->chat(
        m_slot.gpt_host, m_slot.gpt_model, instruction, m_slot.gpt_temperature, prompt, ollama->client(),
        m_slot.gpt_no_v1, [live, reply](const LLMChatOllama::ChatOutcome& outcome) {
            if (!*live)
                return;
            *live = false;
            if (const auto* error = std::get_if<DomainError>(&outcome))
                // A server that is not there is the same for every row.
                return reply(TranslateFailure{gptText(error->localizedDescription()), false,
                                              error->is(OllamaClient::kDomain, OllamaClient::unreachableError)});
            const QString& answer = std::get<QString>(outcome);
            // An empty answer is turned into a failure so that it is not taken for a translation.
            if (answer.isEmpty())
                return reply(ServiceRequest::failure(gptText(Texts::textTheModelAnsweredNothing())));
            reply(answer);
        });
    return dropReply(live, end);
}

CancelRequest GptTranslator::requestOpenAI(const QString& instruction, const QString& prompt, TranslateReply reply) {
    // The client is built on the first request and reused; the slot does not change after
    // construction, so its configuration stays right.
    if (!m_openAI) {
        QString host = m_slot.gpt_host;
        if (host.endsWith(QLatin1Char('/')))
            host.chop(1);
        m_openAI = std::make_shared<OpenAI>(
            OpenAI::Configuration(m_slot.gpt_token,
                                  m_slot.gpt_org.isEmpty() ? std::nullopt : std::optional<QString>(m_slot.gpt_org),
                                  host, kTimeoutSeconds, m_slot.gpt_no_v1),
            m_backends.network);
    }
    // The address is built here just to be checked: a bad host or a token that may not travel must
    // be caught before chats() sends anything.
    const QUrl url = m_openAI->makeURL(QStringLiteral("/v1/chat/completions"));
    if (!url.isValid() || url.host().isEmpty()) {
        reply(ServiceRequest::configurationFailure(gptText(Texts::textTheServiceAddressCannotBeUsed())));
        return {};
    }
    // Without a token there is nothing to protect, so plain http to another computer is accepted
    // in that case.
    if (!m_slot.gpt_token.isEmpty() && !ServiceSettings::mayCarryCredential(url)) {
        reply(ServiceRequest::configurationFailure(gptText(Texts::textTheTokenIsOnlySentOverHttpsOrToThisComputer())));
        return {};
    }
    const ChatQuery query = chatQuery(instruction, prompt);
    // The log object may be deleted while the request is under way; the QPointer then turns null
    // and the callback skips it. Whether logging is on is asked again for the response, so a
    // request can be logged without its response, or the other way round.
    QPointer<LLMGlobalVM> global(m_backends.global);
    if (global && global->isLogEnable())
        global->logRequest(query);
    auto live = std::make_shared<bool>(true);
    // The callback holds a shared pointer to the translator, which keeps it and its client alive
    // until the callback is released, even if the caller has let go of it.
    const OpenAICancel end = m_openAI->chats(query, [live, global, reply, keep = shared_from_this()](
                                                        const OpenAIResult<ChatResult>& outcome) {
        // Logging comes before the flag is tested, so an outcome delivered after a cancel is still
        // logged though not replied.
        if (global && global->isLogEnable())
            global->logResponse(outcome);
        if (!*live)
            return;
        *live = false;
        if (!outcome) {
            const OpenAIFailure& failure = outcome.error();
            // A refused token, or a server that is not there, is the same for every row.
            const bool refused = failure.isAPIError() && failure.apiErrorResponse()->error.code &&
                                 (failure.apiErrorResponse()->error.code->contains(QLatin1String("invalid_api_key")));
            // The second flag is set for an API error whose code contains "invalid_api_key"; an
            // unreachable server is told apart by the third. Other errors leave both false.
            return reply(TranslateFailure{gptText(failure.localizedDescription()), refused, failure.unreachable()});
        }
        const ChatResult& result = outcome.value();
        // Must come before front(), which is undefined on an empty list.
        if (result.choices.empty())
            return reply(ServiceRequest::failure(gptText(Texts::textNoChoiceResponse())));
        // Only the first choice is used. Its content is optional, and a missing one is treated
        // like an empty one.
        const std::optional<QString>& content = result.choices.front().message.content;
        if (!content || content->isEmpty())
            return reply(ServiceRequest::failure(gptText(Texts::textTheModelAnsweredNothing())));
        reply(*content);
    });
    return dropReply(live, end);
}
