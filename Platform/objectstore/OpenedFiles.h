// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The files the store opened, held to what they were when opened: the
// database file, its write-ahead log and index, and the folder holding them,
// each known by its device and inode. A backup put back, a sync tool or a
// rename puts something else at a path (or nothing) while the program runs;
// SQLite would go on writing its log beside what is there now, and each
// thread's next connection would open it. So before each write the paths
// are looked at again, and once one is not what was opened the store lets go
// of them: every later commit is refused (Cause::notTheOpenedFile), nothing
// is written over what is there, the connections close without folding
// their log into anything, and what the program had is kept whole in a copy
// made from the connection the store kept on the opened file.
namespace ObjectStore {

struct LetGo {
    enum class What {
        replaced,       // something else is at the path now
        movedOrRemoved, // nothing is at the path now
    };
    QString path;    // the file or folder that changed
    bool folder = false;
    What what = What::replaced;
    QString movedTo; // where what was opened is now, when it still has a name there
    QString kept;    // the copy of the database as the program had it; empty when none was made
    QString keptFailure; // why no copy was made (for the log)
};

// The paths held to what was opened: the folder, the file, its log and index
// (those SQLite made), in that order. Empty before the file is opened.
QStringList openedPaths();

// Looks at the opened paths now (each write does, before it begins and before
// it commits); false once the store has let go of them. The first look that
// finds one changed keeps the copy and lets go.
bool checkOpenedFiles();

// What made the store let go, once it has.
std::optional<LetGo> letGo();

} // namespace ObjectStore
