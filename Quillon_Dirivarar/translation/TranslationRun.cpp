// SPDX-License-Identifier: GPL-3.0-or-later
#include "translation/TranslationRun.h"

#include "editor/ServiceAnswers.h"
#include "platform/objectstore/ObjectStore.h"
#include "shared/LogMan.h"
#include "texts/Texts.h"
#include "translation/ServiceRequest.h"
#include "translation/TranslatePort.h"
#include "translation/TranslateTaskViewModel.h"

#include <QPointer>

#include <algorithm>
#include <cmath>

TranslationRun* TranslationRun::start(std::shared_ptr<TranslateTaskViewModel> model, EngineSetup setup,
                                      QList<VDictItem> dictItems, const QList<RSubtitle>& rows, Done completion,
                                      bool countInLog) {
    auto* run =
        new TranslationRun(std::move(model), std::move(setup), std::move(dictItems), std::move(completion), countInLog);
    run->m_pass = rows;
    run->fill();
    return run;
}

TranslationRun::TranslationRun(std::shared_ptr<TranslateTaskViewModel> model, EngineSetup setup,
                               QList<VDictItem> dictItems, Done completion, bool countInLog)
    : m_model(std::move(model)), m_setup(std::move(setup)), m_dictItems(std::move(dictItems)),
      m_completion(std::move(completion)), m_countInLog(countInLog), m_maxInFlight(std::max(1, m_setup.limit)) {}

void TranslationRun::fill() {
    if (m_filling || m_ended)
        return;
    m_filling = true;
    for (;;) {
        while (!m_cancelled && qsizetype(m_slots.size()) < m_maxInFlight && m_next < m_pass.size()) {
            startRow(m_pass[m_next++]);
            if (!m_cancelled && m_model->state() == TranslateState::interrupting)
                cancel();
        }
        if (!m_slots.empty())
            break;
        if (!m_cancelled && m_next < m_pass.size())
            continue;
        if (nextPass())
            continue;
        m_filling = false;
        end();
        return;
    }
    m_filling = false;
}

RSubtitle TranslationRun::current(const RSubtitle& given) {
    auto found = m_readAhead.find(given.id);
    if (found == m_readAhead.end()) {
        // The rows about to be sent, read in one statement; an edit or a
        // delete committed after the read drops its row from what was read.
        QList<qint64> ids;
        for (qsizetype i = m_next - 1; i < m_pass.size() && ids.size() < kReadAhead; ++i)
            if (m_pass.at(i).id > 0)
                ids.append(m_pass.at(i).id);
        if (!m_observing) {
            m_observing = true;
            ObjectStore::observe<RSubtitle>(this, [this](const RecordChange& change) {
                for (const QVariantList* keys : {&change.modifications, &change.deletions})
                    for (const QVariant& key : *keys)
                        m_readAhead.erase(key.toLongLong());
            });
        }
        m_readAhead.clear();
        for (RSubtitle& row : ObjectStore::objects<RSubtitle>(Query().where(QStringLiteral("id"), Query::Op::in, ids)))
            m_readAhead.emplace(row.id, std::move(row));
        found = m_readAhead.find(given.id);
        if (found == m_readAhead.end())
            return given;
    }
    RSubtitle row = std::move(found->second);
    m_readAhead.erase(found);
    return row;
}

void TranslationRun::startRow(const RSubtitle& given) {
    // The row as it stands now, not when the run took it: an edit made while
    // earlier rows were out is what is sent, and what a late answer is
    // checked against.
    const RSubtitle row = given.id > 0 ? current(given) : given;
    const int id = ++m_slotCounter;
    m_slots.emplace(id, Slot{row, {}, {}});
    const TranslateSaveToColumn column = m_setup.column;
    if (row.text.isEmpty()) {
        m_model->rowTranslated(column, row, QString());
        pauseThenFree(id, m_setup.pauseSeconds);
        return;
    }
    if (!m_dictItems.isEmpty()) {
        DictReplaceResult outcome = DictReplaceResult::of(row);
        outcome.applyAll(m_dictItems);
        if (outcome.changed())
            m_model->storeDictResult(row, outcome);
        if (outcome.result1) {
            // The dictionary gave the translation: no request, no pause.
            m_model->rowTranslated(column, row, *outcome.result1);
            freeSlot(id);
            return;
        }
    }
    if (m_configurationFailure) {
        // Every request would fail the same way: none is made, and no pause.
        failRow(row, *m_configurationFailure);
        freeSlot(id);
        return;
    }
    const QPointer<TranslationRun> self(this);
    CancelRequest cancelRequest = m_setup.translate(row.text, row, [self, id](TranslateOutcome outcome) {
        if (self)
            self->onReply(id, std::move(outcome));
    });
    const auto slot = m_slots.find(id);
    if (slot != m_slots.end())
        slot->second.cancelRequest = std::move(cancelRequest);
    else if (cancelRequest && (!self || self->m_cancelled))
        cancelRequest(); // the run was stopped while the request was being made
}

void TranslationRun::onReply(int id, TranslateOutcome outcome) {
    const auto slot = m_slots.find(id);
    if (slot == m_slots.end())
        return;
    slot->second.cancelRequest = nullptr;
    const RSubtitle row = slot->second.row;
    if (const QString* text = std::get_if<QString>(&outcome)) {
        if (const std::optional<QString> problem = ServiceAnswers::answerProblem(row.text, *text)) {
            // Not written over what the row holds: told as a failure.
            onFailedReply(id, row, ServiceRequest::failure(*problem));
            return;
        }
        LogMan::app().debug(QStringLiteral("Trans : ") + *text);
        m_failuresInARow = 0;
        ++m_answeredRows;
        m_model->rowTranslated(m_setup.column, row, *text);
        pauseThenFree(id, m_setup.pauseSeconds);
        return;
    }
    onFailedReply(id, row, std::get<TranslateFailure>(outcome));
}

void TranslationRun::onFailedReply(int id, const RSubtitle& row, const TranslateFailure& failure) {
    if ((failure.configuration || failure.unreachable) && !m_configurationFailure)
        m_configurationFailure = failure;
    ++m_failuresInARow;
    failRow(row, failure);
    if (!m_configurationFailure && m_answeredRows == 0 && m_failuresInARow >= kGiveUpAfterFailures) {
        m_firstReason = Texts::textTheFirst1RowsAllFailedSoNoMoreRowsWereSent().arg(m_failuresInARow) +
                        QLatin1Char(' ') + m_firstReason;
        m_configurationFailure = TranslateFailure{m_firstReason, false, false};
    }
    // A service that fails is given more time before the next request. No
    // request follows a configuration failure, nor the run's last row: the
    // run ends, and says so, at once.
    const bool rowsLeft = m_next < m_pass.size() || !m_model->waitingRows.isEmpty();
    pauseThenFree(id, m_configurationFailure || !rowsLeft ? 0.0 : failurePause());
}

void TranslationRun::failRow(const RSubtitle& row, const TranslateFailure& failure) {
    if (m_failedRows++ == 0)
        m_firstReason = failure.message;
    // What the row holds now, not when the run took it: a translation
    // stored since then is the one it keeps.
    if (TranslateTaskViewModel::hasEarlierTranslation(m_setup.column,
                                                      ObjectStore::object<RSubtitle>(row.id).value_or(row)))
        ++m_failedRowsKeepingTranslation;
    m_model->rowFailed(m_setup.column, row, failure.message);
}

double TranslationRun::failurePause() const {
    const double configured = m_setup.pauseSeconds;
    if (!(configured > 0) || m_failuresInARow < 1)
        return configured;
    const double cap = std::max(configured, kMaxFailurePauseSeconds);
    return std::min(cap, configured * std::exp2(std::min(m_failuresInARow - 1, 30)));
}

void TranslationRun::pauseThenFree(int id, double seconds) {
    if (!(seconds > 0) || m_cancelled) {
        freeSlot(id);
        return;
    }
    const auto slot = m_slots.find(id);
    if (slot == m_slots.end())
        return;
    auto timer = std::make_unique<QTimer>();
    timer->setSingleShot(true);
    timer->setTimerType(Qt::PreciseTimer);
    connect(timer.get(), &QTimer::timeout, this, [this, id] { freeSlot(id); });
    timer->start(int(std::lround(seconds * 1000)));
    slot->second.pause = std::move(timer);
}

void TranslationRun::freeSlot(int id) {
    const auto slot = m_slots.find(id);
    if (slot == m_slots.end())
        return;
    if (slot->second.pause)
        slot->second.pause.release()->deleteLater(); // may be the timer whose signal runs now
    m_slots.erase(slot);
    fill();
}

bool TranslationRun::nextPass() {
    if (!m_cancelled)
        m_model->refreshEditorFrame();
    if (m_cancelled || m_model->waitingRows.isEmpty())
        return false;
    const QString line = QStringLiteral("waiting rows is not empty, continue translate");
    LogMan::app().debug(m_countInLog ? line + QLatin1Char(' ') + QString::number(m_model->waitingRows.size()) : line);
    const QList<RSubtitle> rows = m_model->enqueueRows(m_model->waitingRows, true);
    if (rows.isEmpty())
        return false;
    m_pass = rows;
    m_next = 0;
    return true;
}

void TranslationRun::cancel() {
    if (m_cancelled || m_ended)
        return;
    m_cancelled = true;
    m_model->waitingRows.clear();
    // Requests ended here write nothing: their rows stay as they were.
    std::map<int, Slot> running;
    running.swap(m_slots);
    for (auto& [id, slot] : running) {
        if (slot.cancelRequest)
            slot.cancelRequest();
        if (slot.pause) {
            slot.pause->stop();
            slot.pause.release()->deleteLater();
        }
    }
    fill();
}

void TranslationRun::end() {
    if (m_ended)
        return;
    m_ended = true;
    const std::shared_ptr<TranslateTaskViewModel> model = m_model;
    Done completion = std::move(m_completion);
    const bool silent = model->isSlient();
    const qint64 failed = m_failedRows;
    const qint64 keeping = m_failedRowsKeepingTranslation;
    const TranslateSaveToColumn column = m_setup.column;
    const QString firstReason = m_firstReason;
    // An unreachable server stopped the asking as well, but is told as the road tells failures.
    const bool configuration = m_configurationFailure && m_configurationFailure->configuration;
    deleteLater();
    model->runEnded(completion);
    // Said once the run is over, so its progress is gone from the bar.
    model->reportFailedRows({failed, keeping, column, firstReason}, configuration, silent);
}
