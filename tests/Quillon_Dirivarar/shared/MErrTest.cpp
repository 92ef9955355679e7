// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/MErr.h"

#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_General.h"
#include "shared/CrashReporter.h"
#include "shared/LogMan.h"
#include "velkkit/DomainError.h"
#include "velkkit/MText.h"
#include "support/WindowWait.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QPointer>
#include <QRegularExpression>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <mutex>
#include <stdexcept>
#include <thread>

namespace {

// Checks how errors reported through MErr reach three places: the app log, crash reporting and an
// alert. The fixture installs an observer and an alert presenter that write into a shared
// recorder, so most tests report an error and then compare the recorder and the log file.
// Forwarding is visible as soon as a report returns, but alerts are queued to the main thread and
// appear only after its events are processed. Two tests without the fixture show the real message
// box instead.
const QString kMErrErrorTag = QString::fromUtf8(" [Error]\xE2\x9A\xA0\xEF\xB8\x8F ");

// One forwarded error. Equality covers all three fields, so a changed domain or code fails as
// surely as a changed text.
struct Sent {
    QString domain;
    qint64 code = 0;
    QString description;
    bool operator==(const Sent&) const = default;
};

// Lets the test library print a readable value when two of these differ.
std::ostream& operator<<(std::ostream& out, const Sent& sent) {
    return out << "{" << sent.domain.toStdString() << ", " << sent.code << ", " << sent.description.toStdString()
               << "}";
}

// What reached crash reporting and the alert presenter, from any thread.
struct Recorder {
    // Guards the lists, because a report made on a worker thread reaches the observer on that
    // thread.
    std::mutex mutex;
    std::vector<Sent> errors;
    std::vector<QString> breadcrumbs;
    std::vector<QString> alerts;
    // Runs parallel to the alerts: entry i tells where alert i was presented.
    std::vector<bool> alertsOnMainThread;
};

// Reads the shared app log, which is not cleared between tests. Each test therefore uses message
// texts of its own and filters for them.
QStringList appLogLines() {
    QFile file(LogMan::app().logFileURL());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"));
}

class MErrTest : public testing::Test {
protected:
    void SetUp() override {
        SettingsStore::write(SettingsKey::enable_crash_report, true);
        // The callback holds its own share of the recorder, so the recorder lives as long as the
        // callback stays installed, even past the fixture.
        CrashReporter::setObserver([r = m_recorder](const CrashReporter::Event& event) {
            std::lock_guard<std::mutex> lock(r->mutex);
            if (event.kind == CrashReporter::Event::Kind::error)
                r->errors.push_back({event.domain, event.code, event.description});
            else
                r->breadcrumbs.push_back(event.description);
        });
        // Replaces the message box, so no test with this fixture waits for a user to close one.
        MErr::setAlertPresenter([r = m_recorder](const QString& message) {
            std::lock_guard<std::mutex> lock(r->mutex);
            r->alerts.push_back(message);
            r->alertsOnMainThread.push_back(QThread::currentThread() == qApp->thread());
        });
    }

    void TearDown() override {
        // Must come before the presenter is reset below; otherwise an alert still in the queue
        // would open a real message box.
        QCoreApplication::processEvents(); // queued alerts still reach this test's recorder
        CrashReporter::setObserver({});
        MErr::setAlertPresenter({});
        SettingsStore::write(SettingsKey::enable_crash_report, true);
    }

    // Hands over the recorded errors and leaves the list empty, so each pass of a loop sees only
    // its own report.
    std::vector<Sent> takeSent() {
        std::lock_guard<std::mutex> lock(m_recorder->mutex);
        return std::exchange(m_recorder->errors, {});
    }

    std::shared_ptr<Recorder> m_recorder = std::make_shared<Recorder>();
};

TEST_F(MErrTest, LogsTheDescriptionAndForwardsByTheRules) {
    struct Case {
        const char* label;
        std::function<void()> report;
        QString logged;
        // Empty means the error must be logged but not forwarded.
        std::optional<Sent> sent;
    };
    const QString path = QStringLiteral(" path:/media/clip.wav");
    // Codes 4001 and 4003 stay out of crash reporting. A context is added after one space, and
    // since this path begins with a space itself, two appear. An empty domain becomes
    // Quillon.Error only when a context is added; without one the error goes out as it came.
    const std::vector<Case> cases = {
        {"audio extraction failure is expected",
         [&] {
             MErr::report(DomainError(QStringLiteral("Quillon.Pipeline"), 4001, QStringLiteral("No audio A")), path);
         },
         QStringLiteral("No audio A"), std::nullopt},
        {"speech model failure is expected in any domain",
         [] { MErr::report(DomainError(QStringLiteral("Other"), 4003, QStringLiteral("No model B"))); },
         QStringLiteral("No model B"), std::nullopt},
        {"text with context", [&] { MErr::report(QStringLiteral("Disk full C"), path); }, QStringLiteral("Disk full C"),
         Sent{QStringLiteral("Quillon.StringError"), 0, QStringLiteral("Disk full C  path:/media/clip.wav")}},
        {"text without context", [] { MErr::report(QStringLiteral("Plain text D")); }, QStringLiteral("Plain text D"),
         Sent{QStringLiteral("Quillon.StringError"), 0, QStringLiteral("Plain text D")}},
        {"empty domain with context",
         [] { MErr::report(DomainError(QString(), 17, QStringLiteral("Rebuilt E")), QStringLiteral("ctx")); },
         QStringLiteral("Rebuilt E"), Sent{QStringLiteral("Quillon.Error"), 17, QStringLiteral("Rebuilt E ctx")}},
        {"own domain with context",
         [] {
             MErr::report(DomainError(QStringLiteral("Quillon.Export"), 5, QStringLiteral("Export F")),
                          QStringLiteral("ctx"));
         },
         QStringLiteral("Export F"), Sent{QStringLiteral("Quillon.Export"), 5, QStringLiteral("Export F ctx")}},
        {"without context the error goes unchanged",
         [] { MErr::report(DomainError(QString(), 9, QStringLiteral("As is G"))); }, QStringLiteral("As is G"),
         Sent{QString(), 9, QStringLiteral("As is G")}},
        {"a standard exception with context", [] { MErr::report(std::runtime_error("Boom H"), QStringLiteral("ctx")); },
         QStringLiteral("Boom H"), Sent{QStringLiteral("Quillon.Error"), 0, QStringLiteral("Boom H ctx")}},
        {"a domain error caught as std::exception keeps its code",
         [] {
             // The cast hides the type from overload choice, so the report has to find the domain
             // error behind the base class. Otherwise code 4001 would be lost and the error
             // forwarded.
             const DomainError error(QStringLiteral("Quillon.Pipeline"), 4001, QStringLiteral("Caught I"));
             MErr::report(static_cast<const std::exception&>(error));
         },
         QStringLiteral("Caught I"), std::nullopt},
        {"a text error without context", [] { MErr::report(DomainError::text(QStringLiteral("Text P"))); },
         QStringLiteral("Text P"), Sent{QStringLiteral("Quillon.StringError"), 0, QStringLiteral("Text P")}},
        {"a text error caught as std::exception with context",
         [] {
             // The same for a text error: it must keep Quillon.StringError and not get the
             // Quillon.Error domain that a plain standard exception receives.
             const DomainError error = DomainError::text(QStringLiteral("Text Q"));
             MErr::report(static_cast<const std::exception&>(error), QStringLiteral("ctx"));
         },
         QStringLiteral("Text Q"), Sent{QStringLiteral("Quillon.StringError"), 0, QStringLiteral("Text Q ctx")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        c.report();
        const std::vector<Sent> sent = takeSent();
        if (c.sent) {
            ASSERT_EQ(sent.size(), 1u);
            EXPECT_EQ(sent.front(), *c.sent);
        } else {
            EXPECT_TRUE(sent.empty());
        }
        // Logged at error level with the description alone: the context stays out of the log.
        EXPECT_EQ(appLogLines()
                      .filter(QRegularExpression(QStringLiteral("<Main>") +
                                                 QRegularExpression::escape(kMErrErrorTag + c.logged) + "$"))
                      .size(),
                  1);
    }
}

TEST_F(MErrTest, CrashReportSwitchIsReadAtEachReport) {
    // Changed after the fixture installed its observer, so the switch has to be read during the
    // report.
    SettingsStore::write(SettingsKey::enable_crash_report, false);
    MErr::report(QStringLiteral("Quiet text"), QStringLiteral("ctx"));
    MErr::report(DomainError(QStringLiteral("D"), 1, QStringLiteral("Quiet error")));
    // Covers the path where the context makes a new error, which must obey the switch too.
    MErr::report(DomainError(QString(), 2, QStringLiteral("Quiet rebuilt")), QStringLiteral("ctx"));
    EXPECT_TRUE(takeSent().empty());
    EXPECT_EQ(appLogLines().filter(QStringLiteral("Quiet")).size(), 3) << "still logged";

    SettingsStore::write(SettingsKey::enable_crash_report, true);
    MErr::report(DomainError(QStringLiteral("D"), 1, QStringLiteral("Loud error")));
    EXPECT_EQ(takeSent(), (std::vector<Sent>{{QStringLiteral("D"), 1, QStringLiteral("Loud error")}}));
}

TEST_F(MErrTest, AlertIsQueuedToTheMainThreadWithTheErrorsOwnDescription) {
    MErr::report(DomainError(QStringLiteral("Quillon.Pipeline"), 4001, QStringLiteral("Shown J")),
                 QStringLiteral(" path:/x.wav"), true);
    // The context goes to crash reporting but not into the alert, which shows the text alone.
    MErr::report(QStringLiteral("Shown text K"), QStringLiteral("ctx"), true);
    MErr::report(DomainError(QStringLiteral("D"), 3, QStringLiteral("Not shown L")), std::nullopt, false);
    EXPECT_TRUE(m_recorder->alerts.empty()) << "never shown inside the caller's call";

    QCoreApplication::processEvents();
    // The alerts come out in the order of the reports, and the one reported with false is missing.
    EXPECT_EQ(m_recorder->alerts, (std::vector<QString>{QStringLiteral("Shown J"), QStringLiteral("Shown text K")}));
    // The two are the text error and the one not shown: forwarding does not depend on showing an
    // alert.
    EXPECT_EQ(takeSent().size(), 2u) << "4001 is shown but not forwarded";
}

TEST_F(MErrTest, ReportFromABackgroundThreadShowsItsAlertOnTheMainThread) {
    std::thread worker(
        [] { MErr::report(DomainError(QStringLiteral("D"), 7, QStringLiteral("From worker M")), {}, true); });
    // After the join the report is complete and already forwarded from the worker; only the alert
    // still waits in the main thread's queue.
    worker.join();
    EXPECT_EQ(takeSent(), (std::vector<Sent>{{QStringLiteral("D"), 7, QStringLiteral("From worker M")}}));

    QCoreApplication::processEvents();
    // Stops the test if the alert is missing, because the next line reads the first element.
    ASSERT_EQ(m_recorder->alerts, std::vector<QString>{QStringLiteral("From worker M")});
    EXPECT_TRUE(m_recorder->alertsOnMainThread.front());
    // The log line carries the worker's hex tag, although the alert appears on the main thread.
    EXPECT_FALSE(appLogLines()
                     .filter(QRegularExpression(QStringLiteral("<[0-9A-F]{2,8}>") +
                                                QRegularExpression::escape(kMErrErrorTag) + "From worker M$"))
                     .isEmpty());
}

TEST(MErrAlertTest, WithoutAnActiveWindowTheAlertIsApplicationModal) {
    // An active window would lead to the other kind of alert, which does not block.
    ASSERT_EQ(QApplication::activeWindow(), nullptr);
    QString text;
    // The starting values differ from the expected ones, so the checks fail if the callback never
    // sees a box.
    Qt::WindowModality modality = Qt::NonModal;
    QMessageBox::StandardButtons buttons;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString title;
    // exec() runs its own loop: close the box from inside it.
    QTimer closer;
    // Fires repeatedly, so a tick that comes before the box is up does nothing and a later one
    // finds it. The properties are copied out before accept ends the box's loop.
    QObject::connect(&closer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        text = box->text();
        modality = box->windowModality();
        buttons = box->standardButtons();
        icon = box->icon();
        title = box->windowTitle();
        box->accept();
    });
    closer.start(10);
    // Returns only after the timer has closed the box, so the copied values are complete below.
    MErr::showAlert(QStringLiteral("Modal N"));
    closer.stop();
    EXPECT_EQ(text, QStringLiteral("Modal N"));
    EXPECT_EQ(modality, Qt::ApplicationModal);
    EXPECT_EQ(buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    // A reported error looks like every other failure, and has a name.
    EXPECT_EQ(icon, QMessageBox::Critical);
    EXPECT_EQ(title, MText::sysError());
}

TEST(MErrAlertTest, WithAnActiveWindowTheAlertIsASheetOnIt) {
    QWidget window;
    window.show();
    QApplication::setActiveWindow(&window);
    // Without an active window the alert would be application modal and block here, with no timer
    // to close it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window, kWindowWaitMs));

    MErr::showAlert(QStringLiteral("Sheet O"));
    // The call above has returned with the box still open, as a child of the window.
    const auto boxes = window.findChildren<QMessageBox*>();
    ASSERT_EQ(boxes.size(), 1);
    // Turns null when the box is destroyed, so the last check can look at it without touching
    // freed memory.
    QPointer<QMessageBox> box = boxes.front();
    EXPECT_EQ(box->text(), QStringLiteral("Sheet O"));
    EXPECT_EQ(box->windowModality(), Qt::WindowModal);
    EXPECT_TRUE(box->isVisible());
    box->accept();
    // Processing events here would not run a deferred delete, so that event type is sent
    // explicitly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(box.isNull()) << "a closed sheet is released";
}

TEST_F(MErrTest, CrashReporterTakesNothingWhileReportingIsOff) {
    // Sent while reporting is on, so the list must hold this one; the breadcrumb after the switch
    // must be missing from it.
    CrashReporter::addBreadcrumb(QStringLiteral("opened project"));
    SettingsStore::write(SettingsKey::enable_crash_report, false);
    CrashReporter::addBreadcrumb(QStringLiteral("closed project"));
    // Calls the reporter directly, which shows that it checks the switch itself and does not rely
    // on MErr to do so.
    CrashReporter::captureError(QStringLiteral("D"), 1, QStringLiteral("dropped"));
    EXPECT_EQ(m_recorder->breadcrumbs, std::vector<QString>{QStringLiteral("opened project")});
    EXPECT_TRUE(takeSent().empty());
}

} // namespace
