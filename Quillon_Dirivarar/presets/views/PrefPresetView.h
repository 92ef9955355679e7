// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "presets/views/PresetListView.h"

#include <QWidget>

class QLabel;
class QToolButton;

// The presets pane of the preferences ("prefPreset"): a heading, a hint on
// when presets are worth using with a second paragraph to unfold, and the
// preset list in a rounded frame. For the first 29 launches both paragraphs
// show; later the second waits behind the unfold button, folded again each
// time the pane is shown anew.
class PrefPresetView : public QWidget {
    Q_OBJECT
public:
    // launchCount: the application's launch counter as read at this launch.
    PrefPresetView(PresetStore& store, PresetListView::Hooks hooks, qint64 launchCount, QWidget* parent = nullptr);

    PresetListView* list() const { return m_list; }
    QToolButton* unfoldButton() const { return m_unfold; }
    QLabel* moreHint() const { return m_more; }
    bool isShowMore() const { return m_showMore; }

private:
    void showMore();

    PresetListView* m_list;
    QToolButton* m_unfold;
    QLabel* m_more;
    bool m_showMore;
};
