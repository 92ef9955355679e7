// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <functional>

class PipelineClock;

// The automatic save of the template and script editors: the first edit
// after a quiet spell saves at once and opens a 6-second window; edits inside
// it are saved once when it ends, with the text of that moment, and open the
// next window. Opening an editor saves nothing: only edits count.
class AutoSaveThrottle : public QObject {
    Q_OBJECT
public:
    static constexpr int interval = 6000;

    AutoSaveThrottle(PipelineClock& clock, std::function<void()> save, QObject* parent = nullptr);
    // An edit happened.
    void changed();

private:
    void openWindow();

    PipelineClock& m_clock;
    std::function<void()> m_save;
    bool m_windowOpen = false;
    bool m_pending = false;
};

// The saved notice: on at each save, off 2 seconds after the save that turned
// it on (a later save does not push that back).
class SavedNotice : public QObject {
    Q_OBJECT
public:
    static constexpr int duration = 2000;

    explicit SavedNotice(PipelineClock& clock, QObject* parent = nullptr) : QObject(parent), m_clock(clock) {}
    bool shown() const { return m_shown; }
    void saved();

signals:
    void shownChanged(bool shown);

private:
    PipelineClock& m_clock;
    bool m_shown = false;
};
