// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <string>
#include <vector>

// What every subtitle reader promises for any input whatever, shared by the
// fuzz test that runs with the other tests and by the standing fuzz targets.
namespace SubtitleFuzz {

// The formats, by file extension.
const std::vector<QString>& extensions();

// Reads the bytes as a file of the format (as UTF-8 and, for the text formats,
// as Latin-1, which takes any bytes) and checks the outcome: the format's own
// error, or a document in start-time order that the format writes and reads
// back unchanged. Returns the first broken promise, or none. Counts the
// readings that gave a document in documents, when given.
std::optional<std::string> check(const QString& extension, const QByteArray& bytes, int* documents = nullptr);

// The files of a seed folder, in name order.
std::vector<QByteArray> readCorpus(const QString& folder);
// The quoted entries of a fuzzing dictionary ("-->", "\x0a"; escapes \\, \"
// and \xNN), one a line; lines that hold no quoted entry are passed over.
std::vector<QByteArray> readDictionary(const QString& path);

// The bytes as a C string literal, to paste a failing input into a test.
std::string printable(const QByteArray& bytes);

} // namespace SubtitleFuzz
