// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QWidget>

// The keyboard and mouse tips of the QuickCut window: a header, a divider, one
// row per key (a key cap and its description) and the row of the mouse. It
// only shows text; the window's key map acts on the keys.
class QuickCutTipsView : public QWidget {
    Q_OBJECT
public:
    struct KeyRow {
        QString key;            // shown through the translations, itself when none
        QString descriptionKey; // a text key
    };
    // The 21 keys, in the order shown.
    static QList<KeyRow> keyRows();

    QuickCutTipsView(bool isInHelpPopup, double kbSpace, QWidget* parent = nullptr);

    bool isInHelpPopup() const { return m_inHelpPopup; }
    double kbSpace() const { return m_kbSpace; }

private:
    bool m_inHelpPopup;
    double m_kbSpace;
};

// The tips in a popup under their anchor; it says when it closes.
class QuickCutTipsPopup : public QWidget {
    Q_OBJECT
public:
    explicit QuickCutTipsPopup(QWidget* parent = nullptr);
    void showUnder(QWidget* anchor);

signals:
    void closed();

protected:
    void hideEvent(QHideEvent* event) override;
    // Escape, and H again, close it (it holds the keyboard while open).
    void keyPressEvent(QKeyEvent* event) override;
};
