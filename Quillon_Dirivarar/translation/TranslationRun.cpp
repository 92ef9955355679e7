// SPDX-License-Identifier: GPL-3.0-or-later
#include "translation/TranslationRun.h"

#include "shared/LogMan.h"
#include "translation/TranslatePort.h"
#include "translation/TranslateTaskViewModel.h"

#include <QPointer>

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

void TranslationRun::startRow(const RSubtitle& row) {
    const int id = ++m_slotCounter;
    m_slots.emplace(id, Slot{row, {}, {}});
    const TranslateSaveToColumn column = m_setup.column;
    if (row.text.isEmpty()) {
        m_model->rowTranslated(column, row, QString());
        pauseThenFree(id);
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
        LogMan::app().debug(QStringLiteral("Trans : ") + *text);
        m_model->rowTranslated(m_setup.column, row, *text);
        pauseThenFree(id);
        return;
    }
    const TranslateFailure& failure = std::get<TranslateFailure>(outcome);
    if (failure.configuration && !m_configurationShown) {
        // The same for every row: said once per run.
        m_configurationShown = true;
        m_model->services().port.showErrorAlert(failure.message);
    }
    m_model->rowFailed(m_setup.column, row, failure.message);
    freeSlot(id);
}

void TranslationRun::pauseThenFree(int id) {
    if (!(m_setup.pauseSeconds > 0) || m_cancelled) {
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
    timer->start(int(std::lround(m_setup.pauseSeconds * 1000)));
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
    deleteLater();
    model->runEnded(completion);
}
