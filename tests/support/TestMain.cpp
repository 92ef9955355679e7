// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/app/GuardedApplication.h"
#include "platform/keychain/Keychain.h"
#include "support/HangReport.h"
#include "support/TestEnvironment.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
    TestEnvironment::isolate();
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    Keychain::setStore(std::make_shared<MemorySecretStore>());
    // As the program's: an exception out of an event handler goes to the
    // handler the session sets.
    GuardedApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillon"));
    testing::InitGoogleTest(&argc, argv);
    HangReport::install();
    return RUN_ALL_TESTS();
}
