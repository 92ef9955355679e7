// SPDX-License-Identifier: GPL-3.0-or-later
#include "recording/LiveEngineLanguage.h"

#include "data/RProject.h"
#include "platform/objectstore/ObjectStore.h"
#include "shared/MErr.h"

#include <QPointer>
#include <QTimer>

#include <exception>

namespace {

bool needsAuto(const RProject& project) {
    return project.fileKind == ProjectFileKind::stream && project.engine == TranscribeEngine::parakeet &&
           project.lang != QStringLiteral("auto");
}

} // namespace

LiveEngineLanguage::LiveEngineLanguage(QObject* parent) : QObject(parent) {
    ObjectStore::observe<RProject>(this, [this](const RecordChange& change) {
        QVariantList ids = change.insertions;
        ids += change.modifications;
        for (const QVariant& id : ids) {
            const auto project = ObjectStore::object<RProject>(id.toString());
            if (!project || !needsAuto(*project))
                continue;
            // After the commit being announced, in a write of its own.
            QTimer::singleShot(0, this, [this, projectId = project->projectId] { settle(projectId); });
        }
    });
}

void LiveEngineLanguage::settle(const QString& projectId) {
    const auto project = ObjectStore::object<RProject>(projectId);
    if (!project || !needsAuto(*project))
        return;
    try {
        ObjectStore::write([&](WriteTxn& t) {
            t.modify<RProject>(projectId, [](RProject& stored) { stored.lang = QStringLiteral("auto"); });
        });
    } catch (const std::exception& e) {
        MErr::report(e, QStringLiteral("live language for Parakeet"), true);
    }
}
