// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "recording/RecordServices.h"
#include "recording/RecordTypes.h"

#include <QHash>
#include <QObject>

#include <functional>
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

    // A session records, or its stop is still storing the file.
    bool anyRecording() const;
    // Stops every recording; `done` runs once each stopped session has
    // finished its file and stored its row, or after `limitMs` when a writer
    // never answers, so that quitting waits for the files without hanging.
    static constexpr int kFinishLimitMs = 15000;
    void finishRecordings(std::function<void()> done, int limitMs = kFinishLimitMs);

private:
    RecordServices m_services;
    QHash<QString, std::shared_ptr<RecordViewModel>> m_models;
};
