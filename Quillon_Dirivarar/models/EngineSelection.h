// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RModel.h"
#include "data/RProject.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

// What the engine and model selector of a project offers and writes, apart
// from its widgets: the engines of its menu, the summaries of its folded
// sections, and the writes that follow a change. Every write opens its own
// write transaction; a few choices are mirrored into "latest_" settings, from
// which later projects start. Main thread.
namespace EngineSelection {

struct Offer {
    bool deepgramPlugin = false;   // the setting "plugin_deepgram"
    bool systemRecognizer = false; // the system recognizer can run here
};

// The engines of the menu, in order: Whisper.cpp, Deepgram (plugin only), the
// Whisper variant engine, Parakeet, the system recognizer (when it can run).
QList<TranscribeEngine> offeredEngines(const Offer& offer);
// The menu's label of an engine.
QString menuLabel(TranscribeEngine engine);
// The tier name Deepgram knows: nova, enhanced, base, nova-2, nova-3, whisper.
QString deepgramTierName(DeepGramTier tier);

// The detail of the folded engine section; empty while it is unfolded.
QString engineSummary(const RProject& project, const std::optional<RModel>& model, bool collapsed);
// The detail of the folded whisper.cpp extra section; empty while unfolded.
QString whisperExtraSummary(const RProject& project, bool collapsed);
// The detail of the folded extra section of the Whisper variant engine.
QString variantExtraSummary(const RProject& project, bool collapsed);

// The choices of the threads picker: 0 (the engine's default), then 1 to maxCPUCount.
QList<qint64> threadChoices(qint64 maxCPUCount);

// After the project's engine changed: remembers it as the latest engine, sets
// the language "auto" for Parakeet, and calls detectLanguage when the project
// now asks for language detection before a run.
void engineChanged(const QString& projectId, const std::function<void(const RProject&)>& detectLanguage);
// After the project's whisper.cpp model changed: an English-only model sets the language "en".
void modelChanged(const QString& projectId);
// The project's whisper.cpp model became another model: one write gives the
// project the model's size class and the latest run the model's key, which
// is then remembered for new projects. Nothing for a project without model.
void pickedModelChanged(const QString& projectId);
// After the Whisper variant engine's model changed: a ".en" model sets the language "en".
void variantModelChanged(const QString& projectId);

// Writes one field of the project in its own write transaction.
void writeProject(const QString& projectId, const std::function<void(RProject&)>& change);
// The switches and the thread count, written and mirrored into their "latest_" settings.
void setFlashAttention(const QString& projectId, bool on);
void setSuppressSilentAhead(const QString& projectId, bool on);
void setSuppressNonSpeechToken(const QString& projectId, bool on);
void setThreads(const QString& projectId, qint64 threads);

} // namespace EngineSelection
