// SPDX-License-Identifier: GPL-3.0-or-later
// Every key field of the windows the launch opens, over a keychain that keeps
// nothing new (a keyring whose unlock prompt was cancelled): a field shows a
// key only when one is stored, and a store the keychain refuses is said under
// the field or in an alert while the field shows what the keychain holds.
#include "Quillon_Dirivarar/app/AppSessionFixture.h"

#include "app/AppDesktop.h"
#include "data/LLMRTables.h"
#include "exchange/views/PrefSlackWin.h"
#include "llm/views/LLMViews.h"
#include "platform/keychain/Keychain.h"
#include "platform/objectstore/ObjectStore.h"
#include "prefpanes/views/PrefEmailWin.h"
#include "prefs/views/PrefTranslateView.h"
#include "prefs/views/PrefWinNew.h"
#include "realtime/views/ORealSettingsView.h"
#include "realtime/views/ORealTestContainerView.h"
#include "realtime/views/ORealTestWin.h"
#include "settings/SettingsKeys_Translation.h"
#include "shell/views/EditorTabHost.h"
#include "shell/views/MWinKit.h"
#include "shell/views/MainWin.h"
#include "texts/Texts.h"
#include "translation/views/TGptView.h"
#include "translation/views/TranslateServicePanes.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTableWidget>
#include <QTest>

namespace {

MemorySecretStore& keychain() {
    auto* store = dynamic_cast<MemorySecretStore*>(Keychain::store().get());
    EXPECT_TRUE(store) << "the tests' keychain is kept in memory";
    return *store;
}

// The keychain refuses while it lives, and keeps what it held.
struct Refusing {
    Refusing() { keychain().setRefusing(true); }
    ~Refusing() { keychain().setRefusing(false); }
};

QString keptUnder(const QString& name) {
    return Keychain::store()->read(name).value_or(QString());
}

// A key field of a window, the notice that says the keychain refused, and the
// keychain item the field stands for.
struct KeyField {
    const char* what;
    QString item;
    // The field and its notice, found together (opening a pane again makes it anew).
    std::function<std::pair<QWidget*, QLabel*>()> find;
};

QString textOf(QWidget* field) {
    if (auto* line = qobject_cast<QLineEdit*>(field))
        return line->text();
    return qobject_cast<QPlainTextEdit*>(field)->toPlainText();
}

void typeInto(QWidget* field, const QString& text) {
    field->setFocus();
    if (auto* line = qobject_cast<QLineEdit*>(field))
        line->selectAll();
    else
        qobject_cast<QPlainTextEdit*>(field)->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, text);
}

class KeyFieldsLaunchTest : public AppSessionTest {
protected:
    void TearDown() override {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget != &session().mainWindow() && widget->isVisible())
                widget->close();
        session().mainWindow().tabHost()->closePage(QStringLiteral("preferences"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }

    static QWidget* translationPane(const QString& section) {
        session().desktop().prefs().open(QStringLiteral("prefTranslate"));
        QCoreApplication::processEvents();
        auto* prefs = qobject_cast<PrefWinNew*>(session().mainWindow().tabHost()->page(QStringLiteral("preferences")));
        auto* pane = prefs ? qobject_cast<PrefTranslateView*>(prefs->pane()) : nullptr;
        return pane ? pane->section(section) : nullptr;
    }
};

} // namespace

TEST_F(KeyFieldsLaunchTest, AKeyTheKeychainRefusesIsSaidAndNotShownAsKept) {
    SettingsStore::write(SettingsKey::translate_engine_enable_deepl, true);
    SettingsStore::write(SettingsKey::translate_engine_enable_gpt3, true);
    MWinKit& windows = session().desktop().windows();
    QPointer<QWidget> mail = windows.showEmailSettings();
    QPointer<QWidget> slack = windows.showSlackSettings();
    QPointer<QWidget> realtime = windows.open(MWinKit::Window::realtimeTest);
    ASSERT_TRUE(qobject_cast<PrefEmailWin*>(mail) && qobject_cast<PrefSlackWin*>(slack) &&
                qobject_cast<ORealTestWin*>(realtime));
    const auto realtimeSettings = [realtime] {
        return qobject_cast<ORealTestWin*>(realtime)->content()->settingsView();
    };
    const auto inTranslationPane = [](const char* section, const char* item) {
        return [section, item]() -> std::pair<QWidget*, QLabel*> {
            QWidget* pane = translationPane(QString::fromLatin1(section));
            if (!pane)
                return {nullptr, nullptr};
            const QString name = QString::fromLatin1(item);
            return {pane->findChild<QLineEdit*>(name), pane->findChild<QLabel*>(name + QStringLiteral("_refused"))};
        };
    };
    const QList<KeyField> fields{
        {"DeepL key", QStringLiteral("deepl_key"), inTranslationPane("translate_engine_enable_deepl", "deepl_key")},
        {"LLM slot token", QStringLiteral("gpt_token_3"),
         inTranslationPane("translate_engine_enable_gpt3", "gpt_token_3")},
        {"SMTP password", QStringLiteral("smtp_pass"),
         [mail]() -> std::pair<QWidget*, QLabel*> {
             PrefEmailView* view = qobject_cast<PrefEmailWin*>(mail)->content();
             return {view->passwordField(), view->passwordWarning()};
         }},
        {"Slack web hook", QStringLiteral("remote_notify_slack_webhook_url"),
         [slack]() -> std::pair<QWidget*, QLabel*> {
             return {qobject_cast<PrefSlackWin*>(slack)->content()->webhookEditor(),
                     slack->findChild<QLabel*>(QStringLiteral("slackWebhookRefused"))};
         }},
        {"Realtime key", QStringLiteral("openai_realtime_api_token"),
         [realtimeSettings]() -> std::pair<QWidget*, QLabel*> {
             return {realtimeSettings()->tokenField(), realtimeSettings()->keyRefused()};
         }},
    };
    for (const KeyField& f : fields) {
        SCOPED_TRACE(f.what);
        const auto [field, notice] = f.find();
        ASSERT_TRUE(field && notice);
        if (auto* line = qobject_cast<QLineEdit*>(field)) {
            EXPECT_EQ(line->echoMode(), QLineEdit::Password);
        }
        // Nothing stored: the keychain refuses what is typed, the field stays
        // empty and says so.
        typeInto(field, QString());
        ASSERT_TRUE(keptUnder(f.item).isEmpty());
        {
            Refusing refusing;
            typeInto(field, QStringLiteral("sk-typed"));
            EXPECT_EQ(textOf(field), QString()) << "no dots for a key that is not stored";
            EXPECT_TRUE(notice->isVisible());
            EXPECT_EQ(notice->text(), f.item == QStringLiteral("smtp_pass")
                                          ? Texts::textTheKeychainDidNotKeepThePassword()
                                          : Texts::textTheKeychainDidNotKeepTheKeySoItIsNotStored());
            EXPECT_EQ(keptUnder(f.item), QString());
        }
        // Kept once the keychain takes it; a refused change leaves the kept key shown.
        typeInto(field, QStringLiteral("sk-kept"));
        EXPECT_FALSE(notice->isVisible());
        EXPECT_EQ(keptUnder(f.item), QStringLiteral("sk-kept"));
        {
            Refusing refusing;
            typeInto(field, QStringLiteral("sk-other"));
            EXPECT_EQ(textOf(field), QStringLiteral("sk-kept"));
            EXPECT_TRUE(notice->isVisible());
        }
        EXPECT_EQ(keptUnder(f.item), QStringLiteral("sk-kept"));
        typeInto(field, QString());
        EXPECT_EQ(keptUnder(f.item), QString());
    }
    SettingsStore::write(SettingsKey::translate_engine_enable_gpt3, false);
}

// An LLM connection's key is stored when its field is left; a refusal is an
// alert naming the connection, and the field goes back to the key kept.
TEST_F(KeyFieldsLaunchTest, AnLLMConnectionsRefusedKeyIsSaidAndTheFieldShowsTheKeptOne) {
    RLLMConnect connection;
    connection.connectKey = QStringLiteral("keys-test");
    connection.name = QStringLiteral("Office LLM");
    connection.proto = RLLMAPIProtocol::chatgpt;
    connection.host = QStringLiteral("http://127.0.0.1:9");
    connection.state = RLLMConnectState::inited;
    ObjectStore::write([&](WriteTxn& t) { t.put(connection); });
    ASSERT_TRUE(connection.saveApiKey(QStringLiteral("sk-kept")));
    auto* win = qobject_cast<LLMConfWin*>(session().desktop().windows().showLLMConfWin());
    ASSERT_TRUE(win);
    QLineEdit* field = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return (field = win->view()->connectionTable()->findChild<QLineEdit*>("apiKey:keys-test")) != nullptr; },
        15000));
    EXPECT_EQ(field->text(), QStringLiteral("sk-kept"));
    EXPECT_EQ(field->echoMode(), QLineEdit::Password);
    ModalCloser closer(true);
    {
        Refusing refusing;
        typeInto(field, QStringLiteral("sk-typed"));
        QTest::keyClick(field, Qt::Key_Return);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !closer.alertTexts().isEmpty(); }, 15000));
    }
    EXPECT_EQ(closer.alertTexts(),
              QStringList{QStringLiteral("Office LLM: ") + Texts::textTheKeychainDidNotKeepTheKeySoItIsNotStored()});
    EXPECT_EQ(connection.loadApiKey(), QStringLiteral("sk-kept"));
    field = win->view()->connectionTable()->findChild<QLineEdit*>("apiKey:keys-test");
    ASSERT_TRUE(field);
    EXPECT_EQ(field->text(), QStringLiteral("sk-kept"));
    connection.saveApiKey(QString());
    ObjectStore::write([&](WriteTxn& t) { t.remove<RLLMConnect>(connection.connectKey); });
}
