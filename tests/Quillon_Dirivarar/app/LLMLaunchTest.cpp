// SPDX-License-Identifier: GPL-3.0-or-later
// The LLM core as the launch makes it: the first launch stores the built-in
// roles, every launch finishes the chats a previous run left loading, and
// the common channel's chat model is made once.
#include "app/AppLLM.h"
#include "data/LLMRTables.h"
#include "data/MDBHelper.h"
#include "llm/core/LLMChatViewModel.h"
#include "llm/core/LLMGlobalVM.h"
#include "platform/bundle/Bundle.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_LLM.h"
#include "shell/MTrack.h"
#include "shell/views/MWinKit.h"

#include <QNetworkAccessManager>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(LLMLaunch, InstallsTheBuiltInRolesOnceAndFinishesLoadingChats) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ObjectStore::configure(MDBHelper::configuration(dir.filePath(QStringLiteral("default.sqlite"))));
    ObjectStore::open();
    Bundle::setResourcesPath(QStringLiteral(QUILLON_TEST_ROLE_FILES));
    SettingsStore::write(SettingsKey::llm_examples_imported, false);
    QStringList events;
    MTrack track([&](const QString& line) { events << line; });
    MWinKit windows;
    QNetworkAccessManager network;

    RLLMChat loading;
    loading.id = 1;
    loading.loadingState = RLLMChatLoadingState::loading;
    RLLMChat retry;
    retry.id = 2;
    retry.loadingState = RLLMChatLoadingState::retry;
    ObjectStore::write([&](WriteTxn& t) {
        t.add(loading);
        t.add(retry);
    });

    {
        AppLLM llm(network, track, windows);
        llm.runLaunchSteps();
        EXPECT_EQ(ObjectStore::count<RLLMRole>(), 9);
        EXPECT_EQ(ObjectStore::object<RLLMChat>(qint64(1))->loadingState, RLLMChatLoadingState::finish);
        EXPECT_EQ(ObjectStore::object<RLLMChat>(qint64(2))->loadingState, RLLMChatLoadingState::retry);
        EXPECT_EQ(ObjectStore::count<RLLMChannel>(), 0); // made on first use, not at launch
        LLMChatViewModel& common = llm.commonChat();
        EXPECT_EQ(&common, &llm.commonChat());
        EXPECT_EQ(common.channel().convKey, LLMGlobalVM::kCommonChannelKey);
    }
    // The next launch installs nothing, also after the person deleted the roles.
    for (const RLLMRole& role : ObjectStore::objects<RLLMRole>())
        ObjectStore::write([&](WriteTxn& t) {
            t.modify<RLLMRole>(role.roleKey, [](RLLMRole& r) { r.state = RLLMRoleState::deleted; });
        });
    AppLLM again(network, track, windows);
    again.runLaunchSteps();
    EXPECT_EQ(ObjectStore::count<RLLMRole>(Query().where(QStringLiteral("state"), RLLMRoleState::inited)), 0);
    Bundle::setResourcesPath(QString());
    ObjectStore::closeThreadConnection();
}
