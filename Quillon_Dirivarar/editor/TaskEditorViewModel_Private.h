// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/TaskEditorViewModel.h"

#include "data/RProject.h"
#include "pipeline/PipelinePort.h"

#include <QString>

#include <optional>

// Helpers shared by the editor model's source files.
namespace EditorDetail {
// Diagnostics that go to standard output rather than the log files.
void printLine(const QString& line);

// The remembered pane widths: one stored number per key, the code ("PLW" for
// the table pane, "ILW" for the inspector) and the project's video size
// written together ("PLW19201080").
QString paneWidthKey(const QString& code, const RProject& project);
std::optional<double> rememberedPaneWidth(const QString& key);
void rememberPaneWidth(const QString& key, double width);

// Inside a write: retires the row's text-edit history and resets its cursor,
// for bulk rewrites that record no step, so undo never brings back a text
// they replaced. The caller writes the row.
void dropTextHistory(WriteTxn& txn, RSubtitle& row);
} // namespace EditorDetail

// Fires its action at once when idle, then at most once per interval: a burst
// ends with one more firing at the end of the interval, so the latest state wins.
class TaskEditorViewModel::Throttle {
public:
    Throttle(PipelineClock& clock, QObject* context, int intervalMs, std::function<void()> action)
        : m_clock(clock), m_context(context), m_interval(intervalMs), m_action(std::move(action)) {}

    void trigger() {
        if (m_waiting) {
            m_pending = true;
            return;
        }
        m_waiting = true;
        m_action();
        m_clock.after(m_interval, m_context, [this] {
            m_waiting = false;
            if (m_pending) {
                m_pending = false;
                trigger();
            }
        });
    }

private:
    PipelineClock& m_clock;
    QObject* m_context;
    int m_interval;
    std::function<void()> m_action;
    bool m_waiting = false;
    bool m_pending = false;
};
