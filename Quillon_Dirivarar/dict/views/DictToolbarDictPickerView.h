// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QComboBox>

#include <optional>

class DictConfViewModel;

// Chooses the group the dictionary editor shows: the default group, the six
// named groups under their current names, and all groups (-1). Its choice is
// the editor model's active group, both ways; a renamed group shows its new
// name at once.
class DictToolbarDictPickerView : public QComboBox {
    Q_OBJECT
public:
    explicit DictToolbarDictPickerView(DictConfViewModel& vm, QWidget* parent = nullptr);

    // The group of a choice (0 to 6, or -1); none for a divider.
    std::optional<qint64> groupAt(int index) const;
    int indexOfGroup(qint64 group) const;

private:
    void showNames();
    void fitNames();
    void showActiveGroup();

    DictConfViewModel& m_vm;
};
