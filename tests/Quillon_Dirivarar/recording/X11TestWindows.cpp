// SPDX-License-Identifier: GPL-3.0-or-later
// Another program's windows on an X server, for the capture-target tests.
// Each argument is one window, "WIDTHxHEIGHT:FLAGS:TITLE", where FLAGS is a
// comma list of "nopid" (no _NET_WM_PID), "notitle" (no name at all) and
// "dock" (a dock's window type). Every window has the class "QuillonNotes".
// Prints "ready" once all are mapped, and ends with the X server.
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

namespace {

// Resolves one atom name with a blocking round trip to the server. The 0 passed as only_if_exists
// makes the server create a name it does not know yet, so XCB_NONE comes back only when the
// request itself fails.
xcb_atom_t atom(xcb_connection_t* c, const char* name) {
    xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(strlen(name)), name), nullptr);
    const xcb_atom_t a = r ? r->atom : XCB_NONE;
    // An xcb reply is allocated with malloc and belongs to the caller; free also accepts the null
    // of a failed request.
    std::free(r);
    return a;
}

} // namespace

int main(int argc, char** argv) {
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "no X server\n");
        return 1;
    }
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const xcb_atom_t netName = atom(c, "_NET_WM_NAME"), utf8 = atom(c, "UTF8_STRING");
    const xcb_atom_t netPid = atom(c, "_NET_WM_PID");
    const xcb_atom_t type = atom(c, "_NET_WM_WINDOW_TYPE"), dock = atom(c, "_NET_WM_WINDOW_TYPE_DOCK");
    // WM_CLASS holds the instance name and then the class name, each ended by a NUL. The sizeof
    // used below counts both NULs: 13 + 13 = 26 bytes.
    const char wmClass[] = "quillonnotes\0QuillonNotes";
    int x = 10;
    for (int i = 1; i < argc; ++i) {
        const std::string spec = argv[i];
        // Only the first two colons separate fields, so "500x400:dock:A:B" has the title "A:B".
        // Both colons are needed even without flags, as in "500x400::Notes".
        const size_t colon1 = spec.find(':'), colon2 = spec.find(':', colon1 + 1);
        const std::string size = spec.substr(0, colon1), flags = spec.substr(colon1 + 1, colon2 - colon1 - 1);
        const std::string title = spec.substr(colon2 + 1);
        // atoi stops at the "x", so "500x400" gives the width 500; the height is read from the
        // character after the "x".
        const uint16_t w = uint16_t(std::atoi(size.c_str())),
                       h = uint16_t(std::atoi(size.c_str() + size.find('x') + 1));
        const xcb_window_t win = xcb_generate_id(c);
        const uint32_t values[] = {screen->white_pixel};
        xcb_create_window(c, XCB_COPY_FROM_PARENT, win, screen->root, int16_t(x), 10, w, h, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, XCB_CW_BACK_PIXEL, values);
        x += 40;
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, win, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 8, sizeof(wmClass),
                            wmClass);
        if (flags.find("notitle") == std::string::npos) {
            xcb_change_property(c, XCB_PROP_MODE_REPLACE, win, netName, utf8, 8, uint32_t(title.size()), title.data());
            xcb_change_property(c, XCB_PROP_MODE_REPLACE, win, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                                uint32_t(title.size()), title.data());
        }
        if (flags.find("nopid") == std::string::npos) {
            const uint32_t pid = uint32_t(getpid());
            xcb_change_property(c, XCB_PROP_MODE_REPLACE, win, netPid, XCB_ATOM_CARDINAL, 32, 1, &pid);
        }
        if (flags.find("dock") != std::string::npos)
            xcb_change_property(c, XCB_PROP_MODE_REPLACE, win, type, XCB_ATOM_ATOM, 32, 1, &dock);
        xcb_map_window(c, win);
    }
    xcb_flush(c);
    // The server answers one connection's requests in order, so this reply proves that every
    // create and map above was handled before "ready" is printed.
    xcb_get_input_focus_reply_t* sync = xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr);
    std::free(sync);
    std::printf("ready\n");
    // Output to a pipe is held back in a buffer, and a test waiting for the line would not see it
    // without the flush.
    std::fflush(stdout);
    // The wait returns null once the connection breaks. Until then the loop keeps the process
    // connected, since the windows go when their client leaves.
    while (xcb_generic_event_t* event = xcb_wait_for_event(c))
        std::free(event);
    xcb_disconnect(c);
    return 0;
}
