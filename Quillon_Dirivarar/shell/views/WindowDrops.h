// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <functional>

class QUrl;
class QWidget;

// The program's other windows (the floating preview, the editor's side
// windows such as Tune, the export windows, the dictionary, search, LLM and
// settings windows, a detached editor) take a dropped media file or web
// address, and Ctrl+V of one, as the main window does: they become projects
// in the list, which comes forward. What takes a drop or the paste key
// itself keeps it (a text field, QuickCut, an editor's rows and table);
// dialogs and alerts take none. Watches the application's windows as they
// show; lives as long as the main window.
class WindowDrops : public QObject {
public:
    struct Hooks {
        // The window whose drops and paste are its own.
        QWidget* mainWindow = nullptr;
        // The dropped locations become projects.
        std::function<void(const QList<QUrl>&)> addLocations;
        // The clipboard's files and addresses become projects; true when
        // any could be taken.
        std::function<bool()> addClipboardLocations;
    };
    WindowDrops(Hooks hooks, QObject* parent);
    ~WindowDrops() override;

    // Whether this window is one that takes drops and pastes through here:
    // a window of the program's own, neither the main one, a dialog, a menu
    // nor one that takes drops itself.
    bool takesThrough(const QWidget* window) const;
    // Whether the window was taken on (it has been shown).
    static bool adopted(const QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void adopt(QWidget* window);
    void bringMainWindowForward();

    Hooks m_hooks;
};
