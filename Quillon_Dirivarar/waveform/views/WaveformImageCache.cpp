// SPDX-License-Identifier: GPL-3.0-or-later
#include "waveform/views/WaveformImageCache.h"

#include "waveform/WaveformTrace.h"

#include <QFile>
#include <QFileInfo>

// Keeps decoded images in a hash keyed by path and compares the file's modification time and size
// on each lookup; a mismatch replaces the whole entry, scaled copy included. `image` must run
// before `scaled` for a path, since it alone creates entries. Returned pointers and references
// reach into the hash, so use them before another path is looked up.
const QImage* WaveformImageCache::image(const QString& path, const QString& failurePrefix) {
    const QFileInfo info(path);
    if (!info.exists() || info.isDir()) {
        m_entries.remove(path);
        return nullptr;
    }
    const QDateTime modified = info.lastModified();
    const qint64 bytes = info.size();
    auto found = m_entries.find(path);
    if (found == m_entries.end() || found->modified != modified || found->bytes != bytes) {
        Entry entry;
        entry.modified = modified;
        entry.bytes = bytes;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            qCDebug(waveformTrace).noquote().nospace() << failurePrefix << file.errorString();
        } else {
            ++m_decodes;
            entry.image.loadFromData(file.readAll());
        }
        // Stored even after a failed read or decode: the null image is what stops a retry until
        // time or size changes.
        found = m_entries.insert(path, std::move(entry));
    }
    return found->image.isNull() ? nullptr : &found->image;
}

const QImage& WaveformImageCache::scaled(const QString& path, const QImage& image, const QSize& size) {
    auto found = m_entries.find(path);
    if (found == m_entries.end())
        return image;
    if (found->scaled.size() != size)
        found->scaled = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return found->scaled;
}
