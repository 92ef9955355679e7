// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/keychain/Keychain.h"
#include "platform/settings/SettingsKey.h"
#include "platform/settings/SettingsStore.h"
#include "shared/ui/CredentialField.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

// Runs against a Secret Service that holds its name on the session bus and
// never answers; see tests/support/with-stale-secret-service.
namespace {

// What the window did while a keyring call waited: its timers fired, and a key
// typed into a field arrived, while the call had not returned yet.
struct WindowDuringCall {
    int ticks = 0;
    QString typedDuringCall;
};

template <class Call> WindowDuringCall callWithALiveWindow(Call call, qint64& elapsedMs) {
    WindowDuringCall seen;
    QLineEdit field;
    field.show();
    field.activateWindow();
    field.setFocus();
    bool returned = false;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] { ++seen.ticks; });
    ticker.start(50);
    // Queued as the window system's input is: it arrives only where the
    // waiting loop takes input.
    QTimer::singleShot(300, &field, [&] {
        QApplication::postEvent(&field,
                                new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a")));
    });
    QTimer::singleShot(900, &field, [&] {
        if (!returned)
            seen.typedDuringCall = field.text();
    });
    QElapsedTimer clock;
    clock.start();
    call();
    returned = true;
    elapsedMs = clock.elapsed();
    return seen;
}

TEST(StaleSecretService, AReadWaitsBesideTheWindowAndEndsWithTheNotice) {
    int notices = 0;
    Keychain::setNoAnswerNotice([&notices] { ++notices; });
    SecretServiceStore store(QStringLiteral("Quillon-test"));

    std::optional<QString> value = QStringLiteral("unset");
    qint64 elapsed = 0;
    const WindowDuringCall seen =
        callWithALiveWindow([&] { value = store.read(QStringLiteral("deepl_api_key")); }, elapsed);
    EXPECT_EQ(value, std::nullopt);
    // The service gets a few seconds to answer the ping, not the bus's timeout
    // (25 s a call); a loaded machine gets room.
    EXPECT_LT(elapsed, 20000);
    EXPECT_GE(seen.ticks, 5) << "the main thread went on with its events while the read waited";
    EXPECT_EQ(seen.typedDuringCall, QStringLiteral("a")) << "typing reached the window while the read waited";
    EXPECT_TRUE(QTest::qWaitFor([&] { return notices == 1; }, 15000)) << "the person is told, once";

    // While the keyring stays silent the next asks end at once, without a new
    // notice: none waits on the keyring's thread (a wait runs the window's
    // loop meanwhile, which would deliver the call queued before them).
    bool loopRan = false;
    QMetaObject::invokeMethod(qApp, [&loopRan] { loopRan = true; }, Qt::QueuedConnection);
    EXPECT_EQ(store.read(QStringLiteral("smtp_pass")), std::nullopt);
    EXPECT_FALSE(store.write(QStringLiteral("deepl_api_key"), QStringLiteral("key")));
    EXPECT_FALSE(store.remove(QStringLiteral("deepl_api_key")));
    EXPECT_FALSE(loopRan) << "an ask waited on the silent keyring";
    QTest::qWait(200);
    EXPECT_EQ(notices, 1);

    // Asked again once the keyring had its time to come back, and still
    // silent: nothing new to tell, so no second alert over the first.
    QTest::qWait(10500);
    EXPECT_EQ(store.read(QStringLiteral("deepl_api_key")), std::nullopt);
    QTest::qWait(300);
    EXPECT_EQ(notices, 1);
    Keychain::setNoAnswerNotice({});
}

// A key typed while the keyring does not answer: it is used for this session
// (in memory only), and the field says the keychain did not keep it.
TEST(StaleSecretService, AKeyTypedWhileTheKeyringDoesNotAnswerIsUsedForTheSession) {
    const auto kept = Keychain::store();
    Keychain::setStore(std::make_shared<SecretServiceStore>(QStringLiteral("Quillon-test")));
    static const SettingsCredentialKey key("deepl_key");
    QWidget window;
    auto* field = new QLineEdit(&window);
    auto* notice = new QLabel(QStringLiteral("refused"), &window);
    CredentialField::forSetting(field, notice, key);
    window.show();
    EXPECT_EQ(field->text(), QString());
    EXPECT_EQ(field->echoMode(), QLineEdit::Password);
    QTest::keyClicks(field, QStringLiteral("sk-typed"));
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(field->text(), QStringLiteral("sk-typed"));
    EXPECT_TRUE(notice->isVisible());
    EXPECT_EQ(SettingsStore::read(key), QStringLiteral("sk-typed"));
    EXPECT_TRUE(Keychain::keptForSessionOnly(QStringLiteral("deepl_key")));
    Keychain::forgetSessionValues();
    Keychain::setStore(kept);
}

} // namespace
