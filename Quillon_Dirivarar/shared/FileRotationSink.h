// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shared/LogMan.h"

#include <spdlog/sinks/base_sink.h>

#include <QString>

#include <deque>
#include <memory>
#include <mutex>

// A log file output that appends finished lines to one file (mode 0640) and,
// once the file reaches its size limit, renames it to
// "<name>-<yyyyMMdd-HHmmss>-<uuid>.log" beside it and starts a new file.
// At most maxArchivedFiles archives are kept; the oldest go first, including
// archives left by earlier launches. Write failures are swallowed: logging
// never fails its caller.
class FileRotationSink final : public spdlog::sinks::base_sink<std::mutex> {
public:
    struct Config {
        QString filePath;
        qint64 maxFileSize = 0;
        int maxArchivedFiles = 0;
        std::shared_ptr<SampleFileRotationDelegate> delegate;
    };

    explicit FileRotationSink(Config config);
    ~FileRotationSink() override;

    // False when the file could not be opened at creation.
    bool isOpen();

protected:
    void sink_it_(const spdlog::details::log_msg& msg) override;
    void flush_() override {}

private:
    bool openFile();
    bool pathLeadsToOpenFile() const;
    void closeFile();
    void writeAll(const char* data, size_t size);
    void archive();
    void removeExcessArchives();
    void loadExistingArchives();
    QString newArchivePath() const;

    Config m_config;
    QString m_baseName; // file name without ".log"
    int m_fd = -1;
    qint64 m_size = 0;
    quint64 m_device = 0; // the open file's, to see it is still at the path
    quint64 m_inode = 0;
    std::deque<QString> m_archives; // oldest first
};
