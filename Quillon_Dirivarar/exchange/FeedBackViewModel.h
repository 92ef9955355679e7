// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class ExchangePort;
class FeedbackClient;

enum class RFeedbackState { idle, loading, submitting, submitted };

// The state of the feedback form and its submission. The form edits the
// comment and the reply address in the settings feedback_comment and
// feedback_email; submitting hands them to the feedback client with the
// installation's random identifier as the name, attached to the last crash
// event when one was recorded. Main thread.
class FeedBackViewModel : public QObject {
    Q_OBJECT
public:
    FeedBackViewModel(FeedbackClient& client, ExchangePort& port, QObject* parent = nullptr);

    bool winCloseMark() const { return m_winCloseMark; }
    void setWinCloseMark(bool mark);
    bool isPopupPrivacyView() const { return m_isPopupPrivacyView; }
    RFeedbackState state() const { return m_state; }

    // Refused with a notice while error reporting is off or for the comment
    // already submitted; an empty comment does nothing. The state ends
    // submitted when the feedback was recorded, and back at idle, with an
    // error alert, when it was not.
    void submitFeedback();

    // The message of a new event for a comment: line feeds as blanks, at most
    // 50 characters.
    static QString summary(const QString& comment);

signals:
    void winCloseMarkChanged(bool mark);
    void isPopupPrivacyViewChanged(bool popup);
    void stateChanged(RFeedbackState state);

private:
    void setState(RFeedbackState state);

    FeedbackClient& m_client;
    ExchangePort& m_port;
    bool m_winCloseMark = false;
    bool m_isPopupPrivacyView = false;
    RFeedbackState m_state = RFeedbackState::idle;
};
