// SPDX-License-Identifier: GPL-3.0-or-later
#include "watch/MonitorFolderRunner.h"

#include "watch/MonitorFolderViewModel.h"
#include "watch/WatchPaths.h"

#include <QFileInfo>
#include <QTimer>

namespace {
// How long arriving files may hold back the look at the waiting ones.
constexpr qint64 kLongestBatchWaitMs = 30000;
} // namespace

#include <algorithm>

MonitorFolderRunner::MonitorFolderRunner(QString folderId, QString folderPath, MonitorFolderViewModel* log,
                                         Options options, QObject* parent)
    : QObject(parent), m_log(log), m_options(std::move(options)), m_shownPath(WatchPaths::displayPath(folderPath)),
      m_monitor(new FolderMonitor(folderPath, m_options.monitor, this)), m_store(std::move(folderId), folderPath, log) {
    connect(m_monitor, &FolderMonitor::folderDidChange, this, [this] { onChange(); });
    connect(m_monitor, &FolderMonitor::subdirectoriesAdded, this, [this](const QStringList& names) {
        if (m_log)
            m_log->addLog(QStringLiteral("📁 %1 new subdirectory detected: ").arg(names.size()) +
                          names.join(QStringLiteral(", ")));
    });
    connect(m_monitor, &FolderMonitor::pollingStarted, this, [this](const QString& reason) {
        if (m_log)
            m_log->addLog(
                QStringLiteral("⏰ ") + m_shownPath +
                QStringLiteral(" is looked at every %1 s: ").arg(m_options.monitor.pollInterval.count() / 1000.0) +
                reason);
    });
    connect(m_monitor, &FolderMonitor::rootUnavailable, this, [this] {
        m_waiting.clear();
        m_settleTimer.reset();
        if (m_started)
            emit rootUnavailable(m_store.folderId());
    });
}

MonitorFolderRunner::~MonitorFolderRunner() = default;

void MonitorFolderRunner::start() {
    m_monitor->startMonitoring();
    if (!m_monitor->isRunning()) {
        emit startFailed(m_store.folderId());
        return;
    }
    m_started = true;
    m_store.loadInitialContents(MonitorFolderFileStore::contentsOf(m_monitor->lastListing()));
}

std::optional<MonitorFolderRunner::Look> MonitorFolderRunner::lookAt(const QString& path) {
    const QFileInfo info(path);
    if (!info.isFile())
        return std::nullopt;
    return Look{info.size(), info.lastModified()};
}

void MonitorFolderRunner::onChange() {
    const QStringList found = m_store.detectNewFiles(MonitorFolderFileStore::contentsOf(m_monitor->lastListing()));
    if (found.isEmpty())
        return;
    QStringList shown;
    for (const QString& path : found) {
        shown.append(WatchPaths::displayPath(path));
        if (const auto look = lookAt(path))
            m_waiting.insert(path, *look);
    }
    if (m_log)
        m_log->addLog(QStringLiteral("🟢 ") + shown.join(u'\n'));
    if (m_waiting.isEmpty())
        return;
    if (!m_settleTimer) {
        m_settleTimer = std::make_unique<QTimer>();
        m_settleTimer->setSingleShot(true);
        m_settleTimer->setInterval(m_options.settleInterval);
        connect(m_settleTimer.get(), &QTimer::timeout, this, [this] { settle(); });
        m_waitingSince.start();
        m_settleTimer->start();
    } else if (!m_waitingSince.hasExpired(kLongestBatchWaitMs)) {
        // Files still arriving (a folder being copied in): the next look
        // waits for the last of them, so the copy goes on as one batch.
        m_settleTimer->start();
    }
}

void MonitorFolderRunner::settle() {
    QStringList complete;
    for (auto it = m_waiting.begin(); it != m_waiting.end();) {
        const auto now = lookAt(it.key());
        if (!now) {
            if (m_log)
                m_log->addLog(QStringLiteral("❌ gone before it was complete: ") + WatchPaths::fileName(it.key()));
            it = m_waiting.erase(it);
        } else if (*now == it.value()) {
            complete.append(it.key());
            it = m_waiting.erase(it);
        } else {
            it.value() = *now;
            ++it;
        }
    }
    if (m_waiting.isEmpty()) {
        m_settleTimer.reset();
    } else {
        m_waitingSince.start();
        m_settleTimer->start();
    }
    std::sort(complete.begin(), complete.end());
    QStringList ready;
    for (const QString& path : std::as_const(complete)) {
        if (m_options.isMediaFile && !m_options.isMediaFile(path)) {
            if (m_log)
                m_log->addLog(QStringLiteral("⚠️ not readable as media, not added: ") + WatchPaths::fileName(path));
            continue;
        }
        ready.append(path);
    }
    if (!ready.isEmpty())
        emit filesReady(m_store.folderId(), ready);
}
