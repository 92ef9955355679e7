// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RProject.h"
#include "data/RSubtitle.h"
#include "data/RTask.h"
#include "recording/RecordTypes.h"
#include "recording/RecordWindow.h"

#include <QPointer>
#include <QWidget>

#include <memory>
#include <optional>

class MiniStatusItem;
class ProjectEditorViewModel;
class QAction;
class QToolBar;
class RecordViewModel;
class StreamProjectEditorView;
class TaskEditorViewModel;
struct ProjectEditorWinServices;

// The window of one live project: the transcript editor beside the live
// sidebar under a toolbar (normal mode), or a small floating caption panel
// without frame that stays on top (tiny mode), as the session's window mode
// says. In normal mode it can be a tab of the main window. It makes the
// project's editor models, ties them to the session, remembers the tiny
// panel's frame in the project, handles the live keys, and closes in the
// session's order: a tiny panel hides before a running recording stops; a
// session lent by its caller only loses its whisper.cpp context. Main thread.
class StreamProjectEditorWin : public QWidget, public RecordWindow {
    Q_OBJECT
public:
    static inline const QString kToolbarId = QStringLiteral("streamEditorToolbar");
    static inline const QString kFrameAutosaveName = QStringLiteral("ProjectEditor Stream Window 1");
    static inline const QString kTinyFrameAutosaveName = QStringLiteral("ProjectEditor Stream Tiny Window 1");
    // The tiny panel's title, which a screen reader says for it: the mode's
    // name in the interface language and the project's.
    QString tinyTitle() const;

    // record: the project's session; isFromSidebar when the caller lent it and
    // keeps using it after the window.
    StreamProjectEditorWin(ProjectEditorWinServices& services, bool isTiny, const RProject& project, const RTask& task,
                           const std::optional<RSubtitle>& jumpTo, std::shared_ptr<RecordViewModel> record,
                           bool isFromSidebar);
    ~StreamProjectEditorWin() override;

    const QString& projectId() const { return m_projectId; }
    const QString& winTitle() const { return m_winTitle; }
    RecordViewModel& recordViewModel() const { return *m_record; }
    std::shared_ptr<RecordViewModel> recordSession() const { return m_record; }
    bool isFromSidebar() const { return m_isFromSidebar; }
    TaskEditorViewModel* taskEditor() const;
    StreamProjectEditorView* editorView() const { return m_view; }
    QToolBar* toolbar() const { return m_toolbar; }
    QAction* stayTopItem() const { return m_stayTop; }
    // The mini mode's tray icon while there is one.
    MiniStatusItem* miniStatusItem() const { return m_mini.get(); }
    // The tiny panel floats; the normal window does not.
    bool isFloatingPanel() const;
    // Closed, or closing: it goes in a later turn.
    bool isClosed() const { return m_closed || m_closeRequested; }

    // Grows the tiny panel out of the given screen rectangle (nothing otherwise).
    void animateOpen(const std::optional<QRect>& from);
    void applyWinMode(RecordWinMode mode);
    void applyBackground();
    void applyStayOnTopLevel();
    void stepTransparencyDown();
    void stepTransparencyUp();
    // True when the window took the key.
    bool handleKeyDown(int key, Qt::KeyboardModifiers modifiers);

    // The toolbar's actions.
    void streamTinyWin();
    void streamExitTabbed();
    void streamSideBar();
    void streamStayTop();

    // RecordWindow.
    bool hasMainWindow() const override;
    bool isMainWindowTab() const override;
    void moveOutOfMainWindowTabs() override;
    void addToMainWindowTabs() override;
    QRect windowFrame() const override;
    void setWindowFrame(const QRect& frame) override;
    void hideWindow() override;
    void bringToFront() override;
    void performClose() override;
    // A person's close while the window records asks first, as Quit does;
    // true when it may close. The tab host asks it too.
    Q_INVOKABLE bool mayClose();
    void toggleFullScreen() override;
    // Whether the window (or the panel, by its own frame) covers its screen.
    bool coversScreen() const;

signals:
    // The closing order has run (before the window goes).
    void closed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void buildToolbar();
    void updateStayTopImage();
    void placeTopLevel(RecordWinMode mode);
    void storeTinyFrame(bool withSize);
    void followMiniMode();
    void shutDown();
    bool ownsKeyEvent() const;
    // A press on the frameless panel drags it, or resizes it near an edge.
    bool startSystemMoveOrResize(const QPoint& at);

    ProjectEditorWinServices& m_services;
    std::shared_ptr<RecordViewModel> m_record;
    RProject m_project;
    RTask m_task;
    QString m_projectId;
    QString m_winTitle;
    bool m_isFromSidebar = false;
    std::unique_ptr<ProjectEditorViewModel> m_projectEditor;
    QPointer<TaskEditorViewModel> m_editor;
    StreamProjectEditorView* m_view = nullptr;
    QToolBar* m_toolbar = nullptr;
    QAction* m_stayTop = nullptr;
    std::unique_ptr<MiniStatusItem> m_mini;
    QColor m_background;
    bool m_translucent = false;
    bool m_applyingFrame = false;
    // The panel's frame before it covered its screen.
    std::optional<QRect> m_tinyFrameBeforeFullScreen;
    // Where a press that may become a drag of the panel was made (global).
    std::optional<QPoint> m_dragFrom;
    bool m_closed = false;
    bool m_closeRequested = false;
};
