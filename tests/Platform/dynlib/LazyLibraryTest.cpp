// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/dynlib/LazyLibrary.h"

#include <gtest/gtest.h>

// Declared only: no library the tests link defines them.
extern "C" int quillon_lazy_test_function(int value);
// Holds a number and a pointer, so that the empty answer is checked for both kinds of field.
struct QuillonLazyTestParams {
    int threads;
    const char* language;
};
extern "C" QuillonLazyTestParams quillon_lazy_test_params(int strategy);

namespace {

// Shared by both forwarders below; its only file name is one that cannot be found, so each call
// takes the failure path.
LazyLibrary g_absent({QStringLiteral("libquillon-absent-test.so.0")});

} // namespace

extern "C" {
// Defines the function declared above under its C name, so that the test calls it like a linked
// one. With the library missing, an int result is the -38 given here, while the structure below
// comes back zeroed despite the same code.
QUILLON_LAZY_FORWARD(g_absent, -38, int, quillon_lazy_test_function, (int value), (value))
QUILLON_LAZY_FORWARD(g_absent, -38, QuillonLazyTestParams, quillon_lazy_test_params, (int strategy), (strategy))
}

TEST(LazyLibraryTest, FindsTheFunctionsOfAnOpenedLibrary) {
    LazyLibrary maths({QStringLiteral("libm.so.6")});
    ASSERT_TRUE(maths.load());
    EXPECT_TRUE(maths.errorString().isEmpty());
    // resolve gives an untyped address, so the cast must match the C signature of cos exactly.
    const auto cosine = reinterpret_cast<double (*)(double)>(maths.resolve("cos"));
    ASSERT_NE(cosine, nullptr);
    EXPECT_DOUBLE_EQ(cosine(0.0), 1.0);
    EXPECT_EQ(maths.resolve("quillon_no_such_function"), nullptr);
}

TEST(LazyLibraryTest, OneMissingFileLeavesTheWholeSetUnloaded) {
    // The file that opens comes first, so the set fails only after one library has already been
    // found.
    LazyLibrary set({QStringLiteral("libm.so.6"), QStringLiteral("libquillon-absent-test.so.0")});
    EXPECT_FALSE(set.load());
    EXPECT_TRUE(set.errorString().contains(QStringLiteral("libquillon-absent-test.so.0")));
    // The file that did open answers nothing either.
    EXPECT_EQ(set.resolve("cos"), nullptr);
}

TEST(LazyLibraryTest, AForwarderAnswersTheFailureCodeWhenItsLibraryIsMissing) {
    EXPECT_EQ(quillon_lazy_test_function(7), -38);
    // A structure answered by value (whisper.cpp's default parameters) comes empty.
    const QuillonLazyTestParams params = quillon_lazy_test_params(1);
    EXPECT_EQ(params.threads, 0);
    EXPECT_EQ(params.language, nullptr);
    EXPECT_FALSE(g_absent.load());
}
