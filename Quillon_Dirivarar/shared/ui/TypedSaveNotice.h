// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>
#include <QList>
#include <QPointer>

class TypedSave;

// Where a window says that the text typed in it was not saved, and why: shown
// while a save is refused, gone once the saves land. One notice speaks for
// the saves of one page (its text and its fields). When the page goes from
// sight while its text waits (its window closed, the page itself deleted: a
// tab closed, another project shown), the person is asked whether the text
// waits to be stored or is discarded (`TypedSave::tellLeftWaiting`).
class TypedSaveNotice : public QLabel {
    Q_OBJECT
public:
    TypedSaveNotice(const QList<const TypedSave*>& saves, QWidget* parent = nullptr);
    ~TypedSaveNotice() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void showNotice();
    // Asks once about what waits as the page leaves sight.
    void leaving();

    QList<QPointer<const TypedSave>> m_saves;
    QPointer<QWidget> m_window;
    bool m_asked = false;
};
