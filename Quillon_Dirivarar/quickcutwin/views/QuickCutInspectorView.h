// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class MediaChunksListView;
class MediaProbeInfoView;
class QStackedWidget;
class QuickCutBatchActions;
class QuickCutViewModel;

// The side panel of the QuickCut window, at most 300 wide: the media's
// information until there is a chunk, then the chunk list over the batch
// actions. Emptying the cut points brings the information back.
class QuickCutInspectorView : public QWidget {
    Q_OBJECT
public:
    explicit QuickCutInspectorView(QuickCutViewModel& session, QWidget* parent = nullptr);

    bool showsChunks() const;
    MediaProbeInfoView* probeInfoView() const { return m_info; }
    MediaChunksListView* chunkList() const { return m_list; }
    QuickCutBatchActions* batchActions() const { return m_actions; }

private:
    void refresh();

    QuickCutViewModel& m_session;
    QStackedWidget* m_pages = nullptr;
    MediaProbeInfoView* m_info = nullptr;
    QWidget* m_chunkPage = nullptr;
    MediaChunksListView* m_list = nullptr;
    QuickCutBatchActions* m_actions = nullptr;
};
