// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

#include <optional>

class QToolButton;
class TaskEditorViewModel;

// The first element of the editor's translation bar, in the table view only:
// a menu of the task's source and translation columns and the preview's
// order, and the filter to the rows still untranslated. The switches write
// the task (and the setting) at once; a change of either column raises the
// editor's export counters and rewrites the preview subtitles. Main thread.
class TranslateColumnOptionsView : public QWidget {
    Q_OBJECT
public:
    // The display menu's symbol and its colour (invalid: the default colour).
    struct Label {
        QString symbol;
        QColor colour;
        bool operator==(const Label&) const = default;
    };
    static Label label(bool showText, bool showText1, bool translateFirst);

    explicit TranslateColumnOptionsView(TaskEditorViewModel& editor, QWidget* parent = nullptr);

    QToolButton* displayMenuButton() const { return m_display; }
    QToolButton* filterButton() const { return m_filter; }
    void refresh();

private:
    void flip(bool source);
    void toggleFilter();

    TaskEditorViewModel& m_editor;
    QToolButton* m_display = nullptr;
    QToolButton* m_filter = nullptr;
    // What the two buttons show now: their icons are drawn again only on a change.
    std::optional<Label> m_shownLabel;
    std::optional<bool> m_shownFilter;
};
