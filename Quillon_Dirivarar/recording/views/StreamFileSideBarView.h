// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RFile.h"

#include <QDateTime>
#include <QWidget>

#include <optional>

class QLabel;
class QTimer;
class QMenu;
class RecordFileListVM;

// One recorded file in the live panel: where its sound came from, when it
// was recorded, its length and mark, and on the right its state or size. A
// click previews a finished file; the context menu holds the operations on
// this file alone (rows of the file only outside the main window's
// sidebar). It follows the stored file as it changes.
class StreamFileSideBarView : public QWidget {
    Q_OBJECT
public:
    StreamFileSideBarView(const RFile& file, int iconWidth, RecordFileListVM& files,
                          std::optional<bool> isInMainSidebar, QWidget* parent = nullptr);

    const RFile& file() const { return m_file; }
    // The menu as it opens now; the caller owns it.
    QMenu* makeContextMenu(QWidget* parent);
    // The creation time's text against the moment given.
    static QString timeText(const QDateTime& created, const QDateTime& now);
    // How long that text stays as it is from the moment given: to the next
    // second, minute or hour of its age ("5 seconds ago", "3 minutes ago");
    // none once it is a date.
    static std::optional<int> msecsUntilTheTimeTextChanges(const QDateTime& created, const QDateTime& now);
    QLabel* timeLabel() const { return m_time; }
    QLabel* lengthLabel() const { return m_length; }
    QLabel* statusLabel() const { return m_status; }
    QLabel* iconLabel() const { return m_icon; }
    QLabel* markLabel() const { return m_mark; }
    // A single click: previews a finished file, refuses any other.
    void click();
    // The time and the state or size are always shown whole; the row asks
    // for no more width.
    QSize minimumSizeHint() const override;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // The age moves while the row is on screen, and only then.
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void showAge();
    void reload();
    void sync();
    // In a narrow column the length gives way; the time, the mark and the
    // state or size stay.
    void fitToWidth();

    RFile m_file;
    QTimer* m_age = nullptr;
    int m_iconWidth;
    RecordFileListVM& m_files;
    // None: told by the window the row stands in when the menu opens.
    std::optional<bool> m_isInMainSidebar;
    bool m_isHovered = false;
    QLabel* m_icon = nullptr;
    QLabel* m_time = nullptr;
    QLabel* m_length = nullptr;
    QLabel* m_mark = nullptr;
    QLabel* m_status = nullptr;
};
