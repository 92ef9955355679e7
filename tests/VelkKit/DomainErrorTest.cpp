// SPDX-License-Identifier: GPL-3.0-or-later
#include "velkkit/DomainError.h"

#include <gtest/gtest.h>

namespace {

// Pins down what a DomainError keeps after it is thrown by value and caught as a std::exception:
// the Qt side is reached again through dynamic_cast, while what() has to give the same description
// as UTF-8 bytes. The plain-text form must report itself as text with code 0. Equality is tested
// by changing one part of a base error at a time.
TEST(KitErrors, ErrorCarriesDomainCodeAndDescription) {
    try {
        throw DomainError(QStringLiteral("MediaKit"), -3, QStringLiteral("No audio track in \u201Cclip.mp4\u201D"));
    } catch (const std::exception& thrown) {
        const auto* error = dynamic_cast<const DomainError*>(&thrown);
        ASSERT_NE(error, nullptr);
        EXPECT_EQ(error->domain(), "MediaKit");
        EXPECT_EQ(error->code(), -3);
        EXPECT_EQ(error->localizedDescription(), QStringLiteral("No audio track in \u201Cclip.mp4\u201D"));
        // The bytes E2 80 9C are the opening quotation mark in UTF-8. The literal is split after
        // them because a hex escape takes in every hex digit that follows, so the "c" of "clip"
        // would become part of the escape.
        EXPECT_STREQ(thrown.what(), "No audio track in \xE2\x80\x9C"
                                    "clip.mp4\xE2\x80\x9D");
    }
    EXPECT_TRUE(DomainError("D", 1, "").localizedDescription().isEmpty());
}

TEST(KitErrors, TextThrownAsError) {
    try {
        throw DomainError::text(QStringLiteral("Model file missing"));
    } catch (const std::exception& thrown) {
        const auto* error = dynamic_cast<const DomainError*>(&thrown);
        ASSERT_NE(error, nullptr);
        EXPECT_TRUE(error->isText());
        EXPECT_EQ(error->code(), 0);
        EXPECT_EQ(error->localizedDescription(), "Model file missing");
        EXPECT_STREQ(thrown.what(), "Model file missing");
    }
}

TEST(KitErrors, EqualWhenDomainCodeAndDescriptionAgree) {
    const DomainError base(QStringLiteral("D"), 1, QStringLiteral("x"));
    EXPECT_EQ(base, DomainError(QStringLiteral("D"), 1, QStringLiteral("x")));
    EXPECT_NE(base, DomainError(QStringLiteral("E"), 1, QStringLiteral("x")));
    EXPECT_NE(base, DomainError(QStringLiteral("D"), 2, QStringLiteral("x")));
    EXPECT_NE(base, DomainError(QStringLiteral("D"), 1, QStringLiteral("y")));
    EXPECT_TRUE(base.is(QStringLiteral("D"), 1));
    EXPECT_FALSE(base.is(QStringLiteral("D"), 2));
    EXPECT_FALSE(base.isText());
}

} // namespace
