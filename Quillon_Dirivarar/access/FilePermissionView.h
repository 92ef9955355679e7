// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>
#include <QWidget>

class FilePermissionFixViewModel;
class QPushButton;
class QVBoxLayout;
struct FixFileItem;

// The content of the repair window: an intro, one entry per item with its
// origin, its path (and new path once fixed) and its actions, then Continue
// and Skip. Holds no logic: every action goes to the view model.
class FilePermissionView : public QWidget {
    Q_OBJECT
public:
    explicit FilePermissionView(FilePermissionFixViewModel* vm, QWidget* parent = nullptr);

    FilePermissionFixViewModel* viewModel() const { return m_vm; }

private:
    void rebuildItems();
    void addItemRows(const FixFileItem& item);
    void refreshFooter();

    QPointer<FilePermissionFixViewModel> m_vm;
    QVBoxLayout* m_itemsLayout = nullptr;
    QPushButton* m_continue = nullptr;
};
