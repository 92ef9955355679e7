// SPDX-License-Identifier: GPL-3.0-or-later
// The GIO and GObject functions of the installed programs' desktop entries
// (DesktopApps.cpp), each forwarding to libgio, opened the first time the
// recording's program picker or its Open button needs the entries. GIO brings
// libmount, libblkid, libselinux, libffi and GObject with it, which every
// launch would otherwise map and bind. Without it the index is empty, no
// entry is found, and a start names the missing file (gioLibraryError()).
// The forwarders are hidden from the dynamic symbol table, so that the
// library's own calls never land here.
// GIO's headers name struct members "signals": they come before Qt's, and
// declare the forwarders hidden.
#pragma GCC visibility push(hidden)
#include <gio/gdesktopappinfo.h>
#include <gio/gio.h>
#pragma GCC visibility pop

#include "platform/dynlib/LazyLibrary.h"
#include "recording/GioLibrary.h"

#pragma GCC visibility push(hidden)

namespace {

LazyLibrary& gioLibrary() {
    // GObject's functions are found through libgio, which depends on it.
    static LazyLibrary library({QStringLiteral("libgio-2.0.so.0")});
    return library;
}

} // namespace

QString gioLibraryError() {
    return gioLibrary().errorString();
}

#define GIO(R, name, params, args) QUILLON_LAZY_FORWARD(gioLibrary(), 0, R, name, params, args)

extern "C" {
// GObject
GIO(void, g_object_unref, (gpointer object), (object))
GIO(GTypeInstance*, g_type_check_instance_cast, (GTypeInstance * instance, GType iface_type), (instance, iface_type))
GIO(gboolean, g_type_check_instance_is_a, (GTypeInstance * instance, GType iface_type), (instance, iface_type))

// The installed programs' entries
GIO(GType, g_app_info_get_type, (void), ())
GIO(GList*, g_app_info_get_all, (void), ())
GIO(const char*, g_app_info_get_id, (GAppInfo * appinfo), (appinfo))
GIO(const char*, g_app_info_get_name, (GAppInfo * appinfo), (appinfo))
GIO(const char*, g_app_info_get_executable, (GAppInfo * appinfo), (appinfo))
GIO(gboolean, g_app_info_launch, (GAppInfo * appinfo, GList* files, GAppLaunchContext* context, GError** error),
    (appinfo, files, context, error))
GIO(GType, g_desktop_app_info_get_type, (void), ())
GIO(GDesktopAppInfo*, g_desktop_app_info_new, (const char* desktop_id), (desktop_id))
GIO(const char*, g_desktop_app_info_get_startup_wm_class, (GDesktopAppInfo * info), (info))
}
#pragma GCC visibility pop
