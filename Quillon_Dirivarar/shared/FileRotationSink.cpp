// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/FileRotationSink.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUuid>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {
constexpr mode_t kFileMode = 0640;
}

FileRotationSink::FileRotationSink(Config config) : m_config(std::move(config)) {
    m_baseName = QFileInfo(m_config.filePath).completeBaseName();
    loadExistingArchives();
    openFile();
}

FileRotationSink::~FileRotationSink() {
    closeFile();
}

bool FileRotationSink::isOpen() {
    std::lock_guard<std::mutex> lock(mutex_);
    return m_fd >= 0;
}

bool FileRotationSink::openFile() {
    const QByteArray path = QFile::encodeName(m_config.filePath);
    m_fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, kFileMode);
    if (m_fd < 0)
        return false;
    // The mode given to open() is cut by the umask and ignored for an existing
    // file; the log holds private diagnostics, so set it explicitly.
    ::fchmod(m_fd, kFileMode);
    struct stat info {};
    const bool known = ::fstat(m_fd, &info) == 0;
    m_size = known ? qint64(info.st_size) : 0;
    m_device = known ? quint64(info.st_dev) : 0;
    m_inode = known ? quint64(info.st_ino) : 0;
    return true;
}

// The open file is still the one at the path: not removed with its folder,
// moved aside or replaced by someone else's.
bool FileRotationSink::pathLeadsToOpenFile() const {
    struct stat info {};
    return ::stat(QFile::encodeName(m_config.filePath).constData(), &info) == 0 && quint64(info.st_dev) == m_device &&
           quint64(info.st_ino) == m_inode;
}

void FileRotationSink::closeFile() {
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

void FileRotationSink::sink_it_(const spdlog::details::log_msg& msg) {
    // A log file removed (its folder with it), moved aside or replaced would
    // take every later line where nobody reads it: the folder and the file
    // are made again at the path. Not so when the folder around the log
    // folder is gone too (the data folder moved with the log in it): the
    // lines follow the open file there, and nothing is made where it was.
    if (m_fd >= 0 && !pathLeadsToOpenFile()) {
        const QFileInfo folder(QFileInfo(m_config.filePath).absolutePath());
        if (folder.isDir() || QFileInfo(folder.absolutePath()).isDir()) {
            closeFile();
            QDir().mkdir(folder.absoluteFilePath());
        }
    }
    // The file may have been lost with a failed rotation; try again per line.
    if (m_fd < 0 && !openFile())
        return;
    spdlog::memory_buf_t formatted;
    formatter_->format(msg, formatted);
    writeAll(formatted.data(), formatted.size());
    if (m_config.maxFileSize > 0 && m_size >= m_config.maxFileSize)
        archive();
}

void FileRotationSink::writeAll(const char* data, size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(m_fd, data, size);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        data += written;
        size -= size_t(written);
        m_size += written;
    }
}

QString FileRotationSink::newArchivePath() const {
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    const QString uuid = QUuid::createUuid().toString(QUuid::WithoutBraces);
    const QString name = m_baseName + QLatin1Char('-') + stamp + QLatin1Char('-') + uuid + QStringLiteral(".log");
    return QFileInfo(m_config.filePath).absoluteDir().filePath(name);
}

void FileRotationSink::archive() {
    closeFile();
    const QString archivePath = newArchivePath();
    const bool renamed =
        ::rename(QFile::encodeName(m_config.filePath).constData(), QFile::encodeName(archivePath).constData()) == 0;
    // Keep logging even when the rename failed: the full file grows and the
    // next line tries again.
    openFile();
    if (!renamed)
        return;
    m_archives.push_back(archivePath);
    if (m_config.delegate)
        m_config.delegate->didArchiveFile(m_config.filePath, archivePath);
    removeExcessArchives();
}

void FileRotationSink::removeExcessArchives() {
    const size_t keep = size_t(std::max(0, m_config.maxArchivedFiles));
    while (m_archives.size() > keep) {
        const QString oldest = m_archives.front();
        m_archives.pop_front();
        if (!QFile::remove(oldest))
            continue;
        if (m_config.delegate)
            m_config.delegate->didRemoveArchivedFile(oldest);
    }
}

// Archives of earlier launches count towards the limit. Their names order them
// to the second; the modification time breaks ties within a second.
void FileRotationSink::loadExistingArchives() {
    const QFileInfo file(m_config.filePath);
    const QRegularExpression pattern(
        QStringLiteral("^%1-(\\d{8}-\\d{6})-[0-9a-fA-F]{8}(?:-[0-9a-fA-F]{4}){3}-[0-9a-fA-F]{12}\\.log$")
            .arg(QRegularExpression::escape(m_baseName)));
    struct Found {
        QString stamp;
        QDateTime modified;
        QString path;
    };
    std::vector<Found> found;
    const QFileInfoList entries = file.absoluteDir().entryInfoList(QDir::Files | QDir::Hidden);
    for (const QFileInfo& entry : entries) {
        const QRegularExpressionMatch match = pattern.match(entry.fileName());
        if (match.hasMatch())
            found.push_back({match.captured(1), entry.lastModified(), entry.absoluteFilePath()});
    }
    std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
        if (a.stamp != b.stamp)
            return a.stamp < b.stamp;
        if (a.modified != b.modified)
            return a.modified < b.modified;
        return a.path < b.path;
    });
    for (const Found& archive : found)
        m_archives.push_back(archive.path);
}
