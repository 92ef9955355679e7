// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/NotifyKit.h"

#include "data/RProject.h"
#include "exchange/ExchangePort.h"
#include "platform/settings/SettingsStore.h"
#include "settings/ServiceSettings.h"
#include "settings/SettingsKeys_Automation.h"
#include "settings/SettingsKeys_General.h"
#include "shared/LogMan.h"
#include "texts/NetworkWords.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"

#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace {
// Posts a text to the stored webhook and tells how it went. sendSlackMessage reads the address,
// stops when it is missing or may not carry a credential, and posts the JSON body; onReply then
// sorts the answer into delivered, refused by status or failed on the way, and logs, alerts and
// emits finished. notifySlackProjectFinished is a gate in front of this that asks the project's
// own option. The placeholder here stands in for the address wherever an error text might quote
// it.
const QString kHidden = QStringLiteral("<webhook>");
}

NotifyKit::NotifyKit(QNetworkAccessManager& network, ExchangePort& port, QObject* parent)
    : QObject(parent), m_network(network), m_port(port) {}

// The dot counts only after the last slash, so "a.b/talk" stays whole while "a.b/talk.v2.wav"
// becomes "a.b/talk.v2". Without any slash the position is -1, and any dot lies after it.
QString NotifyKit::projectFinishedMessage(const QString& fileName) {
    QString name = fileName;
    const qsizetype slash = name.lastIndexOf(u'/');
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot > slash)
        name.truncate(dot);
    return QStringLiteral("🎉 ") + name + u' ' + Texts::textTranscribeComplete();
}

QByteArray NotifyKit::requestBody(const QString& message) {
    return QJsonDocument(QJsonObject{{QStringLiteral("text"), message}}).toJson(QJsonDocument::Compact);
}

QString NotifyKit::redacted(const QString& text, const QUrl& webhook) {
    QString out = text;
    // Whole addresses come before bare paths. With the path replaced first, the full address would
    // no longer match and its host would stay readable.
    const QStringList spellings{webhook.toString(), webhook.toString(QUrl::FullyEncoded),
                                webhook.toString(QUrl::RemoveUserInfo), webhook.path(),
                                webhook.path(QUrl::FullyEncoded)};
    for (const QString& s : spellings) {
        // A bare "/" path hides nothing worth hiding and would blank every slash.
        if (s.size() > 1)
            out.replace(s, kHidden);
    }
    return out;
}

void NotifyKit::sendSlackMessage(const QString& message, bool isTest) {
    const QString address = SettingsStore::read(SettingsKey::remote_notify_slack_webhook_url);
    // Without an address no request is made and finished is not emitted. Only a test raises an
    // alert; an automatic message leaves just a log line.
    if (address.isEmpty()) {
        if (isTest)
            m_port.showAlert(Texts::textPleaseInputTheWebhookUrl());
        else
            LogMan::app().warn(QStringLiteral("active slack notify but slack webhook url not set"));
        return;
    }
    // Strict parsing leaves a malformed address invalid instead of mending it into a different
    // one.
    const QUrl webhook(address, QUrl::StrictMode);
    // The address carries the channel's secret: it goes out encrypted only
    // (in the clear to this computer alone), never over plain http.
    if (!ServiceSettings::mayCarryCredential(webhook)) {
        LogMan::app().error(QStringLiteral("slack webhook url refused: not an https address"));
        m_port.showErrorAlert(QStringLiteral("❗") + MText::sysTestFail());
        emit finished(false);
        return;
    }
    QNetworkRequest request(webhook);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    // Redirects are followed, but never from https down to http.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply* reply = m_network.post(request, requestBody(message));
    // Flag, message and address travel with the lambda, so several sends can be under way without
    // sharing state. With this object as context, the connection ends when the object is
    // destroyed.
    connect(reply, &QNetworkReply::finished, this,
            [this, reply, message, isTest, webhook] { onReply(reply, message, isTest, webhook); });
}

void NotifyKit::onReply(QNetworkReply* reply, const QString& message, bool isTest, const QUrl& webhook) {
    // The reply is still emitting its signal, so it is deleted later, from the event loop, and
    // stays usable to the end of this method.
    reply->deleteLater();
    const QVariant statusAttribute = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // Without an HTTP answer there is no status attribute, and 0 stands for that.
    const int status = statusAttribute.isValid() ? statusAttribute.toInt() : 0;
    // Every status from 400 up is a failure, whatever the transport says.
    const bool answered = status > 0;
    // Status 200 without an error is delivered and 404 is not. An answer below 400 with a
    // transport error, such as a connection lost midway, falls to the last branch, which shows the
    // error text.
    const bool delivered = answered && status < 400 && reply->error() == QNetworkReply::NoError;
    if (delivered) {
        LogMan::app().info(QStringLiteral("send notification success: ") + message);
        if (isTest) {
            m_port.showAlert(QStringLiteral("🎉 ") + MText::sysTestSuccess());
            if (SettingsStore::read(SettingsKey::enable_analytics))
                m_port.trackEvent(QStringLiteral("Slack Test Success"));
        }
    } else if (answered && status >= 400) {
        LogMan::app().error(QStringLiteral("send notification fail, status %1").arg(status));
        m_port.showErrorAlert(QStringLiteral("❗") + MText::sysTestFail());
    } else {
        // The error text may quote the address (also a redirect's): hidden in both.
        QString description = redacted(NetworkWords::failure(reply), webhook);
        description = redacted(description, reply->url());
        LogMan::app().error(description);
        m_port.showErrorAlert(description);
    }
    // Comes after the log and the alerts, so a listener finds the outcome already told.
    emit finished(delivered);
}

void NotifyKit::notifySlackProjectFinished(const RProject& project) {
    if (!project.autoSlack) {
        LogMan::app().info(QStringLiteral("slack active, but project not active auto slack option"));
        return;
    }
    // Sent as no test, so success is only logged, while a failure still raises an alert.
    sendSlackMessage(projectFinishedMessage(project.fileName), false);
}
