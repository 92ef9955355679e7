// SPDX-License-Identifier: GPL-3.0-or-later
#include "dict/views/DictToolbarDictPickerView.h"

#include "dict/DictConfViewModel.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_MediaTools.h"
#include "shared/ui/MenuBarModifiers.h"
#include "velkkit/MText.h"

#include <QStyle>

// Offers the dictionary groups in a combo box and ties the choice to the view model's active
// group. Each entry carries its group number as item data, and lookups go by that number, not by
// position. The activated signal comes only from the user, so showActiveGroup can move the choice
// without writing it back. A changed group name setting relabels the entries and measures the
// width again.
DictToolbarDictPickerView::DictToolbarDictPickerView(DictConfViewModel& vm, QWidget* parent)
    : QComboBox(parent), m_vm(vm) {
    setObjectName(QStringLiteral("dictGroupPicker"));
    setAccessibleName(MText::sysGroup());
    setSizeAdjustPolicy(QComboBox::AdjustToContents);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    addItem(MText::sysDefault(), qint64(0));
    insertSeparator(count());
    // With the dividers counted, the default sits at index 0, groups 1 to 6 at 2 to 7, and all
    // groups at 9.
    for (qint64 group = 1; group <= 6; ++group)
        addItem(DictConfViewModel::groupName(group), group);
    insertSeparator(count());
    addItem(MText::sysAll(), DictConfViewModel::kAllGroups);
    MenuBarPickerModifier{}.apply(this);
    // This measures the entries in the current font, so it follows the last addItem and the
    // modifier.
    fitNames();
    showActiveGroup();

    connect(this, &QComboBox::activated, this, [this](int index) {
        if (const auto group = groupAt(index))
            m_vm.setActiveGroup(*group);
    });
    connect(&m_vm, &DictConfViewModel::activeGroupChanged, this, &DictToolbarDictPickerView::showActiveGroup);
    for (const Setting<QString>* key :
         {&SettingsKey::dict_group_1, &SettingsKey::dict_group_2, &SettingsKey::dict_group_3,
          &SettingsKey::dict_group_4, &SettingsKey::dict_group_5, &SettingsKey::dict_group_6})
        SettingsViewBinding(*key).onChange(this, [this] { showNames(); });
}

std::optional<qint64> DictToolbarDictPickerView::groupAt(int index) const {
    const QVariant data = itemData(index);
    // A divider has no data. Converting it anyway would yield 0, which is the default group.
    if (!data.isValid())
        return std::nullopt;
    return data.toLongLong();
}

int DictToolbarDictPickerView::indexOfGroup(qint64 group) const {
    for (int i = 0; i < count(); ++i)
        if (groupAt(i) == group)
            return i;
    return -1;
}

void DictToolbarDictPickerView::showNames() {
    for (qint64 group = 1; group <= 6; ++group)
        if (const int index = indexOfGroup(group); index >= 0)
            setItemText(index, DictConfViewModel::groupName(group));
    fitNames();
}

// The flat picker's size leaves the label less room than the arrow takes from it,
// so the longest name is made to fit here.
void DictToolbarDictPickerView::fitNames() {
    int widest = 0;
    for (int i = 0; i < count(); ++i)
        widest = std::max(widest, fontMetrics().horizontalAdvance(itemText(i)));
    const int arrow = style()->pixelMetric(QStyle::PM_MenuButtonIndicator, nullptr, this);
    // A widest name of 80 with an arrow of 12 gives a minimum of 120. As all entries are measured
    // each time, the minimum also shrinks after a shorter rename.
    setMinimumWidth(widest + arrow + 28);
}

void DictToolbarDictPickerView::showActiveGroup() {
    const int index = indexOfGroup(m_vm.activeGroup());
    if (index >= 0 && index != currentIndex())
        setCurrentIndex(index);
}
