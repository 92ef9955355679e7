// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>
#include <optional>

// The comments of the bundled scripts in the interface language. A comment is
// a run of whole lines that start with "//" behind the same indentation; its
// text is what follows the slashes (and one space) on each line, the lines
// joined by line breaks. Lines of code, a comment after code among them, stay
// as they are, so a script runs the same whatever its comments read.
namespace ScriptComments {

// The script with each comment that the text catalogue holds as a comment of
// a bundled script written in the interface language, a "// " line for each
// line of its text; every other line as it is.
QString localized(const QString& script);

// The same with another wording: translate gives a comment's text for its
// text as the script has it, or none to leave the comment as it is.
QString replaced(const QString& script, const std::function<std::optional<QString>(const QString& text)>& translate);

} // namespace ScriptComments
