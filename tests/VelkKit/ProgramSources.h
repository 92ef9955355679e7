// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDirIterator>
#include <QFile>
#include <QString>
#include <QStringList>

#include <functional>

// Every source file of the program's folders whose name matches one of the
// filters, handed on with its path from the source root and its text; how
// many were read.
inline int forEachProgramSource(const QStringList& filters,
                                const std::function<void(const QString& relative, const QString& text)>& visit) {
    const QString root = QStringLiteral(QUILLON_SOURCE_DIR "/");
    int read = 0;
    for (const char* folder : {"Quillon_Dirivarar", "VelkKit", "Platform", "Scrivel", "Lanternet"}) {
        QDirIterator it(root + QLatin1String(folder), filters, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile source(path);
            if (!source.open(QIODevice::ReadOnly))
                continue;
            ++read;
            visit(path.mid(root.size()), QString::fromUtf8(source.readAll()));
        }
    }
    return read;
}
