// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AppQuickCut.h"

#include "data/RProject.h"
#include "data/RTask.h"
#include "data/TaskDBHelper.h"
#include "pipeline/GlobalViewModel.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_MediaTools.h"
#include "shared/MFileBook.h"
#include "shell/MTrack.h"
#include "shell/views/EditorTabHost.h"
#include "shell/views/MWinKit.h"
#include "texts/Texts.h"
#include "velkkit/MacOSKit.h"

#include <QApplication>
#include <QShortcut>

// Opens quick cut sessions, each as a page of the tab host when there is one and otherwise in a
// window from the window opener. A session starts empty from the toolbar or filled from a stored
// project, and both ways meet in present(). The window factory takes no arguments, so a session
// for a window of its own is parked in m_pending, where the factory collects it. The export port
// is a separate set of callbacks through which a session writes its cuts back to projects.
AppQuickCut::AppQuickCut(PlayerPool& pool, WorkRunner runner, const MFileBook& fileBook, MWinKit& windows)
    : m_pool(pool), m_runner(runner), m_fileBook(fileBook), m_windows(windows) {
    // A window of its own, for a session handed over or a new empty one.
    m_windows.setFactory(MWinKit::Window::quickCut, [this]() -> QWidget* {
        Pending pending =
            m_pending ? std::move(*m_pending)
                      : Pending{std::make_unique<QuickCutViewModel>(m_runner), QuickCutWin::titleFor(std::nullopt)};
        // Moving out of an optional leaves it engaged, with a null session inside. Without the
        // reset, the next call of the factory would take that husk instead of making a new
        // session.
        m_pending.reset();
        return make(std::move(pending));
    });
}

// Collects what a session needs from the project record and its latest task. Without a task key or
// a stored task, the two chunk fields keep their defaults, and the rest is still filled.
QCProjectSource AppQuickCut::sourceOf(const RProject& project, const MFileBook& fileBook) {
    QCProjectSource source;
    const auto address = project.getPermissionURL(fileBook);
    if (address && address->isLocalFile())
        source.mediaPath = address->toLocalFile();
    else
        // Not reachable: the session's intake names the file it cannot read.
        source.mediaPath = QUrl(project.fileUrl).isLocalFile() ? QUrl(project.fileUrl).toLocalFile() : project.fileUrl;
    source.projectId = project.projectId;
    source.qcConf = project.qcConf;
    source.chunkMode = project.chunkMode;
    if (const auto key = project.latestTask.key<RTask>())
        if (const auto task = ObjectStore::object<RTask>(*key)) {
            source.undeletedChunks = TaskDBHelper::chunks(*task);
            source.hasNormalChunks = !TaskDBHelper::normalChunks(*task).isEmpty();
        }
    return source;
}

// The port goes in first because the next line moves the session into the window, after which
// pending.session is null. The title is a separate field and is not affected by that move.
QuickCutWin* AppQuickCut::make(Pending pending) {
    pending.session->setExportPort(m_exportPort);
    auto* window = new QuickCutWin(std::move(pending.session), m_pool, pending.title, m_dialogs);
    // Its own shortcut, so that it holds in a tab and in a window of its own.
    auto* paste = new QShortcut(QKeySequence::Paste, window);
    paste->setObjectName(QStringLiteral("quickCutPasteLocations"));
    // Limits the shortcut to the time when the focus is in this window or one of its children, so
    // that paste in another tab is left alone.
    paste->setContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(paste, &QShortcut::activated, window, [this] {
        // Looked up at each paste, so the callback may be set after the window is made. Until then
        // the shortcut does nothing.
        if (m_pasteLocations)
            m_pasteLocations();
    });
    m_last = window;
    return window;
}

QuickCutWin* AppQuickCut::present(Pending pending) {
    if (!m_tabHost) {
        // Must be set before the open call below, during which the factory takes it.
        m_pending = std::move(pending);
        return qobject_cast<QuickCutWin*>(m_windows.open(MWinKit::Window::quickCut));
    }
    QuickCutWin* window = make(std::move(pending));
    // The window's own title: the media it was handed, if any.
    const QString title = window->windowTitle();
    // The counter gives every page its own key, so two sessions on the same project get separate
    // tabs. With m_opened at 4, the next key is quickcut-5.
    const QString key = QStringLiteral("quickcut-%1").arg(++m_opened);
    m_tabHost->openPage(key, title, window);
    // Saving the cuts to the project closes the page.
    QObject::connect(window, &QuickCutWin::closeRequested, m_tabHost, [host = m_tabHost, key] {
        if (host)
            host->closePage(key);
    });
    window->show();
    if (QWidget* top = m_tabHost->window()) {
        top->raise();
        top->activateWindow();
    }
    return window;
}

void AppQuickCut::openFromToolbar() {
    // Made before the panel is shown, because the chosen media go into it. If the choice is
    // cancelled, it is destroyed on return and no window appears.
    auto session = std::make_unique<QuickCutViewModel>(m_runner);
    if (!SettingsStore::read(SettingsKey::quickcut_welcome_page)) {
        // Straight to the open panel; the window opens only for chosen media.
        QWidget* parent = m_tabHost ? m_tabHost->window() : QApplication::activeWindow();
        if (!QuickCutWin::chooseMedia(*session, m_dialogs, parent))
            return;
    }
    present({std::move(session), QuickCutWin::titleFor(std::nullopt)});
}

void AppQuickCut::openForProject(const RProject& given) {
    // The entries hand over the list's copy; the stored record is the one
    // with the latest cut list and task.
    const RProject project = ObjectStore::object<RProject>(given.projectId).value_or(given);
    auto session = std::make_unique<QuickCutViewModel>(m_runner, sourceOf(project, m_fileBook));
    // Taken before the move: ownership passes to the window, but the session stays at the same
    // address, so the reference remains good.
    QuickCutViewModel& opened = *session;
    // Without a window the session may already be gone, so the reference is used only on success.
    if (present({std::move(session), QuickCutWin::titleFor(project.fileName)}))
        // After the window exists: it shows what the intake has to say.
        opened.openFromProject();
}

// The callbacks hold the view model and the tracker by reference, so both must outlive every
// session given this port.
QuickCutViewModel::ExportPort AppQuickCut::exportPort(GlobalViewModel& global, MTrack& track,
                                                      std::function<QWidget*()> mainWindow) {
    QuickCutViewModel::ExportPort port;
    port.addProjects = [&global](const QStringList& files) {
        QList<QUrl> urls;
        for (const QString& file : files)
            urls << QUrl::fromLocalFile(file);
        QStringList ids;
        // The ids follow the order of the projects that were returned, which need not match the
        // list of files one to one.
        for (const RProject& project : global.addProjects(urls))
            ids << project.projectId;
        return ids;
    };
    port.setChunkRange = [](const QString& projectId, double t0, double t1) {
        ObjectStore::write([&](WriteTxn& txn) {
            txn.modify<RProject>(projectId, [t0, t1](RProject& project) {
                project.chunkT0 = t0;
                project.chunkT1 = t1;
            });
        });
    };
    port.applyChunkConfig = [&global](const QString& projectId, const QString& text) {
        // The engine, the chunk mode and the cut list change in one transaction, so the stored
        // record does not end up with a new list under the old mode. The reload comes after it, to
        // pick up the stored result.
        ObjectStore::write([&](WriteTxn& txn) {
            txn.modify<RProject>(projectId, [&text](RProject& project) {
                project.engine = TranscribeEngine::localWhisper;
                project.chunkMode = true;
                project.qcConf = text;
            });
        });
        global.reloadProjects();
    };
    // Answers false at every gap on the way: no project, no latest task key, no stored task or no
    // normal chunks.
    port.hasNormalChunks = [](const QString& projectId) {
        const auto project = ObjectStore::object<RProject>(projectId);
        if (!project)
            return false;
        const auto key = project->latestTask.key<RTask>();
        if (!key)
            return false;
        const auto task = ObjectStore::object<RTask>(*key);
        return task && !TaskDBHelper::normalChunks(*task).isEmpty();
    };
    port.raiseMainWindow = [mainWindow = std::move(mainWindow)] {
        // The window is asked for at each call, so one that is made later is still found. An empty
        // callback or a null window makes this do nothing.
        if (QWidget* window = mainWindow ? mainWindow() : nullptr) {
            window->show();
            window->raise();
            window->activateWindow();
        }
    };
    port.track = [&track](const QString& event) { track.track(event); };
    port.confirmReplace = [](const QString& question) {
        return MacOSKit::confirmReplace(question, Texts::textReplace());
    };
    return port;
}
