// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "playerwin/views/StylePanelServices.h"

#include <QPointer>
#include <QScrollArea>

class QButtonGroup;
class QToolButton;
class QVBoxLayout;
class TaskEditorViewModel;

// The inspector's subtitle-style tab: SRT or ASS preview subtitles, the CJK,
// speaker and custom-layout switches, the layout row on request, and below
// them the matching style editor. A change of the style, the speaker switch
// or the CJK switch refreshes the previews now and 0.3 s later.
class QuickSubtitleView : public QScrollArea {
    Q_OBJECT
public:
    QuickSubtitleView(TaskEditorViewModel& editor, StylePanelServices services, QWidget* parent = nullptr);

    QWidget* styleEditor() const { return m_editorWidget; }
    QToolButton* styleButton(bool ass) const;
    QToolButton* optionsMenu() const { return m_options; }
    QWidget* layoutRow() const { return m_layoutRow; }

private:
    void showStyleEditor();
    void showLayoutRow();

    QPointer<TaskEditorViewModel> m_editor;
    StylePanelServices m_services;
    QButtonGroup* m_style = nullptr;
    QToolButton* m_options = nullptr;
    QWidget* m_layoutRow = nullptr;
    QVBoxLayout* m_column = nullptr;
    QWidget* m_editorWidget = nullptr;
};
