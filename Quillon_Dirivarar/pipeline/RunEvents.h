// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RChunk.h"
#include "data/RTask.h"
#include "pipeline/WhisperContextApi.h"
#include "velkkit/CancelToken.h"
#include "velkkit/DomainError.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <variant>

// A recognised row on its way to the row writer, with the chunk it came from.
struct SegmentEvent {
    TranscribedSegment segment;
    std::optional<RChunk> chunk;
    // The caller's own order value instead of the task's next one.
    std::optional<qint64> explicitOid;
    QString speaker;
};
struct ChunkStateEvent {
    RChunk chunk;
    RChunkState state;
};
struct FinishEvent {
    RTask task;
    QString transcription;
};
// The end of a failed or cancelled run; a failure carries its error.
struct CleanEvent {
    std::optional<DomainError> error;
    QString context;
};
struct EngineEvent {
    enum class Kind { started, cancelled, languageDetected, coreMLUsage, progress } kind;
    QString language;
    bool flag = false;
    int percent = 0;
};
using RunEvent = std::variant<SegmentEvent, ChunkStateEvent, FinishEvent, CleanEvent, EngineEvent>;

// What a background run sends to the main thread, in the order sent. Posting
// never waits; the receiver takes everything that has arrived at once, so
// rows that come together are written together. Nothing is delivered once
// the receiver is gone.
class RunEvents : public std::enable_shared_from_this<RunEvents> {
public:
    RunEvents(QObject* receiver, std::function<void()> onArrival);

    // Any thread.
    void post(RunEvent event);
    // Main thread: everything posted so far, oldest first.
    QList<RunEvent> take();

private:
    std::mutex m_mutex;
    QList<RunEvent> m_pending;
    bool m_arrivalPosted = false;
    QPointer<QObject> m_receiver;
    std::function<void()> m_onArrival;
};

// Lets a background run hand a step to the main thread only once the step it
// handed over before has gone through there (or was dropped, its view model
// gone): however busy the main thread, at most one step of rows waits
// unstored, so a run cut off loses no more than that and the piece it was in,
// and a stop made in a step is seen before the next is handed over. One
// background thread uses it.
class StepGate {
public:
    // Waits until the step handed over last is through, or the token is cancelled.
    void awaitPrevious(const CancelToken& cancel);
    // What the next step carries (captured by its function): the step is
    // through once the last copy of it is gone.
    std::shared_ptr<void> pass();

private:
    std::future<void> m_previous;
};
