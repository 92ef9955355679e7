// SPDX-License-Identifier: GPL-3.0-or-later
#include "ShellFixture.h"

#include "texts/Texts.h"
#include "velkkit/DomainError.h"

namespace {

// A quick player that notes when its window is shown and when it goes.
class NotingQuickPlayer : public QuickPlayer {
public:
    NotingQuickPlayer(QString projectId, QStringList& calls) : m_projectId(std::move(projectId)), m_calls(calls) {}
    ~NotingQuickPlayer() override { m_calls << "gone " + m_projectId; }
    void showQuickPreviewWindow() override { m_calls << "show " + m_projectId; }

private:
    QString m_projectId;
    QStringList& m_calls;
};

class QuickPlayerTest : public ShellTest {
protected:
    QuickPlayerTest() {
        ShellHooks hooks;
        hooks.makeQuickPlayer = [this](const RProject& p) -> std::unique_ptr<QuickPlayer> {
            if (p.projectId == "broken")
                throw DomainError::text("no media to play");
            calls << "make " + p.projectId;
            return std::make_unique<NotingQuickPlayer>(p.projectId, calls);
        };
        makeShell(std::move(hooks));
        a = addReadyProject("a");
        b = addReadyProject("b");
    }
    // The player notes its end in calls: it goes first.
    ~QuickPlayerTest() override { shell.reset(); }
    QStringList calls;
    RProject a, b;
};

// One player per second at most; while one exists, every request shows it.
TEST_F(QuickPlayerTest, ClicksAreThrottledAndTheOpenPlayerIsShownAgain) {
    shell->quickPlayProjectVideo(a);
    clock.advance(400);
    shell->quickPlayProjectVideo(a);
    EXPECT_EQ(calls, (QStringList{"make a", "show a"})) << "a double click makes one player";
    clock.advance(800);
    shell->quickPlayProjectVideo(b);
    EXPECT_EQ(calls, (QStringList{"make a", "show a", "show a"})) << "the open player of a, not b";
    ASSERT_NE(shell->quickPlayer(), nullptr);
}

TEST_F(QuickPlayerTest, AClosedPlayerGoesAfterATenthOfASecond) {
    shell->quickPlayProjectVideo(a);
    shell->releaseQuickPlayerViewModels(shell->quickPlayer());
    EXPECT_EQ(shell->quickPlayer(), nullptr) << "the next quick play makes a new one";
    clock.advance(50);
    EXPECT_FALSE(calls.contains("gone a")) << "the closing window still uses it";
    clock.advance(60);
    EXPECT_TRUE(calls.contains("gone a"));
    clock.advance(1000);
    shell->quickPlayProjectVideo(b);
    EXPECT_EQ(calls, (QStringList{"make a", "show a", "gone a", "make b", "show b"}));
}

// A preview reopened while the closed one is still held is not dropped with
// it, and a release that comes twice lets go once.
TEST_F(QuickPlayerTest, AReopenWithinATenthOfASecondKeepsTheNewPlayer) {
    shell->quickPlayProjectVideo(a);
    QuickPlayer* first = shell->quickPlayer();
    clock.advance(1000);
    shell->releaseQuickPlayerViewModels(first);
    clock.advance(50);
    shell->quickPlayProjectVideo(a);
    QuickPlayer* second = shell->quickPlayer();
    ASSERT_NE(second, nullptr);
    shell->releaseQuickPlayerViewModels(first);
    clock.advance(200);
    EXPECT_EQ(shell->quickPlayer(), second);
    EXPECT_EQ(calls, (QStringList{"make a", "show a", "make a", "show a", "gone a"}));
}

TEST_F(QuickPlayerTest, AProjectThatCannotPlayIsToldAndMakesNoPlayer) {
    struct Case {
        QString projectId;
        QString alert;
    };
    addReadyProject("broken");
    const QList<Case> cases{{"deleted", "|" + Texts::textProjectNotExist()}, {"broken", "|no media to play"}};
    for (const Case& c : cases) {
        shellPort.alerts.clear();
        clock.advance(1000);
        RProject p;
        p.projectId = c.projectId;
        shell->quickPlayProjectVideo(p);
        EXPECT_EQ(shellPort.alerts, QStringList{c.alert}) << c.projectId.toStdString();
        EXPECT_EQ(shell->quickPlayer(), nullptr);
    }
    EXPECT_TRUE(calls.isEmpty());
}

// Without a quick preview window nothing opens and nothing is said.
TEST_F(QuickPlayerTest, WithoutAQuickPreviewWindowNothingOpens) {
    makeShell();
    shell->quickPlayProjectVideo(a);
    EXPECT_EQ(shell->quickPlayer(), nullptr);
    EXPECT_TRUE(shellPort.alerts.isEmpty());
}

} // namespace
