// SPDX-License-Identifier: GPL-3.0-or-later
#include "velkkit/MacOSKit.h"

#include "platform/settings/SettingsStore.h"
#include "velkkit/KitSettingsKeys.h"
#include "velkkit/MText.h"
#include "velkkit/VelkAlert.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPalette>
#include <QPointer>
#include <QThread>

#include <algorithm>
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
    return askingWindow();
}

// Every alert belongs to the window that asks: the window manager keeps it
// above that window, also above one that stays on top of the others.
VelkAlert* makeAlert(AlertStyle style, const QString& message, const QString& informative, QWidget* parent = nullptr) {
    auto* alert = new VelkAlert(parent ? parent : askingWindow());
    applyAlertAppearance(alert);
    alert->setMessageText(message);
    alert->setInformativeText(informative);
    alert->setAlertStyle(style);
    return alert;
}

bool isConfirmed(int response) {
    return response == ModalResponse::alertFirstButtonReturn;
}

// The asking window may close while the alert is up and take the alert with it.
int runModal(VelkAlert* alert) {
    QPointer<VelkAlert> guard(alert);
    const int response = alert->runModal();
    delete guard.data();
    return response;
}

int runModal(AlertStyle style, const QString& message, const QString& informative, const QStringList& buttons,
             QWidget* parent = nullptr) {
    VelkAlert* alert = makeAlert(style, message, informative, parent);
    for (const QString& title : buttons)
        alert->addButton(title);
    return runModal(alert);
}

// A confirmation of deletion: Return and a blind click answer Cancel.
bool confirmDeleting(AlertStyle style, const QString& title, const QString& message, const QString& confirmTitle) {
    VelkAlert* alert = makeAlert(style, title, message);
    alert->addButton(confirmTitle);
    alert->setDefaultButton(alert->addButton(MText::sysCancel()));
    return isConfirmed(runModal(alert));
}

// A question heads with itself, in bold: never with a word of its kind
// ("Warning") that says nothing of what is asked. Of a question of several
// lines the heading is its last line when that asks in words ("These files
// already exist: … Do you want to replace them?"), else its first; the
// other lines (the rows or the files it concerns) stand below.
struct QuestionParts {
    QString heading;
    QString details;
};
QuestionParts questionParts(const QString& question) {
    const qsizetype first = question.indexOf(u'\n');
    if (first < 0)
        return {question, QString()};
    const qsizetype last = question.lastIndexOf(u'\n');
    const QString closing = question.mid(last + 1).trimmed();
    const bool asks = closing.endsWith(u'?') || closing.endsWith(QChar(0xFF1F));
    if (asks && std::any_of(closing.cbegin(), closing.cend(), [](QChar c) { return c.isLetter(); }))
        return {closing, question.left(last)};
    return {question.left(first), question.mid(first + 1)};
}

bool confirmDeletingQuestion(const QString& question, const QString& confirmTitle) {
    const QuestionParts parts = questionParts(question);
    return confirmDeleting(AlertStyle::warning, parts.heading, parts.details, confirmTitle);
}

bool confirmQuestion(const QString& question, const QString& confirmTitle) {
    const QuestionParts parts = questionParts(question);
    return isConfirmed(
        runModal(AlertStyle::warning, parts.heading, parts.details, {confirmTitle, MText::sysCancel()}));
}

VelkAlert* sheet(QWidget* window, AlertStyle style, const QString& message, const QString& informative,
                 std::function<void(int)> completion) {
    VelkAlert* alert = makeAlert(style, message, informative);
    alert->addButton(MText::sysOK());
    alert->beginSheet(window, std::move(completion));
    return alert;
}

std::optional<QString> prompt(const QString& title, const QString& message, const QString& text, QSize size) {
    VelkAlert* alert = makeAlert(AlertStyle::informational, title, message);
    auto* field = new QLineEdit(text);
    field->setObjectName(QStringLiteral("promptField"));
    // Read as what the alert asks for.
    field->setAccessibleName(message.isEmpty() ? (title.isEmpty() ? MText::sysPrompt() : title) : message);
    field->setFixedSize(size);
    alert->setAccessoryView(field);
    alert->addButton(MText::sysOK());
    alert->addButton(MText::sysCancel());
    QPointer<VelkAlert> guard(alert);
    const int response = alert->runModal();
    std::optional<QString> result;
    if (response == ModalResponse::alertFirstButtonReturn && guard)
        result = field->text();
    delete guard.data();
    return result;
}

} // namespace

// An open modal alert or dialog asks, else the active window. A popup (a
// menu, a tip) closes when the alert opens, so its own window asks in its
// place; so does the window under one that has just been hidden (a progress
// box whose work ended, still active until the window manager says
// otherwise, and about to be deleted with the alert it would carry).
QWidget* askingWindow() {
    QWidget* window = QApplication::activeModalWidget();
    if (!window)
        window = QApplication::activeWindow();
    while (window && (window->windowType() == Qt::Popup || window->windowType() == Qt::ToolTip || !window->isVisible()))
        window = window->parentWidget() ? window->parentWidget()->window() : nullptr;
    return window;
}

QWidget* workingWindow() {
    QWidget* window = askingWindow();
    while (window && (qobject_cast<VelkAlert*>(window) || qobject_cast<QMessageBox*>(window)))
        window = window->parentWidget() ? window->parentWidget()->window() : nullptr;
    return window;
}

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
        // An alert titled as an error warns as every error does.
        const AlertStyle style = title == MText::sysError() ? AlertStyle::critical : AlertStyle::informational;
        runModal(style, title, message, {MText::sysOK()});
    };
    if (isMainThread())
        present();
    else
        onMainQueue(present);
}

void showFailure(const QString& title, const QString& message) {
    auto present = [title, message] {
        if (QWidget* window = keyWindow(); window && title.isEmpty()) {
            sheetFailure(message, [](int) {});
            return;
        }
        runModal(AlertStyle::critical, title, message, {MText::sysOK()});
    };
    if (isMainThread())
        present();
    else
        onMainQueue(present);
}

void sheetAlert(const QString& text, std::function<void(int)> completion) {
    // Without a window in front (a panel that never takes the keys asked,
    // or the asking window has closed) the alert stands alone: what the
    // person is told is never dropped.
    sheet(keyWindow(), AlertStyle::informational, QString(), text, std::move(completion));
}

void sheetFailure(const QString& text, std::function<void(int)> completion) {
    sheet(keyWindow(), AlertStyle::critical, QString(), text, std::move(completion));
}

VelkAlert* sheetFailureHeld(const QString& text, std::function<void(int)> completion) {
    // It stays while work goes on, as a progress window does: over an alert
    // it would close with that alert, answered first.
    return sheet(workingWindow(), AlertStyle::critical, QString(), text, std::move(completion));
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

void showError(const QString& localizedDescription, QWidget* asking) {
    QPointer<QWidget> guard(asking);
    onMainQueue([localizedDescription, guard] {
        QWidget* window = guard && guard->isVisible() ? guard->window() : nullptr;
        runModal(AlertStyle::critical, localizedDescription, QString(), {MText::sysOK()}, window);
    });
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
    return confirmQuestion(text, confirmTitle);
}

bool confirmAreYouSure(const QString& text, const QString& confirmTitle) {
    return confirmQuestion(text, confirmTitle);
}

bool confirmDelete(const QString& message) {
    return confirmDeletingQuestion(message, MText::sysDelete());
}

bool confirmReplace(const QString& question, const QString& confirmTitle) {
    return confirmDeletingQuestion(question, confirmTitle);
}

bool confirmDeleteQuestion() {
    if (!keyWindow())
        return false;
    return confirmDeleting(AlertStyle::informational, QString(), String::withQuestionMark(MText::sysDelete()),
                           MText::sysOK());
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
