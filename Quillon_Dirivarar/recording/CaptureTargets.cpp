// SPDX-License-Identifier: GPL-3.0-or-later
#include "recording/CaptureTargets.h"

#include <algorithm>

#include "texts/Texts.h"
#include "velkkit/StringExt.h"

#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>
#include <QTextBoundaryFinder>

namespace {

// Decides what a capture may target and how the targets are labelled. findRecordAppWindow() chains
// the steps for a program: availableAppList() drops those that may not be offered,
// appWindowsToRecord() sorts out its windows, and chooseRecordWindow() picks one. Displays run in
// parallel: currentCaptureDisplays() builds the list from Qt's screens with ids from
// captureDisplayID(), and the find and resolve functions look those ids up. The choosing functions
// return copies and work on the lists they are given, so the result is as current as the list.
const CaptureWindow* tallest(const QList<const CaptureWindow*>& windows) {
    const CaptureWindow* best = nullptr;
    // The strict comparison keeps the earlier of two equally tall windows. An empty list gives
    // null, which chooseRecordWindow() rules out before it dereferences the result.
    for (const CaptureWindow* w : windows)
        if (!best || w->frame.height() > best->frame.height())
            best = w;
    return best;
}

} // namespace

// The result has three shapes: neither member set when the program is not listed or not offered,
// the program alone when no window of it fits, or both. The id is compared exactly here, although
// isCapturableApp() ignores case.
FoundAppWindow findRecordAppWindow(const ShareableContent& content, const QString& appId, const QString& windowTitle) {
    FoundAppWindow found;
    // A program that may not be offered is never recorded either.
    for (const CaptureApp& app : availableAppList(content.applications))
        if (app.bundleIdentifier == appId) {
            found.app = app;
            break;
        }
    if (found.app)
        found.window = chooseRecordWindow(appWindowsToRecord(content, *found.app), windowTitle);
    return found;
}

namespace {

// Each window gets exactly one of these, so the list of kept windows and the count of low ones
// cannot overlap.
enum class WindowFit { other, placeholder, tooLow, kept };

WindowFit windowFit(const CaptureWindow& w, const CaptureApp& app) {
    // A window without an owner belongs to no program; this test also has to come before the owner
    // is dereferenced.
    if (!w.owner || w.owner->bundleIdentifier != app.bundleIdentifier)
        return WindowFit::other;
    // The program's own size: decorations differ from one window manager to the next.
    const QSizeF size = windowContentSize(w);
    // Tested before the height, because 500 by 500 would otherwise be kept. Only the exact size
    // counts: 500 by 501 goes on to the height test.
    if (size.width() == 500 && size.height() == 500)
        return WindowFit::placeholder;
    // The limit itself is too low: a height of 200 is refused and 201 is kept. The width plays no
    // part.
    return size.height() > 200 ? WindowFit::kept : WindowFit::tooLow;
}

} // namespace

// Keeps the order of content.windows, which matters to chooseRecordWindow(), where the first of
// several equal candidates wins.
QList<CaptureWindow> appWindowsToRecord(const ShareableContent& content, const CaptureApp& app) {
    QList<CaptureWindow> kept;
    for (const CaptureWindow& w : content.windows)
        if (windowFit(w, app) == WindowFit::kept)
            kept.append(w);
    return kept;
}

// Placeholder windows and those of other programs are not counted. Windows of this program with
// heights 150, 200 and 600 give 2.
int appWindowsTooLow(const ShareableContent& content, const CaptureApp& app) {
    return int(std::count_if(content.windows.begin(), content.windows.end(),
                             [&](const CaptureWindow& w) { return windowFit(w, app) == WindowFit::tooLow; }));
}

std::optional<CaptureWindow> chooseRecordWindow(const QList<CaptureWindow>& windows, const QString& windowTitle) {
    if (windows.isEmpty())
        return std::nullopt;
    // An empty title means no preference. Without this test it would equal the title of any
    // untitled window and select that one.
    if (!windowTitle.isEmpty())
        for (const CaptureWindow& w : windows)
            if (w.title.value_or(QString()) == windowTitle)
                return w;
    // The pointers refer to the caller's list and are used only within this call; the chosen
    // window is copied on return.
    QList<const CaptureWindow*> all;
    QList<const CaptureWindow*> titled;
    for (const CaptureWindow& w : windows) {
        all.append(&w);
        if (!w.title.value_or(QString()).isEmpty())
            titled.append(&w);
    }
    // Titled windows go before untitled ones, whatever their height. With an untitled window of
    // height 900 and titled ones of 600 and 700, the one of 700 is chosen; the 900 wins only when
    // none has a title.
    return *tallest(titled.isEmpty() ? all : titled);
}

// An id that is no longer present gives the first display, so the result is empty only when the
// list is. Callers that need the exact display must compare the id themselves.
std::optional<CaptureDisplay> findRecordDisplay(const QList<CaptureDisplay>& displays, qint64 displayID) {
    for (const CaptureDisplay& d : displays)
        if (d.displayID == displayID)
            return d;
    if (displays.isEmpty())
        return std::nullopt;
    return displays.first();
}

// The chosen display serves only for its id: the matching item of the current list is returned, so
// a changed size or scale is picked up. If it is gone, the stored id is tried, then the first
// display.
std::optional<CaptureDisplay> resolveRecordDisplay(const QList<CaptureDisplay>& displays,
                                                   const std::optional<CaptureDisplay>& chosen, qint64 storedID) {
    if (chosen)
        for (const CaptureDisplay& d : displays)
            if (d.displayID == chosen->displayID)
                return d;
    return findRecordDisplay(displays, storedID);
}

void listShareableContent(ShareableContentSource& source, std::function<void(ShareableContentResult)> answer) {
    // A source that is also a reporter delivers the whole result itself. For any other source the
    // plain content is wrapped below, and the result's remaining members keep their defaults.
    if (auto* reporter = dynamic_cast<ShareableContentReporter*>(&source)) {
        reporter->listContentResult(std::move(answer));
        return;
    }
    source.listContent([answer = std::move(answer)](std::optional<ShareableContent> content) {
        ShareableContentResult result;
        result.content = std::move(content);
        answer(std::move(result));
    });
}

// ---- Which programs may be offered -------------------------------------------------------------

const QSet<QString>& excludedAppBundleIds() {
    // Built on the first call and then shared. Entries must be in lower case, because
    // isCapturableApp() lowers the id and looks for an exact match; one with a capital letter
    // would never be found.
    static const QSet<QString> ids = [] {
        static const char* const list[] = {"com.apple.controlcenter",
                                           "com.raycast.macos",
                                           "com.west2online.clashx",
                                           "com.runningwithcrayons.alfred",
                                           "com.apple.osduihelper",
                                           "com.googlecode.iterm2",
                                           "com.mongodb",
                                           "com.superhighfives",
                                           "com.apple.preview",
                                           "com.apple.quicklook",
                                           "com.apple.appearance-settings",
                                           "com.apple.mobilesms",
                                           "com.apple.appkit",
                                           "com.apple.systemprofiler",
                                           "com.apple.loginwindow",
                                           "com.apple.keychainaccess",
                                           "com.apple.sfsymbols",
                                           "com.apple.textedit",
                                           "com.apple.mail",
                                           "com.apple.safariplatformsupport.helper",
                                           "com.apple.activitymonitor",
                                           "com.apple.windowmanager",
                                           "com.apple.appstore",
                                           "com.apple.reminders",
                                           "com.apple.ical",
                                           "com.apple.authkitui",
                                           "com.apple.calculator",
                                           "com.apple.usernotificationcenter",
                                           "com.apple.displays-settings.extension",
                                           "com.apple.controlstrip",
                                           "com.apple.systempreferences",
                                           "com.apple.linkednotesuiservice",
                                           "com.apple.safari.sandboxbroker",
                                           "com.apple.software-update-settings",
                                           "com.apple.amp.devicesui",
                                           "com.apple.extensionspreferences",
                                           "com.xbarapp.app",
                                           "md.obsidian",
                                           "com.microsoft.vscode",
                                           "com.apple.textkit",
                                           "com.apple.wallpaper",
                                           "com.apple.notes",
                                           "com.apple.storeuid",
                                           "com.apple.settings",
                                           "com.apple.accessibility",
                                           "com.nssurge",
                                           "com.apple.quicklook.quicklookuiservice",
                                           "com.apple.spotlight",
                                           "com.apple.accessibilityuiserver",
                                           "com.objective-see.lulu.app",
                                           "io.github.clash-verge-rev.clash-verge-rev"};
        QSet<QString> set;
        for (const char* id : list)
            set.insert(QString::fromLatin1(id));
        return set;
    }();
    return ids;
}

const QStringList& excludedAppIdFragments() {
    // These match anywhere in the lowered id, so they must be in lower case too, and a short one
    // excludes many programs. An entry with a final dot covers the ids below a name, as
    // "com.apple.textkit." does, while the bare name stands in the exact list.
    static const QStringList fragments = {
        QStringLiteral("bettertouchtool"),
        QStringLiteral("textinput"),
        QStringLiteral("minimalbar"),
        QStringLiteral("dt.xcode"),
        QStringLiteral("inputmethod"),
        QStringLiteral("istatmenus"),
        QStringLiteral("apple.dock"),
        QStringLiteral("apple.finder"),
        QStringLiteral("apple.universalcontrol"),
        QStringLiteral("apple.systemuiserver"),
        QStringLiteral("apple.notificationcenterui"),
        QStringLiteral("keyboardmaestro"),
        QStringLiteral("dockerdesktop"),
        QStringLiteral("com.apple.appkit.xpc."),
        QStringLiteral("com.apple.textkit."),
        QStringLiteral("com.todesktop."),
        QStringLiteral("com.apple.terminal"),
        QStringLiteral("com.mongodb.realm-studio"),
        QStringLiteral("com.west2online.clashxpro"),
        QStringLiteral("com.electron.ollama"),
        QStringLiteral("org.localsend.localsendapp"),
        QStringLiteral("com.apple.quicklookuiframework.qlpreviewgenerationextension"),
        QStringLiteral("com.apple.powerchime"),
        QStringLiteral("com.apple.nbagent"),
        QStringLiteral("com.apple.studentd"),
        QStringLiteral("com.apple.localauthentication.uiagent"),
    };
    return fragments;
}

// A program needs both an id and a name to be offered. The exact list is a single hash lookup; the
// fragments are then tried one by one, and one hit is enough to refuse.
bool isCapturableApp(const QString& bundleId, const QString& appName) {
    const QString id = bundleId.toLower();
    if (id.isEmpty() || appName.isEmpty())
        return false;
    // Read on every call: the launch sets it once the application exists.
    const QString own = QGuiApplication::desktopFileName();
    // Keeps this program out of its own list. The desktop file name is lowered as well because id
    // already is.
    if (!own.isEmpty() && id == own.toLower())
        return false;
    if (excludedAppBundleIds().contains(id))
        return false;
    for (const QString& fragment : excludedAppIdFragments())
        if (id.contains(fragment))
            return false;
    return true;
}

QList<CaptureApp> availableAppList(const QList<CaptureApp>& apps) {
    QList<CaptureApp> offered;
    for (const CaptureApp& app : apps)
        if (isCapturableApp(app.bundleIdentifier, app.name))
            offered.append(app);
    return offered;
}

// ---- Names ----------------------------------------------------------------------------------------

namespace {

// The text's user-perceived characters (grapheme clusters), each as one text.
QStringList graphemes(const QString& text) {
    QStringList pieces;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype from = 0;
    // toNextBoundary() gives -1 past the end, which also ends the loop at once for empty text. A
    // letter followed by a combining accent comes out as one piece.
    while (finder.toNextBoundary() != -1) {
        const qsizetype to = finder.position();
        pieces.append(text.mid(from, to - from));
        from = to;
    }
    return pieces;
}

} // namespace

QString shortAppName(const QString& name) {
    // "Player-Beta" becomes "Player", and a leading hyphen is ignored because empty parts are
    // skipped. A name of hyphens alone has no parts and goes on to the length rule.
    if (name.contains(QLatin1Char('-'))) {
        const QStringList pieces = name.split(QLatin1Char('-'), Qt::SkipEmptyParts);
        if (!pieces.isEmpty())
            return pieces.first();
    }
    const QStringList characters = graphemes(name);
    // 30 characters are left whole; 31 become the first 30 and three dots. Counting grapheme
    // clusters keeps the cut from splitting an accented letter or a composed emoji.
    if (characters.size() < 31)
        return name;
    return characters.mid(0, 30).join(QString()) + QStringLiteral("...");
}

QString shortDisplayTitle(const CaptureWindow& window) {
    // A title that is present but empty also takes this path; windowDisplayName() is used only
    // when there is none.
    if (window.title)
        return String::truncated(*window.title, 24, QString(QChar(0x2026)));
    return windowDisplayName(window);
}

QString windowPickerText(const CaptureWindow& window, bool whole) {
    // Matches digits in parentheses, such as an unread count: "Chat(3)" at 800 by 600 becomes
    // "Chat - 800 x 600". Parentheses around other text stay. The pattern is static so that it is
    // built once.
    static const QRegularExpression numbers(QStringLiteral("\\(\\d+\\)"));
    QString text = whole ? windowDisplayName(window) : shortDisplayTitle(window);
    text.remove(numbers);
    // The conversion to qint64 drops any fraction, so a width of 800.9 is shown as 800.
    return text + QStringLiteral(" - ") + QString::number(qint64(window.frame.width())) + QStringLiteral(" x ") +
           QString::number(qint64(window.frame.height()));
}

QString displayTitle(const CaptureDisplay& display) {
    // Shows the frame's own size without the scale factor; nativeDisplayRect() gives the scaled
    // one.
    return Texts::textDisplay() + QStringLiteral(" ") + QString::number(display.frame.width()) + QStringLiteral(" x ") +
           QString::number(display.frame.height());
}

QString displayPickerTitle(const CaptureDisplay& display) {
    // The id tells apart two displays of the same size, whose titles are otherwise equal.
    return displayTitle(display) + QStringLiteral(" id:") + QString::number(display.displayID);
}

// ---- Displays -------------------------------------------------------------------------------------

QRect nativeDisplayRect(const CaptureDisplay& display) {
    // A scale of zero or less counts as 1, so the size never collapses. Only the size is scaled
    // and the corner stays: 1280 by 800 at 1.5 gives 1920 by 1200 at the same position.
    const double scale = display.scaleFactor > 0 ? display.scaleFactor : 1;
    return QRect(display.frame.topLeft(),
                 QSize(qRound(display.frame.width() * scale), qRound(display.frame.height() * scale)));
}

qint64 captureDisplayID(const QString& screenName, int index) {
    // A screen without a name is known by its position, from 1 up. Such an id changes meaning when
    // the order of the screens changes, which the hash of a name does not.
    if (screenName.isEmpty())
        return index + 1;
    // FNV-1a over the name's UTF-8, folded into 31 bits: the same every run.
    quint32 hash = 2166136261u;
    for (const char byte : screenName.toUtf8()) {
        // The cast keeps the byte between 0 and 255. Where char is signed, a non-ASCII byte would
        // otherwise be sign-extended and alter the upper bits of the hash.
        hash ^= quint8(byte);
        // Unsigned overflow wraps modulo 2^32, which the hash depends on.
        hash *= 16777619u;
    }
    const qint64 id = hash & 0x7fffffff;
    // Zero is replaced, so no named screen gets the id 0.
    return id == 0 ? 1 : id;
}

QList<CaptureDisplay> currentCaptureDisplays() {
    QList<CaptureDisplay> displays;
    // Screens exist only under a QGuiApplication; with a plain QCoreApplication, or none at all,
    // the list is empty.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return displays;
    const QList<QScreen*> screens = QGuiApplication::screens();
    for (int i = 0; i < screens.size(); ++i) {
        const QScreen* screen = screens[i];
        const QRect geometry = screen->geometry();
        // Screens without an area are left out, but i still counts them, so unnamed screens at
        // positions 0 and 2 get the ids 1 and 3 even if the one between is skipped.
        if (geometry.width() <= 0 || geometry.height() <= 0)
            continue;
        CaptureDisplay display;
        display.displayID = captureDisplayID(screen->name(), i);
        display.name = screen->name();
        display.frame = geometry;
        display.scaleFactor = screen->devicePixelRatio();
        displays.append(display);
    }
    return displays;
}

// Queries the screens anew on each call. An unknown id gives the first display, and the result is
// empty only when there are no displays.
std::optional<CaptureDisplay> currentCaptureDisplay(qint64 displayID) {
    return findRecordDisplay(currentCaptureDisplays(), displayID);
}
