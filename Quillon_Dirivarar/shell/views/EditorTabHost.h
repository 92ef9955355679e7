// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QPointer>
#include <QTabWidget>

// The main window's own tab host: the project list as its first, fixed tab,
// then one tab per open page (an editor), each found again by its key. A
// page can move to a window of its own and back; closing its tab or its
// window closes the page. Main thread.
class EditorTabHost : public QTabWidget {
    Q_OBJECT
public:
    explicit EditorTabHost(QWidget* home, const QString& homeTitle, QWidget* parent = nullptr);
    // Pages in windows of their own go with the host.
    ~EditorTabHost() override;

    // Shows the page of the key: an open one is brought forward (in its tab or
    // its window) and the new one is dropped; else the new one gets a tab.
    // Returns the page shown.
    QWidget* openPage(const QString& key, const QString& title, QWidget* page);
    QWidget* page(const QString& key) const;
    // The window of a page moved out of the tabs; none while it is a tab.
    QWidget* windowOf(const QString& key) const;
    QStringList pageKeys() const;

    // Moves the page into a window of its own, or back into a tab.
    void detachPage(const QString& key);
    void attachPage(const QString& key);
    void closePage(const QString& key);
    // A person's close of the page (its tab's button or menu, Close in the
    // Window menu, its window's frame): a page with a `mayClose()` slot that
    // answers false (it asked, and was told no) stays. True when it closed.
    bool closePageAsked(const QString& key);
    // The tab menu's Close Other Tabs (every tab but the page of `kept`) and
    // Close All Tabs (an empty `kept`): each page closes as a person's close
    // of its tab does; the project list stays.
    void closeTabsAsked(const QString& kept);
    // The page's own answer; true for a page that does not ask.
    static bool pageMayClose(QWidget* page);
    // Takes the page out of its tab without closing it: the host forgets it and
    // the caller owns it (a window of its own). None when it is not in a tab.
    QWidget* takePage(const QString& key);
    // The page of the current tab; none while the project list shows.
    QString currentKey() const;
    // A page with no Ctrl+V of its own (the template and script editors):
    // while it is the current tab, Ctrl+V outside its text fields pastes
    // files and addresses for the list, as the list does.
    static void markPastingForTheList(QWidget* page);
    static bool pastesForTheList(const QWidget* page);

signals:
    void pagesChanged();

private:
    void closeTab(int index);
    void showTabMenu(const QPoint& position);
    QString keyOf(const QWidget* page) const;

    QWidget* m_home;
    QHash<QString, QPointer<QWidget>> m_pages;
    QHash<QString, QPointer<QWidget>> m_windows;
};

// What an editor tab shows until the editor itself is there.
class PlaceholderPage : public QWidget {
    Q_OBJECT
public:
    explicit PlaceholderPage(const QString& title, QWidget* parent = nullptr);
};
