#include "media/WavExtractManager.h"

#include "shared/LogMan.h"
#include "velkkit/DomainError.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <thread>

WavExtractManager& WavExtractManager::shared() {
    static WavExtractManager instance;
    return instance;
}

void WavExtractManager::setLanguageDetectionWait(std::chrono::milliseconds tick, int maxTicks) {
    m_tickMs = tick.count();
    m_maxTicks = maxTicks;
}

void WavExtractManager::extractAll(const QList<std::shared_ptr<WavExtractItem>>& items,
                                   std::function<void()> completion) {
    // With one preparation at a time the next project starts only when the
    // previous one, its language-detection wait included, has finished.
    for (const auto& item : items) {
        ++m_count;
        if (item)
            extractProject(*item);
        --m_count;
    }
    if (!completion)
        return;
    if (auto* app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, std::move(completion), Qt::QueuedConnection);
    else
        completion();
}

void WavExtractManager::extractProject(WavExtractItem& item) {
    QString failure;
    try {
        item.importSubtitleFile();
    } catch (const DomainError& e) {
        failure = e.localizedDescription();
    } catch (const std::exception& e) {
        failure = QString::fromUtf8(e.what());
    }
    if (!failure.isNull()) {
        LogMan::app().error(failure);
        item.markAudioExtractFailed(failure);
        return;
    }
    waitForLanguageDetection(item);
}

void WavExtractManager::waitForLanguageDetection(WavExtractItem& item) {
    if (item.projectState() != ProjectState::audioLangDetecting)
        return;
    LogMan::app().info(QStringLiteral("project is audioLangDetecting, waiting for completion..."));
    const int maxTicks = m_maxTicks.load();
    int waited = 0;
    while (item.projectState() == ProjectState::audioLangDetecting && waited < maxTicks) {
        std::this_thread::sleep_for(std::chrono::milliseconds(m_tickMs.load()));
        ++waited;
    }
    if (waited >= maxTicks)
        LogMan::app().warn(
            QStringLiteral("audioLangDetecting timeout after %1 seconds").arg(maxTicks * m_tickMs.load() / 1000));
    LogMan::app().info(QStringLiteral("audioLangDetecting finished, state now: ") +
                       QString::fromLatin1(caseName(item.projectState())));
}
