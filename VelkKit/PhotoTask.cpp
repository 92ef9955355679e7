// SPDX-License-Identifier: GPL-3.0-or-later
#include "velkkit/PhotoTask.h"

#include "velkkit/DateKit.h"
#include "velkkit/VelkApp.h"
#include "velkkit/VelkApp_p.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImageReader>
#include <QMimeDatabase>

namespace {

using VelkApp::detail::printLine;

// Copies picked files into a new folder on worker tasks and reports progress and the result to a
// delegate on the application's thread. start() runs main(), which makes the folder and starts one
// load per readable item; each item then ends in itemDone(), which queues a count, and the last
// count calls the delegate. Counting and delegate calls run only in that queued work, which is
// dropped when no application object exists. m_fileQueue guards the folder and the results,
// m_progressLock the progress list, and each queued step holds a shared pointer that keeps the
// task alive.
void onMainQueue(std::function<void()> work) {
    if (QCoreApplication* app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, std::move(work), Qt::QueuedConnection);
}

// What a picked item offers: the content type of a readable file; nothing for
// an item that is gone or cannot be read.
QStringList registeredTypeIdentifiers(const QString& item) {
    const QFileInfo info(item);
    if (!info.isFile() || !info.isReadable())
        return {};
    return {QMimeDatabase().mimeTypeForFile(info).name()};
}

} // namespace

// The task must be owned by a shared_ptr before start() runs, since shared_from_this() throws
// without one.
std::shared_ptr<PhotoTask> PhotoTask::create(const WorkRunner& runner, const QStringList& pickResult) {
    return std::shared_ptr<PhotoTask>(new PhotoTask(runner, pickResult));
}

PhotoTask::PhotoTask(const WorkRunner& runner, const QStringList& pickResult)
    : m_runner(runner), m_pickResult(pickResult) {}

// Runs once the last queued or running step has let go of the task, which may be after the caller
// dropped its own pointer.
PhotoTask::~PhotoTask() {
    printLine(QStringLiteral("Photo task released"));
}

QStringList PhotoTask::choosePhotos(QWidget* parent) {
    QStringList patterns;
    for (const QByteArray& format : QImageReader::supportedImageFormats())
        patterns << QStringLiteral("*.") + QString::fromLatin1(format);
    // Movies are no image formats, and the reader lists HEIC only with a plugin for it, so these
    // are added by hand. The filter reads like "Photos (*.png *.jpg *.heic *.mov *.mp4)".
    // Cancelling the dialog gives an empty list.
    patterns << QStringLiteral("*.heic") << QStringLiteral("*.mov") << QStringLiteral("*.mp4");
    return QFileDialog::getOpenFileNames(parent, QString(), QDir::homePath(),
                                         QStringLiteral("Photos (%1)").arg(patterns.join(QLatin1Char(' '))));
}

// Takes no lock, while the delegate is read on the application's thread: set it before start() or
// from that thread.
void PhotoTask::setDelegate(std::shared_ptr<PhotoTaskDelegate> delegate) {
    m_delegate = std::move(delegate);
}

void PhotoTask::start() {
    m_runner.start([self = shared_from_this()](const CancelToken& cancel) {
        if (!cancel.isCancelled())
            self->main(cancel);
    });
}

// Returns a copy taken under the lock, because a worker sets the folder. Empty until the folder
// exists, and for good if it could not be made.
std::optional<QString> PhotoTask::docTmpDir() const {
    std::lock_guard guard(m_fileQueue);
    return m_docTmpDir;
}

QStringList PhotoTask::finalResults() const {
    std::lock_guard guard(m_fileQueue);
    return m_finalResults;
}

void PhotoTask::main(const CancelToken& cancel) {
    const QString documents = VelkApp::documentsURL();
    if (documents.isEmpty())
        return;
    // The count of picked items ends the name: three items give "TMP/", the stamp, then "-FS3".
    const QString folder = QDir(documents).filePath(QStringLiteral("TMP/") + DateKit::fileStamp() +
                                                    QStringLiteral("-FS") + QString::number(m_pickResult.size()));
    // The folder is stored before any load starts, so no copy can find it unset by being early. If
    // it cannot be made, the work goes on: each item then counts as failed, and the delegate still
    // hears of the end.
    if (VelkApp::makePath(folder)) {
        std::lock_guard guard(m_fileQueue);
        m_docTmpDir = folder;
    } else {
        printLine(QStringLiteral("You don’t have permission to save the file “%1”.").arg(QFileInfo(folder).fileName()));
    }
    loadPickedItems(cancel);
}

void PhotoTask::loadPickedItems(const CancelToken& cancel) {
    for (const QString& item : m_pickResult) {
        if (cancel.isCancelled())
            return;
        // Counted as failed at once, since the end is recognised by the counts adding up to the
        // number of picked items.
        if (registeredTypeIdentifiers(item).isEmpty()) {
            std::lock_guard guard(m_fileQueue);
            itemDone(true);
            continue;
        }
        auto progress = std::make_shared<LoadProgress>();
        {
            std::lock_guard guard(m_progressLock);
            // Listed before its load starts, so that load finds its own entry when it sums the
            // progress.
            m_progressHub.push_back(progress);
        }
        m_runner.start([self = shared_from_this(), item, progress](const CancelToken& cancel) {
            if (!cancel.isCancelled())
                self->load(item, progress);
        });
    }
}

void PhotoTask::load(const QString& item, const std::shared_ptr<LoadProgress>& progress) {
    // The picked file is already on this machine: handing it over is the whole load.
    std::optional<QString> loaded;
    if (QFileInfo(item).isReadable())
        loaded = item;
    else
        printLine(QStringLiteral("The file “%1” couldn’t be opened.").arg(QFileInfo(item).fileName()));
    // Full progress means the file was handed over, not copied. It is set before
    // observeProgress(), which would otherwise report the old sum.
    progress->fractionCompleted = 1.0;
    observeProgress();
    copyLoadedFile(loaded);
}

void PhotoTask::copyLoadedFile(const std::optional<QString>& loaded) {
    // Copies run one at a time, so two picked files of the same name replace
    // each other in order instead of colliding.
    std::lock_guard guard(m_fileQueue);
    if (!loaded || !m_docTmpDir) {
        itemDone(true);
        return;
    }
    const QString destination = QDir(*m_docTmpDir).filePath(QFileInfo(*loaded).fileName());
    QFile existing(destination);
    // QFile::copy() never overwrites, so an earlier file of that name has to go first.
    if (existing.exists() && !existing.remove()) {
        itemDone(true);
        printLine(existing.errorString());
        return;
    }
    QFile source(*loaded);
    if (!source.copy(destination)) {
        itemDone(true);
        printLine(source.errorString());
        return;
    }
    addResult(destination);
}

// Called with m_fileQueue held by copyLoadedFile(). The path is added before the count is queued,
// so the last count sees the full list.
void PhotoTask::addResult(const QString& copy) {
    m_finalResults << copy;
    itemDone(false);
}

void PhotoTask::itemDone(bool isError) {
    onMainQueue([self = shared_from_this(), isError] { self->countItem(isError); });
}

// Runs once per finished item, on the application's thread. With three items, one failed and two
// copied give 3 / 3 = 1, which ends the task.
void PhotoTask::countItem(bool isError) {
    if (isError)
        ++m_currentErrorCount;
    else
        ++m_currentFinishedCount;
    const float done = float(m_currentErrorCount + m_currentFinishedCount) / float(m_pickResult.size());
    if (done != 1.0f)
        return;
    // Both getters lock m_fileQueue, so the lock must not be held here.
    if (m_delegate)
        m_delegate->photoTaskFinished(finalResults(), docTmpDir().value_or(QString()));
    removeProgressObservers();
}

// Sums under the lock but reports after releasing it. Once observing has ended, a late call
// reports nothing.
void PhotoTask::observeProgress() {
    double sum = 0;
    {
        std::lock_guard guard(m_progressLock);
        if (!m_observing)
            return;
        for (const auto& progress : m_progressHub)
            sum += progress->fractionCompleted;
    }
    reportProgress(float(sum));
}

void PhotoTask::reportProgress(float sum) {
    // Items that failed before loading have no progress entry, so the error count stands in for
    // them: of four items, one such failure and two handed over give (1 + 2) / 4 = 0.75.
    const float value = (float(m_currentErrorCount.load()) + sum) / float(m_pickResult.size());
    onMainQueue([self = shared_from_this(), value] {
        if (self->m_delegate)
            self->m_delegate->photoTaskProgress(value);
    });
}

// The flag and the list change under one lock, so observeProgress() never sums a list that was
// just emptied.
void PhotoTask::removeProgressObservers() {
    std::lock_guard guard(m_progressLock);
    m_observing = false;
    m_progressHub.clear();
}
