// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class MPlayerViewModel;
class PlayerPool;
class QAction;
class QToolBar;
class QuickCutPlayer;
class QuickCutView;
class QuickCutViewModel;
class VADDetectPresenter;

// The QuickCut window: one session and one player of its own, the toolbar of
// three items (open media, the introduction, the output folder), the root
// view, and the key map. It is a page the application puts into the main
// window's tab host when there is one, else a window of its own. Closing it
// (either way) writes the cut list to "chunks.txt" and releases the session
// and the player.
//
// Keys: while a widget of this window has the keyboard, every key press goes
// through the session's key map first (by key position, see QuickCutKeys);
// the keys it uses are taken from the application's shortcuts too, so that
// Delete or Ctrl+Z act on the cut points here and not on the project list.
// Nothing is mapped while a text field has the focus.
class QuickCutWin : public QWidget {
    Q_OBJECT
public:
    // What the window asks of the desktop; the standard ones show Qt's
    // dialogs and the kit's alert sheet, tests put their own.
    struct Dialogs {
        // The open panel for media: several files may be chosen (the session
        // takes the first); empty when cancelled.
        std::function<QStringList(QWidget* parent)> chooseMedia;
        // The folder panel; none when cancelled.
        std::function<std::optional<QString>(QWidget* parent)> chooseFolder;
        // An informational alert as a sheet on the window; then runs after it.
        std::function<void(QWidget* window, const QString& text, std::function<void()> then)> alert;
        // An error alert as a sheet on the window (an export that failed,
        // media or a folder out of reach); the informational one where none
        // is given.
        std::function<void(QWidget* window, const QString& text)> warn;
        // Shows the file or folder selected in the file manager.
        std::function<void(const QString& path)> reveal;
        // Shows the folder in the file manager.
        std::function<void(const QString& folder)> showFolder;
        std::function<void(const QString& address)> openAddress;

        static Dialogs standard();
    };

    // "talk" for a project whose file is talk.mp4; "QuickCut" without a project.
    static QString titleFor(const std::optional<QString>& projectFileName);
    // The name the window's frame is remembered under.
    static QString frameAutosaveName(const QString& title) { return title + QStringLiteral(" Window 9"); }

    QuickCutWin(std::unique_ptr<QuickCutViewModel> session, PlayerPool& pool, const QString& title, Dialogs dialogs,
                QWidget* parent = nullptr);
    ~QuickCutWin() override;

    QuickCutViewModel& session() const { return *m_session; }
    MPlayerViewModel& playerViewModel() const { return *m_playerViewModel; }
    QuickCutView& view() const { return *m_view; }
    QToolBar* toolbar() const { return m_toolbar; }
    // The silence detection popup, shown while the session asks for it.
    VADDetectPresenter* vadDetect() const { return m_vadDetect; }

    // The toolbar's commands.
    void doQuickAddFile();
    void doQuickCutManual();
    void doQuickCutOutput();
    // The open panel for media into a session: the cache folder is checked
    // first (its alert, then the folder panel); true when media was taken.
    static bool chooseMedia(QuickCutViewModel& session, const Dialogs& dialogs, QWidget* parent);
    // The folder panel; the choice becomes the cache folder.
    static void chooseCacheFolder(QuickCutViewModel& session, const Dialogs& dialogs, QWidget* parent);

    // The key map on one key press; true when the key was QuickCut's.
    bool handleKeyDown(const QKeyEvent& event);

signals:
    // The session handed its cut points to its project: the host closes
    // the page (a window of its own closes itself as well).
    void closeRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildToolbar();
    bool ownsKeyboardOf(QObject* receiver) const;
    bool textFieldHasFocus() const;
    bool acts(const QKeyEvent& event, bool perform);
    void saveOnce();

    Dialogs m_dialogs;
    std::unique_ptr<QuickCutViewModel> m_session;
    std::unique_ptr<MPlayerViewModel> m_playerViewModel;
    std::unique_ptr<QuickCutPlayer> m_player;
    QToolBar* m_toolbar = nullptr;
    QuickCutView* m_view = nullptr;
    VADDetectPresenter* m_vadDetect = nullptr;
    bool m_saved = false;
    bool m_framePlaced = false;
};
