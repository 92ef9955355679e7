// SPDX-License-Identifier: GPL-3.0-or-later
#include "velkkit/MacOSKit.h"

#include "velkkit/DesktopGate.h"
#include "velkkit/ProgramQuit.h"
#include "velkkit/URLExt.h"
#include "velkkit/VelkApp.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDirIterator>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QIcon>
#include <QKeyEvent>
#include <QPainter>
#include <QPalette>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QThread>
#include <QUuid>

#include <cmath>
#include <cstdio>

namespace MacOSKit {
namespace {

// Flushed at once, since output to a pipe or file is otherwise held back until a buffer fills.
void print(const QString& line) {
    std::printf("%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

// The settings links and the desktop panel nearest to each (GNOME, then KDE).
struct SettingsLink {
    // Matched whole and case-sensitively by settingsLinkOf().
    const char* link;
    const char* gnomePanel;
    // Empty where no module is named; the settings program is then started on its own.
    const char* kdeModule;
};
// openSettingsURL() looks this link up and uses the result without a null test, so it must stay in
// the table below.
constexpr const char* kGeneralPrivacy = "x-apple.systempreferences:com.apple.preference.security?General";
// The order matters: the open... functions below pick entries 0 to 8 by position, so a new entry
// belongs at the end. The last entry is reached only through its link.
constexpr SettingsLink kSettingsLinks[] = {
    {"x-apple.systempreferences:com.apple.preferences.extensions", "applications", "kcm_componentchooser"},
    {"x-apple.systempreferences:com.apple.LoginItems-Settings.extension?ExtensionItems", "applications",
     "kcm_autostart"},
    {"x-apple.systempreferences:com.apple.preference.security?Privacy_FilesAndFolders", "privacy", ""},
    {"x-apple.systempreferences:com.apple.preference.security?Privacy_ScreenCapture", "sharing", ""},
    {"x-apple.systempreferences:com.apple.preferences.extensions?Sharing", "sharing", ""},
    {"x-apple.systempreferences:com.apple.preference.security?Privacy_AllFiles", "privacy", ""},
    {"x-apple.systempreferences:com.apple.preference.security?Privacy_Microphone", "sound", "kcm_pulseaudio"},
    {"x-apple.systempreferences:com.apple.preference.security?Privacy_Camera", "privacy", ""},
    {"x-apple.systempreferences:com.apple.preference.security?Privacy_SpeechRecognition", "privacy", ""},
    {kGeneralPrivacy, "privacy", ""},
};

// The pointer refers to the static table, so it stays valid and is not to be freed; null means the
// text is not one of the links.
const SettingsLink* settingsLinkOf(const QString& text) {
    for (const auto& entry : kSettingsLinks)
        if (text == QLatin1String(entry.link))
            return &entry;
    return nullptr;
}

// Goes by which settings program is installed, not by the running desktop: where both are found,
// GNOME's is used. False when neither is found.
bool openSettingsPanel(const SettingsLink& link) {
    const QString gnome = QStandardPaths::findExecutable(QStringLiteral("gnome-control-center"));
    if (!gnome.isEmpty())
        return DesktopGate::startDetached(gnome, {QString::fromLatin1(link.gnomePanel)});
    const QString kde = QStandardPaths::findExecutable(QStringLiteral("systemsettings"));
    if (!kde.isEmpty()) {
        const QString module = QString::fromLatin1(link.kdeModule);
        // An empty module must become an empty list, not a list holding one empty argument.
        return DesktopGate::startDetached(kde, module.isEmpty() ? QStringList() : QStringList{module});
    }
    return false;
}

// The desktop entry of an application, by its id or, failing that, its name.
QString desktopEntry(const QString& id) {
    // The id becomes part of a file name, so one with a slash, which would reach into another
    // folder, is refused. An id without an entry also gives the empty path.
    if (id.isEmpty() || id.contains(QLatin1Char('/')))
        return QString();
    return QStandardPaths::locate(QStandardPaths::ApplicationsLocation, id + QStringLiteral(".desktop"));
}

// Opens the entries one by one until a Name matches, ignoring case, so it costs far more than
// desktopEntry(). The first match in the order of the standard locations wins; the translated
// names are not looked at.
QString desktopEntryNamed(const QString& name) {
    if (name.isEmpty())
        return QString();
    for (const QString& folder : QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation)) {
        QDirIterator it(folder, {QStringLiteral("*.desktop")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QSettings entry(path, QSettings::IniFormat);
            if (entry.value(QStringLiteral("Desktop Entry/Name")).toString().compare(name, Qt::CaseInsensitive) == 0)
                return path;
        }
    }
    return QString();
}

// A null image stands for a missing entry, a missing Icon key or an icon that can't be loaded.
QImage iconOfEntry(const QString& entryPath) {
    if (entryPath.isEmpty())
        return QImage();
    QSettings entry(entryPath, QSettings::IniFormat);
    const QString icon = entry.value(QStringLiteral("Desktop Entry/Icon")).toString();
    if (icon.isEmpty())
        return QImage();
    // The Icon key holds either an absolute file path or a theme name. A file keeps its own size,
    // while a theme icon is asked for at 128 by 128.
    if (QDir::isAbsolutePath(icon))
        return QImage(icon);
    return QIcon::fromTheme(icon).pixmap(128, 128).toImage();
}

// "gio launch" reads the desktop entry and starts its command, with the files passed on as
// arguments. Without gio, or with an empty entry path, nothing starts and the answer is false.
bool launchEntry(const QString& entryPath, const QStringList& files) {
    if (entryPath.isEmpty())
        return false;
    const QString gio = QStandardPaths::findExecutable(QStringLiteral("gio"));
    if (gio.isEmpty())
        return false;
    return DesktopGate::startDetached(gio, QStringList{QStringLiteral("launch"), entryPath} + files);
}

// The one display-sleep request of the process, shared by preventDisplaySleep() and
// allowDisplaySleep().
struct DisplayAssertion {
    // Three states: no value when nothing was asked, true when the request was granted, false when
    // it was asked for and not granted.
    std::optional<bool> kept;
    // The number the screen saver service returned for the request; it has a meaning only while
    // kept is true.
    quint32 cookie = 0;
};
DisplayAssertion& displayAssertion() {
    static DisplayAssertion state;
    return state;
}

// Only builds the message; the caller adds the arguments and sends it. Taking and releasing the
// request thus share one address.
QDBusMessage screenSaverCall(const QString& method) {
    return QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.ScreenSaver"),
                                          QStringLiteral("/org/freedesktop/ScreenSaver"),
                                          QStringLiteral("org.freedesktop.ScreenSaver"), method);
}

} // namespace

bool openExtensionsSettings() {
    return openSettingsPanel(kSettingsLinks[0]);
}
bool openLoginItemsExtensionsSettings() {
    return openSettingsPanel(kSettingsLinks[1]);
}
bool openFilesAndFoldersPrivacy() {
    return openSettingsPanel(kSettingsLinks[2]);
}
bool openScreenCapturePrivacy() {
    return openSettingsPanel(kSettingsLinks[3]);
}
bool openSharingExtensionsSettings() {
    return openSettingsPanel(kSettingsLinks[4]);
}
bool openFullDiskAccessPrivacy() {
    return openSettingsPanel(kSettingsLinks[5]);
}
// Entry 6: the "sound" panel on GNOME, or the kcm_pulseaudio module on KDE.
bool openMicrophonePrivacy() {
    return openSettingsPanel(kSettingsLinks[6]);
}
bool openCameraPrivacy() {
    return openSettingsPanel(kSettingsLinks[7]);
}
bool openSpeechRecognitionPrivacy() {
    return openSettingsPanel(kSettingsLinks[8]);
}

// A known settings link opens its panel and a web or mail address goes to openURL(). Everything
// else, the empty text included, ends at the general privacy panel instead of failing.
bool openSettingsURL(const QString& text) {
    if (const SettingsLink* link = settingsLinkOf(text))
        return openSettingsPanel(*link);
    // Strict parsing makes a malformed address invalid instead of repairing it.
    const QUrl url(text, QUrl::StrictMode);
    if (!text.isEmpty() && url.isValid() && isOpenableWebAddress(url))
        return openURL(text);
    return openSettingsPanel(*settingsLinkOf(QString::fromLatin1(kGeneralPrivacy)));
}

// Lets through http and https with a host, and mailto with something after the colon. A bare
// "mailto:", a file address or an application's own scheme is refused.
bool isOpenableWebAddress(const QUrl& url) {
    if (!url.isValid())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("mailto"))
        return !url.path().isEmpty();
    return (scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !url.host().isEmpty();
}

// A refused address is only printed, while one that fails to open is also shown to the person.
// True means the address was handed over; a failure can still be reported later, so the callback
// holds its own copy of the text.
bool openURL(const QString& text) {
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    if (!isOpenableWebAddress(url)) {
        print(QStringLiteral("Refused to open \"%1\": only web and mail addresses are opened.").arg(text));
        return false;
    }
    // Told when nothing on the desktop opens it, at once or when the opener
    // ends in failure.
    const auto tell = [text] { showError(URL::notOpenedText(text.trimmed())); };
    if (DesktopGate::open(url, QCoreApplication::instance(), tell))
        return true;
    tell();
    return false;
}

// The first argument is the program's own name, which the new process gets from the program path,
// so it is dropped.
bool relaunch() {
    return relaunch(QCoreApplication::applicationFilePath(), QCoreApplication::arguments().mid(1));
}

// The new process is started before this one quits, so a failed start leaves the application
// running. Both run side by side for a while, and true is returned before the quit has begun.
bool relaunch(const QString& program, const QStringList& arguments) {
    QCoreApplication* application = QCoreApplication::instance();
    if (!application)
        return false;
    if (!QProcess::startDetached(program, arguments)) {
        print(QStringLiteral("Relaunch failed: \"%1\" could not be started.").arg(program));
        return false;
    }
    // Quit through the event loop, so that windows close and everything the
    // application owns shuts down as on any other quit.
    QMetaObject::invokeMethod(application, &ProgramQuit::begin, Qt::QueuedConnection);
    return true;
}

bool launchApp(const QString& bundleIdentifier) {
    return launchEntry(desktopEntry(bundleIdentifier), {});
}

// Hands this program's own executable to the other application as the file to open.
bool openApp(const QString& bundleIdentifier) {
    return launchEntry(desktopEntry(bundleIdentifier), {QCoreApplication::applicationFilePath()});
}

QImage appIcon(const QString& bundleIdentifier) {
    return iconOfEntry(desktopEntry(bundleIdentifier));
}

QImage appIconNamed(const QString& name) {
    return iconOfEntry(desktopEntryNamed(name));
}

// A path that doesn't exist, a dangling link included, gives a null image. The 128 by 128 is an
// upper bound: an icon that has only smaller sizes comes back smaller.
QImage fileIcon(const QString& path) {
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists())
        return QImage();
    return QFileIconProvider().icon(info).pixmap(128, 128).toImage();
}

// The result has the base's size, and the badge is scaled to width by height. On a 100 by 80 base,
// a 20 by 20 badge with margin 5 starts at (75, 55) and ends at (95, 75).
QImage badgedImage(const QImage& base, const QImage& badge, double width, double height, double margin) {
    QImage result(base.size(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, which would show through wherever the base is
    // transparent.
    result.fill(Qt::transparent);
    QPainter painter(&result);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.drawImage(QRectF(QPointF(0, 0), QSizeF(base.size())), base);
    // The badge sits in the bottom-right corner, `margin` in from both edges.
    const QRectF target(base.width() - width - margin, base.height() - height - margin, width, height);
    painter.drawImage(target, badge, QRectF(badge.rect()));
    // The painter must let go of the image before it is handed out.
    painter.end();
    return result;
}

// Draws one line of text on a transparent image cut to its measure, in the palette's text colour.
// Needs a running QApplication for the font and the palette.
QImage textImage(const QString& text, double fontSize) {
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPixelSize(std::max(1, int(std::lround(fontSize))));
    const QFontMetricsF metrics(font);
    const QSizeF size = metrics.size(Qt::TextSingleLine, text);
    // Rounded up so that no fraction of a glyph is cut off: a width of 41.2 becomes 42. At least
    // one pixel each way, so the empty text still gives an image that can be painted on.
    QImage image(std::max(1, int(std::ceil(size.width()))), std::max(1, int(std::ceil(size.height()))),
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(QApplication::palette().color(QPalette::WindowText));
    // The point given to drawText() is the start of the baseline, so the text is moved down by the
    // ascent to begin at the top edge.
    painter.drawText(QPointF(0, metrics.ascent()), text);
    return image;
}

// Only an existing file is accepted, not a folder. The address is made absolute because the
// notification service is another process with its own working folder.
std::optional<QUrl> notificationAttachment(const QString& path) {
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isFile())
        return std::nullopt;
    return QUrl::fromLocalFile(info.absoluteFilePath());
}

// The arguments of the Notify call in their fixed order: application name, id to replace (0 for a
// new one), icon, title, body, actions, hints and timeout (-1 leaves it to the server). D-Bus
// checks types, so the explicit unsigned and signed 32-bit values must stay.
QVariantList notificationArguments(const QString& title, const QString& body,
                                   const std::optional<QString>& attachment) {
    QVariantMap hints;
    if (attachment) {
        // A missing attachment does not stop the notification; it goes out without the image and
        // the reason is printed.
        if (const auto image = notificationAttachment(*attachment))
            hints.insert(QStringLiteral("image-path"), image->toString(QUrl::FullyEncoded));
        else
            print(QStringLiteral("创建附件失败: ") + QStringLiteral("no file at %1").arg(*attachment));
    }
    return {QCoreApplication::applicationName(), quint32(0), QString(), title, body, QStringList(), hints, qint32(-1)};
}

// Returns without waiting for the service; success or failure is only printed, so the caller never
// learns of it.
void postNotification(const QString& title, bool subtitle, const QString& body, const QVariantMap& userInfo,
                      const std::optional<QString>& attachment) {
    Q_UNUSED(subtitle); // freedesktop notifications have no subtitle line
    Q_UNUSED(userInfo); // nothing here reads it back
    const QVariantList arguments = notificationArguments(title, body, attachment);
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        print(QStringLiteral("Notification not sent: no session bus."));
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("/org/freedesktop/Notifications"),
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("Notify"));
    call.setArguments(arguments);
    // The watcher frees itself once the reply is handled; the application as parent covers the
    // case that none comes before the end.
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), QCoreApplication::instance());
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher, [](QDBusPendingCallWatcher* finished) {
        if (finished->isError())
            print(finished->error().message());
        else
            print(QStringLiteral("🚀 send notification success"));
        finished->deleteLater();
    });
}

bool isVirtualMachine() {
    return VelkApp::isRunningInVirtualMachine();
}

int processorCount() {
    return QThread::idealThreadCount();
}

// No value means an earlier request is still recorded, even one that was not granted;
// allowDisplaySleep() must clear it before another can be made. Otherwise the value tells whether
// the request was granted.
std::optional<bool> preventDisplaySleep(const QString& reason) {
    DisplayAssertion& state = displayAssertion();
    if (state.kept)
        return std::nullopt;
    bool granted = false;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (bus.isConnected()) {
        QDBusMessage call = screenSaverCall(QStringLiteral("Inhibit"));
        call << QCoreApplication::applicationName() << reason;
        // Waits for the reply, at most 3 seconds, because the cookie in it is needed to release
        // the request later.
        const QDBusMessage reply = bus.call(call, QDBus::Block, 3000);
        if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()) {
            state.cookie = reply.arguments().first().toUInt();
            granted = true;
        }
    }
    // A refusal is recorded as well, so the next call returns no value instead of asking again.
    state.kept = granted;
    return granted;
}

// True means there was a request to clear, granted or not. Only a granted one has anything to
// release on the bus.
bool allowDisplaySleep() {
    DisplayAssertion& state = displayAssertion();
    if (!state.kept)
        return false;
    if (*state.kept) {
        QDBusMessage call = screenSaverCall(QStringLiteral("UnInhibit"));
        call << state.cookie;
        // Sent without waiting, as nothing in the reply is used.
        QDBusConnection::sessionBus().call(call, QDBus::NoBlock);
    }
    // Back to the unasked state, which lets preventDisplaySleep() ask again.
    state.kept.reset();
    state.cookie = 0;
    return true;
}

// Command is the shortcut modifier (Ctrl here), Option is Alt and Control is the
// Super/Meta key; keyboards here have no Function modifier.
QString modifierKeysText(Qt::KeyboardModifiers modifiers, int keyCode) {
    QString text = QStringLiteral("modified keys: ");
    if (modifiers & Qt::ControlModifier)
        text += QStringLiteral("Command ");
    if (modifiers & Qt::AltModifier)
        text += QStringLiteral("Option ");
    if (modifiers & Qt::MetaModifier)
        text += QStringLiteral("Control ");
    if (modifiers & Qt::ShiftModifier)
        text += QStringLiteral("Shift ");
    // Holds only when no modifier at all is set: the keypad modifier on its own adds neither a
    // name nor "None".
    if (modifiers == Qt::NoModifier)
        text += QStringLiteral("None");
    // Each modifier name brings its own trailing space, so Ctrl and Shift with code 65 give
    // "modified keys: Command Shift  keyCode: 65", with two spaces before keyCode.
    return text + QStringLiteral(" keyCode: ") + QString::number(keyCode);
}

// Prefers the platform's own key code and falls back to Qt's when the event carries none (0).
QString modifierKeysText(const QKeyEvent& event) {
    return modifierKeysText(event.modifiers(), int(event.nativeVirtualKey() ? event.nativeVirtualKey() : event.key()));
}

} // namespace MacOSKit
