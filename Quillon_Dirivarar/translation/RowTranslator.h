// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RSubtitle.h"
#include "vocab/SettingsEnums.h"

#include <QString>

#include <functional>
#include <variant>

// Why one text was not translated. A configuration failure (a missing key,
// an address that cannot be used) is the same for every row: a run shows it
// once and marks the rows without asking again.
struct TranslateFailure {
    QString message;
    bool configuration = false;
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

// The marker a failed row gets in a translation or memo column.
inline const QString kTranslateErrorMarker = QStringLiteral("!!!ERR");
