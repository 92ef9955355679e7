// SPDX-License-Identifier: GPL-3.0-or-later
#include "playerwin/views/SubtitleLayoutPicker.h"

#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Editor.h"
#include "settings/SettingsKeys_Export.h"
#include "shared/MIcons.h"
#include "shared/ui/ConfigurationSection.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"

#include <QActionGroup>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QToolButton>

namespace {
using L = PlayerSubtitleLayout;
}

// Lets the user choose the subtitle layout, either from a button's menu with a warning icon or
// from a plain combo box. The setting is the single source of truth: a choice is written there,
// and the display is then read back from it. A change made elsewhere arrives through the settings
// binding and redraws the same way, but only a choice made through this picker calls the refresh
// callback. The task passed in affects nothing but the warning.
QString SubtitleLayoutPicker::label(PlayerSubtitleLayout layout) {
    switch (layout) {
    case L::bottomSrcTrans:
        return Texts::textOriginalAboveTranslation();
    case L::bottomTransSrc:
        return Texts::textTranslationAboveOriginal();
    case L::bottomSrc:
        return Texts::textOriginal();
    case L::bottomTrans:
        return Texts::textTranslation();
    }
    // Reached only by a value outside the four cases, which then gets the same label as
    // bottomSrcTrans.
    return Texts::textOriginalAboveTranslation();
}

QList<std::pair<PlayerSubtitleLayout, QString>> SubtitleLayoutPicker::menuItems() {
    QList<std::pair<PlayerSubtitleLayout, QString>> items;
    for (L layout : {L::bottomSrc, L::bottomTrans, L::bottomSrcTrans, L::bottomTransSrc})
        items.append({layout, label(layout)});
    return items;
}

// Holds the same four layouts as menuItems() with the last two swapped. A position in one list
// therefore does not fit the other, and code has to go by the stored value.
QList<std::pair<PlayerSubtitleLayout, QString>> SubtitleLayoutPicker::listItems() {
    QList<std::pair<PlayerSubtitleLayout, QString>> items;
    for (L layout : {L::bottomSrc, L::bottomTrans, L::bottomTransSrc, L::bottomSrcTrans})
        items.append({layout, label(layout)});
    return items;
}

// With bottomSrc the task's showText must be on, with bottomTrans its showText1. The two-line
// layouts do not warn, even when one of those columns is hidden.
bool SubtitleLayoutPicker::warns(PlayerSubtitleLayout layout, const RTask& task) {
    return (layout == L::bottomSrc && !task.showText) || (layout == L::bottomTrans && !task.showText1);
}

// Builds one of the two forms. The other form's pointers stay null, which is how showLayout()
// tells them apart, so callers of menuButton(), list() and warning() must expect null as well.
SubtitleLayoutPicker::SubtitleLayoutPicker(const RTask& task, bool menuMode, bool hideMenuIndicator,
                                           std::function<void()> refresh, QWidget* parent)
    : QWidget(parent), m_task(task), m_refresh(std::move(refresh)) {
    setObjectName(QStringLiteral("subtitleLayoutPicker"));
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    if (menuMode) {
        auto* content = new QWidget(this);
        auto* row = new QHBoxLayout(content);
        row->setContentsMargins(0, 0, 0, 0);
        m_button = new QToolButton(content);
        m_button->setObjectName(QStringLiteral("layoutMenu"));
        m_button->setPopupMode(QToolButton::InstantPopup);
        if (hideMenuIndicator)
            m_button->setStyleSheet(QStringLiteral("QToolButton::menu-indicator { image: none; width: 0px; }"));
        auto* menu = new QMenu(m_button);
        m_group = new QActionGroup(menu);
        m_group->setExclusive(true);
        for (const auto& [layout, text] : menuItems()) {
            QAction* action = menu->addAction(text);
            action->setObjectName(QStringLiteral("layout_%1").arg(qint64(layout)));
            action->setCheckable(true);
            // Holds the layout's code as a qint64, the form showLayout() compares with when it
            // sets the check mark.
            action->setData(qint64(layout));
            m_group->addAction(action);
            // triggered comes from a user's action and not from setChecked(), so the check marks
            // set in showLayout() do not lead back into choose().
            connect(action, &QAction::triggered, this, [this, layout] { choose(layout); });
        }
        m_button->setMenu(menu);
        row->addWidget(m_button);
        m_warning = new QLabel(content);
        m_warning->setObjectName(QStringLiteral("layoutWarning"));
        m_warning->setPixmap(MIcons::symbolPixmap(QStringLiteral("exclamationmark.triangle.fill"), 12, Qt::yellow));
        row->addWidget(m_warning);
        row->addStretch(1);
        outer->addWidget(new MFormLabel(MText::sysLayout(), content, this));
    } else {
        m_list = new QComboBox(this);
        m_list->setObjectName(QStringLiteral("layoutList"));
        for (const auto& [layout, text] : listItems())
            m_list->addItem(text, qint64(layout));
        // activated is likewise sent for a user's pick and not for setCurrentIndex(), so redrawing
        // the list does not write the setting again.
        connect(m_list, &QComboBox::activated, this, [this](int index) {
            // A code that matches no layout gives no value, and the pick is ignored.
            if (auto layout = StoredEnum<PlayerSubtitleLayout>::fromCode(m_list->itemData(index).toLongLong()))
                choose(*layout);
        });
        outer->addWidget(new QLabel(MText::sysLayout(), this));
        outer->addWidget(m_list);
        outer->addStretch(1);
    }
    // Keeps this picker in step when the setting is changed from another place. It redraws without
    // calling m_refresh, which is left to whoever made the change.
    SettingsViewBinding(SettingsKey::player_subtitle_layout).onChange(this, [this] { showLayout(); });
    showLayout();
}

// Redraws because the warning depends on the task. In the list form there is no warning, so
// nothing visible changes.
void SubtitleLayoutPicker::setTask(const RTask& task) {
    m_task = task;
    showLayout();
}

// The order matters: showLayout() reads the setting, so the write comes first, and the refresh
// runs last so that it finds the new layout stored. Choosing the current layout again still calls
// the refresh.
void SubtitleLayoutPicker::choose(PlayerSubtitleLayout layout) {
    SettingsStore::write(SettingsKey::player_subtitle_layout, layout);
    showLayout();
    if (m_refresh)
        m_refresh();
}

void SubtitleLayoutPicker::showLayout() {
    const L layout = SettingsStore::read(SettingsKey::player_subtitle_layout);
    if (m_button) {
        m_button->setText(label(layout));
        for (QAction* action : m_group->actions())
            action->setChecked(action->data().toLongLong() == qint64(layout));
        m_warning->setVisible(warns(layout, m_task));
        m_warning->setToolTip(layout == L::bottomTrans ? Texts::localizedText(QStringLiteral("当")) : QString());
    }
    // Looks the row up by its code because listItems() has its own order. A code not in the list
    // gives -1, which leaves the box with no selection.
    if (m_list)
        m_list->setCurrentIndex(m_list->findData(qint64(layout)));
}
