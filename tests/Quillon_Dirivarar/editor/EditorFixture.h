// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/MDBHelper.h"
#include "data/RChapter.h"
#include "data/RProject.h"
#include "data/RSubtitle.h"
#include "data/RTask.h"
#include "editor/EditorNeighbours.h"
#include "editor/EditorPlayer.h"
#include "editor/EditorPort.h"
#include "editor/TaskEditorViewModel.h"
#include "pipeline/PipelinePort.h"

#include <QDateTime>
#include <QPointer>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

// Readable failure messages for texts.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

// Time that moves only when the test says so; delays run in due order.
class EditorClock : public PipelineClock {
public:
    // A fixed start makes times repeatable from run to run.
    QDateTime current = QDateTime(QDate(2026, 3, 4), QTime(9, 0));

    QDateTime now() const override { return current; }
    // Only stores fn; it runs in a later advance(), and not at all once context is gone.
    void after(int ms, QObject* context, std::function<void()> fn) override;
    void advance(int ms);

private:
    struct Pending {
        QDateTime due;
        // Breaks ties, so calls due at the same moment run in the order they were added.
        qint64 order;
        QPointer<QObject> context;
        std::function<void()> fn;
    };
    // Kept unsorted; advance() looks for the earliest entry in each round.
    QList<Pending> m_pending;
    qint64 m_order = 0;
};

// Everything the editor shows, asks and opens.
class RecordingEditorPort : public EditorPort {
public:
    // Both kinds of confirmation land here, in the order asked, and both get the same answer.
    QStringList questions;
    // Agrees by default; a test sets it to false to play a user who declines.
    bool answer = true;
    QStringList alerts; // title + "|" + message
    QStringList clipboard;
    QStringList events;
    // The target's number and a sign, such as "0+" for a step up of target 0. A delta of 0 would
    // be noted as "-".
    QStringList fontSteps;
    // Empty stands for a prompt closed without an answer.
    std::optional<QString> promptAnswer;
    // One entry for each window opened, holding the ids of the rows passed to it.
    QList<QList<qint64>> tuneWindows;
    QList<qint64> splitWindows;
    bool fullScreen = false;
    // Counts the switches, because two of them leave fullScreen as it was.
    int fullScreenToggles = 0;
    int snapshotWindows = 0;

    bool confirmAreYouSure(const QString& message, const QString&) override {
        questions << message;
        return answer;
    }
    bool confirmDelete(const QString& message) override {
        questions << message;
        return answer;
    }
    void showAlert(const QString& title, const QString& message) override { alerts << title + "|" + message; }
    std::optional<QString> promptText(const QString&, const QString&, const QString&) override { return promptAnswer; }
    void copyToClipboard(const QString& text) override { clipboard << text; }
    void trackEvent(const QString& event, bool) override { events << event; }
    void stepFontSize(FontSizeTarget target, int delta) override {
        fontSteps << QString::number(int(target)) + (delta > 0 ? "+" : "-");
    }
    void resignTableFocus() override {}
    void openSnapshotWindow(TaskEditorViewModel&) override { ++snapshotWindows; }
    bool isEditorWindowFullScreen(TaskEditorViewModel&) override { return fullScreen; }
    void toggleEditorWindowFullScreen(TaskEditorViewModel&) override {
        fullScreen = !fullScreen;
        ++fullScreenToggles;
    }
    void openTuneWindow(TaskEditorViewModel&, const QList<RSubtitle>& rows) override {
        QList<qint64> ids;
        for (const auto& r : rows)
            ids << r.id;
        tuneWindows << ids;
    }
    void openSplitWindow(TaskEditorViewModel&, const RSubtitle& row) override { splitWindows << row.id; }

    std::optional<QString> clipboardIn; // what the clipboard holds
    // Empty means the user cancelled the panel, which is the default.
    std::optional<QString> savePath;    // what the save panel answers
    QStringList savePanels;             // name + "." + extension proposed
    QStringList saveFolders;            // the folder each proposed it in
    // Runs after the proposal is noted and before savePath is returned, so it can still change the
    // answer or alter the rows while the panel is open.
    std::function<void()> onSavePanel;  // called as the save panel opens
    QStringList revealed;
    QList<QList<qint64>> batchTimeWindows;
    std::optional<QString> clipboardText() override { return clipboardIn; }
    std::optional<QString> chooseSavePath(const QString& name, const QString& extension,
                                          const QString& folder) override {
        savePanels << name + "." + extension;
        saveFolders << folder;
        if (onSavePanel)
            onSavePanel();
        return savePath;
    }
    void revealFile(const QString& path) override { revealed << path; }
    void openBatchTimeWindow(TaskEditorViewModel&, const QList<RSubtitle>& rows) override {
        QList<qint64> ids;
        for (const auto& r : rows)
            ids << r.id;
        batchTimeWindows << ids;
    }
};

// The commands of other parts, noted by name.
class RecordingNeighbours : public EditorNeighbours {
public:
    // One list for the different commands, so a test can also check their order.
    QStringList calls;
    void saveTextResult(TaskEditorViewModel&, const QString& ext) override { calls << "save text " + ext; }
    void toggleTextResultView(TaskEditorViewModel&) override { calls << "text view"; }
    void refreshTextResult(TaskEditorViewModel&) override { calls << "big text"; }
    void saveSubtitleAudioClips(TaskEditorViewModel&, const QList<RSubtitle>& rows) override {
        calls << QString("audio clips %1").arg(rows.size());
    }
    // Notes the range only: 1000 and 2500 give "retrans 1000-2500", and the rows are left out.
    void retranscribeRange(TaskEditorViewModel&, qint64 start, qint64 end, const QList<RSubtitle>&) override {
        calls << QString("retrans %1-%2").arg(start).arg(end);
    }
    void showLLMConfWin() override { calls << "llm window"; }
    void cancelDictPass(TaskEditorViewModel&) override { calls << "cancel dictionary"; }
    void startLLMRole(TaskEditorViewModel&, const RLLMRole&, const QList<RSubtitle>& rows) override {
        calls << QString("llm role %1").arg(rows.size());
    }
    // What applyDiarization() returns; a test fills it before the command runs.
    QStringList diarizationNames;
    QStringList applyDiarization(const QString&, const QList<RSubtitle>& rows) override {
        calls << "diarization " + QString::number(rows.size());
        return diarizationNames;
    }
};

// A player that notes what it was asked.
class RecordingPlayer : public EditorPlayer {
public:
    MPlayState state = MPlayState::paused;
    CoverType coverType = CoverType::movie;
    bool loading = false;
    // Starts as the project's own subtitle track; another number plays a track the editor must not
    // reload.
    qint64 trackId = 100;
    // In seconds, while a row's t0 and t1 are in milliseconds.
    QList<double> seeks;
    QStringList calls;
    double speed = 1.0;

    MPlayState playbackState() const override { return state; }
    CoverType mediaCover() const override { return coverType; }
    bool isOpeningFile() const override { return loading; }
    qint64 shownSubtitleTrack() const override { return trackId; }
    double videoViewWidth() const override { return 640; }
    double videoViewHeight() const override { return 360; }
    void markSeekAsManual(bool) override {}
    void seekPlayerTo(double seconds) override { seeks << seconds; }
    // Changes state as well, so the editor reads back the effect of its own command. Any state
    // other than playing turns into playing.
    void toggleCorePause() override {
        calls << "toggle";
        state = state == MPlayState::playing ? MPlayState::paused : MPlayState::playing;
    }
    // Noted as "toggle" too, so calls does not tell the two ways apart.
    void togglePlayPauseFromEditor() override { toggleCorePause(); }
    void resumeFromPause() override {
        calls << "resume";
        state = MPlayState::playing;
    }
    // Keeps the last speed only and adds nothing to calls.
    void applyPlaybackSpeed(double s) override { speed = s; }
    void reloadProjectSubtitleTrack() override { calls << "load subtitles"; }
};

// One row as a test writes it.
struct RowSpec {
    // A fractional sort key, which leaves room to place new rows between two neighbours such as 1
    // and 2.
    double oid;
    qint64 t0;
    qint64 t1;
    QString text;
    // The last two have defaults, so {1, 0, 1000, "x"} is a row with no speaker and no
    // translation.
    QString speaker = {};
    QString text1 = {};
};

// A database in a temporary folder with one project and its task.
class EditorTest : public ::testing::Test {
protected:
    EditorTest();
    ~EditorTest() override;

    // Adds rows to the task; returns them with their ids.
    QList<RSubtitle> addRows(const QList<RowSpec>& specs, const QString& taskId = QStringLiteral("task-1"));
    // Copies the fixture's task, with its project link and state, and changes only the id and
    // creation time. The fixture's own task stays the one open() uses.
    RTask addTask(const QString& taskId, const QDateTime& created);
    // The model over the project and its task.
    TaskEditorViewModel& open(std::optional<QSizeF> window = std::nullopt);
    void reopen(std::optional<QSizeF> window = std::nullopt);
    // Delivers the database's change notices and what is due now.
    void settle();
    RSubtitle stored(qint64 id) const;
    QList<qint64> ids(const QList<RSubtitle>& rows) const;
    void updateProject(const std::function<void(RProject&)>& change);
    void updateTask(const std::function<void(RTask&)>& change);
    void writeRow(qint64 id, const std::function<void(RSubtitle&)>& change);

    // Declared before m_database, whose path is built from this folder; members are created in
    // this order and destroyed in reverse.
    QTemporaryDir m_dir;
    MDBHelper m_database;
    // Working copies of the stored project and task, read again by open().
    RProject project;
    RTask task;
    EditorClock clock;
    RecordingEditorPort port;
    RecordingNeighbours neighbours;
    RecordingPlayer player;
    // Null until open() is called. Declared last, so it is also destroyed before the clock, port
    // and neighbours it was given.
    std::unique_ptr<TaskEditorViewModel> vm;
};
