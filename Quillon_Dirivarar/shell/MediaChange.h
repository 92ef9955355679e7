// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

class RProject;

// A project's media that is no longer the file the project was made from (a
// cut exported again under the same name): its size and, where it can be
// read, its length now.
struct MediaChange {
    qint64 storedSize = 0;
    qint64 size = 0;
    qint64 storedLengthMs = 0;
    std::optional<qint64> lengthMs;
};

namespace MediaChanges {

// The change of the local file at path against what the project keeps; none
// when the project keeps no size (made before sizes were kept, or from an
// address) or the file is the same size.
std::optional<MediaChange> check(const RProject& project, const QString& path);

// Keeps the new size and length with the project and marks the rows of its
// latest task that end after the new end. Returns the words for the person.
// May throw the store's error.
QString take(const RProject& project, const MediaChange& change);

// "0:00:09.8": a media length as the sentences above show it.
QString lengthText(qint64 ms);

} // namespace MediaChanges
