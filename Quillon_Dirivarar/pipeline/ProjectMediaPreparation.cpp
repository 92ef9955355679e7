// SPDX-License-Identifier: GPL-3.0-or-later
#include "pipeline/ProjectMediaPreparation.h"

#include "data/ProjectDBHelper.h"

#include "media/MediaChapters.h"
#include "media/MediaKit.h"
#include "pipeline/PipelinePort.h"
#include "pipeline/ProjectViewModel.h"
#include "pipeline/SnapshotTask.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/objectstore/ObjectStoreError.h"
#include "shared/LogMan.h"
#include "shared/MFileBook.h"
#include "texts/Texts.h"
#include "velkkit/DomainError.h"
#include "velkkit/FileWrite.h"
#include "velkkit/StringExt.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMultiHash>
#include <QStorageInfo>
#include <QThread>

#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <exception>
#include <mutex>

namespace {

std::optional<QString> localPath(const QString& address) {
    const QUrl url(address);
    if (!url.isValid() || url.isEmpty())
        return std::nullopt;
    return url.isLocalFile() ? url.toLocalFile() : url.toString();
}

// The preparations alive, by project, with the token that drops each. One
// watch of the store for all of them: a project deleted or removed by any
// writer drops its preparations at once, however many wait.
struct Alive {
    std::mutex mutex;
    QMultiHash<QString, std::pair<const void*, CancelToken>> byProject;
    bool watching = false;
};

Alive& alive() {
    static Alive table;
    return table;
}

void dropPreparationsOf(const QString& projectId) {
    Alive& a = alive();
    std::lock_guard lock(a.mutex);
    for (auto it = a.byProject.constFind(projectId); it != a.byProject.cend() && it.key() == projectId; ++it)
        it->second.cancel();
}

void watchTheStore() {
    Alive& a = alive();
    {
        std::lock_guard lock(a.mutex);
        if (a.watching || !QCoreApplication::instance())
            return;
        a.watching = true;
    }
    ObjectStore::observe<RProject>(QCoreApplication::instance(), [](const RecordChange& change) {
        QStringList watched;
        {
            Alive& table = alive();
            std::lock_guard lock(table.mutex);
            if (table.byProject.isEmpty())
                return;
            for (const QVariantList* keys : {&change.deletions, &change.modifications})
                for (const QVariant& key : *keys)
                    if (table.byProject.contains(key.toString()))
                        watched.append(key.toString());
        }
        for (const QString& id : std::as_const(watched))
            if (const auto p = ObjectStore::object<RProject>(id); !p || p->state == ProjectState::deleted)
                dropPreparationsOf(id);
    });
}

} // namespace

ProjectMediaPreparation::ProjectMediaPreparation(std::shared_ptr<ProjectViewModel> vm)
    : m_vm(std::move(vm)), m_frozen(m_vm->freshProject()) {
    // The extraction manager waits for a language detection to end: every
    // change of the project wakes it.
    m_stateWatch = QObject::connect(
        m_vm.get(), &ProjectViewModel::changed, m_vm.get(), [this] { notifyStateChanged(); }, Qt::DirectConnection);
    // A later preparation of the project (a reset, its audio chosen again)
    // takes over from the earlier ones.
    watchTheStore();
    dropPreparationsOf(m_frozen.projectId);
    Alive& a = alive();
    std::lock_guard lock(a.mutex);
    a.byProject.insert(m_frozen.projectId, {this, m_gone});
}

ProjectMediaPreparation::~ProjectMediaPreparation() {
    QObject::disconnect(m_stateWatch);
    Alive& a = alive();
    std::lock_guard lock(a.mutex);
    for (auto it = a.byProject.find(m_frozen.projectId); it != a.byProject.end() && it.key() == m_frozen.projectId;)
        it = it->first == this ? a.byProject.erase(it) : std::next(it);
}

std::optional<ProjectFileKind> ProjectMediaPreparation::subtitleFileKind(const QString& fileUrl) {
    const QUrl url(fileUrl);
    if (!url.isValid() || url.isEmpty())
        return std::nullopt;
    const QString extension = QFileInfo(url.path()).suffix().toLower();
    if (extension == QLatin1String("srt"))
        return ProjectFileKind::srt;
    if (extension == QLatin1String("fcpxml"))
        return ProjectFileKind::fcpxml;
    return std::nullopt;
}

void ProjectMediaPreparation::onMain(std::function<void()> fn) const {
    if (QThread::currentThread() == m_vm->thread()) {
        fn();
        return;
    }
    struct Done {
        std::mutex mutex;
        std::condition_variable changed;
        bool done = false;
        std::exception_ptr error;
    };
    const auto done = std::make_shared<Done>();
    QMetaObject::invokeMethod(
        m_vm.get(),
        [fn = std::move(fn), done, vm = m_vm] {
            // A throw ends the wait too: the worker would otherwise wait for
            // good, and every preparation queued after this one with it.
            std::exception_ptr error;
            try {
                fn();
            } catch (...) {
                error = std::current_exception();
            }
            std::lock_guard lock(done->mutex);
            done->error = error;
            done->done = true;
            done->changed.notify_all();
        },
        Qt::QueuedConnection);
    const CancelCallback wake = m_cancel.onCancel([done] {
        std::lock_guard lock(done->mutex);
        done->changed.notify_all();
    });
    std::unique_lock lock(done->mutex);
    done->changed.wait(lock, [&] { return done->done || m_cancel.isCancelled(); });
    if (!done->error)
        return;
    try {
        std::rethrow_exception(done->error);
    } catch (const ObjectStoreError& error) {
        if (error.cause() == ObjectStoreError::Cause::diskFull)
            m_storeFull = true;
        throw;
    }
}

void ProjectMediaPreparation::changeProject(std::function<void(RProject&)> change) const {
    onMain([vm = m_vm, change = std::move(change)] {
        ObjectStore::write([&](WriteTxn& t) { t.modify<RProject>(vm->projectId, change); });
        vm->project = vm->freshProject();
        emit vm->changed();
    });
}

void ProjectMediaPreparation::importSubtitleFile(const CancelToken& cancel) {
    // Ends with the manager's cancel or once the project is gone; so do the
    // waits for the main thread after it (a quit wakes them).
    const CancelToken work;
    m_forwardQuit = cancel.onCancel([work] { work.cancel(); });
    m_forwardGone = m_gone.onCancel([work] { work.cancel(); });
    m_cancel = work;
    m_storeFull = false;
    const QString fileUrl = m_frozen.fileUrl;
    // Media gone since it was added fails before anything is written or read
    // (a subtitle file's reader says so in its own words, and a note of a cut
    // reading goes first): many such projects in a list end one write each.
    if (!subtitleFileKind(fileUrl) && m_frozen.stateMsg != ProjectDBHelper::interruptedReadingNote() && sourceGone()) {
        const QString reason = MediaKit::mediaObstacleText(
            MediaKit::MediaObstacle::missing,
            QFileInfo(String::storedUrl(fileUrl).value_or(QUrl()).toLocalFile()).fileName());
        throw DomainError::text(Texts::textCantAccessMediaFile() + QStringLiteral(" [") + reason + u']');
    }
    // Read again: what the last launch said about its cut-off reading goes.
    // While the file is read the project says so, also to the next launch
    // should the program end before the reading does.
    changeProject([](RProject& p) {
        if (p.stateMsg == ProjectDBHelper::interruptedReadingNote())
            p.stateMsg.reset();
        if (p.state != ProjectState::deleted)
            p.state = ProjectState::audioExtracting;
    });
    if (const auto kind = subtitleFileKind(fileUrl)) {
        onMain([vm = m_vm, url = QUrl(fileUrl), kind = *kind] { vm->importSubtitleContent(url, kind); });
        return;
    }
    changeProject([](RProject& p) {
        p.audioLen = 0;
        if (p.state != ProjectState::deleted)
            p.state = ProjectState::audioExtracting;
    });
    MediaKit::extractWav(*this, work);
}

namespace {

// Room the preparation keeps free beyond its audio, for the store's writes.
constexpr qint64 kRoomMargin = 4 * 1024 * 1024;

} // namespace

bool ProjectMediaPreparation::failedForRoom(const QString& failure) const {
    // A store that refused the write waits for room whatever the media:
    // without the write the project could not show why it failed. A file that
    // is gone is that file's failure, told now, however full the disk. An
    // extraction the full disk ended waits even when the disk has room a
    // moment later: another preparation that failed beside it freed its own.
    if (m_storeFull)
        return true;
    if (sourceGone())
        return false;
    return !hasRoom() || failure.contains(FileWrite::errnoInWords(ENOSPC));
}

bool ProjectMediaPreparation::sourceGone() const {
    const std::optional<QUrl> url = String::storedUrl(m_frozen.fileUrl);
    return url && url->isLocalFile() && !QFileInfo::exists(url->toLocalFile());
}

bool ProjectMediaPreparation::isGone() const {
    if (m_gone.isCancelled())
        return true;
    // Deleted before this preparation was made, or meanwhile (the store is
    // read on any thread).
    if (const auto p = ObjectStore::object<RProject>(m_frozen.projectId); !p || p->state == ProjectState::deleted)
        m_gone.cancel();
    return m_gone.isCancelled();
}

bool ProjectMediaPreparation::hasRoom() const {
    QStorageInfo disk(QFileInfo(::projectFolderPath(m_frozen.projectId)).absolutePath());
    if (!disk.isValid())
        return true;
    disk.refresh();
    // The audio is 16 kHz mono PCM: about twice the size of the file for the
    // usual compressed media, the file's own size for a WAV of that kind.
    const auto media = localPath(m_frozen.fileUrl);
    const qint64 mediaSize = media ? QFileInfo(*media).size() : 0;
    return disk.bytesAvailable() >= kRoomMargin + 2 * mediaSize;
}

void ProjectMediaPreparation::tellWaitingForRoom(const QStringList& names) {
    QMetaObject::invokeMethod(
        m_vm.get(),
        [vm = m_vm, names] {
            vm->services().port.tellWaitingForRoom(Texts::textWaitingNotPreparedYet12TheyArePreparedAsSoon().arg(
                Texts::textTheDiskHoldingQuillonsDataIsFull(), names.join(QStringLiteral(", "))));
        },
        Qt::QueuedConnection);
}

void ProjectMediaPreparation::tellWaitingOver() {
    QMetaObject::invokeMethod(
        m_vm.get(), [vm = m_vm] { vm->services().port.endWaitingForRoom(); }, Qt::QueuedConnection);
}

ProjectState ProjectMediaPreparation::projectState() const {
    const auto state = std::make_shared<std::atomic<ProjectState>>(ProjectState::inited);
    onMain([vm = m_vm, state] { *state = vm->freshProject().state; });
    return *state;
}

std::optional<QString> ProjectMediaPreparation::mediaFilePath() const {
    if (m_vm->mediaFileURL)
        return m_vm->mediaFileURL->isLocalFile() ? m_vm->mediaFileURL->toLocalFile() : m_vm->mediaFileURL->toString();
    return localPath(m_frozen.fileUrl);
}

std::optional<QString> ProjectMediaPreparation::permissionPath() const {
    if (const auto resolved = m_vm->services().fileBook.restoreURL(QUrl(m_frozen.fileUrl), true))
        return resolved->isLocalFile() ? resolved->toLocalFile() : resolved->toString();
    return mediaFilePath();
}

QString ProjectMediaPreparation::projectId() const {
    return m_frozen.projectId;
}

QString ProjectMediaPreparation::projectName() const {
    return m_frozen.fileName;
}

int ProjectMediaPreparation::audioSelected() const {
    return int(m_frozen.audioSelected);
}

RDenoise ProjectMediaPreparation::audioDenoise() const {
    return m_frozen.denoise;
}

RDenoise ProjectMediaPreparation::storedDenoise() const {
    return m_frozen.denoise;
}

bool ProjectMediaPreparation::hasLatestImportedSubTask() const {
    return !m_frozen.latestImportedSubTask.isNull();
}

QString ProjectMediaPreparation::projectFolderPath() {
    return m_frozen.makeProjectFolder();
}

void ProjectMediaPreparation::writeMediaDescription(const MediaDescription& d) {
    onMain([vm = m_vm, d] {
        ObjectStore::write([&](WriteTxn& t) {
            t.modify<RProject>(vm->projectId, [&](RProject& p) {
                p.audioChannelsMeta = d.audioChannelsMeta;
                p.audioChannels = d.audioChannels;
                p.channelsMeta = d.channelsMeta;
                p.isNoVideoStream = d.isNoVideoStream;
                p.videoWidth = d.video ? d.video->width : 640;
                p.videoHeight = d.video ? d.video->height : 480;
                if (d.video)
                    p.videoFps = d.video->fps;
                if (d.ffSubCount) {
                    p.ffSubCount = *d.ffSubCount;
                    p.ffSubInfos = d.ffSubInfos;
                }
            });
            if (d.chaptersJSON)
                MediaKit::importChaptersFromProbe(t, vm->projectId, *d.chaptersJSON);
        });
        vm->project = vm->freshProject();
        emit vm->changed();
    });
}

void ProjectMediaPreparation::writeAudioAssetLen(qint64 ms) {
    changeProject([ms](RProject& p) { p.audioAssetLen = ms; });
}

void ProjectMediaPreparation::writeAudioLen(qint64 ms) {
    changeProject([ms](RProject& p) { p.audioLen = ms; });
}

void ProjectMediaPreparation::resetStoredDenoise() {
    changeProject([](RProject& p) { p.denoise = RDenoise::none; });
}

void ProjectMediaPreparation::markAudioExtracted(const QString& wavPath) {
    onMain([vm = m_vm, wavPath] { vm->onAudioExtracted(wavPath); });
}

void ProjectMediaPreparation::markAudioExtractFailed(const QString& message) {
    onMain([vm = m_vm, message] { vm->onAudioExtractFailed(message); });
}

// Not waited for: the extraction of the next file goes on while the alert is up.
void ProjectMediaPreparation::tellPreparationFailure(const QString& failure) {
    QMetaObject::invokeMethod(
        m_vm.get(), [vm = m_vm, failure] { vm->tellPreparationFailure(failure); }, Qt::QueuedConnection);
}

void ProjectMediaPreparation::writeExtraState(const std::optional<QString>& text) {
    changeProject([text](RProject& p) { p.extraState = text; });
}

bool ProjectMediaPreparation::createSnapshotTask(const TMediaSubtitleInfo& stream, const QString& srtText) {
    const auto made = std::make_shared<std::atomic<bool>>(false);
    onMain([vm = m_vm, stream, srtText, made] {
        try {
            const RTask task = ::createSnapshotTask(stream, vm->freshProject(), srtText, false);
            ObjectStore::write([&](WriteTxn& t) {
                t.modify<RProject>(vm->projectId, [&](RProject& p) {
                    if (p.latestImportedSubTask.isNull())
                        p.latestImportedSubTask = Link<RTask>::to(task);
                });
            });
            *made = true;
        } catch (const DomainError& error) {
            LogMan::app().error(error.localizedDescription());
        }
    });
    return *made;
}

void ProjectMediaPreparation::writeEmbeddedSubtitlesImported(const QStringList& fileNames) {
    changeProject([fileNames](RProject& p) {
        p.ffSubFiles = fileNames.join(QLatin1Char('\n'));
        p.isPreviewMaskAudio = true;
        p.stateMsg.reset();
        p.extraState.reset();
    });
}

void prepareAddedProjects(PipelineServices& services, const QList<RProject>& projects, std::function<void()> then) {
    QList<std::shared_ptr<WavExtractItem>> items;
    for (const RProject& project : projects)
        items.append(std::make_shared<ProjectMediaPreparation>(ProjectViewModel::make(services, project)));
    // Named with those before it, should they wait for room.
    WavExtractManager::shared().announce(items);
    services.runner.start([items, then = std::move(then)](const CancelToken& cancel) mutable {
        // What follows the preparation (the projects' automatic start) is
        // left out when the program quits meanwhile.
        auto next = [then = std::move(then), cancel] {
            if (then && !cancel.isCancelled())
                then();
        };
        WavExtractManager::shared().extractAll(items, std::move(next), cancel);
        // The view models they hold live on the main thread: they go there.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [done = std::exchange(items, {})] {}, Qt::QueuedConnection);
    });
}
