// SPDX-License-Identifier: GPL-3.0-or-later
#include "subtitles/views/ExportDocumentPanel.h"

#include "shared/MErr.h"
#include "shared/ui/SavedFileToast.h"
#include "subtitles/ExportDocument.h"
#include "velkkit/DomainError.h"

#include <QFileDialog>

namespace ExportDocumentPanel {

QFileDialog* showSaveDocumentPanel(const QString& text, const QString& fileName, const QString& fileType,
                                   bool openAfterSave) {
    auto* dialog = new QFileDialog();
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setWindowFlag(Qt::WindowStaysOnTopHint);
    dialog->selectFile(ExportDocument::safeFileName(fileName) + u'.' + fileType);
    QObject::connect(dialog, &QFileDialog::finished, dialog, [dialog, text, fileType, openAfterSave](int result) {
        const QStringList files = dialog->selectedFiles();
        if (result != QDialog::Accepted || files.isEmpty() || files.front().isEmpty())
            return;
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
