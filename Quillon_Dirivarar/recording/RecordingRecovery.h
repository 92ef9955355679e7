// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

class WriteTxn;

// Recordings a run left unfinished: it ended without the stop (killed, a
// power cut), its file rows still marked recording.
namespace RecordingRecovery {

// Every file row left recording: a file on the disk is made whole (or kept
// as it was when that fails, it plays up to its last whole fragment) and its
// row is finished with the length and size of what was kept, its rows still
// pointing at it; a row whose file is not on the disk goes, and its rows no
// longer point at it. The names of the files kept, for the user to be told.
QStringList recoverInterruptedRecordings();

// Removes a file row and its place in its project's files.
void removeFileRow(WriteTxn& t, const QString& projectId, qint64 fileId);

} // namespace RecordingRecovery
