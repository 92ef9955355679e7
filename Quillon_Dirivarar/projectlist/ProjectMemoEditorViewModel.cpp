// SPDX-License-Identifier: GPL-3.0-or-later
#include "projectlist/ProjectMemoEditorViewModel.h"

#include "data/RProject.h"
#include "platform/objectstore/ObjectStore.h"
#include "shared/LogMan.h"

#include <utility>

ProjectMemoEditorViewModel::ProjectMemoEditorViewModel(const QString& projectId, QObject* parent)
    : QObject(parent), m_projectId(projectId) {
    if (const auto p = ObjectStore::object<RProject>(projectId))
        m_text = p->memo;
    m_throttle.setSingleShot(true);
    m_throttle.setInterval(6000);
    m_notice.setSingleShot(true);
    m_notice.setInterval(2000);
    connect(&m_throttle, &QTimer::timeout, this, [this] {
        if (m_pending)
            saveMemo();
    });
    connect(&m_notice, &QTimer::timeout, this, [this] {
        m_showSaved = false;
        emit showSavedChanged();
    });
}

ProjectMemoEditorViewModel::~ProjectMemoEditorViewModel() {
    // What was typed last is kept when the editor closes.
    if (m_pending)
        saveMemo();
}

void ProjectMemoEditorViewModel::setIntervals(int throttleMs, int noticeMs) {
    m_throttle.setInterval(throttleMs);
    m_notice.setInterval(noticeMs);
}

void ProjectMemoEditorViewModel::setTextMemo(const QString& text) {
    if (text == m_text)
        return;
    m_text = text;
    m_pending = true;
    emit textMemoChanged();
    if (!m_throttle.isActive())
        m_throttle.start();
}

bool ProjectMemoEditorViewModel::takeOwnWrite(const QString& stored) {
    return std::exchange(m_ownWrite, std::nullopt) == stored;
}

void ProjectMemoEditorViewModel::saveMemo() {
    m_pending = false;
    if (!m_typedSave.save(QStringLiteral("project memo ") + m_projectId, [&] {
            ObjectStore::write(
                [&](WriteTxn& t) { t.modify<RProject>(m_projectId, [&](RProject& p) { p.memo = m_text; }); });
        })) {
        // Tried again when the interval ends.
        m_pending = true;
        if (!m_throttle.isActive())
            m_throttle.start();
        return;
    }
    m_ownWrite = m_text;
    LogMan::app().trace(QStringLiteral("Project memo auto saved"));
    m_showSaved = true;
    emit showSavedChanged();
    m_notice.start();
}
