// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Repair of recording file records at launch: a recording or merge that a run
// left unfinished cannot be resumed, and nothing plays before launch ends.
namespace FileDBHelper {

// Deletes the file records left recording or merging and those marked deleted
// (the media files on disk stay).
void deleteUnfinishedFiles();
// Returns file records left playing to inited.
void fixPlayingFiles();

} // namespace FileDBHelper
