// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

struct whisper_context;

// The model file of a whisper.cpp context: opening it safely and saying why it
// could not be opened.
namespace WhisperModelFile {

// Walks the file as whisper.cpp's loader will (magic, hyper-parameters, mel
// filters, vocabulary, then each tensor's header and data) without reading any
// weights. Empty when the loader can read it to its end; otherwise what is
// wrong. whisper.cpp trusts the sizes in the file, so a truncated or foreign
// file would make it read past the end or allocate from garbage: such a file
// never reaches it.
std::optional<QString> layoutProblem(const QString& path);

// whisper_init_from_file_with_params with the GPU and flash-attention flags,
// after layoutProblem() found nothing; null when either refuses the file.
// Never throws.
whisper_context* open(const QString& path, bool useGPU, bool flashAttention);

// Why a model could not be loaded, checked in this order: "model file not
// found", "model file not readable (permission denied)", "model file is empty
// (0 bytes)", "model file too small (<size> bytes), possibly corrupted" below
// 1 MiB, else "whisper_init_from_file_with_params returned nil (model may be
// corrupted or incompatible)".
QString loadFailureReason(const QString& path);

// The file's size in bytes; 0 when it cannot be read.
qint64 fileSize(const QString& path);

} // namespace WhisperModelFile
