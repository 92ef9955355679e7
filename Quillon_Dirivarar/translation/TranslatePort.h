// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// What translation shows and asks: error alerts, toasts, a confirmation and
// the translation preferences. The application implements it over its
// dialogs and windows; tests record it. Main thread.
class TranslatePort {
public:
    virtual ~TranslatePort() = default;

    // A critical alert with the message.
    virtual void showErrorAlert(const QString& message) = 0;
    // The preferences window on its translation tab.
    virtual void openTranslatePreferences() = 0;
    // A short notice that goes away by itself.
    virtual void showToast(const QString& text) = 0;
    // A warning with a confirm button beside Cancel; true unless cancelled.
    virtual bool confirmWarning(const QString& message, const QString& confirmTitle) = 0;
};
