// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RSubtitle.h"
#include "data/RTask.h"

#include <QObject>
#include <QString>

#include <optional>

// Which text of a row the wrap panel rewrites.
enum class WrapRowTo { origin, translate, both };

// The wrap panel's model: its target and close mark, what the panel shows,
// and its two rewrites of the rows' texts, each one transaction.
class WrapViewModel : public QObject {
    Q_OBJECT
public:
    explicit WrapViewModel(QObject* parent = nullptr);

    WrapRowTo wrapRowTo() const { return m_wrapRowTo; }
    void setWrapRowTo(WrapRowTo to);
    bool winCloseMark() const { return m_winCloseMark; }

    // The target picker shows only with the translation column; coming on
    // screen it sets the target to both.
    static bool showsTargetPicker(const RTask& task);
    void targetPickerShown();
    // The backup hint shows while the task has at most one snapshot.
    static bool showsBackupHint(qsizetype snapshotCount);
    // The number of selected rows, or "All" for none.
    static QString rowCountText(qsizetype selected);

    // Lines joined: a blank before every later line unless it begins with a
    // CJK character.
    static QString joinLines(const QString& text);
    // The joined text broken into lines of at most maxChars units: a CJK
    // character counts two and may stand alone, a word (up to a blank) counts
    // its length and is never broken. A word longer than the limit stands on
    // a line of its own, with no empty line before it.
    static QString wrapText(const QString& text, qint64 maxChars);

    // Rewrite the chosen texts of the rows in one transaction; return the
    // number of rows.
    qint64 wrapRowsByWords(const QList<RSubtitle>& rows) const;
    qint64 wrapRowsByLength(const QList<RSubtitle>& rows, qint64 maxChars) const;

signals:
    void wrapRowToChanged(WrapRowTo to);

private:
    template <class F> qint64 rewrite(const QList<RSubtitle>& rows, F&& change) const;

    WrapRowTo m_wrapRowTo = WrapRowTo::origin;
    bool m_winCloseMark = false;
};
