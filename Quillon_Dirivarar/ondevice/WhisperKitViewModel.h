// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "models/ModelFiles.h"
#include "ondevice/OnDeviceDownload.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class ModelCataloguePort;
struct PipelineServices;
class QNetworkAccessManager;

// The fetch state of an on-device catalogue; never stored.
enum class RWKRemoteState { inited, fetching, error, finished };

// The catalogue of the Whisper variant engine's models: which names can be
// offered (those of the public repository, those on disk, our own converted
// ones), where each model's folder lies, which one is selected; downloads and
// deletions, one download at a time. Each model is a folder holding its ggml
// file. Main thread; questions and messages go through the port.
class WhisperKitViewModel : public QObject {
    Q_OBJECT
public:
    enum class ModelState { unloading, unloaded, loading, loaded, prewarming, prewarmed, downloading, downloaded };

    using DigestOf = std::function<std::optional<ModelFiles::Digest>(const QString& fileName)>;

    // digestOf gives the digest a fetched file must have, where one is known.
    WhisperKitViewModel(QNetworkAccessManager& network, ModelCataloguePort& port,
                        DigestOf digestOf = ModelFiles::builtInDigest, QObject* parent = nullptr);

    QStringList availableModels;
    QString selectedModel;
    QString localModelPath;
    QString localModelPathQuillon;
    QStringList localModels;
    ModelState currentModelState = ModelState::unloaded;
    QString currentDownloadingModel;
    QString currentTestingModel;
    RWKRemoteState remoteState = RWKRemoteState::inited;
    double currentDownloadingProgress = 0.0;

    // The public repository's model names, in the order offered.
    static const QStringList& supportedModels();
    // The model's file on its repository's server; none for a name not known there.
    static std::optional<QString> remoteFileName(const QString& name);

    // Resets the offer to the selected model, makes the repository folder,
    // scans the disk, then adds the public and our own names.
    void prepareCatalogue();
    void scanLocalModels();
    void fetchRemoteModels();
    void appendMakerModels();
    void refreshSelectedModelState();
    // Remembers the chosen model for new projects.
    void selectModel(const QString& name);

    // Refused with an alert while another download runs; nothing when the
    // model's folder exists. The end arrives through downloadEnded().
    void downloadModel(const QString& name);
    // After the user confirms: removes the model's folder and scans again.
    void deleteModel(const QString& name);
    // Transcribes the built-in test project with the model through the
    // pipeline, in English, and reports the result; one test at a time
    // (currentTestingModel). False when it did not start.
    bool testModel(const QString& name, PipelineServices& services);

signals:
    void changed();
    void downloadEnded(const QString& name, bool succeeded);

private:
    void append(const QStringList& names);

    QNetworkAccessManager& m_network;
    ModelCataloguePort& m_port;
    DigestOf m_digestOf;
    std::unique_ptr<OnDeviceDownload> m_download;
};
