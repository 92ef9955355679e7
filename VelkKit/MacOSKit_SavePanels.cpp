// SPDX-License-Identifier: GPL-3.0-or-later
#include "velkkit/MacOSKit.h"

#include "velkkit/FileWrite.h"
#include "velkkit/MText.h"
#include "velkkit/URLExt.h"
#include "velkkit/VelkApp.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

#include <cstdio>

namespace MacOSKit {
namespace {

// The folder the person last saved into during this run.
QString& lastSaveFolder() {
    // Lives until the process ends and starts empty; callers assign through the returned
    // reference, and nothing here stores it on disk.
    static QString folder;
    return folder;
}

// The one before it, for a last attempt that was refused.
QString& earlierSaveFolder() {
    static QString folder;
    return folder;
}

// Creating a file needs both write and search permission on its folder. AT_EACCESS tests the
// effective user, the one the later write runs as. A missing folder fails too.
bool canWriteIn(const QString& folder) {
    return ::faccessat(AT_FDCWD, QFile::encodeName(folder).constData(), W_OK | X_OK, AT_EACCESS) == 0;
}

// Empty until setProposalCheck() fills it, so saveDialogPath() tests it before calling.
std::function<QString(const QString&)>& proposalCheck() {
    static std::function<QString(const QString&)> check;
    return check;
}

// Accepts an existing folder that lies outside the application's own data folder. The slash added
// to the root keeps siblings apart: with root /a/data, /a/data/x is rejected while /a/database
// passes.
bool isPersonsFolder(const QString& folder) {
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return false;
    const QString root = QDir::cleanPath(VelkApp::containerDataPath());
    const QString path = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    return path != root && !path.startsWith(root + u'/');
}

// The checked proposal is split in two: its folder becomes the panel's directory and its file name
// the selection, so a proposal check can change both. The panel is not shown until onChosen()
// opens it.
QFileDialog* makeSavePanel(const QString& defaultName, const QString& folder) {
    const QFileInfo proposed(saveDialogPath(defaultName, folder));
    auto* panel = new QFileDialog(nullptr, QString(), proposed.path());
    panel->setObjectName(QStringLiteral("VelkSavePanel"));
    panel->setOption(QFileDialog::DontUseNativeDialog, true);
    panel->setAcceptMode(QFileDialog::AcceptSave);
    panel->setFileMode(QFileDialog::AnyFile);
    // The writer's target check asks about a file already there.
    panel->setOption(QFileDialog::DontConfirmOverwrite, true);
    panel->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    // The panel has no parent, so closing it is what frees it; callers must not keep the pointer.
    panel->setAttribute(Qt::WA_DeleteOnClose);
    // With an empty name saveDialogPath() returns a bare folder, whose last part would otherwise
    // be offered as a file name.
    panel->selectFile(defaultName.isEmpty() ? defaultName : proposed.fileName());
    return panel;
}

// Returns as soon as the panel is open, so work must own what it needs. It runs only after an
// accepted, non-empty choice, and the folder is already remembered by then.
void onChosen(QFileDialog* panel, std::function<void(const QString&)> work) {
    QObject::connect(panel, &QFileDialog::finished, panel, [panel, work = std::move(work)](int result) {
        const QStringList chosen = panel->selectedFiles();
        if (result == QDialog::Accepted && !chosen.isEmpty() && !chosen.first().isEmpty()) {
            rememberSaveFolder(chosen.first());
            work(chosen.first());
        }
    });
    panel->open();
}

// The text after the last dot, without the dot: "a.tar.gz" gives "gz". A dot in first place does
// not count, so ".profile" gives the empty text.
QString extensionOf(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot > 0 ? name.mid(dot + 1) : QString();
}

// Compares device and inode, so a symbolic link, a hard link or another spelling of the path
// counts as the same file. If either path can't be read, as with a destination not there yet, the
// answer is no.
bool isSameFile(const QString& a, const QString& b) {
    struct stat first {
    }, second{};
    if (::stat(QFile::encodeName(a).constData(), &first) != 0 || ::stat(QFile::encodeName(b).constData(), &second) != 0)
        return false;
    return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

} // namespace

// The two remembered folders must also pass the write test; the caller's folder and Documents need
// only be outside the application's data. Home is the last resort and is not tested.
QString saveDialogPath(const QString& name, const QString& folder) {
    // Where the person saved last comes first: a second export of the
    // session goes beside the first, whatever media it is of.
    QString start;
    if (isPersonsFolder(lastSaveFolder()) && canWriteIn(lastSaveFolder()))
        start = lastSaveFolder();
    else if (isPersonsFolder(folder))
        start = folder;
    else if (isPersonsFolder(earlierSaveFolder()) && canWriteIn(earlierSaveFolder()))
        start = earlierSaveFolder();
    else if (const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
             isPersonsFolder(documents))
        start = documents;
    else
        start = QDir::homePath();
    const QString path = QDir(start).filePath(name);
    // An empty name leaves only a folder here, which is no file to propose, so the check is
    // skipped.
    return !name.isEmpty() && proposalCheck() ? proposalCheck()(path) : path;
}

void setProposalCheck(std::function<QString(const QString& path)> check) {
    proposalCheck() = std::move(check);
}

// The earlier folder moves only when the folder changes, so the two never hold the same one: saves
// into A, B and B leave B as last and A as earlier.
void rememberSaveFolder(const QString& savedPath) {
    if (savedPath.isEmpty())
        return;
    const QString folder = QFileInfo(savedPath).absolutePath();
    if (folder != lastSaveFolder())
        earlierSaveFolder() = lastSaveFolder();
    lastSaveFolder() = folder;
}

// Undoes rememberSaveFolder() after a refused write, and only if that folder is still the last
// one. With A earlier and B last, a refusal in B makes A the last and leaves no earlier one.
void forgetSaveFolder(const QString& refusedPath) {
    if (!refusedPath.isEmpty() && QFileInfo(refusedPath).absolutePath() == lastSaveFolder())
        lastSaveFolder() = std::exchange(earlierSaveFolder(), QString());
}

// Blocks until the dialog closes; a cancelled dialog gives no value. The folder is remembered
// before anything is written, so a caller whose write is refused can take it back with
// forgetSaveFolder().
std::optional<QString> chooseSaveFile(QWidget* parent, const QString& title, const QString& name, const QString& filter,
                                      const QString& folder) {
    // The writer's target check asks about a file already there.
    const QString path = QFileDialog::getSaveFileName(parent, title, saveDialogPath(name, folder), filter, nullptr,
                                                      QFileDialog::DontConfirmOverwrite);
    if (path.isEmpty())
        return std::nullopt;
    rememberSaveFolder(path);
    return path;
}

// The empty text means success; anything else is the message to show.
QString saveCopy(const QString& sourcePath, const QString& destinationPath) {
    // Copying a file onto itself leaves it as it is.
    if (isSameFile(sourcePath, destinationPath))
        return QString();
    QFile source(sourcePath);
    if (!source.open(QIODevice::ReadOnly))
        return MText::sysTheFile1CouldnTBeOpened2().arg(QFileInfo(sourcePath).fileName(), source.errorString());
    const QFileInfo destination(destinationPath);
    // isDir() follows links, hence the second test: a link to a folder is not refused here.
    if (destination.isDir() && !destination.isSymLink())
        return QStringLiteral("\"%1\" is a folder and can't be replaced by a file.").arg(destination.fileName());
    // Written beside the destination and moved into place only when complete.
    FileWrite::Writer copy(destinationPath);
    if (!copy.open())
        return copy.failure()->text();
    // 65536 bytes at a time, so memory use does not grow with the file.
    char buffer[1 << 16];
    for (;;) {
        const qint64 read = source.read(buffer, sizeof buffer);
        if (read < 0) {
            copy.discard();
            return MText::sysTheFile1CouldnTBeRead2().arg(QFileInfo(sourcePath).fileName(), source.errorString());
        }
        if (read == 0)
            break;
        // A failed write leaves the loop as the end of the file does; the outcome is then taken
        // from commit().
        if (!copy.write(buffer, read))
            break;
    }
    if (!copy.commit())
        return copy.failure()->text();
    // Only after the commit is the new file at its destination. The result does not count towards
    // the copy's outcome.
    QFile::setPermissions(destinationPath, source.permissions());
    return QString();
}

// Nothing is written without approval: an empty approve counts as a refusal. The text is captured
// by value because this returns before the person has chosen.
void saveTextPanel(const QString& text, const QString& name, const QString& ext, bool reveal,
                   const SaveApproval& approve, const QString& folder) {
    QFileDialog* panel = makeSavePanel(name + QLatin1Char('.') + ext, folder);
    onChosen(panel, [text, reveal, approve](const QString& path) {
        if (!approve || !approve(path))
            return;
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

// The source is read after the choice, so it must still exist then. Its extension is added to the
// name: "clip" for a source ending in .mov proposes "clip.mov".
void saveCopyPanel(const QString& sourcePath, const QString& name, bool reveal, const SaveApproval& approve,
                   const QString& folder) {
    QFileDialog* panel = makeSavePanel(name + QLatin1Char('.') + extensionOf(sourcePath), folder);
    onChosen(panel, [sourcePath, reveal, approve](const QString& path) {
        if (!approve || !approve(path))
            return;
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
