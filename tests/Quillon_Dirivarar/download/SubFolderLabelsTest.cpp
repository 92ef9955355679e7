// SPDX-License-Identifier: GPL-3.0-or-later
#include "download/SubFolderLabels.h"
#include "data/ProjectDBHelper.h"
#include "velkkit/MText.h"

#include <QDate>

#include <gtest/gtest.h>

// Checks that the label of a sub-folder scheme and the folder made from it agree, by running a
// table of schemes through both functions with one fixed date. It also pins which stored numbers
// turn back into a scheme, and how a folder and two schemes are joined into a menu identity.
TEST(SubFolderLabels, EachSchemeShowsThePatternItsFolderIsMadeFrom) {
    // Month and day differ and have one digit each, so a swap or a missing zero shows: mm_dd gives
    // "/d/03/04".
    const QDate day(2026, 3, 4);
    struct Case {
        RSaveToSubFolderType type;
        QString label;
        QString folder;
    } cases[] = {
        {RSaveToSubFolderType::mm, "MM", "/d/03"},
        {RSaveToSubFolderType::mmdd, "MM-dd", "/d/03-04"},
        {RSaveToSubFolderType::mm_dd, "MM/dd", "/d/03/04"},
        {RSaveToSubFolderType::yyyyMM, "yyyy-MM", "/d/2026-03"},
        {RSaveToSubFolderType::yyyy_mm, "yyyy/MM", "/d/2026/03"},
        {RSaveToSubFolderType::yyyyMMdd, "yyyy-MM-dd", "/d/2026-03-04"},
        {RSaveToSubFolderType::yyyyMM_dd, "yyyy-MM/dd", "/d/2026-03/04"},
        {RSaveToSubFolderType::yyyy_mm_dd, "yyyy/MM/dd", "/d/2026/03/04"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SubFolderLabels::label(c.type), c.label);
        EXPECT_EQ(ProjectDBHelper::datedSaveFolder(QStringLiteral("/d"), c.type, day), c.folder)
            << c.label.toStdString();
    }
    // Without a scheme the base folder comes back unchanged, with no slash added.
    EXPECT_EQ(SubFolderLabels::label(RSaveToSubFolderType::none), MText::sysNone());
    EXPECT_EQ(ProjectDBHelper::datedSaveFolder(QStringLiteral("/d"), RSaveToSubFolderType::none, day),
              QStringLiteral("/d"));
}

TEST(SubFolderLabels, OnlyStoredValuesZeroToEightNameAScheme) {
    EXPECT_EQ(SubFolderLabels::fromStored(0), RSaveToSubFolderType::none);
    EXPECT_EQ(SubFolderLabels::fromStored(8), RSaveToSubFolderType::yyyy_mm_dd);
    // The values just outside the range, -1 and 9, give an empty result and not a default scheme.
    for (qint64 value : {-1LL, 9LL, 100LL})
        EXPECT_FALSE(SubFolderLabels::fromStored(value)) << value;
}

TEST(SubFolderLabels, MenuIdentityNamesNoneWithoutAGroup) {
    // A missing group scheme is written with the same word as the scheme none.
    EXPECT_EQ(SubFolderLabels::menuIdentity(QStringLiteral("/dl"), RSaveToSubFolderType::mm, std::nullopt),
              QStringLiteral("/dl-MM-") + MText::sysNone());
    EXPECT_EQ(SubFolderLabels::menuIdentity(QStringLiteral("/dl"), RSaveToSubFolderType::none,
                                            RSaveToSubFolderType::yyyy_mm_dd),
              QStringLiteral("/dl-") + MText::sysNone() + QStringLiteral("-yyyy/MM/dd"));
}
