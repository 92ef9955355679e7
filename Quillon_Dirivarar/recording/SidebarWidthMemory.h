// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class PipelineClock;

// The live editor's sidebar width, remembered in split_stream_width: a change
// of 5 or less is ignored (and leaves a pending store running); a larger one
// is stored 3 s after the last larger change, once. While split_stream_locked
// is on the sidebar keeps exactly the stored width. Main thread.
class SidebarWidthMemory : public QObject {
    Q_OBJECT
public:
    static constexpr double kIgnoredChange = 5;
    static constexpr int kStoreDelayMs = 3000;
    static constexpr int kMinWidth = 340;

    explicit SidebarWidthMemory(PipelineClock& clock, QObject* parent = nullptr);

    // The sidebar was laid out at this width.
    void widthChanged(double width);
    // The sidebar went away: a pending store is dropped.
    void cancel();

    // The width the sidebar may take: exactly the stored one while locked,
    // else at least 340 and no upper bound (max 0).
    struct Bounds {
        int min = kMinWidth;
        int max = 0;
    };
    static Bounds bounds();

private:
    PipelineClock& m_clock;
    double m_current = 0;
    quint64 m_generation = 0;
};
