// SPDX-License-Identifier: GPL-3.0-or-later
// Renders the application's SVG icon into the PNG sizes of the hicolor icon
// theme, at build time:
//
//   quillon_icon_render SOURCE.svg OUTPUT_FOLDER NAME SIZE...
//
// writes OUTPUT_FOLDER/<size>x<size>/apps/NAME.png for each size. Exits with 1
// when the drawing cannot be read or a file cannot be written.
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc < 5) {
        std::fputs("usage: quillon_icon_render SOURCE.svg OUTPUT_FOLDER NAME SIZE...\n", stderr);
        return 64;
    }
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    if (!renderer.isValid()) {
        std::fprintf(stderr, "quillon_icon_render: cannot read %s\n", argv[1]);
        return 1;
    }
    const QDir output(QString::fromLocal8Bit(argv[2]));
    const QString name = QString::fromLocal8Bit(argv[3]);
    for (int i = 4; i < argc; ++i) {
        const int size = QByteArray(argv[i]).toInt();
        const QString folder = QStringLiteral("%1x%1/apps").arg(size);
        if (size <= 0 || !output.mkpath(folder)) {
            std::fprintf(stderr, "quillon_icon_render: cannot make the %s icon folder\n", argv[i]);
            return 1;
        }
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter);
        painter.end();
        if (!image.save(output.filePath(folder + QLatin1Char('/') + name + QStringLiteral(".png")))) {
            std::fprintf(stderr, "quillon_icon_render: cannot write the %s icon\n", argv[i]);
            return 1;
        }
    }
    return 0;
}
