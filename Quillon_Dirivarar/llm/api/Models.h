// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <nlohmann/json.hpp>

#include <optional>
#include <vector>

// The query of the single-model lookup: only its identifier, which goes into
// the path ("/v1/models/<model>"); the query itself is never sent.
struct ModelQuery {
    QString model;

    explicit ModelQuery(QString model) : model(std::move(model)) {}

    friend bool operator==(const ModelQuery&, const ModelQuery&) = default;
    nlohmann::ordered_json toJSON() const;
    // Throws JSONCoding::DecodingFailure.
    static ModelQuery fromJSON(const nlohmann::json& value, const QString& path);
};

// One model as the service describes it; lists know it by its id.
struct ModelResult {
    QString id;
    std::optional<QString> object;
    QString ownedBy; // "owned_by"; required, so one entry without it fails a whole list

    friend bool operator==(const ModelResult&, const ModelResult&) = default;
    nlohmann::ordered_json toJSON() const;
    static ModelResult fromJSON(const nlohmann::json& value, const QString& path);
};

// The answer of the model listing.
struct ModelsResult {
    std::vector<ModelResult> data;
    std::optional<QString> object;

    friend bool operator==(const ModelsResult&, const ModelsResult&) = default;
    nlohmann::ordered_json toJSON() const;
    static ModelsResult fromJSON(const nlohmann::json& value, const QString& path);
};

// Well-known model identifiers. They are conveniences: every query takes a
// model as plain text and the service decides what it accepts. Some names
// differ from their values (textCurie is "text-curie-001", moderation is
// "text-moderation-007").
namespace Model {
// GPT-4 chat models
inline const QString gpt4_turbo_preview = QStringLiteral("gpt-4-turbo-preview");
inline const QString gpt4_vision_preview = QStringLiteral("gpt-4-vision-preview");
inline const QString gpt4_0125_preview = QStringLiteral("gpt-4-0125-preview");
inline const QString gpt4_1106_preview = QStringLiteral("gpt-4-1106-preview");
inline const QString gpt4 = QStringLiteral("gpt-4");
inline const QString gpt4_0613 = QStringLiteral("gpt-4-0613");
inline const QString gpt4_0314 = QStringLiteral("gpt-4-0314");
inline const QString gpt4_32k = QStringLiteral("gpt-4-32k");
inline const QString gpt4_32k_0613 = QStringLiteral("gpt-4-32k-0613");
inline const QString gpt4_32k_0314 = QStringLiteral("gpt-4-32k-0314");
// GPT-3.5 chat models
inline const QString gpt3_5Turbo = QStringLiteral("gpt-3.5-turbo");
inline const QString gpt3_5Turbo_0125 = QStringLiteral("gpt-3.5-turbo-0125");
inline const QString gpt3_5Turbo_1106 = QStringLiteral("gpt-3.5-turbo-1106");
inline const QString gpt3_5Turbo_0613 = QStringLiteral("gpt-3.5-turbo-0613");
inline const QString gpt3_5Turbo_0301 = QStringLiteral("gpt-3.5-turbo-0301");
inline const QString gpt3_5Turbo_16k = QStringLiteral("gpt-3.5-turbo-16k");
inline const QString gpt3_5Turbo_16k_0613 = QStringLiteral("gpt-3.5-turbo-16k-0613");
// Text completion models
inline const QString textDavinci_003 = QStringLiteral("text-davinci-003");
inline const QString textDavinci_002 = QStringLiteral("text-davinci-002");
inline const QString textCurie = QStringLiteral("text-curie-001");
inline const QString textBabbage = QStringLiteral("text-babbage-001");
inline const QString textAda = QStringLiteral("text-ada-001");
inline const QString textDavinci_001 = QStringLiteral("text-davinci-001");
// Edit model
inline const QString codeDavinciEdit_001 = QStringLiteral("code-davinci-edit-001");
// Speech models
inline const QString tts_1 = QStringLiteral("tts-1");
inline const QString tts_1_hd = QStringLiteral("tts-1-hd");
// Transcription model
inline const QString whisper_1 = QStringLiteral("whisper-1");
// Image models
inline const QString dall_e_2 = QStringLiteral("dall-e-2");
inline const QString dall_e_3 = QStringLiteral("dall-e-3");
// Base models
inline const QString davinci = QStringLiteral("davinci");
inline const QString curie = QStringLiteral("curie");
inline const QString babbage = QStringLiteral("babbage");
inline const QString ada = QStringLiteral("ada");
// Embedding models
inline const QString textEmbeddingAda = QStringLiteral("text-embedding-ada-002");
inline const QString textSearchAda = QStringLiteral("text-search-ada-doc-001");
inline const QString textSearchBabbageDoc = QStringLiteral("text-search-babbage-doc-001");
inline const QString textSearchBabbageQuery001 = QStringLiteral("text-search-babbage-query-001");
inline const QString textEmbedding3 = QStringLiteral("text-embedding-3-small");
inline const QString textEmbedding3Large = QStringLiteral("text-embedding-3-large");
// Moderation models
inline const QString textModerationStable = QStringLiteral("text-moderation-stable");
inline const QString textModerationLatest = QStringLiteral("text-moderation-latest");
inline const QString moderation = QStringLiteral("text-moderation-007");
} // namespace Model

// Compares embedding vectors. Nothing is guarded: an empty or all-zero vector
// divides zero by zero and gives NaN, as IEEE arithmetic does.
struct Vector {
    // The dot product over the positions both vectors have, divided by the
    // product of the norms of the whole vectors: extra elements of the longer
    // vector count in its norm only.
    static double cosineSimilarity(const std::vector<double>& a, const std::vector<double>& b);
    // 1 minus the cosine similarity.
    double cosineDifference(const std::vector<double>& a, const std::vector<double>& b) const;
};
