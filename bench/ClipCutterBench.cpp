// SPDX-License-Identifier: GPL-3.0-or-later
// The clip cutter's export of three runs out of an hour-long video (three
// pieces cut to the frame, encoded only between their edges and their key
// frames, joined into one file, through the view model and the work runner),
// against a shell script running the same cuts as plain stream copies and the
// same join, side by side in one run. Target: ratio at most 1.5.

#include "quickcut/CutClipViewModel.h"

#include "BenchDatabase.h"
#include "BenchMedia.h"
#include "SideBySide.h"

#include "data/RProject.h"
#include "velkkit/WorkSynchronizer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QThreadPool>
#include <QUrl>

namespace {

QTemporaryDir* g_dir = nullptr;

QString path(const QString& name) {
    return g_dir->filePath(name);
}

class SavingPort : public CutClipPort {
public:
    explicit SavingPort(QString output) : m_output(std::move(output)) {}
    std::optional<QString> chooseOutputFile(const RProject&, const QString&) override { return m_output; }
    void showErrorAlert(const QString&) override { failed = true; }
    // Each round writes the same file anew.
    bool confirmReplace(const QString&) override { return true; }
    void reportError(const DomainError&) override { failed = true; }
    void reveal(const QString&) override { revealed = true; }
    bool failed = false;
    bool revealed = false;

private:
    QString m_output;
};

const QList<ClipRun>& runs() {
    // None starts or ends on a key frame (one every 50 s).
    static const QList<ClipRun> three{ClipRun(10, 610'300, 905'700), ClipRun(12, 1'812'400, 2'108'100),
                                      ClipRun(8, 3'004'500, 3'296'200)};
    return three;
}

// The same commands a person would put into a script.
QString scriptText(const QString& media, const QString& output) {
    const auto quoted = [](const QString& p) {
        return u'\'' + QString(p).replace(u'\'', QStringLiteral("'\\''")) + u'\'';
    };
    QString script = QStringLiteral("set -e\n");
    QString list;
    for (qsizetype i = 0; i < runs().size(); ++i) {
        const QString piece = path(QStringLiteral("bare_%1.mp4").arg(i));
        script += QStringLiteral("ffmpeg -nostdin -v error -y -ss %1 -to %2 -i %3 -c:v copy -c:a copy %4\n")
                      .arg(runs()[i].from, runs()[i].to, quoted(media), quoted(piece));
        list += QStringLiteral("file ") + quoted(piece) + u'\n';
    }
    QFile listFile(path(QStringLiteral("bare.txt")));
    if (listFile.open(QIODevice::WriteOnly))
        listFile.write(list.toUtf8());
    script += QStringLiteral("ffmpeg -nostdin -v error -y -f concat -safe 0 -i %1 -c:a aac -b:a 128k -c:v copy %2\n")
                  .arg(quoted(path(QStringLiteral("bare.txt"))), quoted(output));
    return script;
}

void BM_ClipCutterThreeRunsOneHour(benchmark::State& state) {
    const QString media = path(QStringLiteral("hour.mp4"));
    RProject project;
    project.projectId = QStringLiteral("bench");
    project.fileName = QStringLiteral("hour.mp4");
    project.fileUrl = QUrl::fromLocalFile(media).toString();
    ObjectStore::write([&](WriteTxn& t) { t.put(project); });
    QThreadPool pool;
    WorkSynchronizer synchronizer;
    SavingPort port(path(QStringLiteral("own.mp4")));
    CutClipViewModel model(runs(), project.projectId, WorkRunner(pool, synchronizer), port);
    const QString script = scriptText(media, path(QStringLiteral("bare.mp4")));
    SideBySide sides;
    for (auto _ : state) {
        const auto bare = [&] {
            QProcess shell;
            shell.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), script});
            if (!shell.waitForFinished(-1) || shell.exitCode() != 0)
                state.SkipWithError("the script failed");
        };
        const auto own = [&] {
            port.revealed = false;
            model.exportClip();
            while (model.state() == CutClipViewModel::State::exporting)
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
            if (port.failed || !port.revealed)
                state.SkipWithError("the clip cutter failed");
        };
        sides.round(bare, own);
    }
    sides.report(state, "clip");
}
BENCHMARK(BM_ClipCutterThreeRunsOneHour)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    g_dir = new QTemporaryDir;
    useOwnHome(g_dir->path().toUtf8());
    QCoreApplication app(argc, argv);
    // Made once for the run.
    if (!makeHourVideo(path(QStringLiteral("hour.mp4"))))
        return 1;
    runWithDatabase(argc, argv, path(QStringLiteral("default.sqlite")));
    delete g_dir;
    return 0;
}
