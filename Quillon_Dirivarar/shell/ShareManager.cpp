// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ShareManager.h"

#include "velkkit/DesktopGate.h"
#include "velkkit/MText.h"
#include "velkkit/MacOSKit.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>

namespace ShareManager {

QString sharedText(const QString& text) {
    return text;
}

QString sharedText(const QString& text, const QUrl& url) {
    return text + QLatin1Char('\n') + url.toString(QUrl::FullyEncoded);
}

QUrl mailDraftAddress(const QString& subject, const QString& body) {
    // Encoded by hand: QUrlQuery would leave "&", "=" and "+" of a value as
    // they are, and a mail program would split the body there.
    const auto encode = [](const QString& value) { return QString::fromLatin1(QUrl::toPercentEncoding(value)); };
    QUrl address;
    address.setScheme(QStringLiteral("mailto"));
    address.setQuery(QStringLiteral("subject=") + encode(subject) + QStringLiteral("&body=") + encode(body),
                     QUrl::StrictMode);
    return address;
}

void share(const QString& text) {
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(sharedText(text));
}

void share(const QString& text, const QUrl& url) {
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(sharedText(text, url));
}

bool shareByMail(const QString& subject, const QString& text) {
    // A mail program that is there but fails is told as one that is not.
    return DesktopGate::open(mailDraftAddress(subject, text), QCoreApplication::instance(),
                             [] { MacOSKit::showError(MText::sysMailTo()); });
}

} // namespace ShareManager
