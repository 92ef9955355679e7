// SPDX-License-Identifier: GPL-3.0-or-later
#include "velkkit/MacOSKit.h"

#include "velkkit/URLExt.h"

#include "velkkit/FileWrite.h"
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>

#include <sys/stat.h>

#include <cstdio>

namespace MacOSKit {
namespace {

QFileDialog* makeSavePanel(const QString& defaultName) {
    auto* panel = new QFileDialog;
    panel->setObjectName(QStringLiteral("VelkSavePanel"));
    panel->setOption(QFileDialog::DontUseNativeDialog, true);
    panel->setAcceptMode(QFileDialog::AcceptSave);
    panel->setFileMode(QFileDialog::AnyFile);
    panel->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    panel->setAttribute(Qt::WA_DeleteOnClose);
    panel->selectFile(defaultName);
    return panel;
}

void onChosen(QFileDialog* panel, std::function<void(const QString&)> work) {
    QObject::connect(panel, &QFileDialog::finished, panel, [panel, work = std::move(work)](int result) {
        const QStringList chosen = panel->selectedFiles();
        if (result == QDialog::Accepted && !chosen.isEmpty() && !chosen.first().isEmpty())
            work(chosen.first());
    });
    panel->open();
}

QString extensionOf(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot > 0 ? name.mid(dot + 1) : QString();
}

bool isSameFile(const QString& a, const QString& b) {
    struct stat first {
    }, second{};
    if (::stat(QFile::encodeName(a).constData(), &first) != 0 || ::stat(QFile::encodeName(b).constData(), &second) != 0)
        return false;
    return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

} // namespace

QString saveCopy(const QString& sourcePath, const QString& destinationPath) {
    // Copying a file onto itself leaves it as it is.
    if (isSameFile(sourcePath, destinationPath))
        return QString();
    QFile source(sourcePath);
    if (!source.open(QIODevice::ReadOnly))
        return QStringLiteral("The file \"%1\" couldn't be opened: %2")
            .arg(QFileInfo(sourcePath).fileName(), source.errorString());
    const QFileInfo destination(destinationPath);
    if (destination.isDir() && !destination.isSymLink())
        return QStringLiteral("\"%1\" is a folder and can't be replaced by a file.").arg(destination.fileName());
    // Written beside the destination and moved into place only when complete.
    FileWrite::Writer copy(destinationPath);
    if (!copy.open())
        return copy.failure()->text();
    char buffer[1 << 16];
    for (;;) {
        const qint64 read = source.read(buffer, sizeof buffer);
        if (read < 0) {
            copy.discard();
            return QStringLiteral("The file \"%1\" couldn't be read: %2")
                .arg(QFileInfo(sourcePath).fileName(), source.errorString());
        }
        if (read == 0)
            break;
        if (!copy.write(buffer, read))
            break;
    }
    if (!copy.commit())
        return copy.failure()->text();
    QFile::setPermissions(destinationPath, source.permissions());
    return QString();
}

void saveTextPanel(const QString& text, const QString& name, const QString& ext, bool reveal) {
    QFileDialog* panel = makeSavePanel(name + QLatin1Char('.') + ext);
    onChosen(panel, [text, reveal](const QString& path) {
        if (const auto failure = FileWrite::writeText(path, text)) {
            std::printf("Error Saving File: %s\n", failure->text().toUtf8().constData());
            std::fflush(stdout);
            showError(failure->text());
            return;
        }
        if (reveal)
            URL::revealInFinder(path);
    });
}

void saveCopyPanel(const QString& sourcePath, const QString& name, bool reveal,
                   std::function<QString(const QString& destination)> refusal) {
    QFileDialog* panel = makeSavePanel(name + QLatin1Char('.') + extensionOf(sourcePath));
    onChosen(panel, [sourcePath, reveal, refusal = std::move(refusal)](const QString& path) {
        if (const QString refused = refusal ? refusal(path) : QString(); !refused.isEmpty()) {
            showError(refused);
            return;
        }
        const QString error = saveCopy(sourcePath, path);
        if (!error.isEmpty()) {
            showError(error);
            return;
        }
        if (reveal)
            URL::revealInFinder(path);
    });
}

} // namespace MacOSKit
