// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RModel.h"
#include "velkkit/Hashes.h"

#include <QString>
#include <QUrl>

#include <optional>

// The files of the speech-model catalogue in the models folder: which names
// may be used there, where a name lands, what a model file's size class is,
// which digest a built-in file must have, and whether a file is a model at all.
namespace ModelFiles {

// A name that may become a file or folder name in the models folder: only
// letters A-Z and a-z, digits, ".", "_" and "-", not "." or "..", at most 200
// characters. Keys and file names from remote lists, records and the disk are
// checked with it before any path is made from them.
bool isSafeName(const QString& name);

// The path of a name directly inside the models folder; none when the name is
// not safe or the path would lie anywhere else. An entry there may be a link
// (a model kept on another disk): it is read through, and replaced or removed
// as a link, never written through.
std::optional<QString> resolve(const QString& modelsFolder, const QString& name);

// A name made safe: every character outside the allowed set becomes "_".
QString sanitizedName(const QString& name);

// The size class of a model file of the given size in bytes.
ModelSize sizeClass(qint64 bytes);

// The folder names of a model's encoder, switched on and switched off.
QString encoderFolderName(const QString& modelKey);
QString encoderFolderOffName(const QString& modelKey);

// The digest a downloaded built-in file must have before it replaces anything.
struct Digest {
    HashType type = HashType::sha256;
    QString hex; // lower case
};
std::optional<Digest> builtInDigest(const QString& fileName);

// What is wrong with a file offered as a model ("bin" files in whisper.cpp's
// ggml layout, "gguf" files by their magic); none when it can be loaded.
// A missing, empty, truncated or foreign file gives a clear text, never a crash.
// `name`, when given, is the file name whose extension tells the kind (a
// download is checked under its temporary name, before it takes the model's).
std::optional<QString> modelFileProblem(const QString& path, const QString& name = QString());

// The base address of a download server: 0 the model hub, any other number our own.
QUrl serverBase(qint64 server);
// The model file's address on a server: the base with fileName appended.
QUrl ggmlURL(const QString& fileName, qint64 server);
// Whether a download may be fetched from the address: https, or plain http to
// this computer.
bool isAllowedSource(const QUrl& url);

} // namespace ModelFiles
