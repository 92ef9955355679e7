// SPDX-License-Identifier: GPL-3.0-or-later
#include "PlayerTestSupport.h"

#include "player/AudioClipPlayHandler.h"

#include <QFile>

using ClipPlaybackTest = PlayerTest;

TEST_F(ClipPlaybackTest, AClipPlaysToItsEndAndCanPlayAgain) {
    const QString clip = media.tone(QStringLiteral("clip_7.wav"), 0.6);
    PlayClipViewModel row(PlayClipPlace::searchResult);
    // The row is kept for both rounds while each round gets a new handler. The second round proves
    // that a finished row can start again.
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(row.canStart());
        AudioClipPlayHandler handler(clip, row, QStringLiteral("null"));
        handler.play();
        EXPECT_EQ(row.state(), PlayClipState::playing);
        EXPECT_TRUE(handler.isPlaying());
        ASSERT_TRUE(waitFor([&] { return row.state() == PlayClipState::finished; }));
        EXPECT_FALSE(handler.isPlaying());
    }
}

TEST_F(ClipPlaybackTest, PlayTogglesPauseAndStopFinishes) {
    PlayClipViewModel row(PlayClipPlace::searchResult);
    // Three seconds long, so the clip cannot reach its end by itself before stop is called.
    AudioClipPlayHandler handler(media.tone(QStringLiteral("clip_8.wav"), 3.0), row, QStringLiteral("null"));
    handler.play();
    // The second call to play pauses the clip, and the third one resumes it.
    handler.play();
    EXPECT_EQ(row.state(), PlayClipState::pause);
    EXPECT_FALSE(row.canStart()) << "a paused clip is resumed by its handler, not started again";
    handler.play();
    EXPECT_EQ(row.state(), PlayClipState::playing);
    // Waits until time really passes, so the stop meets a clip that is playing and not one still
    // starting.
    ASSERT_TRUE(waitFor([&] { return handler.playedSeconds() > 0.1; }));
    handler.stop(); // another row's clip starts
    EXPECT_EQ(row.state(), PlayClipState::finished);
}

TEST_F(ClipPlaybackTest, AnUnreadableClipFailsSoTheRowCanTryAgain) {
    PlayClipViewModel row(PlayClipPlace::searchResult);
    row.setState(PlayClipState::playing); // as the click left it
    // No file is made at this path, so play fails at once and the state is checked without a wait.
    AudioClipPlayHandler handler(media.path(QStringLiteral("missing.wav")), row, QStringLiteral("null"));
    handler.play();
    EXPECT_EQ(row.state(), PlayClipState::error);
    EXPECT_TRUE(row.canStart());
}

TEST_F(ClipPlaybackTest, AClipThatCannotBeDecodedFails) {
    const QString broken = media.path(QStringLiteral("clip_9.wav"));
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The file exists and can be opened, but the repeated byte is no audio format. The error comes
    // only from the decoding, later than play returns, and is waited for.
    file.write(QByteArray(4096, '\x5a'));
    file.close();
    PlayClipViewModel row(PlayClipPlace::searchResult);
    AudioClipPlayHandler handler(broken, row, QStringLiteral("null"));
    handler.play();
    ASSERT_TRUE(waitFor([&] { return row.state() == PlayClipState::error; }));
}
