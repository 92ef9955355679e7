// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "access/FixFileItem.h"

#include <QList>
#include <QMainWindow>

class FilePermissionFixViewModel;
class MFileBook;

// The window in which the user points missing or unusable files and folders to
// their new place. Callers create it over their list and show it; it closes and
// deletes itself when its view model asks for it (Continue with every item
// fixed, or Skip), and when the user closes it.
class FilePermissionFixWin : public QMainWindow {
    Q_OBJECT
public:
    // The services and the book are the launch's and outlive the window.
    FilePermissionFixWin(QList<FixFileItem> items, const FilePermissionServices& services, const MFileBook& book,
                         QWidget* parent = nullptr);
    ~FilePermissionFixWin() override;

    // A repair window over the items, shown and brought to the front; none
    // when there is nothing to repair.
    static FilePermissionFixWin* showOver(const QList<FixFileItem>& items, const FilePermissionServices& services,
                                          const MFileBook& book);

    FilePermissionFixViewModel* viewModel() const { return m_viewModel; }

    // The chooser the window gives its view model: a folder or file dialog
    // that does not block the window.
    static void chooseWithDialog(QWidget* parent, const FixFileItem& item, bool filesOnly, const QString& startFolder,
                                 std::function<void(std::optional<QUrl>)> done);

private:
    FilePermissionFixViewModel* m_viewModel;
    QString m_autosaveName;
};
