// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/AppPaths.h"
#include "support/TestEnvironment.h"

#include <QFileInfo>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {
// Checks that the application's folders are built under one data root in the test home, that
// asking for them creates nothing, and which of them react to the sandbox variable.
QString dataRoot() {
    return TestEnvironment::home() + QStringLiteral("/.local/share/Quillon");
}
} // namespace

TEST(AppPaths, FoldersHangUnderTheDataRootAndAreNotCreated) {
    const QString root = dataRoot();
    const struct {
        const QString& path;
        QString expected;
    } cases[] = {
        {AppPaths::dataRootPath(), root},
        {AppPaths::appSupportRootPath(), root},
        {AppPaths::projectsPath(), root + "/projects"},
        {AppPaths::streamPath(), root + "/stream"},
        {AppPaths::favIconsPath(), root + "/favIcons"},
        {AppPaths::modelsPath(), root + "/models"},
        {AppPaths::coreMLWhisperPath(), root + "/models/whisper.cpp"},
        {AppPaths::coreMLWhisperHubPath(), root + "/models/whisper.cpp/models/ggerganov/whisper.cpp"},
        {AppPaths::coreMLWhisperOwnRepoPath(), root + "/models/whisper.cpp/models/Pelloran/whisper.cpp"},
        {AppPaths::speechToolkitModelsPath(), root + "/Parakeet/Models"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.path, c.expected);
        // Fails if a path function creates its folder, and also if other code has already made it
        // in this test home.
        EXPECT_FALSE(QFileInfo::exists(c.expected)) << c.expected.toStdString();
    }
}

TEST(AppPaths, KeptPathsDoNotFollowTheSandboxButTheDownloadBaseDoes) {
    // Read before the variable changes, to compare with the value read while it is set.
    const QString projects = AppPaths::projectsPath();
    EXPECT_EQ(AppPaths::coreMLWhisperDownloadBase(), dataRoot() + "/com.pelloran.Quillon/Documents");

    setenv("APP_SANDBOX_CONTAINER_ID", "", 1);
    EXPECT_EQ(AppPaths::coreMLWhisperDownloadBase(), std::nullopt);
    EXPECT_EQ(AppPaths::projectsPath(), projects);
    // The variable belongs to the whole process, so it is removed for later tests; the check after
    // it shows the base is worked out anew on each call.
    unsetenv("APP_SANDBOX_CONTAINER_ID");
    EXPECT_TRUE(AppPaths::coreMLWhisperDownloadBase().has_value());
}
