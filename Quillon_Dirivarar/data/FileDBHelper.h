// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Repair of recording file records at launch: a merge that a run left
// unfinished cannot be resumed, and nothing plays before launch ends. A
// recording left unfinished is kept by the recording's own launch step.
namespace FileDBHelper {

// Deletes the file records left merging and those marked deleted (the media
// files on disk stay).
void deleteUnfinishedFiles();
// Returns file records left playing to inited.
void fixPlayingFiles();

} // namespace FileDBHelper
