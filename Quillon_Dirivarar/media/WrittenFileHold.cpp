// SPDX-License-Identifier: GPL-3.0-or-later
#include "media/WrittenFileHold.h"

#include "shared/LogMan.h"
#include "velkkit/FileWrite.h"
#include "velkkit/VelkApp.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <array>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The name the descriptor's file has now; empty when the system does not say.
QString currentName(int fd) {
    std::array<char, 4096> buffer{};
    const QByteArray link = QByteArrayLiteral("/proc/self/fd/") + QByteArray::number(fd);
    const ssize_t length = ::readlink(link.constData(), buffer.data(), buffer.size() - 1);
    if (length <= 0)
        return {};
    return QFile::decodeName(QByteArray(buffer.data(), qsizetype(length)));
}

// The path, or the first of "<name> (2).<extension>", "<name> (3)..." beside
// it that names nothing.
QString freeName(const QString& path) {
    const QFileInfo info(path);
    const QString suffix = info.suffix().isEmpty() ? QString() : u'.' + info.suffix();
    QString name = path;
    for (int n = 2; QFileInfo::exists(name) || QFileInfo(name).isSymLink(); ++n)
        name = QDir(info.absolutePath())
                   .filePath(QStringLiteral("%1 (%2)%3").arg(info.completeBaseName()).arg(n).arg(suffix));
    return name;
}

} // namespace

WrittenFileHold::~WrittenFileHold() {
    release();
}

void WrittenFileHold::hold(const QString& path) {
    release();
    m_path = path;
    m_cut = false;
    m_largest = 0;
    m_fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (m_fd < 0)
        LogMan::app().warning(QStringLiteral("the file being written is not held: ") + path);
}

void WrittenFileHold::observe(qint64 written) {
    struct stat held {};
    if (m_fd < 0 || ::fstat(m_fd, &held) != 0)
        return;
    if (held.st_size < std::max(written, m_largest))
        m_cut = true;
    m_largest = std::max<qint64>(m_largest, held.st_size);
}

void WrittenFileHold::release() {
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

bool WrittenFileHold::isInTrash(const QString& path) {
    const QStringList parts = QDir::cleanPath(path).split(u'/');
    for (qsizetype i = 1; i + 1 < parts.size(); ++i)
        if (parts[i] == QLatin1String("files") &&
            (parts[i - 1] == QLatin1String("Trash") || parts[i - 1].startsWith(QLatin1String(".Trash")) ||
             (i >= 2 && parts[i - 2] == QLatin1String(".Trash"))))
            return true;
    return false;
}

std::optional<WrittenFileChange> WrittenFileHold::settle(bool written) {
    // A file that holds nothing has nothing to keep, wherever it went.
    if (m_fd < 0 || !written) {
        release();
        return std::nullopt;
    }
    struct stat held {};
    if (::fstat(m_fd, &held) != 0) {
        release();
        return std::nullopt;
    }
    // The writers write from the first byte on without leaving holes, and
    // every file they make starts with its kind's tag: a file found shorter
    // while written, a hole, or nothing but zeros where the file starts, is
    // bytes taken away from outside.
    std::array<char, 16> head{};
    const ssize_t read = ::pread(m_fd, head.data(), head.size(), 0);
    const off_t hole = held.st_size > 0 ? ::lseek(m_fd, 0, SEEK_HOLE) : 0;
    const bool cut = m_cut || held.st_size == 0 || held.st_size < m_largest || (hole >= 0 && hole < held.st_size) ||
                     (read > 0 && std::all_of(head.begin(), head.begin() + read, [](char c) { return c == 0; }));
    const WrittenFileChange::Kind taken = cut ? WrittenFileChange::Kind::cut : WrittenFileChange::Kind::renamed;
    struct stat named {};
    const bool same = ::stat(QFile::encodeName(m_path).constData(), &named) == 0 && named.st_dev == held.st_dev &&
                      named.st_ino == held.st_ino;
    std::optional<WrittenFileChange> change;
    if (same) {
        if (cut)
            change = WrittenFileChange{taken, m_path, std::nullopt};
    } else if (const QString now = currentName(m_fd);
               held.st_nlink > 0 && now.startsWith(u'/') && !isInTrash(now) && QFileInfo::exists(now)) {
        change = WrittenFileChange{taken, now, std::nullopt};
    } else {
        change = putBack(held.st_nlink > 0 && now.startsWith(u'/') ? now : QString());
        if (cut)
            change->kind = WrittenFileChange::Kind::cut;
    }
    release();
    return change;
}

std::optional<WrittenFileChange> WrittenFileHold::putBack(const QString& now) {
    // The project's folder may have gone with it.
    VelkApp::makePath(QFileInfo(m_path).absolutePath());
    const QString target = freeName(m_path);
    // A file in a trash folder is taken out of it, with the trash's note of
    // where it came from ("<trash>/info/<name>.trashinfo").
    if (isInTrash(now) && QFileInfo::exists(now) &&
        ::rename(QFile::encodeName(now).constData(), QFile::encodeName(target).constData()) == 0) {
        const QFileInfo trashed(now);
        QFile::remove(QDir(trashed.dir().absolutePath() + QStringLiteral("/../info"))
                          .filePath(trashed.fileName() + QStringLiteral(".trashinfo")));
        WrittenFileChange change{WrittenFileChange::Kind::removed, target, std::nullopt};
        change.fromTrash = true;
        return change;
    }
    const auto failure = FileWrite::copy(QStringLiteral("/proc/self/fd/") + QString::number(m_fd), target);
    if (failure)
        LogMan::app().error(QStringLiteral("a file removed while written could not be put back: ") + failure->reason);
    return WrittenFileChange{WrittenFileChange::Kind::removed, target,
                             failure ? std::optional(failure->text()) : std::nullopt};
}
