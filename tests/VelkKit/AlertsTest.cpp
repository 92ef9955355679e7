// SPDX-License-Identifier: GPL-3.0-or-later
#include "KitDialogs.h"
#include "platform/settings/SettingsStore.h"
#include "velkkit/DomainError.h"
#include "velkkit/KitSettingsKeys.h"
#include "velkkit/MText.h"
#include "velkkit/MacOSKit.h"
#include "velkkit/VelkAlert.h"

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

namespace {

struct Seen {
    QString message;
    QString informative;
    QStringList buttons;
    AlertStyle style = AlertStyle::warning;
    bool light = false;
    bool sheet = false;
    QWidget* owner = nullptr;
    QString defaultButton;
};

Seen describe(VelkAlert* alert) {
    Seen seen{alert->messageText(),
              alert->informativeText(),
              {},
              alert->alertStyle(),
              alert->property("velkLightAppearance").toBool(),
              alert->windowModality() == Qt::WindowModal,
              alert->parentWidget()};
    for (QPushButton* button : alert->buttons()) {
        seen.buttons << button->text();
        if (button->isDefault())
            seen.defaultButton = button->text();
    }
    return seen;
}

// Presses the button at `index`; -1 closes the alert without a button (Escape).
void answer(Seen& seen, int index) {
    whenShown<VelkAlert>([&seen, index](VelkAlert* alert) {
        seen = describe(alert);
        if (index < 0)
            alert->reject();
        else
            alert->buttons().at(index)->click();
    });
}

void waitUntil(const std::function<bool()>& done) {
    for (int i = 0; i < 400 && !done(); ++i)
        QTest::qWait(5);
}

class KeyWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        window.resize(300, 200);
        window.show();
        activate();
    }
    void activate() {
        window.activateWindow();
        QApplication::setActiveWindow(&window);
        waitUntil([this] { return QApplication::activeWindow() == &window; });
        ASSERT_EQ(QApplication::activeWindow(), &window);
    }
    void TearDown() override {
        window.close();
        SettingsStore::write(SettingsKey::color_scheme_light, false);
    }
    QWidget window;
};

TEST(Alerts, ConfirmationsCountOnlyTheConfirmingButtonAsYes) {
    struct Case {
        const char* name;
        int answer;
        bool expected;
    } cases[] = {{"confirm", 0, true}, {"cancel", 1, false}, {"escape", -1, false}};
    for (const auto& c : cases) {
        Seen seen;
        answer(seen, c.answer);
        EXPECT_EQ(MacOSKit::confirmDelete(QStringLiteral("Remove 3 rows?")), c.expected) << c.name;
        // The question is the heading, no word of its kind above it.
        EXPECT_EQ(seen.message, QStringLiteral("Remove 3 rows?"));
        EXPECT_TRUE(seen.informative.isEmpty());
        EXPECT_EQ(seen.buttons, (QStringList{MText::sysDelete(), MText::sysCancel()}));
        // Return keeps what would be deleted.
        EXPECT_EQ(seen.defaultButton, MText::sysCancel());
        EXPECT_EQ(seen.style, AlertStyle::question);
    }
    // Escape on an alert whose second button is not titled Cancel is still a no.
    Seen seen;
    answer(seen, -1);
    EXPECT_FALSE(
        MacOSKit::confirm(QStringLiteral("T"), QStringLiteral("M"), QStringLiteral("Go"), QStringLiteral("Stay")));
}

// Return presses the button the person moved the keyboard to, whichever
// is the default; the default one only while no button has it.
TEST(Alerts, ReturnPressesTheButtonThatHasTheKeyboard) {
    struct Case {
        const char* name;
        std::function<bool()> ask;
        QString focused;
        bool expected;
    } cases[] = {
        {"a warning, on its confirming button",
         [] { return MacOSKit::confirmWarning(QStringLiteral("Restart now?"), QStringLiteral("Restart")); },
         QStringLiteral("Restart"), true},
        {"a warning, moved to Cancel",
         [] { return MacOSKit::confirmWarning(QStringLiteral("Restart now?"), QStringLiteral("Restart")); },
         MText::sysCancel(), false},
        {"a deletion, on its default Cancel", [] { return MacOSKit::confirmDelete(QStringLiteral("Remove 3 rows")); },
         MText::sysCancel(), false},
        {"a deletion, moved to Delete", [] { return MacOSKit::confirmDelete(QStringLiteral("Remove 3 rows")); },
         MText::sysDelete(), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        whenShown<VelkAlert>([&c](VelkAlert* alert) {
            QApplication::setActiveWindow(alert);
            for (QPushButton* button : alert->buttons())
                if (button->text() == c.focused) {
                    button->setFocus(Qt::TabFocusReason);
                    QTest::keyClick(button, Qt::Key_Return);
                    return;
                }
            ADD_FAILURE() << "no button " << c.focused.toStdString();
            alert->reject();
        });
        EXPECT_EQ(c.ask(), c.expected);
    }
}

// Every question of the kit heads with the question asked, in bold, and
// nothing above it: never a word of its kind ("Warning", "Are you sure?").
TEST(Alerts, EveryQuestionHeadsWithTheQuestionAsked) {
    const QString question = QStringLiteral("Replace “talk l'été.srt”?");
    struct Case {
        const char* name;
        std::function<bool()> run;
        QStringList buttons;
    } cases[] = {
        {"confirmWarning", [&] { return MacOSKit::confirmWarning(question, QStringLiteral("Go")); },
         {QStringLiteral("Go"), MText::sysCancel()}},
        {"confirmAreYouSure", [&] { return MacOSKit::confirmAreYouSure(question, QStringLiteral("Go")); },
         {QStringLiteral("Go"), MText::sysCancel()}},
        {"confirmDelete", [&] { return MacOSKit::confirmDelete(question); }, {MText::sysDelete(), MText::sysCancel()}},
        {"confirmReplace", [&] { return MacOSKit::confirmReplace(question, QStringLiteral("Go")); },
         {QStringLiteral("Go"), MText::sysCancel()}},
    };
    const QStringList kinds{MText::sysWarnning(), MText::sysAreYouSure(), MText::sysError()};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Seen seen;
        answer(seen, 0);
        EXPECT_TRUE(c.run());
        EXPECT_EQ(seen.message, question);
        EXPECT_FALSE(kinds.contains(seen.message));
        EXPECT_TRUE(seen.informative.isEmpty()) << seen.informative.toStdString();
        EXPECT_EQ(seen.buttons, c.buttons);
        EXPECT_EQ(seen.style, AlertStyle::question);
    }
    // A question of several lines heads with its first; the rows or the file
    // it names stand below it.
    const std::function<bool()> longer[] = {
        [] { return MacOSKit::confirmDelete(QStringLiteral("Delete 2 rows?\nrow 1\nrow 2")); },
        [] { return MacOSKit::confirmWarning(QStringLiteral("Delete 2 rows?\nrow 1\nrow 2"), QStringLiteral("Go")); },
    };
    for (const auto& ask : longer) {
        Seen seen;
        answer(seen, 1);
        EXPECT_FALSE(ask());
        EXPECT_EQ(seen.message, QStringLiteral("Delete 2 rows?"));
        EXPECT_EQ(seen.informative, QStringLiteral("row 1\nrow 2"));
    }
    // One whose last line asks heads with that line, what it names above it.
    Seen seen;
    answer(seen, 1);
    EXPECT_FALSE(MacOSKit::confirmReplace(QStringLiteral("These files already exist:\n/a/l'été.srt\nReplace them?"),
                                          QStringLiteral("Replace")));
    EXPECT_EQ(seen.message, QStringLiteral("Replace them?"));
    EXPECT_EQ(seen.informative, QStringLiteral("These files already exist:\n/a/l'été.srt"));
}

// Work stopped by the quit may still report; nobody is left to answer, and
// the quit must not wait for an answer.
TEST(Alerts, OnceTheProgramQuitsAnAlertIsNotShownAndAnswersCancel) {
    Seen seen;
    answer(seen, 0); // would press OK, were the alert shown
    VelkAlert::setQuitting(true);
    EXPECT_FALSE(MacOSKit::confirmWarning(QStringLiteral("The conversion stopped."), QStringLiteral("Go")));
    MacOSKit::showModalMessage(QStringLiteral("Extract media to WAV failed"));
    VelkAlert::setQuitting(false);
    EXPECT_TRUE(seen.message.isEmpty()) << "shown: " << seen.message.toStdString();
    // Once the session runs again, alerts ask again.
    EXPECT_TRUE(MacOSKit::confirmWarning(QStringLiteral("t"), QStringLiteral("Go")));
    EXPECT_EQ(seen.message, QStringLiteral("t"));
}

TEST(Alerts, WithoutKeyWindowTheKeyWindowConfirmationsShowNothing) {
    ASSERT_EQ(QApplication::activeWindow(), nullptr);
    EXPECT_FALSE(MacOSKit::confirm(QStringLiteral("Sure?")));
    EXPECT_FALSE(MacOSKit::confirmDeleteQuestion());
    bool ran = false;
    MacOSKit::confirmSheet(QStringLiteral("Sure?"), [&ran] { ran = true; });
    QTest::qWait(20);
    EXPECT_FALSE(ran);
}

TEST_F(KeyWindowTest, ConfirmSheetRunsTheActionOnlyAfterOK) {
    for (const int index : {1, -1, 0}) {
        activate();
        Seen seen;
        int runs = 0;
        answer(seen, index);
        MacOSKit::confirmSheet(QStringLiteral("Go on?"), [&runs] { ++runs; });
        EXPECT_EQ(runs, 0);
        waitUntil([&seen] { return !seen.buttons.isEmpty(); });
        QTest::qWait(10);
        EXPECT_TRUE(seen.sheet);
        EXPECT_EQ(runs, index == 0 ? 1 : 0) << index;
    }
}

TEST_F(KeyWindowTest, DeleteQuestionAsksWithTheDeleteText) {
    Seen seen;
    answer(seen, 0);
    EXPECT_TRUE(MacOSKit::confirmDeleteQuestion());
    EXPECT_EQ(seen.informative, MText::sysDelete() + QLatin1Char('?'));
    EXPECT_EQ(seen.buttons, (QStringList{MText::sysOK(), MText::sysCancel()}));
    EXPECT_EQ(seen.defaultButton, MText::sysCancel());
    EXPECT_EQ(seen.owner, &window);
}

// A notice and a failure are shown alike, a sheet only with an empty title,
// each under its own icon: the failure's is the error icon.
TEST_F(KeyWindowTest, AlertIsASheetOnlyWithAnEmptyTitle) {
    const struct {
        const char* name;
        void (*show)(const QString&, const QString&);
        AlertStyle style;
    } kinds[] = {{"notice", MacOSKit::showAlert, AlertStyle::informational},
                 {"failure", MacOSKit::showFailure, AlertStyle::critical}};
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.name);
        activate();
        Seen sheet;
        answer(sheet, 0);
        kind.show(QString(), QStringLiteral("Saved"));
        waitUntil([&sheet] { return !sheet.buttons.isEmpty(); });
        EXPECT_TRUE(sheet.sheet);
        EXPECT_EQ(sheet.informative, QStringLiteral("Saved"));
        EXPECT_EQ(sheet.style, kind.style);

        activate();
        Seen modal;
        answer(modal, 0);
        kind.show(QStringLiteral("Title"), QStringLiteral("Body"));
        // On the main thread with a title the call returns only once answered.
        EXPECT_EQ(modal.message, QStringLiteral("Title"));
        EXPECT_FALSE(modal.sheet);
        // It belongs to the window that asked, so it stands above it.
        EXPECT_EQ(modal.owner, &window);
        EXPECT_EQ(modal.style, kind.style);
    }
}

// The icon an alert shows, as an image.
QImage shownIcon(VelkAlert* alert) {
    for (QLabel* label : alert->findChildren<QLabel*>())
        if (!label->pixmap().isNull())
            return label->pixmap().toImage();
    return {};
}

QImage styleIcon(QStyle::StandardPixmap pixmap) {
    return QApplication::style()->standardIcon(pixmap).pixmap(48, 48).toImage();
}

// Every question the kit asks (each confirmation and prompt it offers) shows
// the question icon, whatever its style was made with; a failure shows the
// error icon even when it offers a choice, and a notice of one button its own.
TEST_F(KeyWindowTest, QuestionsShowTheQuestionIconAndFailuresTheErrorIcon) {
    const struct {
        const char* name;
        std::function<void()> ask;
    } questions[] = {
        {"confirm", [] { MacOSKit::confirm(QStringLiteral("Load the example?")); }},
        {"confirm with buttons",
         [] {
             MacOSKit::confirm(QStringLiteral("T"), QStringLiteral("M"), QStringLiteral("Go"), QStringLiteral("Stay"));
         }},
        {"confirmWarning", [] { MacOSKit::confirmWarning(QStringLiteral("Restart now?"), QStringLiteral("Restart")); }},
        {"confirmAreYouSure", [] { MacOSKit::confirmAreYouSure(QStringLiteral("Sure?"), QStringLiteral("Go")); }},
        {"confirmDelete", [] { MacOSKit::confirmDelete(QStringLiteral("Delete the project “Zoë's l'été”?")); }},
        {"confirmReplace", [] { MacOSKit::confirmReplace(QStringLiteral("Replace?"), QStringLiteral("Replace")); }},
        {"confirmDeleteQuestion", [] { MacOSKit::confirmDeleteQuestion(); }},
        {"promptText", [] { MacOSKit::promptText(QStringLiteral("Name"), QStringLiteral("A name"), QString()); }},
        {"promptTextLarge", [] { MacOSKit::promptTextLarge(QStringLiteral("Name"), QStringLiteral("A name"), {}); }},
    };
    const QImage question = styleIcon(QStyle::SP_MessageBoxQuestion);
    ASSERT_NE(question, styleIcon(QStyle::SP_MessageBoxWarning));
    for (const auto& asked : questions) {
        SCOPED_TRACE(asked.name);
        activate();
        AlertStyle style = AlertStyle::warning;
        QImage icon;
        whenShown<VelkAlert>([&](VelkAlert* alert) {
            style = alert->alertStyle();
            icon = shownIcon(alert);
            alert->reject();
        });
        asked.ask();
        EXPECT_EQ(style, AlertStyle::question);
        EXPECT_EQ(icon, question);
    }
    // A failure offering a choice stays a failure; a notice of one button
    // shows its own icon.
    VelkAlert failure;
    failure.setAlertStyle(AlertStyle::critical);
    failure.addButton(QStringLiteral("Retry"));
    failure.addButton(MText::sysCancel());
    EXPECT_EQ(failure.alertStyle(), AlertStyle::critical);
    EXPECT_EQ(shownIcon(&failure), styleIcon(QStyle::SP_MessageBoxCritical));
    VelkAlert notice;
    notice.setAlertStyle(AlertStyle::informational);
    notice.addButton(MText::sysOK());
    EXPECT_EQ(notice.alertStyle(), AlertStyle::informational);
    EXPECT_EQ(shownIcon(&notice), styleIcon(QStyle::SP_MessageBoxInformation));
    // Named by the kind it shows: a warning that asks is a question, not a
    // "Warning"; a failure stays an "Error" whatever it offers.
    VelkAlert asking;
    asking.addButton(MText::sysOK());
    asking.addButton(MText::sysCancel());
    asking.show();
    EXPECT_EQ(asking.windowTitle(), QGuiApplication::applicationDisplayName());
    failure.show();
    EXPECT_EQ(failure.windowTitle(), MText::sysError());
    VelkAlert warning;
    warning.addButton(MText::sysOK());
    warning.show();
    EXPECT_EQ(warning.windowTitle(), MText::sysWarnning());
}

// Long work started while an alert is open belongs to the window the alert
// asks over: the alert closes first, and would take the work's progress
// window, its Cancel with it, when it goes.
TEST_F(KeyWindowTest, WorkStartedUnderAnOpenAlertBelongsToTheWindowItAsksOver) {
    EXPECT_EQ(MacOSKit::workingWindow(), &window);
    MacOSKit::showFailure(QString(), QStringLiteral("The file cannot be read."));
    VelkAlert* alert = nullptr;
    waitUntil([&alert] {
        alert = qobject_cast<VelkAlert*>(QApplication::activeModalWidget());
        return alert && alert->isVisible();
    });
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(MacOSKit::askingWindow(), alert);
    EXPECT_EQ(MacOSKit::workingWindow(), &window);
    alert->reject();
}

TEST(Alerts, AlertFromAnotherThreadIsQueued) {
    for (const auto show : {MacOSKit::showAlert, MacOSKit::showFailure}) {
        Seen seen;
        answer(seen, 0);
        QThread* worker = QThread::create([show] { show(QStringLiteral("From worker"), QString()); });
        worker->start();
        worker->wait();
        EXPECT_TRUE(seen.message.isEmpty());
        waitUntil([&seen] { return !seen.message.isEmpty(); });
        EXPECT_EQ(seen.message, QStringLiteral("From worker"));
        EXPECT_EQ(seen.style, show == MacOSKit::showFailure ? AlertStyle::critical : AlertStyle::informational);
        delete worker;
    }
}

TEST(Alerts, ErrorsAreQueuedAndShowTheirDescription) {
    Seen seen;
    answer(seen, 0);
    MacOSKit::showError(DomainError(QStringLiteral("d"), 3, QStringLiteral("Could not read the file")));
    EXPECT_TRUE(seen.message.isEmpty());
    waitUntil([&seen] { return !seen.message.isEmpty(); });
    EXPECT_EQ(seen.message, QStringLiteral("Could not read the file"));
    EXPECT_EQ(seen.style, AlertStyle::critical);
}

TEST(Alerts, FollowTheApplicationsOwnLook) {
    for (const bool light : {false, true}) {
        SettingsStore::write(SettingsKey::color_scheme_light, light);
        Seen seen;
        answer(seen, 0);
        MacOSKit::showModalMessage(QStringLiteral("Hi"));
        EXPECT_EQ(seen.light, light);
    }
    SettingsStore::write(SettingsKey::color_scheme_light, false);
}

TEST(Alerts, PromptGivesTheFieldOnlyAfterOK) {
    struct Case {
        int button;
        QString typed; // empty: leave the prefilled text
        std::optional<QString> expected;
    } cases[] = {
        {0, QString(), QStringLiteral("draft")},
        {0, QStringLiteral("\x01"), QString()}, // emptied field
        {0, QStringLiteral("final"), QStringLiteral("final")},
        {1, QStringLiteral("final"), std::nullopt},
        {-1, QString(), std::nullopt},
    };
    for (const auto& c : cases) {
        QSize fieldSize;
        whenShown<VelkAlert>([&c, &fieldSize](VelkAlert* alert) {
            auto* field = qobject_cast<QLineEdit*>(alert->accessoryView());
            fieldSize = field->size();
            if (c.typed == QStringLiteral("\x01"))
                field->clear();
            else if (!c.typed.isEmpty())
                field->setText(c.typed);
            if (c.button < 0)
                alert->reject();
            else
                alert->buttons().at(c.button)->click();
        });
        EXPECT_EQ(
            MacOSKit::promptText(QStringLiteral("Name"), QStringLiteral("Give it a name"), QStringLiteral("draft")),
            c.expected);
        EXPECT_EQ(fieldSize, QSize(200, 24));
    }
}

TEST(Alerts, ResponseNames) {
    struct Case {
        int code;
        const char* name;
    } cases[] = {
        {0, "NSApplication.ModalResponse.cancel"},
        {1, "NSApplication.ModalResponse.OK"},
        {1000, "NSApplication.ModalResponse.alertFirstButtonReturn"},
        {1001, "NSApplication.ModalResponse.alertSecondButtonReturn"},
        {1002, "NSApplication.ModalResponse.alertThirdButtonReturn"},
        {-1002, "NSApplication.ModalResponse.`continue`"},
        {-1001, "NSApplication.ModalResponse.abort"},
        {-1000, "NSApplication.ModalResponse.stop"},
        {2, "Other situation——default"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MacOSKit::modalResponseName(c.code), QString::fromUtf8(c.name));
}

} // namespace

// A service's 50 MB reply, or any text beyond a screen, in an alert: the
// alert shows its head, ending in an ellipsis, and stays smaller than a
// screen, so that its buttons can be reached.
TEST(Alerts, AMessageBeyondAScreenIsCutToItsHead) {
    const QString huge = QStringLiteral("🎉 Test complete: Hello world -> [DE] ") + QString(5 * 1024 * 1024, u'x');
    VelkAlert alert;
    alert.setMessageText(huge);
    alert.setInformativeText(QString(200, u'\n') + QStringLiteral("end"));
    EXPECT_TRUE(huge.startsWith(alert.messageText().chopped(1)));
    EXPECT_TRUE(alert.messageText().endsWith(QChar(0x2026)));
    EXPECT_LE(alert.messageText().size(), 1501);
    // A long informative text (a list of many lines) is kept whole and scrolls.
    EXPECT_EQ(alert.informativeText(), QString(200, u'\n') + QStringLiteral("end"));
    alert.addButton(velkTextOK());
    EXPECT_LT(alert.sizeHint().height(), 1000);
    EXPECT_LT(alert.sizeHint().width(), 1600);
    alert.show();
    auto* scroll = alert.findChild<QScrollArea*>(QStringLiteral("informativeScroll"));
    ASSERT_NE(scroll, nullptr);
    EXPECT_TRUE(scroll->verticalScrollBar()->isVisible());
    scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
    auto* label = alert.findChild<QLabel*>(QStringLiteral("informativeText"));
    EXPECT_GE(label->height(), label->heightForWidth(label->width())) << "the last line can be scrolled to";
    // Beyond what a scrolling text lays out in a moment it is cut too.
    alert.setInformativeText(QString(50'000, u'\n'));
    EXPECT_LE(alert.informativeText().count(u'\n'), 2000);
    // A text that fits is shown whole, its last line too, without a scroll bar.
    alert.setMessageText(QStringLiteral("short"));
    EXPECT_EQ(alert.messageText(), QStringLiteral("short"));
    const QString lines = QStringLiteral("first line\nsecond line\nthird line, a longer one that wraps at the "
                                         "alert's width and goes on to a second line of its own\nlast line");
    alert.setInformativeText(lines);
    QApplication::processEvents();
    EXPECT_FALSE(scroll->verticalScrollBar()->isVisible());
    EXPECT_GE(scroll->height(), label->heightForWidth(label->width()));
}
