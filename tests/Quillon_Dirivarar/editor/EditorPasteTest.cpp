// SPDX-License-Identifier: GPL-3.0-or-later
#include "EditorFixture.h"

#include "data/SubTitleDBHelper.h"
#include "editor/EditorKeys.h"
#include "platform/objectstore/ObjectStoreError.h"
#include "subtitles/SubTitlesError.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"

#include <QFile>
#include <QSignalSpy>
#include <QUrl>

namespace {
// Stands between the old and the new text in a row's srtReplacedLog.
const QString kArrow = QStringLiteral(" \n-->\n ");

// Counts the tasks of all projects except deleted ones. Snapshots and imports are tasks of their
// own, so each adds one.
qint64 taskCount() {
    return ObjectStore::count<RTask>(Query().where(QStringLiteral("state"), Query::Op::ne, TaskState::deleted));
}
} // namespace

// Pastes SRT, WebVTT and speaker lists, or drops files, and checks which rows or new tasks come of
// it. The first stored row is erased before the editor opens, so places in the table and in rows
// differ by one: rows[1] is row 1 on the screen and cue 1 in a copy.
class PasteTest : public EditorTest {
protected:
    void SetUp() override {
        rows = addRows({{1, 0, 1000, "gone"}, {2, 1000, 2000, "two"}, {3, 2000, 3000, "three"}});
        writeRow(rows[0].id, [](RSubtitle& r) { r.erased = true; });
        open();
    }
    QList<RSubtitle> rows;
};

// An SRT copy of a row pasted back, changed, lands on the same row: copy and
// paste number the visible rows alike, so the erased first row shifts neither.
TEST_F(PasteTest, ACopiedCuePastedBackReplacesTheSameRowAfterConfirmingAndABackup) {
    // The edit makes the text before the paste differ from the one first stored, so the undo
    // further down must bring back "two edited" and not "two".
    vm->editRowText(rows[1].id, "two edited");
    settle();
    vm->setStSelection({rows[1].id});
    vm->copySelectedRowsAsSrt();
    ASSERT_TRUE(port.clipboard.last().startsWith("1\n")) << port.clipboard.last().toStdString();
    // The copied cue keeps its times and gets a new text. Cue 5 is added with times that no row
    // has, to see it named in the question and left out.
    port.clipboardIn = QString(port.clipboard.last()).replace("two edited", "Hello") +
                       "\n\n5\n00:00:09,000 --> 00:00:10,000\nnowhere\n";
    const qint64 tasksBefore = taskCount();
    QSignalSpy changes(vm.get(), &TaskEditorViewModel::rowsChanged);
    // The paste happens although the key is reported as passed on.
    EXPECT_EQ(vm->handleKeyDown({Qt::Key_V, Qt::ControlModifier, false}), KeyResult::passedOn);
    settle();
    EXPECT_EQ(changes.size(), 1) << "the replaced texts arrive in one transaction";
    ASSERT_EQ(port.questions.size(), 1);
    // The copied cue goes back to its row by its times; cue 5 has no row's times.
    EXPECT_EQ(port.questions[0],
              Texts::textPasteSrtContentWillReplaceCurrentSubtitlesCo() + " \n\n " +
                  Texts::textEachCueGoesToTheRowWithItsStartAndEndTime() + "\n\n" +
                  Texts::textRow123Becomes4().arg("1", stored(rows[1].id).tft, "two edited", "Hello") + "\n\n" +
                  Texts::textCue12HasTheTimesOfNoRowAndIsLeftOut().arg("5", "00:00:09,000 - 00:00:10,000"))
        << port.questions[0].toStdString();
    const RSubtitle row = stored(rows[1].id);
    EXPECT_EQ(row.text, "Hello");
    EXPECT_TRUE(row.srtReplaced);
    // The log keeps the replaced text before the arrow and the pasted one after it.
    EXPECT_EQ(row.srtReplacedLog, "two edited" + kArrow + "Hello");
    EXPECT_EQ(stored(rows[2].id).text, "three") << "the out-of-range cue 5 changes nothing";
    EXPECT_EQ(taskCount(), tasksBefore + 1) << "a task without snapshots is backed up first";
    EXPECT_EQ(vm->task().taskId, task.taskId) << "the backup does not take the editor away";

    vm->setStSelection({rows[1].id});
    vm->undo();
    settle();
    EXPECT_EQ(stored(rows[1].id).text, "two edited") << "the paste is one step of the undo history";
    // The clock goes on a little after the undo, so a delayed change of the selection would show
    // here.
    clock.advance(300);
    EXPECT_EQ(vm->stSelection(), (QSet<qint64>{rows[1].id}));
}

// The question promises a snapshot of the rows as they are: one is kept also
// where snapshots were made before, and where none can be stored (a full
// disk) nothing is pasted.
TEST_F(PasteTest, APasteKeepsASnapshotOfTheRowsAlsoWhereSnapshotsWereMadeBefore) {
    // Makes a snapshot beforehand, so the paste below meets a task that already has one, unlike in
    // the test above.
    ASSERT_TRUE(vm->quickBackup());
    settle();
    vm->setStSelection({rows[1].id});
    vm->copySelectedRowsAsSrt();
    const QString copied = port.clipboard.last();
    port.clipboardIn = QString(copied).replace("two", "Hello");
    const qsizetype before = vm->snapshots->size();
    vm->pasteFromClipboard();
    settle();
    ASSERT_EQ(stored(rows[1].id).text, "Hello");
    ASSERT_EQ(vm->snapshots->size(), before + 1);
    const RTask kept = vm->snapshots->last();
    QStringList texts;
    // A snapshot's rows are found by the snapshot's own task id. They must hold "two", the text
    // from before the paste, while the edited task already says "Hello".
    for (const RSubtitle& row : ObjectStore::objects<RSubtitle>(Query().where("taskId", kept.taskId)))
        texts << row.text;
    EXPECT_TRUE(texts.contains("two")) << texts.join(u'|').toStdString();

    // The copy still says "two" where the row now says "Hello". Its times are unchanged, so it
    // would still find the row if the paste went through.
    port.clipboardIn = QString(copied).replace("two", "Again");
    // From here each commit is refused as if the disk were full, so the snapshot that must come
    // before the paste cannot be stored. The refusal is lifted again before settle(), so that
    // later work can write.
    ObjectStore::refuseCommits(ObjectStoreError::Cause::diskFull);
    vm->pasteFromClipboard();
    ObjectStore::refuseCommits(std::nullopt);
    settle();
    EXPECT_EQ(stored(rows[1].id).text, "Hello") << "no snapshot, no paste";
    ASSERT_FALSE(port.alerts.isEmpty());
    // Compares only the part of the text before its first placeholder, so the check does not
    // depend on what is filled in for it.
    EXPECT_TRUE(port.alerts.last().contains(Texts::textTheSnapshotWasNotMade1().section(u'%', 0, 0)))
        << port.alerts.last().toStdString();
}

// Rows copied with gaps between them (the copy numbers them on from the
// first: rows 1 and 4 as cues 1 and 2) go back to the rows they came from, by
// their times, without the speaker label the copy puts before a row's text,
// and the question names each row with the text it gets. An SRT
// none of whose cues has a row's times goes by number, and the cues without
// a row are named in the question.
TEST_F(PasteTest, CopiedRowsGoBackToTheirRowsAndOtherSrtGoesByNumber) {
    const QList<RSubtitle> more = addRows({{4, 3000, 4000, "four"}, {5, 4000, 5000, "five", "Ann"}});
    reopen();
    // In the order of the table: listed[0] is row 1 on the screen.
    const QList<RSubtitle> listed{rows[1], rows[2], more[0], more[1]}; // the erased row is not listed
    const auto question = [&](const QString& how, const QStringList& lines) {
        return Texts::textPasteSrtContentWillReplaceCurrentSubtitlesCo() + " \n\n " + how + "\n\n" + lines.join("\n\n");
    };
    // The place counts from 0 but the question counts rows from 1, so becomes(3, ...) speaks of
    // row 4. The time range comes from the row as it was stored before the paste.
    const auto becomes = [&](qsizetype place, const QString& was, const QString& now) {
        return Texts::textRow123Becomes4().arg(QString::number(place + 1), listed[place].tft, was, now);
    };
    struct Case {
        const char* name;
        std::function<QString()> clipboard;
        QStringList texts; // of the listed rows after the paste
        QString question;
    };
    const QList<Case> cases{
        {"a copy of rows 1 and 4",
         [&] {
             // By number, cue 2 would overwrite "three" in row 2; by its times, 4 to 5 s, it
             // reaches row 4. The label "Ann: " is in the copy, yet the row must end up with
             // "FIVE" alone.
             vm->setStSelection({listed[0].id, listed[3].id});
             vm->copySelectedRowsAsSrt();
             EXPECT_TRUE(port.clipboard.last().endsWith("\nAnn: five")) << port.clipboard.last().toStdString();
             return QString(port.clipboard.last()).replace("two", "TWO").replace("five", "FIVE");
         },
         {"TWO", "three", "four", "FIVE"},
         question(Texts::textEachCueGoesToTheRowWithItsStartAndEndTime(),
                  {becomes(0, "two", "TWO"), becomes(3, "five", "FIVE")})},
        {"an SRT made elsewhere",
         [] {
             // These times lie past one minute while the rows end at 5 s, so no cue matches by
             // time and the numbers decide: 2 is "three", 3 is "four", and 9 is beyond the four
             // rows.
             return QStringLiteral("2\n00:01:00,000 --> 00:01:01,000\nB\n\n"
                                   "3\n00:01:01,000 --> 00:01:02,000\nC\n\n"
                                   "9\n00:01:02,000 --> 00:01:03,000\nI\n");
         },
         {"two", "B", "C", "five"},
         question(Texts::textEachCueGoesToTheRowOfItsNumberCountedInTheTa(),
                  {becomes(1, "three", "B"), becomes(2, "four", "C"),
                   Texts::textCue12HasNoRowOfItsNumberAndIsLeftOut().arg("9", "00:01:02,000 - 00:01:03,000")})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The clipboard text is made only now, because the first case has to select and copy rows
        // in the open model.
        port.clipboardIn = c.clipboard();
        port.questions.clear();
        vm->pasteFromClipboard();
        settle();
        ASSERT_EQ(port.questions.size(), 1);
        EXPECT_EQ(port.questions[0], c.question) << port.questions[0].toStdString();
        QStringList texts;
        for (const RSubtitle& row : listed)
            texts << stored(row.id).text;
        EXPECT_EQ(texts, c.texts);
        // Besides checking the single undo step, this gives the next case the original texts,
        // which its question and its untouched rows rely on.
        vm->undo();
        settle();
        for (const RSubtitle& row : listed)
            EXPECT_EQ(stored(row.id).text, row.text) << "the paste is one undo step";
    }
}

TEST_F(PasteTest, WithTheTranslationShownTheLastLineOfACueIsTheTranslation) {
    // The flag is stored before the reopening, so that the model the paste goes through has the
    // translation shown.
    updateTask([](RTask& t) { t.showText1 = true; });
    reopen();
    // Cue 1 has two lines, so its last one is the translation. Cue 2 has a single line, which is
    // the text and leaves the translation empty.
    port.clipboardIn = "1\n00:00:01,000 --> 00:00:02,000\nHallo\nHello\n\n2\n00:00:02,000 --> 00:00:03,000\nSolo\n";
    vm->pasteFromClipboard();
    settle();
    EXPECT_EQ(stored(rows[1].id).text, "Hallo");
    EXPECT_EQ(stored(rows[1].id).text1, "Hello");
    // Text and translation are logged one after the other. The second arrow has nothing before it
    // because the row had no translation yet.
    EXPECT_EQ(stored(rows[1].id).srtReplacedLog, "two" + kArrow + "Hallo \n\n " + kArrow + "Hello");
    EXPECT_EQ(stored(rows[2].id).text, "Solo");
    EXPECT_EQ(stored(rows[2].id).text1, "");
}

TEST_F(PasteTest, DecliningTheConfirmationLeavesRowsAndSnapshotsAlone) {
    // Answers the question with no.
    port.answer = false;
    port.clipboardIn = "1\n00:00:01,000 --> 00:00:02,000\nHello\n";
    const qint64 tasksBefore = taskCount();
    vm->pasteFromClipboard();
    settle();
    EXPECT_EQ(stored(rows[1].id).text, "two");
    // An unchanged count shows that the backup is made only after the answer, so declining leaves
    // no stray snapshot behind.
    EXPECT_EQ(taskCount(), tasksBefore);
}

// Text that looks like SRT but does not read gets a clear error; no task and
// no row is stored, and the rows stay as they were.
TEST_F(PasteTest, BrokenSrtIsReportedAndStoresNothing) {
    // The first cue is well formed and only the second lacks its timing line; in SRT that one
    // fault refuses the whole text.
    const QString broken = "1\n00:00:01,000 --> 00:00:02,000\nHi\n\n2\nnot a time line\nYo\n";
    const qint64 tasksBefore = taskCount();
    // Counts the rows of every task, so cues stored for an import that was then given up would
    // show too.
    const qint64 rowsBefore = ObjectStore::count<RSubtitle>(Query());
    port.clipboardIn = broken;
    vm->pasteSrtAsSnapshot();
    settle();
    ASSERT_EQ(port.alerts.size(), 1);
    EXPECT_TRUE(port.alerts[0].startsWith(Texts::textClipboardContentIsNotAValidSrtFormat() + "|"));
    // The same text through the other way in: pasting into the rows raises its own alert and stops
    // before any question is asked.
    vm->pasteFromClipboard();
    settle();
    EXPECT_EQ(port.alerts.size(), 2);
    EXPECT_TRUE(port.questions.isEmpty());
    EXPECT_EQ(taskCount(), tasksBefore);
    EXPECT_EQ(ObjectStore::count<RSubtitle>(Query()), rowsBefore);
    EXPECT_EQ(vm->task().taskId, task.taskId);
}

TEST_F(PasteTest, PasteAsSnapshotTellsWhatIsMissingOrShowsTheNewTask) {
    // An empty clipboard and text that does not look like SRT are told by a toast, unlike SRT-like
    // text that fails to read, which raises an alert.
    port.clipboardIn = std::nullopt;
    vm->pasteSrtAsSnapshot();
    EXPECT_EQ(vm->showToastString, Texts::textNoContentInClipboard());
    port.clipboardIn = "just words";
    vm->pasteSrtAsSnapshot();
    EXPECT_EQ(vm->showToastString, Texts::textClipboardContentIsNotAValidSrtFormat());

    port.clipboardIn = "1\n00:00:01,000 --> 00:00:01,500\nFirst\n\n2\n00:00:02,000 --> 00:00:03,000\nSecond\n\n";
    vm->pasteSrtAsSnapshot();
    settle();
    // Unlike a paste into the rows, this one opens a new task and moves the editor over to it.
    ASSERT_NE(vm->task().taskId, task.taskId);
    QStringList texts;
    for (const auto& r : vm->subtitles())
        texts << r.text;
    EXPECT_EQ(texts, (QStringList{"First", "Second"})) << "a trailing newline adds no empty row";
    EXPECT_EQ(vm->subtitles()[0].t1, 1500);
    EXPECT_TRUE(vm->task().snapshotName.startsWith(MText::sysClipboard() + "-"));
}

TEST_F(PasteTest, ADiarizationResultAssignsSpeakersAfterConfirming) {
    // These names end up in the task's pyannoteSpeakers, joined with a semicolon.
    neighbours.diarizationNames = {"SPEAKER_00", "SPEAKER_01"};
    port.clipboardIn = "start=0.0s stop=1.5s SPEAKER_00\n\nstart=1.5s stop=3.0s SPEAKER_01\n";
    vm->pasteFromClipboard();
    settle();
    EXPECT_EQ(neighbours.calls.last(), "diarization 2") << "the visible rows, erased ones left out";
    EXPECT_TRUE(vm->task().showSpeaker);
    EXPECT_EQ(vm->task().pyannoteSpeakers, "SPEAKER_00;SPEAKER_01");
    EXPECT_EQ(vm->showToastString, "🎉 " + Texts::textPyannotResultReplaceDone());
}

TEST_F(PasteTest, DroppedSubtitleFilesBecomeSnapshotsAndTheEditorShowsTheLast) {
    // Writes a file into the test's directory and returns its address. The QFile closes when the
    // lambda ends, so the content is on disk before the import reads it.
    const auto file = [&](const QString& name, const QByteArray& content) {
        const QString path = m_dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
        return QUrl::fromLocalFile(path);
    };
    // Only a.srt and c.fcpxml become snapshots. b.txt holds valid SRT but is passed over without
    // an alert because of its ending. The broken and the missing file each raise an alert and do
    // not stop the files after them.
    const QList<QUrl> files{
        file("a.srt", "1\n00:00:01,000 --> 00:00:02,000\nfrom a\n"),
        file("b.txt", "1\n00:00:01,000 --> 00:00:02,000\nignored\n"),
        file("broken.srt", "1\n00:00:01,000 --> garbage\nx\n"),
        QUrl::fromLocalFile(m_dir.filePath("missing.srt")),
        file("c.fcpxml",
             "<fcpxml version=\"1.5\"><title offset=\"1.5s\" duration=\"1.5s\"><text>Hi</text></title></fcpxml>"),
    };
    const qint64 tasksBefore = taskCount();
    vm->importDroppedFiles(files);
    settle();
    EXPECT_EQ(taskCount(), tasksBefore + 2);
    EXPECT_EQ(port.alerts.size(), 2) << "one alert for the broken file, one for the missing one";
    EXPECT_EQ(vm->task().snapshotName, "c");
    ASSERT_EQ(vm->subtitles().size(), 1);
    EXPECT_EQ(vm->subtitles()[0].text, "Hi");
    // The title's offset of 1.5 s becomes 1500 ms.
    EXPECT_EQ(vm->subtitles()[0].t0, 1500);
    ASSERT_TRUE(vm->snapshots);
    // The list counts the tasks from before the drop as well as the two new ones.
    EXPECT_EQ(vm->snapshots->size(), tasksBefore + 2);
}

// WebVTT files as other readers' test suites hold them: each kind of arrow
// line that is no timing line costs only its own cue, and the import says how
// many cues it skipped and where.
TEST_F(PasteTest, DroppedWebVttFilesKeepTheirGoodCuesAndSayWhichWereSkipped) {
    struct Case {
        const char* name;
        const char* bad; // stands at line 6, between a cue before and a cue after
        QStringList texts;
        QString warning;
    };
    const QString one = Texts::textOneCueWasSkippedBecauseItsTimingLineCouldNot().arg(6);
    const QList<Case> cases{
        {"identifier-arrow", "id --> one\n00:00:03.000 --> 00:00:04.000\nmiddle", {"before", "middle", "after"}, one},
        {"identifier-arrow-glued",
         "cue-->1\n00:00:03.000 --> 00:00:04.000\nmiddle",
         {"before", "middle", "after"},
         one},
        {"region-arrow",
         "REGION\nid:fred --> width:40%",
         {"before", "after"},
         Texts::textOneCueWasSkippedBecauseItsTimingLineCouldNot().arg(7)},
        {"region-later-arrow",
         "REGION\nid:fred\nscroll:up -->",
         {"before", "after"},
         Texts::textOneCueWasSkippedBecauseItsTimingLineCouldNot().arg(8)},
        {"extra-arrowhead", "00:00:03.000 -->> 00:00:04.000\nlost", {"before", "after"}, one},
        {"second-arrow", "00:00:03.000 --> --> 00:00:04.000\nlost", {"before", "after"}, one},
        {"no-start", "--> 00:00:04.000\nlost", {"before", "after"}, one},
        {"two-bad",
         "a --> b\nlost\n\nc --> d\nlost",
         {"before", "after"},
         Texts::textCuesSkippedBecauseTheirTimingLinesCouldNotBe().arg(2).arg("6, 9")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = m_dir.filePath(QString::fromLatin1(c.name) + ".vtt");
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray("WEBVTT\n\n00:00:01.000 --> 00:00:02.000\nbefore\n\n") + c.bad +
                "\n\n00:00:09.000 --> 00:00:10.000\nafter\n");
        // QFile buffers what is written and f lives until the end of this round, so without the
        // close the import could read an incomplete file.
        f.close();
        // The check below compares the whole list, so the alerts of the case before must not
        // linger.
        port.alerts.clear();
        vm->importDroppedFiles({QUrl::fromLocalFile(path)});
        settle();
        EXPECT_EQ(vm->task().snapshotName, QString::fromLatin1(c.name));
        QStringList texts;
        for (const RSubtitle& row : vm->subtitles())
            texts << row.text;
        EXPECT_EQ(texts, c.texts);
        EXPECT_EQ(port.alerts, QStringList{QString::fromLatin1(c.name) + ".vtt|" + c.warning});
    }

    // A file without bad lines imports saying only that its cue settings,
    // which rows keep none of, were left out; a glued time still refuses the
    // whole file, with its line.
    port.alerts.clear();
    const QString good = m_dir.filePath("good.vtt");
    QFile g(good);
    ASSERT_TRUE(g.open(QIODevice::WriteOnly));
    // The times leave out the hours, which WebVTT allows, so 00:01.000 is 1000 ms.
    g.write("WEBVTT\n\nintro\n00:01.000 --> 00:02.000 align:start\nHello\n");
    g.close();
    vm->importDroppedFiles({QUrl::fromLocalFile(good)});
    settle();
    ASSERT_EQ(vm->subtitles().size(), 1);
    EXPECT_EQ(vm->subtitles()[0].text, "Hello");
    EXPECT_EQ(vm->subtitles()[0].t0, 1000);
    // Here lines count from 0: the cue settings stand on the file's fourth line, given as 3. The
    // same goes for invalidTime(2) below, whose timing line is the third.
    EXPECT_EQ(port.alerts, QStringList{"good.vtt|" + TaskEditorViewModel::leftOutSettingsNote({3})});
    port.alerts.clear();
    const QString glued = m_dir.filePath("glued.vtt");
    QFile b(glued);
    ASSERT_TRUE(b.open(QIODevice::WriteOnly));
    // The end time has four digits after the point. The line has the form of a timing line, but
    // its time does not read, and that refuses the file instead of skipping one cue.
    b.write("WEBVTT\n\n00:00:00.000 --> 00:00:00.1000\nx\n");
    b.close();
    const qint64 tasksBefore = taskCount();
    vm->importDroppedFiles({QUrl::fromLocalFile(glued)});
    settle();
    EXPECT_EQ(taskCount(), tasksBefore);
    EXPECT_EQ(port.alerts, QStringList{"glued.vtt|" + SubTitlesError::invalidTime(2).localizedDescription()});

    // An empty file makes no empty snapshot: it says why.
    port.alerts.clear();
    const QString empty = m_dir.filePath("empty.srt");
    QFile e(empty);
    ASSERT_TRUE(e.open(QIODevice::WriteOnly));
    e.close();
    vm->importDroppedFiles({QUrl::fromLocalFile(empty)});
    settle();
    // The count taken before the glued file still serves, since neither that file nor the empty
    // one may add a task.
    EXPECT_EQ(taskCount(), tasksBefore);
    EXPECT_EQ(port.alerts, QStringList{"empty.srt|" + Texts::textTheFileIsEmptyItHoldsNoSubtitles()});
}

TEST_F(PasteTest, NewRowsGoAfterTheLastSelectedRowOrStartAnEmptyTask) {
    const auto more = addRows({{4, 3000, 4000, "four"}});
    // Two rows are selected, so it matters which one the new row follows: it has to be the later
    // one, rows[2].
    vm->setStSelection({rows[1].id, rows[2].id});
    vm->handleKeyDown({Qt::Key_N, Qt::ControlModifier, false});
    settle();
    ASSERT_EQ(vm->stSelection().size(), 1);
    const RSubtitle added = stored(*vm->stSelection().begin());
    // The new row starts where the last selected row ends. That gives it the very times of "four",
    // so the times cannot order the two; its oid, between those of its neighbours, does.
    EXPECT_EQ(added.t0, 3000);
    EXPECT_EQ(added.t1, 4000);
    EXPECT_GT(added.oid, stored(rows[2].id).oid);
    EXPECT_LT(added.oid, stored(more[0].id).oid);
    EXPECT_TRUE(added.text.isEmpty());

    // An empty task has no row to follow, so the new row starts at zero and lasts one second.
    const RTask empty = addTask("task-empty", clock.current);
    vm->switchTask(empty);
    settle();
    vm->newEmptyRow();
    settle();
    ASSERT_EQ(vm->subtitles().size(), 1);
    EXPECT_EQ(vm->subtitles()[0].tft, "00:00:00,000 - 00:00:01,000");
    EXPECT_EQ(vm->stSelection(), (QSet<qint64>{vm->subtitles()[0].id}));
}
