// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's screen-sharing service for trying the program by hand where
// no desktop offers one: it starts a PipeWire daemon and its session manager
// of its own on the given session bus, publishes a video source of one
// colour there, and owns the portal's name on that bus, where every grant
// hands out that source and a connection to the daemon. It prints each call
// it gets with its options, and stops by itself after --seconds (3600 at
// most), or when it is ended (its daemons end with it).
#include "support/FakeScreenCastPortal.h"
#include "support/PipeWireFakes.h"

#include <QColor>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTextStream>

#include <algorithm>
#include <csignal>
#include <memory>

#include <sys/socket.h>

namespace {

int g_signalPipe[2] = {-1, -1};

void onSignal(int) {
    const char byte = 1;
    (void)!::write(g_signalPipe[1], &byte, 1);
}

QString describe(const QVariantMap& options) {
    QStringList parts;
    for (auto it = options.begin(); it != options.end(); ++it)
        if (!it.key().endsWith(QStringLiteral("handle_token")))
            parts.append(it.key() + QLatin1Char('=') + it.value().toString());
    return parts.join(QLatin1Char(' '));
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Screen-sharing service with a source of one colour"));
    parser.addHelpOption();
    const QCommandLineOption bus(QStringLiteral("bus"),
                                 QStringLiteral("The session bus's address (else DBUS_SESSION_BUS_ADDRESS)."),
                                 QStringLiteral("address"));
    const QCommandLineOption colour(QStringLiteral("colour"), QStringLiteral("The source's colour."),
                                    QStringLiteral("#rrggbb"), QStringLiteral("#ff8000"));
    const QCommandLineOption size(QStringLiteral("size"), QStringLiteral("The source's size."), QStringLiteral("WxH"),
                                  QStringLiteral("1280x720"));
    const QCommandLineOption answer(
        QStringLiteral("answer"),
        QStringLiteral("Answer a method with a code: 1 cancelled, 2 other, -1 never (CreateSession, SelectSources, "
                       "Start)."),
        QStringLiteral("Method=code"));
    const QCommandLineOption noStreams(QStringLiteral("no-streams"), QStringLiteral("Grant without a stream."));
    const QCommandLineOption endAfter(
        QStringLiteral("end-after"),
        QStringLiteral("End each shared stream this many seconds after its grant, as when the user stops sharing."),
        QStringLiteral("n"));
    const QCommandLineOption seconds(QStringLiteral("seconds"), QStringLiteral("Stop after this many seconds."),
                                     QStringLiteral("n"), QStringLiteral("1800"));
    parser.addOptions({bus, colour, size, answer, noStreams, endAfter, seconds});
    parser.process(app);

    QTextStream out(stdout);
    QTextStream err(stderr);
    const QString address = parser.isSet(bus) ? parser.value(bus) : qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS");
    const QColor shown(parser.value(colour));
    const QStringList wh = parser.value(size).split(QLatin1Char('x'));
    const int width = wh.size() == 2 ? wh[0].toInt() : 0;
    const int height = wh.size() == 2 ? wh[1].toInt() : 0;
    if (address.isEmpty() || !shown.isValid() || width < 2 || height < 2) {
        err << "give --bus (or DBUS_SESSION_BUS_ADDRESS), a --colour such as #ff8000 and a --size such as 1280x720\n";
        return 2;
    }

    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_signalPipe) != 0)
        return 1;
    QSocketNotifier ended(g_signalPipe[0], QSocketNotifier::Read);
    QObject::connect(&ended, &QSocketNotifier::activated, &app, &QCoreApplication::quit);
    std::signal(SIGTERM, onSignal);
    std::signal(SIGINT, onSignal);
    std::signal(SIGHUP, onSignal);

    PrivatePipeWire pipewire(address);
    if (!pipewire.error.isEmpty()) {
        err << pipewire.error << '\n';
        return 1;
    }
    // Granted without streams, the portal hands out no source at all.
    std::unique_ptr<ColourProducer> producer;
    if (!parser.isSet(noStreams))
        producer = std::make_unique<ColourProducer>(shown.rgb(), false, width, height);
    registerScreenCastTypes();
    FakeScreenCastPortal portal(QDBusConnection::connectToBus(address, QStringLiteral("portal")));
    portal.node = producer ? producer->node() : 0;
    if (producer && portal.node == 0) {
        err << "the colour source did not appear in the private pipewire daemon\n";
        return 1;
    }
    portal.size = QSize(width, height);
    portal.remote = [&pipewire] { return pipewire.connect(); };
    for (const QString& scripted : parser.values(answer)) {
        const QStringList pair = scripted.split(QLatin1Char('='));
        if (pair.size() == 2)
            portal.codes.insert(pair[0], pair[1].toInt());
    }
    int tokens = 0;
    // Each grant has a token of its own, as the desktop's service gives.
    const int endSeconds = parser.value(endAfter).toInt();
    // The source that ends goes away; a new one serves the next grant.
    const auto renew = [&] {
        producer.reset();
        out << "the shared stream ended" << Qt::endl;
        producer = std::make_unique<ColourProducer>(shown.rgb(), false, width, height);
        portal.node = producer->node();
        out << "sharing node " << portal.node << Qt::endl;
    };
    portal.called = [&](const FakeScreenCastPortal::Call& call) {
        if (call.method == QStringLiteral("Start")) {
            portal.grantedToken = QStringLiteral("token-%1").arg(++tokens);
            if (endSeconds > 0 && portal.node != 0)
                QTimer::singleShot(endSeconds * 1000, &app, renew);
        }
        out << call.method << ' ' << describe(call.options) << Qt::endl;
    };
    if (!portal.registerOn()) {
        err << "cannot own " << ScreenCastPortal::kService << " on " << address << '\n';
        return 1;
    }
    out << "sharing node " << portal.node << ' ' << width << 'x' << height << ' ' << shown.name()
        << " from the pipewire daemon in " << pipewire.runtimeDir() << Qt::endl;
    QTimer::singleShot(std::clamp(parser.value(seconds).toInt(), 1, 3600) * 1000, &app, &QCoreApplication::quit);
    const int code = app.exec();
    out << "closed sessions: " << portal.sessions.closed.size() << Qt::endl;
    return code;
}
