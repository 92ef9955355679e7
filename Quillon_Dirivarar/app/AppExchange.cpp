// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AppExchange.h"

#include "app/AppPipeline.h"
#include "app/AppServices.h"
#include "data/RProject.h"
#include "platform/objectstore/ObjectStore.h"
#include "velkkit/NetworkAccess.h"
#include "velkkit/VelkApp.h"
#include "vocab/BuildInfo.h"

#include <QDBusConnection>
#include <QDir>

namespace {
// The bundle id fills both the second and the third field of the identity; only the first takes
// the display name.
NotificationIdentity programIdentity() {
    const QString id = QString::fromLatin1(BuildInfo::bundleId);
    return {QString::fromLatin1(BuildInfo::displayName), id, id};
}
} // namespace

// Members are built in the order the header declares them: the port needs the notifications, and
// Slack, diarization and the wav monitor need the port, so keep that order there.
AppExchange::AppExchange(NetworkAccess& network, WorkRunner runner, AppServices& services, AppPipeline& pipeline)
    : m_pipeline(pipeline), m_notifications(QDBusConnection::sessionBus(), programIdentity()), m_port(m_notifications),
      m_slack(network.manager(), m_port), m_mail(std::move(runner)), m_diarization(m_port),
      m_wavMonitor(services.fileBook, m_diarization, m_port),
      m_feedback(QDir(VelkApp::logsURL()).filePath(QStringLiteral("feedback"))) {
    // The project is looked up by id when the callback runs; one no longer in the store sends no
    // Slack message.
    m_pipeline.port().setExchange(&m_port, [this](const QString& projectId) {
        if (const auto project = ObjectStore::object<RProject>(projectId))
            m_slack.notifySlackProjectFinished(*project);
    });
    // The run's start and result mails, and diarization results at a run's finish.
    m_pipeline.neighbours().setExchange(&m_mail, &m_diarization);
}

// The pipeline holds pointers to members and a callback capturing this, so both are withdrawn
// before the members are destroyed.
AppExchange::~AppExchange() {
    m_pipeline.neighbours().setExchange(nullptr, nullptr);
    m_pipeline.port().setExchange(nullptr, {});
}
