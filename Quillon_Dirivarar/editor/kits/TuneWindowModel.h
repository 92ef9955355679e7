// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RSubtitle.h"

#include <QObject>
#include <QString>
#include <QStringList>

// What the fine-tune window shows and does, without the window: its title and
// saved frame name, its stay-on-top state (kept in step with the setting,
// wherever that changes), its two toolbar items, the text block of its rows
// and the key that applies the edit. Ctrl stands in for the Command key.
class TuneWindowModel : public QObject {
    Q_OBJECT
public:
    static inline const QString kToolbarId = QStringLiteral("fineTuningToolbar");
    static inline const QString kStayTopItem = QStringLiteral("tuneStayTop");
    static inline const QString kHelpItem = QStringLiteral("tuneHelp");

    explicit TuneWindowModel(QList<RSubtitle> rows, QObject* parent = nullptr);

    const QList<RSubtitle>& rows() const { return m_rows; }
    static QString title();
    // The title with " Window 13": shared by every fine-tune window.
    static QString frameAutosaveName();
    static QStringList toolbarItems();

    bool stayOnTop() const { return m_stayOnTop; }
    // The symbol of the stay-on-top item for the current state.
    QString stayTopSymbol() const;
    // Flips the setting; the state follows through the observation.
    void toggleStayTop();
    // The toast text of the tips item.
    static QString tipsToast();

    // The rows' texts as one block, one row per line.
    static QString blockText(const QList<RSubtitle>& rows);
    // The row texts an edited block gives: cut at "##" when it holds one
    // (line breaks then stay inside a row), else at line breaks; each piece
    // trimmed, and blank pieces (a line break at the end, an empty line in the
    // middle) give no row. A block with no text left gives one empty row.
    // The header counts these and Done writes these, so the two agree.
    static QStringList pieces(const QString& text);

    // Ctrl+Return and Ctrl+keypad Enter ask the rows view to apply and are
    // consumed (true); every other key passes.
    bool handleKeyDown(int key, Qt::KeyboardModifiers modifiers);

signals:
    void stayOnTopChanged(bool on);
    void applyRequested();

private:
    QList<RSubtitle> m_rows;
    bool m_stayOnTop = true;
};
