// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RProject.h"
#include "data/RSubtitle.h"
#include "vocab/SettingsEnums.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>
#include <variant>

// Why one text was not translated. A configuration failure (a missing key,
// an address that cannot be used) is the same for every row: a run flags the
// rows left with it without asking again, and says it once at its end, in an
// alert also on the silent road. A server that is not there (unreachable:
// the connection refused, the name unknown) is as much the same for every
// row, but is told as the road tells other failures.
struct TranslateFailure {
    QString message;
    bool configuration = false;
    bool unreachable = false;
};

using TranslateOutcome = std::variant<QString, TranslateFailure>;
using TranslateReply = std::function<void(TranslateOutcome)>;
// Ends a request still in flight; its reply is then never called. Empty when
// there is nothing to end.
using CancelRequest = std::function<void()>;

// The request of one engine for one text: called on the main thread, it
// starts the request and returns at once; the reply comes later on the main
// thread, exactly once unless the request is cancelled. The row is the one
// being translated (a blank row for a single text).
using RowTranslator = std::function<CancelRequest(const QString& text, const RSubtitle& row, TranslateReply reply)>;

// What a run of one engine is made of, read once when the run starts.
struct EngineSetup {
    RowTranslator translate;
    // Requests in flight at once; 0 or less means one at a time.
    int limit = 1;
    // Wait after a row's result, before its slot takes the next row.
    double pauseSeconds = 0;
    TranslateSaveToColumn column = TranslateSaveToColumn::text1;
};

// What an engine's run is set up for: its languages, and what the LLM slots
// render their templates over.
struct EngineRequest {
    enum class Form {
        rows,         // each row of a run
        documentText, // the editor's text mode: one text over the project and its rows
        plainText,    // a single text of the queue, sent as it is
    };
    TransEngine engine = TransEngine::googleWeb;
    QString source;
    QString target;
    Form form = Form::rows;
    std::optional<RProject> project;
    QList<RSubtitle> contextRows; // the project's rows in cue order, at most the last gpt_max_subtitles
    // An LLM slot's requests go without the instruction (sent once per editor).
    bool disableInstruction = false;
};

// The text that earlier versions wrote over a failed row's translation or
// memo. Nothing writes it now (a failed row keeps its text and is flagged);
// rows that hold it still count as untranslated.
inline const QString kTranslateErrorMarker = QStringLiteral("!!!ERR");
