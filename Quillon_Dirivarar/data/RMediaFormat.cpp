// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/RMediaFormat.h"

#include "velkkit/NumberText.h"

#include <QStringList>

// Composes the label of a downloadable format from whichever details are known, ending with its
// size text. Absent or empty details are left out, so the number of words varies.
const RMediaFormat& RecordOps<RMediaFormat>::self() const {
    return static_cast<const RMediaFormat&>(*this);
}

QString RecordOps<RMediaFormat>::displayName() const {
    const RMediaFormat& f = self();
    const bool audioOnly = f.formatType == YTFormatType::audio;
    QStringList parts;
    // An audio-only format without a resolution gets no "audio" word either, as both depend on
    // this test.
    if (f.resolution && !f.resolution->isEmpty())
        parts << (audioOnly ? QStringLiteral("audio") : *f.resolution);
    if (f.formatNote && !f.formatNote->isEmpty())
        parts << *f.formatNote;
    parts << f.ext;
    if (audioOnly && f.acodec && *f.acodec != QLatin1String("none"))
        parts << *f.acodec;
    parts << sizeText();
    return parts.join(QLatin1Char(' '));
}

QString RecordOps<RMediaFormat>::sizeText() const {
    const RMediaFormat& f = self();
    // A stored exact size of 0 still counts as known and hides the approximate one.
    const std::optional<qint64> bytes = f.filesize ? f.filesize : f.filesizeApprox;
    if (!bytes)
        return QStringLiteral("Unknown");
    return Int64::byteCountFormatterText(*bytes, ByteCountStyle::file);
}
