// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/BatchSetModelVM.h"

#include "batch/BatchSettingsFields.h"
#include "data/RModel.h"
#include "data/RSubtitle.h"
#include "data/RTask.h"
#include "pipeline/ProjectKit.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/objectstore/ObjectsWithKeys.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_MediaTools.h"

#include <string_view>

// Backs the batch settings panel: it classifies the selected projects, copies the first one's
// settings to the others, sets up online-media formats and subtitle languages, and starts or
// queues downloads. The view model keeps only project keys and rereads the records for each
// operation, so edits made in between are picked up. Functions that take a write transaction work
// inside their caller's; applyToOthers(), setupURLProjects() and downloadSelected() open their
// own. The flags here start out as set in the struct, and the loop clears the "all" flags at the
// first project that does not fit.
BatchSelectionKind BatchSelectionKind::of(const QList<RProject>& projects) {
    BatchSelectionKind kind;
    bool anyUndownloaded = false;
    for (const RProject& p : projects) {
        const bool subtitleFile = p.fileKind == ProjectFileKind::srt || p.fileKind == ProjectFileKind::fcpxml;
        // The task is read only while the answer is still open: a thousand
        // projects would read a thousand.
        if (kind.isAllImportMedia) {
            // A project that is not a subtitle file clears the flag without a store read.
            const auto imported = subtitleFile ? ObjectStore::resolve(p.latestImportedSubTask) : std::nullopt;
            if (!imported || imported->engine != TranscribeEngine::importFromMedia)
                kind.isAllImportMedia = false;
        }
        if (p.fileKind != ProjectFileKind::url)
            kind.isAllUrls = false;
        if (p.urlState != URLProjectState::downloaded)
            anyUndownloaded = true;
        if (p.fileKind != ProjectFileKind::stream)
            kind.isAllStreamProject = false;
        // Counted only until one is found, for the same reason.
        if (!kind.anyHasRows)
            if (const auto task = translatedTask(p))
                kind.anyHasRows =
                    ObjectStore::count<RSubtitle>(Query()
                                                      .where(QStringLiteral("taskId"), task->taskId)
                                                      .where(QStringLiteral("state"), SubtitleState::normal)) > 0;
    }
    // The undownloaded mark is set by projects of any kind, so it counts only when all are URLs.
    // Two URL projects with one downloaded give true; adding a local file gives false.
    kind.isAllUrlsHasUnDownladed = kind.isAllUrls && anyUndownloaded;
    return kind;
}

std::optional<RTask> BatchSelectionKind::translatedTask(const RProject& project) {
    if (std::optional<RTask> imported = ObjectStore::resolve(project.latestImportedSubTask))
        return imported;
    return ObjectStore::resolve(project.latestTask);
}

// The template's key is fixed here. If that project is removed later, the next one does not take
// its place: projectFirst() then finds nothing and applyToOthers() writes nothing.
BatchSetModelVM::BatchSetModelVM(const QList<RProject>& projects, QObject* parent) : QObject(parent) {
    for (const RProject& p : projects)
        m_projectIds.append(p.projectId);
    if (!m_projectIds.isEmpty())
        m_firstId = m_projectIds.first();
}

QList<RProject> BatchSetModelVM::projects() const {
    return ObjectStore::objectsWithKeys<RProject>(m_projectIds);
}

std::optional<RProject> BatchSetModelVM::projectFirst() const {
    if (m_firstId.isEmpty())
        return std::nullopt;
    return ObjectStore::object<RProject>(m_firstId);
}

QString BatchSetModelVM::nameOf(const RProject& project) {
    return project.fileName.isEmpty() ? project.projectId : project.fileName;
}

int BatchSetModelVM::applyToOthers() {
    const auto first = projectFirst();
    if (!first)
        return 0;
    int written = 0;
    ObjectStore::write([&](WriteTxn& t) {
        // Compared by key rather than by position, so the template is skipped wherever it stands
        // in the list.
        for (const RProject& other : projects())
            if (other.projectId != first->projectId) {
                BatchSetModel::copyBatchSettings(t, *first, other.projectId);
                ++written;
            }
    });
    return written;
}

// Walks the shared field list and assigns each member from the template, with mSize as the one
// special case. The target's latestTask is not in that list, so the task updated below is the
// target's own.
void BatchSetModel::copyBatchSettings(WriteTxn& t, const RProject& from, const QString& toProjectId) {
    const std::optional<RModel> model = ObjectStore::resolve(from.model);
    t.modify<RProject>(toProjectId, [&](RProject& to) {
        BatchSettingsFields::visit([&](const char* name, auto member) {
            // Compared as a string_view because comparing two char pointers would compare
            // addresses, not text.
            if (std::string_view(name) != "mSize") {
                to.*member = from.*member;
                return;
            }
            // The size class follows the template's model, not the template's
            // own mSize; then the latest task takes the model and language.
            to.mSize = storedCode(model ? model->mSize : ModelSize::tiny);
            if (const auto taskId = to.latestTask.key<RTask>())
                t.modify<RTask>(*taskId, [&](RTask& task) {
                    task.modelKey = model ? model->modelKey : QString();
                    task.lang = from.lang;
                });
        });
    });
}

void BatchSetModel::applyDownloadFormat(WriteTxn& t, const RMediaFormat& format, const QString& projectId) {
    t.modify<RProject>(projectId, [&](RProject& p) {
        p.urlStreamDownId = format.downId;
        p.urlStreamDownFormat = format.displayName();
        p.urlAudioOnly = format.formatType == YTFormatType::audio;
    });
}

std::optional<RMediaFormat> BatchSetModelVM::matchingFormat(const RProject& project, const QString& keyword) {
    // Every string contains the empty string, so without this check an empty keyword would pick
    // the first labelled format.
    if (keyword.isEmpty())
        return std::nullopt;
    for (const RMediaFormat& format : ProjectKit::mediaFormats(project)) {
        const QString label = format.displayName();
        if (!label.isEmpty() && label.contains(keyword, Qt::CaseSensitive))
            return format;
    }
    return std::nullopt;
}

// Walks the offered entries, so their order wins: offered "en,de,fr" with wanted "fr,en" keeps en,
// fr. Entries are not trimmed, so " de" does not match "de".
QStringList BatchSetModelVM::keptSubtitleLanguages(const QString& offered, const QString& wanted) {
    const QStringList wantedList = wanted.split(QLatin1Char(','));
    QStringList kept;
    for (const QString& entry : offered.split(QLatin1Char(',')))
        if (wantedList.contains(entry, Qt::CaseSensitive))
            kept.append(entry);
    return kept;
}

int BatchSetModelVM::applySubtitleLanguages(WriteTxn& t, const QString& wanted) const {
    int set = 0;
    for (const RProject& p : projects()) {
        if (!p.urlSubLangs)
            continue;
        const QStringList kept = keptSubtitleLanguages(*p.urlSubLangs, wanted);
        // Writing an empty result would erase the language choice the project already has.
        if (kept.isEmpty())
            continue;
        t.modify<RProject>(p.projectId, [&](RProject& stored) { stored.urlDownSubLang = kept.join(QLatin1Char(',')); });
        ++set;
    }
    return set;
}

// The two steps are independent, and either is skipped when its setting is empty. Each format is
// written in a transaction of its own, while the languages of all projects share one.
BatchSetModelVM::URLSetup BatchSetModelVM::setupURLProjects() {
    URLSetup done;
    done.keyword = SettingsStore::read(SettingsKey::url_prefix_select);
    if (!done.keyword.isEmpty())
        for (const RProject& p : projects()) {
            if (const auto format = matchingFormat(p, done.keyword)) {
                ObjectStore::write([&](WriteTxn& t) { BatchSetModel::applyDownloadFormat(t, *format, p.projectId); });
                ++done.formatsSet;
            } else {
                done.withoutFormat.append(nameOf(p));
            }
        }
    done.languages = SettingsStore::read(SettingsKey::sublang_prefix_select);
    if (!done.languages.isEmpty())
        ObjectStore::write([&](WriteTxn& t) { done.languagesSet = applySubtitleLanguages(t, done.languages); });
    return done;
}

BatchSetModelVM::Downloads BatchSetModelVM::downloadSelected(const BatchDownloadPort& port) const {
    Downloads done;
    QStringList taken;
    for (const RProject& p : projects()) {
        const QString name = nameOf(p);
        // What is on disk already is not fetched again.
        if (p.urlState == URLProjectState::downloaded) {
            done.alreadyDownloaded.append(name);
            continue;
        }
        if (port.isDownloadRunning && port.isDownloadRunning()) {
            if (port.markQueued)
                ObjectStore::write([&](WriteTxn& t) { port.markQueued(t, p.projectId); });
            ++done.toDownload;
            taken.append(p.projectId);
        } else if (port.startDownload) {
            // A refused project goes into neither the count nor the list handed to downloading().
            if (port.startDownload(p)) {
                ++done.toDownload;
                taken.append(p.projectId);
            } else {
                done.refused.append(name);
            }
        }
    }
    // Called once after the loop, and not at all when nothing was started or queued.
    if (port.downloading && !taken.isEmpty())
        port.downloading(taken);
    return done;
}
