// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/EditorNeighbours.h"
#include "velkkit/WorkRunner.h"

// What the editor asks of the media tools: the rows' thumbnails, rendered on
// the work runner and marked on the rows when they are written.
class AppEditorNeighbours : public EditorNeighbours {
public:
    explicit AppEditorNeighbours(WorkRunner runner) : m_runner(std::move(runner)) {}
    void requestThumbnails(TaskEditorViewModel& editor, const QList<RSubtitle>& rows) override;
    const WorkRunner& runner() const { return m_runner; }

private:
    WorkRunner m_runner;
};
