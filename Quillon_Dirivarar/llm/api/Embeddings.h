// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <nlohmann/json.hpp>

#include <vector>

// The body of an embeddings request: one text, never a list.
struct EmbeddingsQuery {
    QString model;
    QString input;

    EmbeddingsQuery(QString model, QString input) : model(std::move(model)), input(std::move(input)) {}

    nlohmann::ordered_json toJSON() const;
    // Throws JSONCoding::DecodingFailure.
    static EmbeddingsQuery fromJSON(const nlohmann::json& value, const QString& path);
};

// The vectors of an embeddings request, exactly as sent: no fixed dimension,
// no normalisation. Vector compares two of them.
struct EmbeddingsResult {
    struct Embedding {
        QString object;
        std::vector<double> embedding; // any JSON numbers, integers included
        qint64 index = 0;

        friend bool operator==(const Embedding&, const Embedding&) = default;
    };

    struct Usage {
        qint64 promptTokens = 0;
        qint64 totalTokens = 0;

        friend bool operator==(const Usage&, const Usage&) = default;
    };

    std::vector<Embedding> data;
    QString model;
    Usage usage;

    friend bool operator==(const EmbeddingsResult&, const EmbeddingsResult&) = default;
    nlohmann::ordered_json toJSON() const;
    static EmbeddingsResult fromJSON(const nlohmann::json& value, const QString& path);
};
