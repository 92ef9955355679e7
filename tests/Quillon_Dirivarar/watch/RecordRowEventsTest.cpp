// SPDX-License-Identifier: GPL-3.0-or-later
// The handlers after each live row, against a recording view model of the
// test's own.
#include "Quillon_Dirivarar/pipeline/PipelineFixture.h"

#include "data/RFile.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Live.h"
#include "watch/RecordRowEvents.h"

namespace {

// Stands in for the recording window: the public fields are the answers a test sets up, and the
// lists and counters take down what the handlers asked for. Only the project comes from the real
// store, so the handlers see changes made there.
class FakeRecording : public RecordRowHost {
public:
    QString projectId;
    bool autoScroll = false;
    std::optional<double> start;
    std::optional<qint64> fileId;
    double now = 0;
    RecordWinMode mode = RecordWinMode::normal;
    bool mini = false;
    QList<RSubtitle> tinyRows;
    int unreads = 0;
    int tinyScrolls = 0;
    bool editor = true;
    bool translator = true;
    QList<qint64> scrolledTo;
    QList<qint64> translated;
    QStringList monitored; // text + "|" + (translation? "t" : "s")

    // Read from the store at each call, so a switch changed between two rows takes effect at the
    // next one. projectId must name a stored project, because the result is dereferenced
    // unchecked.
    RProject recordProject() const override { return *ObjectStore::object<RProject>(projectId); }
    bool projectRecordAutoScroll() const override { return autoScroll; }
    std::optional<double> startTime() const override { return start; }
    std::optional<qint64> currentStreamFileId() const override { return fileId; }
    double currentTime() const override { return now; }
    RecordWinMode winMode() const override { return mode; }
    bool miniMode() const override { return mini; }
    void appendTinyViewSessionRow(const RSubtitle& row) override { tinyRows << row; }
    void addMiniModeUnread() override { ++unreads; }
    void toggleTinyViewScrollMark() override { ++tinyScrolls; }
    bool hasEditor() const override { return editor; }
    void selectAndScrollTo(const RSubtitle& row) override { scrolledTo << row.id; }
    bool canTranslateSilently() const override { return editor && translator; }
    // Translations end later, when the test says so.
    QList<std::function<void()>> pendingTranslations;
    // The request is noted at once, but done is kept back until finishTranslations. The closure
    // copies the row, since the list passed in need not live that long.
    void translateRowsSilently(const QList<RSubtitle>& rows, std::function<void(const RSubtitle&)> done) override {
        for (const RSubtitle& r : rows) {
            translated << r.id;
            pendingTranslations << [done, r] { done(r); };
        }
    }
    void finishTranslations() {
        // The list is emptied before the callbacks run, so a callback that asks for another
        // translation adds to the new list and does not change the one being walked through.
        for (const auto& finish : std::exchange(pendingTranslations, {}))
            finish();
    }
    // Each entry is the text and its kind, such as two|s for the spoken text and two|t for its
    // translation. The last argument is not recorded.
    void handleMonitorResult(const RSubtitle& row, bool translatedText, bool) override {
        monitored << row.text + (translatedText ? "|t" : "|s");
    }
    // Runs the work immediately, so the tests can check the result right after the call, without
    // an event loop.
    void onMain(std::function<void()> work) override { work(); }
};

// Stores one project named live and points the host at it; the rows added here belong to it too.
// The handlers are built on a reference to the host, so host has to stay declared before events.
class RecordRowEventsTest : public PipelineTest {
protected:
    RecordRowEventsTest() {
        RProject p;
        p.projectId = QStringLiteral("live");
        p.recordAutoScroll = true;
        ObjectStore::write([&](WriteTxn& t) { t.put(p); });
        host.projectId = p.projectId;
    }
    RSubtitle addRow(const QString& text, qint64 t0, qint64 t1) {
        RSubtitle row;
        row.projectId = QStringLiteral("live");
        row.text = text;
        row.t0 = t0;
        row.t1 = t1;
        // The id exists only after the store has added the row, and it is put into the copy
        // returned here, which the handlers need to find the row again.
        ObjectStore::write([&](WriteTxn& t) { row.id = t.add(row); });
        return row;
    }
    static RSubtitle stored(qint64 id) { return *ObjectStore::object<RSubtitle>(id); }

    FakeRecording host;
    RecordRowEvents events{host};
};

} // namespace

TEST_F(RecordRowEventsTest, RepeatedFinalRowsMergeIntoTheFirst) {
    update("live", [](RProject& p) { p.recordAutoTranslate = true; });
    const RSubtitle first = addRow("same", 0, 1000);
    events.processRowMonitor(first);
    const RSubtitle second = addRow("same", 1000, 2000);
    events.processRowMonitor(second);
    const RSubtitle third = addRow("same", 2000, 3500);
    // The second row is already deleted by now, so the third has to be compared with the first
    // row, the head of the group, and not with its direct predecessor.
    events.processRowMonitor(third);
    const RSubtitle head = stored(first.id);
    EXPECT_TRUE(head.merge);
    EXPECT_TRUE(head.mergeGroupFirst);
    // The head grows to the end of the last repetition: from 0 to 3500 ms, which is also its own
    // length and that of the group.
    EXPECT_EQ(head.t1, 3500);
    EXPECT_EQ(head.tlen, 3500);
    EXPECT_EQ(head.mergeGroupLen, 3500);
    EXPECT_EQ(stored(second.id).state, SubtitleState::deleted);
    EXPECT_EQ(stored(third.id).state, SubtitleState::deleted);
    // Three rows came in with automatic translation on, but only the head was sent to be
    // translated, and only once.
    EXPECT_EQ(host.translated, QList<qint64>{first.id});
}

TEST_F(RecordRowEventsTest, NeitherSilenceNorTheSameRowStoredAgainIsARepetition) {
    const RSubtitle quiet = addRow("", 0, 1000);
    events.processRowMonitor(quiet);
    RSubtitle silent = addRow("", 1000, 2000);
    ObjectStore::write([&](WriteTxn& t) {
        t.modify<RSubtitle>(silent.id, [](RSubtitle& r) { r.state = SubtitleState::liveSilent; });
    });
    // Read again, because the copy from addRow still has the state from before the change.
    silent = stored(silent.id);
    events.processRowMonitor(silent);
    EXPECT_EQ(stored(silent.id).state, SubtitleState::liveSilent);
    EXPECT_FALSE(stored(quiet.id).merge);

    const RSubtitle spoken = addRow("hello", 2000, 3000);
    events.processRowMonitor(spoken);
    // The same row, with the same id and text, comes a second time. Comparing texts alone would
    // make it a repetition of itself and delete it.
    events.processRowMonitor(stored(spoken.id));
    EXPECT_EQ(stored(spoken.id).state, SubtitleState::normal) << "a row never merges into itself";
    EXPECT_FALSE(stored(spoken.id).merge);
}

TEST_F(RecordRowEventsTest, ANewRecordingNeverMergesIntoTheLastRowOfTheOldOne) {
    const RSubtitle last = addRow("bye", 0, 1000);
    events.processRowMonitor(last);
    // Makes the handlers forget the last row. Without this call the next row, with the same text,
    // would be merged into one from another recording.
    events.recordingStarted();
    const RSubtitle first = addRow("bye", 0, 800);
    events.processRowMonitor(first);
    EXPECT_EQ(stored(first.id).state, SubtitleState::normal);
    EXPECT_FALSE(stored(last.id).merge);
}

// The order of the keys decides, and the key is returned as it was typed: for "the deadline moved"
// that is Deadline with a capital. A leading space is part of the key, so " budget" is not found
// in "budget". The key list ";" gives only empty parts, which must not match even though every
// text contains the empty string.
TEST_F(RecordRowEventsTest, KeywordsMatchTheFirstInOrderIgnoringCaseWithoutTrimming) {
    const struct {
        const char* text;
        const char* keys;
        std::optional<QString> found;
    } cases[] = {
        {"THE BUDGET IS SET", "Deadline;budget", QStringLiteral("budget")},
        {"the deadline moved", "Deadline;budget", QStringLiteral("Deadline")},
        {"deadline and budget", "Deadline;budget", QStringLiteral("Deadline")},
        {"budget", " budget", std::nullopt},
        {"a budget here", " budget", QStringLiteral(" budget")},
        {"anything", ";", std::nullopt},
        {"anything", "", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RecordRowEvents::matchedKeyword(QString::fromUtf8(c.text), QString::fromUtf8(c.keys)), c.found)
            << c.text << " / " << c.keys;
}

TEST_F(RecordRowEventsTest, TheDurationIsStoredInWholeMilliseconds) {
    // The difference is 2.5004 s, or 2500.4 ms, and the fraction of a millisecond is dropped.
    EXPECT_EQ(RecordRowEvents::elapsedMilliseconds(100.0, 102.5004), 2500);
    RFile file;
    ObjectStore::write([&](WriteTxn& t) { file.id = t.add(file); });
    // Start and current time are in seconds, the stored length in milliseconds: 1002.5004 - 1000
    // gives 2500. The length goes to the file whose id the host reports.
    host.start = 1000.0;
    host.now = 1002.5004;
    host.fileId = file.id;
    events.handleAddedRow(addRow("x", 0, 10));
    EXPECT_EQ(ObjectStore::object<RFile>(file.id)->audioLen, 2500);
}

TEST_F(RecordRowEventsTest, TheCompactWindowTakesRowsAndCountsUnreadsWhileCollapsed) {
    // In the normal window mode the row must not reach the compact view; the counts below
    // therefore come from the second row alone.
    events.handleAddedRow(addRow("a", 0, 10));
    EXPECT_TRUE(host.tinyRows.isEmpty());
    host.mode = RecordWinMode::tiny;
    host.mini = true;
    events.handleAddedRow(addRow("b", 10, 20));
    EXPECT_EQ(host.tinyRows.size(), 1);
    EXPECT_EQ(host.unreads, 1);
}

TEST_F(RecordRowEventsTest, TheMonitorChecksItsSettingsAndWatchesTheChosenText) {
    update("live", [](RProject& p) {
        p.recordMonitor = true;
        // Neither "one" nor "two" contains this key, yet the host is still called for "two": these
        // handlers choose the text to be watched, and matching it is not a condition for passing
        // it on.
        p.recordMonitorKeys = QStringLiteral("x");
    });
    events.processRowMonitor(addRow("one", 0, 1)); // no notification kind chosen
    update("live", [](RProject& p) {
        p.recordMonitorSys = true;
        p.recordMonitorTarget = RRecordMonitorTarget::both;
        p.recordAutoTranslate = true;
    });
    // The texts differ from row to row, so no row is merged into the one before it and lost to the
    // monitor.
    events.processRowMonitor(addRow("two", 1, 2));
    // The spoken text is passed on at once, the translated one only when the translation ends.
    // Without this call the entry two|t would be missing.
    host.finishTranslations();
    // Only the translation is watched now, but none is made, so the third row leaves no entry.
    update("live", [](RProject& p) {
        p.recordMonitorTarget = RRecordMonitorTarget::translate;
        p.recordAutoTranslate = false;
    });
    events.processRowMonitor(addRow("three", 2, 3));
    EXPECT_EQ(host.monitored, (QStringList{"two|s", "two|t"}));
}

TEST_F(RecordRowEventsTest, InterimRowsAreTranslatedOnlyWithBothSwitchesOn) {
    update("live", [](RProject& p) { p.recordAutoTranslate = true; });
    const RSubtitle row = addRow("part", 0, 1);
    events.followAndTranslateRow(row);
    EXPECT_TRUE(host.translated.isEmpty());
    // The project's switch is already on; this general one is the second that interim rows need.
    SettingsStore::write(SettingsKey::realtime_translate_part, true);
    events.followAndTranslateRow(row);
    EXPECT_EQ(host.translated, QList<qint64>{row.id});
    // The setting is not part of the fixture, so it is put back for the tests that follow. The
    // checks above are EXPECTs, which go on after a failure, so this line is still reached.
    SettingsStore::write(SettingsKey::realtime_translate_part, false);
}

TEST_F(RecordRowEventsTest, ScrollingFollowsTheProjectSwitch) {
    host.autoScroll = true;
    const RSubtitle row = addRow("a", 0, 1);
    events.handleAddedRow(row);
    EXPECT_EQ(host.scrolledTo, QList<qint64>{row.id});
    // The host's own switch stays on and only the project's goes off, which is enough to stop the
    // scrolling: the count stays at 1 after the second row.
    update("live", [](RProject& p) { p.recordAutoScroll = false; });
    events.handleAddedRow(addRow("b", 1, 2));
    EXPECT_EQ(host.scrolledTo.size(), 1);
}
