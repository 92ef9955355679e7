// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QFileDialog;

// The save dialog of an exported text (a rendered template, a transcript).
namespace ExportDocumentPanel {

// A non-modal save dialog that floats above the windows and proposes
// ExportDocument::safeFileName(fileName) + "." + fileType; returns it at once
// (it deletes itself when it closes). Accepted with a file, the text is saved
// there (ExportDocument::saveExportedDocument) and a failure is shown in an
// alert; cancelled, nothing happens.
QFileDialog* showSaveDocumentPanel(const QString& text, const QString& fileName, const QString& fileType,
                                   bool openAfterSave);

} // namespace ExportDocumentPanel
