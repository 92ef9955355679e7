#pragma once

class DomainError;

// What a view shows when a media operation it started refuses or fails.
namespace MediaAlerts {

// The error's description in an alert, shown later on the main thread; it is
// logged and, as a plain text, may go to crash reporting (MErr).
void showError(const DomainError& error);

} // namespace MediaAlerts
