// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "models/ModelDownload.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <optional>

class DomainError;

class ModelConfViewModel;
class QNetworkAccessManager;
class QNetworkReply;

enum class CloudModelState { idle, loading };

// One entry of the online model catalogue.
struct UKRModel {
    QString modelKey;
    QString url;
    QString url1;
    QString fileSize; // display text
    QString desc;
    QString fileName; // modelKey with ".gguf" when url names a gguf file, else ".bin"
    QString langName;
    QString langCode;
    qint64 mSize = 0;
    // The file's SHA-256 when the catalogue publishes it; checked before the file is used.
    std::optional<QString> sha256;
};

// Reads the catalogue: a JSON list of entries (or an object whose "models" is
// that list). Text fields that are missing or not text stay empty, an mSize
// that is not an integer is 0. Entries whose key is not a safe file name are
// left out. Throws DomainError when the text is not such JSON.
QList<UKRModel> parseCloudCatalogue(const QByteArray& json);

// The language label of an entry; none for a code the catalogue does not know.
std::optional<QString> cloudModelLanguageText(const UKRModel& entry);

// A filter of the catalogue by size class and language codes. The language
// choice is normalised ("yue" is "cantonese", "no" also "nb", "ja" also "jp",
// "zh" the four Chinese codes) and then compared as plain values.
struct CloudModelQuery {
    std::optional<qint64> size;
    QStringList langs;      // empty: any language
    QString normalisedLang; // empty: no language asked for
    static CloudModelQuery make(qint64 size, const QString& lang);
    // The filter as readable text, for the log: "mSize == 2 AND langCode IN {'zh', ...}".
    QString predicateText() const;
    bool matches(const UKRModel& entry) const;
};

// The online catalogue of further whisper.cpp models: fetched as JSON from the
// address in the setting "model_cloud_catalogue_url" and filtered here; one
// chosen entry at a time is downloaded into the models folder and becomes a
// model record of type cloud. Main thread only.
class ModelConfCloudViewModel : public QObject {
    Q_OBJECT
public:
    ModelConfCloudViewModel(QNetworkAccessManager& network, ModelConfViewModel& viewModel, QObject* parent = nullptr);
    ~ModelConfCloudViewModel() override;

    // --- Published state (a change emits changed()) -----------------------
    CloudModelState state = CloudModelState::idle;
    QList<UKRModel> models;
    std::optional<UKRModel> currentModel;
    float currentProgress = 0;
    QString totalModels;
    qint64 cloudFilterSize = -1;
    QString cloudSelectedLang;
    QString cloudLastSelectedLang;

    // At most this many entries are listed.
    static constexpr qsizetype maxEntries = 300;

    void startModelTask(qint64 size, const QString& lang);
    void downloadModel(const UKRModel& entry, const QString& address, bool openInBrowser);
    void cancelDownload();
    // Records a downloaded entry; false when the key belongs to a built-in model.
    bool saveDownloadedModel(const UKRModel& entry);

signals:
    void changed();
    void queryEnded(bool succeeded);
    void downloadEnded(const QString& modelKey, ModelDownload::Outcome outcome);

private:
    void onQueryFinished(QNetworkReply* reply, const CloudModelQuery& query);
    // Says why the catalogue was not listed and ends the query.
    void queryFailed(const DomainError& error);
    void endDownload();

    QNetworkAccessManager& m_network;
    ModelConfViewModel& m_viewModel;
    QPointer<ModelDownload> m_download;
    bool m_tooSmall = false;
};
