// SPDX-License-Identifier: GPL-3.0-or-later
#include "velkkit/MacOSKit.h"

#include "platform/settings/SettingsStore.h"
#include "velkkit/KitSettingsKeys.h"
#include "velkkit/MText.h"
#include "velkkit/VelkAlert.h"

#include <QApplication>
#include <QLineEdit>
#include <QPalette>
#include <QPointer>
#include <QThread>

#include <cstdio>

namespace MacOSKit {
namespace {

QPalette lookPalette(bool light) {
    QPalette palette;
    const QColor window = light ? QColor(0xEC, 0xEC, 0xEC) : QColor(0x32, 0x32, 0x32);
    const QColor base = light ? QColor(Qt::white) : QColor(0x1E, 0x1E, 0x1E);
    const QColor text = light ? QColor(0x1A, 0x1A, 0x1A) : QColor(0xEE, 0xEE, 0xEE);
    const QColor button = light ? QColor(0xF8, 0xF8, 0xF8) : QColor(0x50, 0x50, 0x50);
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::AlternateBase, window);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::Button, button);
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::ToolTipBase, base);
    palette.setColor(QPalette::ToolTipText, text);
    palette.setColor(QPalette::PlaceholderText, light ? QColor(0x80, 0x80, 0x80) : QColor(0x90, 0x90, 0x90));
    palette.setColor(QPalette::Highlight, QColor(0x0A, 0x84, 0xFF));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    return palette;
}

bool isMainThread() {
    return QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread();
}

void onMainQueue(std::function<void()> work) {
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(work), Qt::QueuedConnection);
}

QWidget* keyWindow() {
    return QApplication::activeWindow();
}

VelkAlert* makeAlert(AlertStyle style, const QString& message, const QString& informative, QWidget* parent = nullptr) {
    auto* alert = new VelkAlert(parent);
    applyAlertAppearance(alert);
    alert->setMessageText(message);
    alert->setInformativeText(informative);
    alert->setAlertStyle(style);
    return alert;
}

int runModal(VelkAlert* alert) {
    const int response = alert->runModal();
    delete alert;
    return response;
}

int runModal(AlertStyle style, const QString& message, const QString& informative, const QStringList& buttons) {
    VelkAlert* alert = makeAlert(style, message, informative);
    for (const QString& title : buttons)
        alert->addButton(title);
    return runModal(alert);
}

void sheet(QWidget* window, AlertStyle style, const QString& message, const QString& informative,
           std::function<void(int)> completion) {
    VelkAlert* alert = makeAlert(style, message, informative);
    alert->addButton(MText::sysOK());
    alert->beginSheet(window, std::move(completion));
}

bool isConfirmed(int response) {
    return response == ModalResponse::alertFirstButtonReturn;
}

std::optional<QString> prompt(const QString& title, const QString& message, const QString& text, QSize size) {
    VelkAlert* alert = makeAlert(AlertStyle::informational, title, message);
    auto* field = new QLineEdit(text);
    field->setObjectName(QStringLiteral("promptField"));
    field->setFixedSize(size);
    alert->setAccessoryView(field);
    alert->addButton(MText::sysOK());
    alert->addButton(MText::sysCancel());
    const int response = alert->runModal();
    std::optional<QString> result;
    if (response == ModalResponse::alertFirstButtonReturn)
        result = field->text();
    delete alert;
    return result;
}

} // namespace

void applyAlertAppearance(QWidget* alert) {
    const bool light = SettingsStore::read(SettingsKey::color_scheme_light);
    alert->setPalette(lookPalette(light));
    alert->setProperty("velkLightAppearance", light);
}

void showAlert(const QString& title, const QString& message) {
    auto present = [title, message] {
        if (QWidget* window = keyWindow(); window && title.isEmpty()) {
            sheetAlert(message, [](int) {});
            return;
        }
        runModal(AlertStyle::informational, title, message, {MText::sysOK()});
    };
    if (isMainThread())
        present();
    else
        onMainQueue(present);
}

void sheetAlert(const QString& text, std::function<void(int)> completion) {
    if (QWidget* window = keyWindow())
        sheet(window, AlertStyle::informational, QString(), text, std::move(completion));
}

void sheetNotice(const QString& text, std::function<void(int)> completion) {
    sheetAlert(text, std::move(completion));
}

void showModalMessage(const QString& text) {
    runModal(AlertStyle::informational, text, QString(), {MText::sysOK()});
}

void showInfoSheet(const QString& title, const QString& message, QWidget* window) {
    sheet(window, AlertStyle::informational, title, message, printModalResponse);
}

void showCriticalSheet(const QString& title, const QString& message, QWidget* window,
                       std::function<void(int)> completion) {
    sheet(window, AlertStyle::critical, title, message, std::move(completion));
}

void showError(const QString& localizedDescription) {
    onMainQueue(
        [localizedDescription] { runModal(AlertStyle::critical, localizedDescription, QString(), {MText::sysOK()}); });
}

void showErrorSheet(const QString& localizedDescription, QWidget* window) {
    showErrorSheet(localizedDescription, window, printModalResponse);
}

void showErrorSheet(const QString& localizedDescription, QWidget* window, std::function<void(int)> completion) {
    QPointer<QWidget> guard(window);
    onMainQueue([localizedDescription, guard, completion = std::move(completion)] {
        if (guard)
            sheet(guard, AlertStyle::critical, MText::sysError(), localizedDescription, completion);
    });
}

bool confirm(const QString& text) {
    if (!keyWindow())
        return false;
    return isConfirmed(runModal(AlertStyle::informational, QString(), text, {MText::sysOK(), MText::sysCancel()}));
}

void confirmSheet(const QString& text, std::function<void()> onConfirm) {
    QWidget* window = keyWindow();
    if (!window)
        return;
    VelkAlert* alert = makeAlert(AlertStyle::informational, QString(), text);
    alert->addButton(MText::sysOK());
    alert->addButton(MText::sysCancel());
    alert->beginSheet(window, [onConfirm = std::move(onConfirm)](int response) {
        if (isConfirmed(response) && onConfirm)
            onConfirm();
    });
}

bool confirm(const QString& title, const QString& message, const QString& confirmTitle, const QString& cancelTitle) {
    return isConfirmed(runModal(AlertStyle::warning, title, message, {confirmTitle, cancelTitle}));
}

bool confirmWarning(const QString& text, const QString& confirmTitle) {
    return confirm(MText::sysWarnning(), text, confirmTitle, MText::sysCancel());
}

bool confirmAreYouSure(const QString& text, const QString& confirmTitle) {
    return confirm(MText::sysAreYouSure(), text, confirmTitle, MText::sysCancel());
}

bool confirmDelete(const QString& message) {
    return confirm(MText::sysWarnning(), message, MText::sysDelete(), MText::sysCancel());
}

bool confirmDeleteQuestion() {
    return confirm(String::withQuestionMark(MText::sysDelete()));
}

std::optional<QString> promptText(const QString& title, const QString& message, const QString& text) {
    return prompt(title, message, text, QSize(200, 24));
}

std::optional<QString> promptTextLarge(const QString& title, const QString& message, const QString& text) {
    return prompt(title, message, text, QSize(296, 48));
}

QString modalResponseName(int response) {
    switch (response) {
    case ModalResponse::cancel:
        return QStringLiteral("NSApplication.ModalResponse.cancel");
    case ModalResponse::OK:
        return QStringLiteral("NSApplication.ModalResponse.OK");
    case ModalResponse::alertFirstButtonReturn:
        return QStringLiteral("NSApplication.ModalResponse.alertFirstButtonReturn");
    case ModalResponse::alertSecondButtonReturn:
        return QStringLiteral("NSApplication.ModalResponse.alertSecondButtonReturn");
    case ModalResponse::alertThirdButtonReturn:
        return QStringLiteral("NSApplication.ModalResponse.alertThirdButtonReturn");
    case ModalResponse::continueResponse:
        return QStringLiteral("NSApplication.ModalResponse.`continue`");
    case ModalResponse::abort:
        return QStringLiteral("NSApplication.ModalResponse.abort");
    case ModalResponse::stop:
        return QStringLiteral("NSApplication.ModalResponse.stop");
    default:
        return QStringLiteral("Other situation——default");
    }
}

void printModalResponse(int response) {
    std::printf("%s\n", modalResponseName(response).toUtf8().constData());
    std::fflush(stdout);
}

} // namespace MacOSKit
