// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/views/MWinKit.h"

#include "shell/views/EditorTabHost.h"
#include "velkkit/FloatingWindows.h"
#include "velkkit/MacOSKit.h"

#include <QApplication>
#include <QTimer>

QString MWinKit::windowName(Window window) {
    switch (window) {
    case Window::preferences:
        return QStringLiteral("preferences");
    case Window::llmConf:
        return QStringLiteral("LLM configuration");
    case Window::llmChat:
        return QStringLiteral("LLM chat");
    case Window::feedback:
        return QStringLiteral("feedback");
    case Window::welcome:
        return QStringLiteral("welcome");
    case Window::quickCut:
        return QStringLiteral("QuickCut");
    case Window::emailSettings:
        return QStringLiteral("e-mail settings");
    case Window::slackSettings:
        return QStringLiteral("Slack settings");
    case Window::dictionary:
        return QStringLiteral("dictionary");
    case Window::search:
        return QStringLiteral("search");
    case Window::realtimeTest:
        return QStringLiteral("realtime test");
    }
    return {};
}

MWinKit::MWinKit(QObject* parent) : QObject(parent) {}

MWinKit::~MWinKit() {
    // The kept windows have no parent: they go with the opener.
    for (const QPointer<QWidget>& window : std::as_const(m_kept))
        delete window.data();
}

void MWinKit::setTabHost(EditorTabHost* host) {
    m_tabHost = host;
}

void MWinKit::setFactory(Window window, Factory factory) {
    m_factories.insert(window, std::move(factory));
}

QWidget* MWinKit::kept(Window window) const {
    return m_kept.value(window);
}

QWidget* MWinKit::open(Window window) {
    if (isKept(window))
        if (QWidget* existing = m_kept.value(window)) {
            present(existing);
            return existing;
        }
    if (isSingle(window))
        if (QWidget* existing = m_single.value(window); existing && existing->isVisible()) {
            present(existing);
            return existing;
        }
    const Factory factory = m_factories.value(window);
    QWidget* made = factory ? factory() : nullptr;
    // Entries lead here only for windows with a factory (see knows()); a
    // factory that declines has told the user why itself.
    if (!made)
        return nullptr;
    if (isKept(window)) {
        // Closing only hides it: the next request shows it with its state.
        made->setAttribute(Qt::WA_DeleteOnClose, false);
        m_kept.insert(window, made);
    } else if (!made->parent()) {
        made->setAttribute(Qt::WA_DeleteOnClose, true);
    }
    if (isSingle(window))
        m_single.insert(window, made);
    present(made);
    return made;
}

QWidget* MWinKit::openWithoutActivating(Window window) {
    m_withoutActivating = true;
    QWidget* shown = open(window);
    m_withoutActivating = false;
    return shown;
}

void MWinKit::present(QWidget* window) {
    // A window asked for while one of ours stays on top of the others (the
    // live editor's floating window, the snapshots) would open behind it,
    // out of sight: it stays on top as well, for as long as such a window is
    // shown when it is asked for again.
    static const char* const lifted = "quillonStaysOnTopForOthers";
    bool needed = false;
    for (QWidget* other : QApplication::topLevelWidgets())
        if (other != window && other->isVisible() && other->windowFlags().testFlag(Qt::WindowStaysOnTopHint) &&
            !other->property(lifted).toBool())
            needed = true;
    const bool own = window->windowFlags().testFlag(Qt::WindowStaysOnTopHint) && !window->property(lifted).toBool();
    if (!own && needed != window->property(lifted).toBool()) {
        window->setWindowFlag(Qt::WindowStaysOnTopHint, needed);
        window->setProperty(lifted, needed);
        // Its level is borrowed: Escape does here what it does at the normal level.
        FloatingWindows::keepEscape(window, needed);
    }
    if (m_withoutActivating) {
        MacOSKit::showWithoutTakingKeyboard(window);
        return;
    }
    window->show();
    window->raise();
    window->activateWindow();
}

QWidget* MWinKit::showPrefWinNew(const std::optional<QString>& tab, bool asTab) {
    QWidget* window = open(Window::preferences);
    if (!window)
        return nullptr;
    if (asTab && m_tabHost && !m_tabHost->page(QStringLiteral("preferences")))
        m_tabHost->openPage(QStringLiteral("preferences"), window->windowTitle(), window);
    else if (asTab && m_tabHost)
        m_tabHost->openPage(QStringLiteral("preferences"), window->windowTitle(), nullptr);
    if (tab) {
        QPointer<QWidget> guard(window);
        QTimer::singleShot(0, this, [guard, pane = *tab] {
            if (guard)
                guard->setProperty("selectedTab", pane);
        });
    }
    return window;
}

QWidget* MWinKit::showLLMConfWin() {
    return open(Window::llmConf);
}

QWidget* MWinKit::showLLMChatWin() {
    return open(Window::llmChat);
}

QWidget* MWinKit::showModelPreferences(const std::optional<QString>& selecting) {
    QWidget* window = showPrefWinNew(QStringLiteral("prefXModels"), true);
    if (window && selecting && m_selectModelTab)
        // After the pane has been put up a queue turn later.
        QTimer::singleShot(300, this, [this, tab = *selecting] {
            if (m_selectModelTab)
                m_selectModelTab(tab);
        });
    return window;
}

QWidget* MWinKit::showDictPreferences(const QList<RSubtitle>& selecting) {
    QWidget* window = showPrefWinNew(QStringLiteral("prefDict"), true);
    if (window && !selecting.isEmpty() && m_receiveDictRows)
        // After the pane has been put up.
        QTimer::singleShot(300, this, [this, selecting] {
            if (m_receiveDictRows)
                m_receiveDictRows(selecting);
        });
    return window;
}

QWidget* MWinKit::showEmailSettings() {
    return open(Window::emailSettings);
}

QWidget* MWinKit::showSlackSettings() {
    return open(Window::slackSettings);
}
