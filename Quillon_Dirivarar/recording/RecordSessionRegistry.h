// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "recording/RecordServices.h"
#include "recording/RecordTypes.h"

#include <QHash>
#include <QObject>

#include <memory>

class RecordViewModel;
struct RProject;

// The one recording session model of each live project, for the run. The
// launch makes one and lends it out. A deleted project's session is stopped
// and released, and its model forgotten once released. Main thread.
class RecordSessionRegistry : public QObject {
    Q_OBJECT
public:
    explicit RecordSessionRegistry(RecordServices services, QObject* parent = nullptr);
    ~RecordSessionRegistry() override;

    // The project's model, made the first time with the window mode and flag
    // given, and again once the one before was released (its window closed).
    std::shared_ptr<RecordViewModel> modelFor(const RProject& project, RecordWinMode winMode = RecordWinMode::normal,
                                              bool isVMInitFromMainSidebar = true);
    std::shared_ptr<RecordViewModel> find(const QString& projectId) const;
    // Before a project is deleted: its recording stops and its session is released.
    void projectDeleting(const QString& projectId);

    RecordServices& services() { return m_services; }

private:
    RecordServices m_services;
    QHash<QString, std::shared_ptr<RecordViewModel>> m_models;
};
