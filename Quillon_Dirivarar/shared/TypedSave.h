// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include <exception>
#include <functional>

// The save of a text a person typed (a script, a template, a role's prompt, a
// kit, a preset, a dictionary entry, a memo): the write lands, or the refusal
// is said in words in the window that holds the text, which keeps it as
// typed. Nothing is asked and no alert stands in the way of the typing: the
// notice stays beside the text for as long as it is not stored.
//
// A refused write waits: it is kept under its `what` (a later refused write
// of the same `what` takes its place, one that lands drops it) and run again
// every second until it lands, so what was typed is stored once there is
// room, also when nothing more is typed. What still waits when its editor
// goes (a window or a tab closed, another project shown) goes on waiting in
// the program's list, and the person is asked whether it waits or is
// discarded (`setLeftWaiting`); a quit asks first (`TypedSaveQuestion`).
class TypedSave : public QObject {
    Q_OBJECT
public:
    // Between two tries of the writes that wait.
    static constexpr int retryInterval = 1000;

    explicit TypedSave(QObject* parent = nullptr);
    ~TypedSave() override;

    // Runs the write; true when it landed. A failure is logged under what
    // and becomes the notice; the write waits (above), so it must hold what
    // it writes (captured by value) and may be run again after its caller
    // is gone.
    bool save(const QString& what, std::function<void()> write);
    bool refused() const { return !m_notice.isEmpty(); }
    // "Not saved: the disk holding Quillon's data is full. …"; empty while
    // the last save landed.
    const QString& notice() const { return m_notice; }
    static QString noticeFor(const std::exception& error);
    // Whether a refused write of this save waits.
    bool waiting() const { return !m_waiting.isEmpty(); }
    // Runs the writes that wait, oldest first, until one is refused; true
    // when none is left.
    bool retry();
    // Drops the writes that wait (the person chose to discard them).
    void discard();

    // ---- Every typed save of the program, those whose editor went among them.
    // Whether a refused write waits anywhere.
    static bool anyWaiting();
    // Tries every write that waits now; true when none is left.
    static bool retryAll();
    // Drops every write that waits (the person chose to discard them).
    static void discardAll();
    // Why the writes that wait were refused, in the person's words.
    static QString waitingReason();
    // What asks the person (on the main thread, after the editor went) when
    // an editor goes with writes still waiting, unless the program quits;
    // discard drops those writes.
    static void setLeftWaiting(std::function<void(std::function<void()> discard)> ask);
    // An editor goes (its window closed) while its writes wait: the person is asked.
    static void tellLeftWaiting(std::function<void()> discard);

signals:
    void noticeChanged(const QString& notice);
    // A write that waited landed when it was tried again.
    void landed(const QString& what);

private:
    struct Waiting {
        QString what;
        std::function<void()> write;
    };
    void setNotice(const QString& notice);
    void keep(const QString& what, std::function<void()> write);
    void drop(const QString& what);

    QString m_notice;
    QString m_reason;
    QList<Waiting> m_waiting;
};
