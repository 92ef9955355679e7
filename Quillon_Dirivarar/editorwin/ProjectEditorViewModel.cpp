// SPDX-License-Identifier: GPL-3.0-or-later
#include "editorwin/ProjectEditorViewModel.h"

#include "editor/TaskEditorViewModel.h"
#include "pipeline/PipelinePort.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "player/MPlayerViewModel.h"
#include "settings/SettingsKeys_General.h"
#include "shared/LogMan.h"
#include "shared/MFileBook.h"
#include "texts/Texts.h"
#include "velkkit/URLExt.h"
#include "velkkit/VelkApp.h"

#include <QTextStream>

namespace {
// Owns the task editors of one project, finds and opens its media file, and switches the floating
// preview. The media address starts from the project's record and may be replaced by a restored
// one; access begun for it is held until releaseResources, which ends it and destroys the task
// editors. Toggling the preview ties together the player, the last task editor and a window opened
// through the port, and closeFloatingPreview undoes that tie. The chosen state lives in a flag
// here and, when the person chose it, in the stored project too.
int g_instanceCount = 0;

void printViewModelLine(const QString& line) {
    QTextStream(stdout) << line << Qt::endl;
}

std::optional<QUrl> parsedAddress(const QString& text) {
    if (text.isEmpty())
        return std::nullopt;
    const QUrl url(text);
    // A bare path such as "/a/b.mp4" is a valid QUrl without a scheme, so it gives no address.
    if (!url.isValid() || url.scheme().isEmpty())
        return std::nullopt;
    return url;
}

// A path as the media checks compare it: a file address's local path, else the text.
QString pathOf(const QUrl& url) {
    return url.isLocalFile() ? url.toLocalFile() : url.path();
}
} // namespace

// The empty last entry leaves restore unset, so getMediaURL asks the file book to find a moved
// file.
MediaAccess MediaAccess::platform() {
    return {[](const QString& path) { return URL::fileExists(path); },
            [](const QString& path) { return URL::isInAppContainer(path); },
            [](const QUrl& url) { return SecurityScopedAccess::start(url); },
            [](const QUrl& url) { SecurityScopedAccess::stop(url); },
            {}};
}

ProjectEditorViewModel::ProjectEditorViewModel(ProjectEditorServices services, const RProject& project, QObject* parent)
    : QObject(parent), m_services(std::move(services)), m_project(project) {
    m_mediaURL = parsedAddress(project.fileUrl);
    // A stored choice of a floating preview counts only where that window
    // exists; otherwise the editor's own video shows.
    m_isFloatPreviewWindow = project.floatingWin && floatingPreviewAvailable();
    m_tasks = ObjectStore::objects<RTask>(Query()
                                              .where(QStringLiteral("project"), project.projectId)
                                              .orderBy(QStringLiteral("createTime"), Query::Order::ascending));
    // By then the window has appended its task editor model.
    if (m_isFloatPreviewWindow)
        m_services.clock.after(300, this, [this] { toggleFloatingPreview(false); });
    m_instanceNumber = ++g_instanceCount;
    printViewModelLine(QStringLiteral("✅✅✅ ProjectVM %1 Create!!").arg(m_instanceNumber));
}

ProjectEditorViewModel::~ProjectEditorViewModel() {
    releaseResources();
    LogMan::app().trace(QStringLiteral("✅✅✅ ProjectVM %1 released 💯").arg(m_instanceNumber));
}

void ProjectEditorViewModel::appendTaskEditor(std::unique_ptr<TaskEditorViewModel> editor) {
    if (editor)
        m_taskEditors.push_back(std::move(editor));
}

QList<TaskEditorViewModel*> ProjectEditorViewModel::taskEditViewModels() const {
    QList<TaskEditorViewModel*> list;
    for (const auto& editor : m_taskEditors)
        list.append(editor.get());
    return list;
}

TaskEditorViewModel* ProjectEditorViewModel::lastTaskEditor() const {
    return m_taskEditors.empty() ? nullptr : m_taskEditors.back().get();
}

void ProjectEditorViewModel::setPlayer(MPlayerViewModel* player) {
    m_player = player;
}

// Picks the address, looks for the file again if it is missing, then begins access where the path
// needs it. The address accessed may differ from the one returned: a permission can cover a parent
// folder, while the player needs the file itself. Returns nothing when there is no usable address
// or access is refused.
std::optional<QUrl> ProjectEditorViewModel::getMediaURL() {
    if (m_project.isPreviewMaskAudio && m_project.videoUrl)
        if (const auto video = parsedAddress(*m_project.videoUrl))
            m_mediaURL = video;
    if (!m_mediaURL)
        return std::nullopt;
    const QUrl media = *m_mediaURL;
    std::optional<QUrl> candidate;
    bool restored = false;

    if (!m_services.access.fileExists(pathOf(media))) {
        LogMan::app().error(
            QStringLiteral("Quillon_Dirivarar/ProjectEditorViewModel->getMediaURL() media url not exist ") +
            pathOf(media));
        const auto found =
            m_services.access.restore ? m_services.access.restore(media) : m_services.fileBook.restoreURL(media, false);
        if (found) {
            m_mediaURL = *found;
            LogMan::app().info(QStringLiteral("media url changed to ") + found->toString());
            candidate = *found;
            restored = true;
        }
    }
    if (!candidate)
        candidate = m_project.getPermissionURL(m_services.fileBook);
    // The permission must cover the media path. For "/Movies/a.mp4" a candidate "/Movies" is a
    // prefix and stays, while "/Music" is not and gives way to the media address itself.
    if (m_project.fileKind == ProjectFileKind::url && candidate && !pathOf(media).startsWith(pathOf(*candidate))) {
        candidate = media;
        if (SettingsStore::read(SettingsKey::enable_analytics))
            m_services.port.trackEvent(QStringLiteral("Bookmark Parent Restore Success"), false);
    }
    if (!candidate)
        return std::nullopt;
    // The address in force, which is the restored one after a move.
    if (m_services.access.isInAppContainer(pathOf(*candidate)))
        return m_mediaURL;
    // The address started is remembered, so that releaseResources stops that same one. Paths in
    // the app container return earlier and leave nothing to stop.
    if (m_services.access.start(*candidate)) {
        if (restored && SettingsStore::read(SettingsKey::enable_analytics))
            m_services.port.trackEvent(QStringLiteral("Bookmark Stale Restore Success"), false);
        m_permissionURL = *candidate;
        return m_mediaURL;
    }
    LogMan::app().info(QStringLiteral("can't access file ") + pathOf(media));
    const QString message = Texts::textCantAccessMediaFile() + QStringLiteral(" ") + pathOf(media);
    // Handed to the clock, because the session's constructor calls this method and should not be
    // held up by a message in the middle of building its models.
    m_services.clock.after(0, this, [this, message] { m_services.port.showCriticalError(message); });
    return std::nullopt;
}

void ProjectEditorViewModel::releaseResources() {
    if (m_isResReleased)
        return;
    LogMan::app().trace(QStringLiteral("✅✅✅ ProjectVM %1 release resources").arg(m_instanceNumber));
    if (m_permissionURL) {
        m_services.access.stop(*m_permissionURL);
        LogMan::app().info(QStringLiteral("media release ") + m_permissionURL->toString());
    }
    // Newest first: a later model may lean on an earlier one's rows.
    while (!m_taskEditors.empty()) {
        // The player adapter belongs to the session, so each editor lets go of it before it is
        // destroyed.
        m_taskEditors.back()->attachPlayer(nullptr);
        m_taskEditors.pop_back();
    }
    m_isResReleased = true;
    emit released();
}

void ProjectEditorViewModel::toggleFloatingPreview(bool byUser) {
    if (!floatingPreviewAvailable())
        return;
    // The constructor's delayed call passes false: the flag already holds the stored choice, and
    // flipping it would close what should open.
    if (byUser) {
        m_isFloatPreviewWindow = !m_isFloatPreviewWindow;
        const bool on = m_isFloatPreviewWindow;
        ObjectStore::write([&](WriteTxn& txn) {
            if (auto stored = ObjectStore::object<RProject>(m_project.projectId)) {
                stored->floatingWin = on;
                txn.update(*stored);
            }
        });
        // Keeps the copy held here in step with the record just written.
        m_project.floatingWin = on;
        if (const auto presetId = m_services.latestPresetId())
            ObjectStore::write([&](WriteTxn& txn) {
                if (auto preset = ObjectStore::object<RProjectPreset>(*presetId)) {
                    preset->floatingWin = on;
                    txn.update(*preset);
                }
            });
    }
    TaskEditorViewModel* editor = lastTaskEditor();
    // The window check keeps a second call from opening another preview, and without a task editor
    // there is nothing to show in one.
    if (m_isFloatPreviewWindow && !m_floatingPreviewWin && editor) {
        if (m_player) {
            // The position is noted before the window opens, and again in closeFloatingPreview, so
            // the latest one is kept at each handover.
            m_player->savedLatestPlayingSeconds = m_player->current().second();
            editor->setFloatPreviewWindowInTaskVM(true);
            m_floatingPreviewWin = m_services.port.openFloatingPreviewFor(*this, *editor, m_player);
        }
        // Remembered before the preview is hidden below, so that closing the window can bring it
        // back. When the window opens from the stored choice, it is set to true whatever the
        // editor showed.
        m_lastShowPreview = editor->projectShowPreview;
        // The video shows in the floating window; the editor's own preview steps aside.
        if (editor->projectShowPreview && editor->inspectorView == InspectorViewObject::base) {
            editor->projectShowPreview = false;
            emit editor->changed();
        }
        if (!byUser)
            m_lastShowPreview = true;
    } else if (!m_isFloatPreviewWindow && m_floatingPreviewWin) {
        m_services.port.closeFloatingPreview(m_floatingPreviewWin);
        // The port's closing may already have led to closeFloatingPreview, which clears this
        // pointer; the check keeps that work from running twice.
        if (m_floatingPreviewWin)
            closeFloatingPreview();
    }
    m_services.port.trackEvent(QStringLiteral("Floating Preview"), true);
    emit floatingPreviewChanged();
}

void ProjectEditorViewModel::leaveFloatingPreviewWindow() {
    // Clears only the flag and tells the listeners; the window pointer and the remembered preview
    // state stay as they are until closeFloatingPreview.
    if (!m_isFloatPreviewWindow)
        return;
    m_isFloatPreviewWindow = false;
    emit floatingPreviewChanged();
}

void ProjectEditorViewModel::closeFloatingPreview() {
    if (TaskEditorViewModel* editor = lastTaskEditor()) {
        editor->setFloatPreviewWindowInTaskVM(false);
        if (m_player)
            m_player->savedLatestPlayingSeconds = m_player->current().second();
        if (m_lastShowPreview && !editor->projectShowPreview) {
            // The editor can be released within the 100 ms, so the pointer is checked again before
            // its preview is shown.
            QPointer<TaskEditorViewModel> guard(editor);
            m_services.clock.after(100, editor, [guard] {
                if (!guard)
                    return;
                guard->projectShowPreview = true;
                emit guard->changed();
            });
        }
    }
    // Cleared even without a task editor, so that a later toggle starts from a closed state and
    // can open a new window.
    m_isFloatPreviewWindow = false;
    m_floatingPreviewWin = nullptr;
    emit floatingPreviewChanged();
}
