// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "translation/TranslateTaskViewModel.h"
#include "velkkit/DomainError.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

// Single texts translated one job at a time, in the order they came, outside
// any project's run: the title and description of an online video. A job
// ends by calling its finished step; the next job starts right after. Main
// thread.
class TranslateTaskQueue {
public:
    using Job = std::function<void(std::function<void()> finished)>;

    void addTask(Job job);
    bool isProcessing() const { return m_isProcessing; }
    qsizetype pendingCount() const { return m_pendingTasks.size(); }

private:
    void processNext();

    bool m_isProcessing = false;
    QList<Job> m_pendingTasks;
};

// One text through the application-wide automatic translation (the choice
// kept on the system project "sys.compile"), as a job of the queue.
class TranslateKit {
public:
    // The translated text, or an error; neither when the job did nothing.
    using Completion = std::function<void(std::optional<QString> text, std::optional<DomainError> error)>;

    TranslateKit(TranslateTaskQueue& queue, TranslateServices& services) : m_queue(queue), m_services(services) {}

    // Queues the text; throws DomainError (its text the message) for an
    // engine that cannot translate single texts or an empty target, and then
    // nothing is queued. The completion is called once, on the main thread.
    void startAutoTranslateForRows(const QString& text, Completion completion);
    // One job: the engine's request, then the completion (through the event
    // loop), then finished.
    void translate(TransEngine engine, const QString& source, const QString& target, const QString& text,
                   Completion completion, std::function<void()> finished);

private:
    TranslateTaskQueue& m_queue;
    TranslateServices& m_services;
};
