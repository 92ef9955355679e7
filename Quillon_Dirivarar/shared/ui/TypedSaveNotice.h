// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

class TypedSave;

#include <QList>

// Where a window says that the text typed in it was not saved, and why: shown
// while a save is refused, gone once the saves land. One notice speaks for
// the saves of one page (its text and its fields).
class TypedSaveNotice : public QLabel {
    Q_OBJECT
public:
    TypedSaveNotice(const QList<const TypedSave*>& saves, QWidget* parent = nullptr);

private:
    void showNotice();

    QList<const TypedSave*> m_saves;
};
