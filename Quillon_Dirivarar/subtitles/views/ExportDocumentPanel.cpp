// SPDX-License-Identifier: GPL-3.0-or-later
#include "subtitles/views/ExportDocumentPanel.h"

#include "shared/MErr.h"
#include "shared/ui/SavedFileToast.h"
#include "subtitles/ExportDocument.h"
#include "velkkit/DomainError.h"
#include "velkkit/MacOSKit.h"

#include <QFileDialog>
#include <QFileInfo>

namespace ExportDocumentPanel {

// Opens a save dialog without blocking and does the saving later, in the handler of its finished
// signal. The caller has the dialog back before the user has chosen anything, so the handler holds
// its own copies of the text, the file type and the open flag. An accepted path is remembered as
// the save folder first and then written to, and a DomainError from the writing ends in a report.
QFileDialog* showSaveDocumentPanel(const QString& text, const QString& fileName, const QString& fileType,
                                   bool openAfterSave) {
    auto* dialog = new QFileDialog();
    // The dialog has no parent to free it, so a returned pointer must not be used after closing.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setWindowFlag(Qt::WindowStaysOnTopHint);
    // Where every save dialog opens: the folder last saved into, else Documents.
    const QFileInfo proposed(MacOSKit::saveDialogPath(ExportDocument::safeFileName(fileName) + u'.' + fileType));
    dialog->setDirectory(proposed.path());
    dialog->selectFile(proposed.fileName());
    QObject::connect(dialog, &QFileDialog::finished, dialog, [dialog, text, fileType, openAfterSave](int result) {
        const QStringList files = dialog->selectedFiles();
        if (result != QDialog::Accepted || files.isEmpty() || files.front().isEmpty())
            return;
        MacOSKit::rememberSaveFolder(files.front());
        try {
            ExportDocument::saveExportedDocument(files.front(), fileType, text, openAfterSave);
            if (openAfterSave)
                SavedFileToast::show(files.front());
        } catch (const DomainError& error) {
            // Reported as a plain text, as every failed save through the dialog is.
            MErr::report(error.localizedDescription(), std::nullopt, true);
        }
    });
    dialog->open();
    return dialog;
}

} // namespace ExportDocumentPanel
