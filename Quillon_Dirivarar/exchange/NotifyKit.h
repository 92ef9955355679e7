// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

class ExchangePort;
class QNetworkAccessManager;
class QNetworkReply;
struct RProject;

// Short messages to a Slack channel through its incoming webhook: the finish
// of a project, heard keywords and the test of the Slack settings. The webhook
// address is a credential: it is read from the keychain at each send and never
// written to the log or shown in an alert. Main thread; the request runs in
// the lent network manager and its outcome arrives on the main thread.
class NotifyKit : public QObject {
    Q_OBJECT
public:
    NotifyKit(QNetworkAccessManager& network, ExchangePort& port, QObject* parent = nullptr);

    // Returns at once. The outcome goes to the log, and to alerts: the success
    // alert of a test, an error alert for every failure.
    void sendSlackMessage(const QString& message, bool isTest);
    // The project's finish message, when its automatic Slack option is on.
    void notifySlackProjectFinished(const RProject& project);

    // "🎉 ", the file name without its last extension, a blank and the
    // localised "Transcribe Complete".
    static QString projectFinishedMessage(const QString& fileName);
    // The request body: a JSON object whose one member "text" is the message.
    static QByteArray requestBody(const QString& message);
    // The text with every spelling of the webhook address (and of its path)
    // put out of sight.
    static QString redacted(const QString& text, const QUrl& webhook);

signals:
    // After each request's outcome has been handled: whether it was delivered.
    void finished(bool delivered);

private:
    void onReply(QNetworkReply* reply, const QString& message, bool isTest, const QUrl& webhook);

    QNetworkAccessManager& m_network;
    ExchangePort& m_port;
};
