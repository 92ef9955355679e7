// SPDX-License-Identifier: GPL-3.0-or-later
#include "editorwin/ProjectEditorSession.h"

#include "editor/EditorNeighbours.h"
#include "editor/EditorPlayer.h"
#include "editor/EditorPort.h"
#include "editor/TaskEditorViewModel.h"
#include "pipeline/PipelinePort.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "player/MPlayerViewModel.h"
#include "player/PlayerCore.h"
#include "settings/SettingsKeys_Editor.h"
#include "shared/LogMan.h"
#include "shared/StoreFailure.h"
#include "velkkit/VelkApp.h"

#include <QFileInfo>
#include <QTextStream>

#include <cmath>

namespace {
// Builds and takes apart the models behind one editor window and applies the window's events to
// them. The project model owns the task editor, while the session keeps a guarded pointer that
// turns null once that model is released. Window events update the size and full-screen state held
// here, and callbacks on the shared clock end a transition and ask for the preview subtitles.
// Closing runs once, by an explicit call or from the destructor, and takes the floating preview
// first, then the task editor, then the player.
void printLine(const QString& line) {
    QTextStream(stdout) << line << Qt::endl;
}
} // namespace

ProjectEditorSession::ProjectEditorSession(ProjectEditorSessionServices services, const RProject& project,
                                           const RTask& task, const std::optional<RSubtitle>& jumpRow,
                                           std::optional<QSizeF> mainWindowSize, QObject* parent)
    : QObject(parent), m_services(std::move(services)) {
    m_projectEditor = std::make_unique<ProjectEditorViewModel>(m_services.project, project);
    auto editor = std::make_unique<TaskEditorViewModel>(
        EditorServices{m_services.editorPort, m_services.project.clock, m_services.neighbours}, project, task,
        mainWindowSize);
    // Taken before the move below: the project model becomes the owner, and this pointer turns
    // null when the editor is destroyed there.
    m_taskEditor = editor.get();
    m_projectEditor->appendTaskEditor(std::move(editor));

    // This also begins access to the media file, so it comes before the player is made. The
    // address returned may be a restored one that differs from the project's stored address.
    m_playerMedia = m_projectEditor->getMediaURL();
    if (const auto wav = project.audioWavPath())
        m_fallbackMedia = QUrl::fromLocalFile(*wav);
    if (m_services.makePlayer)
        m_player = m_services.makePlayer(m_playerMedia, m_fallbackMedia, *m_taskEditor);
    if (m_player) {
        // The adapter is built on the player and lent to the task editor, so close() releases the
        // editor first, then the adapter, then the player.
        m_editorPlayer = std::make_unique<MPlayerEditorPlayer>(*m_player);
        m_taskEditor->attachPlayer(m_editorPlayer.get());
        m_projectEditor->setPlayer(m_player.get());
    }
    m_taskEditor->initJumpSubtitle = jumpRow;

    // The title follows the task editor's marks and the project's snapshots.
    connect(m_taskEditor, &TaskEditorViewModel::changed, this,
            [this, mark = m_taskEditor->projectWindowTitleMark]() mutable {
                // The signal fires for many kinds of change; the mark kept in the lambda lets
                // through only those that alter the title mark.
                if (!m_taskEditor || m_taskEditor->projectWindowTitleMark == mark)
                    return;
                mark = m_taskEditor->projectWindowTitleMark;
                emit titleChanged(windowTitle());
            });
}

ProjectEditorSession::~ProjectEditorSession() {
    close();
}

TaskEditorViewModel* ProjectEditorSession::taskEditor() const {
    return m_taskEditor;
}

QString ProjectEditorSession::editorWindowTitle(const RProject& project) {
    QString title = QFileInfo(project.fileName).completeBaseName();
    if (title.isEmpty())
        title = project.fileName;
    if (const auto latest = ObjectStore::resolve(project.latestTask); latest && !latest->snapshotName.isEmpty())
        title += QStringLiteral(" - ") + latest->snapshotTitle();
    return title;
}

QString ProjectEditorSession::windowTitle() const {
    // The model holds a copy of the project, so the stored record is preferred for a current
    // title; the copy serves when the record is gone.
    const auto stored = ObjectStore::object<RProject>(m_projectEditor->project().projectId);
    return editorWindowTitle(stored ? *stored : m_projectEditor->project());
}

void ProjectEditorSession::followProjectDeletion(QObject* context, const QString& projectId,
                                                 std::function<void()> gone) {
    // Shared, because a std::function may be copied and each copy of the observer must see the
    // same callback emptied.
    auto once = std::make_shared<std::function<void()>>(std::move(gone));
    ObjectStore::observe<RProject>(context, [projectId, once](const RecordChange& change) {
        const QVariant key(projectId);
        if (!*once || (!change.modifications.contains(key) && !change.deletions.contains(key)))
            return;
        // A modification alone proves nothing, since other edits report the same key. Only a
        // missing record or the deleted state goes on.
        const auto stored = ObjectStore::object<RProject>(projectId);
        if (stored && stored->state != ProjectState::deleted)
            return;
        LogMan::app().info(QStringLiteral("project deleted, its editor closes: ") + projectId);
        // Empties the shared callback before running it, so a further change reported during or
        // after the call finds nothing to run.
        std::exchange(*once, {})();
    });
}

void ProjectEditorSession::windowWillEnterFullScreen() {
    LogMan::app().trace(QStringLiteral("editor enter fullscreen"));
    m_isFullScreen = true;
    m_isFullScreenActioning = true;
    // For these 100 ms windowDidResize ignores the sizes reported while the window changes over.
    m_services.project.clock.after(100, this, [this] { m_isFullScreenActioning = false; });
    m_services.project.port.trackEvent(QStringLiteral("Fullscreen"), true);
    emit fullScreenChanged();
}

void ProjectEditorSession::windowWillExitFullScreen() {
    LogMan::app().trace(QStringLiteral("editor exit fullscreen"));
    m_isFullScreen = false;
    m_isFullScreenActioning = true;
    if (m_taskEditor && m_taskEditor->projectEditorLayoutLast)
        m_taskEditor->setProjectEditorLayout(*m_taskEditor->projectEditorLayoutLast);
    // The two delays follow each other: resizing counts again after 100 ms, and the preview
    // subtitles are exported about 400 ms after the exit began.
    m_services.project.clock.after(100, this, [this] {
        m_isFullScreenActioning = false;
        m_services.project.clock.after(300, this, [this] {
            if (!m_taskEditor)
                return;
            m_taskEditor->exportPreviewSubtitles();
            emit previewSubtitlesWanted(true);
        });
    });
    emit fullScreenChanged();
}

void ProjectEditorSession::windowDidResize(const QSizeF& size) {
    printLine(QStringLiteral("⚠️⚠️⚠️⚠️ (%1, %2)").arg(size.width()).arg(size.height()));
    // Returns before m_winSize is updated, so the next accepted size is compared with the last one
    // accepted before the transition.
    if (m_isFullScreenActioning) {
        printLine(QStringLiteral("⚠️⚠️⚠️⚠️ isFullScreenActioning skip resize"));
        return;
    }
    const QSizeF old = m_winSize;
    m_winSize = size;
    if (old.width() == 0) {
        // The first size after opening: only the preview subtitles follow.
        m_services.project.clock.after(300, this, [this] { emit previewSubtitlesWanted(false); });
        return;
    }
    // The width is compared with that of the previous accepted call, and a difference of exactly
    // 50 does not count. Going from 1200 to 1300 with a 500 wide player view gives a left width of
    // 800; going to 1000 would give 500, which is raised to 600.
    if (std::abs(size.width() - old.width()) > 50) {
        printLine(QStringLiteral("⛳⛳⛳⛳ big changed"));
        if (m_taskEditor && m_player) {
            m_taskEditor->projectLeftWidth = std::max(size.width() - m_player->viewWidth(), 600.0);
            emit m_taskEditor->changed();
        }
    }
}

KeyResult ProjectEditorSession::handleKeyDown(const EditorKeyEvent& event) {
    if (m_projectEditor->isFloatPreviewWindow() && event.key == Qt::Key_Escape) {
        if (isFloatPreviewWindowFullScreen) {
            printLine(QStringLiteral("floating window fullscreen esc press"));
            isFloatPreviewWindowFullScreen = false;
        } else {
            // Passing true makes this the person's own choice, so the off state is also stored on
            // the project and the latest preset.
            m_projectEditor->toggleFloatingPreview(true);
        }
        return KeyResult::consumed;
    }
    if (!m_taskEditor)
        return KeyResult::passedOn;
    return m_taskEditor->handleKeyDown(event);
}

void ProjectEditorSession::close() {
    if (m_closed)
        return;
    // Set before any work, so a call made from a closeStep handler or from the destructor returns
    // at once.
    m_closed = true;
    // The floating preview reads the player and the task editor model: it
    // goes first, while both still live, and at once rather than on the next
    // turn of the event loop (its closing reports to the views it holds).
    if (QPointer<QObject> floating = m_projectEditor->floatingPreviewWin()) {
        // The port may already delete the window here; the QPointer then reads null, and deleting
        // null does nothing.
        m_services.project.port.closeFloatingPreview(floating);
        delete floating.data();
        emit closeStep(QStringLiteral("floating preview"));
    }
    if (m_taskEditor) {
        if (m_services.interruptTranslation(*m_taskEditor))
            LogMan::app().info(QStringLiteral("project has translate task running. auto close"));
        emit closeStep(QStringLiteral("translation"));
        // A closing editor never fails on its store (a full disk): the layout
        // is then not kept, and the person is told.
        try {
            m_taskEditor->saveEditorLayout();
        } catch (const ObjectStoreError& error) {
            StoreFailure::tell(error);
        }
        emit closeStep(QStringLiteral("layout"));
    }
    // Destroys the task editor, so the translation and the layout have to be dealt with above;
    // m_taskEditor is null from here on.
    m_projectEditor->releaseResources();
    emit closeStep(QStringLiteral("release"));
    if (m_player) {
        LogMan::app().info(QStringLiteral("🎬 shutdown media player"));
        if (m_services.stopPlayer)
            m_services.stopPlayer(*m_player);
        // The player points back at the editor model, which is gone now: it
        // goes too, before the core can report to it again.
        m_projectEditor->setPlayer(nullptr);
        m_editorPlayer.reset();
        m_player.reset();
        emit closeStep(QStringLiteral("player"));
    }
    if (SettingsStore::read(SettingsKey::isWelcomeFirstStyleChange))
        SettingsStore::write(SettingsKey::isWelcomeFirstStyleChange, false);
}
