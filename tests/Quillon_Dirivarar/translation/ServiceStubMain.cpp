// SPDX-License-Identifier: GPL-3.0-or-later
// The translation services' stand-ins as a program, for trying the program by
// hand: translation_stub [--port N] [--key K] [--seconds S] serves DeepL
// ("/v2/translate", "/local/translate"), Microsoft ("/translate"), Google's
// page ("/m") and Cloud API ("/language/translate/v2"), and the LLM stubs
// (OpenAI-compatible and Ollama) on 127.0.0.1; it prints each request's path
// (never a header) and stops by itself.
#include "ServiceStubs.h"
#include "stubs/LLMStubs.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>
#include <QTimer>

#include <algorithm>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Loopback stand-ins of the translation services"));
    parser.addHelpOption();
    const QCommandLineOption port(QStringLiteral("port"), QStringLiteral("Listen on this port (0: any)."),
                                  QStringLiteral("n"), QStringLiteral("0"));
    const QCommandLineOption key(QStringLiteral("key"), QStringLiteral("The only key the services accept."),
                                 QStringLiteral("key"));
    const QCommandLineOption seconds(QStringLiteral("seconds"), QStringLiteral("Stop after this many seconds."),
                                     QStringLiteral("n"), QStringLiteral("600"));
    parser.addOptions({port, key, seconds});
    parser.process(app);

    LoopbackHttpServer server;
    if (!server.listen(quint16(parser.value(port).toUInt()))) {
        QTextStream(stderr) << "cannot listen on 127.0.0.1\n";
        return 1;
    }
    ServiceStubs::install(server, parser.value(key));
    LLMStubs::install(server);
    QTextStream out(stdout);
    out << "listening on " << server.baseUrl().toString() << Qt::endl;
    QObject::connect(
        &server, &LoopbackHttpServer::requestReceived, &app, [&out](const LoopbackHttpServer::Request& request) {
            out << request.method << ' ' << request.path << ' ' << request.body.size() << " bytes" << Qt::endl;
        });
    QTimer::singleShot(std::clamp(parser.value(seconds).toInt(), 1, 3600) * 1000, &app, &QCoreApplication::quit);
    return app.exec();
}
