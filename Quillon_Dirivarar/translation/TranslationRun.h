// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dict/DictManager.h"
#include "translation/RowTranslator.h"

#include <QList>
#include <QObject>
#include <QTimer>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>

class TranslateTaskViewModel;

// One run of an engine over rows: one request per row, at most the limit in
// flight, the pause after each result, every result written by the model on
// the main thread. Rows that reach the model's waiting list while a pass runs
// are taken up by a further pass with the same engine and settings, until
// the list stays empty; then the model's end step and the completion run,
// once. An interrupt (cancel) starts nothing more, drops the waiting rows,
// ends the requests in flight and the pauses, and writes nothing for the rows
// whose requests it ended.
//
// Every answer is checked before a row takes it (ServiceAnswers, the row
// writer of every path): one that is empty or absurdly long is a failure
// like a refused request. A failed
// row keeps what it held and is flagged with the reason. The pause
// after a failure is the configured one doubled for each failure in a row
// (a success starts again from the configured pause), at most
// kMaxFailurePauseSeconds or the configured pause when that is longer; it
// is left out when no row is left to send. After a configuration failure (a
// refused key, an unusable address) the rows left are flagged with it
// without a request. The run's end says, once, how many rows failed and the
// first reason.
//
// Everything happens on the main thread and nothing here waits: requests and
// pauses report back through the event loop. The run owns itself while it
// goes and keeps its model alive; it deletes itself after its end.
class TranslationRun : public QObject {
    Q_OBJECT
public:
    using Done = std::function<void()>;

    // countInLog: the line before a further pass ends with the number of
    // rows that were waiting.
    static TranslationRun* start(std::shared_ptr<TranslateTaskViewModel> model, EngineSetup setup,
                                 QList<VDictItem> dictItems, const QList<RSubtitle>& rows, Done completion,
                                 bool countInLog = false);

    // Stops the run: see above. The end step and the completion run before
    // this returns. Later calls do nothing.
    void cancel();
    bool hasEnded() const { return m_ended; }

    static constexpr double kMaxFailurePauseSeconds = 30.0;
    // A run whose first answers are all refused asks no more: the service
    // refuses them all, and the person hears why within seconds, not after
    // a growing pause per row. The rows left are flagged with that reason.
    static constexpr int kGiveUpAfterFailures = 3;

private:
    TranslationRun(std::shared_ptr<TranslateTaskViewModel> model, EngineSetup setup, QList<VDictItem> dictItems,
                   Done completion, bool countInLog);

    struct Slot {
        RSubtitle row;
        CancelRequest cancelRequest;
        std::unique_ptr<QTimer> pause;
    };

    void fill();
    void startRow(const RSubtitle& row);
    // The row as stored now, from rows read ahead in one statement.
    RSubtitle current(const RSubtitle& given);
    void onReply(int slot, TranslateOutcome outcome);
    void onFailedReply(int slot, const RSubtitle& row, const TranslateFailure& failure);
    void failRow(const RSubtitle& row, const TranslateFailure& failure);
    // The pause after the latest failure, grown with the failures in a row.
    double failurePause() const;
    void pauseThenFree(int slot, double seconds);
    void freeSlot(int slot);
    // After a pass: the editor's refresh, then the waiting rows as the next
    // pass; false when there are none.
    bool nextPass();
    void end();

    std::shared_ptr<TranslateTaskViewModel> m_model;
    EngineSetup m_setup;
    QList<VDictItem> m_dictItems;
    Done m_completion;
    bool m_countInLog = false;
    int m_maxInFlight = 1;

    QList<RSubtitle> m_pass;
    qsizetype m_next = 0;
    static constexpr qsizetype kReadAhead = 64;
    std::unordered_map<qint64, RSubtitle> m_readAhead;
    bool m_observing = false;
    std::map<int, Slot> m_slots;
    int m_slotCounter = 0;
    bool m_filling = false;
    bool m_cancelled = false;
    bool m_ended = false;

    // The failures of the run, over all its passes.
    qint64 m_failedRows = 0;
    qint64 m_answeredRows = 0;
    // Of the failed rows, those that hold an earlier translation, which they keep.
    qint64 m_failedRowsKeepingTranslation = 0;
    QString m_firstReason;
    int m_failuresInARow = 0;
    std::optional<TranslateFailure> m_configurationFailure;
};
