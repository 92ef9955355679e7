// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <variant>

// The preview of one subtitle file: its bytes exactly as stored, once they
// are known to be UTF-8 text. Nothing is parsed, nothing is written, and
// nothing but the given file is opened. Each call stands alone, so previews
// may be built on several threads at once.
namespace PreviewProvider {

struct Reply {
    QByteArray data; // the file's UTF-8 bytes
    QString text;    // the same, decoded
    static constexpr int contentWidth = 800;
    static constexpr int contentHeight = 800;
};

struct Failure {
    enum class Kind { read, decoding };
    Kind kind;
    QString message;
};

std::variant<Reply, Failure> providePreview(const QString& filePath);

} // namespace PreviewProvider
