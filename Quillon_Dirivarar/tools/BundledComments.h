// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

// The comments of the files the program bundles for the person to read and
// change (the row-processing scripts, the example templates), each a text of
// the catalogue whose English wording is the comment as the file has it.
namespace BundledComments {

// The comment's text in the interface language, for its English text as a
// bundled file has it; none for a text that is no bundled comment.
std::optional<QString> inLanguage(const QString& english);

} // namespace BundledComments
