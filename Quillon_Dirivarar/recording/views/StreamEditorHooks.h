// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "vocab/SettingsEnums.h"

#include <QString>

#include <functional>

class QWidget;
class TaskEditorViewModel;

// The pieces of the live editor window that other areas build. The
// application sets what exists; a piece left unset is absent (or, for the
// tiny view, a plain list of the caption rows).
struct StreamEditorHooks {
    // The live panel placed in the live editor's sidebar, over the window's
    // own editor model; unset: the panel is absent.
    static inline std::function<QWidget*(const QString& projectId, TaskEditorViewModel* editor, QWidget* parent)>
        livePanel;
    // The toolbar's state item, following the window's own editor model (its
    // inspector tab says whether the panel and its button are on screen);
    // unset: absent.
    static inline std::function<QWidget*(const QString& projectId, TaskEditorViewModel* editor, QWidget* parent)>
        toolbarStateItem;
    // The recording files of the sidebar's files tab; unset: absent.
    static inline std::function<QWidget*(const QString& projectId, QWidget* parent)> recordingFiles;
    // The caption view of the tiny panel; unset: the rows as plain lines.
    static inline std::function<QWidget*(const QString& projectId, QWidget* parent)> tinyView;
    // The sidebar panels of other areas (quick roles, chat, kits) by inspector
    // tab; none for a tab that is not theirs.
    static inline std::function<QWidget*(TaskEditorViewModel& editor, InspectorViewObject tab, QWidget* parent)>
        sidebarPanel;
};
