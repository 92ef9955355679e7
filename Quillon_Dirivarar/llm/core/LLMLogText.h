// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "llm/api/APIError.h"
#include "llm/api/ChatQuery.h"
#include "llm/api/ChatResult.h"

#include <QString>

#include <optional>

// The entries of the LLM request log, as the request log view shows them.
// None of them ever holds a key or a header.
namespace LLMLogText {

// A double in its shortest form that reads back the same, with ".0" when it
// is whole: 0.7, 1.0, 0.699999988079071 for the single-precision 0.7.
QString doubleText(double value);

// "👤 model: " and the model, the temperature when set, then per message two
// line feeds, "[Instruction]" (system) or "[Prompt]" (any other role), a line
// feed and the content.
QString requestEntry(const ChatQuery& query);
// The kit's failure text for a failure; none for a result without choices;
// else the model, the usage figures and "[Response]" with the first answer.
std::optional<QString> responseEntry(const OpenAIResult<ChatResult>& outcome);

// One entry of five lines: the model, temperature and host, "[Instruction]",
// the instruction (an empty line when there is none), "[Prompt]", the prompt.
QString ollamaRequestEntry(const QString& model, double temperature, const QString& host, const QString& instruction,
                           const QString& prompt);

} // namespace LLMLogText
