// SPDX-License-Identifier: GPL-3.0-or-later
#include "scrivel/views/TimedUndoManager.h"

#include <QTimer>
#include <QUndoCommand>

#include <cmath>

namespace Scrivel {

namespace {

// One registered edit. QUndoStack::push runs redo() at once, but the edit is
// already made then, so the first redo does nothing.
class TimedUndoManagerAction : public QUndoCommand {
public:
    TimedUndoManagerAction(std::function<void()> undo, std::function<void()> redo)
        : m_undo(std::move(undo)), m_redo(std::move(redo)) {}
    void undo() override {
        if (m_undo)
            m_undo();
    }
    void redo() override {
        if (m_pushed && m_redo)
            m_redo();
        m_pushed = true;
    }

private:
    std::function<void()> m_undo;
    std::function<void()> m_redo;
    bool m_pushed = false;
};

} // namespace

QTimerUndoGroupClock::QTimerUndoGroupClock() : m_timer(std::make_unique<QTimer>()) {
    m_timer->setSingleShot(true);
    QObject::connect(m_timer.get(), &QTimer::timeout, [this] {
        // The action may start the clock again; run a copy.
        const auto fire = m_fire;
        if (fire)
            fire();
    });
}

QTimerUndoGroupClock::~QTimerUndoGroupClock() = default;

void QTimerUndoGroupClock::start(std::chrono::milliseconds interval, std::function<void()> fire) {
    m_fire = std::move(fire);
    m_timer->start(std::max(interval, std::chrono::milliseconds(0)));
}

void QTimerUndoGroupClock::stop() {
    m_timer->stop();
}

bool QTimerUndoGroupClock::isRunning() const {
    return m_timer->isActive();
}

TimedUndoManager::TimedUndoManager(std::unique_ptr<UndoGroupClock> clock, QObject* parent)
    : QObject(parent), m_clock(clock ? std::move(clock) : std::make_unique<QTimerUndoGroupClock>()) {}

void TimedUndoManager::setClock(std::unique_ptr<UndoGroupClock> clock) {
    endUndoGrouping();
    m_clock = clock ? std::move(clock) : std::make_unique<QTimerUndoGroupClock>();
}

TimedUndoManager::~TimedUndoManager() {
    m_clock->stop();
}

void TimedUndoManager::beginUndoGrouping() {
    if (m_groupOpen)
        return;
    m_groupOpen = true;
    if (!m_clock->isRunning()) {
        // A bad interval (negative, not a number, huge) falls back to one second.
        const double seconds =
            std::isfinite(endGroupingInterval) && endGroupingInterval >= 0 && endGroupingInterval < 86400
                ? endGroupingInterval
                : 1.0;
        const auto interval = std::chrono::milliseconds(std::llround(seconds * 1000));
        m_clock->start(interval, [this] { timerDidTrigger(); });
    }
}

void TimedUndoManager::closeOpenGroup() {
    m_clock->stop();
    if (m_macroOpen)
        m_stack.endMacro();
    m_macroOpen = false;
    m_groupOpen = false;
}

void TimedUndoManager::endUndoGrouping() {
    closeOpenGroup();
}

void TimedUndoManager::timerDidTrigger() {
    closeOpenGroup();
}

void TimedUndoManager::undo() {
    closeOpenGroup();
    if (m_replaying != Replaying::none || !m_stack.canUndo())
        return;
    m_replaying = Replaying::undo;
    m_stack.undo();
    m_replaying = Replaying::none;
}

void TimedUndoManager::redo() {
    closeOpenGroup();
    if (m_replaying != Replaying::none || !m_stack.canRedo())
        return;
    m_replaying = Replaying::redo;
    m_stack.redo();
    m_replaying = Replaying::none;
}

bool TimedUndoManager::canUndo() const {
    // While the macro is open the stack says no, but undo closes it first.
    return m_macroOpen || m_stack.canUndo();
}

bool TimedUndoManager::canRedo() const {
    return !m_macroOpen && m_stack.canRedo();
}

void TimedUndoManager::removeAllActions() {
    m_clock->stop();
    // clear() also drops an open macro.
    m_stack.clear();
    m_macroOpen = false;
    m_groupOpen = false;
}

void TimedUndoManager::registerUndoAction(std::function<void()> undo, std::function<void()> redo) {
    if (m_replaying != Replaying::none)
        return;
    if (m_groupOpen && !m_macroOpen) {
        m_stack.beginMacro(m_actionName);
        m_macroOpen = true;
    }
    auto* action = new TimedUndoManagerAction(std::move(undo), std::move(redo));
    if (!m_macroOpen)
        action->setText(m_actionName);
    m_stack.push(action);
}

} // namespace Scrivel
