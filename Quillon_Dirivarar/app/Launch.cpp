#include "app/Launch.h"

#include <QApplication>

int runApplication(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillon"));
    return 0;
}
