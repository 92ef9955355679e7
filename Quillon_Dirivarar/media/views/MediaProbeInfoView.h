// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "media/QCProbeInfo.h"

#include <QList>
#include <QWidget>

class QLabel;
class QVBoxLayout;

// A read-only panel of facts about the media, one name and one value per row
// under the "Media Info" title. Whoever gathers the facts publishes each new
// list with setMediaProbeInfos; an empty list keeps the title and the empty
// bordered box.
class MediaProbeInfoView : public QWidget {
    Q_OBJECT
public:
    explicit MediaProbeInfoView(QWidget* parent = nullptr);

    void setMediaProbeInfos(const QList<QCProbeInfo>& infos);
    const QList<QCProbeInfo>& mediaProbeInfos() const { return m_infos; }

    // The row widget of an entry, found by its identity (for tests and accessibility).
    QWidget* rowWidget(const QString& uuid) const;

protected:
    void changeEvent(QEvent* event) override;

private:
    void applyColours();

    QList<QCProbeInfo> m_infos;
    QLabel* m_title = nullptr;
    QWidget* m_box = nullptr;
    QVBoxLayout* m_rows = nullptr;
};
