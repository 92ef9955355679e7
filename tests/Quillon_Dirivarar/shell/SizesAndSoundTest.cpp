// SPDX-License-Identifier: GPL-3.0-or-later
#include "ShellFixture.h"

#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Editor.h"
#include "settings/SettingsKeys_Export.h"
#include "shell/DoneSound.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Checks the shell's font size steps, the refresh of subtitle previews and the sound player. The
// size tests write a start value to the settings, call a step method and read the stored result
// back. The hook notes in refreshes whether a refresh takes in the quick preview too or the
// editors alone. Table sizes cause no refresh, preview sizes one per step, and a style change two,
// timed by the test clock. The sound test needs no shell and runs a small script as its player.
class SizesTest : public ShellTest {
protected:
    SizesTest() {
        ShellHooks hooks;
        hooks.refreshPreviewSubtitles = [this](bool withQuickPreview) {
            refreshes << (withQuickPreview ? "all" : "editors");
        };
        makeShell(hooks);
    }
    QStringList refreshes;
};

TEST_F(SizesTest, TableFontSizesStepAlongTheirLadder) {
    const struct {
        qint64 from;
        bool up;
        // Steps are uneven, 16 to 18 but 34 to 30, and the ends 10 and 100 hold. 17 is not on the
        // ladder and stays put in both directions.
        qint64 to;
    } cases[] = {
        {16, true, 18}, {34, false, 30}, {100, true, 100}, {10, false, 10}, {17, true, 17}, {17, false, 17},
    };
    for (const auto& c : cases) {
        SettingsStore::write(SettingsKey::st_font_size, c.from);
        SettingsStore::write(SettingsKey::st_font_size_tiny, c.from);
        c.up ? shell->increaseSubtitleFontSize() : shell->decreaseSubtitleFontSize();
        c.up ? shell->increaseTinySubtitleFontSize() : shell->decreaseTinySubtitleFontSize();
        EXPECT_EQ(SettingsStore::read(SettingsKey::st_font_size), c.to) << c.from << (c.up ? " up" : " down");
        EXPECT_EQ(SettingsStore::read(SettingsKey::st_font_size_tiny), c.to) << c.from << (c.up ? " up" : " down");
    }
    EXPECT_TRUE(refreshes.isEmpty());
}

TEST_F(SizesTest, PreviewSizesStepAndEveryPreviewIsRefreshed) {
    SettingsStore::write(SettingsKey::embed_st_font_size_fixed, true);
    const struct {
        qint64 from;
        bool up;
        qint64 to;
    } fixed[] = {{60, true, 70}, {100, true, 100}, {10, false, 10}, {65, true, 65}};
    for (const auto& c : fixed) {
        SettingsStore::write(SettingsKey::embed_st_font_size, c.from);
        c.up ? shell->increaseEmbeddedSubtitleFontSize() : shell->decreaseEmbeddedSubtitleFontSize();
        EXPECT_EQ(SettingsStore::read(SettingsKey::embed_st_font_size), c.to) << c.from;
    }
    SettingsStore::write(SettingsKey::embed_st_font_size_fixed, false);
    const struct {
        double from;
        bool up;
        // Unlike a fixed size such as 65, a scale between steps does move: 1.04 down gives 0.9, as
        // from 1.0, and 7.0 down gives 1.9, as from the top value 2.0.
        double to;
    } scaled[] = {{1.0, true, 1.1}, {0.5, false, 0.5}, {1.04, false, 0.9}, {2.0, true, 2.0}, {7.0, false, 1.9}};
    for (const auto& c : scaled) {
        SettingsStore::write(SettingsKey::embed_st_font_scale, c.from);
        c.up ? shell->increaseEmbeddedSubtitleFontSize() : shell->decreaseEmbeddedSubtitleFontSize();
        EXPECT_DOUBLE_EQ(SettingsStore::read(SettingsKey::embed_st_font_scale), c.to) << c.from;
    }
    // Four fixed and five scaled rows make nine: a step that leaves the value as it was still
    // refreshes.
    EXPECT_EQ(refreshes, QStringList(9, "all"));
}

TEST_F(SizesTest, AStyleChangeRefreshesTheEditorsNowAndAgainLater) {
    shell->schedulePreviewSubtitlesRefresh();
    EXPECT_EQ(refreshes, QStringList{"editors"});
    clock.advance(299);
    EXPECT_EQ(refreshes.size(), 1);
    clock.advance(1);
    EXPECT_EQ(refreshes, (QStringList{"editors", "editors"}));
}

TEST(DoneSoundTest, PlaysTheCompleteSoundWhenThePlayerIsInstalledAndIsSilentWithout) {
    QTemporaryDir dir;
    const QString out = dir.filePath("played");
    const QString program = dir.filePath("sound-player");
    QFile script(program);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    // The script appends its arguments to the out file, which proves that it ran. A single quote
    // in the path is closed, escaped and reopened so the shell reads one word.
    script.write(QStringLiteral("#!/bin/sh\necho \"$@\" >> '%1'\n").arg(QString(out).replace(u'\'', QLatin1String("'\\''"))).toUtf8());
    // Linux won't execute a file that is still open for writing, and the text has to be flushed
    // before the first play.
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    DoneSound sound(program);
    EXPECT_TRUE(sound.play());
    EXPECT_TRUE(sound.play()); // the second replaces the first
    // play doesn't wait for the script. Only some output is asked for, since the second call may
    // stop the first before it writes.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFile(out).size() > 0; }, 30000));

    DoneSound missing(dir.filePath("no-such-player"));
    EXPECT_FALSE(missing.play());
    // A failed start must leave nothing behind that would make the next call claim success.
    EXPECT_FALSE(missing.play());
    EXPECT_EQ(appWindowTitle(), "Quillon");
}

} // namespace
