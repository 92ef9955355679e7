// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

// The feedback side of crash reporting, which stays on this computer: events
// and user feedback are appended as JSON lines to "feedback.jsonl" in the
// given folder, where the user can read them or attach them to a report
// themselves. Nothing is sent anywhere. Main thread.
class FeedbackClient {
public:
    struct UserFeedback {
        QString eventId;
        QString name;
        QString email;
        QString comments;
    };

    explicit FeedbackClient(QString folder);

    QString filePath() const;
    // An event identifier in its text form (32 hexadecimal digits, with or
    // without dashes), normalised; none when the text is no identifier.
    static std::optional<QString> parseEventId(const QString& text);
    // Records a plain message as a new event and returns its identifier.
    // Throws DomainError when it cannot be written.
    QString captureMessage(const QString& message);
    // Records the feedback. Throws DomainError when it cannot be written.
    void captureFeedback(const UserFeedback& feedback);

private:
    void append(const QByteArray& line);

    QString m_folder;
};
