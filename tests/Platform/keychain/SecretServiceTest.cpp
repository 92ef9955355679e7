// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/keychain/Keychain.h"

#include <gtest/gtest.h>

// Runs against a real Secret Service (a private GNOME keyring); see
// tests/support/with-secret-service.
namespace {

TEST(SecretServiceStore, WritesReadsAndRemovesItemsByName) {
    SecretServiceStore store(QStringLiteral("Quillon-test"));
    // Needs a keyring without this item; the removal further down leaves it that way for the next
    // run.
    EXPECT_EQ(store.read("deepl_api_key"), std::nullopt);
    // The letters outside ASCII show that the text survives its encoding both ways.
    ASSERT_TRUE(store.write("deepl_api_key", QStringLiteral("key-1 ünï")));
    EXPECT_EQ(store.read("deepl_api_key"), "key-1 ünï");
    // A second write under the same name replaces the value, so the next read gives key-2.
    ASSERT_TRUE(store.write("deepl_api_key", QStringLiteral("key-2")));
    EXPECT_EQ(store.read("deepl_api_key"), "key-2");
    EXPECT_EQ(store.read("smtp_pass"), std::nullopt) << "items are kept apart by name";
    EXPECT_TRUE(store.remove("deepl_api_key"));
    EXPECT_EQ(store.read("deepl_api_key"), std::nullopt);
    EXPECT_TRUE(store.remove("deepl_api_key")) << "removing a missing item is not an error";
}

} // namespace
