// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

// Whether the program may write in a folder a person chose or a writer picks
// beside the media, asked before anything is written, and why not in the
// person's language: read-only, no right to write there, a file where the
// folder should be. A folder that does not exist yet is judged by the
// nearest one above it that does (where it would be made). Any thread.
namespace FolderAccess {

// None when files can be written (or the folder made) there.
std::optional<QString> whyNotWritable(const QString& folder);

// After the folder could not be made: "The folder “…” could not be made."
// with the reason when one is known.
QString notMadeText(const QString& folder);

} // namespace FolderAccess
