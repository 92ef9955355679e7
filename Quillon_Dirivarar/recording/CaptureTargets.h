// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "recording/RecordTypes.h"

#include <QSet>
#include <QStringList>

#include <functional>
#include <optional>

// Lists what can be captured now. The answer (none when the listing failed)
// comes on any thread, once.
class ShareableContentSource {
public:
    virtual ~ShareableContentSource() = default;
    virtual void listContent(std::function<void(std::optional<ShareableContent>)> answer) = 0;
};

// The running application with the bundle identifier (among those that may
// be offered, availableAppList()), and the window to
// record of it: of its windows that are not exactly 500 by 500 and taller
// than 200, the one titled `windowTitle`, else the tallest titled one, else
// the tallest; the first of equally tall ones.
struct FoundAppWindow {
    std::optional<CaptureApp> app;
    std::optional<CaptureWindow> window;
};
FoundAppWindow findRecordAppWindow(const ShareableContent& content, const QString& appId, const QString& windowTitle);

// The display with the identifier, else the first one; none without displays.
std::optional<CaptureDisplay> findRecordDisplay(const QList<CaptureDisplay>& displays, qint64 displayID);
// The display to record among those connected now: the chosen one as it is
// listed now while it is connected; else (none chosen, or its display went
// away) the one with `storedID`, else the first; none without displays.
std::optional<CaptureDisplay> resolveRecordDisplay(const QList<CaptureDisplay>& displays,
                                                   const std::optional<CaptureDisplay>& chosen, qint64 storedID);

// What a listing answers: the content, or none with whether the desktop
// refused to show other programs (a session without an X server, where the
// desktop portal takes over) and, for any other failure, its reason.
struct ShareableContentResult {
    std::optional<ShareableContent> content;
    bool refused = false;
    QString error;
};
// The listing with its failure told apart; a source that only lists answers
// a failure as an error without reason. Once, on any thread.
void listShareableContent(ShareableContentSource& source, std::function<void(ShareableContentResult)> answer);
// A source that tells its failures apart implements this too.
class ShareableContentReporter {
public:
    virtual ~ShareableContentReporter() = default;
    virtual void listContentResult(std::function<void(ShareableContentResult)> answer) = 0;
};

// The windows of the application worth recording, in content order: owned by
// it (by bundle identifier), not exactly 500 by 500 and taller than 200 by
// their own size (windowContentSize(), decorations left out).
QList<CaptureWindow> appWindowsToRecord(const ShareableContent& content, const CaptureApp& app);
// How many of the program's windows appWindowsToRecord leaves out for being
// 200 pixels high or less.
int appWindowsTooLow(const ShareableContent& content, const CaptureApp& app);
// Of such windows: the first titled `windowTitle` (when not empty), else the
// tallest titled one, else the tallest; the first of equally tall ones wins.
std::optional<CaptureWindow> chooseRecordWindow(const QList<CaptureWindow>& windows, const QString& windowTitle);

// --- Which programs may be offered ---------------------------------------------------
// Whole identifiers never offered, and texts an identifier may not contain
// anywhere; all lower case.
const QSet<QString>& excludedAppBundleIds();
const QStringList& excludedAppIdFragments();
// Whether a program may be offered for recording: an identifier and a name,
// not this program (its desktop file name, in any case), not excluded. The
// identifier is compared lower-cased. Any thread.
bool isCapturableApp(const QString& bundleId, const QString& appName);
// The entries that may be offered, in order; duplicates stay.
QList<CaptureApp> availableAppList(const QList<CaptureApp>& apps);

// --- Names ---------------------------------------------------------------------------
// A program's short name: the first hyphen-separated piece (empty pieces
// dropped), else the name itself when shorter than 31 characters, else its
// first 30 characters and "...".
QString shortAppName(const QString& name);
// windowDisplayName() with a title longer than 24 characters cut to 23 and "…".
QString shortDisplayTitle(const CaptureWindow& window);
// A window's row in the window picker: its name (whole, or shortened when not
// `whole`) without numbers in parentheses, " - ", width " x " height.
QString windowPickerText(const CaptureWindow& window, bool whole);
// "Display 1920 x 1080 id:1" and "Display 1920 x 1080".
QString displayPickerTitle(const CaptureDisplay& display);
QString displayTitle(const CaptureDisplay& display);

// --- Displays ------------------------------------------------------------------------
// The display's native pixel rectangle on the X screen (for grabbing it): the
// origin as it is, the size times the scale.
QRect nativeDisplayRect(const CaptureDisplay& display);
// The stable identifier of a screen: from its name (the output's, such as
// "HDMI-1"), so it stays the same across runs and reorderings; from its place
// when it has no name. Never 0.
qint64 captureDisplayID(const QString& screenName, int index);
// The application's screens as capture displays (main thread; needs a
// QGuiApplication; empty without one). Screens of zero size are left out.
QList<CaptureDisplay> currentCaptureDisplays();
// The display of that identifier among the current screens, else the first
// screen; none without screens. Main thread.
std::optional<CaptureDisplay> currentCaptureDisplay(qint64 displayID);
