// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shared/TypedSave.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <optional>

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
    // Whether the stored memo the store now tells of is this model's own
    // last write, whose news arrives a moment after it, when more may have
    // been typed. Each write is taken once; any other memo ends the wait.
    bool takeOwnWrite(const QString& stored);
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
    std::optional<QString> m_ownWrite;
    bool m_showSaved = false;
    bool m_pending = false;
    TypedSave m_typedSave;
    QTimer m_throttle;
    QTimer m_notice;
};
