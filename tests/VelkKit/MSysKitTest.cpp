// SPDX-License-Identifier: GPL-3.0-or-later
#include "velkkit/MSysKit.h"

#include <gtest/gtest.h>

namespace {

// Checks that the holder has room for a single activity: a second startActivity still leaves just
// one stored, so one endActivity empties it after two starts.
TEST(KitActivityHolder, KeepsOnlyTheLatestToken) {
    VelkKit::MSysKit holder;
    EXPECT_FALSE(holder.unSleepActivity());
    holder.startActivity();
    holder.startActivity();
    ASSERT_TRUE(holder.unSleepActivity());
    EXPECT_EQ(holder.unSleepActivity()->reason, QStringLiteral("Continue To Process"));
    EXPECT_EQ(holder.unSleepActivity()->options, 0xEFFFFFu);
    holder.endActivity();
    EXPECT_FALSE(holder.unSleepActivity());
    holder.endActivity(); // nothing stored: nothing happens
}

} // namespace
