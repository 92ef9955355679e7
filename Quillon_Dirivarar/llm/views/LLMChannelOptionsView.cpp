// SPDX-License-Identifier: GPL-3.0-or-later
#include "llm/views/LLMChatViews.h"

#include "data/EnumDisplayTexts.h"
#include "llm/core/LLMChatViewModel.h"
#include "llm/views/LLMViews.h"
#include "shared/ui/UiColors.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"

#include <QActionGroup>
#include <QHBoxLayout>
#include <QMenu>
#include <QToolButton>

namespace {

// A submenu with one checkable entry per choice; the current one is marked
// (none when the stored value is not offered), and choosing another stores it.
template <class T>
void addPicker(QMenu* menu, const QString& objectName, const QString& title,
               const QList<std::pair<QString, T>>& choices, const T& current, std::function<void(T)> choose) {
    QMenu* picker = menu->addMenu(title);
    picker->setObjectName(objectName);
    // Exclusive, so that checking one entry unchecks the one marked before.
    auto* group = new QActionGroup(picker);
    group->setExclusive(true);
    for (const auto& [label, value] : choices) {
        QAction* entry = picker->addAction(label);
        entry->setCheckable(true);
        entry->setChecked(value == current);
        group->addAction(entry);
        const T chosen = value;
        // triggered comes from the user's choice, whereas setChecked above emits only toggled, so
        // building the menu stores nothing. The lambda outlives this call and the list it loops
        // over, hence its copies of choose and the value.
        QObject::connect(entry, &QAction::triggered, picker, [choose, chosen] { choose(chosen); });
    }
}

} // namespace

LLMChannelOptionsView::LLMChannelOptionsView(LLMChatViewModel& vm, LLMConfViewModel& conf,
                                             std::function<void()> openConfWin, QWidget* parent)
    : QWidget(parent), m_vm(vm), m_openConfWin(std::move(openConfWin)) {
    setObjectName(QStringLiteral("LLMChannelOptionsView"));
    setAutoFillBackground(true);
    // Starts from the current palette, so only the window colour changes. It is painted because
    // autoFillBackground is on, and it must be set again when the theme changes.
    const auto background = [this] {
        QPalette palette = this->palette();
        palette.setColor(QPalette::Window, UiColors::themed(QColor(0xff, 0xff, 0xff), QColor(0x1e, 0x1e, 0x1e)));
        setPalette(palette);
    };
    background();
    UiColors::onThemeChanged(this, background);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(6, 6, 6, 6);
    // The switcher works on the chat shown here, so what is chosen is what
    // this chat sends to.
    m_switcher = new LLMConnectSwitchView(vm, conf, this);
    row->addWidget(m_switcher);
    row->addStretch(1);
    m_button = new QToolButton(this);
    m_button->setObjectName(QStringLiteral("chatOptions"));
    m_button->setText(QStringLiteral("⋯"));
    m_button->setAccessibleName(Texts::textChatOptions());
    m_button->setAutoRaise(true);
    m_button->setPopupMode(QToolButton::InstantPopup);
    m_button->setStyleSheet(QStringLiteral("QToolButton::menu-indicator { image: none; width: 0; }"));
    // setMenu does not take ownership, so the button is made the menu's parent and deletes it.
    m_menu = new QMenu(m_button);
    m_menu->setObjectName(QStringLiteral("chatOptionsMenu"));
    m_button->setMenu(m_menu);
    // The menu is rebuilt each time it opens, so its marks and its set of pickers follow the
    // channel and connection of that moment.
    connect(m_menu, &QMenu::aboutToShow, this, &LLMChannelOptionsView::fillMenu);
    row->addWidget(m_button);
    // Gives the menu its entries before it is first opened.
    fillMenu();
}

// Rebuilds the whole menu from the view model's current channel. The choices go back through the
// view model's setters, so the menu keeps no state of its own.
void LLMChannelOptionsView::fillMenu() {
    m_menu->clear();
    // clear removes the actions, but the submenus are children of the menu and would pile up with
    // each opening. They must be collected before the new pickers are added, or those would be
    // deleted as well. deleteLater leaves the deletion to the event loop, outside this signal
    // handler.
    for (QMenu* old : m_menu->findChildren<QMenu*>(Qt::FindDirectChildrenOnly))
        old->deleteLater();
    const RLLMChannel& channel = m_vm.channel();
    // The context and token limits are offered only for a connection with the chatgpt protocol.
    // With no connection, or another protocol, the menu starts with the input box size.
    if (m_vm.connect() && m_vm.connect()->proto == RLLMAPIProtocol::chatgpt) {
        QList<std::pair<QString, qint64>> contexts;
        for (qint64 size : LLMChatViewModel::contextSize())
            contexts.append({QString::number(size), size});
        // The value type is written out because it cannot be deduced from a lambda passed as a
        // std::function.
        addPicker<qint64>(m_menu, QStringLiteral("contextPicker"), MText::sysContext(), contexts, channel.context,
                          [this](qint64 value) { m_vm.setChannelContext(value); });
        QList<std::pair<QString, RLLMNodeMaxTokens>> tokens;
        // Only these limits are offered; a channel that stores another value shows no mark until
        // one is chosen.
        for (RLLMNodeMaxTokens value : {RLLMNodeMaxTokens::t4096, RLLMNodeMaxTokens::t8192, RLLMNodeMaxTokens::t16385,
                                        RLLMNodeMaxTokens::t24577, RLLMNodeMaxTokens::t32768})
            tokens.append({label(value), value});
        addPicker<RLLMNodeMaxTokens>(m_menu, QStringLiteral("maxSendTokensPicker"), Texts::textMaxSendTokens(), tokens,
                                     channel.maxSendTokens,
                                     [this](RLLMNodeMaxTokens value) { m_vm.setChannelMaxSendTokens(value); });
    }
    // This picker and the next concern how the chat is shown and are offered whatever the
    // connection.
    addPicker<RLLMChatBoxSize>(m_menu, QStringLiteral("chatBoxSizePicker"), Texts::textInputBoxSize(),
                               {{MText::sysSmall(), RLLMChatBoxSize::small},
                                {MText::sysNormal(), RLLMChatBoxSize::normal},
                                {MText::sysLarge(), RLLMChatBoxSize::large}},
                               channel.chatBoxSize,
                               [this](RLLMChatBoxSize value) { m_vm.setChannelChatBoxSize(value); });
    addPicker<RLLMSysPromptStyle>(m_menu, QStringLiteral("promptStylePicker"), Texts::textSystemPrompt(),
                                  {{MText::sysHidden(), RLLMSysPromptStyle::hidden},
                                   {MText::sysShort(), RLLMSysPromptStyle::short_},
                                   {MText::sysFull(), RLLMSysPromptStyle::full}},
                                  channel.sysPromptStyle,
                                  [this](RLLMSysPromptStyle value) { m_vm.setChannelSysPromptStyle(value); });
    m_menu->addSeparator();
    QAction* clear = m_menu->addAction(QStringLiteral("🖌 ") + MText::sysClean());
    clear->setObjectName(QStringLiteral("clearChat"));
    // The action belongs to the menu and goes with the next clear, so this connection does not add
    // up over rebuilds.
    connect(clear, &QAction::triggered, this, [this] { m_vm.clearChat(); });
    QAction* connects = m_menu->addAction(QStringLiteral("⚙ ") + Texts::textLlmConnects());
    connects->setObjectName(QStringLiteral("openLLMConnects"));
    connect(connects, &QAction::triggered, this, [this] {
        if (m_openConfWin)
            m_openConfWin();
    });
    // Without a callback the entry stays visible but greyed out.
    connects->setEnabled(bool(m_openConfWin));
}
