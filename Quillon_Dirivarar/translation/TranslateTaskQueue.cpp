// SPDX-License-Identifier: GPL-3.0-or-later
#include "translation/TranslateTaskQueue.h"

#include "pipeline/SystemProjectTest.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "settings/ServiceSettings.h"
#include "settings/SettingsKeys_Translation.h"
#include "texts/Texts.h"
#include "translation/GptTranslator.h"
#include "translation/OnDeviceTranslation.h"
#include "translation/TranslatePort.h"
#include "velkkit/DomainError.h"

#include <QTimer>

#include <memory>

// Translates single texts one after another with the engine and languages kept on the system
// project. startAutoTranslateForRows checks that choice and queues a job, and processNext starts
// the first job in the list, handing it a finished step. translate checks the engine's settings
// and sends the request; its deliver step posts the completion to the event loop and then calls
// finished, which posts the next start behind it.
void TranslateTaskQueue::addTask(Job job) {
    m_pendingTasks.append(std::move(job));
    processNext();
}

// An idle queue starts the job inside addTask itself; while a job runs, the call returns and the
// new one waits until finished leads back here.
void TranslateTaskQueue::processNext() {
    if (m_isProcessing || m_pendingTasks.isEmpty())
        return;
    m_isProcessing = true;
    Job job = m_pendingTasks.takeFirst();
    // Shared by all copies of the finished step, so a job calling it twice frees the queue once. A
    // second call would otherwise clear the flag under the next job and let two run together.
    auto once = std::make_shared<bool>(false);
    job([this, once] {
        if (*once)
            return;
        *once = true;
        m_isProcessing = false;
        // From the event loop, so a job that ends at once does not nest the next.
        QTimer::singleShot(0, [this] { processNext(); });
    });
}

void TranslateKit::startAutoTranslateForRows(const QString& text, Completion completion) {
    const RProject project = ObjectStore::object<RProject>(SystemProjectTest::projectKey).value_or(RProject());
    const TransEngine engine = project.autoTransEngine;
    if (engine == TransEngine::libreTranslate || engine == TransEngine::appleTranslate)
        throw DomainError::text(Texts::textApplesTranslationEngineIsNotSupportedAsAQuic());
    const QString source = project.autoTransFrom;
    const QString target = project.autoTransTo;
    // Only the target is checked here; an empty source is refused in translate, through the
    // completion, by the engines that need one.
    if (target.isEmpty())
        throw DomainError::text(Texts::textPleaseSelectLanguage());
    // Captured by value: a queued job keeps its engine and languages even when the settings change
    // before its turn.
    m_queue.addTask([this, engine, source, target, text, completion](std::function<void()> finished) {
        translate(engine, source, target, text, completion, std::move(finished));
    });
}

void TranslateKit::translate(TransEngine engine, const QString& source, const QString& target, const QString& text,
                             Completion completion, std::function<void()> finished) {
    // Every outcome reaches the caller through the event loop, then the next job may start.
    const auto deliver = [completion, finished](std::optional<QString> result, std::optional<DomainError> error) {
        QTimer::singleShot(0, [completion, result, error] {
            if (completion)
                completion(result, error);
        });
        finished();
    };
    // Holds deliver by reference, so it serves only the checks made before this function returns;
    // the engine callbacks below copy deliver, as they may answer later.
    const auto fail = [&](const QString& message) { deliver(std::nullopt, DomainError::text(message)); };
    switch (engine) {
    case TransEngine::libreTranslate:
    case TransEngine::appleTranslate:
        // startAutoTranslateForRows refuses these two before queuing, so only a direct call gets
        // here.
        return deliver(std::nullopt, std::nullopt);
    case TransEngine::deepl:
        // The problem goes to an alert instead of the completion, which then gets neither text nor
        // error.
        if (const auto problem = ServiceSettings::deeplConfigurationProblem()) {
            m_services.port.showErrorAlert(*problem);
            return deliver(std::nullopt, std::nullopt);
        }
        break;
    case TransEngine::google:
        if (SettingsStore::read(SettingsKey::google_translate_apikey).isEmpty())
            return fail(Texts::textPleaseSetupGoogleTransl());
        // Google, Microsoft and the on-device engine refuse an empty source; the other engines go
        // on with it.
        if (source.isEmpty())
            return fail(Texts::textPleaseSelectLanguage());
        break;
    case TransEngine::microsoft:
        if (SettingsStore::read(SettingsKey::microsoft_translate_key).isEmpty() ||
            SettingsStore::read(SettingsKey::microsoft_translate_endpoint).isEmpty())
            return fail(Texts::textPleaseSetupMicrosoftTra());
        if (source.isEmpty())
            return fail(Texts::textPleaseSelectLanguage());
        break;
    case TransEngine::appleTranslate26: {
        if (!m_services.onDevice.isAvailable())
            return fail(Texts::textOnDeviceTranslationIsNotAvailableOnThisCompu());
        if (source.isEmpty())
            return fail(Texts::textPleaseSelectLanguage());
        const RowTranslator request = OnDeviceDrivers::perTextTranslator(m_services.onDeviceSessions, source, target);
        request(text, RSubtitle(), [deliver](TranslateOutcome outcome) {
            if (const QString* translated = std::get_if<QString>(&outcome))
                deliver(*translated, std::nullopt);
            else
                deliver(std::nullopt, DomainError::text(std::get<TranslateFailure>(outcome).message));
        });
        return;
    }
    case TransEngine::googleWeb:
        break;
    case TransEngine::gpt:
    case TransEngine::gpt2:
    case TransEngine::gpt3:
        // A slot that cannot be used translates nothing and says nothing here.
        if (!GptSlot::load(engine).isConfigured())
            return deliver(std::nullopt, std::nullopt);
        break;
    }
    // A missing factory and an engine without a client both end as none here and give the same
    // error.
    const std::optional<EngineSetup> setup =
        m_services.otherEngines
            ? m_services.otherEngines(EngineRequest{engine, source, target, EngineRequest::Form::plainText, {}, {}})
            : std::nullopt;
    if (!setup)
        return fail(Texts::textThisTranslationEngineCannotRunHereChooseAnot());
    setup->translate(text, RSubtitle(), [deliver](TranslateOutcome outcome) {
        if (const QString* translated = std::get_if<QString>(&outcome))
            deliver(*translated, std::nullopt);
        else
            deliver(std::nullopt, DomainError::text(std::get<TranslateFailure>(outcome).message));
    });
}
