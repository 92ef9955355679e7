// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class DomainError;
struct ModelTestResult;

// What a view shows when a media operation it started refuses or fails.
namespace MediaAlerts {

// The error's description in an alert, shown later on the main thread; it is
// logged and, as a plain text, may go to crash reporting (MErr).
void showError(const DomainError& error);

// The end of a model test: a notification with the time taken, and the report
// in an alert (a sheet on the key window). Main thread.
void showModelTestReport(const ModelTestResult& result);

} // namespace MediaAlerts
