// SPDX-License-Identifier: GPL-3.0-or-later
#include "projectlist/ProjectMemoEditorViewModel.h"

#include "data/RProject.h"
#include "pipeline/PipelinePort.h"
#include "platform/objectstore/ObjectStore.h"
#include "shared/LogMan.h"

#include <utility>

namespace {

PipelineClock& wallClock() {
    static SystemClock clock;
    return clock;
}

} // namespace

ProjectMemoEditorViewModel::ProjectMemoEditorViewModel(const QString& projectId, PipelineClock* clock, QObject* parent)
    : QObject(parent), m_clock(clock ? *clock : wallClock()), m_projectId(projectId) {
    if (const auto p = ObjectStore::object<RProject>(projectId))
        m_text = p->memo;
    // A refused text that waited landed: the box's own write, heard like any other.
    connect(&m_typedSave, &TypedSave::landed, this, [this] { m_ownWrite = m_waitingText; });
}

ProjectMemoEditorViewModel::~ProjectMemoEditorViewModel() {
    // What was typed last is kept when the editor closes (refused, it waits).
    if (m_pending)
        saveMemo();
}

void ProjectMemoEditorViewModel::setTextMemo(const QString& text) {
    if (text == m_text)
        return;
    m_text = text;
    m_pending = true;
    emit textMemoChanged();
    const quint64 edit = ++m_edits;
    m_clock.after(quietMs, this, [this, edit] {
        if (edit == m_edits && m_pending)
            saveMemo();
    });
    if (!m_longestOpen) {
        m_longestOpen = true;
        m_clock.after(longestMs, this, [this] {
            m_longestOpen = false;
            if (m_pending)
                saveMemo();
        });
    }
}

bool ProjectMemoEditorViewModel::takeOwnWrite(const QString& stored) {
    return std::exchange(m_ownWrite, std::nullopt) == stored;
}

void ProjectMemoEditorViewModel::saveMemo() {
    m_pending = false;
    // The write holds the text of this moment: refused, it waits in the typed
    // save (said in the editor) and lands once there is room.
    if (!m_typedSave.save(QStringLiteral("project memo ") + m_projectId, [id = m_projectId, text = m_text] {
            ObjectStore::write([&](WriteTxn& t) { t.modify<RProject>(id, [&](RProject& p) { p.memo = text; }); });
        })) {
        m_waitingText = m_text;
        return;
    }
    m_ownWrite = m_text;
    LogMan::app().trace(QStringLiteral("Project memo auto saved"));
    m_showSaved = true;
    emit showSavedChanged();
    const quint64 save = ++m_saves;
    m_clock.after(noticeMs, this, [this, save] {
        if (save != m_saves)
            return;
        m_showSaved = false;
        emit showSavedChanged();
    });
}
