// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QToolButton;

// The export frame size of one project: the source size caption, the resize
// switch, the width field and the preset menu whose label shows the height
// kept to the source's aspect ratio. Everything lives on the project record,
// each change in a write of its own; a write that fails leaves the stored
// value, which the row shows again. The controls are left out for a GIF
// burn, which has its own width choice.
class BurnFrameSizeRow : public QWidget {
    Q_OBJECT
public:
    BurnFrameSizeRow(const QString& projectId, QWidget* parent = nullptr);

    // The presets in menu order: label and the width a choice stores.
    struct Preset {
        QString label;
        QString width;
    };
    static const QList<Preset>& presets();

    QLabel* sourceCaption() const { return m_source; }
    QCheckBox* resizeBox() const { return m_resize; }
    QToolButton* resizeCaption() const { return m_resizeCaption; }
    QLineEdit* widthField() const { return m_width; }
    QToolButton* sizeMenuButton() const { return m_sizeMenu; }
    QMenu* sizeMenu() const { return m_menu; }
    // The preset entries, in menu order (dividers left out).
    QList<QAction*> presetActions() const { return m_presetActions; }
    bool controlsShown() const;
    bool sizeStackShown() const;

    // Shows the stored record again and applies the rules of the row.
    void refresh();

private:
    QString m_projectId;
    QLabel* m_source = nullptr;
    QWidget* m_controls = nullptr;
    QCheckBox* m_resize = nullptr;
    QToolButton* m_resizeCaption = nullptr;
    QWidget* m_sizeStack = nullptr;
    QLineEdit* m_width = nullptr;
    QToolButton* m_sizeMenu = nullptr;
    QMenu* m_menu = nullptr;
    QList<QAction*> m_presetActions;
    // The size stack was shown at the last refresh, and the width it saw then.
    bool m_stackWasShown = false;
    QString m_seenWidth;
    bool m_refreshing = false;
};
