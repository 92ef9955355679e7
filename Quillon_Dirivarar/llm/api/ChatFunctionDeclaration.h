// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <nlohmann/json.hpp>

#include <map>
#include <optional>

// The functions a chat query offers the model, each with a JSON Schema of its
// parameters. Only written; the keys are JSON Schema's own ("multipleOf",
// "minItems", "enum" for enumValues). Absent fields are left out.
struct JSONSchema {
    enum class JSONType { integer, string, boolean, array, object, number, null };

    struct Property;

    // The schema of the elements of an array property.
    struct Items {
        JSONType type = JSONType::string;
        std::optional<std::map<QString, Property>> properties;
        std::optional<QString> pattern;
        std::optional<QString> const_;
        std::optional<QStringList> enumValues;
        std::optional<qint64> multipleOf;
        std::optional<double> minimum;
        std::optional<double> maximum;
        std::optional<qint64> minItems;
        std::optional<qint64> maxItems;
        std::optional<bool> uniqueItems;

        friend bool operator==(const Items&, const Items&) = default;
        nlohmann::ordered_json toJSON() const;
    };

    // The schema of one named property.
    struct Property {
        JSONType type = JSONType::string;
        std::optional<QString> description;
        std::optional<QString> format;
        std::optional<Items> items;
        std::optional<QStringList> required;
        std::optional<QString> pattern;
        std::optional<QString> const_;
        std::optional<QStringList> enumValues;
        std::optional<qint64> multipleOf;
        std::optional<double> minimum;
        std::optional<double> maximum;
        std::optional<qint64> minItems;
        std::optional<qint64> maxItems;
        std::optional<bool> uniqueItems;

        friend bool operator==(const Property&, const Property&) = default;
        nlohmann::ordered_json toJSON() const;
    };

    // The top level holds whole-number bounds; properties and items hold fractional ones.
    JSONType type = JSONType::object;
    std::optional<std::map<QString, Property>> properties;
    std::optional<QStringList> required;
    std::optional<QString> pattern;
    std::optional<QString> const_;
    std::optional<QStringList> enumValues;
    std::optional<qint64> multipleOf;
    std::optional<qint64> minimum;
    std::optional<qint64> maximum;

    friend bool operator==(const JSONSchema&, const JSONSchema&) = default;
    nlohmann::ordered_json toJSON() const;
};

QString jsonTypeName(JSONSchema::JSONType type);

struct ChatFunctionDeclaration {
    QString name;
    QString description;
    JSONSchema parameters;

    friend bool operator==(const ChatFunctionDeclaration&, const ChatFunctionDeclaration&) = default;
    nlohmann::ordered_json toJSON() const;
};
