// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/MErr.h"

#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_General.h"
#include "shared/CrashReporter.h"
#include "shared/LogMan.h"
#include "velkkit/DomainError.h"
#include "velkkit/MText.h"
#include "velkkit/MacOSKit.h"
#include "velkkit/TextHead.h"
#include "velkkit/VelkAlert.h"

#include <QApplication>
#include <QMessageBox>
#include <QMetaObject>
#include <QPointer>
#include <QWidget>

#include <mutex>

namespace MErr {
namespace {

// Takes a caught error through up to three steps: the application log, crash reporting and an
// alert. The exception overload ends in the DomainError one, while plain text has its own short
// path. Alerts are not shown by the reporting call itself but queued to the application's thread,
// where the presenter chosen at that moment runs. That presenter is the only shared state and is
// guarded by a mutex.
const QString kFallbackDomain = QStringLiteral("Quillon.Error");

std::mutex g_presenterMutex;
std::function<void(const QString&)> g_presenter;

// Hands out a copy, so the presenter runs after the lock is released and may itself call
// setAlertPresenter without a deadlock.
std::function<void(const QString&)> currentPresenter() {
    std::lock_guard<std::mutex> lock(g_presenterMutex);
    if (g_presenter)
        return g_presenter;
    return &showAlert;
}

// Only the code is compared, so the two excluded numbers are held back whatever domain they come
// with.
bool isForwarded(qint64 code) {
    return code != kAudioExtractionFailedCode && code != kSpeechModelUnavailableCode;
}

void forward(const QString& domain, qint64 code, const QString& description) {
    if (SettingsStore::read(SettingsKey::enable_crash_report))
        CrashReporter::captureError(domain, code, description);
}

// Queued also on the main thread, so an alert never opens inside the caller's
// own call stack.
void scheduleAlert(const QString& message) {
    // With no application object there is no event loop to deliver the alert, so it is dropped;
    // logging and forwarding have already been done.
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return;
    // The application object is the receiver, so the call runs on its thread, and is discarded if
    // that object goes away first.
    QMetaObject::invokeMethod(
        app, [presenter = currentPresenter(), message] { presenter(message); }, Qt::QueuedConnection);
}

QString withContext(const QString& description, const std::optional<QString>& context) {
    return context ? description + QLatin1Char(' ') + *context : description;
}

} // namespace

void report(const DomainError& error, const std::optional<QString>& context, bool alert) {
    LogMan::app().error(error.localizedDescription());
    if (isForwarded(error.code())) {
        if (context) {
            // An empty domain is replaced only on this branch; a report without context passes its
            // domain on as it is.
            const QString domain = error.domain().isEmpty() ? kFallbackDomain : error.domain();
            forward(domain, error.code(), withContext(error.localizedDescription(), context));
        } else {
            forward(error.domain(), error.code(), error.localizedDescription());
        }
    }
    if (alert)
        scheduleAlert(error.localizedDescription());
}

void report(const QString& text, const std::optional<QString>& context, bool alert) {
    LogMan::app().error(text);
    forward(DomainError::kTextDomain, 0, withContext(text, context));
    if (alert)
        scheduleAlert(text);
}

void report(const std::exception& error, const std::optional<QString>& context, bool alert) {
    // Overloads are picked by the static type, so a DomainError caught as std::exception needs
    // this cast to keep its own domain and code.
    if (const auto* domainError = dynamic_cast<const DomainError*>(&error)) {
        report(*domainError, context, alert);
        return;
    }
    // The temporary is a DomainError, so this picks the first overload and does not call itself
    // again.
    report(DomainError(QString(), 0, QString::fromUtf8(error.what())), context, alert);
}

void showAlert(const QString& message) {
    showAlertOver(message, nullptr);
}

void showAlertOver(const QString& message, QWidget* over) {
    // A console-only application object has no windows to show an alert in.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    // Above the window that asks, also one that stays on top of the others.
    QWidget* window = over && over->isVisible() ? over->window() : MacOSKit::askingWindow();
    // A reported error carries the error icon and is named as one.
    auto* box = new QMessageBox(QMessageBox::Critical, MText::sysError(), TextHead::forMessage(message),
                                QMessageBox::Ok, window);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // open() returns at once and the box frees itself when closed, whereas exec() below holds the
    // caller until the box is answered.
    if (window) {
        box->setWindowModality(Qt::WindowModal);
        box->open();
        return;
    }
    box->setWindowModality(Qt::ApplicationModal);
    // A quit never waits on a box nobody is left to answer.
    if (VelkAlert::isQuitting()) {
        // Delete-on-close acts only on a box that gets closed; this one was never shown, so it has
        // to be freed by hand.
        delete box;
        return;
    }
    box->exec();
}

void setAlertPresenter(std::function<void(const QString& message)> presenter) {
    std::lock_guard<std::mutex> lock(g_presenterMutex);
    g_presenter = std::move(presenter);
}

} // namespace MErr
