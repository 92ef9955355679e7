// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AppShell.h"

#include "access/FilePermissionFixWin.h"
#include "app/AppServices.h"
#include "data/RProject.h"
#include "data/RTask.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_General.h"
#include "shared/LogMan.h"
#include "shared/ui/SavedFileToast.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"
#include "velkkit/MacOSKit.h"
#include "velkkit/RateKit.h"
#include "velkkit/TextKit.h"
#include "velkkit/URLExt.h"

#include <QCoreApplication>
#include <QFileInfo>

// Turns the shell's requests into something on screen: alerts, questions and text prompts are
// answered by MacOSKit, while reveals go to the URL helpers or the saved-file toast. Editor and
// batch-export windows are opened through callbacks that the launch installs with the setters.
// Each callback is tested before use, because invoking an empty std::function throws.
void AppShellPort::showAlert(const QString& title, const QString& message) {
    MacOSKit::showAlert(title, message);
}

void AppShellPort::showFailure(const QString& title, const QString& message) {
    MacOSKit::showFailure(title, message);
}

void AppShellPort::showErrorAlert(const QString& message) {
    MacOSKit::showError(message);
}

// Shares its kit dialog with confirmOpening; the two questions differ only in the title passed for
// the confirming button.
bool AppShellPort::confirmReplace(const QString& question) {
    return MacOSKit::confirmReplace(question, Texts::textReplace());
}

bool AppShellPort::confirmOpening(const QString& question) {
    return MacOSKit::confirmReplace(question, MText::sysOpen());
}

bool AppShellPort::confirmWarning(const QString& message, const QString& confirmTitle) {
    return MacOSKit::confirmWarning(message, confirmTitle);
}

std::optional<QString> AppShellPort::promptText(const QString& title, const QString& message, const QString& text) {
    return MacOSKit::promptText(title, message, text);
}

// The unnamed third parameter is not used: only separateWindow reaches the opener, as its
// ownWindow argument.
void AppShellPort::openProjectEditor(const RProject& project, const RTask& task, bool, bool separateWindow) {
    // Set by the launch before the main window shows.
    if (m_openEditor)
        m_openEditor(project, task, separateWindow);
}

void AppShellPort::openStreamProjectEditor(const RProject& project) {
    // Set by the launch before the main window shows, as the editor's opener.
    if (m_openLiveEditor)
        m_openLiveEditor(project);
}

void AppShellPort::openFilePermissionFix(const QList<FixFileItem>& items) {
    FilePermissionFixWin::showOver(items, m_services.filePermissions, m_services.fileBook);
}

void AppShellPort::openBatchExport(const QList<RProject>& projects) {
    if (m_openBatchExport)
        m_openBatchExport(projects);
}

void AppShellPort::revealInFileManager(const QStringList& paths, std::function<void(const QString& folder)> untold) {
    URL::revealInFinder(paths, QCoreApplication::instance(), std::move(untold));
}

void AppShellPort::revealAsked(const QStringList& paths) {
    URL::revealAsked(paths);
}

// An empty list shows nothing. With several paths the folder comes from the first one alone, so
// callers should pass files that share a folder: /a/x.srt and /a/y.srt are announced in /a with
// both paths.
void AppShellPort::revealSavedFiles(const QStringList& paths) {
    if (paths.size() == 1)
        SavedFileToast::announce(paths.first());
    else if (!paths.isEmpty())
        SavedFileToast::announceInFolder(QFileInfo(paths.first()).absolutePath(), paths);
}

void AppShellPort::copyToClipboard(const QString& text) {
    TextKit::copyToClipboardQueued(text);
}

// The event goes no further here than the application's debug log, and it is dropped while
// enable_analytics reads false.
void AppShellPort::trackEvent(const QString& event) {
    if (SettingsStore::read(SettingsKey::enable_analytics))
        LogMan::app().debug(QStringLiteral("usage event ") + event);
}

// m_mainWindow is a QPointer, so it turns null when the window is destroyed; the answer is then
// false and RateKit is not asked.
bool AppShellPort::promptForRating() {
    return m_mainWindow && RateKit::showRatingPromptIfDue(m_mainWindow, false);
}
