// SPDX-License-Identifier: GPL-3.0-or-later
#include "llm/core/LLMLogText.h"

#include "velkkit/MText.h"

#include <QLocale>

namespace LLMLogText {

// Builds the log text for a request or a reply as one string per entry, with every temperature
// passed through doubleText() so that both request forms print numbers alike.
QString doubleText(double value) {
    QString text = QString::number(value, 'g', QLocale::FloatingPointShortest);
    // Only a plain whole number gets the suffix. Text with an exponent is already complete, so
    // 1e+20 stays as it is, and infinities and NaN must not turn into "inf.0" or "nan.0".
    if (!text.contains(QLatin1Char('.')) && !text.contains(QLatin1Char('e')) && !text.contains(QLatin1String("inf")) &&
        !text.contains(QLatin1String("nan")))
        text += QLatin1String(".0");
    return text;
}

QString requestEntry(const ChatQuery& query) {
    QString entry = QStringLiteral("👤 model: ") + query.model();
    if (query.temperature())
        entry += QStringLiteral(" temperature: ") + doubleText(*query.temperature());
    for (const Chat& message : query.messages()) {
        entry += QLatin1String("\n\n");
        entry += message.role == Chat::Role::system ? QLatin1String("[Instruction]\n") : QLatin1String("[Prompt]\n");
        if (message.content)
            entry += *message.content;
    }
    return entry;
}

std::optional<QString> responseEntry(const OpenAIResult<ChatResult>& outcome) {
    if (!outcome)
        return MText::sysFailed();
    const ChatResult& result = outcome.value();
    if (result.choices.empty())
        return std::nullopt;
    QString entry;
    if (result.model)
        entry += QStringLiteral("🤖 model: ") + *result.model + QLatin1Char(' ');
    // A count the service left out is logged as 0. A reply without usage figures drops both counts
    // and also the blank line that follows them, so "[Response]" then stands on the model's own
    // line.
    if (result.usage) {
        entry += QStringLiteral("promptToken: ") + QString::number(result.usage->promptTokens.value_or(0)) +
                 QLatin1Char(' ');
        entry +=
            QStringLiteral("total: ") + QString::number(result.usage->totalTokens.value_or(0)) + QLatin1String("\n\n");
    }
    // Only the first choice is logged; when it has no content, the entry ends after the model and
    // the counts.
    if (const auto& content = result.choices.front().message.content)
        entry += QStringLiteral("[Response]\n") + *content;
    return entry;
}

QString ollamaRequestEntry(const QString& model, double temperature, const QString& host, const QString& instruction,
                           const QString& prompt) {
    return QStringList{QStringLiteral("👤 model: ") + model + QStringLiteral("  temperature: ") +
                           doubleText(temperature) + QStringLiteral("  host: ") + host,
                       QStringLiteral("[Instruction]"), instruction, QStringLiteral("[Prompt]"), prompt}
        .join(QLatin1Char('\n'));
}

} // namespace LLMLogText
