// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>

// What a recording session asks of its live editor window: whether it is a
// tab of the main window and moving it in and out, its frame, hiding it and
// bringing it back, closing it. The window implements it; the session holds it
// weakly (RecordViewModel::setRecordWin) and never shows anything itself.
class RecordWindow {
public:
    virtual ~RecordWindow() = default;

    virtual bool hasMainWindow() const = 0;
    virtual bool isMainWindowTab() const = 0;
    // Into a window of its own, made active and raised.
    virtual void moveOutOfMainWindowTabs() = 0;
    // Into a tab of the main window, shown and made current.
    virtual void addToMainWindowTabs() = 0;

    virtual QRect windowFrame() const = 0;
    virtual void setWindowFrame(const QRect& frame) = 0;
    // Out of sight without closing (minimised where no tray can bring it back).
    virtual void hideWindow() = 0;
    virtual void bringToFront() = 0;
    // The window's own close, through its closing order.
    virtual void performClose() = 0;
    virtual void toggleFullScreen() = 0;
};
