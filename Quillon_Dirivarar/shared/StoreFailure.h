// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <exception>

class QObject;

class ObjectStoreError;

// What a person reads when the program's own store refused a write (a full
// disk, a read-only data folder, a failing disk): the reason in plain words,
// never the statement or the engine's message, which go to the log.
namespace StoreFailure {

// The reason alone, to go after a colon: "the disk holding Quillon's data is
// full". Any other error gives its own text.
QString reason(const std::exception& error);

// The whole sentence of a change that was not kept: "The change was not
// saved: the disk holding Quillon's data is full."
QString sentence(const ObjectStoreError& error);

// Logs the error and tells the person the sentence in an alert: once while
// that alert waits to be read, however many writes fail meanwhile. Any thread.
void tell(const ObjectStoreError& error);

// Watches the folders of the store's opened files (ObjectStore::openedPaths)
// while owner lives: once one is replaced, moved or removed the store lets
// go of them and the person is told at once, whether or not a write was
// refused yet. Main thread, after the store has opened.
void watchOpenedFiles(QObject* owner);

// Keeps room on the data's disk for the writes that end work (a run that
// stops, a recording that finishes), when the disk has it; at the launch and
// as work starts.
void keepRoomForEndings();

// Whether the folder of the store's file takes a new file; checked at the
// start, where a read-only data folder is told before anything is edited.
bool folderTakesWrites(const QString& folder);

} // namespace StoreFailure
