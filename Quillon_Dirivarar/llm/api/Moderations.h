// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <nlohmann/json.hpp>

#include <optional>
#include <vector>

// The body of a moderations request: one text and, when given, a model.
struct ModerationsQuery {
    QString input;
    std::optional<QString> model; // no key at all when absent

    explicit ModerationsQuery(QString input, std::optional<QString> model = std::nullopt)
        : input(std::move(input)), model(std::move(model)) {}

    nlohmann::ordered_json toJSON() const;
    // Throws JSONCoding::DecodingFailure.
    static ModerationsQuery fromJSON(const nlohmann::json& value, const QString& path);
};

// The verdicts of a moderations request, as the service sends them: flags
// and scores are not interpreted, and "flagged" is not derived from them.
struct ModerationsResult {
    struct CategoryResult {
        // One flag per category, under "hate", "hate/threatening",
        // "self-harm", "sexual", "sexual/minors", "violence" and
        // "violence/graphic"; every key is required.
        struct Categories {
            bool hate = false;
            bool hateThreatening = false;
            bool selfHarm = false;
            bool sexual = false;
            bool sexualMinors = false;
            bool violence = false;
            bool violenceGraphic = false;

            friend bool operator==(const Categories&, const Categories&) = default;
        };
        // One score per category, under the same keys; any JSON number.
        struct CategoryScores {
            double hate = 0;
            double hateThreatening = 0;
            double selfHarm = 0;
            double sexual = 0;
            double sexualMinors = 0;
            double violence = 0;
            double violenceGraphic = 0;

            friend bool operator==(const CategoryScores&, const CategoryScores&) = default;
        };

        Categories categories;
        CategoryScores categoryScores; // "category_scores"
        bool flagged = false;

        friend bool operator==(const CategoryResult&, const CategoryResult&) = default;
    };

    QString id;
    QString model;
    std::vector<CategoryResult> results;

    friend bool operator==(const ModerationsResult&, const ModerationsResult&) = default;
    nlohmann::ordered_json toJSON() const;
    static ModerationsResult fromJSON(const nlohmann::json& value, const QString& path);
};
