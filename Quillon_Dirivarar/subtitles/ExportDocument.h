// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// Saving an exported text (a rendered template, a transcript) as a file whose
// form follows the file type: "pdf" a PDF document, "docx" a Word document,
// any other type UTF-8 plain text. The type is compared exactly, so "PDF"
// gives plain text.
namespace ExportDocument {

// The document's bytes in the form of the file type. Throws DomainError.
QByteArray documentBytes(const QString& text, const QString& fileType);

// Writes the document to the target, creating missing parent folders, logging
// each step; written beside the target and renamed into place. Throws the
// error after logging it.
void saveDocument(const QString& text, const QString& targetPath, const QString& fileType);

// A proposed file name as one path component: separators and NUL become
// "_", and names that would climb out of the chosen folder ("", ".", "..")
// become "export".
QString safeFileName(const QString& proposed);
// The file "name.fileType" directly inside the chosen folder, both parts made
// safe as above, so a supplied name never writes outside the folder.
QString pathInFolder(const QString& folder, const QString& name, const QString& fileType);

// Saves a document at the place the user chose in a save dialog (the dialog
// is the caller's; see ExportDocumentPanel): written in the form of the file
// type, whatever extension the user typed. With openAfterSave the file is then
// revealed in the file manager, and a saved FCPXML file turns on
// "active_editor_toolbar_fcpxml"; handing it to a video editor means
// revealing it here as well. Throws DomainError when the document could not
// be written; nothing is revealed or turned on then, and the caller shows the
// error.
void saveExportedDocument(const QString& chosenPath, const QString& fileType, const QString& text, bool openAfterSave);

} // namespace ExportDocument
