// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RDict.h"

#include <QList>
#include <QString>
#include <QWidget>

class DictConfViewModel;
class QCheckBox;

// The six option switches of one dictionary entry: bookmark, disable, then
// as-translation, regular expression and case sensitivity, then whole word.
// Each switch shows its flag of the live entry, follows changes made to the
// entry elsewhere, and writes a change of its own straight into that one
// field (a write per change, none when the stored value is the same). There
// is nothing to confirm: what is switched stays switched.
class DictOptionsPopupView : public QWidget {
    Q_OBJECT
public:
    // The flags, top to bottom.
    enum class Flag { fav, disabled, asTranslate, regex, caseSensitive, word };

    DictOptionsPopupView(DictConfViewModel& vm, QString dictId, QWidget* parent = nullptr);

    const QString& dictId() const { return m_id; }
    QCheckBox* toggle(Flag flag) const;

    // Opens the switches in a popup beside the cell (at the cell's leading
    // edge) that closes on a click outside it and is deleted then.
    static QWidget* present(DictConfViewModel& vm, const QString& dictId, QWidget* anchor, const QRect& cell);

private:
    void showFlags();
    void write(Flag flag, bool on);

    DictConfViewModel& m_vm;
    QString m_id;
    QList<QCheckBox*> m_toggles;
};
