// SPDX-License-Identifier: GPL-3.0-or-later
// A live session's memory as the person runs one: the application as the
// launch puts it together (its services, registry, live editor in a tab of the
// main window, rows written through the store into the editor's table and the
// search), a live project recording the microphone of a private sound server
// with the system recognizer, the microphone playing espeak-ng speech in
// sentences with pauses between them, at real time. Resident memory is read
// every minute; printed are the figures of each minute and
//  - "growth_per_hour_MiB": the rise from the end of minute 2 (the warm-up)
//    to the last minute, per hour. Target: no more than the rows' own text
//    (some tens of KiB per hour at a row every few seconds).
//  - "growth_per_row_KiB": the same rise per row made in that time.
//  - "kept_after_stop_MiB": resident after Stop less before Start.
// LIVE_APP_MINUTES sets the session's length (30). Under Xvfb with a window
// manager (DISPLAY set) the windows are real; without it offscreen.
//
// Measured under Xvfb with openbox on the shared 15-core build machine
// (RelWithDebInfo build, builds and tests on the other cores, load 1 to 10),
// a row every 4 s or so, from the end of minute 2 to the last minute:
//  - before (the same session in a launch test, 5 minutes): +7.5 MiB in 3
//    minutes, about 150 MiB an hour, 180 KiB a row; the views drew new
//    picture icons on every tick and row of the session, each scaled again
//    and kept in the pixmap cache, and left a menu group behind each second;
//  - with the options column's and pickers' icons kept, the editor bars' not
//    yet (10 minutes): 102 MiB an hour, 122 KiB a row, levelling off once the
//    pixmap cache was full;
//  - with both (LIVE_APP_MINUTES=10): 208.5 -> 209.3 MiB, 6.2 MiB an hour,
//    7.4 KiB a row (114 rows); 13.0 MiB kept after Stop. Ratio of the growth
//    per hour, after to before: 0.04;
//  - with both, the default 30 minutes: 208.9 -> 211.7 MiB from minute 2 to
//    30, 5.9 MiB an hour, 7.8 KiB a row (362 rows); 26.6 MiB kept after Stop.
#include "EventWait.h"
#include "SideBySide.h"
#include "app/AppLiveEditor.h"
#include "app/AppRecording.h"
#include "app/AppSession.h"
#include "app/Launch.h"
#include "data/RProject.h"
#include "data/RSubtitle.h"
#include "platform/objectstore/ObjectStore.h"
#include "recording/RecordSessionRegistry.h"
#include "recording/RecordViewModel.h"
#include "shell/ShellState.h"
#include "support/PrivatePulseAudio.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>
#include <functional>

namespace {

double residentMiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return -1;
}

void runFor(int ms) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
        QThread::msleep(5);
    }
}

// Sentences with a second and a half between them, as a meeting's speaker
// says them, looped to `minutes` and a little more.
QString speech(const QString& folder, int minutes) {
    static const char* const sentences[] = {
        "The committee met on Tuesday to discuss the budget for next year.",
        "Several members raised questions about travel costs.",
        "The new building will open in the spring.",
        "After a long debate they agreed to review the figures again next month.",
        "They asked the finance team for a clearer report.",
        "The chair thanked everyone for coming and closed the meeting.",
        "Next week the group will visit the factory in the north.",
        "Please send your comments before Friday.",
    };
    QString ssml = QStringLiteral("<speak>");
    for (const char* sentence : sentences)
        ssml += QString::fromLatin1(sentence) + QStringLiteral("<break time=\"1500ms\"/>");
    ssml += QStringLiteral("</speak>");
    const QString text = QDir(folder).filePath(QStringLiteral("speech.ssml"));
    const QString once = QDir(folder).filePath(QStringLiteral("once.wav"));
    const QString looped = QDir(folder).filePath(QStringLiteral("meeting.wav"));
    QFile file(text);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write(ssml.toUtf8());
    file.close();
    if (QProcess::execute(QStringLiteral("espeak-ng"), {"-m", "-f", text, "-w", once}) != 0)
        return {};
    // About 40 s a round.
    const int rounds = minutes * 60 / 40 + 3;
    if (QProcess::execute(QStringLiteral("ffmpeg"), {"-nostdin", "-v", "error", "-y", "-stream_loop",
                                                     QString::number(rounds), "-i", once, "-c", "copy", looped}) != 0)
        return {};
    return looped;
}

qsizetype rowsOf(const QString& taskId) {
    return ObjectStore::objects<RSubtitle>(Query().where(QStringLiteral("taskId"), taskId)).size();
}

} // namespace

int main(int argc, char** argv) {
    QTemporaryDir home;
    useOwnHome(home.path().toUtf8());
    const int minutes = std::max(3, qEnvironmentVariableIntValue("LIVE_APP_MINUTES") > 0
                                        ? qEnvironmentVariableIntValue("LIVE_APP_MINUTES")
                                        : 30);
    prepareApplicationAttributes();
    QApplication app(argc, argv);
    PrivatePulseAudio pulse;
    if (!pulse.error().isEmpty()) {
        std::fprintf(stderr, "no private sound server: %s\n", qPrintable(pulse.error()));
        return 1;
    }
    const QString wav = speech(home.path(), minutes);
    if (wav.isEmpty()) {
        std::fprintf(stderr, "espeak-ng or ffmpeg could not make the speech\n");
        return 1;
    }
    if (pulse.addSpokenMicrophone(QStringLiteral("desk"), QStringLiteral("Desk Microphone"), wav) < 0 ||
        !pulse.setDefaultSource(QStringLiteral("desk"))) {
        std::fprintf(stderr, "the microphone could not be made\n");
        return 1;
    }
    AppSession session;
    if (!session.prepare()) {
        std::fprintf(stderr, "prepare: %s\n", qPrintable(session.stopReason()));
        return 1;
    }
    session.build();
    runFor(3000);

    // The Live button's project, recording the microphone with the system recognizer.
    const auto live = [] {
        QList<RProject> out;
        for (const RProject& p : ObjectStore::objects<RProject>())
            if (p.fileKind == ProjectFileKind::stream && p.state != ProjectState::deleted)
                out.append(p);
        return out;
    };
    const qsizetype before = live().size();
    session.shell().createNamedLiveProject();
    if (!waitFor([&] { return live().size() == before + 1; }, 10000)) {
        std::fprintf(stderr, "no live project\n");
        return 1;
    }
    const QString projectId = live().last().projectId;
    ObjectStore::write([&](WriteTxn& t) {
        t.modify<RProject>(projectId, [](RProject& p) {
            p.engine = TranscribeEngine::apple;
            p.modelApple = QStringLiteral("en_US");
            p.recordSource = RecordSource::mic;
            p.recordTranscribe = true;
        });
    });
    const auto vm = session.recording().registry().modelFor(*ObjectStore::object<RProject>(projectId));
    vm->checkMicrophoneAuthorization();
    AppLiveEditor::OpenRequest request;
    request.record = vm;
    if (!session.liveEditor().open(*ObjectStore::object<RProject>(projectId), request)) {
        std::fprintf(stderr, "the live editor did not open\n");
        return 1;
    }
    runFor(2000);
    const double beforeStart = residentMiB();
    vm->startStream();
    if (!waitFor([&] { return vm->streamState() == StreamState::capturing; }, 60000)) {
        std::fprintf(stderr, "the session did not start\n");
        return 1;
    }
    std::printf("before Start %.1f MiB\n", beforeStart);
    double warmed = 0;
    qsizetype warmedRows = 0;
    double last = 0;
    qsizetype lastRows = 0;
    for (int minute = 1; minute <= minutes; ++minute) {
        runFor(60000);
        last = residentMiB();
        lastRows = rowsOf(vm->task.taskId);
        std::printf("minute %d: %.1f MiB, %lld rows\n", minute, last, static_cast<long long>(lastRows));
        std::fflush(stdout);
        if (minute == 2) {
            warmed = last;
            warmedRows = lastRows;
        }
    }
    vm->stopRecording();
    waitFor([&] { return vm->streamState() == StreamState::finished; }, 60000);
    runFor(3000);
    const double afterStop = residentMiB();
    const double growth = last - warmed;
    const qsizetype rows = lastRows - warmedRows;
    std::printf("growth_per_hour_MiB %.2f\n", growth / double(minutes - 2) * 60.0);
    std::printf("growth_per_row_KiB %.1f (%lld rows)\n", rows > 0 ? growth * 1024.0 / double(rows) : 0.0,
                static_cast<long long>(rows));
    std::printf("kept_after_stop_MiB %.1f\n", afterStop - beforeStart);
    session.shutDown();
    return 0;
}
