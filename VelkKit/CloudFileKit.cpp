// SPDX-License-Identifier: GPL-3.0-or-later
#include "velkkit/CloudFileKit.h"

#include "velkkit/MText.h"
#include "velkkit/VelkApp_p.h"
#include "velkkit/WorkRunner.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFileInfo>
#include <QPromise>

#include <memory>

namespace {

// Answers cloud drive requests from the local file system: an item that exists counts as
// downloaded, a missing one is refused with an error. The URL functions handle single paths, each
// download in a callback form and a future form built on it. Refusals are reported at once on the
// calling thread, successes through onMainThread. CloudFileKit walks whole folders for
// placeholders and checks the full file of each on the runner, reporting progress as it goes.
const QString kPlaceholderMark = QStringLiteral(".icloud");

QString lastComponent(const QString& path) {
    // Without a slash lastIndexOf gives -1, so the whole text is returned; a path ending in a
    // slash gives an empty name.
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

// The file system answers for the cloud drive: an item that exists is local.
std::optional<DomainError> requestDownload(const QString& path) {
    if (QFileInfo::exists(path))
        return std::nullopt;
    return DomainError(QStringLiteral("NSCocoaErrorDomain"), 4,
                       MText::sysTheFile1CouldnTBeOpenedBecauseThereIsNoSuchFi().arg(lastComponent(path)));
}

void onMainThread(std::function<void()> work) {
    // Queued even when the caller is already on the main thread, so the work runs from the event
    // loop after the caller has gone on. Without an application object there is no such loop, and
    // the work runs here.
    if (QCoreApplication* app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, std::move(work), Qt::QueuedConnection);
    else
        work();
}

// Security-scoped access on Linux: the folder can be listed.
bool startAccessing(const QString& folder) {
    const QFileInfo info(folder);
    return info.isDir() && info.isReadable() && info.isExecutable();
}

// Calls visit for every placeholder deep inside the folder.
void forEachPlaceholder(const QString& folder, const std::function<void(const QString&)>& visit) {
    // Placeholder names start with a dot, so Hidden is needed to see them. Links to folders are
    // listed but not entered, which keeps a link cycle from trapping the walk.
    QDirIterator items(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                       QDirIterator::Subdirectories);
    while (items.hasNext()) {
        const QString item = items.next();
        if (URL::isICloudPlaceholder(item))
            visit(item);
    }
}

void printCannotAccess() {
    VelkApp::detail::printLine(QStringLiteral("can't access"));
}

} // namespace

namespace URL {

bool isICloudPlaceholder(const QString& path) {
    return lastComponent(path).contains(kPlaceholderMark);
}

// "/d/.report.pdf.icloud" loses the mark to become ".report.pdf", then the leading dot, and gives
// "/d/report.pdf".
QString iCloudRealURL(const QString& path) {
    QString name = lastComponent(path);
    name.remove(kPlaceholderMark);
    if (!name.isEmpty())
        name.remove(0, 1);
    return path.left(path.size() - lastComponent(path).size()) + name;
}

std::optional<UbiquitousItemDownloadingStatus> iCloudDownloadingStatus(const QString& path) {
    if (!QFileInfo::exists(path))
        return std::nullopt;
    return UbiquitousItemDownloadingStatus::current;
}

void downloadFromiCloudIfNeeded(const QString& path,
                                std::function<void(const std::optional<DomainError>&)> completion) {
    if (auto refused = requestDownload(path)) {
        if (completion)
            completion(refused);
        return;
    }
    onMainThread([completion = std::move(completion)] {
        if (completion)
            completion(std::nullopt);
    });
}

QFuture<void> downloadFromiCloudIfNeeded(const QString& path) {
    // Held by a shared pointer because std::function needs a copyable callable and QPromise can
    // only be moved.
    auto promise = std::make_shared<QPromise<void>>();
    // Started before the request, since a refusal finishes the promise inside the call below. A
    // success arrives through the main thread's event loop, so that thread must not block on the
    // future.
    promise->start();
    downloadFromiCloudIfNeeded(path, [promise](const std::optional<DomainError>& error) {
        if (error)
            promise->setException(std::make_exception_ptr(*error));
        promise->finish();
    });
    return promise->future();
}

void startDownloadICloudFile(const QString& path, std::function<void(bool)> completion) {
    if (requestDownload(path)) {
        if (completion)
            completion(false);
        return;
    }
    onMainThread([path, completion = std::move(completion)] {
        // A local item is current at the first look; one that vanished since
        // the request will never be, so the wait ends with false instead of
        // polling for ever.
        const bool current = iCloudDownloadingStatus(path) == UbiquitousItemDownloadingStatus::current;
        if (completion)
            completion(current);
    });
}

QFuture<bool> startDownloadICloudFile(const QString& path) {
    auto promise = std::make_shared<QPromise<bool>>();
    promise->start();
    startDownloadICloudFile(path, [promise](bool downloaded) {
        // The result goes in before finish(), because a finished promise takes no more results.
        promise->addResult(downloaded);
        promise->finish();
    });
    return promise->future();
}

} // namespace URL

namespace CloudFileKit {

QStringList iCloudPlaceholders(const QStringList& folders) {
    QStringList placeholders;
    for (const QString& folder : folders) {
        if (!startAccessing(folder)) {
            printCannotAccess();
            // Drops what earlier folders gave as well, so the list is either complete for all
            // folders or empty.
            return {};
        }
        forEachPlaceholder(folder, [&placeholders](const QString& item) { placeholders << item; });
    }
    return placeholders;
}

WorkHandle downloadICloudFiles(const WorkRunner& runner, const QStringList& folders,
                               std::function<void(const QString&)> onFile, std::function<void(bool, float)> onDone) {
    // The work owns its copies of the folder list and the callbacks, because it runs on the pool
    // after this function has returned.
    return runner.start([folders, onFile = std::move(onFile), onDone = std::move(onDone)](const CancelToken& cancel) {
        // A full walk ahead of the work supplies the divisor for the progress. If one folder
        // cannot be accessed the total is 0, though folders listed before it are still processed.
        const qsizetype total = iCloudPlaceholders(folders).size();
        qsizetype finished = 0;
        for (const QString& folder : folders) {
            if (cancel.isCancelled())
                return;
            if (!startAccessing(folder)) {
                printCannotAccess();
                return;
            }
            forEachPlaceholder(folder, [&](const QString& placeholder) {
                if (cancel.isCancelled())
                    return; // the walk ends with its folder
                const QString real = URL::iCloudRealURL(placeholder);
                if (onFile)
                    onFile(lastComponent(real));
                // Nothing to fetch here: the download finishes at once when the
                // full file is on this machine and fails when it is not.
                const bool downloaded = !requestDownload(real) &&
                                        URL::iCloudDownloadingStatus(real) == UbiquitousItemDownloadingStatus::current;
                // Failed items count as finished too: with 4 placeholders the third reports 0.75
                // whether or not it succeeded. A total of 0 reports 1.0 instead of dividing by
                // zero.
                ++finished;
                if (onDone)
                    onDone(downloaded, total > 0 ? float(finished) / float(total) : 1.0f);
            });
        }
    });
}

} // namespace CloudFileKit
