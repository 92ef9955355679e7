#pragma once

#include "vocab/PersistedEnums.h"

#include <QList>
#include <QString>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>

// A project whose input the manager prepares; the project view model
// implements it. Called on the manager's worker thread: implementations read
// and write the live record on the main thread and return when done.
class WavExtractItem {
public:
    virtual ~WavExtractItem() = default;
    // Imports a subtitle file as rows, or extracts the media's WAV; throws.
    virtual void importSubtitleFile() = 0;
    // State audioExtractFail and the message as errMsg, in one write transaction.
    virtual void markAudioExtractFailed(const QString& message) = 0;
    virtual ProjectState projectState() const = 0;
};

// Prepares the audio of several projects, one after another in list order,
// each waiting afterwards while its project detects its audio language.
class WavExtractManager {
public:
    static WavExtractManager& shared();

    static constexpr int maxConcurrency = 1;

    // Blocks the calling (background) thread until every project is prepared;
    // no error reaches the caller. The completion then runs on the main thread.
    void extractAll(const QList<std::shared_ptr<WavExtractItem>>& items, std::function<void()> completion = {});

    // Preparations taken up and not yet found finished, over all calls.
    int count() const { return m_count.load(); }

    // How long a project may stay in language detection: maxTicks waits of tick.
    void setLanguageDetectionWait(std::chrono::milliseconds tick, int maxTicks);

private:
    void extractProject(WavExtractItem& item);
    void waitForLanguageDetection(WavExtractItem& item);

    std::atomic<int> m_count{0};
    std::atomic<qint64> m_tickMs{1000};
    std::atomic<int> m_maxTicks{300};
};
