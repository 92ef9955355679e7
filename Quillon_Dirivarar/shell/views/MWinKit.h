// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RSubtitle.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class EditorTabHost;

// The window opener: every shared window of the program is opened through
// it. The preferences, the LLM configuration, the dictionary and the search
// windows exist at most once and are brought forward when asked again; the
// others are made anew on each request. Areas register how their window is
// made before the entries that open it are built; an entry whose window is
// not known (knows()) is left out. The launch makes one. Main thread.
class MWinKit : public QObject {
    Q_OBJECT
public:
    // The windows it knows.
    enum class Window {
        preferences,
        llmConf,
        llmChat,
        feedback,
        welcome,
        quickCut,
        emailSettings,
        slackSettings,
        dictionary,
        search,
        realtimeTest
    };
    // Listed at run time, so a walk over every window meets one added later.
    Q_ENUM(Window)
    static QString windowName(Window window);

    using Factory = std::function<QWidget*()>;
    explicit MWinKit(QObject* parent = nullptr);
    ~MWinKit() override;

    void setFactory(Window window, Factory factory);
    bool knows(Window window) const { return m_factories.contains(window); }
    // Where windows asked for as tabs go.
    void setTabHost(EditorTabHost* host);

    // Opens the window: the kept one for the preferences and the LLM
    // configuration, else a new one. None when its area is not there.
    QWidget* open(Window window);
    // The same, shown without taking the keyboard from the window the person
    // works in (a window the program opens by itself, as the crash report).
    QWidget* openWithoutActivating(Window window);
    // The kept preferences or LLM configuration window, when made.
    QWidget* kept(Window window) const;

    // The preferences window, on a pane ("prefGenerate", "prefLives",
    // "prefXModels", ...) when given; as a tab of the main window when asked.
    // The pane is handed over as the window's "selectedTab" property.
    QWidget* showPrefWinNew(const std::optional<QString>& tab = std::nullopt, bool asTab = false);
    QWidget* showLLMConfWin();
    QWidget* showLLMChatWin();
    // The preferences on the speech models pane; with a tab ("tabModelApple",
    // ...), that engine's tab is chosen 0.3 s later through the selector the
    // model catalogue lent (the tab shown last stays without one).
    QWidget* showModelPreferences(const std::optional<QString>& selecting = std::nullopt);
    void setModelTabSelector(std::function<void(const QString& tab)> select) { m_selectModelTab = std::move(select); }
    // The preferences on the dictionary pane; with rows, they are handed 0.3 s
    // later to the receiver the dictionary lent, which makes them entries.
    QWidget* showDictPreferences(const QList<RSubtitle>& selecting = {});
    void setDictRowsReceiver(std::function<void(const QList<RSubtitle>&)> receive) {
        m_receiveDictRows = std::move(receive);
    }
    // The SMTP and Slack settings windows: a new one on each request.
    QWidget* showEmailSettings();
    QWidget* showSlackSettings();

private:
    static bool isKept(Window window) {
        return window == Window::preferences || window == Window::llmConf || window == Window::dictionary ||
               window == Window::search;
    }
    // One at a time, made anew once closed: a second one over the same
    // settings would lose what is typed into the one underneath.
    static bool isSingle(Window window) { return window == Window::realtimeTest; }
    void present(QWidget* window);
    bool m_withoutActivating = false;

    QHash<Window, Factory> m_factories;
    QHash<Window, QPointer<QWidget>> m_kept;
    QHash<Window, QPointer<QWidget>> m_single;
    QPointer<EditorTabHost> m_tabHost;
    std::function<void(const QString&)> m_selectModelTab;
    std::function<void(const QList<RSubtitle>&)> m_receiveDictRows;
};
