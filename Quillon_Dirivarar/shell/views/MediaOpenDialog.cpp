// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/views/MediaOpenDialog.h"

#include "texts/Texts.h"

#include <QFileInfo>

#include <algorithm>

// Lets one choice mix files and folders: accept() records a selection that holds a folder in
// m_chosenWithFolders and leaves any other to QFileDialog, and chosen() returns whichever of the
// two applies.
MediaOpenDialog::MediaOpenDialog(QWidget* parent) : QFileDialog(parent, Texts::textAddMedia()) {
    setObjectName(QStringLiteral("MediaOpenDialog"));
    setOption(QFileDialog::DontUseNativeDialog, true);
    setFileMode(QFileDialog::ExistingFiles);
    setAcceptMode(QFileDialog::AcceptOpen);
}

QList<QUrl> MediaOpenDialog::chosen() const {
    if (result() != QDialog::Accepted)
        return {};
    return m_chosenWithFolders.isEmpty() ? selectedUrls() : m_chosenWithFolders;
}

void MediaOpenDialog::accept() {
    // A non-empty list overrides selectedUrls() in chosen(), so one kept from an earlier accept
    // would hide a later choice of plain files.
    m_chosenWithFolders.clear();
    const QStringList picked = selectedFiles();
    // ".." typed into the name field goes up, as always.
    const bool goesUp = std::any_of(picked.begin(), picked.end(),
                                    [](const QString& path) { return QFileInfo(path).fileName() == u".."; });
    const bool holdsFolder = !goesUp && std::any_of(picked.begin(), picked.end(),
                                                    [](const QString& path) { return QFileInfo(path).isDir(); });
    if (!holdsFolder) {
        QFileDialog::accept();
        return;
    }
    for (const QString& path : picked)
        if (QFileInfo::exists(path))
            m_chosenWithFolders.append(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
    if (m_chosenWithFolders.isEmpty())
        return;
    // Goes past QFileDialog::accept(), which would enter a selected folder instead of closing the
    // dialog.
    QDialog::accept();
}
