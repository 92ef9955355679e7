// SPDX-License-Identifier: GPL-3.0-or-later
#include "models/views/ProjectPanel.h"

#include "platform/objectstore/ObjectStore.h"

// Reads, writes and observes one project record by its key, leaving the controls and their redraw
// to subclasses.
ProjectPanel::ProjectPanel(const QString& projectId, QWidget* parent) : QWidget(parent), m_projectId(projectId) {}

RProject ProjectPanel::project() const {
    return ObjectStore::object<RProject>(m_projectId).value_or(RProject());
}

void ProjectPanel::write(const std::function<void(RProject&)>& change) const {
    ObjectStore::write([&](WriteTxn& txn) { txn.modify<RProject>(m_projectId, change); });
}

void ProjectPanel::startFollowing() {
    ObjectStore::observe<RProject>(this, [this](const RecordChange& change) {
        if (change.names(m_projectId))
            refresh();
    });
    // The first fill. refresh() is pure virtual here, so the base constructor could not make this
    // call.
    refresh();
}
