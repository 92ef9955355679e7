// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/TypedSave.h"

#include "shared/LogMan.h"
#include "shared/StoreFailure.h"
#include "texts/Texts.h"
#include "velkkit/ProgramQuit.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

#include <optional>

#include <utility>

namespace {

// Runs the writes of typed text and holds on to those the store refuses until they land or are
// discarded. save() tries a write at once; a refusal sets the notice and puts the write in that
// object's own list. One shared timer then calls retryAll(), which goes through the live objects
// and after them the shared left() list. The destructor moves its unfinished writes into that
// list, so they outlive the editor. The lists, the reason and the timer are shared without locks,
// so all of this belongs on the main thread.
struct Left {
    QString what;
    std::function<void()> write;
    // The editor that left it.
    quint64 batch = 0;
};

// The saves alive, the writes whose editor went, why those were refused and
// the one timer that tries again while anything waits. Main thread.
QList<TypedSave*>& saves() {
    static QList<TypedSave*> all;
    return all;
}
QList<Left>& left() {
    static QList<Left> all;
    return all;
}
QString& leftReason() {
    static QString reason;
    return reason;
}
std::function<void(std::function<void()>)>& leftWaiting() {
    static std::function<void(std::function<void()>)> ask;
    return ask;
}

// Starting is harmless when the timer already runs. The timer is a child of the application, so
// the QPointer turns null when the application goes and a later call builds a new one.
void tryAgainLater() {
    static QPointer<QTimer> timer;
    if (!QCoreApplication::instance())
        return;
    if (!timer) {
        timer = new QTimer(QCoreApplication::instance());
        timer->setInterval(TypedSave::retryInterval);
        QObject::connect(timer, &QTimer::timeout, [] {
            // The timer stops only when nothing waits anywhere, so after a discard the next tick
            // finds empty lists and ends it.
            if (TypedSave::retryAll())
                timer->stop();
        });
    }
    if (!timer->isActive())
        timer->start();
}

// Runs a write that waits; why, when it is refused again.
std::optional<QString> tryWrite(const std::function<void()>& write) {
    try {
        write();
    } catch (const std::exception& error) {
        return StoreFailure::reason(error);
    }
    return std::nullopt;
}

QString noticeOf(const QString& reason) {
    return Texts::textNotSaved1TheTextStaysHereAndIsSavedAsSoonAsI().arg(reason);
}

} // namespace

TypedSave::TypedSave(QObject* parent) : QObject(parent) {
    saves().append(this);
}

TypedSave::~TypedSave() {
    // Leaves the shared list first, so retryAll() and discardAll() can no longer reach an object
    // that is being destroyed.
    saves().removeOne(this);
    if (m_waiting.isEmpty())
        return;
    // The editor goes; what it could not store goes on waiting.
    static quint64 batches = 0;
    // The number marks the writes of this one editor, so the discard handed over below removes
    // them and leaves those of editors closed earlier or later.
    const quint64 batch = ++batches;
    for (Waiting& waiting : m_waiting)
        left().append({waiting.what, std::move(waiting.write), batch});
    leftReason() = m_reason;
    LogMan::app().warn(QStringLiteral("typed text not saved waits after its editor closed: ") +
                       m_waiting.constFirst().what);
    tellLeftWaiting([batch] { left().removeIf([batch](const Left& waiting) { return waiting.batch == batch; }); });
}

void TypedSave::tellLeftWaiting(std::function<void()> discard) {
    if (ProgramQuit::hasBegun() || !leftWaiting() || !QCoreApplication::instance())
        return;
    // Posted to the event loop, so the question comes after the destructor has returned. The
    // conditions are tested again there because a quit may have begun in between.
    QTimer::singleShot(0, QCoreApplication::instance(), [discard = std::move(discard)] {
        if (!ProgramQuit::hasBegun() && leftWaiting())
            leftWaiting()(discard);
    });
}

void TypedSave::discard() {
    if (m_waiting.isEmpty())
        return;
    LogMan::app().warn(m_waiting.constFirst().what + QStringLiteral(" not saved: discarded"));
    m_waiting.clear();
    setNotice(QString());
}

QString TypedSave::noticeFor(const std::exception& error) {
    return noticeOf(StoreFailure::reason(error));
}

bool TypedSave::save(const QString& what, std::function<void()> write) {
    try {
        write();
    } catch (const std::exception& error) {
        // The log gets the exception's own text, the notice the reason from StoreFailure.
        LogMan::app().error(what + QStringLiteral(" not saved: ") + QString::fromUtf8(error.what()));
        m_reason = StoreFailure::reason(error);
        setNotice(noticeOf(m_reason));
        keep(what, std::move(write));
        return false;
    }
    // Must come before the retries: an older refused text of the same thing would otherwise be
    // written over the one that just landed.
    drop(what);
    // The store takes writes again: what waits goes with this one.
    if (!retry() || !retryAll())
        tryAgainLater();
    // The result speaks for this write alone; it is true even when older writes are still refused,
    // and the notice then gives their reason.
    return true;
}

// Stops at the first refusal and keeps the order. With A, B and C waiting, if A lands and B is
// refused, B and C stay, the notice carries B's reason and the result is false.
bool TypedSave::retry() {
    while (!m_waiting.isEmpty()) {
        if (const auto refused = tryWrite(m_waiting.constFirst().write)) {
            m_reason = *refused;
            setNotice(noticeOf(m_reason));
            return false;
        }
        // Taken off the list before landed() is emitted, so a listener that asks waiting() no
        // longer counts it.
        const QString what = m_waiting.takeFirst().what;
        LogMan::app().info(what + QStringLiteral(" saved after it waited"));
        emit landed(what);
    }
    setNotice(QString());
    return true;
}

void TypedSave::keep(const QString& what, std::function<void()> write) {
    for (Waiting& waiting : m_waiting)
        if (waiting.what == what) {
            // The newer text takes over the place of the older one, so it keeps its turn in the
            // queue.
            waiting.write = std::move(write);
            tryAgainLater();
            return;
        }
    m_waiting.append({what, std::move(write)});
    tryAgainLater();
}

void TypedSave::drop(const QString& what) {
    m_waiting.removeIf([&](const Waiting& waiting) { return waiting.what == what; });
    // A text of the same thing typed again in a new editor is newer than one left waiting.
    left().removeIf([&](const Left& waiting) { return waiting.what == what; });
}

bool TypedSave::anyWaiting() {
    if (!left().isEmpty())
        return true;
    for (const TypedSave* save : saves())
        if (save->waiting())
            return true;
    return false;
}

bool TypedSave::retryAll() {
    bool all = true;
    // A save's landed() may close its editor: the list is copied, each checked as it comes.
    const QList<TypedSave*> now = saves();
    // A refusal in one editor doesn't keep the others from being tried; it only makes the result
    // false.
    for (TypedSave* save : now)
        if (saves().contains(save) && save->waiting() && !save->retry())
            all = false;
    while (!left().isEmpty()) {
        if (const auto refused = tryWrite(left().constFirst().write)) {
            leftReason() = *refused;
            return false;
        }
        LogMan::app().info(left().takeFirst().what + QStringLiteral(" saved after it waited"));
    }
    return all;
}

void TypedSave::discardAll() {
    for (TypedSave* save : saves())
        if (save->waiting()) {
            LogMan::app().warn(save->m_waiting.constFirst().what + QStringLiteral(" not saved: discarded"));
            save->m_waiting.clear();
        }
    for (const Left& waiting : std::as_const(left()))
        LogMan::app().warn(waiting.what + QStringLiteral(" not saved: discarded"));
    left().clear();
}

// Means something only while anyWaiting() is true, since the reason for left writes isn't reset
// when their list empties. A live editor's reason goes before it.
QString TypedSave::waitingReason() {
    for (const TypedSave* save : saves())
        if (save->waiting())
            return save->m_reason;
    return leftReason();
}

void TypedSave::setLeftWaiting(std::function<void(std::function<void()>)> ask) {
    leftWaiting() = std::move(ask);
}

void TypedSave::setNotice(const QString& notice) {
    // Retries run every second, so a refusal for the same reason must not emit the signal again
    // each time.
    if (notice == m_notice)
        return;
    m_notice = notice;
    emit noticeChanged(m_notice);
}
