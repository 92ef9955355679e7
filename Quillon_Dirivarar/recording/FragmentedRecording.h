// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <optional>

struct AVDictionary;

// A recording's MPEG-4 file is written fragmented while it records: an empty
// index first, then a fragment of its own index and media about every second.
// Whatever reached the disk plays up to its last whole fragment, so a run that
// is killed, a power cut or a full disk keeps what was captured until then.
// At the stop the file is made a regular MPEG-4 file with its index first,
// as players and editors expect.
namespace FragmentedRecording {

// A fragment of about this length in microseconds.
constexpr long long kFragmentMicroseconds = 1000000;

// The muxer options of a fragmented file ("movflags" and "frag_duration");
// the caller frees them.
void addMuxerOptions(AVDictionary** options);

// Where the file's last whole fragment (a fragment index and all of its
// media) ends, or its header when no fragment is whole; -1 when unreadable.
qint64 wholeFragmentsEnd(const QString& path);

// Rewrites the file at `path` (fragmented, whole or cut short) as a regular
// MPEG-4 file of the same kind, its index first: its packets copied up to the
// last one read whole, under a hidden name beside it, renamed over it when
// complete. The reason when it could not be (the file is then left as it was).
// `header`: the bytes the writer wrote first (its file type and empty index);
// a file emptied or cut from outside while written gets them back before the
// fragments written after the change, so that those play.
std::optional<QString> makeWhole(const QString& path, const QByteArray& header = {});

// The seconds of media that can be read from the file, up to its last whole
// packet, from the earliest start of its tracks; 0 when nothing can be read.
double readableSeconds(const QString& path);

} // namespace FragmentedRecording
