// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// Files of a save folder that look like a video's earlier download: their
// names, folded loosely, equal the video's title. Downloaders turn a title
// into a file name by replacing full-width and CJK punctuation, and users
// rename files, so the comparison forgives those differences.
namespace OnlineMedia {

// The name folded for comparison: the 29 full-width and CJK punctuation marks
// of the folding table become their ASCII forms (by grapheme, so a mark with
// a combining accent stays), ASCII spaces go, and the result is lower-cased
// without regard to the locale. Other white space and full-width letters stay.
QString normalizedDownloadName(const QString& name);

// The text without its path extension: the last period of the last path
// component and what follows it go; a name that only begins with a period
// keeps it.
QString withoutPathExtension(const QString& name);

// The direct entries of the folder (hidden ones skipped, sub-folders included)
// whose names without extension fold to the title without extension, in name
// order. Never fails: a missing or unreadable folder gives an empty list.
QStringList findExistingDownloads(const QString& title, const QString& folder);

} // namespace OnlineMedia
