// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "models/views/ModelConfView.h"

#include <QWidget>

class QAbstractButton;
class QButtonGroup;
class QToolButton;

// The speech models pane of the preferences: a title, the CPU symbol with a
// short explanation of the engines, the engine tabs (bound to the shared
// view model's selected tab) and the model page of the chosen engine.
class PrefXModelsView : public QWidget {
    Q_OBJECT
public:
    PrefXModelsView(ModelConfViewModel& vm, ModelConfCloudViewModel& cloudViewModel, ModelConfView::Pages pages,
                    QWidget* parent = nullptr);

    // The engine tabs in order, with their labels.
    static QList<QPair<QString, QString>> tabs();
    QAbstractButton* tabButton(const QString& tab) const;
    QToolButton* cpuIcon() const { return m_cpu; }
    bool isHoverCpuImage() const { return m_hoverCpu; }
    ModelConfView* configuration() const { return m_conf; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refresh();
    void restyleCpu();

    ModelConfViewModel& m_vm;
    QButtonGroup* m_tabs;
    QToolButton* m_cpu;
    ModelConfView* m_conf;
    bool m_hoverCpu = false;
};
