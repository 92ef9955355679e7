// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/DiarizationHandoff.h"

#include "ProjectRecords.h"
#include "RecordingExchangePort.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_General.h"
#include "texts/Texts.h"

#include <QFile>
#include <QStringEncoder>

namespace {

// Follows a speaker result from a text file into a project: the shell command offered to produce
// it, the project id taken from a file name, the reading of the text, and what is then stored,
// assigned and told. The handoff works on stored projects and tasks and reports to a recording
// port, so the tests call it and then compare the port's notifications and events with the
// records. A result that comes before the task has finished is kept and applied later, and the
// last test covers that second step. The two lines of this sample give one speaker for each of the
// first two seconds.
const QString kResult = QStringLiteral("start=0.0s stop=1.0s SPEAKER_00\nstart=1.0s stop=2.0s SPEAKER_01\n");

// The handoff is built on the port and must see the same object the tests read, so the port is
// declared before it.
class DiarizationHandoffTest : public ProjectRecordsTest {
protected:
    // Returns the path of the written file. The file is closed when the function returns, so the
    // content is on disk before the handoff reads it. A second call with the same name replaces
    // the content.
    QString writeFile(const QString& name, const QByteArray& content) {
        const QString path = dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return path;
    }
    // The full text of the notification told when speakers have been assigned, including its
    // leading symbol.
    QString done() const { return QStringLiteral("🎉 ") + Texts::textPyannotResultReplaceDone(); }

    QTemporaryDir dir;
    RecordingExchangePort port;
    DiarizationHandoff handoff{port};
};

} // namespace

TEST(DiarizationCommand, QuotesTheFileAndEndsWithTheSpeakerCount) {
    struct Case {
        QString name;
        qint64 count;
        QString command;
    };
    // A plain name stays unquoted, and a count of 0 is left out while the space before it remains.
    // A name with a blank is put in single quotes together with its extension. A single quote
    // inside closes the quoting, adds an escaped quote and opens it again, so it's becomes
    // 'it'\''s and the semicolon after it stays part of the file name.
    const QList<Case> cases{
        {"20260102-abc", 2, "python pyannote.py 20260102-abc.wav 2"},
        {"20260102-abc", 0, "python pyannote.py 20260102-abc.wav "},
        {"my talk", 3, "python pyannote.py 'my talk.wav' 3"},
        {"it's;rm -rf ~", 2, "python pyannote.py 'it'\\''s;rm -rf ~.wav' 2"},
    };
    for (const Case& c : cases) {
        // The speaker count is no argument of the command builder but comes from the settings, so
        // it is written before each call.
        SettingsStore::write(SettingsKey::speaker_shell_count, c.count);
        EXPECT_EQ(DiarizationHandoff::pyannoteShellCommand(c.name), c.command);
    }
    // The settings outlive the loop, so the count is left at 2 whichever row came last.
    SettingsStore::write(SettingsKey::speaker_shell_count, qint64(2));
}

TEST(DiarizationFileNames, NameTheProjectByTheirFirstWordOnly) {
    // The folder and the extension are dropped and the name is cut at the first blank. The first
    // word must then be a usable id as a whole: x' is refused because of its quote and not
    // shortened to x. An empty name, or one that starts with a blank, gives no id. Upper and lower
    // case are kept, as in 20260102-AbC_9.
    const QList<QPair<QString, std::optional<QString>>> cases{
        {"/w/20260102-AbC_9.txt", QStringLiteral("20260102-AbC_9")},
        {"/w/20260102-abc result of speakers.TXT", QStringLiteral("20260102-abc")},
        {"/w/x' OR '1'='1.txt", std::nullopt},
        {"/w/../etc.txt", QStringLiteral("etc")},
        {"/w/.txt", std::nullopt},
        {"/w/ leading.txt", std::nullopt},
    };
    for (const auto& [path, id] : cases)
        EXPECT_EQ(DiarizationHandoff::projectIdFromFileName(path), id) << path.toStdString();
}

TEST_F(DiarizationHandoffTest, ReadsTextUpToItsSizeLimit) {
    EXPECT_EQ(DiarizationHandoff::readResultText(writeFile(QStringLiteral("a.txt"), kResult.toUtf8())), kResult);
    // The byte order mark puts FF FE at the start of the file. The text must come back the same as
    // it would from a UTF-8 file, including the ü.
    QStringEncoder utf16(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
    const QByteArray wide = utf16(QStringLiteral("start=0s stop=1s Jürgen"));
    EXPECT_EQ(DiarizationHandoff::readResultText(writeFile(QStringLiteral("b.txt"), wide)),
              QStringLiteral("start=0s stop=1s Jürgen"));
    // One byte over the limit gives no text at all, not a text cut at the limit. A missing file is
    // answered the same way, with an empty optional.
    const QByteArray huge(DiarizationHandoff::maxResultBytes + 1, 'x');
    EXPECT_FALSE(DiarizationHandoff::readResultText(writeFile(QStringLiteral("c.txt"), huge)));
    EXPECT_FALSE(DiarizationHandoff::readResultText(dir.filePath(QStringLiteral("missing.txt"))));
}

// Five calls in a fixed order, whose notifications are compared as one list, so a missing, surplus
// or swapped message fails the test.
TEST_F(DiarizationHandoffTest, WhatIsStoredAndToldForEachProjectState) {
    const QString file = writeFile(QStringLiteral("r.txt"), kResult.toUtf8());
    addProject(QStringLiteral("never"));
    // One row from 0 to 1000, in a task that is still being processed.
    addProject(QStringLiteral("running"), TaskState::processing, {{0, 1000}});

    handoff.applyPyannoteResultFile(QStringLiteral("gone"), file);
    // The name is looked up as plain text: it matches no project, and the projects added above can
    // still be read at the end.
    handoff.applyPyannoteResultFile(QStringLiteral("x'; DROP TABLE RProject; --"), file);
    handoff.applyPyannoteResultFile(QStringLiteral("never"), file);
    // The text can't be read, so the message names the file as a URL and not the project.
    handoff.applyPyannoteResultFile(QStringLiteral("running"), dir.filePath(QStringLiteral("missing.txt")));
    handoff.applyPyannoteResultFile(QStringLiteral("running"), file);
    EXPECT_EQ(port.notifications,
              (QStringList{Texts::textProjectNotExist() + QStringLiteral(" gone"),
                           Texts::textProjectNotExist() + QStringLiteral(" x'; DROP TABLE RProject; --"),
                           Texts::textProjectTranscribeTaskNotSta() + QStringLiteral(" never"),
                           Texts::textCantGetPyannoteResultConten() + u' ' +
                               QUrl::fromLocalFile(dir.filePath(QStringLiteral("missing.txt"))).toString(),
                           Texts::textProjectNotReadyToReplacePya()}));
    // The text is kept although the user was told that the task has not started. It waits on the
    // project until a task finishes.
    EXPECT_EQ(project(QStringLiteral("never")).pyannote, kResult);
    // With a task present the text is stored twice, on the project and on the task.
    EXPECT_EQ(project(QStringLiteral("running")).pyannote, kResult);
    EXPECT_EQ(task(QStringLiteral("running")).pyannote, kResult);
    EXPECT_EQ(speakers(QStringLiteral("running")), QStringList{QString()}) << "not assigned before the finish";
    EXPECT_TRUE(port.events.isEmpty());
}

// Here the transcription is already over, so a single call stores the text, gives the rows their
// speakers and reports it. The second half checks that bad input leaves that result as it was.
TEST_F(DiarizationHandoffTest, FinishedTaskIsAssignedAtOnce) {
    SettingsStore::write(SettingsKey::enable_analytics, true);
    // The first row, 0 to 900, lies inside the first second and so belongs to SPEAKER_00. The
    // second, 1100 to 2000, lies inside the next one and belongs to SPEAKER_01.
    addProject(QStringLiteral("done"), TaskState::autoTranslating, {{0, 900}, {1100, 2000}});
    handoff.applyPyannoteResultFile(QStringLiteral("done"), writeFile(QStringLiteral("r.txt"), kResult.toUtf8()));
    EXPECT_EQ(port.notifications, QStringList{done()});
    EXPECT_EQ(speakers(QStringLiteral("done")),
              (QStringList{QStringLiteral("SPEAKER_00"), QStringLiteral("SPEAKER_01")}));
    const RTask t = task(QStringLiteral("done"));
    EXPECT_TRUE(t.showSpeaker);
    // The speakers are joined with semicolons in the order in which they appear.
    EXPECT_EQ(t.pyannoteSpeakers, QStringLiteral("SPEAKER_00;SPEAKER_01"));
    EXPECT_EQ(port.events, QStringList{QStringLiteral("Pyannote Auto")});

    // An empty, blank or garbled file, or one that fits no row, is told and
    // changes nothing: not the rows, not the speaker list, not the stored result.
    SettingsStore::write(SettingsKey::enable_analytics, false);
    // The third file starts with a good line, yet the bad second line makes the whole file
    // unusable. The fourth has times but no speaker.
    const QList<QPair<QString, QByteArray>> broken{{"empty.txt", {}},
                                                   {"blank.txt", " \n\t\n"},
                                                   {"garbage.txt", "start=0.0s stop=1.0s A\nnot a result\n"},
                                                   {"twotokens.txt", "start=0.0s stop=1.0s\n"}};
    for (const auto& [name, content] : broken) {
        // Assigning a new port empties its lists in place, so the handoff goes on reporting to the
        // same object.
        port = RecordingExchangePort();
        const QString path = writeFile(name, content);
        handoff.applyPyannoteResultFile(QStringLiteral("done"), path);
        EXPECT_EQ(port.notifications, QStringList{Texts::textCantGetPyannoteResultConten() + u' ' +
                                                  QUrl::fromLocalFile(path).toString()})
            << name.toStdString();
        EXPECT_EQ(task(QStringLiteral("done")).pyannoteSpeakers, QStringLiteral("SPEAKER_00;SPEAKER_01"));
        EXPECT_EQ(task(QStringLiteral("done")).pyannote, kResult) << name.toStdString();
        EXPECT_EQ(speakers(QStringLiteral("done")).value(0), QStringLiteral("SPEAKER_00"));
        EXPECT_TRUE(port.events.isEmpty());
    }
    port = RecordingExchangePort();
    // This text can be read, but 50 to 51 seconds lies beyond the last row, which ends at 2000.
    // The message is therefore a different one and names the project.
    handoff.applyPyannoteResultFile(QStringLiteral("done"),
                                    writeFile(QStringLiteral("far.txt"), "start=50.0s stop=51.0s C\n"));
    EXPECT_EQ(port.notifications, QStringList{Texts::textTheDiarizationResultGaveNoRowASpeakerTheSpea() +
                                              QStringLiteral(" done")});
    EXPECT_EQ(task(QStringLiteral("done")).pyannoteSpeakers, QStringLiteral("SPEAKER_00;SPEAKER_01"));
}

// Covers the call made when a task finishes, with text on neither record, on the project alone,
// and then on both.
TEST_F(DiarizationHandoffTest, FinishAppliesWhatTheTaskOrTheProjectHolds) {
    addProject(QStringLiteral("p"), TaskState::finished, {{0, 1000}});
    handoff.applyPyannoteResultIfPresent(project(QStringLiteral("p")));
    EXPECT_TRUE(port.notifications.isEmpty()) << "no result, nothing told";

    // The project's text is copied into the task and assigned.
    ObjectStore::write([&](WriteTxn& t) {
        // Changes the project alone, so the task still has no text when the next call is made.
        t.modify<RProject>(QStringLiteral("p"),
                           [](RProject& p) { p.pyannote = QStringLiteral("start=0.0s stop=1.0s P\n"); });
    });
    // The project is fetched again so that the call gets the text just written.
    handoff.applyPyannoteResultIfPresent(project(QStringLiteral("p")));
    // Two messages in this order: first that the project holds a result, then that the speakers
    // were replaced.
    EXPECT_EQ(port.notifications, (QStringList{Texts::textProjectContainPyannoteResul(), done()}));
    EXPECT_EQ(task(QStringLiteral("p")).pyannote, QStringLiteral("start=0.0s stop=1.0s P\n"));
    EXPECT_EQ(speakers(QStringLiteral("p")), QStringList{QStringLiteral("P")});

    // The task's own text wins over a different one on the project.
    ObjectStore::write([&](WriteTxn& t) {
        // Now the project says P and the task says T, so the speaker of the row shows which text
        // was used.
        t.modify<RTask>(taskIdOf(QStringLiteral("p")),
                        [](RTask& r) { r.pyannote = QStringLiteral("start=0.0s stop=1.0s T\n"); });
    });
    handoff.applyPyannoteResultIfPresent(project(QStringLiteral("p")));
    EXPECT_EQ(speakers(QStringLiteral("p")), QStringList{QStringLiteral("T")});
}
