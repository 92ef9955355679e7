// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RProject.h"
#include "data/RTask.h"
#include "shared/TextFileDecoding.h"

#include <QByteArray>
#include <QString>

#include <optional>

// Reading a project's subtitle file again in a charset the person chose, for
// a file whose encoding was guessed wrong: the rows are made anew from the
// file, the choice is kept for the save, and rows changed since the first
// reading are not lost.
namespace SubtitleFileReopen {

// The SRT file a project was made from and the task read from it; none for
// any other project.
struct Source {
    QString path;
    RTask task;
};
std::optional<Source> sourceOf(const RProject& project);

// The task's rows are still those its file gives in the form it was read in
// (same count, times and texts); false when the file no longer reads so.
bool rowsAsRead(const RProject& project, const Source& source, const QByteArray& bytes);

// Makes the file's text (read in the chosen charset) the project's rows: a
// new task in that form replaces the old one, which is deleted or, with
// keepAs, kept as a version of that name first. The project says which
// charset was chosen. Throws the SRT reader's DomainError (nothing changes
// then) and the store's error.
RTask reopen(const RProject& project, const Source& source, const TextFileDecoding::Decoded& reading,
             const std::optional<QString>& keepAs);

} // namespace SubtitleFileReopen
