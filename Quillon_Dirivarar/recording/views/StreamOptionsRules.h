// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RProject.h"
#include "recording/RecordTypes.h"

#include <QList>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <optional>

// What the live options panel shows, worked out from the project and the
// session's published state, apart from the widgets so each rule can be
// checked on its own. Main thread.
namespace StreamOptionsRules {

// What the panel needs of the session.
struct SessionState {
    RecordWinMode winMode = RecordWinMode::normal;
    bool recording = false;
    RecordKnowIssue knowIssue = RecordKnowIssue::none;
    bool knowIssueShow = false;
    qsizetype recordedFiles = 0;
};

// The pieces of the panel, top to bottom; a false one takes no room.
struct Sections {
    bool target = true;
    bool transcription = false;
    bool monitor = false;
    bool video = false;
    bool preview = false;
    bool files = false;
    bool knownIssue = false;
    bool operator==(const Sections&) const = default;
};

// Whether the capture preview belongs in this place (it shows only while recording).
bool previewRule(const RProject& project, const SessionState& session, bool isInMainSidebar);
Sections sections(const RProject& project, const SessionState& session, bool isInMainSidebar, bool isInBatchSet);

// The features menu's label: the symbols of the features that are on, or
// the audio-only label when neither transcription nor video is (a video
// choice counts only with the program source, which alone records one).
QStringList featureSymbols(const RProject& project);
bool featuresAudioOnly(const RProject& project);
// The screen toggle needs the program source, the monitor toggle transcription.
bool screenToggleEnabled(const RProject& project);
bool monitorToggleEnabled(const RProject& project);

// The source menu's symbol (its text is the source's label).
QString sourceSymbol(RecordSource source);

// The detail of the folded target section ("App - …", "Mic - …").
QString targetSummary(const RProject& project, const std::optional<CaptureApp>& selectedApp,
                      const std::optional<InputDevice>& selectedMic, const std::optional<QString>& selectedProcessName);

// The video menu's size and quality texts.
QString videoSizeText(RFileVideoSize size);
// The detail of the folded video section: preview mark, the recorded size,
// its fraction and the quality. sourceSize: the chosen window's (program
// chosen) or display's size, none when it is not known.
QString videoSummary(const RProject& project, const std::optional<QSizeF>& sourceSize);

// The engines the live engine menu offers, in order.
struct EngineOffer {
    bool systemRecognizer = false;
    bool deepgramPlugin = false;
    bool realtimePlugin = false;
};
QList<TranscribeEngine> engineChoices(const EngineOffer& offer);
// The engine menu's label (for every engine, offered or not).
QString engineMenuText(TranscribeEngine engine);
// The detail of the folded transcription section; empty unless folded.
// modelName: the whisper.cpp model's display name, or the Whisper variant's.
QString transcriptionSummary(const RProject& project, const std::optional<QString>& modelName,
                             ORealTimeAPIServer realtimeServer, bool collapsed);
// The language row: absent for the realtime service and Parakeet.
bool showsLanguageRow(TranscribeEngine engine);
// More rows than this in the live task warn before a recording.
inline constexpr qsizetype manyRowsLimit = 5000;
bool showsManyRowsWarning(qsizetype rows);

// The name a new snapshot is proposed under: the chosen window's name
// without bracketed numbers and a "- YouTube" ending, trimmed; empty without
// a window. It stays display text.
QString defaultSnapshotName(const std::optional<CaptureWindow>& window);

} // namespace StreamOptionsRules
