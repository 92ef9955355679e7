// SPDX-License-Identifier: GPL-3.0-or-later
// A loopback realtime voice service for trying the program by hand: it
// reports the session as soon as a client connects, answers every requested
// response with the text it was last given ("You said: ..."), and prints its
// address on the first line and each message type it gets after it. It stops
// by itself after --seconds (600 at most), or when it is ended.
#include "support/RealtimeStubServer.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QTextStream>
#include <QTimer>

#include <algorithm>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Loopback realtime voice service"));
    parser.addHelpOption();
    const QCommandLineOption seconds(QStringLiteral("seconds"), QStringLiteral("Stop after this many seconds."),
                                     QStringLiteral("n"), QStringLiteral("300"));
    parser.addOption(seconds);
    parser.process(app);

    RealtimeStubServer stub;
    if (!stub.listen()) {
        QTextStream(stderr) << "cannot listen on 127.0.0.1\n";
        return 1;
    }
    stub.onConnect({RealtimeStubServer::sessionCreated()});
    auto said = std::make_shared<QString>();
    auto answers = std::make_shared<int>(0);
    stub.on(QStringLiteral("conversation.item.create"), [said](const QJsonObject& message) {
        const QJsonArray content =
            message.value(QStringLiteral("item")).toObject().value(QStringLiteral("content")).toArray();
        if (!content.isEmpty())
            *said = content.first().toObject().value(QStringLiteral("text")).toString();
        return QStringList{};
    });
    stub.on(QStringLiteral("response.create"), [said, answers](const QJsonObject&) {
        return RealtimeStubServer::assistantText(QStringLiteral("answer-%1").arg(++*answers),
                                                 QStringLiteral("You said: ") + *said);
    });
    QTextStream out(stdout);
    QObject::connect(&stub, &RealtimeStubServer::messageReceived, &app, [&out](const QJsonObject& message) {
        out << message.value(QStringLiteral("type")).toString() << Qt::endl;
    });
    QObject::connect(&stub, &RealtimeStubServer::clientDisconnected, &app,
                     [&out, &stub](int) { out << "closed " << stub.lastCloseCode() << Qt::endl; });
    out << "listening on " << stub.url().toString() << Qt::endl;
    QTimer::singleShot(std::clamp(parser.value(seconds).toInt(), 1, 600) * 1000, &app, &QCoreApplication::quit);
    return app.exec();
}
