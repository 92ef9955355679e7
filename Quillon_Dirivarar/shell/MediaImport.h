// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

// Turning what the user picks, pastes, drops or passes on the command line
// into lists that can be added: loose media and subtitle files, folders with
// the files found under them, and web addresses. Main thread; the folder walk
// reads the file system synchronously.

// One chosen folder and the files taken from under it (never empty).
struct DirectoryImport {
    QUrl directoryURL;
    QList<QUrl> files;
    friend bool operator==(const DirectoryImport&, const DirectoryImport&) = default;
};

// A collected selection, each list in selection order.
struct CollectedSelection {
    QList<QUrl> files;
    QList<DirectoryImport> directories;
    QList<QUrl> webURLs;
    // What the person named that no project can be made of: files that are
    // neither media nor a subtitle file the program reads (a WebVTT or ASS
    // export, a hidden file), and folders holding none. Not counted by isEmpty().
    QList<QUrl> passedOver;
    bool isEmpty() const { return files.isEmpty() && directories.isEmpty() && webURLs.isEmpty(); }
};

// The MIME types (or families, "video/*") that an import accepts: video and
// audio, then the subtitle types the system knows for .srt and .fcpxml.
QStringList supportedImportContentTypes();

// A file (not a directory path) whose extension is a media or subtitle one,
// or whose type is, or inherits, one of the types.
bool isImportableFile(const QUrl& url, const QStringList& types);

// Every importable file at or under the locations, in walk order (names in
// each folder in order, sub-folders where they fall), each once. Hidden files
// and folders, names starting with "." and paths holding "_MACOSX" are passed
// over; linked folders are not entered.
QList<QUrl> importableFiles(const QList<QUrl>& urls, const QStringList& types);

// Splits a selection. A file is taken at most once: its first mention wins,
// alone or inside a folder. http and https addresses (any case) are web
// addresses, each once; every other address is a file location.
CollectedSelection collectImportableFiles(const QList<QUrl>& urls, const QStringList& types);

// The name of a new folder group: "🗂️ " and the trimmed folder name (the
// untitled text when blank), numbered " (2)", " (3)", ... while taken.
QString folderGroupName(const QString& baseName, const QStringList& takenNames);
