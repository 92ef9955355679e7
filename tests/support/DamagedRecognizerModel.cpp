// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/DamagedRecognizerModel.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <random>

namespace {

const QString kInstalled = QStringLiteral("/usr/share/pocketsphinx/model/en-us");

} // namespace

QString copyRecognizerModel(const QString& root, const QString& folderName,
                            const std::function<void(const QString& acousticFolder)>& damage) {
    const QDir installed(kInstalled);
    // This one file stands for the whole package: without it nothing is created.
    if (!QFileInfo(installed.filePath(QStringLiteral("en-us/mdef"))).isFile())
        return {};
    const QString folder = QDir(root).filePath(folderName);
    const QString acoustic = QDir(folder).filePath(QStringLiteral("en-us"));
    QDir().mkpath(acoustic);
    // These are symbolic links, so `damage` is given only the acoustic folder, whose files are
    // real copies: a write through a link would reach the installed file.
    for (const QString& name : installed.entryList(QDir::Files))
        QFile::link(installed.filePath(name), QDir(folder).filePath(name));
    const QDir from(installed.filePath(QStringLiteral("en-us")));
    for (const QString& name : from.entryList(QDir::Files))
        QFile::copy(from.filePath(name), QDir(acoustic).filePath(name));
    if (damage)
        damage(acoustic);
    return acoustic;
}

void truncateFile(const QString& path, qint64 keep) {
    // ReadWrite keeps the content until the resize, where WriteOnly alone would empty the file
    // first.
    QFile file(path);
    if (file.open(QIODevice::ReadWrite))
        file.resize(keep);
}

void writeGarbage(const QString& path, qint64 size) {
    // Removed first, so that a link at this path gives way to a new file and is not written
    // through.
    QFile::remove(path);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return;
    // The same bytes every run.
    std::mt19937 bytes(7);
    QByteArray data(size, Qt::Uninitialized);
    for (char& c : data)
        c = char(bytes() & 0xff);
    file.write(data);
}
