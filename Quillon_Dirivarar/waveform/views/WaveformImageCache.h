// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QHash>
#include <QImage>
#include <QString>

// The scene screenshots and row thumbnails of one waveform, decoded once per
// file and kept while the file's modification time and size stay the same,
// so a paint only looks the file up. A missing file, a file that cannot be
// read and data that are not an image give no image; the read failure is
// told once per version of the file.
class WaveformImageCache {
public:
    // failurePrefix: the start of the line told when the file cannot be read.
    const QImage* image(const QString& path, const QString& failurePrefix);
    // The image scaled to the size (device pixels), scaled once per size.
    const QImage& scaled(const QString& path, const QImage& image, const QSize& size);

    qsizetype size() const { return m_entries.size(); }
    void clear() { m_entries.clear(); }
    // Decodes done since the cache was made, for tests of the caching.
    qint64 decodeCount() const { return m_decodes; }

private:
    struct Entry {
        QDateTime modified;
        qint64 bytes = -1;
        QImage image;
        QImage scaled;
    };
    QHash<QString, Entry> m_entries;
    qint64 m_decodes = 0;
};
