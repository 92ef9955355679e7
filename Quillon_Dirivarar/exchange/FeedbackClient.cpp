// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/FeedbackClient.h"

#include "texts/Texts.h"
#include "velkkit/DomainError.h"
#include "velkkit/VelkApp.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QUuid>

namespace {
// Keeps events and user feedback as lines of JSON in one file. captureMessage and captureFeedback
// each build an object and hand it to append, the one place that writes; its DomainError codes
// tell the step that failed: 1 the folder, 2 opening, 3 writing. The event identifier links a
// feedback line to its event, and comes from captureMessage or from text read by parseEventId.
const QString kDomain = QStringLiteral("FeedbackClient");
}

FeedbackClient::FeedbackClient(QString folder) : m_folder(std::move(folder)) {}

QString FeedbackClient::filePath() const {
    return QDir(m_folder).filePath(QStringLiteral("feedback.jsonl"));
}

// Dashes are dropped before the digits are counted, so a dashed and an undashed spelling of one
// identifier give the same 32 lower-case digits.
std::optional<QString> FeedbackClient::parseEventId(const QString& text) {
    QString hex = text.trimmed();
    hex.remove(u'-');
    static const QRegularExpression digits(QStringLiteral("^[0-9a-fA-F]{32}$"));
    if (!digits.match(hex).hasMatch())
        return std::nullopt;
    return hex.toLower();
}

void FeedbackClient::append(const QByteArray& line) {
    // Asked for at every write, so the folder need not exist when the client is built.
    if (!VelkApp::makePath(m_folder))
        throw DomainError(kDomain, 1, Texts::textCannotCreateTheFolder1().arg(m_folder));
    QFile file(filePath());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        throw DomainError(kDomain, 2, file.errorString() + QStringLiteral(": ") + filePath());
    // The 1 added to the size is the line feed. Without the flush, a full disk might show only
    // when the file closes, too late to be thrown.
    if (file.write(line + '\n') != line.size() + 1 || !file.flush())
        throw DomainError(kDomain, 3, file.errorString() + QStringLiteral(": ") + filePath());
}

QString FeedbackClient::captureMessage(const QString& message) {
    // Id128 writes the 32 digits without braces or dashes, the same form parseEventId returns.
    const QString id = QUuid::createUuid().toString(QUuid::Id128);
    // Compact output has no line feeds of its own and those in the message are escaped, so one
    // record stays one line.
    append(QJsonDocument(QJsonObject{{QStringLiteral("type"), QStringLiteral("message")},
                                     {QStringLiteral("eventId"), id},
                                     {QStringLiteral("time"), QDateTime::currentDateTimeUtc().toString(Qt::ISODate)},
                                     {QStringLiteral("message"), message}})
               .toJson(QJsonDocument::Compact));
    return id;
}

void FeedbackClient::captureFeedback(const UserFeedback& feedback) {
    append(QJsonDocument(QJsonObject{{QStringLiteral("type"), QStringLiteral("feedback")},
                                     {QStringLiteral("eventId"), feedback.eventId},
                                     {QStringLiteral("time"), QDateTime::currentDateTimeUtc().toString(Qt::ISODate)},
                                     {QStringLiteral("name"), feedback.name},
                                     {QStringLiteral("email"), feedback.email},
                                     {QStringLiteral("comments"), feedback.comments}})
               .toJson(QJsonDocument::Compact));
}
