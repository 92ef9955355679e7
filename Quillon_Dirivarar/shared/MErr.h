// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <exception>
#include <functional>
#include <optional>

class DomainError;

// The application-wide error reporter, for errors that an operation catches and
// does not handle itself: logs the error, forwards it to crash reporting, and
// shows it to the user when asked. Callable from any thread; never fails.
namespace MErr {

// Expected pipeline failures: logged and shown, never forwarded.
inline constexpr qint64 kAudioExtractionFailedCode = 4001;
inline constexpr qint64 kSpeechModelUnavailableCode = 4003;

// The context (pipeline callers pass " path:" and the media path) goes only to
// crash reporting; the log and the alert show the error's own description.
// The alert is always shown later on the main thread.
void report(const DomainError& error, const std::optional<QString>& context = std::nullopt, bool alert = false);

// A plain text thrown as an error: forwarded as DomainError::kTextDomain, code 0.
void report(const QString& text, const std::optional<QString>& context = std::nullopt, bool alert = false);

// Any other exception: a DomainError as itself (a text error therefore as a
// plain text), the rest as an error with an empty domain, code 0 and what() as
// its description.
void report(const std::exception& error, const std::optional<QString>& context = std::nullopt, bool alert = false);

// Shows the message as an error (its icon, titled "Error"): a sheet (window-modal box) on
// the active window when there is one, else an application-modal box with OK.
// Main thread only.
void showAlert(const QString& message);
// The same as a sheet on the window of `over` while that is shown (a text box
// that refused a paste, whichever window is active), else as showAlert.
void showAlertOver(const QString& message, QWidget* over);

// Replaces what shows a scheduled alert (tests watch it instead of a modal
// loop); an empty function restores showAlert. Taken when the alert is scheduled.
void setAlertPresenter(std::function<void(const QString& message)> presenter);

} // namespace MErr
