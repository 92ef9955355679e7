// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "velkkit/CancelToken.h"
#include "vocab/PersistedEnums.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>

// A project whose input the manager prepares; the project view model
// implements it. Called on the manager's worker thread: implementations read
// and write the live record on the main thread and return when done.
class WavExtractItem {
public:
    virtual ~WavExtractItem() = default;
    // Imports a subtitle file as rows, or extracts the media's WAV; throws.
    // Cancelling the token ends the extraction.
    virtual void importSubtitleFile(const CancelToken& cancel) = 0;
    // State audioExtractFail and the message as errMsg, in one write transaction.
    virtual void markAudioExtractFailed(const QString& message) = 0;
    // The failure that ended the preparation, once, after it was marked: the
    // application shows it to the person. Nothing by default.
    virtual void tellPreparationFailure(const QString& /*failure*/) {}
    virtual ProjectState projectState() const = 0;
    // Whether the preparation that just failed failed for want of room on the
    // disk it writes to (the extraction's file, the store): the manager then
    // waits for room and prepares it again instead of marking it failed.
    // The failure's own words count as well as the disk's room now: beside
    // other preparations on the same disk, room one of them freed as it
    // failed is not this one's. Never by default.
    virtual bool failedForRoom(const QString& /*failure*/) const { return false; }
    // Whether its disk has room for the preparation again. Polled while it waits.
    virtual bool hasRoom() const { return true; }
    // Whether what it is prepared from is gone (its media file removed): its
    // wait for room ends, and the next try tells that failure. Polled while it
    // waits. Never by default.
    virtual bool sourceGone() const { return false; }
    // Whether its project went (deleted, removed, or prepared anew by a
    // later request): nothing more is done for it and nothing is told.
    // Asked before it begins, after a failure and while it waits for room.
    // Never by default.
    virtual bool isGone() const { return false; }
    // Its name, as the person knows the project.
    virtual QString shownName() const { return QString(); }
    // The preparations that wait for room (their names): this one and every
    // other not yet finished, also those queued behind it. Once per wait, and
    // again with the longer list when more arrive while it waits. Nothing by
    // default.
    virtual void tellWaitingForRoom(const QStringList& /*names*/) {}
    // Every preparation told as waiting for room has finished (prepared,
    // failed or gone): what told it is taken back. Nothing by default.
    virtual void tellWaitingOver() {}

    // Implementations call this, on any thread, after every change of
    // projectState(): it wakes the manager's wait for the language detection.
    void notifyStateChanged();

private:
    friend class WavExtractManager;
    std::mutex m_stateMutex;
    std::condition_variable m_stateChanged;
    std::uint64_t m_stateChanges = 0; // guarded by m_stateMutex
};

// Prepares the audio of several projects, one after another in list order,
// each waiting afterwards while its project detects its audio language.
class WavExtractManager {
public:
    static WavExtractManager& shared();

    static constexpr int maxConcurrency = 1;

    // Blocks the calling (background) thread until every project is prepared;
    // no error reaches the caller. A preparation that fails for want of room
    // is told with those after it, waited on until there is room and made
    // again (the others wait behind it: they need the same disk). One whose
    // project went is dropped where it stands, before it begins or while it
    // runs or waits. The completion then runs on the main thread.
    // Once the token is cancelled the running preparation ends, the wait for a
    // language detection stops and the projects not yet begun are skipped; the
    // completion still runs.
    void extractAll(const QList<std::shared_ptr<WavExtractItem>>& items, std::function<void()> completion = {},
                    const CancelToken& cancel = {});

    // Preparations taken up and not yet found finished, over all calls.
    int count() const { return m_count.load(); }

    // Preparations queued for a later extractAll(): a wait for room names
    // them with the others. Any thread; extractAll() announces its own.
    void announce(const QList<std::shared_ptr<WavExtractItem>>& items);

    // How long a project may stay in language detection (300 s unless set).
    void setLanguageDetectionTimeout(std::chrono::milliseconds timeout);

private:
    // False when it failed for want of room (left unmarked, to be made again).
    bool extractProject(WavExtractItem& item, const CancelToken& cancel);
    void waitForLanguageDetection(WavExtractItem& item, const CancelToken& cancel);
    // Until the item has room again or the token is cancelled; false when cancelled.
    bool waitForRoom(WavExtractItem& item, const CancelToken& cancel);

    // Ends an item's part in the waiting list; the last one of a told wait
    // takes the telling back.
    void finished(const std::shared_ptr<WavExtractItem>& item);
    // The names of the announced preparations not finished, in the order announced.
    QStringList pendingNames();

    std::mutex m_pendingMutex;
    QList<std::weak_ptr<WavExtractItem>> m_pending; // guarded by m_pendingMutex
    bool m_waitTold = false;                       // guarded by m_pendingMutex
    std::atomic<int> m_count{0};
    std::atomic<qint64> m_timeoutMs{300000};
    std::atomic<qint64> m_roomPollMs{500};
};
