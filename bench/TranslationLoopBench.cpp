// SPDX-License-Identifier: GPL-3.0-or-later
// 2,000 rows through the LibreTranslate loop (limit 4, no pause, every
// result written into its row, the answers of one turn of the event loop in
// one transaction) against a loopback
// server that answers at once, side by side with a bare loop that sends the
// same requests four at a time through the same network manager and only
// reads the replies. The server runs on a thread of its own.
#include "BenchDatabase.h"
#include "LibreStub.h"

#include "data/RProject.h"
#include "data/RSubtitle.h"
#include "data/RTask.h"
#include "translation/LibreTranslator.h"
#include "translation/OnDeviceTranslation.h"
#include "translation/TranslateHUB.h"
#include "translation/TranslatePort.h"

#include <QEventLoop>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QThread>

namespace {

constexpr int kRows = 2000;
constexpr int kLimit = 4;

class SilentTranslatePort : public TranslatePort {
public:
    void showErrorAlert(const QString&) override {}
    void openTranslatePreferences() override {}
    void showToast(const QString&) override {}
    bool confirmWarning(const QString&, const QString&) override { return true; }
};

QList<RSubtitle> makeRows() {
    RProject project;
    project.projectId = QStringLiteral("bench-project");
    RTask task;
    task.taskId = QStringLiteral("bench-task");
    task.project = Link<RProject>(project.projectId);
    project.latestTask = Link<RTask>(task.taskId);
    QList<RSubtitle> rows;
    ObjectStore::write([&](WriteTxn& t) {
        t.add(project);
        t.add(task);
        for (int i = 0; i < kRows; ++i) {
            RSubtitle row;
            row.id = t.nextKey<RSubtitle>();
            row.oid = i + 1;
            row.projectId = project.projectId;
            row.taskId = task.taskId;
            row.t0 = i * 1000;
            row.t1 = i * 1000 + 900;
            row.text = QStringLiteral("Row %1 of the benchmark, a sentence of ordinary length.").arg(i + 1);
            t.add(row);
            rows.append(row);
        }
    });
    return rows;
}

// The same requests, four at a time, with nothing done with the answers but reading them.
void bareLoop(QNetworkAccessManager& network, const QString& address, const QList<RSubtitle>& rows) {
    QEventLoop loop;
    int next = 0;
    int open = 0;
    int answered = 0;
    const QUrl url = *LibreTranslator::makeURL(address, QStringLiteral("/translate"));
    std::function<void()> send = [&] {
        while (open < kLimit && next < rows.size()) {
            QNetworkRequest request(url);
            request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
            QNetworkReply* reply =
                network.post(request, LibreTranslator::requestBody(rows[next++].text, "en", "de", std::nullopt));
            ++open;
            QObject::connect(reply, &QNetworkReply::finished, reply, [&, reply] {
                reply->deleteLater();
                QJsonDocument::fromJson(reply->readAll());
                --open;
                if (++answered == rows.size())
                    loop.quit();
                else
                    send();
            });
        }
    };
    send();
    loop.exec();
}

// The server on its own thread, the rows, and both ways of sending them.
struct LoopBench {
    LoopBench() {
        server->moveToThread(&serverThread);
        serverThread.start();
        QMetaObject::invokeMethod(
            server, [this] { listening = server->listen(); }, Qt::BlockingQueuedConnection);
        address = server->address();
        rows = makeRows();
    }
    ~LoopBench() {
        QMetaObject::invokeMethod(
            server, [this] { delete server; }, Qt::BlockingQueuedConnection);
        serverThread.quit();
        serverThread.wait();
    }
    void bare() { bareLoop(network, address, rows); }
    void loop() {
        const auto model = hub.taskViewModel(QStringLiteral("bench-project"), nullptr);
        QEventLoop events;
        model->runLoop(
            model->enqueueRows(rows, false),
            EngineSetup{LibreTranslator(address, std::nullopt, network).rowTranslator("en", "de"), kLimit, 0}, {},
            [&] { events.quit(); });
        events.exec();
    }
    bool lastRowWritten() const {
        const auto written = ObjectStore::object<RSubtitle>(rows.last().id);
        return written && written->text1.startsWith(QLatin1String("[de]"));
    }

    QThread serverThread;
    LibreStubServer* server = new LibreStubServer;
    bool listening = false;
    QString address;
    QList<RSubtitle> rows;
    QNetworkAccessManager network;
    SilentTranslatePort port;
    NoOnDeviceTranslation onDevice;
    OnDeviceSessions sessions{onDevice};
    TranslateServices services{port, network, onDevice, sessions, {}, {}, {}};
    TranslateHUB hub{services};
};

void BM_TranslationLoop(benchmark::State& state) {
    LoopBench bench;
    if (!bench.listening) {
        state.SkipWithError("no loopback port");
        return;
    }
    SideBySide sides;
    for (auto _ : state)
        sides.round([&] { bench.bare(); }, [&] { bench.loop(); });
    sides.report(state, "loop");
    state.counters["last_row_written"] = bench.lastRowWritten() ? 1 : 0;
}
BENCHMARK(BM_TranslationLoop)->Unit(benchmark::kMillisecond)->Iterations(6);

QTemporaryDir* benchHome = nullptr;

} // namespace

// "--only=loop" or "--only=bare": one side once, for timing whole processes
// against each other from outside.
int main(int argc, char** argv) {
    const std::string only = argc > 1 ? argv[1] : "";
    if (only != "--only=loop" && only != "--only=bare")
        return runInOwnHomeWithDatabase(argc, argv, benchHome);
    QTemporaryDir home;
    useOwnHome(home.path().toUtf8());
    QCoreApplication app(argc, argv);
    MDBHelper database(home.filePath(QStringLiteral("default.sqlite")));
    ObjectStore::open();
    int status = 0;
    {
        LoopBench bench;
        if (only == "--only=loop")
            bench.loop();
        else
            bench.bare();
        status = bench.listening && (only == "--only=bare" || bench.lastRowWritten()) ? 0 : 1;
    }
    ObjectStore::closeThreadConnection();
    return status;
}
