// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "vocab/SettingsEnums.h"

#include <QList>
#include <QString>

// The transcript editor as a player sees it: the project's stored sizes, the
// editor's layout and window flags, and what the player tells it (play time,
// video size, media kind). The editor model implements it; the player view
// model holds it for as long as the player serves that editor.
class PlayerEditor {
public:
    struct MarkedRow {
        qint64 rowId = 0;
        qint64 t0 = 0; // milliseconds
        QString text;
    };

    virtual ~PlayerEditor() = default;

    virtual QString projectId() const = 0;
    virtual double projectVideoWidth() const = 0;
    virtual double projectVideoHeight() const = 0;
    virtual double projectEditorViewWidth() const = 0;
    virtual double projectEditorViewHeight() const = 0;
    virtual qint64 projectAudioSelected() const = 0;
    virtual qint64 projectAudioLen() const = 0; // milliseconds

    virtual EditorLayout projectEditorLayout() const = 0;
    virtual bool isFloatPreviewWindowInTaskVM() const = 0;
    virtual bool isQuickPreviewWindowFullScreen() const = 0;
    virtual void setQuickPreviewWindowFullScreen(bool on) = 0;
    virtual bool isQuickPreviewWindowFloatingControlBox() const = 0;
    virtual void setQuickPreviewWindowFloatingControlBox(bool on) = 0;

    virtual void clearWaveformSelectedSubtitle() = 0;
    virtual void setCurrentSpeed(double speed) = 0;
    virtual void setIsVideo(bool isVideo) = 0;
    virtual void storeProjectVideoSize(double width, double height) = 0;
    virtual void playerTimeDidChange(bool isManualSeek, double seconds) = 0;

    // The marked rows in the editor's order, and a jump to one of them.
    virtual QList<MarkedRow> markedSubtitles() const = 0;
    virtual void selectRowsAndScroll(const QList<qint64>& rowIds) = 0;
};
