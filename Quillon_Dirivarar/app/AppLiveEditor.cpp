// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AppLiveEditor.h"

#include "app/AppEditorWin.h"
#include "data/RTask.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "recording/RecordSessionRegistry.h"
#include "recording/RecordViewModel.h"
#include "recording/views/StreamProjectEditorWin.h"
#include "settings/SettingsKeys_Editor.h"
#include "settings/SettingsKeys_Live.h"
#include "shared/LogMan.h"
#include "shell/views/EditorTabHost.h"

// Finds, reuses or makes the window of a live project and starts its recording on request. The
// open method first settles the cases that need no window, then looks for one already open, and
// only after that picks a session and builds a window around it; reuse adapts a window that was
// found. Windows are held through guarded pointers, so one deleted elsewhere leaves a null entry
// and not a dangling one. The editors and the session registry are borrowed and must outlive this
// object.
AppLiveEditor::AppLiveEditor(AppEditorWin& editors, RecordSessionRegistry& registry)
    : m_editors(editors), m_registry(registry) {}

AppLiveEditor::~AppLiveEditor() {
    // Their sessions and editor services outlive them.
    const QList<QPointer<StreamProjectEditorWin>> open = std::exchange(m_windows, {});
    // The member list was emptied first, so anything a deletion sets off finds no windows here.
    // The guarded pointers cover the case where deleting one window takes another with it.
    for (const QPointer<StreamProjectEditorWin>& win : open)
        delete win.data();
}

// Null and closed entries are skipped but not removed, so m_windows can be longer than the result;
// its order is the order of opening.
QList<StreamProjectEditorWin*> AppLiveEditor::windows() const {
    QList<StreamProjectEditorWin*> open;
    for (const QPointer<StreamProjectEditorWin>& win : m_windows)
        if (win && !win->isClosed())
            open << win.data();
    return open;
}

StreamProjectEditorWin* AppLiveEditor::open(const RProject& given, const OpenRequest& request) {
    // The stored project is preferred, as the caller's copy may be out of date; the given one
    // serves when the store has none.
    const RProject project = ObjectStore::object<RProject>(given.projectId).value_or(given);
    const auto task = ObjectStore::resolve(project.latestTask);
    if (!task) {
        LogMan::app().warning(QStringLiteral("the live project has no latest task, no window opens: ") +
                              project.fileName);
        return nullptr;
    }
    // A record-only session given to start needs no window.
    if (request.record && request.startRecording && !project.recordTranscribe) {
        request.record->startStream();
        return nullptr;
    }
    EditorTabHost* host = m_editors.services().tabHost;
    // Only a request for a normal tab looks here. A page under this project's id counts only if it
    // is a live editor that is not closed.
    if (!request.tiny && request.asTab && host)
        if (auto* tab = qobject_cast<StreamProjectEditorWin*>(host->page(project.projectId)); tab && !tab->isClosed()) {
            tab->bringToFront();
            if (request.startRecording)
                tab->recordViewModel().startStream();
            return tab;
        }
    const QList<StreamProjectEditorWin*> open = windows();
    // Searched from the newest, so with two windows on one project the later one is reused.
    for (auto it = open.crbegin(); it != open.crend(); ++it)
        if ((*it)->projectId() == project.projectId)
            return reuse(*it, request);

    // The project's session: the one given, the one already made (by the
    // live panel), else one of the window's own.
    std::shared_ptr<RecordViewModel> record = request.record;
    if (!record)
        if (auto found = m_registry.find(project.projectId); found && !found->isResReleased())
            record = found;
    // Has to be read before the next step, which fills record in every remaining case and would
    // make this always true.
    const bool fromSidebar = bool(record);
    if (!record)
        record = m_registry.modelFor(project, request.tiny ? RecordWinMode::tiny : RecordWinMode::normal, false);
    auto* win = new StreamProjectEditorWin(m_editors.services(), request.tiny, project, *task, request.jumpTo, record,
                                           fromSidebar);
    m_windows << win;
    if (request.asTab && !request.tiny && host) {
        // A tab cannot stay on top.
        if (SettingsStore::read(SettingsKey::stream_win_stay_top))
            SettingsStore::write(SettingsKey::stream_win_stay_top, false);
        // The page is filed under the project id, the same key the tab lookup above uses to find
        // it again.
        host->openPage(project.projectId, win->winTitle(), win);
    } else {
        win->show();
    }
    win->bringToFront();
    win->animateOpen(request.near);
    SettingsStore::write(SettingsKey::latest_open_project_id, std::optional<QString>(project.projectId));
    if (request.startRecording)
        win->recordViewModel().startStream();
    return win;
}

StreamProjectEditorWin* AppLiveEditor::reuse(StreamProjectEditorWin* win, const OpenRequest& request) {
    RecordViewModel& record = win->recordViewModel();
    // A second open-and-start of the same session (a double click on the
    // sidebar's Start) finds it loading, starting or recording: nothing more starts.
    const auto startWhenIdle = [&record] {
        const StreamState state = record.streamState();
        if (!record.recording() && !record.isStarting() &&
            (state == StreamState::finished || state == StreamState::modelNotInited))
            record.startStream();
    };
    // The mode is read once, as switchWinMode flips it. A tiny request on a normal window
    // switches, and so does a normal request on a floating panel, but not when recording is to
    // start: the panel then stays a panel and only its session starts.
    const bool floating = win->isFloatingPanel();
    if (request.tiny && !floating)
        record.switchWinMode();
    else if (!request.tiny && floating && !request.startRecording)
        record.switchWinMode();
    if (request.startRecording)
        startWhenIdle();
    win->bringToFront();
    return win;
}

bool AppLiveEditor::switchFirstWindowMode() {
    const QList<StreamProjectEditorWin*> open = windows();
    if (open.isEmpty())
        return false;
    // The first entry is the window that was opened earliest.
    open.first()->bringToFront();
    open.first()->recordViewModel().switchWinMode();
    return true;
}

bool AppLiveEditor::toggleFirstWindowRecording() {
    const QList<StreamProjectEditorWin*> open = windows();
    if (open.isEmpty())
        return false;
    open.first()->recordViewModel().toggleRecording();
    return true;
}

// Being tiny and not a tab, the request skips the tab lookup and either turns an open window into
// a panel or makes a new one. The recording is started here and not through the request; without a
// latest task there is no window and nothing starts.
void AppLiveEditor::openFromTray(const RProject& project) {
    OpenRequest request;
    request.tiny = true;
    request.asTab = false;
    if (StreamProjectEditorWin* win = open(project, request))
        win->recordViewModel().startStream();
}
