// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

// A copy of the installed en-us recognizer model (the Debian package
// pocketsphinx-en-us) as the folder `root`/`folderName`, its acoustic files
// copied and its large dictionary and language model linked; `damage` then
// changes the acoustic folder it is given. Answers the acoustic folder, empty
// when the package is not installed.
QString copyRecognizerModel(const QString& root, const QString& folderName,
                            const std::function<void(const QString& acousticFolder)>& damage = {});

// Damages done to a model's files: the first `keep` bytes of a file kept, or
// a file of that name filled with bytes that are no model's.
void truncateFile(const QString& path, qint64 keep);
void writeGarbage(const QString& path, qint64 size);
