// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class DictConfViewModel;
class QLabel;

// The line under the dictionary table: how many entries the shown group and
// search match ("1234 items", a plain number without grouping), centred in
// small secondary text, under a faint line along its top edge. The number is
// the size of the shown result, not of the selection.
class DictBottomStatusBarView : public QWidget {
    Q_OBJECT
public:
    explicit DictBottomStatusBarView(DictConfViewModel& vm, QWidget* parent = nullptr);

    QString text() const;
    static QString countText(qint64 count);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void showCount();

    DictConfViewModel& m_vm;
    QLabel* m_label = nullptr;
};
