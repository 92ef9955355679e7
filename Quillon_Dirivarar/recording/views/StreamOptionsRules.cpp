// SPDX-License-Identifier: GPL-3.0-or-later
#include "recording/views/StreamOptionsRules.h"

#include "data/EnumDisplayTexts.h"
#include "texts/LanguageNames.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"

#include <QRegularExpression>

#include <cmath>

namespace StreamOptionsRules {

// Decides what the live options show and how they word it, from the project's settings and a
// snapshot of the session. The functions keep no state and change nothing they are given, so they
// can be called in any order and have to be asked again after a change. One group answers yes or
// no for sections, toggles and rows, with the preview rule feeding into the choice of sections.
// The other turns settings into symbols, menu texts and short summaries, where an empty result
// means there is nothing to say.
bool previewRule(const RProject& project, const SessionState& session, bool isInMainSidebar) {
    if (!project.recordVideoPreview || project.recordSource != RecordSource::app || !project.recordVideo)
        return false;
    const bool normal = session.winMode == RecordWinMode::normal;
    // Normal window mode puts the preview outside the sidebar, the other modes put it inside. The
    // last case is the exception: in normal mode the sidebar has it too while a recording runs
    // without transcription. With transcription on, the same sidebar gets none.
    return (normal && !isInMainSidebar) || (!normal && isInMainSidebar) ||
           (normal && isInMainSidebar && !project.recordTranscribe && session.recording);
}

// The monitor needs transcription as well as its own switch, so a monitor left on stays hidden
// while transcription is off. The preview also needs a running recording, which previewRule by
// itself asks for in one case alone. Recorded files appear once recording has stopped, and not in
// a batch set.
Sections sections(const RProject& project, const SessionState& session, bool isInMainSidebar, bool isInBatchSet) {
    Sections s;
    s.transcription = project.recordTranscribe;
    s.monitor = project.recordMonitor && project.recordTranscribe;
    s.video = project.recordSource == RecordSource::app && project.recordVideo;
    s.preview = previewRule(project, session, isInMainSidebar) && session.recording;
    s.files = session.recordedFiles > 0 && !session.recording && !isInBatchSet;
    s.knownIssue = session.knowIssue == RecordKnowIssue::appNotStart && session.knowIssueShow;
    return s;
}

// The waveform stands for sound alone and so never appears beside another symbol. As its condition
// is the reverse of having transcription or program video, the list is never empty.
QStringList featureSymbols(const RProject& project) {
    QStringList symbols;
    if (project.recordTranscribe)
        symbols << QStringLiteral("text.bubble");
    if (project.recordSource == RecordSource::app && project.recordVideo)
        symbols << QStringLiteral("video");
    if (project.recordTranscribe && project.recordMonitor)
        symbols << QStringLiteral("text.magnifyingglass");
    if (featuresAudioOnly(project))
        symbols << QStringLiteral("waveform");
    return symbols;
}

bool featuresAudioOnly(const RProject& project) {
    // Video from a microphone or a program's audio records nothing: the
    // label would be empty, so it says what is recorded.
    return !project.recordTranscribe && !(project.recordVideo && project.recordSource == RecordSource::app);
}

bool screenToggleEnabled(const RProject& project) {
    return project.recordSource == RecordSource::app;
}

// The same condition as for the monitor section: without transcription there is no text to watch.
bool monitorToggleEnabled(const RProject& project) {
    return project.recordTranscribe;
}

QString sourceSymbol(RecordSource source) {
    switch (source) {
    case RecordSource::app:
        return QStringLiteral("app");
    case RecordSource::mic:
        return QStringLiteral("mic");
    case RecordSource::pureAudioApp:
        return QStringLiteral("waveform.and.mic");
    }
    return {};
}

// With nothing chosen, the program source falls back to all and the microphone to the default one.
// The audio-only source has no such fallback and gives an empty text.
QString targetSummary(const RProject& project, const std::optional<CaptureApp>& selectedApp,
                      const std::optional<InputDevice>& selectedMic,
                      const std::optional<QString>& selectedProcessName) {
    switch (project.recordSource) {
    case RecordSource::app:
        return QStringLiteral("App - ") + (selectedApp ? selectedApp->name : MText::sysAll());
    case RecordSource::mic:
        return QStringLiteral("Mic - ") + (selectedMic ? selectedMic->name : Texts::textDefaultMic());
    case RecordSource::pureAudioApp:
        return selectedProcessName ? QStringLiteral("App - ") + *selectedProcessName : QString();
    }
    return {};
}

QString videoSizeText(RFileVideoSize size) {
    switch (size) {
    case RFileVideoSize::original:
        return Texts::textOriginalSize();
    case RFileVideoSize::two1:
        return QStringLiteral("1/2");
    case RFileVideoSize::four1:
        return QStringLiteral("1/4");
    }
    return {};
}

// The divisor applies to each side, so 1920 x 1080 at a quarter reads 480 x 270 with (1/4) after
// it. Fractions are cut off: a width of 1365 halved gives 682. The quality is shown in all cases.
QString videoSummary(const RProject& project, const std::optional<QSizeF>& sourceSize) {
    QString text;
    if (project.recordVideoPreview)
        text += QStringLiteral(u"🖥️");
    const double divisor = project.recordVideoSize == RFileVideoSize::two1    ? 2
                           : project.recordVideoSize == RFileVideoSize::four1 ? 4
                                                                              : 1;
    // An unknown size becomes 0 x 0, which the test below leaves out of the text.
    const QSizeF size = sourceSize.value_or(QSizeF(0, 0)) / divisor;
    if (size.width() > 0 && size.height() > 0)
        text += u' ' + QString::number(qint64(std::floor(size.width()))) + QStringLiteral(" x ") +
                QString::number(qint64(std::floor(size.height())));
    if (project.recordVideoSize == RFileVideoSize::two1)
        text += QStringLiteral(" (1/2)");
    else if (project.recordVideoSize == RFileVideoSize::four1)
        text += QStringLiteral(" (1/4)");
    return text + u' ' + label(project.recordVideoQuality);
}

// Whisper and Parakeet don't depend on the offer, so the list has at least these two. The others
// are slotted in between or after them, which keeps the order stable whatever is available.
QList<TranscribeEngine> engineChoices(const EngineOffer& offer) {
    QList<TranscribeEngine> engines{TranscribeEngine::localWhisper};
    if (offer.systemRecognizer)
        engines << TranscribeEngine::apple;
    engines << TranscribeEngine::parakeet;
    if (offer.deepgramPlugin)
        engines << TranscribeEngine::deepgram;
    if (offer.realtimePlugin)
        engines << TranscribeEngine::openAIRealtimeAPI;
    return engines;
}

QString engineMenuText(TranscribeEngine engine) {
    switch (engine) {
    case TranscribeEngine::localWhisper:
        return QStringLiteral("Whisper.cpp");
    case TranscribeEngine::deepgram:
        return QStringLiteral("Deepgram");
    case TranscribeEngine::openAIRealtimeAPI:
        return QStringLiteral("OpenAI");
    case TranscribeEngine::importFromMedia:
        return QStringLiteral("Import");
    case TranscribeEngine::whisperkit:
    case TranscribeEngine::parakeet:
    case TranscribeEngine::apple:
        return label(engine);
    }
    return {};
}

// Gives text just for a folded section with transcription on. An engine whose model isn't known
// adds nothing; for local Whisper the language flag is then left out too.
QString transcriptionSummary(const RProject& project, const std::optional<QString>& modelName,
                             ORealTimeAPIServer realtimeServer, bool collapsed) {
    if (!collapsed || !project.recordTranscribe)
        return {};
    QString text;
    switch (project.engine) {
    case TranscribeEngine::localWhisper:
        if (modelName) {
            QString name = *modelName;
            // Cuts the prefix at the start and nowhere else; 5 is its length. A model named
            // ggml-small reads small.
            if (name.startsWith(QStringLiteral("ggml-")))
                name.remove(0, 5);
            text += name + u' ' + languageFlagEmoji(project.lang, true);
        }
        break;
    case TranscribeEngine::deepgram: {
        QString tier = label(project.dgTier);
        // Indexing the first character needs a text that isn't empty.
        if (!tier.isEmpty())
            tier[0] = tier[0].toUpper();
        text += QStringLiteral("DG ") + tier;
        break;
    }
    case TranscribeEngine::openAIRealtimeAPI:
        text += QStringLiteral("OpenAI");
        text += realtimeServer == ORealTimeAPIServer::azure ? QStringLiteral(" @Azure") : QStringLiteral(" @Official");
        break;
    case TranscribeEngine::parakeet:
        // remove() edits in place, so it works on a copy and the project keeps its full model
        // name.
        if (project.modelParakeet)
            text += QString(*project.modelParakeet).remove(QStringLiteral("-coreml"));
        break;
    case TranscribeEngine::whisperkit:
        if (modelName)
            text += *modelName;
        break;
    case TranscribeEngine::apple:
        if (project.modelApple)
            text += *project.modelApple;
        break;
    case TranscribeEngine::importFromMedia:
        break;
    }
    // Applies to each engine, even if nothing was added above; the summary can then be just the
    // arrow and the target language's flag.
    if (project.recordAutoTranslate)
        text += QStringLiteral(" → ") + languageFlagEmoji(project.autoTransTo, false);
    return text;
}

bool showsLanguageRow(TranscribeEngine engine) {
    return engine != TranscribeEngine::openAIRealtimeAPI && engine != TranscribeEngine::parakeet;
}

// Reaching the limit exactly gives no warning yet; one row more does.
bool showsManyRowsWarning(qsizetype rows) {
    return rows > manyRowsLimit;
}

// Without a window, or when its name is empty once the numbers are taken out, the result is empty
// and the caller has to deal with that.
QString defaultSnapshotName(const std::optional<CaptureWindow>& window) {
    if (!window)
        return {};
    QString name = windowNameWithoutNumbers(*window);
    if (name.isEmpty())
        return name;
    // The 9 is the length of the marker searched for. Talk - YouTube loses it and leaves a
    // trailing space, which trimmed() takes away, giving Talk. Text after the marker is kept.
    const qsizetype at = name.indexOf(QStringLiteral("- YouTube"));
    if (at >= 0)
        name.remove(at, 9);
    return name.trimmed();
}

} // namespace StreamOptionsRules
