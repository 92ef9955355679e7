// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RProject.h"
#include "data/RTask.h"

#include <QHash>
#include <QList>
#include <QString>

#include <optional>

// What the cells of a project row show, worked out from the records alone;
// the delegates only draw it.

// One indicator of the state cell.
struct StatePiece {
    enum class Kind {
        spinner, // work without a known end
        bar,     // progress of value out of 1
        text,    // a text; mono for values
        symbol,  // an icon of the registry by its symbol name
        warning, // the yellow warning icon; tooltip holds the message
        check,   // the finished check mark
    };
    Kind kind = Kind::text;
    QString text;
    QString tooltip;
    double value = 0;
    bool mono = false;
    bool secondary = false;
    QString colour; // a named colour ("purple", "blue", "green"), empty for the default
    friend bool operator==(const StatePiece&, const StatePiece&) = default;
};

// What the state cell reads besides the records.
struct StateContext {
    bool isUseGPU = true;
    bool showTimeInColumn = false;
    bool isInEditorToolbar = false;
    bool isTester = false;
    // A translation of the project runs now (its translation view model says so).
    bool isTranslating = false;
    std::optional<QString> runningRoleName;
};

// The latest task's indicators: stage, progress, remaining time, side jobs,
// and once finished the check mark with the run time.
QList<StatePiece> taskStatePieces(const RProject& project, const std::optional<RTask>& task,
                                  const StateContext& context);
// The whole state cell: download state, extraction, state message, the run
// queue, then the task's indicators.
QList<StatePiece> projectStatePieces(const RProject& project, const std::optional<RTask>& task,
                                     const StateContext& context);
// The pieces as one line of text (tooltips, accessibility, tests).
QString statePiecesText(const QList<StatePiece>& pieces);

// 0.456 → "45.6%": one fraction digit, en_US.
QString progressPercentText(double value);

// The duration cell: whole seconds of projectShownLength as "0:01:01"; empty for live projects.
QString durationCellText(const RProject& project);
// The long-file warning: over 20 minutes, a local Whisper engine, no voice
// activity detection, and neither the project nor its latest task finished
// nor the project running.
bool needsVadWarning(const RProject& project, const std::optional<TaskState>& latestTaskState);

// The creation-time cell: "MM-dd HH:mm".
QString createdCellText(const RProject& project);
// The priority badge's symbol ("3.circle"), empty below priority 1.
QString priorityBadgeSymbol(const RProject& project);

// The file name a rename stores: the typed text trimmed; when the old name
// has an extension and the new one none, the old extension is kept. None for
// a text of blanks only (nothing is stored).
std::optional<QString> renamedFileName(const QString& oldFileName, const QString& typed);
// Stores the rename in one write; false when nothing was stored (blank
// text, project gone, failed write, which is logged).
bool storeProjectName(const QString& projectId, const QString& typed);
// The project's name without its extension, as the name editor starts.
QString editableProjectName(const RProject& project);

// One item of the model cell, left to right.
struct ModelCellPiece {
    enum class Kind {
        text, // a name, a tier, a language: shown as it is
        mark, // a small symbol (text holds its name) in the tertiary style
        wrap, // the line-wrap mark: the mirrored symbol, then text (the maximum length) small
    };
    Kind kind = Kind::text;
    QString text;
    QString tooltip;
    bool tertiary = false; // the language and the marks
    bool small = false;    // the chunks mark and the wrap mark's length
    friend bool operator==(const ModelCellPiece&, const ModelCellPiece&) = default;
};

// The display names of the whisper.cpp models by key, read from the model
// records beforehand, so that drawing a cell reads no record.
using ModelNames = QHash<QString, QString>;

// The language part of the cell for the Whisper engines. latestTaskLang is
// the language of the project's latest run, none when the project has no
// run: an "auto" project shows what its run found (nothing until then), an
// "autoDetect" one what detection or the run found, else "auto"; any other
// language as it is.
std::optional<QString> modelLanguageText(const RProject& project, const std::optional<QString>& latestTaskLang);
// The model cell of a project: its engine's model, its language and the
// marks of the options that change the result (prompt, chunks, English,
// wrap, diarization). Live projects, the realtime engine and media import
// give no piece.
QList<ModelCellPiece> modelCellPieces(const RProject& project, const std::optional<QString>& latestTaskLang,
                                      const ModelNames& modelNames);
// The pieces as one line ("[p.circle]" for a mark, "[wrap 42]" for the wrap mark).
QString modelCellText(const QList<ModelCellPiece>& pieces);
// The tooltips of the marks, one a line.
QString modelCellToolTip(const QList<ModelCellPiece>& pieces);
