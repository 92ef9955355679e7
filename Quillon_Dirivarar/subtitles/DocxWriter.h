// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// A minimal Word document (OOXML in a ZIP container): one paragraph per line
// of plain text, tabs kept, no styles of its own. Subtitle tags (<i>, <b>,
// <u>, <s> and the ASS overrides that set the same) style their runs; fonts
// and other override blocks are dropped (SubtitleMarkup::styledRuns).
namespace DocxWriter {
// Throws DomainError when the container cannot be built.
QByteArray document(const QString& text);
} // namespace DocxWriter
