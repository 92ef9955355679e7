#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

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

// A non-modal save dialog proposing safeFileName(fileName) + "." + fileType;
// returns at once. The outcome goes through saveExportedDocument.
void showSaveDocumentPanel(const QString& text, const QString& fileName, const QString& fileType, bool openAfterSave);

// The dialog's completion: nothing when cancelled; otherwise the file is
// written in the form of the file type (whatever extension the user typed),
// a failure is reported with an alert, and with openAfterSave the file is
// revealed in the file manager. A saved FCPXML file turns on
// "active_editor_toolbar_fcpxml"; handing it to a video editor means
// revealing it here as well.
void saveExportedDocument(bool accepted, const QString& chosenPath, const QString& fileType, const QString& text,
                          bool openAfterSave);

// What revealing a file does; tests replace it. An empty function restores
// the file manager.
void setRevealHandler(std::function<void(const QString& path)> handler);

} // namespace ExportDocument
