// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "velkkit/WorkRunner.h"

#include <QString>
#include <QStringList>

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

class QWidget;

// Receives a photo task's progress and final report, on the main thread.
class PhotoTaskDelegate {
public:
    virtual ~PhotoTaskDelegate() = default;
    // The share of the picked items done, 0 to 1.
    virtual void photoTaskProgress(float progress) = 0;
    // The copies made, in the order their loads completed, and the run's folder.
    virtual void photoTaskFinished(const QStringList& finalResults, const QString& folder) = 0;
};

// Copies photos the user picked into a new folder of its own, with progress.
// On Linux there is no system photo picker: choosePhotos() asks with a file
// dialog, and each picked item is a file that is already on the machine.
//
// The task runs on the runner's pool: its first step makes the folder
// "<documents>/TMP/<yyyyMMdd-HHmmss>-FS<count>" and starts a load per item;
// loads complete on pool threads; counting and every delegate call happen on
// the main thread. The running loads keep the task alive. Once cancelled
// (the application quits), no further item is loaded.
class PhotoTask : public std::enable_shared_from_this<PhotoTask> {
public:
    static std::shared_ptr<PhotoTask> create(const WorkRunner& runner, const QStringList& pickResult);
    ~PhotoTask();
    PhotoTask(const PhotoTask&) = delete;
    PhotoTask& operator=(const PhotoTask&) = delete;

    // Images and videos picked in a file dialog; empty when cancelled.
    static QStringList choosePhotos(QWidget* parent = nullptr);

    // Main thread. Set before start(); nullptr stops the reports.
    void setDelegate(std::shared_ptr<PhotoTaskDelegate> delegate);
    void start();

    std::optional<QString> docTmpDir() const;
    QStringList finalResults() const;

private:
    PhotoTask(const WorkRunner& runner, const QStringList& pickResult);

    struct LoadProgress {
        std::atomic<double> fractionCompleted{0};
    };

    void main(const CancelToken& cancel);
    void loadPickedItems(const CancelToken& cancel);
    void load(const QString& item, const std::shared_ptr<LoadProgress>& progress);
    void copyLoadedFile(const std::optional<QString>& loaded);
    void addResult(const QString& copy);
    void itemDone(bool isError);
    void countItem(bool isError);
    void observeProgress();
    void reportProgress(float sum);
    void removeProgressObservers();

    const WorkRunner m_runner;
    const QStringList m_pickResult;
    std::shared_ptr<PhotoTaskDelegate> m_delegate;

    mutable std::mutex m_fileQueue; // serialises the copies' results and the scheduling of counts
    std::optional<QString> m_docTmpDir;
    QStringList m_finalResults;

    qint64 m_currentFinishedCount = 0;          // main thread
    std::atomic<qint64> m_currentErrorCount{0}; // written on the main thread, read anywhere
    std::mutex m_progressLock;                  // guards m_progressHub
    std::vector<std::shared_ptr<LoadProgress>> m_progressHub;
    bool m_observing = true; // guarded by m_progressLock
};
