// SPDX-License-Identifier: GPL-3.0-or-later
// A control whose change the program asks about, or refuses, before it holds,
// in the real preferences window under a window manager, worked through the
// X server at a person's pace: the person picks, the question comes, the
// person answers Cancel by each road (a click, Escape, Tab and Return, Tab
// and Space). Cancel ends the question: the control shows the value it had,
// nothing is stored, the control keeps the keyboard, and neither the answer's
// own key nor the next keys and wheel turns over the control bring the
// question back or move the value. The members are found from the sources:
// every file that raises a question from a control's change is walked.
#include "Quillon_Dirivarar/app/AppSessionFixture.h"

#include "app/AppDesktop.h"
#include "app/AppPrefs.h"
#include "app/AppSession.h"
#include "platform/settings/SettingsStore.h"
#include "prefs/PrefPanes.h"
#include "prefs/views/PrefGeneralView.h"
#include "prefs/views/PrefWinNew.h"
#include "settings/SettingsKeys_General.h"
#include "shell/views/EditorTabHost.h"
#include "shell/views/MainWin.h"
#include "texts/InterfaceLanguage.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"
#include "velkkit/VelkAlert.h"
#include "support/WindowWait.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QSystemTrayIcon>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

QStringList at(const QPoint& point) {
    return {QStringLiteral("mousemove"), QString::number(point.x()), QString::number(point.y())};
}

// The person's pause between two keys or clicks.
void pause() {
    QTest::qWait(350);
}

// The questions that come up, each answered: the first by the road the case
// gives (run from inside the question's own loop, as the person's keys and
// clicks), any later one noted as having come back and closed with Cancel.
class Questions {
public:
    using Road = std::function<void(VelkAlert*)>;

    Questions() {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { look(); });
        m_timer.start(30);
    }

    void answerNextBy(Road road) { m_road = std::move(road); }
    const QStringList& shown() const { return m_shown; }
    bool open() const { return m_current != nullptr; }

private:
    void look() {
        auto* alert = qobject_cast<VelkAlert*>(QApplication::activeModalWidget());
        if (!alert || !alert->isVisible() || alert == m_current)
            return;
        m_current = alert;
        QObject::connect(alert, &QDialog::finished, &m_timer, [this] { m_current = nullptr; });
        // A question heads with itself; a refusal may say why below its line.
        m_shown << (alert->informativeText().isEmpty() ? alert->messageText() : alert->informativeText());
        if (m_road) {
            Road road = std::move(m_road);
            m_road = {};
            // Once it shows and holds the keyboard, as a person answers.
            if (!QTest::qWaitForWindowActive(alert, kWindowWaitMs))
                ADD_FAILURE() << "the question did not take the keyboard";
            pause();
            road(alert);
        } else {
            alert->reject();
        }
    }

    QTimer m_timer;
    Road m_road;
    QStringList m_shown;
    QPointer<VelkAlert> m_current;
};

struct Answer {
    const char* name;
    Questions::Road road;
};

QPushButton* buttonTitled(VelkAlert* alert, const QString& title) {
    for (QPushButton* button : alert->buttons())
        if (button->text() == title)
            return button;
    return nullptr;
}

QList<Answer> cancelRoads() {
    return {
        {"a click on Cancel",
         [](VelkAlert* alert) {
             QPushButton* cancel = buttonTitled(alert, MText::sysCancel());
             ASSERT_TRUE(cancel);
             xdotool(at(cancel->mapToGlobal(cancel->rect().center())));
             pause();
             xdotool({QStringLiteral("click"), QStringLiteral("1")});
         }},
        {"Escape", [](VelkAlert*) { xdotool({QStringLiteral("key"), QStringLiteral("Escape")}); }},
        {"Tab to Cancel, then Return",
         [](VelkAlert* alert) {
             xdotool({QStringLiteral("key"), QStringLiteral("Tab")});
             pause();
             QPushButton* cancel = buttonTitled(alert, MText::sysCancel());
             ASSERT_TRUE(cancel && cancel->hasFocus()) << "Tab moves the keyboard to Cancel";
             xdotool({QStringLiteral("key"), QStringLiteral("Return")});
         }},
        {"Tab to Cancel, then Space",
         [](VelkAlert*) {
             xdotool({QStringLiteral("key"), QStringLiteral("Tab")});
             pause();
             xdotool({QStringLiteral("key"), QStringLiteral("space")});
         }},
    };
}

// A person's next moves over the control once the question has gone: a
// letter, the arrows and page keys, the wheel turned over it.
struct Stray {
    const char* name;
    QStringList xdotool;
};

const QList<Stray>& strayMoves() {
    static const QList<Stray> moves{
        {"a letter", {"key", "n"}},          {"Down", {"key", "Down"}},   {"Up", {"key", "Up"}},
        {"End", {"key", "End"}},             {"Page Down", {"key", "Next"}},
        {"the wheel down", {"click", "5"}}, {"the wheel up", {"click", "4"}},
    };
    return moves;
}

class AskedChoiceLaunchTest : public WindowManagerSessionTest {
protected:
    void SetUp() override {
        if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
            GTEST_SKIP() << "needs xdotool to click and type";
        SettingsStore::write(SettingsKey::app_custom_language, MLang::system);
        bringTheMainWindowForward();
        session().desktop().prefs().open(PrefPaneId::general);
        QCoreApplication::processEvents();
        auto* prefs = qobject_cast<PrefWinNew*>(session().mainWindow().tabHost()->page(QStringLiteral("preferences")));
        m_pane = prefs ? qobject_cast<PrefGeneralView*>(prefs->pane()) : nullptr;
        ASSERT_TRUE(m_pane) << "the general pane shows";
        ASSERT_TRUE(QTest::qWaitForWindowActive(&session().mainWindow(), kWindowWaitMs));
        ASSERT_TRUE(QTest::qWaitFor([this] { return m_pane->isVisible(); }, 5000));
    }
    void TearDown() override {
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        session().mainWindow().tabHost()->closePage(QStringLiteral("preferences"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }

    // The person's road to a new language in the picker's list.
    enum class Pick { mouse, keyboard };
    void pickAnotherLanguage(QComboBox* picker, Pick pick, MLang language);
    // After the question went: nothing stored, the old value shown, the
    // keyboard on the picker, and no question for the answer's own key.
    void expectPutBack(QComboBox* picker, const Questions& questions);

    QPointer<PrefGeneralView> m_pane;
};

void AskedChoiceLaunchTest::pickAnotherLanguage(QComboBox* picker, Pick pick, MLang language) {
    const int index = picker->findData(int(language));
    ASSERT_GE(index, 0);
    if (pick == Pick::mouse) {
        xdotool(at(picker->mapToGlobal(picker->rect().center())));
        pause();
        xdotool({QStringLiteral("click"), QStringLiteral("1")});
        ASSERT_TRUE(QTest::qWaitFor([picker] { return picker->view()->isVisible(); }, 5000)) << "the list opens";
        pause();
        QAbstractItemView* list = picker->view();
        const QModelIndex item = list->model()->index(index, picker->modelColumn(), list->rootIndex());
        list->scrollTo(item);
        QTest::qWait(100);
        const QRect shown = list->visualRect(item);
        xdotool(at(list->viewport()->mapToGlobal(shown.center())));
        pause();
        xdotool({QStringLiteral("click"), QStringLiteral("1")});
        return;
    }
    // The keyboard moved to the picker as Tab moves it; Space opens the list,
    // the language's first letters find it, Return picks it.
    picker->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([picker] { return picker->hasFocus(); }, 5000));
    xdotool({QStringLiteral("key"), QStringLiteral("space")});
    ASSERT_TRUE(QTest::qWaitFor([picker] { return picker->view()->isVisible(); }, 5000)) << "Space opens the list";
    pause();
    xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("250"), QStringLiteral("--"),
             picker->itemText(index).left(3)});
    pause();
    ASSERT_EQ(picker->view()->currentIndex().row(), index) << "typing finds the language in the list";
    xdotool({QStringLiteral("key"), QStringLiteral("Return")});
}

void AskedChoiceLaunchTest::expectPutBack(QComboBox* picker, const Questions& questions) {
    ASSERT_TRUE(QTest::qWaitFor([&] { return !questions.open(); }, 20000)) << "the question is answered";
    // The answer's own key has been heard once the loop has turned a while.
    QTest::qWait(600);
    EXPECT_EQ(questions.shown(), QStringList{Texts::textSwitchLanguageNeedRestart()}) << "one question, once";
    EXPECT_EQ(SettingsStore::read(SettingsKey::app_custom_language), MLang::system) << "nothing stored";
    EXPECT_FALSE(session().desktop().prefs().relaunchRequested()) << "no restart";
    EXPECT_TRUE(session().mainWindow().isVisible());
    EXPECT_EQ(picker->currentData().toInt(), int(MLang::system)) << picker->currentText().toStdString();
    EXPECT_TRUE(QTest::qWaitFor([picker] { return picker->hasFocus(); }, 5000)) << "the picker keeps the keyboard";
}

// The interface language: its question offers a restart.
TEST_F(AskedChoiceLaunchTest, CancelAtTheLanguageRestartPutsThePickerBackAndNothingBringsTheQuestionBack) {
    QComboBox* picker = m_pane->languagePicker();
    for (const Pick pick : {Pick::mouse, Pick::keyboard}) {
        for (const Answer& answer : cancelRoads()) {
            SCOPED_TRACE(testing::Message() << (pick == Pick::mouse ? "picked by the mouse" : "picked by the keyboard")
                                            << ", answered by " << answer.name);
            Questions questions;
            questions.answerNextBy(answer.road);
            pickAnotherLanguage(picker, pick, MLang::french);
            ASSERT_TRUE(QTest::qWaitFor([&] { return !questions.shown().isEmpty(); }, 20000)) << "the question comes";
            expectPutBack(picker, questions);
            if (SettingsStore::read(SettingsKey::app_custom_language) != MLang::system ||
                !session().mainWindow().isVisible())
                FAIL() << "the program was told to restart; the walk ends here";
        }
    }

    // The person goes on with the keyboard on the picker and the pointer over it.
    xdotool(at(picker->mapToGlobal(picker->rect().center())));
    for (const Stray& move : strayMoves()) {
        SCOPED_TRACE(move.name);
        Questions questions;
        picker->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(QTest::qWaitFor([picker] { return picker->hasFocus(); }, 5000));
        xdotool(move.xdotool);
        QTest::qWait(600);
        EXPECT_TRUE(questions.shown().isEmpty()) << "came back: " << questions.shown().join(u'|').toStdString();
        // A key opens the list; Escape closes it without a choice.
        if (picker->view()->isVisible()) {
            xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
            ASSERT_TRUE(QTest::qWaitFor([picker] { return !picker->view()->isVisible(); }, 5000));
        }
        QTest::qWait(300);
        EXPECT_TRUE(questions.shown().isEmpty());
        EXPECT_EQ(picker->currentData().toInt(), int(MLang::system)) << "drifted to " << picker->currentText().toStdString();
        EXPECT_EQ(SettingsStore::read(SettingsKey::app_custom_language), MLang::system);
    }
}

// The tray icon's switch, refused while the program stays on when its
// window closes: the alert says why and the switch stays on. Only where a
// tray shows the icon: without one the switch turns off, and closing the
// window quits.
TEST_F(AskedChoiceLaunchTest, TheRefusedTrayIconSwitchStaysOnAndTheRefusalComesOnce) {
    if (!QSystemTrayIcon::isSystemTrayAvailable())
        GTEST_SKIP() << "no tray on this desktop: the switch is not refused";
    SettingsStore::write(SettingsKey::keeprunning_on_mainwin_close, true);
    SettingsStore::write(SettingsKey::show_statusbar_icon, true);
    QCheckBox* toggle = m_pane->switchFor(QStringLiteral("show_statusbar_icon"));
    ASSERT_TRUE(toggle && toggle->isChecked());
    for (const char* key : {"Return", "Escape", "space"}) {
        SCOPED_TRACE(key);
        Questions questions;
        questions.answerNextBy([key](VelkAlert*) { xdotool({QStringLiteral("key"), QLatin1String(key)}); });
        xdotool(at(toggle->mapToGlobal(toggle->rect().center())));
        pause();
        xdotool({QStringLiteral("click"), QStringLiteral("1")});
        ASSERT_TRUE(QTest::qWaitFor([&] { return !questions.shown().isEmpty(); }, 20000)) << "the refusal comes";
        ASSERT_TRUE(QTest::qWaitFor([&] { return !questions.open(); }, 20000));
        QTest::qWait(600);
        EXPECT_EQ(questions.shown().size(), 1) << questions.shown().join(u'|').toStdString();
        EXPECT_TRUE(toggle->isChecked());
        EXPECT_TRUE(SettingsStore::read(SettingsKey::show_statusbar_icon));
        EXPECT_TRUE(QTest::qWaitFor([toggle] { return toggle->hasFocus(); }, 5000)) << "the switch keeps the keyboard";
    }
    SettingsStore::write(SettingsKey::keeprunning_on_mainwin_close, false);
}

// Every file that raises a question from a control's change is walked above.
// The style editor's questions come from its header menu's entries; its
// switches ask nothing.
TEST_F(AskedChoiceLaunchTest, EveryFileThatAsksFromAControlsChangeIsWalked) {
    static const QRegularExpression changes(QStringLiteral(
        R"(QComboBox::(activated|currentIndexChanged|textActivated)|QCheckBox::(toggled|stateChanged|clicked))"
        R"(|QAbstractButton::toggled|SpinBox::valueChanged|QRadioButton::toggled|QButtonGroup::id(Clicked|Toggled))"));
    static const QRegularExpression asks(QStringLiteral(
        R"(confirm[A-Za-z]*\(|askUnasked\(|promptText[A-Za-z]*\(|QMessageBox::(question|warning)\s*\()"));
    const QSet<QString> walked{QStringLiteral("Quillon_Dirivarar/prefs/views/PrefGeneralView.cpp"),
                               QStringLiteral("Quillon_Dirivarar/playerwin/views/ASSStyleEmbedView.cpp")};
    QStringList found;
    for (const QString& path : programSourcesWhere(QStringLiteral(QUILLON_SOURCE_DIR), [](const QString& text) {
             return changes.match(text).hasMatch() && asks.match(text).hasMatch();
         }))
        if (!walked.contains(path))
            found << path;
    EXPECT_TRUE(found.isEmpty()) << "questions from a control's change no case walks:\n"
                                 << found.join(u'\n').toStdString();
}

} // namespace
