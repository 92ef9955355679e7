// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RProject.h"
#include "media/WavExtractManager.h"
#include "media/WavExtraction.h"

#include <QMetaObject>

#include <atomic>

#include <functional>
#include <memory>

class ProjectViewModel;
struct PipelineServices;

// The preparation of one newly added project on the extraction manager's
// worker thread: a subtitle file is imported as a finished project, media is
// extracted to the project's WAV. Every write is made by the project view
// model on the main thread; a call from the worker waits for it, or for the
// cancel. It is made on the main thread and goes there. Its project deleted
// or removed from the store (on any road: the store is watched), or a later
// preparation of the same project made, it is gone: what it runs stops and
// nothing of it is told.
class ProjectMediaPreparation : public WavExtractItem, public WavExtractTarget {
public:
    explicit ProjectMediaPreparation(std::shared_ptr<ProjectViewModel> vm);
    ~ProjectMediaPreparation() override;
    ProjectMediaPreparation(const ProjectMediaPreparation&) = delete;
    ProjectMediaPreparation& operator=(const ProjectMediaPreparation&) = delete;

    // The project's file kind by the extension of its address: a subtitle
    // file, or none for media (and for an address that does not parse).
    static std::optional<ProjectFileKind> subtitleFileKind(const QString& fileUrl);

    // WavExtractItem
    void importSubtitleFile(const CancelToken& cancel) override;
    ProjectState projectState() const override;
    // The store refused a write for a full disk, or the project's disk has
    // less room than the extraction needs.
    bool failedForRoom(const QString& failure) const override;
    bool hasRoom() const override;
    bool isGone() const override;
    // Its media is a local file no longer there.
    bool sourceGone() const override;
    QString shownName() const override { return m_frozen.fileName; }
    // Said at once (the adding's gathered alerts wait for the end of the
    // preparation), not waited for.
    void tellWaitingForRoom(const QStringList& names) override;
    void tellWaitingOver() override;

    // WavExtractTarget
    std::optional<QString> mediaFilePath() const override;
    std::optional<QString> permissionPath() const override;
    QString projectId() const override;
    QString projectName() const override;
    int audioSelected() const override;
    RDenoise audioDenoise() const override;
    RDenoise storedDenoise() const override;
    bool hasLatestImportedSubTask() const override;
    QString projectFolderPath() override;
    void writeMediaDescription(const MediaDescription& description) override;
    void writeAudioAssetLen(qint64 ms) override;
    void writeAudioLen(qint64 ms) override;
    void resetStoredDenoise() override;
    void markAudioExtracted(const QString& wavPath) override;
    void markAudioExtractFailed(const QString& message) override;
    void tellPreparationFailure(const QString& failure) override;
    void writeExtraState(const std::optional<QString>& text) override;
    bool createSnapshotTask(const TMediaSubtitleInfo& stream, const QString& srtText) override;
    void writeEmbeddedSubtitlesImported(const QStringList& fileNames) override;

private:
    // Runs fn on the main thread and waits for it, unless the preparation is
    // cancelled first; fn must own what it uses. What fn throws is thrown
    // here, on the worker (a store refusing a write for a full disk noted).
    void onMain(std::function<void()> fn) const;
    void changeProject(std::function<void(RProject&)> change) const;

    std::shared_ptr<ProjectViewModel> m_vm;
    RProject m_frozen;
    CancelToken m_cancel;
    // Cancelled once its project is gone; ends what the preparation runs.
    CancelToken m_gone;
    // The manager's cancel and m_gone, passed on to the try under way.
    CancelCallback m_forwardQuit;
    CancelCallback m_forwardGone;
    QMetaObject::Connection m_stateWatch;
    // Set by a write the store refused for a full disk, cleared as a preparation begins.
    mutable std::atomic<bool> m_storeFull{false};
};

// Prepares the audio of newly added projects in the background, one at a
// time, then calls then on the main thread. What the launch lends the run
// queue as PipelineServices::prepareAddedProjects.
void prepareAddedProjects(PipelineServices& services, const QList<RProject>& projects, std::function<void()> then);
