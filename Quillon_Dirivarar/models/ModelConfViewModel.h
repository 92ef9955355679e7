// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RModel.h"
#include "models/ModelCataloguePort.h"
#include "models/ModelDownload.h"
#include "models/ModelFiles.h"
#include "velkkit/WorkRunner.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

class QNetworkAccessManager;

// The whisper.cpp model categories the model views show.
enum class WhisperCPPModelCategory { standard, cloud, local };

// The engine tabs of the model pages, the values of selectedTab.
namespace ModelTab {
inline const QString whisperCPP = QStringLiteral("tabModelWhisperCPP");
inline const QString whisperKit = QStringLiteral("tabModelWhisperKit");
inline const QString fluidAudio = QStringLiteral("tabModelFluidAudio");
inline const QString apple = QStringLiteral("tabModelApple");
} // namespace ModelTab

// What the model view model is made with; the launch lends the real ones.
struct ModelCatalogueServices {
    QString modelsFolder;
    QNetworkAccessManager* network = nullptr;
    ModelCataloguePort* port = nullptr;
    // Runs model tests; none leaves tests unavailable.
    std::optional<WorkRunner> runner;
    // The digest a built-in model's file must have.
    std::function<std::optional<ModelFiles::Digest>(const QString& fileName)> builtInDigest = ModelFiles::builtInDigest;
};

// The view model of the whisper.cpp speech models: the listed records, the
// models folder, the launch check of downloaded files, import and deletion,
// and the one model download that may run at a time. Main thread only; the
// launch makes one and lends it to the model views.
//
// Encoders of the original platform's accelerator do not exist here: whisper.cpp
// runs the ggml file alone. Their record fields and states stay as stored, the
// encoder column is not shown, and the encoder operations say that they are
// not available; a model test is a plain whisper.cpp run.
class ModelConfViewModel : public QObject {
    Q_OBJECT
public:
    explicit ModelConfViewModel(ModelCatalogueServices services, QObject* parent = nullptr);
    ~ModelConfViewModel() override;

    // --- Published state (a change emits changed()) -----------------------
    QList<RModel> models;
    bool closeWin = false;
    bool isHasActiveCoreML = false;
    QString selectedTab = ModelTab::whisperCPP;
    WhisperCPPModelCategory selectedCPPCategory = WhisperCPPModelCategory::standard;
    // The model whose file downloads now; present exactly while a download runs.
    std::optional<QString> currentModel;
    bool currentCoreML = false;

    // The engine tab and the whisper.cpp category the model pages show; a
    // change publishes.
    void setSelectedTab(const QString& tab);
    void setSelectedCPPCategory(WhisperCPPModelCategory category);

    const QString& modelsFolder() const { return m_services.modelsFolder; }
    ModelCataloguePort& port() const { return *m_services.port; }

    // --- The list ------------------------------------------------------------
    void loadModels();
    QList<RModel> filteredModels() const;
    std::optional<RModel> model(const QString& key) const;
    void revealModelFile(const QString& modelKey);
    // Once at launch: a downloaded model without its file is reset (imported
    // and online models are marked deleted); partial downloads of files no
    // listed model names go. The files are looked at on the runner when there
    // is one (modelFilesVerified() tells the end), else at once.
    void verifyModelFiles();

    // --- Import and deletion ---------------------------------------------------
    void importModelFile();
    // Copies a model file into the models folder as a new imported model.
    // False, with the reason shown, when the file is not a usable model or
    // cannot be copied; nothing is stored then.
    bool addImportedModel(const QString& path);
    void stopOrDeleteModel(const QString& modelKey);
    void deleteModel(const QString& modelKey);

    // --- Downloads -----------------------------------------------------------------
    void downloadModelFile(const QString& modelKey, qint64 server, bool openInBrowser);
    // The built-in "ggml-tiny" for the welcome window; throws DomainError with
    // "textModelNotExist" when its record is missing.
    RModel downloadDefaultModel(qint64 server);
    void downloadCoreMLEncoder(const QString& modelKey, qint64 server);
    void cancelDownload(const QString& modelKey);
    void setCoreMLActive(const QString& modelKey, bool active);
    void compileCoreMLModel(const QString& modelKey);
    void runModelTest(const QString& modelKey);
    void fixCoreMLStatus(const QString& modelKey);

    ModelDownload* currentDownload() const { return m_download; }

signals:
    void changed();
    // A download ended (after its records were written); for tests and views.
    void downloadEnded(const QString& modelKey, ModelDownload::Outcome outcome);
    // The launch check of the model files has written its results.
    void modelFilesVerified();

private:
    void finishModelDownload(const QString& modelKey);
    void clearDownloadState();
    void computeActiveCoreML();
    void reportEncoderUnavailable();

    ModelCatalogueServices m_services;
    QPointer<ModelDownload> m_download;
    float m_lastProgress = -1;
};

// The size class of a model file of the given size.
ModelSize modelSizeClass(qint64 bytes);
