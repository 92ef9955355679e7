// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/objectstore/Record.h"
#include "vocab/PersistedEnums.h"

#include <QString>
#include <QUrl>

#include <optional>

// One speech model of the catalogue: a whisper.cpp model file, optionally with
// a Core ML encoder. Projects and presets link to their model through it.
struct RModel;
template <> struct RecordOps<RModel> {
    QString langText() const;
    // True for keys ending ".en" or holding ".en_" (quantised English-only files).
    bool isEnglishOnly() const;
    QString displayName() const;
    // The key's "_"-separated pieces but the last, joined with no separator;
    // empty for a key of one piece or none.
    QString keyWithoutLastPart() const;
    // Folder name of the compiled encoder. Computed on first use and kept for
    // the life of this object, even when modelKey changes later.
    QString coreMLFileName() const;
    QUrl binDownloadURL() const;
    QUrl coreMLZipDownloadURL() const;

    bool operator==(const RecordOps&) const { return true; }

protected:
    const RModel& self() const;

private:
    mutable std::optional<QString> m_coreMLFileName;
};

// clang-format off
#define RMODEL_FIELDS(X) \
    X(QString, modelKey, QString()) \
    X(QString, fileSize, QString()) \
    X(QString, fileName, QString()) \
    X(QNModelState, state, QNModelState::notDownload) \
    X(ModelLang, lang, ModelLang::en) \
    X(QString, langName, QString()) \
    X(ModelType, type, ModelType::sys) \
    X(qint64, mOrder, 0) \
    X(ModelSize, mSize, ModelSize::tiny) \
    X(float, progress, 0) \
    X(QString, errorMsg, QString()) \
    X(bool, isHasCoreML, false) \
    X(ModelCoreMLState, coreMLState, ModelCoreMLState::notDownload) \
    X(QString, coreMLSize, QString()) \
    X(std::optional<QString>, coreMLErrorMsg, std::nullopt) \
    X(float, coreMLProgress, 0) \
    X(ModelCoreMLActiveState, coreMLActiveState, ModelCoreMLActiveState::waitCompile) \
    X(bool, isTesting, false) \
    X(bool, isHideFromSelect, false) \
    X(std::optional<QString>, realWebFileName, std::nullopt)
// clang-format on
QUILLON_RECORD(RModel, "RModel", RMODEL_FIELDS, modelKey)

// One language of the language catalogue.
// clang-format off
#define RLANG_FIELDS(X) \
    X(QString, code, QString()) \
    X(QString, desc, QString()) \
    X(qint64, mOrder, 0) \
    X(bool, whisper, false) \
    X(bool, translate, false) \
    X(std::optional<QString>, iso6392, std::nullopt)
// clang-format on
QUILLON_RECORD(RLang, "RLang", RLANG_FIELDS, code)

// The short name shown for a model key or Core ML folder name:
// "ggml-large-turbo" gives "turbo", "ggml-base.en" gives "base.en".
QString formatModelDisplayName(const QString& input);

// Where model files are downloaded from: the whisper.cpp model repository on
// the Hugging Face hub while the server menu's setting whisper_bin_host is
// huggingface, else the application's own model server (its mirrors).
QUrl modelDownloadBase();
