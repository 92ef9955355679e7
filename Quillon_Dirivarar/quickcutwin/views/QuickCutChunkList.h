// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFrame>
#include <QList>
#include <QWidget>

class QCheckBox;
class QLabel;
class QScrollArea;
class QVBoxLayout;
class QuickCutViewModel;

// The card of one chunk in the inspector: its number, time range, duration
// and kept switch (hidden while the chunks are locked), an orange border
// while it is selected. A click selects it (or unselects the selected card);
// a secondary click opens the segment menu. Shows what the session holds for
// the chunk at its index and keeps nothing of its own.
class InspectorChunkView : public QFrame {
    Q_OBJECT
public:
    InspectorChunkView(QuickCutViewModel& session, int chunkIndex, QWidget* parent = nullptr);

    int chunkIndex() const { return m_index; }
    void refresh();
    // "00:00:00.000 - 00:00:07.000"
    QString rangeText() const;
    QCheckBox* keptSwitch() const { return m_kept; }
    bool isSelectedChunk() const { return m_selected; }
    // What a click does: selects the chunk, or leaves it.
    void toggleSelection();

    // "HH:MM:SS.mmm", truncated to the millisecond.
    static QString timeText(double seconds);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QuickCutViewModel& m_session;
    int m_index;
    QLabel* m_number = nullptr;
    QLabel* m_range = nullptr;
    QLabel* m_duration = nullptr;
    QCheckBox* m_kept = nullptr;
    bool m_selected = false;
};

// The inspector's chunk list: a header with the number of chunks and a
// scrolling column with one card per chunk, rebuilt when the chunks are.
class MediaChunksListView : public QWidget {
    Q_OBJECT
public:
    explicit MediaChunksListView(QuickCutViewModel& session, QWidget* parent = nullptr);

    QString headerCountText() const;
    const QList<InspectorChunkView*>& cards() const { return m_cards; }

private:
    void rebuild();
    void refreshCard(int idx);
    void refreshAll();

    QuickCutViewModel& m_session;
    QLabel* m_count = nullptr;
    QScrollArea* m_scroll = nullptr;
    QWidget* m_column = nullptr;
    QVBoxLayout* m_columnLayout = nullptr;
    QList<InspectorChunkView*> m_cards;
};
