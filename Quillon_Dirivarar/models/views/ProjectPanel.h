// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RProject.h"

#include <QString>
#include <QWidget>

#include <functional>

// The base of the small per-project panels of the engine selector: it holds
// the project's key, reads the stored record on every redraw and redraws
// after each change of that project, whoever made it. Writes go to the record
// at once, each in its own write transaction.
class ProjectPanel : public QWidget {
    Q_OBJECT
public:
    ProjectPanel(const QString& projectId, QWidget* parent = nullptr);
    const QString& projectId() const { return m_projectId; }
    // The stored record; an empty one when the project is gone.
    RProject project() const;

protected:
    // Writes the project in one write transaction.
    void write(const std::function<void(RProject&)>& change) const;
    // Brings the controls in line with the stored record.
    virtual void refresh() = 0;
    // Subclasses call this once their controls exist.
    void startFollowing();

private:
    QString m_projectId;
};
