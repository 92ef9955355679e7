// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QMap>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

struct RProject;

class DomainError;
class QObject;

// The window of long work over many projects while it runs: its title, a
// bar of the steps done out of all and a Cancel button. It closes when the
// handle goes.
class WorkProgress {
public:
    virtual ~WorkProgress() = default;
    virtual void update(qsizetype done) = 0;
};

// What the pipeline shows or tells the user, and the usage events it sends.
// The pipeline never builds a window: the application lends it a port that
// shows alerts and notices, and tests lend one that records them. Main thread.
class PipelinePort {
public:
    virtual ~PipelinePort() = default;

    // A message in a modal alert with a title, or in a sheet when the title is empty.
    virtual void showAlert(const QString& title, const QString& message) = 0;
    // The same for a failure, under the error icon.
    virtual void showFailure(const QString& title, const QString& message) { showAlert(title, message); }
    // An informational sheet; onDismiss runs when the user closes it.
    virtual void sheetAlert(const QString& message, std::function<void()> onDismiss) = 0;
    // Why something failed, in a sheet under the error icon; onDismiss runs
    // when the user closes it.
    virtual void sheetFailure(const QString& message, std::function<void()> onDismiss) {
        sheetAlert(message, std::move(onDismiss));
    }
    // Which files wait for room on a full disk, in one failure sheet that a
    // later call updates while it shows; endWaitingForRoom() closes it once
    // none waits.
    virtual void tellWaitingForRoom(const QString& message) { sheetFailure(message, {}); }
    virtual void endWaitingForRoom() {}
    // A warning with a confirm button and Cancel; true unless Cancel.
    virtual bool confirmWarning(const QString& message, const QString& confirmTitle) = 0;
    // The question before replacing existing files: true only for Replace,
    // which is not the default button.
    virtual bool confirmReplace(const QString& question) { return confirmWarning(question, QString()); }
    // The preferences window on its models tab.
    virtual void openModelPreferences() = 0;
    // A desktop notification; userInfo travels with its default action.
    virtual void postNotification(const QString& title, const QMap<QString, QString>& userInfo) = 0;
    // An error the pipeline caught and does not handle itself: logged, sent to
    // crash reporting as its code allows, and shown when alert is true.
    virtual void reportError(const DomainError& error, const std::optional<QString>& context, bool alert) = 0;
    // A breadcrumb for crash reporting (left only while crash reporting is on).
    virtual void leaveBreadcrumb(const QString& message) = 0;
    // A usage event; with once, sent at most once per process run.
    virtual void trackEvent(const QString& event, const QMap<QString, QString>& properties, bool once) = 0;
    // The end of a series of runs, when the user asked for a sound.
    virtual void playDoneSound() = 0;
    // Asks the user, a little later, to rate the application.
    virtual void scheduleRateRequest() = 0;
    // The finish message to the project's Slack channel, when the project asks for it.
    virtual void notifyProjectFinished(const QString& projectId) = 0;
    // After a range re-transcription: the open editor of the project refreshes its exports.
    virtual void raiseEditorExportMarks(const QString& projectId) = 0;
    // Offers a copy of the file in a save panel with a default name (no
    // extension); the saved copy is shown in the file manager. The copy is
    // never saved over the project's own media or audio.
    virtual void saveCopyPanel(const QString& /*path*/, const QString& /*name*/, const RProject& /*project*/) {}
    // Shows the progress of long work of total steps; cancel runs when the
    // person presses its button, titled cancelTitle (Cancel when empty). None
    // shows nothing.
    virtual std::unique_ptr<WorkProgress> showWorkProgress(const QString& /*title*/, qsizetype /*total*/,
                                                           std::function<void()> /*cancel*/,
                                                           const QString& /*cancelTitle*/ = QString()) {
        return nullptr;
    }
};

// Time as the pipeline sees it: the current time and its delays (0.3 s
// before a selection moves, 1 s before the after-run chain). The application's
// clock is the wall clock and Qt's timers; tests advance time by hand.
class PipelineClock {
public:
    virtual ~PipelineClock() = default;
    virtual QDateTime now() const = 0;
    // Runs fn on the main thread after ms milliseconds while context exists.
    virtual void after(int ms, QObject* context, std::function<void()> fn) = 0;
};

// The wall clock and single-shot timers.
class SystemClock : public PipelineClock {
public:
    QDateTime now() const override;
    void after(int ms, QObject* context, std::function<void()> fn) override;
};
