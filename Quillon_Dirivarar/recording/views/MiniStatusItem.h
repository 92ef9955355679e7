// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QObject>
#include <QPointer>

#include <memory>

class QAction;
class QMenu;
class QSystemTrayIcon;
class RecordViewModel;

// The tray icon of a tiny panel folded into the mini mode: the capture state
// as its symbol, the rows added meanwhile painted into it (trays show no
// title text), a click brings the panel back, and its menu starts, stops or
// closes the session's window. Main thread.
class MiniStatusItem : public QObject {
    Q_OBJECT
public:
    // close: the window's own close.
    MiniStatusItem(RecordViewModel& record, std::function<void()> close, QObject* parent = nullptr);
    ~MiniStatusItem() override;

    QSystemTrayIcon* trayIcon() const { return m_tray; }
    QMenu* menu() const { return m_menu.get(); }
    QAction* startEntry() const { return m_start; }
    QAction* stopEntry() const { return m_stop; }
    QAction* closeEntry() const { return m_close; }
    // The icon as it shows now, and the count painted into it.
    QIcon icon() const;
    QString badgeText() const;

    // The symbol with the badge over it.
    static QIcon badgedIcon(bool capturing, const QString& badge, int size = 64);

private:
    void update();

    RecordViewModel& m_record;
    std::function<void()> m_closeWindow;
    QSystemTrayIcon* m_tray = nullptr;
    // What the tray's icon was last drawn for.
    QString m_shownIcon;
    std::unique_ptr<QMenu> m_menu;
    QAction* m_start = nullptr;
    QAction* m_stop = nullptr;
    QAction* m_close = nullptr;
};
