// SPDX-License-Identifier: GPL-3.0-or-later
#include "recording/RecordViewModel.h"

#include "editor/TaskEditorViewModel.h"
#include "platform/objectstore/ObjectStore.h"
#include "recording/RecordMonitor.h"
#include "recording/RecordPort.h"
#include "shared/LogMan.h"
#include "subtitles/ExportKit.h"
#include "texts/Texts.h"
#include "vocab/StoredEnumTable.h"

#include <QPointer>

#include <algorithm>
#include <exception>

// Watches subtitle rows for the project's keywords, raises the chosen alerts and marks the rows
// that match. handleMonitorResult is the hub: it matches one text of a row, sends out the alerts,
// then either marks the row or, in a test, ends the test. testRowMonitor sends a selected row down
// the same path after checking the settings. isMonitorTesting spans a test; with mail switched on
// the test can outlast the call, until the mail callback clears the flag. Settings come from the
// stored project, with the session's own copy used when the store has none.
RProject RecordViewModel::storedProject() const {
    return ObjectStore::object<RProject>(project.projectId).value_or(project);
}

// No keywords and no match both give an empty list, so a caller cannot tell the two apart;
// testRowMonitor therefore checks for empty keywords itself.
QStringList RecordViewModel::matchMonitorKeywords(const QString& text) const {
    const QString keys = storedProject().recordMonitorKeys;
    LogMan::app().debug(QString(71, u'+') + QStringLiteral(" keyWords: ") + keys);
    if (keys.isEmpty())
        return {};
    return RecordMonitor::matchKeywords(text, keys);
}

// translatedText picks the text that is watched: text1 when true, text when false. It also decides
// which key field of the row is filled on a match.
void RecordViewModel::handleMonitorResult(const RSubtitle& row, bool translatedText, bool test) {
    const RProject p = storedProject();
    const QString watched = translatedText ? row.text1 : row.text;
    const QStringList keys = matchMonitorKeywords(watched);
    // A live row without a match ends silently, while a test has to answer the user and clear its
    // flag here, since nothing further down will run.
    if (keys.isEmpty()) {
        if (test) {
            finishMonitorTest();
            QString message = Texts::textNoMatchKeywords() + QStringLiteral(" \n");
            if (translatedText)
                message += Texts::textTranslate() + u':';
            m_services.port.showAlert(message + watched);
        }
        return;
    }
    // The matched keys travel as one string, so "alpha" and "beta" become "alpha;beta" in the
    // heading and in the row's mark.
    const QString joined = keys.join(u';');
    const QString heading = RecordMonitor::heading(joined, p.recordMonitorSys);
    RecordMonitorAlerts* alerts = m_services.monitorAlerts;
    // A missing alert service is only logged: the null checks below skip each channel, and the
    // match can still be marked on the row.
    if (!alerts && (p.recordMonitorSys || p.recordMonitorSound || p.recordMonitorSlack || p.recordMonitorMail))
        LogMan::app().warn(QStringLiteral("keyword alerts cannot be raised in this run"));
    if (alerts && p.recordMonitorSys)
        alerts->postNotification(heading, watched);
    if (alerts && p.recordMonitorSound)
        alerts->playDoneSound();
    if (alerts && p.recordMonitorSlack)
        alerts->sendSlackMessage(heading + QStringLiteral("\n\n") + watched, test);
    if (p.recordMonitorMail) {
        if (p.recordMonitorMailTo.isEmpty())
            return;
        sendMonitorMail(p.recordMonitorMailTo, heading, watched, test);
    }
    // Only live rows are marked; a test leaves the stored row as it was.
    if (!test) {
        markMonitorMatch(row, translatedText, joined);
        return;
    }
    // With mail on, sendMonitorMail or its callback ends the test, so ending it here as well would
    // clear the flag while the mail is still under way.
    if (!p.recordMonitorMail)
        finishMonitorTest();
}

// Each early return here calls finishMonitorTest, because no callback will come to do it. Once
// sendMail has been called, monitorMailDidFinish takes over that duty.
void RecordViewModel::sendMonitorMail(const QString& recipients, const QString& subject, const QString& body,
                                      bool test) {
    RecordMonitorAlerts* alerts = m_services.monitorAlerts;
    if (!alerts) {
        finishMonitorTest();
        return;
    }
    // Checked here, so that no address the mail client would mend or drop
    // goes on: one that is refused stops the whole mail.
    const RecordMonitor::Recipients checked = RecordMonitor::recipients(recipients);
    if (checked.refused || checked.addresses.isEmpty()) {
        const QString reason = checked.refused ? Texts::textThisIsNotAUsableEMailAddres().arg(*checked.refused)
                                               : Texts::textPleaseEnterAnMailToAddress();
        LogMan::app().warn(QStringLiteral("match word mail not sent: ") + reason);
        finishMonitorTest();
        // An address that cannot be used is a failure; a missing one is asked for.
        if (test && checked.refused)
            m_services.port.showError(reason);
        else if (test)
            m_services.port.showAlert(reason);
        return;
    }
    // The mail may finish after the view model is gone, so the callback holds a QPointer and does
    // nothing once that is null.
    alerts->sendMail(
        checked.addresses, subject, body,
        [self = QPointer<RecordViewModel>(this), test](RSendMailState state, const std::optional<QString>& error) {
            if (self)
                self->monitorMailDidFinish(state, error, test);
        });
}

void RecordViewModel::monitorMailDidFinish(RSendMailState state, const std::optional<QString>& error, bool test) {
    LogMan::app().info(QStringLiteral("match word send mail ") + QString::fromLatin1(caseName(state)));
    // The rest runs from the event loop of this object's thread and is dropped if the object dies
    // first. State and error are captured by value because the references would not outlive this
    // call.
    QTimer::singleShot(0, this, [this, state, error, test] {
        finishMonitorTest();
        // A test that ends says when its mail did not go out.
        if (test && state == RSendMailState::error)
            m_services.port.showError(Texts::textTheKeywordAlertEMailCouldNo().arg(error.value_or(QString())));
    });
}

// Does nothing when no test is running, so the paths that end a test may call it more than once
// and changed() is still emitted only for a real change.
void RecordViewModel::finishMonitorTest() {
    if (!isMonitorTesting)
        return;
    isMonitorTesting = false;
    emit changed();
}

// The row is looked up again by its id inside the transaction, so only the match fields change and
// other stored edits to the row survive. Original and translation keep their keys apart, but share
// the one match flag.
void RecordViewModel::markMonitorMatch(const RSubtitle& row, bool translatedText, const QString& keys) {
    try {
        ObjectStore::write([&](WriteTxn& t) {
            t.modify<RSubtitle>(row.id, [&](RSubtitle& stored) {
                stored.match = true;
                if (translatedText)
                    stored.matchKeysTrans = keys;
                else
                    stored.matchKeys = keys;
            });
        });
    } catch (const std::exception& e) {
        // The alerts went out; only the row's mark is missing.
        LogMan::app().error(QStringLiteral("could not mark the matched row: ") + QString::fromUtf8(e.what()));
    }
}

void RecordViewModel::testRowMonitor() {
    testRowMonitor(taskEditorViewModel.data());
}

void RecordViewModel::testRowMonitor(TaskEditorViewModel* editor) {
    // One test at a time. All the checks from here on come before the flag is raised, so their
    // early returns have nothing to undo.
    if (isMonitorTesting)
        return;
    if (!editor)
        return;
    QList<RSubtitle> rows = editor->selectedRows();
    // Sorting makes the first row in standard order the one tested, when several are selected.
    RSubtitleOrder::sortStandard(rows);
    if (rows.isEmpty()) {
        m_services.port.showAlert(Texts::textPleaseSelectOneRowInEditorT());
        return;
    }
    const RProject p = storedProject();
    if (!p.recordMonitorMail && !p.recordMonitorSys && !p.recordMonitorSlack && !p.recordMonitorSound) {
        m_services.port.showAlert(Texts::textPleaseSelectAnNotificationT());
        return;
    }
    if (p.recordMonitorKeys.isEmpty()) {
        m_services.port.showAlert(Texts::textPleaseEnterKeywordsToTestIs());
        return;
    }
    // sendMonitorMail checks the addresses again, but by then the notification, sound and Slack
    // message would already be out; checking here stops the test before any alert is raised.
    if (p.recordMonitorMail) {
        const RecordMonitor::Recipients checked = RecordMonitor::recipients(p.recordMonitorMailTo);
        if (checked.refused) {
            m_services.port.showError(Texts::textThisIsNotAUsableEMailAddres().arg(*checked.refused));
            return;
        }
        if (checked.addresses.isEmpty()) {
            m_services.port.showAlert(Texts::textPleaseEnterAnMailToAddress());
            return;
        }
    }
    // Raised before the row is handled, since handling it can already end the test within the same
    // call.
    isMonitorTesting = true;
    emit changed();
    const RSubtitle& row = rows.first();
    // With the target set to both, the row goes through twice, once for each text, and each pass
    // matches and alerts on its own.
    if (p.recordMonitorTarget == RRecordMonitorTarget::transcribe ||
        p.recordMonitorTarget == RRecordMonitorTarget::both)
        handleMonitorResult(row, false, true);
    if (p.recordMonitorTarget == RRecordMonitorTarget::translate || p.recordMonitorTarget == RRecordMonitorTarget::both)
        handleMonitorResult(row, true, true);
}
