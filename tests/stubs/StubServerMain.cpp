// SPDX-License-Identifier: GPL-3.0-or-later
// A loopback server for trying the program by hand: the LLM services' stubs
// on 127.0.0.1 with a port the system picks (or --port), printed on the first line. It
// stops by itself after --seconds (600 at most), or when it is ended.
#include "LLMStubs.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>
#include <QTimer>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Loopback stubs of the LLM services"));
    parser.addHelpOption();
    const QCommandLineOption seconds(QStringLiteral("seconds"), QStringLiteral("Stop after this many seconds."),
                                     QStringLiteral("n"), QStringLiteral("300"));
    const QCommandLineOption key(QStringLiteral("key"), QStringLiteral("The only API key accepted."),
                                 QStringLiteral("key"));
    const QCommandLineOption portFile(QStringLiteral("port-file"), QStringLiteral("Write the port to this file."),
                                      QStringLiteral("path"));
    const QCommandLineOption fixedPort(QStringLiteral("port"),
                                       QStringLiteral("Listen on this port (a stopped stub comes back on it)."),
                                       QStringLiteral("port"), QStringLiteral("0"));
    parser.addOptions({seconds, key, portFile, fixedPort});
    parser.process(app);

    LoopbackHttpServer server;
    if (!server.listen(quint16(parser.value(fixedPort).toUInt()))) {
        QTextStream(stderr) << "cannot listen on 127.0.0.1\n";
        return 1;
    }
    LLMStubs::install(server, parser.value(key));
    QTextStream out(stdout);
    out << "listening on " << server.baseUrl().toString() << Qt::endl;
    if (parser.isSet(portFile)) {
        QFile file(parser.value(portFile));
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(QByteArray::number(server.port()) + '\n');
    }
    QObject::connect(
        &server, &LoopbackHttpServer::requestReceived, &app, [&out](const LoopbackHttpServer::Request& request) {
            out << request.method << ' ' << request.target << ' ' << request.body.size() << " bytes";
            // The model asked for, so a person can tell which connection's model came.
            const QJsonValue model = QJsonDocument::fromJson(request.body).object().value(QStringLiteral("model"));
            if (model.isString())
                out << " model " << model.toString();
            out << Qt::endl;
        });
    const int limit = std::clamp(parser.value(seconds).toInt(), 1, 600);
    QTimer::singleShot(limit * 1000, &app, &QCoreApplication::quit);
    return app.exec();
}
