// SPDX-License-Identifier: GPL-3.0-or-later
#include "models/ModelConfViewModel.h"

#include "media/ModelTest.h"
#include "models/ModelDBHelper.h"
#include "models/ModelFiles.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Transcription.h"
#include "shared/LogMan.h"
#include "shared/MErr.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"
#include "velkkit/UIDKit.h"
#include "velkkit/URLExt.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTimer>

namespace {

// Keeps a list of model records in step with the object store and imports, downloads, deletes and
// tests the models behind them. The store holds the lasting values: methods change a record
// through writeModel, and models is a set of copies that must be reloaded or patched afterwards.
// downloadModelFile takes the currentModel slot; a successful download goes on to
// finishModelDownload, the other outcomes free the slot through clearDownloadState. Scanning for
// missing files and testing a model go to the runner, and their results are applied back in this
// object.
const LogMan& confLog() {
    return LogMan::app();
}

// Changes the stored record in a transaction of its own. The copy in models keeps its old values
// until loadModels runs or the caller patches it.
void writeModel(const QString& key, const std::function<void(RModel&)>& change) {
    ObjectStore::write([&](WriteTxn& txn) { txn.modify<RModel>(key, change); });
}

// Such records were added on this machine and have no built-in entry to fall back to. Losing the
// file therefore marks them deleted, while other types return to notDownload.
bool isLocalOrCloud(const RModel& m) {
    return m.type == ModelType::local || m.type == ModelType::cloud;
}

// Removes a file or folder in the models folder by name; a name that is not
// safe or lands elsewhere is left alone. Failures are ignored.
void removeInFolder(const QString& folder, const QString& name, bool folderWanted) {
    const auto path = ModelFiles::resolve(folder, name);
    if (!path)
        return;
    const QFileInfo info(*path);
    // isDir and isFile answer for the target of a link, so links are dealt with first.
    // QFile::remove takes away the link itself; without this branch, removeRecursively could empty
    // a folder outside the models folder.
    if (info.isSymLink()) {
        QFile::remove(*path);
        return;
    }
    if (folderWanted && info.isDir())
        QDir(*path).removeRecursively();
    else if (!folderWanted && info.isFile())
        QFile::remove(*path);
}

} // namespace

ModelSize modelSizeClass(qint64 bytes) {
    return ModelFiles::sizeClass(bytes);
}

ModelConfViewModel::ModelConfViewModel(ModelCatalogueServices services, QObject* parent)
    : QObject(parent), m_services(std::move(services)) {
    loadModels();
    const QFileInfo folder(m_services.modelsFolder);
    if (!folder.isDir()) {
        confLog().info(QStringLiteral("models directory not exist, auto create now"));
        // mkdir creates the last level only, so the parent folder must exist. A failure is
        // reported but the object is still built, with its records listed.
        if (QDir().mkdir(m_services.modelsFolder))
            confLog().info(QStringLiteral("created success"));
        else
            MErr::report(QStringLiteral("Cannot create the models folder %1").arg(m_services.modelsFolder));
    }
    computeActiveCoreML();
}

ModelConfViewModel::~ModelConfViewModel() = default;

// Deleted records stay in the store and are filtered out here. The whole list is replaced, so
// references into models do not survive this call.
void ModelConfViewModel::loadModels() {
    models = ObjectStore::objects<RModel>(
        Query().where(QStringLiteral("state"), Query::Op::ne, QNModelState::deleted).orderBy(QStringLiteral("mOrder")));
    emit changed();
    // Loading works without a port. The methods that ask or tell the user something use the port
    // untested and need one.
    if (m_services.port)
        m_services.port->reloadDownloadedModels();
}

void ModelConfViewModel::setSelectedTab(const QString& tab) {
    if (tab == selectedTab)
        return;
    // Reached only for a new value, so a view that writes back the tab it was just given causes no
    // further signal.
    selectedTab = tab;
    emit changed();
}

void ModelConfViewModel::setSelectedCPPCategory(WhisperCPPModelCategory category) {
    if (category == selectedCPPCategory)
        return;
    selectedCPPCategory = category;
    emit changed();
}

// The standard category shows type sys, the other one local and cloud. A tuned model appears in
// neither list.
QList<RModel> ModelConfViewModel::filteredModels() const {
    QList<RModel> out;
    for (const RModel& m : models) {
        const bool wanted =
            selectedCPPCategory == WhisperCPPModelCategory::standard ? m.type == ModelType::sys : isLocalOrCloud(m);
        if (wanted)
            out.append(m);
    }
    return out;
}

// Searches the listed copies, so a record marked deleted is not found here although
// ObjectStore::object still returns it.
std::optional<RModel> ModelConfViewModel::model(const QString& key) const {
    for (const RModel& m : models)
        if (m.modelKey == key)
            return m;
    return std::nullopt;
}

void ModelConfViewModel::revealModelFile(const QString& modelKey) {
    const auto m = model(modelKey);
    if (!m)
        return;
    if (const auto path = ModelFiles::resolve(m_services.modelsFolder, m->fileName))
        m_services.port->revealFile(*path);
}

// Derived from the listed copies and emits nothing itself. Call it after models has been updated
// and before changed().
void ModelConfViewModel::computeActiveCoreML() {
    isHasActiveCoreML = std::any_of(models.begin(), models.end(), [](const RModel& m) {
        return m.coreMLActiveState == ModelCoreMLActiveState::active;
    });
}

namespace {

// The two values the worker needs, copied out so that it does not depend on records or on the view
// model.
struct ModelFileLook {
    QString key;
    QString fileName;
};

// The downloaded models whose file is not in the folder, as key and path.
// Partial downloads go unless they belong to a listed model, whose next
// download continues them. Touches files only: runs on a worker.
QList<QPair<QString, QString>> findMissingModelFiles(const QString& folder, const QList<ModelFileLook>& downloaded,
                                                     const QSet<QString>& listedFiles) {
    QList<QPair<QString, QString>> missing;
    for (const ModelFileLook& m : downloaded) {
        const auto path = ModelFiles::resolve(folder, m.fileName);
        // A name that cannot be resolved counts as missing too, and the bare file name then stands
        // in for the path in the log. A folder with the model's name is no model file either.
        if (!path || !QFileInfo(*path).isFile())
            missing.append({m.key, path.value_or(m.fileName)});
    }
    const QDir dir(folder);
    const QString suffix = QStringLiteral(".download");
    // "ggml-tiny.bin.download" loses its last 9 characters and is looked up as "ggml-tiny.bin". If
    // no listed model has that file name, the partial file is removed.
    for (const QString& name : dir.entryList({QLatin1Char('*') + suffix}, QDir::Files | QDir::Hidden))
        if (!listedFiles.contains(name.chopped(suffix.size())))
            QFile::remove(dir.filePath(name));
    return missing;
}

} // namespace

void ModelConfViewModel::verifyModelFiles() {
    // The records are read here; the files are looked at on a worker when
    // there is one, and the records written back here.
    QList<ModelFileLook> downloaded;
    QSet<QString> listedFiles;
    for (const RModel& m : models) {
        // Names are collected for every listed model, not just the downloaded ones, because a
        // partial file belongs to a model that is not complete yet.
        listedFiles.insert(m.fileName);
        if (m.state == QNModelState::downloaded)
            downloaded.append({m.modelKey, m.fileName});
    }
    const QString folder = m_services.modelsFolder;
    auto look = [folder, downloaded, listedFiles] { return findMissingModelFiles(folder, downloaded, listedFiles); };
    auto apply = [this](const QList<QPair<QString, QString>>& missing) {
        for (const auto& [key, path] : missing) {
            confLog().warning(QStringLiteral("Model file not exist, auto reset state: ") + key +
                              QStringLiteral(", path: ") + path);
            // The worker judged a snapshot, and the record may have moved on since. The state is
            // tested again inside the transaction, so only a record still marked downloaded is
            // reset.
            writeModel(key, [](RModel& r) {
                if (r.state != QNModelState::downloaded)
                    return; // a download finished meanwhile
                if (isLocalOrCloud(r)) {
                    r.state = QNModelState::deleted;
                } else {
                    r.state = QNModelState::notDownload;
                    r.progress = 0;
                    r.errorMsg.clear();
                }
            });
        }
        // One reload after the loop covers all changed records. When nothing is missing the list
        // stays as it is and changed() is not emitted.
        if (!missing.isEmpty())
            loadModels();
        emit modelFilesVerified();
    };
    // Without a runner the scan blocks the caller, and modelFilesVerified is emitted before this
    // method returns.
    if (!m_services.runner) {
        apply(look());
        return;
    }
    m_services.runner->run(this, std::move(look),
                           std::function<void(const WorkResult<QList<QPair<QString, QString>>>&)>(
                               [apply](const WorkResult<QList<QPair<QString, QString>>>& result) {
                                   // A run that failed or was cancelled says nothing about the
                                   // files, so the records are left alone.
                                   if (result.succeeded())
                                       apply(*result.value);
                               }));
}

void ModelConfViewModel::importModelFile() {
    if (const auto path = m_services.port->chooseModelFile())
        addImportedModel(*path);
}

// Checks the source, copies it and writes the record in that order, so a refused file or a failed
// copy leaves no record behind. The source file is not moved or changed.
bool ModelConfViewModel::addImportedModel(const QString& path) {
    if (path.isEmpty())
        return false;
    const QFileInfo source(path);
    // A file that whisper.cpp could not load never enters the catalogue.
    if (const auto problem = ModelFiles::modelFileProblem(path)) {
        const QString message = QStringLiteral("%1: %2").arg(source.fileName(), *problem);
        confLog().warning(QStringLiteral("import refused: ") + message);
        m_services.port->showError(message);
        return false;
    }
    // Only the last suffix is cut: "my.model.bin" gives the base "my.model" before sanitizing. The
    // random part lets the same file be imported twice, since QFile::copy does not overwrite an
    // existing file.
    const QString key = ModelFiles::sanitizedName(source.completeBaseName()) + QLatin1Char('_') + UIDKit::randomId();
    const bool gguf = source.suffix() == QLatin1String("gguf");
    const auto destination =
        ModelFiles::resolve(m_services.modelsFolder, key + (gguf ? QStringLiteral(".gguf") : QStringLiteral(".bin")));
    if (!destination)
        return false;
    QFile file(path);
    if (!file.copy(*destination)) {
        const QString message = QStringLiteral("Cannot copy the model file %1: %2").arg(path, file.errorString());
        MErr::report(message);
        m_services.port->showError(message);
        return false;
    }
    RModel m;
    m.modelKey = key;
    m.fileSize = URL::fileSizeText(*destination);
    m.lang = ModelLang::local;
    m.mSize = modelSizeClass(URL::fileSize(*destination));
    m.isHasCoreML = false;
    m.coreMLSize.clear();
    m.type = ModelType::local;
    m.realWebFileName = std::nullopt;
    m.state = QNModelState::downloaded;
    ModelDBHelper::saveModels(100, {m}, gguf);
    loadModels();
    return true;
}

// One action with two meanings: while a download runs it cancels and sets the record back, with no
// question asked. Deleting happens only when nothing is being downloaded.
void ModelConfViewModel::stopOrDeleteModel(const QString& modelKey) {
    if (m_download) {
        m_download->cancel();
        writeModel(modelKey, [](RModel& r) {
            r.state = QNModelState::notDownload;
            r.progress = 0;
        });
        return;
    }
    deleteModel(modelKey);
}

void ModelConfViewModel::deleteModel(const QString& modelKey) {
    const auto m = ObjectStore::object<RModel>(modelKey);
    if (!m)
        return;
    // Asked before anything is touched, so Cancel leaves files and record unchanged.
    if (!m_services.port->confirmDelete(Texts::textDelete1().arg(m->modelKey)))
        return;
    const QString& folder = m_services.modelsFolder;
    removeInFolder(folder, m->fileName, false);
    // The key becomes part of a folder name, so it is tested first. Both encoder names are tried
    // because setCoreMLActive renames the folder between them.
    if (ModelFiles::isSafeName(m->modelKey)) {
        removeInFolder(folder, ModelFiles::encoderFolderName(m->modelKey), true);
        removeInFolder(folder, ModelFiles::encoderFolderOffName(m->modelKey), true);
    }
    if (isLocalOrCloud(*m)) {
        writeModel(modelKey, [](RModel& r) { r.state = QNModelState::deleted; });
        loadModels();
    } else {
        writeModel(modelKey, [](RModel& r) {
            r.state = QNModelState::notDownload;
            r.coreMLState = ModelCoreMLState::notDownload;
            r.coreMLActiveState = ModelCoreMLActiveState::waitCompile;
            r.progress = 0;
            r.coreMLProgress = 0;
        });
        // The listed copy shows the new values without a reload.
        for (RModel& listed : models)
            if (listed.modelKey == modelKey)
                listed = *ObjectStore::object<RModel>(modelKey);
        emit changed();
    }
    // The branch for built-in models does not pass through loadModels, so the refresh has to be
    // requested here.
    m_services.port->reloadDownloadedModels();
}

// The chosen server is stored even when the download is then refused. The slot is taken after the
// last check, so the early returns leave the record and currentModel as they were.
void ModelConfViewModel::downloadModelFile(const QString& modelKey, qint64 server, bool openInBrowser) {
    SettingsStore::write(SettingsKey::latest_use_model_server, server);
    if (currentModel) {
        m_services.port->showError(Texts::textCurrentHasDownloadTask());
        return;
    }
    const auto m = ObjectStore::object<RModel>(modelKey);
    if (!m)
        return;
    const auto target = ModelFiles::resolve(m_services.modelsFolder, m->fileName);
    if (!target) {
        m_services.port->showError(Texts::textTheModelSFileName1IsNotAllowed().arg(m->fileName));
        return;
    }
    const QUrl url = ModelFiles::ggmlURL(m->fileName, server);
    confLog().trace(QStringLiteral("model url : ") + url.toString());
    confLog().info(QStringLiteral("model dest : ") + *target);
    if (openInBrowser) {
        m_services.port->openUrl(url);
        return;
    }
    std::optional<ModelFiles::Digest> digest;
    // Built-in models are downloaded only against a known checksum. For local and cloud records
    // the digest stays empty and the file check below still applies.
    if (m->type == ModelType::sys || m->type == ModelType::tuned) {
        digest = m_services.builtInDigest(m->fileName);
        if (!digest) {
            m_services.port->showError(Texts::textNoChecksumIsKnownFor1SoItCannotBeDownloadedS().arg(m->fileName));
            return;
        }
    }
    currentModel = modelKey;
    currentCoreML = false;
    writeModel(modelKey, [](RModel& r) { r.state = QNModelState::downloading; });

    ModelDownload::Request request;
    request.url = url;
    request.target = *target;
    request.digest = digest;
    request.check = [name = *target](const QString& path) { return ModelFiles::modelFileProblem(path, name); };
    auto* download = new ModelDownload(*m_services.network, request, this);
    m_download = download;
    // Below zero means nothing was written yet, so the first progress value is stored whatever it
    // is.
    m_lastProgress = -1;
    connect(download, &ModelDownload::progress, this, [modelKey, this](double fraction) {
        const float value = float(fraction);
        // Each write is a store transaction, so steps under a thousandth are skipped: after 0.5, a
        // value of 0.5004 is dropped and 0.5012 is stored. The final 1.0 gets through however
        // small its step.
        if (m_lastProgress >= 0 && value - m_lastProgress < 0.001f && value < 1.0f)
            return;
        m_lastProgress = value;
        writeModel(modelKey, [value](RModel& r) { r.progress = value; });
    });
    connect(download, &ModelDownload::finished, this,
            [this, modelKey, download, target = *target](ModelDownload::Outcome outcome, const QString& error) {
                download->deleteLater();
                switch (outcome) {
                case ModelDownload::Outcome::succeeded:
                    confLog().debug(QStringLiteral("download Finished ") + target);
                    if (currentModel)
                        QTimer::singleShot(0, this, [this, key = *currentModel] { finishModelDownload(key); });
                    else
                        emit downloadEnded(modelKey, outcome);
                    // Returns instead of breaking because downloadEnded is emitted by
                    // finishModelDownload or by the branch above; the line after the switch would
                    // send it twice.
                    return;
                case ModelDownload::Outcome::cancelled:
                    clearDownloadState();
                    writeModel(modelKey, [](RModel& r) {
                        r.state = QNModelState::notDownload;
                        r.errorMsg = MText::sysCancel();
                    });
                    confLog().info(QStringLiteral("model download task cancelled"));
                    break;
                case ModelDownload::Outcome::failed:
                    clearDownloadState();
                    confLog().error(error);
                    writeModel(modelKey, [&error](RModel& r) {
                        r.state = QNModelState::notDownload;
                        // Kept in the record as well, so the reason is still there once the alert
                        // is closed.
                        r.errorMsg = error;
                    });
                    m_services.port->showError(error);
                    break;
                }
                emit downloadEnded(modelKey, outcome);
            });
    emit changed();
    download->start();
}

// The record becomes downloaded before the port is told to refresh, otherwise the refreshed list
// could miss this model.
void ModelConfViewModel::finishModelDownload(const QString& modelKey) {
    writeModel(modelKey, [](RModel& r) {
        r.state = QNModelState::downloaded;
        r.progress = 1.0f;
    });
    m_services.port->reloadDownloadedModels();
    m_services.port->notify(modelKey + QStringLiteral("  ") + Texts::textModelDownloadCompleted() + QLatin1Char('!'));
    m_services.port->track(QStringLiteral("Download Success"), {{QStringLiteral("MModelKey"), modelKey}});
    if (SettingsStore::read(SettingsKey::first_model_download_complete)) {
        // The setting is cleared at its first use, so later downloads do not assign their model to
        // projects again. closeWin is set before clearDownloadState, whose changed() makes it
        // visible.
        SettingsStore::write(SettingsKey::first_model_download_complete, false);
        if (const auto m = ObjectStore::object<RModel>(modelKey))
            FirstTimeKit::assignModelToProjects(*m, m_services.port->listedProjects());
        closeWin = true;
    }
    clearDownloadState();
    emit downloadEnded(modelKey, ModelDownload::Outcome::succeeded);
}

// Forgets the download without deleting it; the finished handler does that with deleteLater.
void ModelConfViewModel::clearDownloadState() {
    currentModel.reset();
    currentCoreML = false;
    m_download = nullptr;
    emit changed();
}

// Throws when the record does not exist. It returns without waiting for the file: the result is
// the record as it stands after the request, even if downloadModelFile refused because another
// download holds the slot.
RModel ModelConfViewModel::downloadDefaultModel(qint64 server) {
    const QString key = QStringLiteral("ggml-tiny");
    if (!ObjectStore::object<RModel>(key))
        throw DomainError::text(Texts::textModelNotExist());
    writeModel(key, [](RModel& r) { r.progress = 0; });
    downloadModelFile(key, server, false);
    return *ObjectStore::object<RModel>(key);
}

void ModelConfViewModel::reportEncoderUnavailable() {
    m_services.port->showError(
        QStringLiteral("Encoder models are not used on this system: whisper.cpp runs the model file alone."));
}

void ModelConfViewModel::downloadCoreMLEncoder(const QString&, qint64) {
    if (currentModel) {
        m_services.port->showError(Texts::textCurrentHasDownloadTask());
        return;
    }
    reportEncoderUnavailable();
}

// The key only selects the record whose encoder fields are reset; the download that stops is the
// running one. The slot is freed here at once, and a success already on its way then finds
// currentModel empty and just emits downloadEnded.
void ModelConfViewModel::cancelDownload(const QString& modelKey) {
    if (!m_download)
        return;
    ModelDownload* running = m_download;
    running->cancel();
    writeModel(modelKey, [](RModel& r) {
        r.coreMLState = ModelCoreMLState::notDownload;
        r.coreMLProgress = 0;
    });
    clearDownloadState();
}

// Keeps three things in step: the stored record, the name of the encoder folder and the listed
// copy. Switching off renames the folder from its normal name to the off name, switching on does
// the reverse.
void ModelConfViewModel::setCoreMLActive(const QString& modelKey, bool active) {
    writeModel(modelKey, [active](RModel& r) {
        r.coreMLActiveState = active ? ModelCoreMLActiveState::active : ModelCoreMLActiveState::inActive;
    });
    if (ModelFiles::isSafeName(modelKey)) {
        const auto on = ModelFiles::resolve(m_services.modelsFolder, ModelFiles::encoderFolderName(modelKey));
        const auto off = ModelFiles::resolve(m_services.modelsFolder, ModelFiles::encoderFolderOffName(modelKey));
        if (on && off) {
            const QString from = active ? *off : *on;
            const QString to = active ? *on : *off;
            // Renames only when the source folder exists and the new name is free, so an existing
            // folder is not overwritten. The active state is recorded either way.
            if (QFileInfo(from).isDir() && !QFileInfo::exists(to))
                QDir().rename(from, to);
        }
    }
    for (RModel& listed : models)
        if (listed.modelKey == modelKey)
            listed.coreMLActiveState = active ? ModelCoreMLActiveState::active : ModelCoreMLActiveState::inActive;
    // Reads the listed copies, so it has to follow the loop that patches them.
    computeActiveCoreML();
    emit changed();
}

void ModelConfViewModel::compileCoreMLModel(const QString&) {
    reportEncoderUnavailable();
}

void ModelConfViewModel::fixCoreMLStatus(const QString&) {
    reportEncoderUnavailable();
}

void ModelConfViewModel::runModelTest(const QString& modelKey) {
    const auto m = ObjectStore::object<RModel>(modelKey);
    if (!m || !m_services.runner)
        return;
    // An encoder brought over from another system and never compiled plays no part here either.
    if (m->isHasCoreML && m->coreMLState == ModelCoreMLState::downloaded &&
        m->coreMLActiveState != ModelCoreMLActiveState::active &&
        m->coreMLActiveState != ModelCoreMLActiveState::inActive)
        m_services.port->showInfo(Texts::textDownloadedCoreMLNotCompile());
    // The worker tests this copy, so later changes to the stored record do not reach a test that
    // is under way.
    const RModel frozen = *m;
    m_services.runner->run(
        this, [frozen](const CancelToken& cancel) { return MediaKit::testModel(frozen, cancel); },
        std::function<void(const WorkResult<ModelTestResult>&)>(
            [this, modelKey](const WorkResult<ModelTestResult>& result) {
                if (result.succeeded()) {
                    m_services.port->showInfo(MediaKit::modelTestReportText(*result.value));
                    return;
                }
                // A result that did not succeed and carries no error was cancelled, and gets a
                // text of its own.
                const QString text =
                    result.error ? result.error->localizedDescription() : Texts::textTheModelTestWasCancelled();
                m_services.port->showError(text);
                MErr::report(text);
                writeModel(modelKey, [](RModel& r) { r.isTesting = false; });
            }));
}
