// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFileDialog>
#include <QList>
#include <QUrl>

// The dialog of Add Media: it takes files and folders in one choice. Open
// on a selection that holds a folder takes the selection as it is (the
// folder's media are added, as a group) instead of entering the folder;
// double-clicking a folder still enters it. The desktop's own dialogs pick
// either files or folders, so this one is Qt's.
class MediaOpenDialog : public QFileDialog {
    Q_OBJECT
public:
    explicit MediaOpenDialog(QWidget* parent = nullptr);

    // What was chosen, once accepted.
    QList<QUrl> chosen() const;

    void accept() override;

private:
    QList<QUrl> m_chosenWithFolders;
};
