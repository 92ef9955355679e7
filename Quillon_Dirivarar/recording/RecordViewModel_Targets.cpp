// SPDX-License-Identifier: GPL-3.0-or-later
// What a session may record: the shareable displays, programs and windows,
// the program remembered on the project, and the window to record of it.
#include "recording/RecordViewModel.h"

#include "platform/objectstore/ObjectStore.h"
#include "recording/CaptureTargets.h"
#include "shared/LogMan.h"
#include "shared/MErr.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

#include <exception>

// Turns what the system lets a session record into the session's own choices. refreshRecordTargets
// runs the chain: the listing fills the displays and programs, restoreSelectedApp looks for the
// project's stored program among them, and loadAppWindows picks one of its windows. The order
// matters, as each step reads what the one before it stored. A listing settles once, by its answer
// or by the timeout, whichever comes first, and its continuation runs after a failure too, with
// the earlier lists still in place.
void RecordViewModel::refreshShareableContent(std::function<void()> done) {
    QPointer<RecordViewModel> self(this);
    auto settled = std::make_shared<bool>(false);
    auto finish = std::make_shared<std::function<void()>>(std::move(done));
    const auto settle = [self, settled, finish](std::optional<ShareableContentResult> result) {
        if (!self || *settled)
            return;
        *settled = true;
        // Pairs with the increment made before the search starts. It stands behind the settled
        // check, so an answer that comes after the timeout does not lower the count a second time.
        --self->m_contentListings;
        if (!result) {
            LogMan::app().warning(QStringLiteral("the capturable windows and displays did not come in time"));
        } else if (result->content) {
            self->availableContent = result->content;
            self->availableDisplays = result->content->displays;
            // A chosen display that went away gives way to the remembered one, else the first.
            if (!self->availableDisplays.isEmpty())
                self->selectedDisplay = resolveRecordDisplay(self->availableDisplays, self->selectedDisplay,
                                                             self->project.recordVideoDisplayID);
            self->availableApps = availableAppList(result->content->applications);
        } else if (result->refused) {
            self->isNoScreenCaptureKitPermission = true;
        } else {
            MErr::report(result->error.isEmpty() ? QStringLiteral("the capturable content could not be listed")
                                                 : result->error);
        }
        emit self->changed();
        if (*finish)
            (*finish)();
    };
    ++m_contentListings;
    // The empty optional marks the timeout, which sets it apart from an answer that carries a
    // refusal or an error.
    QTimer::singleShot(m_services.captureSearchTimeoutMs, this, [settle] { settle(std::nullopt); });
    listShareableContent(m_services.content, [self, settle](ShareableContentResult result) {
        // Wherever the listing calls back, the result is settled from the application's event
        // loop, the same way the timeout arrives, so the shared flag needs no lock.
        QMetaObject::invokeMethod(
            qApp, [settle, result = std::move(result)] { settle(result); }, Qt::QueuedConnection);
    });
}

// Clears the former program's windows first, so every early return leaves an empty list and no
// chosen window. No program means the whole display is recorded; a program without content listed
// yet also ends with nothing to choose.
void RecordViewModel::loadAppWindows(const std::optional<CaptureApp>& app) {
    availableAppWindows.clear();
    tooLowAppWindows = 0;
    selectedAppWindow.reset();
    if (!app) {
        LogMan::app().info(
            QStringLiteral("selected record all app, change record target to select avaliable display screen"));
        emit changed();
        return;
    }
    if (!availableContent) {
        emit changed();
        return;
    }
    availableAppWindows = appWindowsToRecord(*availableContent, *app);
    tooLowAppWindows = appWindowsTooLow(*availableContent, *app);
    if (availableAppWindows.isEmpty()) {
        emit changed();
        return;
    }
    // The title remembered on the project guides the choice; the list is known not to be empty
    // here.
    selectedAppWindow = chooseRecordWindow(availableAppWindows, project.recordVideoAppWinTitle);
    updateRecordWinName();
    emit changed();
}

// Matches the stored program id against availableApps, so the list must be fresh before this is
// called. The project is read again first, as the id may have changed in the store since it was
// loaded.
void RecordViewModel::restoreSelectedApp() {
    isProgrammaticChangeRecordApp = true;
    QTimer::singleShot(1000, this, [this] { isProgrammaticChangeRecordApp = false; });
    reloadProject();
    selectedApp.reset();
    for (const CaptureApp& app : availableApps)
        if (app.bundleIdentifier == project.recordAppId) {
            selectedApp = app;
            break;
        }
    if (project.recordAppId.isEmpty()) {
        emit changed();
        return;
    }
    if (selectedApp) {
        knowIssue = RecordKnowIssue::none;
        knowIssueShow = false;
        const QString shortName = shortAppName(selectedApp->name);
        if (shortName != project.recordAppName) {
            try {
                ObjectStore::write([&](WriteTxn& t) {
                    t.modify<RProject>(project.projectId, [&](RProject& stored) { stored.recordAppName = shortName; });
                });
                // Changed only after the write went through, so after a failed write the names
                // still differ and the next restore tries again.
                project.recordAppName = shortName;
            } catch (const std::exception& e) {
                // The name shown is the running program's; the stored one waits for the next restore.
                MErr::report(e, QStringLiteral("recorded program name"));
            }
        }
    } else {
        // selectedApp stays empty here, so refreshRecordTargets loads no windows for a program
        // that is not running.
        knowIssue = RecordKnowIssue::appNotStart;
        LogMan::app().info(project.recordAppId + QStringLiteral(" not started."));
    }
    emit changed();
}

void RecordViewModel::refreshRecordTargets(std::function<void()> done) {
    QPointer<RecordViewModel> self(this);
    refreshShareableContent([self, done = std::move(done)] {
        if (!self)
            return;
        self->restoreSelectedApp();
        if (self->selectedApp)
            self->loadAppWindows(self->selectedApp);
        self->isViewInited = true;
        emit self->changed();
        if (done)
            done();
    });
}
