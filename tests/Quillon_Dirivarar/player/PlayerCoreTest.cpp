// SPDX-License-Identifier: GPL-3.0-or-later
#include "PlayerTestSupport.h"

#include "support/BusyMpvScript.h"

#include "player/MPreference.h"
#include "player/MpvNames.h"
#include "player/MpvReaper.h"
#include "player/PlayerCore.h"

#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Editor.h"
#include "settings/SettingsKeys_Export.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <mpv/client.h>

#include <functional>

namespace {

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

TEST_F(PlayerTest, PreferencesBecomeOptionsAndFollowChanges) {
    PlayerCore& core = pool->firstPlayerCore();
    MPVController& mpv = core.mpv();
    EXPECT_EQ(mpv.getString(MpvName::keepOpen), QStringLiteral("always"));
    EXPECT_EQ(mpv.getString(MpvName::audioSpdif), QString());
    EXPECT_EQ(mpv.getString(MpvName::alang), QString());
    EXPECT_EQ(mpv.getString(MpvName::subCodepage), QStringLiteral("auto"));
    EXPECT_EQ(core.info().subEncoding, QStringLiteral("auto"));
    EXPECT_EQ(mpv.getInt(MpvName::volumeMax), 100);
    EXPECT_EQ(mpv.getString(MpvName::config), QStringLiteral("no"));
    EXPECT_EQ(mpv.getString(MpvName::watchLaterDirectory), watchLater.path());
    EXPECT_TRUE(mpv.mpvVersion().has_value());

    // Both keep-open preferences are watched and re-apply the one option;
    // what mpv holds is read once it has answered the writes.
    SettingsStore::write(MPreference::playlistAutoPlayNext, true);
    ASSERT_TRUE(waitFor([&] { return !mpv.hasPendingWrites(); }));
    EXPECT_EQ(mpv.getString(MpvName::keepOpen), QStringLiteral("yes"));
    SettingsStore::write(MPreference::keepOpenOnFileEnd, false);
    ASSERT_TRUE(waitFor([&] { return !mpv.hasPendingWrites(); }));
    EXPECT_EQ(mpv.getString(MpvName::keepOpen), QStringLiteral("no"));
    SettingsStore::write(MPreference::maxVolume, qint64(130));
    ASSERT_TRUE(waitFor([&] { return !mpv.hasPendingWrites(); }));
    EXPECT_EQ(mpv.getInt(MpvName::volumeMax), 130);
    EXPECT_FALSE(mpv.getFlag("no-such-property"));
}

// Property writes go out without waiting for mpv's core. A read right after
// a write answers what was written, for each type, however many writes are
// still on their way; once mpv has answered them all it holds the last one.
TEST_F(PlayerTest, AReadAfterAWriteSeesItAndMpvEndsWithTheLastWrite) {
    MPVController& mpv = pool->firstPlayerCore().mpv();
    const struct {
        const char* name;
        std::function<void(int round)> write;
        std::function<QVariant()> read;
        std::function<QVariant(int round)> written;
    } cases[] = {
        {MpvName::pause, [&](int round) { mpv.setFlag(MpvName::pause, round % 2 == 1); },
         [&] { return QVariant(mpv.getFlag(MpvName::pause)); }, [](int round) { return QVariant(round % 2 == 1); }},
        {MpvName::volumeMax, [&](int round) { mpv.setInt(MpvName::volumeMax, 100 + round); },
         [&] { return QVariant(mpv.getInt(MpvName::volumeMax)); },
         [](int round) { return QVariant(qint64(100 + round)); }},
        {MpvName::speed, [&](int round) { mpv.setDouble(MpvName::speed, 1 + round / 8.0); },
         [&] { return QVariant(mpv.getDouble(MpvName::speed)); }, [](int round) { return QVariant(1 + round / 8.0); }},
        {MpvName::keepOpen,
         [&](int round) {
             mpv.setString(MpvName::keepOpen, round % 2 ? QStringLiteral("yes") : QStringLiteral("always"));
         },
         [&] { return QVariant(mpv.getString(MpvName::keepOpen).value_or(QString())); },
         [](int round) { return QVariant(round % 2 ? QStringLiteral("yes") : QStringLiteral("always")); }},
    };
    constexpr int rounds = 41;
    for (int round = 0; round < rounds; ++round) {
        for (const auto& c : cases) {
            c.write(round);
            EXPECT_EQ(c.read(), c.written(round)) << c.name << " after write " << round;
        }
    }
    ASSERT_TRUE(waitFor([&] { return !mpv.hasPendingWrites(); }));
    for (const auto& c : cases)
        EXPECT_EQ(c.read(), c.written(rounds - 1)) << c.name << " as mpv holds it";
}

// A write mpv refuses is reported when its answer comes, naming the property,
// and the property keeps its value.
TEST_F(PlayerTest, ARefusedWriteIsReportedWithItsProperty) {
    MPVController& mpv = pool->firstPlayerCore().mpv();
    const QString version = mpv.getString(MpvName::mpvVersion).value_or(QString());
    const struct {
        const char* name;
        std::function<void()> write;
    } cases[] = {
        {"no-such-property", [&] { mpv.setDouble("no-such-property", 1.0); }},
        {MpvName::mpvVersion, [&] { mpv.setString(MpvName::mpvVersion, QStringLiteral("mpv 9.9")); }}, // read-only
        {MpvName::keepOpen, [&] { mpv.setString(MpvName::keepOpen, QStringLiteral("sometimes")); }},   // no such value
    };
    for (const auto& c : cases) {
        testing::internal::CaptureStdout();
        c.write();
        const bool answered = waitFor([&] { return !mpv.hasPendingWrites(); });
        QCoreApplication::sendPostedEvents(); // the report is printed on the main thread
        const QString printed = QString::fromStdString(testing::internal::GetCapturedStdout());
        ASSERT_TRUE(answered) << c.name;
        EXPECT_TRUE(printed.contains(QStringLiteral("mpv API error")) &&
                    printed.contains(QStringLiteral("Property: ") + QLatin1String(c.name)))
            << c.name << ": " << printed.toStdString();
    }
    EXPECT_EQ(mpv.getString(MpvName::mpvVersion), version);
    EXPECT_EQ(mpv.getString(MpvName::keepOpen), QStringLiteral("always"));
}

TEST_F(PlayerTest, PassThroughAudioListsTheChosenFormatsInOrder) {
    SettingsStore::write(MPreference::spdifAC3, true);
    SettingsStore::write(MPreference::spdifDTS, true);
    SettingsStore::write(MPreference::spdifDTSHD, true);
    SettingsStore::write(MPreference::audioDevice, QStringLiteral("gone/device"));
    PlayerCore& core = pool->firstPlayerCore();
    EXPECT_EQ(core.mpv().getString(MpvName::audioSpdif), QStringLiteral("ac3,dts,dts-hd"));
    EXPECT_EQ(core.mpv().getString(MpvName::audioDevice), QStringLiteral("auto")) << "a missing device falls back";
}

TEST_F(PlayerTest, OpensSeeksPausesAndReadsTracks) {
    const QString file = media.videoWithTwoAudioStreams();
    PlayerCore& core = pool->firstPlayerCore();
    ASSERT_TRUE(openAndWait(core, file));
    PlaybackInfo& info = core.info();
    EXPECT_FALSE(info.isIdle);
    EXPECT_FALSE(core.isStopped);
    EXPECT_EQ(info.currentURL(), QUrl::fromLocalFile(file));
    EXPECT_EQ(info.mpvMd5()->size(), 32);
    EXPECT_EQ(info.videoWidth, 160);
    EXPECT_EQ(info.videoHeight, 120);
    EXPECT_NEAR(info.videoDuration->second(), 4.0, 0.2);
    ASSERT_TRUE(waitFor([&] { return info.isPaused; })) << "pauseWhenOpen keeps a new file paused";

    EXPECT_EQ(info.videoTracks.size(), 1);
    ASSERT_EQ(info.audioTracks.size(), 2);
    EXPECT_EQ(info.subTracks.size(), 1);
    EXPECT_EQ(info.audioTracks.at(1)->lang, QStringLiteral("fre"));
    EXPECT_EQ(info.audioTracks.at(1)->demuxChannelCount, 2);
    EXPECT_EQ(info.aid, 1);
    EXPECT_EQ(info.vid, 1);
    EXPECT_EQ(core.currentMediaIsAudio, PlayerCore::CurrentMediaIsAudioStatus::notAudio);

    core.seekToSeconds(2.5);
    ASSERT_TRUE(waitFor([&] { return std::abs(core.mpv().getDouble(MpvName::timePos) - 2.5) < 0.05; }));
    core.syncUI(PlayerCore::SyncUIOption::time);
    EXPECT_NEAR(info.videoPosition->second(), 2.5, 0.05);

    core.togglePause();
    ASSERT_TRUE(waitFor([&] { return !info.isPaused; }));
    EXPECT_TRUE(core.isSyncTimerActive()) << "the play-time timer runs while playing";
    EXPECT_TRUE(sleepPreventer->preventedSleep());
    core.togglePause();
    ASSERT_TRUE(waitFor([&] { return info.isPaused; }));
    EXPECT_FALSE(core.isSyncTimerActive());
    EXPECT_FALSE(sleepPreventer->preventedSleep());
}

// A sound output that cannot open (no device, no sound server): the media
// still loads with its audio track and plays, silently.
TEST_F(PlayerTest, AudioPlaysOnWithoutASoundDevice) {
    MpvLaunchOptions options = launchOptions();
    options.ao = QStringLiteral("jack"); // no server runs here, so it cannot open
    PlayerPool soundless(options, *sleepPreventer);
    PlayerCore& core = soundless.firstPlayerCore();
    ASSERT_TRUE(openAndWait(core, media.tone(QStringLiteral("speech.wav"), 3.0)));
    EXPECT_EQ(core.info().audioTracks.size(), 1);
    core.togglePause();
    ASSERT_TRUE(waitFor([&] { return core.mpv().getDouble(MpvName::timePos) > 0.3; }, 30000)) << "the time moves on";
}

TEST_F(PlayerTest, PercentSeeksStayInsideTheFileAndPlayAgainFromTheStartAtItsEnd) {
    PlayerCore& core = pool->firstPlayerCore();
    ASSERT_TRUE(openAndWait(core, media.tone(QStringLiteral("tone.wav"), 2.0)));
    EXPECT_EQ(core.currentMediaIsAudio, PlayerCore::CurrentMediaIsAudioStatus::isAudio);
    core.seekToPercent(150, true); // clamped below 100: mpv stays on the file (keep-open)
    ASSERT_TRUE(waitFor([&] { return core.mpv().getFlag(MpvName::eofReached); }));
    ASSERT_TRUE(waitFor([&] { return core.info().isPaused; }));
    EXPECT_FALSE(core.info().isIdle);

    core.togglePause(); // at the end: back to the start, then play
    ASSERT_TRUE(waitFor([&] { return !core.info().isPaused; }));
    EXPECT_LT(core.mpv().getDouble(MpvName::timePos), 1.0);
}

TEST_F(PlayerTest, AFileThatEndsLeavesThePlayerStopped) {
    SettingsStore::write(MPreference::playlistAutoPlayNext, true);
    SettingsStore::write(MPreference::keepOpenOnFileEnd, false);
    SettingsStore::write(MPreference::pauseWhenOpen, false);
    PlayerCore& core = pool->firstPlayerCore();
    ASSERT_TRUE(openAndWait(core, media.tone(QStringLiteral("short.wav"), 0.5)));
    ASSERT_TRUE(waitFor([&] { return core.info().isIdle && core.isStopped; }));
    EXPECT_FALSE(core.mpv().fileLoaded);
    EXPECT_FALSE(sleepPreventer->preventedSleep());
}

TEST_F(PlayerTest, ABrokenFileFailsClearlyAndTheFallbackIsTriedOnce) {
    const QString broken = media.path(QStringLiteral("broken.mp4"));
    writeFile(broken, QByteArray("this is not a media file", 24).repeated(40));
    PlayerCore& core = pool->firstPlayerCore();
    QStringList failures;
    QObject::connect(&core, &PlayerCore::failedToOpen, [&](const QUrl& url, const QString& reason) {
        failures << url.fileName() + QStringLiteral(": ") + reason;
    });

    core.open(QUrl::fromLocalFile(broken));
    ASSERT_TRUE(waitFor([&] { return !failures.isEmpty(); }));
    EXPECT_EQ(failures, QStringList{QStringLiteral("broken.mp4: unrecognized file format")});
    EXPECT_FALSE(core.info().fileLoading);
    EXPECT_TRUE(core.isStopped);
    EXPECT_FALSE(core.info().currentURL().has_value());
    EXPECT_FALSE(core.mpv().fileLoaded);

    const QString good = media.tone(QStringLiteral("good.wav"), 1.0);
    core.open(QUrl::fromLocalFile(broken), QUrl::fromLocalFile(good));
    ASSERT_TRUE(waitFor([&] { return core.mpv().fileLoaded; }));
    EXPECT_EQ(failures.size(), 1) << "a working fallback is no failure";
    EXPECT_TRUE(core.isTryFallbackMediaURL);
    EXPECT_EQ(core.info().currentURL(), QUrl::fromLocalFile(good));

    // A failing fallback is not retried.
    core.open(QUrl::fromLocalFile(broken), QUrl::fromLocalFile(broken));
    ASSERT_TRUE(waitFor([&] { return failures.size() == 2; }));
    EXPECT_TRUE(core.isTryFallbackMediaURL);
    EXPECT_FALSE(core.fallbackMediaURL.has_value());
}

TEST_F(PlayerTest, StopWritesTheWatchLaterStateAndShutdownCompletes) {
    PlayerCore& core = pool->firstPlayerCore();
    ASSERT_TRUE(openAndWait(core, media.tone(QStringLiteral("tone.wav"), 2.0)));
    core.stop();
    ASSERT_TRUE(waitFor([&] { return core.isStopped && !core.isStopping; }));
    ASSERT_TRUE(waitFor([&] { return !QDir(watchLater.path()).isEmpty(QDir::Files); }));

    core.stop(); // a stopped core sends nothing
    EXPECT_TRUE(core.isStopped);

    bool completed = false;
    QObject::connect(&core, &PlayerCore::shutdownComplete, [&] { completed = true; });
    core.shutdown();
    core.shutdown(); // ignored
    ASSERT_TRUE(waitFor([&] { return completed; }));
    EXPECT_TRUE(core.isShutdown);
    EXPECT_EQ(core.mpv().handle(), nullptr);
    EXPECT_FALSE(core.isDead);
    EXPECT_EQ(pool->playerCores().size(), 1) << "a core shut down on request stays listed";
    EXPECT_EQ(core.mpv().getInt(MpvName::volume), 0) << "a shut-down core answers nothing";
}

TEST_F(PlayerTest, TerminationStopsThenShutsDownEveryPlayingCore) {
    PlayerCore& first = pool->firstPlayerCore();
    PlayerCore& second = pool->newPlayerCore();
    ASSERT_TRUE(openAndWait(first, media.tone(QStringLiteral("a.wav"), 2.0)));
    ASSERT_TRUE(openAndWait(second, media.tone(QStringLiteral("b.wav"), 2.0)));
    EXPECT_EQ(second.label(), QStringLiteral("1"));
    pool->stopAllForTermination();
    ASSERT_TRUE(waitFor([&] { return pool->allShutdown(); }));
}

// An mpv kept busy ends no handle (BusyMpvScript: a script of its own that
// answers nothing, as mpv's core did when it stayed in its subtitle-reading
// loop). The pool torn down, as the program's quit tears it down, after the
// quit's stop and shutdown or with the media still open, still returns,
// leaving that mpv to end by itself; once the script lets go, it ends.
TEST_F(PlayerTest, APoolTornDownWhileMpvIsBusyStillEndsAndItsMpvEndsLater) {
    const struct {
        const char* what;
        bool stoppedForTheQuit;
    } cases[] = {
        {"after the quit's stop and shutdown", true},
        {"with the media still open", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (!pool)
            pool = std::make_unique<PlayerPool>(launchOptions(), *sleepPreventer);
        BusyMpvScript busy(media.path(QString()));
        ASSERT_TRUE(busy.isMade());
        PlayerCore& core = pool->firstPlayerCore();
        ASSERT_TRUE(openAndWait(core, media.tone(QStringLiteral("Zoë's tone.wav"), 2.0)));
        core.mpv().command("load-script", {busy.path()});
        ASSERT_TRUE(waitFor([&] { return busy.hasStarted(); }, 60000)) << "the script did not start";
        if (c.stoppedForTheQuit) {
            pool->stopAllForTermination();
            ASSERT_TRUE(waitFor([&] { return pool->allShutdown(); }, 60000));
        }
        pool.reset(); // returns, the hang limit its only clock
        EXPECT_FALSE(MpvReaper::waitForAll(0)) << "the busy mpv had ended already";
        ASSERT_TRUE(busy.release());
        EXPECT_TRUE(MpvReaper::waitForAll(60000)) << "mpv did not end once the script let go";
    }
}

// Every mpv handle the program makes (a player core's, a clip's) ends through
// the reaper, which no busy mpv holds: no other source ends one itself.
TEST(MpvHandles, EachEndsThroughTheReaper) {
    const QString root = QStringLiteral(QUILLON_SOURCE_DIR "/");
    static const QRegularExpression ending(QStringLiteral("\\bmpv_(terminate_destroy|destroy|detach_destroy)\\s*\\("));
    QStringList enders;
    bool readTheReaper = false;
    for (const char* folder : {"Quillon_Dirivarar", "Platform", "VelkKit", "Scrivel", "Lanternet"}) {
        QDirIterator it(root + QLatin1String(folder), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
            if (!QString::fromUtf8(file.readAll()).contains(ending))
                continue;
            if (path.endsWith(QLatin1String("player/MpvReaper.cpp")))
                readTheReaper = true;
            else
                enders << path.mid(root.size());
        }
    }
    EXPECT_TRUE(readTheReaper) << "the walk did not find the reaper's own call";
    EXPECT_TRUE(enders.isEmpty()) << enders.join(u' ').toStdString();
}

TEST_F(PlayerTest, ACoreWhoseMpvEndsByItselfLeavesThePoolAndTheProgramGoesOn) {
    PlayerCore& core = pool->firstPlayerCore();
    ASSERT_TRUE(openAndWait(core, media.tone(QStringLiteral("tone.wav"), 2.0)));
    // mpv quits without the core asking.
    const char* quit[] = {MpvName::quit, nullptr};
    mpv_command_async(core.mpv().handle(), 0, quit);
    ASSERT_TRUE(waitFor([&] { return core.isDead; }));
    EXPECT_TRUE(core.isShutdown);
    EXPECT_EQ(core.mpv().handle(), nullptr);
    EXPECT_TRUE(pool->playerCores().isEmpty());

    PlayerCore& next = pool->idleOrNewCore();
    EXPECT_NE(&next, &core);
    EXPECT_TRUE(openAndWait(next, media.tone(QStringLiteral("next.wav"), 1.0)));
}

TEST_F(PlayerTest, PreviewSubtitlesAreAddedOnceThenReloadedByTheirFileName) {
    PlayerCore& core = pool->firstPlayerCore();
    ASSERT_TRUE(openAndWait(core, media.videoWithTwoAudioStreams()));
    const QString preview = media.path(QStringLiteral("sub1.srt"));
    writeFile(preview, "1\n00:00:00,000 --> 00:00:02,000\nfirst\n");

    core.loadSubtitleFile(QUrl::fromLocalFile(preview), MPVTrack::TrackType::sub);
    ASSERT_TRUE(waitFor([&] { return core.info().subTracks.size() == 2; }));
    core.loadSubtitleFile(QUrl::fromLocalFile(preview), MPVTrack::TrackType::sub);
    for (int i = 0; i < 20; ++i)
        waitFor([] { return false; }, 10);
    EXPECT_EQ(core.info().subTracks.size(), 2) << "the second load reloads the track it added";

    // The media's own subtitle is selected; a reload still finds the preview.
    core.mpv().setInt(MpvName::sid, 1);
    core.readSelectedTracks();
    writeFile(preview, "1\n00:00:00,000 --> 00:00:02,000\nedited\n");
    core.reloadProjectSubtitles();
    // The reload replaces the track; the style change below must see the new one.
    ASSERT_TRUE(waitFor([&] { return !core.mpv().hasPendingCommands() && core.info().subTracks.size() == 2; }));

    // A change of the preview style removes the subtitle tracks mpv can
    // remove (the added files; a track inside the media stays) and clears
    // both selections.
    SettingsStore::write(SettingsKey::previewer_subtitle_style, PreviewerSubtitleStyle::ass);
    core.refreshSubtitleStyle();
    EXPECT_EQ(core.info().sid, 0);
    EXPECT_EQ(core.info().secondSid, 0);
    ASSERT_TRUE(waitFor([&] { return core.info().subTracks.size() == 1; }));
    EXPECT_FALSE(core.info().subTracks.first()->isExternal);
}

TEST_F(PlayerTest, SubtitleStyleReachesMpv) {
    SettingsStore::write(SettingsKey::embed_st_font_size_fixed, true);
    SettingsStore::write(SettingsKey::embed_st_font_size, qint64(42));
    SettingsStore::write(SettingsKey::embed_st_font_color, QColor(255, 0, 0));
    SettingsStore::write(SettingsKey::embed_st_marginy, qint64(33));
    PlayerCore& core = pool->firstPlayerCore();
    core.setupAssSubtitleStyle();
    ASSERT_TRUE(waitFor([&] { return !core.mpv().hasPendingWrites(); })) << "mpv answers the writes";
    EXPECT_EQ(core.mpv().getDouble(MpvName::optSubFontSize), 42.0);
    EXPECT_EQ(core.mpv().getString(MpvName::optSubColor), QStringLiteral("#FFFF0000"));
    EXPECT_EQ(core.mpv().getInt(MpvName::optSubMarginY), 33);
    // The default clear background reaches mpv fully transparent.
    EXPECT_EQ(core.mpv().getString(MpvName::optSubBackColor), QStringLiteral("#00000000"));
}

TEST_F(PlayerTest, OneInhibitionWhileAnyCorePlays) {
    SettingsStore::write(MPreference::pauseWhenOpen, false);
    PlayerCore& first = pool->firstPlayerCore();
    PlayerCore& second = pool->newPlayerCore();
    ASSERT_TRUE(openAndWait(first, media.videoWithTwoAudioStreams(QStringLiteral("a.mp4"))));
    ASSERT_TRUE(openAndWait(second, media.videoWithTwoAudioStreams(QStringLiteral("b.mp4"))));
    ASSERT_TRUE(waitFor([&] { return !first.info().isPaused && !second.info().isPaused; }));
    EXPECT_EQ(inhibitor.prevents - inhibitor.allows, 1) << "one inhibition held for both";

    first.togglePause();
    ASSERT_TRUE(waitFor([&] { return first.info().isPaused; }));
    EXPECT_TRUE(sleepPreventer->preventedSleep()) << "the second core still plays";
    second.togglePause();
    ASSERT_TRUE(waitFor([&] { return second.info().isPaused; }));
    EXPECT_FALSE(sleepPreventer->preventedSleep());
    EXPECT_EQ(inhibitor.prevents, inhibitor.allows);
}

// Sound alone leaves the display to the desktop, whatever plays.
TEST_F(PlayerTest, PlayingAudioTakesNoInhibition) {
    SettingsStore::write(MPreference::pauseWhenOpen, false);
    PlayerCore& core = pool->firstPlayerCore();
    ASSERT_TRUE(openAndWait(core, media.tone(QStringLiteral("speech.wav"), 3.0)));
    ASSERT_TRUE(waitFor([&] { return !core.info().isPaused && core.mpv().getDouble(MpvName::timePos) > 0.2; }));
    EXPECT_EQ(core.currentMediaIsAudio, PlayerCore::CurrentMediaIsAudioStatus::isAudio);
    EXPECT_EQ(inhibitor.prevents, 0);
    EXPECT_FALSE(sleepPreventer->preventedSleep());
}

// No inhibitor on the desktop (no session bus, no service) is logged once and
// never alerts; an inhibitor that is there and refuses alerts once.
TEST_F(PlayerTest, AMissingInhibitorIsLoggedOnceAndNeverAlerts) {
    for (const int code : {SleepPreventer::kNoSessionBus, SleepPreventer::kNoInhibitor}) {
        SleepPreventer::Backend missing;
        missing.prevent = [code](const QString&, int& failure) -> std::optional<quint32> {
            failure = code;
            return std::nullopt;
        };
        missing.allow = [](quint32) { return true; };
        SleepPreventer preventer(missing);
        int alerts = 0;
        QObject::connect(&preventer, &SleepPreventer::cannotPrevent, [&](int) { ++alerts; });
        preventer.preventSleep();
        preventer.preventSleep();
        waitFor([] { return false; }, 50);
        EXPECT_EQ(alerts, 0) << code;
        EXPECT_TRUE(preventer.missingLogged()) << code;
        EXPECT_FALSE(preventer.alertShown()) << code;
        EXPECT_FALSE(preventer.preventedSleep()) << code;
    }
}

TEST_F(PlayerTest, ARefusedInhibitionAlertsOncePerRun) {
    inhibitor.refuse = true;
    int alerts = 0;
    QObject::connect(sleepPreventer.get(), &SleepPreventer::cannotPrevent, [&](int code) {
        ++alerts;
        EXPECT_EQ(code, -7);
    });
    sleepPreventer->preventSleep();
    sleepPreventer->preventSleep();
    waitFor([] { return false; }, 50);
    EXPECT_EQ(alerts, 1);
    EXPECT_FALSE(sleepPreventer->preventedSleep());
}

TEST_F(PlayerTest, AFreshRecordIsIdleAndItsDigestFollowsTheAddress) {
    PlaybackInfo& info = pool->firstPlayerCore().info();
    EXPECT_TRUE(info.isIdle);
    EXPECT_FALSE(info.fileLoading);
    EXPECT_FALSE(info.isPaused);
    EXPECT_TRUE(info.audioTracks.isEmpty() && info.videoTracks.isEmpty() && info.subTracks.isEmpty());
    EXPECT_FALSE(info.aid || info.sid || info.vid || info.secondSid);

    info.setCurrentURL(QUrl::fromLocalFile(QStringLiteral("/media/a b.mp4")));
    const QString digest = *info.mpvMd5();
    EXPECT_EQ(digest, QString::fromLatin1(QCryptographicHash::hash("/media/a b.mp4", QCryptographicHash::Md5).toHex()));
    info.setCurrentURL(std::nullopt);
    EXPECT_FALSE(info.mpvMd5().has_value());
    info.setCurrentURL(QUrl::fromLocalFile(QStringLiteral("/media/a b.mp4")));
    EXPECT_EQ(info.mpvMd5(), digest);
}

// Once the media has played (its sound output holding audio of the time
// before the pause), an exact seek still lands on the asked time: the position
// the player reports is the frame at that time, not one sound buffer before,
// whether the picture or the sound sets the clock (the video track off).
TEST_F(PlayerTest, ASeekAfterPlayingLandsOnTheAskedTime) {
    for (const bool picture : {true, false}) {
        SCOPED_TRACE(picture ? "the picture sets the clock" : "the sound sets the clock");
        PlayerCore& core = pool->firstPlayerCore();
        ASSERT_TRUE(openAndWait(core, cameraLikeVideo()));
        PlaybackInfo& info = core.info();
        ASSERT_TRUE(waitFor([&] { return info.isPaused; }));
        if (!picture)
            core.mpv().setString(MpvName::vid, QStringLiteral("no"));

        for (const double target : {10.0, 34.01, 32.21}) {
            core.togglePause();
            const double from = core.mpv().getDouble(MpvName::timePos);
            ASSERT_TRUE(waitFor([&] { return core.mpv().getDouble(MpvName::timePos) > from + 0.5; }, 30000));
            core.togglePause();
            ASSERT_TRUE(waitFor([&] { return info.isPaused; }));

            core.seekToSeconds(target);
            ASSERT_TRUE(waitFor(
                [&] { return !info.isSeeking && std::abs(core.mpv().getDouble(MpvName::timePos) - target) < 0.5; }));
            QElapsedTimer settle; // the seek's end event handled too
            settle.start();
            (void)waitFor([&] { return settle.elapsed() > 100; });
            core.syncUI(PlayerCore::SyncUIOption::time);
            EXPECT_NEAR(info.videoPosition->second(), target, kCameraLikeFrame + 1e-6) << "seeking to " << target;
        }
    }
}

// A camera's video in an MPEG transport stream whose times start at 10 s, as
// broadcast recorders write them: an exact seek shows the frame at the asked
// time, not the key frame after it (the camera's are 8.3 s apart), as in an
// MP4 of the same picture.
TEST_F(PlayerTest, AnExactSeekInATransportStreamShowsTheFrameAtTheAskedTime) {
    const QString ts = media.make(QStringLiteral("camera from ten.ts"),
                                  {"-i", cameraLikeVideo(), "-c", "copy", "-output_ts_offset", "10", "-f", "mpegts"});
    ASSERT_FALSE(ts.isEmpty());
    // A key frame every second, as a broadcast or a phone makes them.
    const QString shortGroups = media.make(QStringLiteral("short groups from ten.ts"),
                                           {"-i", cameraLikeVideo(), "-c:v", "libx264", "-preset", "ultrafast", "-g",
                                            "30", "-c:a", "copy", "-output_ts_offset", "10", "-f", "mpegts"});
    ASSERT_FALSE(shortGroups.isEmpty());
    const struct {
        QString file;
        // How far before the target mpv reads (seconds): none asked for an
        // MP4, which is sought by its index; a transport stream's longest
        // group of pictures and a second, not a fixed 10 s for every file.
        double lead;
    } cases[] = {{cameraLikeVideo(), 0}, {ts, 250 * kCameraLikeFrame + 1}, {shortGroups, 30 * kCameraLikeFrame + 1}};
    for (const auto& [file, lead] : cases) {
        SCOPED_TRACE(file.toStdString());
        PlayerCore& core = pool->firstPlayerCore();
        ASSERT_TRUE(openAndWait(core, file));
        PlaybackInfo& info = core.info();
        ASSERT_TRUE(waitFor([&] { return info.isPaused; }));
        EXPECT_NEAR(core.mpv().getDouble("hr-seek-demuxer-offset"), lead, 0.01);
        // Between key frames, forward and back again.
        for (const double target : {5.0, 20.0, 12.5, 40.1}) {
            core.seekToSeconds(target);
            ASSERT_TRUE(waitFor([&] {
                return !info.isSeeking && std::abs(core.mpv().getDouble(MpvName::timePos) - target) < 1.0;
            })) << "seeking to "
                << target << " shows " << core.mpv().getDouble(MpvName::timePos);
            EXPECT_NEAR(core.mpv().getDouble(MpvName::timePos), target, kCameraLikeFrame + 1e-6)
                << "seeking to " << target;
        }
    }
}

// A pooled core starts mpv when it is first used: made and let go unused (an
// editor of a subtitle file's project that never got a video), it stops and
// shuts down without starting, and the pool's termination waits for nothing.
TEST_F(PlayerTest, ACoreStartsMpvOnItsFirstUseOnly) {
    PlayerCore& unused = pool->firstPlayerCore();
    EXPECT_TRUE(unused.mpv().isStartPending());
    unused.stop();
    EXPECT_TRUE(unused.isStopped);
    EXPECT_TRUE(unused.mpv().isStartPending()) << "stopping starts nothing";

    // The first property read starts it, with the launch's options.
    PlayerCore& used = pool->newPlayerCore();
    EXPECT_TRUE(used.mpv().isStartPending());
    EXPECT_EQ(used.mpv().getString(MpvName::config), QStringLiteral("no"));
    EXPECT_FALSE(used.mpv().isStartPending());
    EXPECT_TRUE(used.mpv().mpvVersion().has_value());
    ASSERT_TRUE(openAndWait(used, media.tone(QStringLiteral("first-use.wav"), 1.0)));

    pool->stopAllForTermination();
    ASSERT_TRUE(waitFor([&] { return pool->allShutdown(); }));
    EXPECT_EQ(unused.mpv().handle(), nullptr) << "shut down unused, it never starts";
    EXPECT_EQ(used.mpv().handle(), nullptr);
}

// A refused start-up option is reported while the program runs; a core asked
// for once the termination began (a view the teardown makes) ends with the
// others without starting mpv, so no option goes to an mpv and no refusal is
// reported while the program ends.
TEST_F(PlayerTest, ACoreAskedForDuringTheTerminationStartsNoMpvAndReportsNothing) {
    QStringList refusals;
    QObject::connect(pool.get(), &PlayerPool::optionFailed, [&](const QString& text) { refusals << text; });
    SettingsStore::write(MPreference::maxVolume, qint64(5)); // below what mpv takes
    PlayerCore& running = pool->firstPlayerCore();
    ASSERT_TRUE(openAndWait(running, media.tone(QStringLiteral("running.wav"), 1.0)));
    ASSERT_EQ(refusals.size(), 1);
    EXPECT_TRUE(refusals.first().contains(QLatin1String(MpvName::volumeMax))) << refusals.first().toStdString();

    pool->stopAllForTermination();
    ASSERT_TRUE(waitFor([&] { return pool->allShutdown(); }));
    PlayerCore& late = pool->newPlayerCore();
    EXPECT_EQ(late.mpv().getString(MpvName::config), std::nullopt);
    EXPECT_EQ(late.mpv().handle(), nullptr) << "it never starts";
    late.mpv().setDouble(MpvName::speed, 2.0); // a late view's setting goes nowhere
    ASSERT_TRUE(waitFor([&] { return pool->allShutdown(); }));
    EXPECT_TRUE(late.isShutdown);
    EXPECT_EQ(refusals.size(), 1) << "nothing is reported while the program ends";
}

// Without a PipeWire server to answer, mpv is not sent to its PipeWire output
// at all (libmpv's can deadlock while it fails to connect); with one, or with
// a server named outright, mpv keeps its own order.
TEST(SoundOutputsTest, PipeWireIsTriedOnlyWhereItsServerIsThere) {
    if (QFileInfo::exists(QStringLiteral("/run/pipewire/pipewire-0")))
        GTEST_SKIP() << "this machine runs a system-wide PipeWire";
    QTemporaryDir empty, serving;
    writeFile(QDir(serving.path()).filePath(QStringLiteral("pipewire-0")), {});
    const struct {
        const char* name;
        QString value;
        QString outputs;
    } cases[] = {
        {nullptr, {}, QStringLiteral("pulse,alsa,jack")},
        {"XDG_RUNTIME_DIR", empty.path(), QStringLiteral("pulse,alsa,jack")},
        {"XDG_RUNTIME_DIR", serving.path(), QString()},
        {"PIPEWIRE_RUNTIME_DIR", serving.path(), QString()},
        {"PIPEWIRE_REMOTE", QStringLiteral("elsewhere"), QString()},
    };
    for (const auto& c : cases) {
        QProcessEnvironment environment;
        if (c.name)
            environment.insert(QString::fromLatin1(c.name), c.value);
        EXPECT_EQ(MPVController::soundOutputs(environment), c.outputs) << (c.name ? c.name : "nothing set");
    }
}

TEST_F(PlayerTest, APlayerOfTheLaunchLeavesOutPipeWireWhereNoServerRuns) {
    if (MPVController::soundOutputs(QProcessEnvironment::systemEnvironment()).isEmpty())
        GTEST_SKIP() << "a PipeWire server answers here";
    MpvLaunchOptions options = launchOptions();
    options.ao.clear(); // the launch's own choice
    PlayerPool launched(options, *sleepPreventer);
    EXPECT_EQ(launched.firstPlayerCore().mpv().getString(MpvName::ao), QStringLiteral("pulse,alsa,jack"));
}

// At any speed but 1 a tempo filter keeps the pitch. The one mpv picks itself
// wrote past its buffers up to 0.36 when the sound ended at such a speed (a
// clip of many channels shorter than the filter's window shows it at once):
// the player's thread, then the program, died. The player names the older
// filter there and plays such a clip to its end again and again.
TEST_F(PlayerTest, AShortClipPlayedToItsEndAtOtherSpeedsLeavesThePlayerWhole) {
    PlayerCore& core = pool->firstPlayerCore();
    ASSERT_TRUE(openAndWait(core, media.tone(QStringLiteral("blip of eight channels.wav"), 0.0001, 44100, 8)));
    const double speeds[] = {2.0, 0.5, 4.0, 0.1, 1.25};
    for (int round = 0; round < 20; ++round) {
        core.mpv().setDouble(MpvName::speed, speeds[round % 5]);
        core.mpv().setFlag(MpvName::pause, false);
        (void)waitFor([&] { return core.mpv().getFlag(MpvName::eofReached); }, 500 + 100 * (round % 5));
        core.mpv().setDouble(MpvName::speed, speeds[(round + 2) % 5]);
        core.seekToSeconds(0);
    }
    ASSERT_TRUE(core.mpv().mpvVersion().has_value());
    if (MPVController::usesOlderTempoFilter(*core.mpv().mpvVersion())) {
        const QString filters = core.mpv().getString(MpvName::af).value_or(QString());
        EXPECT_TRUE(filters.contains(QLatin1String("scaletempo"))) << filters.toStdString();
    }
    core.mpv().setFlag(MpvName::pause, false);
    EXPECT_TRUE(waitFor([&] { return core.mpv().getFlag(MpvName::eofReached); })) << "the player still plays";
}

TEST(MPVControllerTest, TheOlderTempoFilterServesMpvBefore037AndUnreadVersions) {
    const struct {
        const char* version;
        bool older;
    } cases[] = {
        {"mpv 0.35.1", true},
        {"mpv v0.36.0", true},
        {"mpv 0.34.1-dirty", true},
        {"mpv 0.37.0", false},
        {"mpv v0.38.0-590-gd36f72eb63-dirty", false},
        {"mpv 1.0.0", false},
        {"", true},
        {"mpv git-unknown", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MPVController::usesOlderTempoFilter(QString::fromLatin1(c.version)), c.older) << c.version;
}
