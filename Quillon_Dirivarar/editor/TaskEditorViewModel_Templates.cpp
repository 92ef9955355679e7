// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/TaskEditorViewModel.h"

#include "editor/EditorNeighbours.h"

#include <algorithm>

void TaskEditorViewModel::exportWithTemplate(const RTemplate& tmpl, std::optional<RTemplateOutputType> outputType) {
    m_services.neighbours.exportWithTemplate(*this, tmpl, outputType);
}

// The export menu lists its templates by order and marks the first with the
// shortcut: the shortcut runs that one.
void TaskEditorViewModel::exportWithFirstTemplate() {
    QList<RTemplate> templates = templateMenus();
    if (templates.isEmpty())
        return;
    std::stable_sort(templates.begin(), templates.end(),
                     [](const RTemplate& a, const RTemplate& b) { return a.mOrder < b.mOrder; });
    exportWithTemplate(templates.first());
}

void TaskEditorViewModel::openTemplateEditor() {
    templateTabViewSelection = 0;
    m_services.neighbours.openTemplateEditor(*this);
}

void TaskEditorViewModel::exportThumbnailHTML() {
    m_services.neighbours.exportThumbnailHTML(*this);
}

void TaskEditorViewModel::exportNote() {
    m_services.neighbours.exportNote(*this, false);
}

void TaskEditorViewModel::exportNoteToLastFolder() {
    m_services.neighbours.exportNote(*this, true);
}

void TaskEditorViewModel::showTemplateTestResult(const QString& text, const QString& suffix, qint64 fromTab) {
    templateTabViewTestResultFromTab = fromTab;
    templateTestResult = text;
    templateTestResultSuffix = suffix;
    templateTabViewSelection = templateTestResultTab;
    emit changed();
}
