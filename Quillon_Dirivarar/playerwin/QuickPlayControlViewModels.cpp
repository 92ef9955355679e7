// SPDX-License-Identifier: GPL-3.0-or-later
#include "playerwin/QuickPlayControlViewModels.h"

#include "editor/EditorNeighbours.h"
#include "editor/EditorPlayer.h"
#include "editor/TaskEditorViewModel.h"
#include "editorwin/ProjectEditorSession.h"
#include "platform/objectstore/ObjectStore.h"
#include "player/MPlayerViewModel.h"
#include "shared/LogMan.h"
#include "texts/Texts.h"
#include "velkkit/DomainError.h"

#include <QFileInfo>
#include <QTextStream>

namespace {

const QString kQuickPlayerDomain = QStringLiteral("QuickPlayControlViewModels");
constexpr qint64 kQuickPlayerProjectMissing = 4001;
constexpr qint64 kQuickPlayerMediaMissing = 4002;

bool isQuickMediaGone(const QUrl& url) {
    return url.isLocalFile() && !QFileInfo::exists(url.toLocalFile());
}

} // namespace

QuickPlayControlViewModels::QuickPlayControlViewModels(QuickPlayerServices services, const QString& projectId,
                                                       QObject* parent)
    : QObject(parent), m_services(std::move(services)) {
    const auto stored = ObjectStore::object<RProject>(projectId);
    if (!stored)
        throw DomainError(kQuickPlayerDomain, kQuickPlayerProjectMissing, Texts::textProjectNotExist());
    m_projectEditor = std::make_unique<ProjectEditorViewModel>(m_services.project, *stored);
    auto editor = TaskEditorViewModel::forProject(
        EditorServices{m_services.editorPort, m_services.project.clock, m_services.neighbours}, *stored,
        m_services.createTask);
    m_taskEditor = editor.get();
    m_projectEditor->appendTaskEditor(std::move(editor));

    const std::optional<QUrl> media = m_projectEditor->getMediaURL();
    std::optional<QUrl> fallback;
    if (const auto wav = stored->audioWavPath(); wav && QFileInfo::exists(*wav))
        fallback = QUrl::fromLocalFile(*wav);
    // Media that cannot be reached opens no window: the reason is told
    // instead (by the caller; the model that would have told it goes now).
    if (!media || isQuickMediaGone(*media)) {
        const QUrl file = media.value_or(QUrl(stored->fileUrl));
        throw DomainError(kQuickPlayerDomain, kQuickPlayerMediaMissing,
                          Texts::textCantAccessMediaFile() + QStringLiteral("\n") +
                              (file.isLocalFile() ? file.toLocalFile() : file.toDisplayString()));
    }

    const double start = stored->playerSecond.value_or(0);
    if (m_services.makePlayer)
        m_player = m_services.makePlayer(media, fallback, *m_taskEditor, start);
    if (m_player) {
        m_editorPlayer = std::make_unique<MPlayerEditorPlayer>(*m_player);
        m_taskEditor->attachPlayer(m_editorPlayer.get());
        m_projectEditor->setPlayer(m_player.get());
        // The player shows the task's rows as its preview subtitles.
        m_taskEditor->exportPreviewSubtitles();
    }
    // A project deleted meanwhile takes its preview with it: the window
    // and the player would go on reading media and rows that are gone.
    ProjectEditorSession::followProjectDeletion(this, projectId, [this] { closeQuickPreview(true); });
}

QuickPlayControlViewModels::~QuickPlayControlViewModels() {
    // Let go while still open (the application quits): the window closes and
    // the player stops, nothing is handed back to a holder that is going too.
    const bool open = !m_closed && !m_closing;
    m_closed = true;
    if (open && m_window && m_services.closeWindow)
        m_services.closeWindow(m_window);
    if (open && m_player && m_services.stopPlayer)
        m_services.stopPlayer(*m_player);
    if (m_taskEditor)
        m_taskEditor->attachPlayer(nullptr);
    m_projectEditor->setPlayer(nullptr);
    if (m_player)
        m_player->detachEditor();
    m_editorPlayer.reset();
    m_player.reset();
    QTextStream(stdout) << QStringLiteral("🎉🎉🎉 QuickPlayControlViewModels deinit") << Qt::endl;
}

TaskEditorViewModel* QuickPlayControlViewModels::taskEditorViewModel() const {
    return m_taskEditor;
}

void QuickPlayControlViewModels::showQuickPreviewWin() {
    if (m_closing || m_closed)
        return;
    // The media plays here, not in a floating preview of this model.
    m_projectEditor->leaveFloatingPreviewWindow();
    if (m_window) {
        if (m_services.bringToFront)
            m_services.bringToFront(m_window);
    } else if (m_taskEditor && m_player && m_services.openWindow) {
        m_window = m_services.openWindow(*this);
        if (m_window && m_services.bringToFront)
            m_services.bringToFront(m_window);
    }
    if (m_services.trackOnce)
        m_services.trackOnce(QStringLiteral("Quick Preview"));
}

void QuickPlayControlViewModels::saveQuickPlayerPosition() {
    if (!m_taskEditor || !m_player)
        return;
    const double seconds = m_player->current().second();
    const QString projectId = m_projectEditor->project().projectId;
    ObjectStore::write(
        [&](WriteTxn& txn) { txn.modify<RProject>(projectId, [&](RProject& p) { p.playerSecond = seconds; }); });
    LogMan::app().info(QStringLiteral("player playing seconds saved  -> ") + QString::number(seconds));
}

void QuickPlayControlViewModels::closeQuickPreview(bool closeWindow) {
    // Once only: the window's own close re-enters here while the first run
    // closes it, and later closes find nothing left to do.
    if (m_closing || m_closed)
        return;
    m_closing = true;
    saveQuickPlayerPosition();
    emit closeStep(QStringLiteral("position"));
    if (!m_taskEditor) {
        LogMan::app().error(QStringLiteral("toggleFloatPreviewWindowForQuickPlayClose: no taskVM"));
        m_closing = false;
        return;
    }
    if (closeWindow && m_window && m_services.closeWindow) {
        m_services.closeWindow(m_window);
        emit closeStep(QStringLiteral("window"));
    }
    if (m_services.neighbours.interruptTranslation(*m_taskEditor))
        LogMan::app().info(QStringLiteral("project has translate task running. auto close"));
    LogMan::app().trace(QStringLiteral("TranslationVM stopTask"));
    emit closeStep(QStringLiteral("translation"));
    if (m_player) {
        // The editor model goes with the release below: the player reports to it no more.
        m_player->detachEditor();
        LogMan::app().info(QStringLiteral("🎬 shutdown media player"));
        if (m_services.stopPlayer)
            m_services.stopPlayer(*m_player);
        ++m_playerStops;
        emit closeStep(QStringLiteral("player"));
    }
    m_projectEditor->setPlayer(nullptr);
    m_projectEditor->releaseResources();
    emit closeStep(QStringLiteral("release"));
    m_window = nullptr;
    m_closed = true;
    m_closing = false;
    if (m_services.release)
        m_services.release(*this);
    emit closeStep(QStringLiteral("handedBack"));
}
