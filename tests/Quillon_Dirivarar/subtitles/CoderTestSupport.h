// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "subtitles/SubtitlesCoder.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The error a text gives in the format of the extension; none when it reads.
inline std::optional<DomainError> errorOf(const QString& extension, const QString& text) {
    try {
        Subtitles::Coder::fromContent(text, extension);
    } catch (const DomainError& error) {
        return error;
    }
    return std::nullopt;
}

// Writes a file into the folder and returns its path.
inline QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
    QFile file(dir.filePath(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return file.fileName();
}
