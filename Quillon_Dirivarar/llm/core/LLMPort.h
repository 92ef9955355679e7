// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <optional>

// What the LLM core shows and opens: alerts, the LLM configuration window and
// usage events. The application lends one over the kit's dialogs and its
// window opener; tests lend one that records. Main thread.
class LLMPort {
public:
    virtual ~LLMPort() = default;
    // An informational alert; an empty title shows the message alone.
    virtual void showAlert(const QString& title, const QString& message) = 0;
    // A critical alert with the text, shown unchanged.
    virtual void showError(const QString& text) = 0;
    // The LLM configuration window, made once and brought to the front.
    virtual void showLLMConfWin() = 0;
    // A new result window with the text; its Append adds to the memo of the
    // project, when one is given.
    virtual void showTextWindow(const QString& text, const std::optional<QString>& projectId) = 0;
    // A usage event, sent only while analytics are on.
    virtual void track(const QString& event, const QVariantMap& properties = {}) = 0;
};

// The timers of the LLM core (the delay before an automatic retry). The
// application's runs them on the main thread's event loop; tests move a
// virtual one by hand, so nothing waits for real time.
class LLMClock {
public:
    virtual ~LLMClock() = default;
    // Runs the work on the main thread once the seconds have passed, unless the
    // context object is gone by then.
    virtual void after(double seconds, QObject* context, std::function<void()> work) = 0;
};

// The clock of the running application: a single-shot timer.
class LLMTimerClock : public LLMClock {
public:
    void after(double seconds, QObject* context, std::function<void()> work) override;
};

namespace LLMMain {
// Runs the work later on the context object's thread (the main thread for
// every model of the LLM core), never inside the call.
void post(QObject* context, std::function<void()> work);
} // namespace LLMMain
