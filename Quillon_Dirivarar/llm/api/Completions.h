// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <nlohmann/json.hpp>

#include <optional>
#include <vector>

// The body of a text-completion request. Nothing is checked: the service
// judges the values.
class CompletionsQuery {
public:
    // The JSON keys, in the order they are written.
    enum class CodingKeys {
        model,
        prompt,
        stream,
        temperature,
        maxTokens,
        topP,
        frequencyPenalty,
        presencePenalty,
        stop,
        user
    };
    static QString rawValue(CodingKeys key);
    // The key whose text is exactly this; none for any other text.
    static std::optional<CodingKeys> codingKey(const QString& text);

    CompletionsQuery(QString model, QString prompt, std::optional<double> temperature = std::nullopt,
                     std::optional<qint64> maxTokens = std::nullopt, std::optional<double> topP = std::nullopt,
                     std::optional<double> frequencyPenalty = std::nullopt,
                     std::optional<double> presencePenalty = std::nullopt,
                     std::optional<QStringList> stop = std::nullopt, std::optional<QString> user = std::nullopt);

    const QString& model() const { return m_model; }
    const QString& prompt() const { return m_prompt; }
    const std::optional<double>& temperature() const { return m_temperature; }
    const std::optional<qint64>& maxTokens() const { return m_maxTokens; }
    const std::optional<double>& topP() const { return m_topP; }
    const std::optional<double>& frequencyPenalty() const { return m_frequencyPenalty; }
    const std::optional<double>& presencePenalty() const { return m_presencePenalty; }
    const std::optional<QStringList>& stop() const { return m_stop; }
    const std::optional<QString>& user() const { return m_user; }
    bool stream() const { return m_stream; }
    void setStream(bool stream) { m_stream = stream; }

    // "stream" is always written; absent optionals write no key. Throws
    // JSONCoding::EncodingFailure for a number that is not finite.
    nlohmann::ordered_json toJSON() const;
    // Needs "model", "prompt" and "stream". Throws JSONCoding::DecodingFailure.
    static CompletionsQuery fromJSON(const nlohmann::json& value, const QString& path);

private:
    QString m_model;
    QString m_prompt;
    std::optional<double> m_temperature;
    std::optional<qint64> m_maxTokens;
    std::optional<double> m_topP;
    std::optional<double> m_frequencyPenalty;
    std::optional<double> m_presencePenalty;
    std::optional<QStringList> m_stop;
    std::optional<QString> m_user;
    bool m_stream = false;
};

// The answer of a text-completion request, and each chunk of a streamed one.
struct CompletionsResult {
    struct Choice {
        QString text;
        qint64 index = 0;
        std::optional<QString> finishReason; // "finish_reason"

        friend bool operator==(const Choice&, const Choice&) = default;
    };

    struct Usage {
        qint64 promptTokens = 0;
        qint64 completionTokens = 0;
        qint64 totalTokens = 0;

        friend bool operator==(const Usage&, const Usage&) = default;
    };

    QString id;
    QString object;
    double created = 0; // as sent
    QString model;
    std::vector<Choice> choices;
    std::optional<Usage> usage;

    friend bool operator==(const CompletionsResult&, const CompletionsResult&) = default;
    nlohmann::ordered_json toJSON() const;
    // Throws JSONCoding::DecodingFailure.
    static CompletionsResult fromJSON(const nlohmann::json& value, const QString& path);
};
