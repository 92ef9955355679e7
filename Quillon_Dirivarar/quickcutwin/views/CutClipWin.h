// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "quickcutwin/views/CutClipView.h"

#include <QWidget>

// The small clip window: stays above the other windows, titled "textMediaCut",
// remembers its frame under the title and " Window 16", and hosts one clip
// cutter for the runs it was opened with. Deleted when closed, which cancels
// a running export.
class CutClipWin : public QWidget {
    Q_OBJECT
public:
    CutClipWin(CutClipSetup setup, QList<ClipRun> runs, const RProject& project, QWidget* parent = nullptr);
    ~CutClipWin() override;

    // A new window, shown, raised and made active.
    static CutClipWin* open(CutClipSetup setup, QList<ClipRun> runs, const RProject& project);

    CutClipView& view() { return *m_view; }
    const QString& frameName() const { return m_frameName; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    CutClipView* m_view = nullptr;
    QString m_frameName;
};
