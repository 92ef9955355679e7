// SPDX-License-Identifier: GPL-3.0-or-later
// GIO's headers name struct members "signals": they come before Qt's.
#include <gio/gdesktopappinfo.h>
#include <gio/gio.h>

#include "recording/DesktopApps.h"
#include "recording/GioLibrary.h"
#include "texts/Texts.h"

#include <QFileInfo>

namespace {

// Reads the installed programs' desktop entries through GIO and starts them. load() copies the
// entries' texts into Qt strings, and match() then searches that list without asking GIO again,
// while hasDesktopApp() and launchDesktopApp() look the entry up anew by its id. Ids travel
// without ".desktop": the suffix is cut when reading and put back for a lookup.
QString fromUtf8(const char* text) {
    return text ? QString::fromUtf8(text) : QString();
}

QString withoutSuffix(const QString& id) {
    return id.endsWith(QLatin1String(".desktop")) ? id.chopped(8) : id;
}

// A slash would make the id a path, and a zero character would end the C string early, so that a
// shorter id was looked up.
bool isEntryId(const QString& id) {
    return !id.isEmpty() && !id.contains(QLatin1Char('/')) && !id.contains(QChar(0));
}

// The caller owns the returned reference and must release it with g_object_unref(); null means no
// such entry.
GDesktopAppInfo* entryOf(const QString& id) {
    if (!isEntryId(id))
        return nullptr;
    return g_desktop_app_info_new((id + QStringLiteral(".desktop")).toUtf8().constData());
}

} // namespace

DesktopAppIndex DesktopAppIndex::load() {
    QList<DesktopApp> apps;
    GList* all = g_app_info_get_all();
    for (GList* it = all; it; it = it->next) {
        auto* info = static_cast<GAppInfo*>(it->data);
        if (!G_IS_DESKTOP_APP_INFO(info))
            continue;
        DesktopApp app;
        app.id = withoutSuffix(fromUtf8(g_app_info_get_id(info)));
        app.name = fromUtf8(g_app_info_get_name(info));
        app.startupWMClass = fromUtf8(g_desktop_app_info_get_startup_wm_class(G_DESKTOP_APP_INFO(info)));
        // Only the file name is kept, "/usr/bin/notes" becoming "notes", so match() needs the
        // window's binary without its folder.
        app.executable = QFileInfo(fromUtf8(g_app_info_get_executable(info))).fileName();
        if (!app.id.isEmpty())
            apps.append(app);
    }
    // Frees the list and its references; the texts were copied above.
    g_list_free_full(all, g_object_unref);
    return DesktopAppIndex(std::move(apps));
}

std::optional<DesktopApp> DesktopAppIndex::match(const QString& wmInstance, const QString& wmClass,
                                                 const QString& binary) const {
    // The whole list is searched by class before any executable is compared, so a class match far
    // down beats an executable match at the top.
    for (const DesktopApp& app : m_apps) {
        if (app.startupWMClass.isEmpty())
            continue;
        if ((!wmClass.isEmpty() && app.startupWMClass.compare(wmClass, Qt::CaseInsensitive) == 0) ||
            (!wmInstance.isEmpty() && app.startupWMClass.compare(wmInstance, Qt::CaseInsensitive) == 0))
            return app;
    }
    // Here case counts, and the first of several entries starting the same program wins.
    if (!binary.isEmpty())
        for (const DesktopApp& app : m_apps)
            if (app.executable == binary)
                return app;
    return std::nullopt;
}

bool hasDesktopApp(const QString& id) {
    GDesktopAppInfo* info = entryOf(id);
    if (!info)
        return false;
    g_object_unref(info);
    return true;
}

std::optional<QString> launchDesktopApp(const QString& id) {
    // GIO is opened here the first time: without it no entry can be read.
    if (QString missing = gioLibraryError(); !missing.isEmpty())
        return missing;
    GDesktopAppInfo* info = entryOf(id);
    if (!info)
        return Texts::textNoInstalledProgramHasTheEntry1().arg(id);
    GError* error = nullptr;
    const gboolean started = g_app_info_launch(G_APP_INFO(info), nullptr, nullptr, &error);
    g_object_unref(info);
    if (started)
        return std::nullopt;
    // The message is copied before g_error_free() releases it.
    QString reason = error ? QString::fromUtf8(error->message) : QString();
    if (error)
        g_error_free(error);
    return reason.isEmpty() ? QStringLiteral("\"%1\" could not be started.").arg(id) : reason;
}
