// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/FeedBackViewModel.h"

#include "exchange/ExchangePort.h"
#include "exchange/FeedbackClient.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_General.h"
#include "shared/LogMan.h"
#include "texts/Texts.h"
#include "velkkit/DomainError.h"

#include <QPointer>

// Takes a feedback submission from the stored settings to the feedback client and tells its
// progress through signals. submitFeedback passes three gates in order: error reporting is
// allowed, the comment is not empty, and it is not the one last submitted. Only then does the
// state move to submitting, and from there to submitted, or back to idle when the client throws.
// Client and port are held by reference, so both must outlive this object.
FeedBackViewModel::FeedBackViewModel(FeedbackClient& client, ExchangePort& port, QObject* parent)
    : QObject(parent), m_client(client), m_port(port) {}

// Setting the same value again emits nothing, so a slot that writes the value back cannot start a
// loop.
void FeedBackViewModel::setWinCloseMark(bool mark) {
    if (m_winCloseMark == mark)
        return;
    m_winCloseMark = mark;
    emit winCloseMarkChanged(mark);
}

void FeedBackViewModel::setState(RFeedbackState state) {
    if (m_state == state)
        return;
    m_state = state;
    emit stateChanged(state);
}

// A comment "a\nb" gives "a b", and one of 60 characters keeps its first 50. This shortens the
// event message alone; the feedback record carries the full comment.
QString FeedBackViewModel::summary(const QString& comment) {
    QString line = comment;
    line.replace(u'\n', u' ');
    return line.left(50);
}

void FeedBackViewModel::submitFeedback() {
    if (!SettingsStore::read(SettingsKey::enable_crash_report)) {
        // The sheet may be closed after this object is gone, hence the QPointer test before any
        // member is touched.
        m_port.sheetAlert(Texts::textPleaseEnableTheAllowErrorReportingOptionInTh(), [self = QPointer(this)] {
            if (self && !self->m_isPopupPrivacyView) {
                self->m_isPopupPrivacyView = true;
                emit self->isPopupPrivacyViewChanged(true);
            }
        });
        return;
    }
    const QString comment = SettingsStore::read(SettingsKey::feedback_comment);
    if (comment.isEmpty())
        return;
    if (comment == SettingsStore::read(SettingsKey::feedback_comment_submitted)) {
        m_port.showAlert(Texts::textPleaseDoNotSubmitTheSameFeedback());
        return;
    }
    setState(RFeedbackState::submitting);
    try {
        FeedbackClient::UserFeedback feedback;
        // A stored crash identifier that does not read is treated as no crash.
        const auto crash = FeedbackClient::parseEventId(SettingsStore::read(SettingsKey::sentry_last_crash_event_id));
        // With a crash identifier no new event is made. Without one, captureMessage has to come
        // first, because the feedback record needs the identifier it returns.
        feedback.eventId = crash ? *crash : m_client.captureMessage(summary(comment));
        feedback.email = SettingsStore::read(SettingsKey::feedback_email);
        feedback.comments = comment;
        // The installation's random identifier, never one of the machine.
        feedback.name = SettingsStore::read(SettingsKey::deviceUuid);
        m_client.captureFeedback(feedback);
    } catch (const DomainError& error) {
        LogMan::app().error(QStringLiteral("feedback not recorded: ") + error.localizedDescription());
        setState(RFeedbackState::idle);
        m_port.showErrorAlert(error.localizedDescription());
        return;
    }
    // Reached only when the client threw nothing, so a failed comment is not remembered as
    // submitted and can be sent again.
    SettingsStore::write(SettingsKey::feedback_comment_submitted, comment);
    if (SettingsStore::read(SettingsKey::enable_analytics))
        m_port.trackEvent(QStringLiteral("Submit Feedback"));
    // The crash is forgotten once feedback is attached to it, so that the next comment is not tied
    // to the same crash.
    SettingsStore::write(SettingsKey::sentry_last_crash_event_id, QString());
    SettingsStore::write(SettingsKey::sentry_last_crash_event_msg, QString());
    setState(RFeedbackState::submitted);
}
