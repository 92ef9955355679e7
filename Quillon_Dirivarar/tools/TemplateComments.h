// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>
#include <optional>

// The comments of the bundled example templates in the interface language. A
// comment is what the template engine reads as one: "{#" to the first "#}"
// outside a "{{ }}" or "{% %}" tag, with a "-" or "+" just inside either end
// for the whitespace around it. Its text is its lines, each without the
// whitespace around it, joined by line breaks. Everything outside the
// comments' words (the delimiters and their marks included) stays as it is,
// and a comment renders to nothing, so a template renders the same whatever
// its comments read.
namespace TemplateComments {

// The template with each comment that the text catalogue holds as a comment
// of a bundled template written in the interface language; every other byte
// as it is.
QString localized(const QString& text);

// The same with another wording: translate gives a comment's text for its
// text as the template has it, or none to leave the comment as it is. A
// wording's lines stay inside the comment: the first follows the opening as
// the comment's did, the others are indented as its second line was (four
// spaces past its first line's indentation when it had one line), and the
// close follows the last as it did.
QString replaced(const QString& text, const std::function<std::optional<QString>(const QString& text)>& translate);

} // namespace TemplateComments
