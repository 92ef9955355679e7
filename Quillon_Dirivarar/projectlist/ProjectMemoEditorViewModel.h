// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shared/TypedSave.h"

#include <QObject>
#include <QString>
#include <QTimer>

// The text of a project's memo while it is edited, saved by itself: at most
// once per interval (6 s), with the latest text of that interval; a change
// still waiting is saved when the editor goes. After each save the saved
// notice shows for 2 s. A save the store refuses keeps the text, is said in
// the editor (typedSave) and is tried again as each interval ends until one
// lands. Main thread.
class ProjectMemoEditorViewModel : public QObject {
    Q_OBJECT
public:
    explicit ProjectMemoEditorViewModel(const QString& projectId, QObject* parent = nullptr);
    ~ProjectMemoEditorViewModel() override;

    const QString& projectId() const { return m_projectId; }
    const QString& textMemo() const { return m_text; }
    // The text this model last wrote into the project: the store's news of
    // it arrives a moment later, when more may have been typed.
    const QString& lastSaved() const { return m_lastSaved; }
    // The user typed (or the stored memo changed outside): saved when the interval ends.
    void setTextMemo(const QString& text);
    bool showSaved() const { return m_showSaved; }
    // Writes the text into the project now (also when unchanged).
    void saveMemo();
    const TypedSave& typedSave() const { return m_typedSave; }

    // The intervals; tests shorten them.
    void setIntervals(int throttleMs, int noticeMs);

signals:
    void textMemoChanged();
    void showSavedChanged();

private:
    QString m_projectId;
    QString m_text;
    QString m_lastSaved;
    bool m_showSaved = false;
    bool m_pending = false;
    TypedSave m_typedSave;
    QTimer m_throttle;
    QTimer m_notice;
};
