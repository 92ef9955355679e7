// SPDX-License-Identifier: GPL-3.0-or-later
#include "ondevice/FluidAudioConfViewModel.h"

#include "engines/coreml/OnDeviceModelNames.h"
#include "engines/coreml/ParakeetEngine.h"
#include "engines/coreml/ParakeetRun.h"
#include "models/ModelCataloguePort.h"
#include "models/ModelFiles.h"
#include "shared/AppPaths.h"
#include "shared/LogMan.h"
#include "texts/Texts.h"
#include "velkkit/VelkApp.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Keeps the lists of on-device model sets in step with the disk and runs their download and
// removal. loadModels() makes sure the toolkit folder exists, rescans through refreshLocalModels()
// and then adds the fixed names. modelFolder() turns a catalogue name into its folder for the
// download, the deletion and the installed check. currentDownloadingModel is the shared lock:
// downloadModel() takes it once its checks have passed, and the handler of the finished signal
// gives it back.
QStringList visibleEntries(const QString& folder) {
    QStringList names;
    for (const QString& name : QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
        if (!name.startsWith(QLatin1Char('.')) && OnDeviceModelNames::isSafeName(name))
            names.append(name);
    return names;
}

} // namespace

FluidAudioConfViewModel::FluidAudioConfViewModel(QNetworkAccessManager& network, ModelCataloguePort& port,
                                                 QObject* parent)
    : QObject(parent), m_network(network), m_port(port) {}

std::optional<QString> FluidAudioConfViewModel::cacheModelsFolder() {
    const QString folder = QDir::homePath() + QStringLiteral("/.cache/parakeet/Models");
    if (!QFileInfo::exists(folder) && !VelkApp::makePath(folder))
        return std::nullopt;
    return folder;
}

std::optional<QString> FluidAudioConfViewModel::modelFolder(const QString& name) {
    if (name == kKokoro) {
        const auto cache = cacheModelsFolder();
        return cache ? std::optional<QString>(*cache + QStringLiteral("/kokoro")) : std::nullopt;
    }
    // "parakeet-eou-streaming/small" is looked up as "small" under the streaming folder: the
    // prefix has 22 characters, and the one added skips the slash.
    if (name.startsWith(kStreamingFolder + QLatin1Char('/'))) {
        const auto root = ParakeetRun::modelFolderPath(kStreamingFolder);
        return root ? OnDeviceModelNames::folderUnder(*root, name.mid(kStreamingFolder.size() + 1)) : std::nullopt;
    }
    return ParakeetRun::modelFolderPath(name);
}

void FluidAudioConfViewModel::loadModels() {
    const QString folder = AppPaths::speechToolkitModelsPath();
    if (!QFileInfo::exists(folder) && !VelkApp::makePath(folder))
        m_port.showInfo(QStringLiteral("The folder cannot be made: ") + folder);
    // A failed makePath() above has only told the user; this test decides, and it also stops on a
    // plain file that occupies the path.
    if (!QFileInfo(folder).isDir()) {
        LogMan::app().error(QStringLiteral("can't create model path"));
        return;
    }
    localModelPath = folder;
    refreshLocalModels();
    LogMan::app().debug(QStringLiteral("Found locally: ") + localModels.join(QStringLiteral(", ")));
    // The offered names are fixed, so no network request is made, and no signal goes out between
    // the two states.
    remoteState = RWKRemoteState::fetching;
    remoteState = RWKRemoteState::finished;
    for (const QString& name : {kParakeetV2, kParakeetV3, kDiarization, kKokoro})
        if (!availableModels.contains(name))
            availableModels.append(name);
    updateCurrentModelState();
    emit changed();
}

void FluidAudioConfViewModel::refreshLocalModels() {
    localModelPath = AppPaths::speechToolkitModelsPath();
    localModels.clear();
    const auto add = [this](const QString& name) {
        if (!localModels.contains(name))
            localModels.append(name);
    };
    for (const QString& name : visibleEntries(localModelPath)) {
        // The streaming folder is a container, not a set: each size in it is listed as
        // folder/size, the form modelFolder() takes apart again.
        if (name == kStreamingFolder) {
            for (const QString& size : visibleEntries(localModelPath + QLatin1Char('/') + name))
                add(name + QLatin1Char('/') + size);
        } else {
            add(name);
        }
    }
    if (const auto cache = cacheModelsFolder())
        for (const QString& name : visibleEntries(*cache))
            add(name);
    else
        LogMan::app().error(QStringLiteral("error enumerating files at ") + localModelPath +
                            QStringLiteral(": the cache folder cannot be made"));
    // Names are added here and not taken out, so a deleted set stays in the offered list.
    for (const QString& name : localModels)
        if (!availableModels.contains(name))
            availableModels.append(name);
    emit changed();
}

void FluidAudioConfViewModel::updateCurrentModelState() {
    if (localModels.contains(selectedModel))
        currentModelState = FAModelState::downloaded;
}

void FluidAudioConfViewModel::downloadModel(const QString& name) {
    if (!currentDownloadingModel.isEmpty()) {
        m_port.showError(Texts::textCantDownloadTwoModelsAtTheSameTimePleaseWait());
        return;
    }
    const auto folder = modelFolder(name);
    if (!folder)
        return;
    // A folder that holds only the part of a broken-off download is continued.
    if (QFileInfo::exists(QDir(*folder).filePath(ParakeetEngine::kModelFileName)))
        return;
    if (name != kParakeetV2 && name != kParakeetV3) {
        // Diarization, end-of-utterance streaming and this speech synthesis
        // have no model that runs here.
        m_port.showError(name + QStringLiteral(" is not available on this system"));
        return;
    }
    // Taken after the last refusal, because an early return past this point would leave the lock
    // set and block later downloads.
    currentDownloadingModel = name;
    OnDeviceDownload::Request request;
    request.url = ModelFiles::ggmlURL(name + QStringLiteral(".bin"), 1);
    request.folder = *folder;
    request.fileName = ParakeetEngine::kModelFileName;
    request.check = [](const QString& path) { return ParakeetEngine::layoutProblem(path); };
    m_download = std::make_unique<OnDeviceDownload>(m_network, request);
    // The handler runs after this method has returned, so it keeps its own copy of name.
    connect(m_download.get(), &OnDeviceDownload::finished, this, [this, name](bool ok, const QString& error) {
        // The download is still emitting its signal here, so it is released and deleted later from
        // the event loop instead of being destroyed inside its own call.
        m_download.release()->deleteLater();
        if (ok)
            finishDownload(name);
        else
            m_port.showError(error);
        // Cleared before the signals, so that a listener of downloadEnded() can start the next
        // download at once.
        currentDownloadingModel.clear();
        emit changed();
        emit downloadEnded(name, ok);
    });
    emit changed();
    m_download->start();
}

void FluidAudioConfViewModel::finishDownload(const QString& name) {
    refreshLocalModels();
    m_port.notify(name + QLatin1Char(' ') + Texts::textModelDownloadCompleted() + QLatin1Char('!'));
}

void FluidAudioConfViewModel::deleteModel(const QString& name) {
    const auto folder = modelFolder(name);
    if (!folder || !QFileInfo::exists(*folder))
        return;
    if (!m_port.confirmDelete(name))
        return;
    if (!removeOnDeviceModel(*folder)) {
        m_port.showError(QStringLiteral("The model cannot be removed: ") + *folder);
        return;
    }
    refreshLocalModels();
}

// modelFolder() may create the cache folder as a side effect, but not the kokoro folder in it, so
// the test still tells whether the set is there.
bool FluidAudioConfViewModel::isKokoroInstalled() const {
    const auto folder = modelFolder(kKokoro);
    return folder && QFileInfo(*folder).isDir();
}
