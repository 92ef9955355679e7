// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "prefs/PrefPanes.h"

#include <QPointer>
#include <QWidget>

class PrefViewModel;
class QLabel;
class QVBoxLayout;

// The square tile of a sidebar row: the pane's symbol in white on a rounded
// square filled with its colour, fading slightly towards the bottom.
class SFColorIcon : public QWidget {
    Q_OBJECT
public:
    SFColorIcon(QColor iconColor, QString icon, QWidget* parent = nullptr);
    QSize sizeHint() const override { return {30, 30}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_iconColor;
    QString m_icon;
};

// One sidebar row: tile and title. The selected row and a row under the
// pointer are shaded (black or white, following the light or dark scheme)
// and their title is drawn in the text colour, the others dimmed. A click, or
// Return or Space while it has the focus, selects its pane a tenth of a
// second later: several clicks apply in their order, the last one stays.
class SettingMenuView : public QWidget {
    Q_OBJECT
public:
    static constexpr int selectDelayMs = 100;

    SettingMenuView(const PrefPane& pane, PrefViewModel& model, QWidget* parent = nullptr);

    const QString& key() const { return m_key; }
    bool isSelected() const;
    bool isHovered() const { return m_hovered; }
    // The shade drawn behind the row now; transparent for none.
    QColor background() const;
    QLabel* titleLabel() const { return m_title; }
    // What a click does.
    void choose();

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void restyle();

    QString m_key;
    PrefViewModel& m_model;
    QLabel* m_title;
    bool m_hovered = false;
};

// The preferences window: the sidebar of the registered panes beside the
// selected pane. The selection is the shared PrefViewModel's; the content is
// made anew by the pane's factory whenever a selection is published, and an
// identifier without a registered pane leaves the content area empty. Made
// once by the window opener and shown as a tab of the main window; the
// opener hands a pane over through the "selectedTab" property.
class PrefWinNew : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString selectedTab READ selectedTab WRITE setSelectedTab)
public:
    PrefWinNew(PrefViewModel& model, const PrefPaneRegistry& panes, QWidget* parent = nullptr);
    ~PrefWinNew() override;

    QString selectedTab() const;
    void setSelectedTab(const QString& tab);

    QList<SettingMenuView*> rows() const { return m_rows; }
    SettingMenuView* row(const QString& key) const;
    // The widget of the selected pane; none for an unknown identifier.
    QWidget* pane() const { return m_pane; }

private:
    void showSelectedPane();

    PrefViewModel& m_model;
    const PrefPaneRegistry& m_panes;
    QList<SettingMenuView*> m_rows;
    QWidget* m_content;
    QVBoxLayout* m_contentLayout;
    // The pane's widget and what holds it (itself, or a scroll area).
    QPointer<QWidget> m_pane;
    QPointer<QWidget> m_holder;
};
