// SPDX-License-Identifier: GPL-3.0-or-later
// Every key field of the windows the launch opens. Over a keychain that keeps
// nothing new (none runs, or its unlock prompt was cancelled) a typed key is
// used for the session and the field says it will be asked for again; over a
// keyring that prompts for its own password at the first store, the whole
// key is typed into the field before the keyring is asked, and the whole key
// is kept and sent.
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
#include <QEventLoop>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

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

// Types into the field, and finishes the typing as a person does: Return in
// a line, the editor left otherwise.
void finishTyping(QWidget* field) {
    if (qobject_cast<QLineEdit*>(field)) {
        QTest::keyClick(field, Qt::Key_Return);
        return;
    }
    QFocusEvent left(QEvent::FocusOut);
    QApplication::sendEvent(field, &left);
}

void typeInto(QWidget* field, const QString& text) {
    field->setFocus();
    if (auto* line = qobject_cast<QLineEdit*>(field))
        line->selectAll();
    else
        qobject_cast<QPlainTextEdit*>(field)->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, text);
    finishTyping(field);
}

// A keyring that asks for its own password at its first store, as a keyring
// made anew does: a window of its own that takes the keyboard while the store
// waits for it, as the desktop's does.
const QString kPromptTitle = QStringLiteral("Choose password for new keyring");

class PromptingKeyring final : public SecretStore {
public:
    std::optional<QString> read(const QString& name) override { return m_kept.read(name); }
    bool write(const QString& name, const QString& value) override {
        if (!m_unlocked) {
            QWidget prompt;
            prompt.setWindowTitle(kPromptTitle);
            auto* password = new QLineEdit(&prompt);
            prompt.show();
            prompt.activateWindow();
            password->setFocus();
            QEventLoop wait;
            QTimer::singleShot(800, &wait, &QEventLoop::quit);
            wait.exec();
            typedIntoPrompt += password->text();
            m_unlocked = true;
        }
        return m_kept.write(name, value);
    }
    bool remove(const QString& name) override { return m_kept.remove(name); }
    QString typedIntoPrompt;

private:
    MemorySecretStore m_kept;
    bool m_unlocked = false;
};

// Types as a person does, a key every few milliseconds from the event loop,
// and finishes the typing; while the keyring's window is open, the keys go
// to it, as the window that has the keyboard then.
void typeLikeAPerson(QWidget* field, const QString& text) {
    field->setFocus();
    qobject_cast<QLineEdit*>(field) ? qobject_cast<QLineEdit*>(field)->selectAll()
                                    : qobject_cast<QPlainTextEdit*>(field)->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    const auto keyboard = [field]() -> QWidget* {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->isVisible() && top->windowTitle() == kPromptTitle)
                if (auto* password = top->findChild<QLineEdit*>())
                    return password;
        return field;
    };
    int sent = 0;
    for (int i = 0; i <= text.size(); ++i)
        QTimer::singleShot(30 * (i + 1), field, [&, i] {
            QWidget* target = keyboard();
            if (i == text.size())
                target == field ? finishTyping(field) : QTest::keyClick(target, Qt::Key_Return);
            else
                QTest::keyClick(target, text.at(i).toLatin1());
            ++sent;
        });
    (void)QTest::qWaitFor([&] { return sent == text.size() + 1; }, 20000);
    QTest::qWait(50);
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

    // The key fields of the windows the launch opens, each with its notice.
    static QList<KeyField> keyFields(QPointer<QWidget> mail, QPointer<QWidget> slack, QPointer<QWidget> realtime);

    static QWidget* translationPane(const QString& section) {
        session().desktop().prefs().open(QStringLiteral("prefTranslate"));
        QCoreApplication::processEvents();
        auto* prefs = qobject_cast<PrefWinNew*>(session().mainWindow().tabHost()->page(QStringLiteral("preferences")));
        auto* pane = prefs ? qobject_cast<PrefTranslateView*>(prefs->pane()) : nullptr;
        return pane ? pane->section(section) : nullptr;
    }
};

} // namespace

TEST_F(KeyFieldsLaunchTest, AKeyTheKeychainRefusesIsUsedForTheSessionAndSaidSo) {
    SettingsStore::write(SettingsKey::translate_engine_enable_deepl, true);
    SettingsStore::write(SettingsKey::translate_engine_enable_gpt3, true);
    MWinKit& windows = session().desktop().windows();
    QPointer<QWidget> mail = windows.showEmailSettings();
    QPointer<QWidget> slack = windows.showSlackSettings();
    QPointer<QWidget> realtime = windows.open(MWinKit::Window::realtimeTest);
    ASSERT_TRUE(qobject_cast<PrefEmailWin*>(mail) && qobject_cast<PrefSlackWin*>(slack) &&
                qobject_cast<ORealTestWin*>(realtime));
    const QList<KeyField> fields = keyFields(mail, slack, realtime);
    for (const KeyField& f : fields) {
        SCOPED_TRACE(f.what);
        const auto [field, notice] = f.find();
        ASSERT_TRUE(field && notice);
        if (auto* line = qobject_cast<QLineEdit*>(field)) {
            EXPECT_EQ(line->echoMode(), QLineEdit::Password);
        }
        // Nothing stored: the keychain refuses what is typed; the key is used
        // for this session, and the field says it will be asked for again.
        typeInto(field, QString());
        ASSERT_TRUE(keptUnder(f.item).isEmpty());
        {
            Refusing refusing;
            typeInto(field, QStringLiteral("sk-typed"));
            EXPECT_EQ(textOf(field), QStringLiteral("sk-typed"));
            EXPECT_TRUE(notice->isVisible());
            EXPECT_EQ(notice->text(), f.item == QStringLiteral("smtp_pass")
                                          ? Texts::textTheKeychainDidNotKeepThePasswordItIsUsedUnti()
                                          : Texts::textTheKeychainDidNotKeepTheKeyItIsUsedUntilQuil());
            EXPECT_EQ(keptUnder(f.item), QString());
            EXPECT_EQ(Keychain::read(f.item), QStringLiteral("sk-typed")) << "used for this session";
            EXPECT_TRUE(Keychain::keptForSessionOnly(f.item));
        }
        // Kept once the keychain takes it, and the notice goes.
        typeInto(field, QStringLiteral("sk-kept"));
        EXPECT_FALSE(notice->isVisible());
        EXPECT_EQ(keptUnder(f.item), QStringLiteral("sk-kept"));
        EXPECT_FALSE(Keychain::keptForSessionOnly(f.item));
        typeInto(field, QString());
        EXPECT_EQ(keptUnder(f.item), QString());
        EXPECT_EQ(Keychain::read(f.item), std::nullopt);
    }
    SettingsStore::write(SettingsKey::translate_engine_enable_gpt3, false);
}

QList<KeyField> KeyFieldsLaunchTest::keyFields(QPointer<QWidget> mail, QPointer<QWidget> slack,
                                               QPointer<QWidget> realtime) {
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
    return {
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
}

// A keyring that asks for its own password at the first store (a keyring made
// anew): typed key by key as a person types, every key field keeps the whole
// key, the keyring's window takes none of it, and what the clients read is
// the whole key.
TEST_F(KeyFieldsLaunchTest, AKeyringThatPromptsTakesTheWholeKeyOnceItIsTyped) {
    SettingsStore::write(SettingsKey::translate_engine_enable_deepl, true);
    SettingsStore::write(SettingsKey::translate_engine_enable_gpt3, true);
    const std::shared_ptr<SecretStore> before = Keychain::store();
    MWinKit& windows = session().desktop().windows();
    QPointer<QWidget> mail = windows.showEmailSettings();
    QPointer<QWidget> slack = windows.showSlackSettings();
    QPointer<QWidget> realtime = windows.open(MWinKit::Window::realtimeTest);
    for (const KeyField& f : keyFields(mail, slack, realtime)) {
        SCOPED_TRACE(f.what);
        auto keyring = std::make_shared<PromptingKeyring>();
        Keychain::setStore(keyring);
        const auto [field, notice] = f.find();
        ASSERT_TRUE(field && notice);
        const QString key = QStringLiteral("HUNTER-SECRET-KEY-0123456789");
        typeLikeAPerson(field, key);
        (void)QTest::qWaitFor([&] { return keyring->read(f.item).has_value(); }, 5000);
        EXPECT_EQ(keyring->read(f.item), key) << "the whole key is kept";
        EXPECT_EQ(keyring->typedIntoPrompt, QString()) << "nothing of the key went into the keyring's window";
        EXPECT_EQ(textOf(field), key);
        EXPECT_EQ(Keychain::read(f.item), key);
        EXPECT_FALSE(notice->isVisible());
        typeInto(field, QString());
    }
    Keychain::setStore(before);
    SettingsStore::write(SettingsKey::translate_engine_enable_gpt3, false);
}

// An LLM connection's key is stored when its field is left; a refusal is an
// alert naming the connection, and the key is used for this session.
TEST_F(KeyFieldsLaunchTest, AnLLMConnectionsRefusedKeyIsSaidAndUsedForTheSession) {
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
              QStringList{QStringLiteral("Office LLM: ") + Texts::textTheKeychainDidNotKeepTheKeyItIsUsedUntilQuil()});
    EXPECT_EQ(connection.loadApiKey(), QStringLiteral("sk-typed")) << "used for this session";
    EXPECT_EQ(keptUnder(connection.connectKey), QStringLiteral("sk-kept"));
    field = win->view()->connectionTable()->findChild<QLineEdit*>("apiKey:keys-test");
    ASSERT_TRUE(field);
    EXPECT_EQ(field->text(), QStringLiteral("sk-typed"));
    connection.saveApiKey(QString());
    ObjectStore::write([&](WriteTxn& t) { t.remove<RLLMConnect>(connection.connectKey); });
}
