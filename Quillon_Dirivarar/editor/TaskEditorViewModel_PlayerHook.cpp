// SPDX-License-Identifier: GPL-3.0-or-later
// The editor as its player sees it. These run when the player calls: they
// read and set the model's state and hand anything more to the model through
// its own signals, so that nothing here calls back into the player.
#include "editor/TaskEditorViewModel.h"

QString TaskEditorViewModel::projectId() const {
    return m_project.projectId;
}
double TaskEditorViewModel::projectVideoWidth() const {
    return m_project.videoWidth;
}
double TaskEditorViewModel::projectVideoHeight() const {
    return m_project.videoHeight;
}
double TaskEditorViewModel::projectEditorViewWidth() const {
    return m_project.editorViewWidth;
}
double TaskEditorViewModel::projectEditorViewHeight() const {
    return m_project.editorViewHeight;
}
qint64 TaskEditorViewModel::projectAudioSelected() const {
    return m_project.audioSelected;
}
qint64 TaskEditorViewModel::projectAudioLen() const {
    return m_project.audioLen;
}
void TaskEditorViewModel::setQuickPreviewWindowFullScreen(bool on) {
    m_isQuickPreviewWindowFullScreen = on;
    markChanged();
}
void TaskEditorViewModel::setQuickPreviewWindowFloatingControlBox(bool on) {
    m_isQuickPreviewWindowFloatingControlBox = on;
    markChanged();
}
void TaskEditorViewModel::clearWaveformSelectedSubtitle() {
    waveformSelectedSubtitle.reset();
    markChanged();
}
void TaskEditorViewModel::setCurrentSpeed(double speed) {
    currentSpeed = speed;
    markChanged();
}
void TaskEditorViewModel::setIsVideo(bool video) {
    isVideo = video;
    markChanged();
}
void TaskEditorViewModel::storeProjectVideoSize(double width, double height) {
    emit videoSizeArrived(width, height);
}
void TaskEditorViewModel::playerTimeDidChange(bool isManualSeek, double seconds) {
    emit playerTimeArrived(isManualSeek, seconds);
}
QList<PlayerEditor::MarkedRow> TaskEditorViewModel::markedSubtitles() const {
    EditorRows::RowQuery marked;
    marked.taskId = m_task.taskId;
    marked.sid = filteringSID;
    marked.markedOnly = true;
    QList<MarkedRow> out;
    for (const RSubtitle& row : ObjectStore::objects<RSubtitle>(marked.query()))
        out.append({row.id, row.t0, row.text});
    return out;
}
void TaskEditorViewModel::selectRowsAndScroll(const QList<qint64>& rowIds) {
    emit rowsToSelectArrived(rowIds);
}
