// SPDX-License-Identifier: GPL-3.0-or-later
#include "models/EngineSelection.h"

#include "data/EnumDisplayTexts.h"
#include "data/RTask.h"
#include "models/AIParamTemplate.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Transcription.h"
#include "velkkit/MText.h"

#include <QStringList>

namespace EngineSelection {

// Works out what the engine selector shows and carries out the writes that follow a change. The
// menu and the summaries are computed from their arguments, except that whisperExtraSummary also
// reads a setting. The change handlers receive only an id and read the stored project, so the new
// engine or model must be written before they are called. Writes of single fields go through
// writeProject; the matching setting is written separately, outside that transaction.
QList<TranscribeEngine> offeredEngines(const Offer& offer) {
    QList<TranscribeEngine> engines{TranscribeEngine::localWhisper};
    if (offer.deepgramPlugin)
        engines.append(TranscribeEngine::deepgram);
    engines.append({TranscribeEngine::whisperkit, TranscribeEngine::parakeet});
    if (offer.systemRecognizer)
        engines.append(TranscribeEngine::apple);
    return engines;
}

QString menuLabel(TranscribeEngine engine) {
    return label(engine);
}

QString deepgramTierName(DeepGramTier tier) {
    return label(tier);
}

QString engineSummary(const RProject& project, const std::optional<RModel>& model, bool collapsed) {
    if (!collapsed)
        return {};
    switch (project.engine) {
    case TranscribeEngine::localWhisper:
        // Without a resolved model the whole detail is empty, rather than a language with no model
        // before it.
        return model ? model->displayName() + QStringLiteral(" - ") + project.lang : QString();
    case TranscribeEngine::whisperkit:
        return project.modelWK ? QStringLiteral("@Wk ") + formatModelDisplayName(*project.modelWK) +
                                     QStringLiteral(" - ") + project.lang
                               : QString();
    case TranscribeEngine::parakeet:
        // remove() edits in place, so it works on a copy of the project's string: "tiny-coreml" is
        // shown as "tiny".
        return project.modelParakeet ? QString(*project.modelParakeet).remove(QStringLiteral("-coreml")) : QString();
    case TranscribeEngine::apple:
        return project.modelApple.value_or(QString());
    case TranscribeEngine::deepgram: {
        QString tier = deepgramTierName(project.dgTier);
        // An empty name has no first character to index. A tier named "nova-2" comes out as
        // "DeepGram Nova-2".
        if (!tier.isEmpty())
            tier[0] = tier[0].toUpper();
        return QStringLiteral("DeepGram ") + tier;
    }
    case TranscribeEngine::openAIRealtimeAPI:
    // Neither has a detail to show. With no default branch in the switch, a compiler can warn when
    // a new engine is not handled.
    case TranscribeEngine::importFromMedia:
        break;
    }
    return {};
}

// Joins up to three parts: switch letters, parameter preset, prompt length. With both suppress
// switches on, flash attention off and a prompt of 12, the result is "SP", the preset's name and
// "P12", separated by " - ". A P among the letters is a switch; a P followed by a number is the
// prompt.
QString whisperExtraSummary(const RProject& project, bool collapsed) {
    if (!collapsed)
        return {};
    QStringList parts;
    if (project.engine == TranscribeEngine::localWhisper) {
        QString letters;
        if (project.suppressSilentAhead)
            letters += QLatin1Char('S');
        if (project.suppressNonSpeechToken)
            letters += QLatin1Char('P');
        if (project.flashAttention)
            letters += QLatin1Char('F');
        if (!letters.isEmpty())
            parts.append(letters);
    }
    parts.append(SettingsStore::read(SettingsKey::use_extra_whispercpp)
                     ? AIParamTemplates::description(AIParamTemplates::matching(project))
                     : MText::sysDefault());
    // The size counts UTF-16 units, so a character outside the basic plane, such as most emoji,
    // adds two.
    if (!project.prompt.isEmpty())
        parts.append(QStringLiteral("P") + QString::number(project.prompt.size()));
    return parts.join(QStringLiteral(" - "));
}

QString variantExtraSummary(const RProject& project, bool collapsed) {
    if (!collapsed || project.prompt.isEmpty())
        return {};
    return QStringLiteral("P") + QString::number(project.prompt.size());
}

// A maximum of 4 gives 0, 1, 2, 3, 4; a maximum of zero or less leaves just the 0.
QList<qint64> threadChoices(qint64 maxCPUCount) {
    QList<qint64> choices{0};
    for (qint64 n = 1; n <= maxCPUCount; ++n)
        choices.append(n);
    return choices;
}

void writeProject(const QString& projectId, const std::function<void(RProject&)>& change) {
    ObjectStore::write([&](WriteTxn& txn) { txn.modify<RProject>(projectId, change); });
}

void engineChanged(const QString& projectId, const std::function<void(const RProject&)>& detectLanguage) {
    auto project = ObjectStore::object<RProject>(projectId);
    if (!project)
        return;
    SettingsStore::write(SettingsKey::latest_engine, project->engine);
    if (project->engine == TranscribeEngine::parakeet && project->lang != QLatin1String("auto"))
        writeProject(projectId, [](RProject& p) { p.lang = QStringLiteral("auto"); });
    // The first copy was read before the language write above. Reading again lets both the test
    // and the callback see "auto" for Parakeet instead of the earlier language.
    project = ObjectStore::object<RProject>(projectId);
    // An empty callback is allowed and must be tested, because calling an empty std::function
    // throws.
    if (project && project->isAutoDetectLang() && detectLanguage)
        detectLanguage(*project);
}

void modelChanged(const QString& projectId) {
    const auto project = ObjectStore::object<RProject>(projectId);
    // The whisper.cpp model has no say over the language while another engine is selected.
    if (!project || project->engine != TranscribeEngine::localWhisper)
        return;
    const auto model = ObjectStore::resolve(project->model);
    if (model && model->isEnglishOnly() && project->lang != QLatin1String("en"))
        writeProject(projectId, [](RProject& p) { p.lang = QStringLiteral("en"); });
}

void pickedModelChanged(const QString& projectId) {
    const auto project = ObjectStore::object<RProject>(projectId);
    // Folds a missing project and an unresolved model into one empty result, so the single test
    // below covers both.
    const auto model = project ? ObjectStore::resolve(project->model) : std::nullopt;
    if (!model)
        return;
    const auto latest = project->latestTask.key<RTask>();
    // Project and latest task change in the same transaction, so no reader finds the new size
    // class beside the old model key. A project that has not run yet has no task to update.
    ObjectStore::write([&](WriteTxn& t) {
        t.modify<RProject>(projectId, [&](RProject& p) { p.mSize = qint64(model->mSize); });
        if (latest)
            t.modify<RTask>(*latest, [&](RTask& task) { task.modelKey = model->modelKey; });
    });
    SettingsStore::write(SettingsKey::latest_use_model, std::optional<QString>(model->modelKey));
}

void variantModelChanged(const QString& projectId) {
    const auto project = ObjectStore::object<RProject>(projectId);
    // This engine's model is known here by name alone, so the ending stands in for the
    // isEnglishOnly test of modelChanged. "base.en" sets "en", while "base" leaves the language as
    // it is.
    if (!project || !project->modelWK || !project->modelWK->endsWith(QLatin1String(".en")))
        return;
    if (project->lang != QLatin1String("en"))
        writeProject(projectId, [](RProject& p) { p.lang = QStringLiteral("en"); });
}

// As in the three setters below, the project is written first and the setting after it, both from
// the same argument, so the project need not be read back.
void setFlashAttention(const QString& projectId, bool on) {
    writeProject(projectId, [on](RProject& p) { p.flashAttention = on; });
    SettingsStore::write(SettingsKey::latest_flash_attention, on);
}

void setSuppressSilentAhead(const QString& projectId, bool on) {
    writeProject(projectId, [on](RProject& p) { p.suppressSilentAhead = on; });
    SettingsStore::write(SettingsKey::latest_suppress_silent_ahead, on);
}

void setSuppressNonSpeechToken(const QString& projectId, bool on) {
    writeProject(projectId, [on](RProject& p) { p.suppressNonSpeechToken = on; });
    SettingsStore::write(SettingsKey::latest_suppress_non_speech_token, on);
}

void setThreads(const QString& projectId, qint64 threads) {
    writeProject(projectId, [threads](RProject& p) { p.threads = threads; });
    SettingsStore::write(SettingsKey::latest_threads, threads);
}

} // namespace EngineSelection
