// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

#include <functional>

class PipelineClock;
class TypedSave;

// The automatic save of the template and script editors: the first edit
// after a quiet spell saves at once and opens a 6-second window; edits inside
// it are saved once when it ends, with the text of that moment, and open the
// next window. Opening an editor saves nothing: only edits count. A save the
// store refused (false) is tried again as each window ends, until one lands.
class AutoSaveThrottle : public QObject {
    Q_OBJECT
public:
    static constexpr int interval = 6000;

    AutoSaveThrottle(PipelineClock& clock, std::function<bool()> save, QObject* parent = nullptr);
    // An edit happened.
    void changed();
    // A save landed outside the throttle (Save): nothing waits to be tried again.
    void landed() { m_pending = false; }
    // Whether an edit waits for the window's end (or a refused save to be tried again).
    bool pending() const { return m_pending; }

private:
    void openWindow();

    PipelineClock& m_clock;
    std::function<bool()> m_save;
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

// A save of the template and script editors' text: the write, through the
// typed save that says a refusal on the page; once it lands nothing is left
// for the throttle to try again and the saved notice shows. True when it landed.
bool saveEditedText(TypedSave& typed, AutoSaveThrottle& autoSave, SavedNotice& notice, const QString& what,
                    const std::function<void()>& write);

// Whether the text in an editor may give way to the bundled text of the
// built-in of that name: asked first (confirm) when the editor holds text.
bool mayRestoreBuiltIn(const std::function<bool(const QString& message, const QString& confirmTitle)>& confirm,
                       const QString& text, const QString& builtInName);
