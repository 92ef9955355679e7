// SPDX-License-Identifier: GPL-3.0-or-later
#include "velkkit/Collections.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

namespace {

// The argument is taken by value, so the caller's list keeps its order. Sorting lets a test
// compare contents where the order of the result is not part of what it checks.
template <class T> std::vector<T> sorted(std::vector<T> items) {
    std::sort(items.begin(), items.end());
    return items;
}

TEST(Collections, BytesAndBundleValues) {
    // The length 3 is needed because the literal starts with a zero byte, at which a length-less
    // QByteArray would end and come out empty.
    EXPECT_EQ(Data::hexPairs(QByteArray("\x00\x0f\xab", 3)),
              (QStringList{QStringLiteral("00"), QStringLiteral("0f"), QStringLiteral("ab")}));
    EXPECT_TRUE(Data::hexPairs({}).isEmpty());
    const QVariantMap info{{QStringLiteral("CFBundleVersion"), 42},
                           {QStringLiteral("CFBundleShortVersionString"), QStringLiteral(" 1.2 ")}};
    // A version stored as the number 42 is not turned into text but gives no value, while a string
    // comes back with its spaces untouched.
    EXPECT_FALSE(Bundle::bundleVersionString(info));
    EXPECT_EQ(Bundle::shortVersionString(info), QStringLiteral(" 1.2 "));
}

TEST(Collections, ListOperations) {
    const std::vector<QString> abc{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
    EXPECT_EQ(Array::lastElements(abc, 2), (std::vector<QString>{QStringLiteral("b"), QStringLiteral("c")}));
    // Asking for more elements than there are gives the whole list.
    EXPECT_EQ(Array::lastElements(abc, 5), abc);
    EXPECT_TRUE(Array::lastElements(abc, 0).empty());
    // 3 is in both lists and drops out; the doubled 2 is in one list only and appears once.
    EXPECT_EQ(sorted(Array::symmetricDifference(std::vector<int>{1, 2, 2, 3}, std::vector<int>{3, 4})),
              (std::vector<int>{1, 2, 4}));
    EXPECT_EQ(sorted(Array::uniqued(std::vector<int>{3, 1, 3, 2, 1})), (std::vector<int>{1, 2, 3}));
    // Valid indexes run from 0 to 2 here; on either side the result is an empty optional.
    EXPECT_FALSE(Array::safe(abc, -1));
    EXPECT_FALSE(Array::safe(abc, 3));
    EXPECT_EQ(Array::safe(abc, 2), QStringLiteral("c"));
    EXPECT_TRUE(Array::isNotEmpty(abc));
}

TEST(Collections, ForEachStopsAtTheFirstFailure) {
    std::vector<int> seen;
    // The number is noted before the throw, so the list ends with the failing 2, and 3 is never
    // visited. The exception leaves the call with its own type.
    EXPECT_THROW(Sequence::asyncForEach(std::vector<int>{1, 2, 3},
                                        [&seen](int n) {
                                            seen.push_back(n);
                                            if (n == 2)
                                                throw std::runtime_error("stop");
                                        }),
                 std::runtime_error);
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
}

} // namespace
