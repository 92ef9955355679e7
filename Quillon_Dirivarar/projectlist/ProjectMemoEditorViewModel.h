// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shared/TypedSave.h"

#include <QObject>
#include <QString>

#include <optional>

class PipelineClock;

// The text of a project's memo while it is edited, saved by itself: a second
// after the last key (quiet), and while the typing goes on at least every 6
// seconds (longest), with the latest text; a change still waiting is saved
// when the editor goes. After each save the saved notice shows for 2 s. A
// save the store refuses keeps the text, is said in the editor (typedSave),
// and waits there to be stored once there is room, also after the editor
// went (another project shown). Main thread.
class ProjectMemoEditorViewModel : public QObject {
    Q_OBJECT
public:
    static constexpr int quietMs = 1000;
    static constexpr int longestMs = 6000;
    static constexpr int noticeMs = 2000;

    // The clock times the saves and the notice; none: the wall clock.
    explicit ProjectMemoEditorViewModel(const QString& projectId, PipelineClock* clock = nullptr,
                                        QObject* parent = nullptr);
    ~ProjectMemoEditorViewModel() override;

    const QString& projectId() const { return m_projectId; }
    const QString& textMemo() const { return m_text; }
    // Whether the stored memo the store now tells of is this model's own
    // last write, whose news arrives a moment after it, when more may have
    // been typed. Each write is taken once; any other memo ends the wait.
    bool takeOwnWrite(const QString& stored);
    // The user typed (or the stored memo changed outside): saved as above.
    void setTextMemo(const QString& text);
    bool showSaved() const { return m_showSaved; }
    // Writes the text into the project now (also when unchanged).
    void saveMemo();
    const TypedSave& typedSave() const { return m_typedSave; }

signals:
    void textMemoChanged();
    void showSavedChanged();

private:
    PipelineClock& m_clock;
    QString m_projectId;
    QString m_text;
    std::optional<QString> m_ownWrite;
    // The text of the refused save that waits.
    QString m_waitingText;
    bool m_showSaved = false;
    bool m_pending = false;
    // Each edit and each save counts here: a quiet spell or a notice that
    // another came after ends with nothing to do.
    quint64 m_edits = 0;
    quint64 m_saves = 0;
    bool m_longestOpen = false;
    TypedSave m_typedSave;
};
