// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RTask.h"
#include "vocab/SettingsEnums.h"

#include <QWidget>

#include <functional>

class QActionGroup;
class QComboBox;
class QLabel;
class QToolButton;

// How the original and the translated line of the preview subtitles stand
// (`player_subtitle_layout`), shared by every picker and the preview writers.
// In its menu form it warns, with a yellow triangle, when the chosen single
// line is one whose column the task hides. Every change asks for the preview
// refresh (now and 0.3 s later).
class SubtitleLayoutPicker : public QWidget {
    Q_OBJECT
public:
    SubtitleLayoutPicker(const RTask& task, bool menuMode, bool hideMenuIndicator, std::function<void()> refresh,
                         QWidget* parent = nullptr);

    // The items in menu order, with their labels.
    static QList<std::pair<PlayerSubtitleLayout, QString>> menuItems();
    static QList<std::pair<PlayerSubtitleLayout, QString>> listItems();
    static QString label(PlayerSubtitleLayout layout);
    // Whether the warning shows for the layout over the task's columns, and its tooltip.
    static bool warns(PlayerSubtitleLayout layout, const RTask& task);

    void setTask(const RTask& task);
    void choose(PlayerSubtitleLayout layout);
    QToolButton* menuButton() const { return m_button; }
    QComboBox* list() const { return m_list; }
    QLabel* warning() const { return m_warning; }

private:
    void showLayout();

    RTask m_task;
    std::function<void()> m_refresh;
    QToolButton* m_button = nullptr;
    QActionGroup* m_group = nullptr;
    QComboBox* m_list = nullptr;
    QLabel* m_warning = nullptr;
};
