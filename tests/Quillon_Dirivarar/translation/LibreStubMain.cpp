// SPDX-License-Identifier: GPL-3.0-or-later
// The LibreTranslate stand-in as a program: libre_stub [port [delay-ms]],
// on 127.0.0.1, port 5000 unless told otherwise.
#include "LibreStub.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    LibreStubServer server;
    server.delayMs = args.size() > 2 ? args[2].toInt() : 0;
    const quint16 port = args.size() > 1 ? quint16(args[1].toUInt()) : quint16(5000);
    if (!server.listen(port)) {
        std::fprintf(stderr, "libre_stub: cannot listen on 127.0.0.1:%u\n", unsigned(port));
        return 1;
    }
    std::printf("libre_stub listening on %s\n", qPrintable(server.address()));
    std::fflush(stdout);
    return app.exec();
}
