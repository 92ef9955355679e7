// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

// Plain-text copies to the system clipboard and a few tests on texts. Never
// instantiated.
namespace TextKit {

// Replaces whatever the clipboard holds with this text as its only content.
// Main thread; called elsewhere it hops to the main thread and waits.
void copyToClipboard(const QString& text);

// Returns at once; the copy happens on the clipboard queue, which lets half a
// second pass after each copy before the next one, so texts queued together
// reach the clipboard in order and the last one stays.
void copyToClipboardQueued(const QString& text);

// Chinese, Japanese, Korean, Thai, Lao and Cantonese write words without a
// space between them. Exact match of the bare code: "zh-Hans" or "ZH" do not count.
bool joinsWordsWithoutSpace(const QString& languageCode);

// One pictograph between U+1F300 and U+1F3F0.
QString randomEmoji();

bool isNilOrEmpty(const std::optional<QString>& text);
bool hasText(const std::optional<QString>& text);

} // namespace TextKit
