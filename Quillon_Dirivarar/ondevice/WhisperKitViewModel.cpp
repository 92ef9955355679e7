// SPDX-License-Identifier: GPL-3.0-or-later
#include "ondevice/WhisperKitViewModel.h"

#include "engines/coreml/WhisperKitModels.h"
#include "engines/whisper/WhisperModelFile.h"
#include "models/ModelCataloguePort.h"
#include "models/ModelFiles.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Transcription.h"
#include "shared/AppPaths.h"
#include "shared/LogMan.h"
#include "texts/Texts.h"
#include "velkkit/VelkApp.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Offers whisper models under their catalogue names and fetches each as a single ggml file into a
// folder of its own. prepareCatalogue() builds the offered list from the stored selection, the
// models on disk, the table here and the built-in names, in that order. downloadModel() resolves a
// name to folder, file and server, runs one OnDeviceDownload at a time and rescans the disk on
// success. The disk decides what counts as local: scanLocalModels() rebuilds that list after a
// download or a deletion.
struct HubModel {
    const char* name;
    const char* file;
};
// The public repository's models and their ggml files.
constexpr HubModel kHubModels[] = {
    {"openai_whisper-tiny", "ggml-tiny.bin"},         {"openai_whisper-tiny.en", "ggml-tiny.en.bin"},
    {"openai_whisper-base", "ggml-base.bin"},         {"openai_whisper-base.en", "ggml-base.en.bin"},
    {"openai_whisper-small", "ggml-small.bin"},       {"openai_whisper-small.en", "ggml-small.en.bin"},
    {"openai_whisper-medium", "ggml-medium.bin"},     {"openai_whisper-medium.en", "ggml-medium.en.bin"},
    {"openai_whisper-large-v3", "ggml-large-v3.bin"}, {"openai_whisper-large-v3-turbo", "ggml-large-v3-turbo.bin"},
};

// The order is left to the file system, and hidden entries are included; scanLocalModels() does
// the filtering.
QStringList entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Unsorted);
}

} // namespace

WhisperKitViewModel::WhisperKitViewModel(QNetworkAccessManager& network, ModelCataloguePort& port, DigestOf digestOf,
                                         QObject* parent)
    : QObject(parent), m_network(network), m_port(port), m_digestOf(std::move(digestOf)) {
    scanLocalModels();
    selectedModel = SettingsStore::read(SettingsKey::latest_use_model_wk).value_or(QString());
}

// Built on the first call, in table order; later calls return the same list.
const QStringList& WhisperKitViewModel::supportedModels() {
    static const QStringList names = [] {
        QStringList list;
        for (const HubModel& m : kHubModels)
            list.append(QString::fromLatin1(m.name));
        return list;
    }();
    return names;
}

// The table is tried first: "openai_whisper-base.en" gives "ggml-base.en.bin". A built-in name
// gets ".bin" added, and any other name gives none, which downloadModel() reports as unknown.
std::optional<QString> WhisperKitViewModel::remoteFileName(const QString& name) {
    for (const HubModel& m : kHubModels)
        if (name == QLatin1String(m.name))
            return QString::fromLatin1(m.file);
    if (WhisperKitModels::builtInModels().contains(name))
        return name + QStringLiteral(".bin");
    return std::nullopt;
}

// A name already present keeps its place, so the order of the calls sets the order of the list.
void WhisperKitViewModel::append(const QStringList& names) {
    for (const QString& name : names)
        if (!availableModels.contains(name))
            availableModels.append(name);
}

void WhisperKitViewModel::prepareCatalogue() {
    // Restarting the list with the selection puts it on top. With base selected and tiny on disk
    // the list begins base, tiny, tiny.en, base.en: the later steps add just what is missing.
    if (!selectedModel.isEmpty())
        availableModels = {selectedModel};
    const QString folder = AppPaths::coreMLWhisperHubPath();
    if (!QFileInfo::exists(folder) && !VelkApp::makePath(folder))
        m_port.showInfo(QStringLiteral("The folder cannot be made: ") + folder);
    // Checked again after makePath(), since a failure there has only been shown; without a folder
    // the list stays as it is and remoteState is not advanced.
    if (!QFileInfo(folder).isDir()) {
        LogMan::app().error(QStringLiteral("can't create model path"));
        emit changed();
        return;
    }
    localModelPath = folder;
    scanLocalModels();
    remoteState = RWKRemoteState::fetching;
    fetchRemoteModels();
    refreshSelectedModelState();
    emit changed();
}

void WhisperKitViewModel::scanLocalModels() {
    localModelPath = AppPaths::coreMLWhisperHubPath();
    localModelPathQuillon = AppPaths::coreMLWhisperOwnRepoPath();
    localModels.clear();
    // Both folders feed one list, and a name found in both is listed once.
    for (const QString& folder : {localModelPath, localModelPathQuillon}) {
        if (!QFileInfo::exists(folder))
            continue;
        // Names that cannot be folder names are not models we can use, and a
        // folder that holds only a broken-off download is no model yet.
        for (const QString& name : entries(folder))
            if (!localModels.contains(name) && WhisperKitModels::modelFolderPath(name) &&
                QFileInfo::exists(WhisperKitModels::modelFilePath(QDir(folder).filePath(name))))
                localModels.append(name);
    }
    append(localModels);
    emit changed();
}

void WhisperKitViewModel::fetchRemoteModels() {
    // The supported names are the repository's own list: nothing to ask the network.
    remoteState = RWKRemoteState::finished;
    append(supportedModels());
    appendMakerModels();
    emit changed();
}

void WhisperKitViewModel::appendMakerModels() {
    append(WhisperKitModels::builtInModels());
}

// Reads localModels, so prepareCatalogue() calls it after the scan.
void WhisperKitViewModel::refreshSelectedModelState() {
    if (localModels.contains(selectedModel))
        currentModelState = ModelState::downloaded;
}

void WhisperKitViewModel::selectModel(const QString& name) {
    selectedModel = name;
    // The constructor reads this setting back, so the choice survives a restart.
    SettingsStore::write(SettingsKey::latest_use_model_wk, std::optional<QString>(name));
    refreshSelectedModelState();
    emit changed();
}

void WhisperKitViewModel::downloadModel(const QString& name) {
    if (!currentDownloadingModel.isEmpty()) {
        m_port.showError(Texts::textCantDownloadTwoModelsAtTheSameTimePleaseWait());
        return;
    }
    const auto folder = WhisperKitModels::modelFolderPath(name);
    const auto file = remoteFileName(name);
    if (!folder || !file) {
        m_port.showError(QStringLiteral("Unknown model: ") + name);
        return;
    }
    // A folder that holds only the part of a broken-off download is continued.
    if (QFileInfo::exists(WhisperKitModels::modelFilePath(*folder)))
        return;
    // Set after the last early return: the finished handler is what clears it, and without a
    // started download it would block later ones.
    currentDownloadingModel = name;
    // Reset so that the new download does not begin with the progress of the one before.
    currentDownloadingProgress = 0.0;
    // Built-in models come from server 1, the models of the table from server 0.
    const qint64 server = WhisperKitModels::builtInModels().contains(name) ? 1 : 0;
    OnDeviceDownload::Request request;
    request.url = ModelFiles::ggmlURL(*file, server);
    request.folder = *folder;
    request.fileName = WhisperKitModels::kModelFileName;
    // Without a digest source, or when it knows none for the file, the layout check below is what
    // remains to judge the content.
    request.digest = m_digestOf ? m_digestOf(*file) : std::nullopt;
    request.check = [](const QString& path) { return WhisperModelFile::layoutProblem(path); };
    m_download = std::make_unique<OnDeviceDownload>(m_network, request);
    connect(m_download.get(), &OnDeviceDownload::progress, this, [this](double fraction) {
        currentDownloadingProgress = fraction;
        emit changed();
    });
    connect(m_download.get(), &OnDeviceDownload::finished, this, [this, name](bool ok, const QString& error) {
        // Ownership is released first because the object is still emitting this signal;
        // deleteLater() lets the emission end before the object goes.
        m_download.release()->deleteLater();
        if (ok)
            scanLocalModels();
        else
            m_port.showError(error);
        // The lock is free before downloadEnded() goes out, so a listener may ask for the next
        // model from its handler.
        currentDownloadingModel.clear();
        emit changed();
        emit downloadEnded(name, ok);
    });
    emit changed();
    m_download->start();
}

void WhisperKitViewModel::deleteModel(const QString& name) {
    const auto folder = WhisperKitModels::modelFolderPath(name);
    if (!folder || !QFileInfo::exists(*folder))
        return;
    // Asked after the existence test, so the user is not questioned about a model that has no
    // folder.
    if (!m_port.confirmDelete(name))
        return;
    if (!removeOnDeviceModel(*folder)) {
        m_port.showError(QStringLiteral("The model cannot be removed: ") + *folder);
        return;
    }
    // A rescan rather than dropping the name from the list: the other folder may still hold a
    // model of the same name.
    scanLocalModels();
}
