#pragma once

#include "access/FixFileItem.h"

#include <QList>
#include <QMainWindow>

class FilePermissionFixViewModel;

// The window in which the user points missing or unusable files and folders to
// their new place. Callers create it over their list and show it; it closes and
// deletes itself when its view model asks for it (Continue with every item
// fixed, or Skip), and when the user closes it.
class FilePermissionFixWin : public QMainWindow {
    Q_OBJECT
public:
    explicit FilePermissionFixWin(QList<FixFileItem> items, QWidget* parent = nullptr);
    ~FilePermissionFixWin() override;

    FilePermissionFixViewModel* viewModel() const { return m_viewModel; }

    // The chooser the window gives its view model: a folder or file dialog
    // that does not block the window.
    static void chooseWithDialog(QWidget* parent, const FixFileItem& item, bool filesOnly, const QString& startFolder,
                                 std::function<void(std::optional<QUrl>)> done);

private:
    FilePermissionFixViewModel* m_viewModel;
    QString m_autosaveName;
};
