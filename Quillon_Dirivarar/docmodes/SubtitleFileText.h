// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The text of a subtitle file a person imports: UTF-8 (with or without a
// byte-order mark) when the bytes are valid UTF-8, else the charset
// detector's guess (uchardet), converted when Qt knows that charset. None
// when the file cannot be read or its bytes fit no charset.
namespace SubtitleFileText {

std::optional<QString> decode(const QByteArray& bytes);
std::optional<QString> read(const QString& path);

} // namespace SubtitleFileText
