// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <nlohmann/json.hpp>

#include <optional>
#include <vector>

// The body of an edits request: an instruction and, optionally, the text it
// applies to. The model is free text; nothing is checked.
struct EditsQuery {
    QString model;
    std::optional<QString> input;
    QString instruction;
    std::optional<qint64> n;
    std::optional<double> temperature;
    std::optional<double> topP; // "top_p"

    EditsQuery(QString model, std::optional<QString> input, QString instruction, std::optional<qint64> n = std::nullopt,
               std::optional<double> temperature = std::nullopt, std::optional<double> topP = std::nullopt)
        : model(std::move(model)), input(std::move(input)), instruction(std::move(instruction)), n(n),
          temperature(temperature), topP(topP) {}

    // Absent fields write no key; a number that is not finite throws
    // JSONCoding::EncodingFailure, so such a query is never sent.
    nlohmann::ordered_json toJSON() const;
    // Throws JSONCoding::DecodingFailure.
    static EditsQuery fromJSON(const nlohmann::json& value, const QString& path);
};

// The answer of an edits request, handed on as received.
struct EditsResult {
    struct Choice {
        QString text;
        qint64 index = 0;

        friend bool operator==(const Choice&, const Choice&) = default;
    };

    struct Usage {
        qint64 promptTokens = 0;
        qint64 completionTokens = 0;
        qint64 totalTokens = 0;

        friend bool operator==(const Usage&, const Usage&) = default;
    };

    QString object;
    double created = 0; // as sent
    std::vector<Choice> choices;
    Usage usage;

    friend bool operator==(const EditsResult&, const EditsResult&) = default;
    nlohmann::ordered_json toJSON() const;
    static EditsResult fromJSON(const nlohmann::json& value, const QString& path);
};
