// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ondevice/OnDeviceDownload.h"
#include "ondevice/WhisperKitViewModel.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class ModelCataloguePort;
struct PipelineServices;
class QNetworkAccessManager;

// The catalogue of the on-device toolkit's model sets: the two Parakeet
// recognition models, the end-of-utterance streaming models, speaker
// diarization and speech synthesis. It finds the sets on disk, offers the
// fixed names, downloads the Parakeet models (one download at a time) and
// deletes a set after confirmation. Only Parakeet runs on this system: the
// other kinds are listed when found and refused for download. Main thread.
class FluidAudioConfViewModel : public QObject {
    Q_OBJECT
public:
    enum class FAModelState { unloaded, downloaded };

    static inline const QString kParakeetV2 = QStringLiteral("parakeet-tdt-0.6b-v2-coreml");
    static inline const QString kParakeetV3 = QStringLiteral("parakeet-tdt-0.6b-v3-coreml");
    static inline const QString kDiarization = QStringLiteral("speaker-diarization-coreml");
    static inline const QString kKokoro = QStringLiteral("kokoro");
    static inline const QString kStreamingFolder = QStringLiteral("parakeet-eou-streaming");

    FluidAudioConfViewModel(QNetworkAccessManager& network, ModelCataloguePort& port, QObject* parent = nullptr);

    RWKRemoteState remoteState = RWKRemoteState::inited;
    QStringList availableModels;
    QStringList localModels;
    QString currentTestingModel;
    QString selectedModel;
    FAModelState currentModelState = FAModelState::unloaded;
    QString currentDownloadingModel;
    QString localModelPath;

    // The toolkit's cache of speech-synthesis models, made when missing; none
    // when it cannot be made.
    static std::optional<QString> cacheModelsFolder();
    // The folder of a catalogue name ("kokoro" in the cache; a streaming name
    // two levels down); none for a name that is not safe.
    static std::optional<QString> modelFolder(const QString& name);

    void loadModels();
    void refreshLocalModels();
    void updateCurrentModelState();
    // Refused with an alert while another download runs; nothing when the
    // set is on disk. The end arrives through downloadEnded().
    void downloadModel(const QString& name);
    void deleteModel(const QString& name);
    // Transcribes the built-in test project with a Parakeet model through the
    // pipeline, in English, and reports the result; one test at a time
    // (currentTestingModel). The other model kinds do not run on this system
    // and are not tested. False when no test started.
    bool testModel(const QString& name, PipelineServices& services);
    bool isKokoroInstalled() const;

signals:
    void changed();
    void downloadEnded(const QString& name, bool succeeded);

private:
    void finishDownload(const QString& name);

    QNetworkAccessManager& m_network;
    ModelCataloguePort& m_port;
    std::unique_ptr<OnDeviceDownload> m_download;
};
