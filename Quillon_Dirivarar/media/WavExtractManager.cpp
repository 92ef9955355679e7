// SPDX-License-Identifier: GPL-3.0-or-later
#include "media/WavExtractManager.h"

#include "shared/LogMan.h"
#include "velkkit/DomainError.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <algorithm>

namespace {
// Tries, one poll apart, before a refusal on a disk with room is told.
constexpr int kQuietTries = 10;
} // namespace

void WavExtractItem::notifyStateChanged() {
    {
        std::lock_guard lock(m_stateMutex);
        ++m_stateChanges;
    }
    m_stateChanged.notify_all();
}

WavExtractManager& WavExtractManager::shared() {
    static WavExtractManager instance;
    return instance;
}

void WavExtractManager::setLanguageDetectionTimeout(std::chrono::milliseconds timeout) {
    m_timeoutMs = timeout.count();
}

void WavExtractManager::announce(const QList<std::shared_ptr<WavExtractItem>>& items) {
    std::shared_ptr<WavExtractItem> teller;
    {
        std::lock_guard lock(m_pendingMutex);
        for (const auto& item : items) {
            if (!item)
                continue;
            const bool known = std::any_of(m_pending.cbegin(), m_pending.cend(),
                                           [&](const std::weak_ptr<WavExtractItem>& p) { return p.lock() == item; });
            if (known)
                continue;
            m_pending.append(item);
            if (m_waitTold)
                teller = item;
        }
    }
    // Files that arrive while others wait for room wait as well: the telling
    // names them too.
    if (teller)
        teller->tellWaitingForRoom(pendingNames());
}

QStringList WavExtractManager::pendingNames() {
    QList<std::shared_ptr<WavExtractItem>> items;
    {
        std::lock_guard lock(m_pendingMutex);
        for (const auto& pending : std::as_const(m_pending))
            if (auto item = pending.lock())
                items.append(std::move(item));
    }
    // Asked outside the lock: whether an item is gone is read from the store.
    QStringList names;
    for (const auto& item : std::as_const(items))
        if (!item->isGone())
            names.append(item->shownName());
    return names;
}

void WavExtractManager::finished(const std::shared_ptr<WavExtractItem>& item) {
    bool over = false;
    {
        std::lock_guard lock(m_pendingMutex);
        m_pending.removeIf([&](const std::weak_ptr<WavExtractItem>& p) {
            const auto held = p.lock();
            return !held || held == item;
        });
        if (m_waitTold && m_pending.isEmpty()) {
            m_waitTold = false;
            over = true;
        }
    }
    if (over && item)
        item->tellWaitingOver();
}

void WavExtractManager::extractAll(const QList<std::shared_ptr<WavExtractItem>>& items,
                                   std::function<void()> completion, const CancelToken& cancel) {
    announce(items);
    // With one preparation at a time the next project starts only when the
    // previous one, its language-detection wait included, has finished.
    for (qsizetype i = 0; i < items.size(); ++i) {
        const auto& item = items.at(i);
        if (item && !cancel.isCancelled() && item->isGone()) {
            LogMan::app().info(QStringLiteral("media preparation dropped: its project is gone"));
            finished(item);
            continue;
        }
        ++m_count;
        bool told = false;
        int tries = 0;
        while (item && !cancel.isCancelled() && !extractProject(*item, cancel)) {
            // A store that refused while its disk has room (a moment's
            // refusal) is tried again quietly for a few seconds first.
            if (!told && (!item->hasRoom() || ++tries > kQuietTries)) {
                // Every preparation not finished waits with it, also those
                // queued behind this list.
                const QStringList names = pendingNames();
                LogMan::app().warn(QStringLiteral("media preparation waits for room on the disk: ") +
                                   names.join(QStringLiteral(", ")));
                {
                    std::lock_guard lock(m_pendingMutex);
                    m_waitTold = true;
                }
                item->tellWaitingForRoom(names);
                told = true;
            }
            if (!waitForRoom(*item, cancel) || item->isGone())
                break;
        }
        --m_count;
        finished(item);
    }
    // Skipped by a cancel: no longer waiting either.
    for (const auto& item : items)
        finished(item);
    if (!completion)
        return;
    if (auto* app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, std::move(completion), Qt::QueuedConnection);
    else
        completion();
}

bool WavExtractManager::waitForRoom(WavExtractItem& item, const CancelToken& cancel) {
    std::mutex mutex;
    std::condition_variable woken;
    const CancelCallback wake = cancel.onCancel([&] {
        std::lock_guard lock(mutex);
        woken.notify_all();
    });
    // One poll at least before each try: a store that refuses for its own
    // limit on a disk with room is not asked again at once, over and over.
    while (!cancel.isCancelled()) {
        {
            std::unique_lock lock(mutex);
            woken.wait_for(lock, std::chrono::milliseconds(m_roomPollMs.load()), [&] { return cancel.isCancelled(); });
        }
        if (!cancel.isCancelled() && (item.isGone() || item.sourceGone() || item.hasRoom()))
            return true;
    }
    return false;
}

bool WavExtractManager::extractProject(WavExtractItem& item, const CancelToken& cancel) {
    QString failure;
    try {
        item.importSubtitleFile(cancel);
    } catch (const DomainError& e) {
        failure = e.localizedDescription();
    } catch (const std::exception& e) {
        failure = QString::fromUtf8(e.what());
    }
    if (!failure.isNull() && cancel.isCancelled()) {
        LogMan::app().info(QStringLiteral("media preparation cancelled"));
        return true;
    }
    if (!failure.isNull() && item.isGone()) {
        LogMan::app().info(QStringLiteral("media preparation dropped: its project is gone"));
        return true;
    }
    if (!failure.isNull()) {
        LogMan::app().error(failure);
        if (item.failedForRoom(failure))
            return false;
        try {
            item.markAudioExtractFailed(failure);
        } catch (const std::exception& e) {
            // Its record keeps the state it had; the failure is still told.
            LogMan::app().error(QStringLiteral("the failed preparation could not be marked: ") +
                                QString::fromUtf8(e.what()));
        }
        item.tellPreparationFailure(failure);
        return true;
    }
    waitForLanguageDetection(item, cancel);
    return true;
}

void WavExtractManager::waitForLanguageDetection(WavExtractItem& item, const CancelToken& cancel) {
    if (item.projectState() != ProjectState::audioLangDetecting)
        return;
    LogMan::app().info(QStringLiteral("project is audioLangDetecting, waiting for completion..."));
    const qint64 timeoutMs = m_timeoutMs.load();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    bool timedOut = false;
    {
        // A cancel wakes the wait like a change of state.
        const CancelCallback wake = cancel.onCancel([&item] { item.notifyStateChanged(); });
        // The state is read outside the lock: reading it may wait for the main
        // thread, which takes the lock to report a change.
        while (!cancel.isCancelled()) {
            std::unique_lock lock(item.m_stateMutex);
            const std::uint64_t seen = item.m_stateChanges;
            lock.unlock();
            if (item.projectState() != ProjectState::audioLangDetecting)
                break;
            lock.lock();
            if (!item.m_stateChanged.wait_until(lock, deadline, [&] { return item.m_stateChanges != seen; })) {
                timedOut = true;
                break;
            }
        }
    }
    if (timedOut)
        LogMan::app().warn(QStringLiteral("audioLangDetecting timeout after %1 seconds").arg(timeoutMs / 1000));
    LogMan::app().info(QStringLiteral("audioLangDetecting finished, state now: ") +
                       QString::fromLatin1(caseName(item.projectState())));
}
