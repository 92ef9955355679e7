// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "velkkit/DomainError.h"

#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

class QNetworkAccessManager;
class QNetworkReply;
class QObject;

// Where this build is distributed.
enum class ReleaseChannel { appstore, webShop };

// The maker's applications the kit knows of; `unset` until the application has
// named itself in VelkApp::setup().
enum class MyAppsId { quillon, unset };

// Why a version check gave no answer: a VersionError for a reply of the wrong
// shape or missing bundle information; a transport failure or a body that is
// not JSON keeps the domain and code of the layer that failed.
namespace VersionError {
inline constexpr const char* kErrorDomain = "VersionError";
enum Code : qint64 { invalidResponseCode = 1, invalidBundleInfoCode };
DomainError invalidResponse();
DomainError invalidBundleInfo();
} // namespace VersionError

// Receives whether the feed's version is newer than the running one (none when
// the check failed) and the failure, if any.
using VersionCheckCompletion =
    std::function<void(std::optional<bool> isNewer, const std::optional<DomainError>& error)>;

// The running application: identity, versions, data folders, launch counter and
// facts about the machine and process. Never instantiated.
//
// On Linux the "container" is the XDG data root ~/.local/share/Quillon (the
// data root and Application Support alike), caches are ~/.cache/Quillon, and a
// sandboxed and an unsandboxed build see the same folders.
namespace VelkApp {

// Identity (from the main bundle's information, see Bundle), each read once.
QString bundleId();
QString appVersion();
qint64 buildNumber();
QString appDisplayName();
qint64 osMajorVersion();
// A decimal integer with an optional sign; 0 for anything else, or none.
qint64 parseBuildNumber(const std::optional<QString>& text);

// Launch
void setup(MyAppsId appId, ReleaseChannel channel);
MyAppsId appId();
ReleaseChannel releaseChannel();
bool hasNewVersion();

// Sandbox and folders
bool isSandboxed();
bool isOutsideSandbox();
bool sandboxedAtLaunch();
bool isInContainer();
QString containerDataPath(); // the data root
// Makes a folder and those above it, as QDir::mkpath does; under the data
// root only while the data root is still the folder the store opened: a
// data folder moved, removed or replaced while the program runs is never
// made again by a later writer, nor written into (the store lets go of it
// and says so, the writer fails). Every folder the program makes goes
// through here.
bool makePath(const QString& path);
QString documentsURL();      // data root/Documents, created
QString cachesURL();         // XDG cache folder/Quillon, created
QString dataFolderURL(const QString& name);
QString dataFolder(const QString& name); // created when nothing exists at the path
QString logsURL();                       // data root/logs, not created
QString documentsSubfolder(const QString& name);
QString projectsFolder();
QString tasksFolder();
QString assetFilesFolder();
QString exportFolder();
QString backupFolder();
QString downloadsURL();
QString downloadsPath(); // with the home folder written as "~"
void copyAssetFile(const QString& name, const QString& ext);
QString assetFileURL(const QString& name, const QString& ext);

// Launch counter
qint64 startupCount();
qint64 startupCountAtLaunch();
bool isFirstStartup();
bool isFirstStartupAtLaunch();

// Machine and process facts
QString hardwareUUID();
bool isArm64();
// On when QUILLON_TESTER=1 is in the environment or the setting sys_dev_tester
// is on; never merely because the machine is virtual.
bool isTesterMode();
bool isRunningInVirtualMachine();
// Whether the contents of /proc/cpuinfo and the DMI vendor and product names
// tell of a hypervisor.
bool isHypervisorReported(const QString& cpuinfo, const QString& sysVendor, const QString& productName);
bool isRunningForPreviews();
bool isDarkMode();
bool isFullScreen();
QString languageCode();
bool isEnglish();

// Windows (main thread). The window list is the application's top-level
// windows that have been shown at least once, hidden ones included, in the
// order they were first shown. The sender is accepted for symmetry with the
// callers' actions and not used.
void activate(QObject* sender = nullptr);
void activateApp();
void showFirstWindow(QObject* sender = nullptr);

// Version check against the update feed in the setting velk_update_lookup_url.
// Runs on the network manager's thread (the caller's); the completion runs there too.
void checkNewVersionIfDue(QNetworkAccessManager& network, VersionCheckCompletion completion);
// Throws VersionError::invalidBundleInfo at once when the bundle information
// lacks the version or identifier or no request address can be formed. The
// returned reply is deleted after the completion ran.
QNetworkReply* checkVersion(QNetworkAccessManager& network, VersionCheckCompletion completion);
// Compares version texts with runs of digits taken by value ("1.10" after "1.9").
bool isNewerVersion(const QString& candidate, const QString& running);
void showNewVersionAlert();

// Web pages
std::optional<QUrl> storeURL(MyAppsId appId);
void openIssuesPage(MyAppsId appId = MyAppsId::quillon);

// Tester tool: ends the process when the tester confirms; false otherwise.
bool triggerCrash();

} // namespace VelkApp

// A path lies inside this application's data root (the file system is not consulted).
namespace URL {
bool isInAppContainer(const QString& path);
}
