// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The cut of the words a live line repeats from the line before it: the
// windows of the live engine share audio, so a new line often begins with
// the end of the previous one. Chinese, Japanese and Korean text is compared
// character by character (at most 15), other text word by word (at most 8),
// punctuation ignored. A line that is nothing but the repetition stays whole.
namespace LineOverlap {

// The new line without its repeated beginning, or unchanged.
QString removeLineOverlap(const QString& line, const QString& previous);
// True when the text holds a CJK ideograph, kana or a Hangul syllable.
bool containsCJK(const QString& text);

} // namespace LineOverlap
