// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

// The settings file under a store (UserDefaults): what the store found there
// when it opened it, and how a write the file refuses is told.
namespace SettingsFile {

enum class Found {
    read,    // a settings file, read
    absent,  // nothing there: every setting starts at its default
    setAside // something there that is no settings file: moved aside (UnreadableFiles)
};
// For the store opened on that path; absent for a path no store opened.
Found found(const QString& iniPath);
// For a program that starts a second session in one process (the tests):
// what is at the path now is what the next launch finds, as a new process
// would find it. Something unreadable there counts as absent.
void lookAgain(const QString& iniPath);

// Whether the bytes at the path are a settings file a store reads: text in
// UTF-8 whose every line is a section, an entry or a comment.
bool readsAsSettings(const QString& iniPath);

// Called (on the writing thread, outside the store's lock) the first time a
// change could not be written to a store's file; the change still holds for
// the run.
void setWriteFailureNotice(std::function<void(const QString& iniPath)> notice);

} // namespace SettingsFile
