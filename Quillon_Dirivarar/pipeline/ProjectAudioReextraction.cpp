// SPDX-License-Identifier: GPL-3.0-or-later
#include "pipeline/ProjectAudioReextraction.h"

#include "pipeline/PipelineServices.h"
#include "pipeline/ProjectMediaPreparation.h"
#include "pipeline/ProjectViewModel.h"
#include "platform/objectstore/ObjectStore.h"

#include <QCoreApplication>
#include <QHash>

namespace {

// A preparation that a newer choice replaced stays silent about its failure:
// the project's state belongs to the newer one.
class Replaceable : public ProjectMediaPreparation {
public:
    // Holds the token of its own run, the one start() cancels when a newer choice for the same
    // project comes in; both overrides below ask it before they report.
    Replaceable(std::shared_ptr<ProjectViewModel> vm, CancelToken token)
        : ProjectMediaPreparation(std::move(vm)), m_token(std::move(token)) {}
    void markAudioExtractFailed(const QString& message) override {
        if (!m_token.isCancelled())
            ProjectMediaPreparation::markAudioExtractFailed(message);
    }
    void tellPreparationFailure(const QString& failure) override {
        if (!m_token.isCancelled())
            ProjectMediaPreparation::tellPreparationFailure(failure);
    }

private:
    CancelToken m_token;
};

// The latest extraction started for a project. The generation tells it from an earlier one that is
// still winding down.
struct Running {
    CancelToken token;
    quint64 generation = 0;
};

QHash<QString, Running>& running() {
    static QHash<QString, Running> table;
    return table;
}

} // namespace

namespace ProjectAudioReextraction {

void start(PipelineServices& services, const QString& projectId) {
    const auto project = ObjectStore::object<RProject>(projectId);
    if (!project || !project->audioWavPath())
        return;
    static quint64 generations = 0;
    auto& table = running();
    // Cancelled before the insert below overwrites the entry, since the table holds one run per
    // project and the old token would be out of reach afterwards.
    if (const auto it = table.find(projectId); it != table.end())
        it->token.cancel();
    const Running now{CancelToken(), ++generations};
    table.insert(projectId, now);
    std::shared_ptr<WavExtractItem> item =
        std::make_shared<Replaceable>(ProjectViewModel::make(services, *project), now.token);
    const quint64 generation = now.generation;
    services.runner.start([item, token = now.token, projectId, generation](const CancelToken& quit) mutable {
        // Passes a quit of the runner on to this run's token, so that extractAll has one token to
        // watch for both reasons to stop.
        const CancelCallback forward = quit.onCancel([token] { token.cancel(); });
        WavExtractManager::shared().extractAll(
            {item},
            [projectId, generation] {
                auto& table = running();
                // Only the run that owns the entry removes it. If run 1 was replaced by run 2, the
                // entry holds generation 2, so the end of run 1 leaves it and isRunning() stays
                // true until run 2 ends.
                if (const auto it = table.find(projectId); it != table.end() && it->generation == generation)
                    table.erase(it);
            },
            token);
        // The view model it holds lives on the main thread: it goes there.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [done = std::exchange(item, {})] {}, Qt::QueuedConnection);
    });
}

bool isRunning(const QString& projectId) {
    return running().contains(projectId);
}

} // namespace ProjectAudioReextraction
