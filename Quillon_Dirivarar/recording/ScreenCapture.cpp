// SPDX-License-Identifier: GPL-3.0-or-later
#include "recording/ScreenCapture.h"

#include "media/MediaInput.h"
#include "recording/ScreenLibraries.h"
#include "recording/SessionClock.h"
#include "shared/LogMan.h"
#include "texts/Texts.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavdevice/avdevice.h>
#include <libavformat/avformat.h>
#include <libavutil/dict.h>
}

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QScreen>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

namespace {

// The display name for the grabber's URL; a DISPLAY that is unset or empty falls back to ":0".
QString x11DisplayName() {
    const char* name = std::getenv("DISPLAY");
    return QString::fromLocal8Bit(name && *name ? name : ":0");
}

// One connection to the X server for the geometry questions of a capture.
class XConnection {
public:
    // Connects to the display named by the environment and finds the root window of its default
    // screen. On failure m_root stays 0, so usable() must be asked before anything else.
    XConnection() {
        int screen = 0;
        m_connection = xcb_connect(nullptr, &screen);
        // The server may refuse a connection for a moment just after a
        // grabbing client has left: a few more tries within a fifth of a second.
        for (int i = 0; i < 10 && xcb_connection_has_error(m_connection); ++i) {
            // xcb_connect() hands back an object even when it fails, and that object must be
            // disconnected too before the next try replaces it.
            xcb_disconnect(m_connection);
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            m_connection = xcb_connect(nullptr, &screen);
        }
        if (xcb_connection_has_error(m_connection))
            return;
        xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(m_connection));
        // The display name picks the screen: ":0.1" gives screen 1, so the iterator moves on once,
        // to the second root.
        for (int i = 0; it.rem && i < screen; ++i)
            xcb_screen_next(&it);
        if (it.rem)
            m_root = it.data->root;
    }
    ~XConnection() { xcb_disconnect(m_connection); }
    XConnection(const XConnection&) = delete;
    XConnection& operator=(const XConnection&) = delete;

    bool usable() const { return m_root != 0; }

    // The rectangle of a drawable on the screen (the root's own size for the
    // root); none when it is gone.
    std::optional<QRect> geometry(quint32 drawable) {
        // Waits for the server's answer. With no place given for the error, a window that is gone
        // simply yields null; a reply belongs to the caller and must be freed.
        xcb_get_geometry_reply_t* reply =
            xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, drawable), nullptr);
        if (!reply)
            return std::nullopt;
        QRect rect(reply->x, reply->y, reply->width, reply->height);
        std::free(reply);
        if (drawable == m_root)
            return rect;
        // A window's own x and y count from its parent, so a client inside a frame may report 4,24
        // while it stands at 504,324 on the screen. Translating its corner 0,0 to the root gives
        // the screen position; the size stays as it was.
        xcb_translate_coordinates_reply_t* moved = xcb_translate_coordinates_reply(
            m_connection, xcb_translate_coordinates(m_connection, drawable, m_root, 0, 0), nullptr);
        if (!moved)
            return std::nullopt;
        rect.moveTo(moved->dst_x, moved->dst_y);
        std::free(moved);
        return rect;
    }
    std::optional<QRect> rootGeometry() { return geometry(m_root); }
    // The top-level window holding a window: the window manager's frame
    // around a client it decorates, else the window itself.
    quint32 topLevel(quint32 window) {
        // Climbs from parent to parent until the next one up is the root: for a client in a frame
        // in the root, the second step returns the frame. The climb is limited to 16 steps, and a
        // window that vanishes on the way ends it with the last id reached.
        for (int depth = 0; depth < 16; ++depth) {
            xcb_query_tree_reply_t* tree =
                xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, window), nullptr);
            if (!tree)
                return window;
            const xcb_window_t parent = tree->parent;
            std::free(tree);
            if (parent == XCB_NONE || parent == m_root)
                return window;
            window = parent;
        }
        return window;
    }
    bool isViewable(quint32 window) {
        xcb_get_window_attributes_reply_t* reply =
            xcb_get_window_attributes_reply(m_connection, xcb_get_window_attributes(m_connection, window), nullptr);
        if (!reply)
            return false;
        // Viewable means that the window and all its ancestors are mapped; a mapped window inside
        // an unmapped one does not count.
        const bool viewable = reply->map_state == XCB_MAP_STATE_VIEWABLE;
        std::free(reply);
        return viewable;
    }

private:
    xcb_connection_t* m_connection = nullptr;
    // 0 is no window's id, so it stands for a connection that could not be used.
    xcb_window_t m_root = 0;
};

// A capture that cannot start, and says why.
class RefusedCapture : public CaptureSource {
public:
    explicit RefusedCapture(QString reason) : m_reason(std::move(reason)) {}
    std::optional<QString> start(CaptureSink&) override { return m_reason; }
    void stop() override {}

private:
    QString m_reason;
};

// Several captures started and stopped as one; each delivers on its own.
class CombinedCapture : public CaptureSource {
public:
    explicit CombinedCapture(std::vector<std::unique_ptr<CaptureSource>> parts) : m_parts(std::move(parts)) {}
    // The parts may already have been stopped by the owner or by a refused start(), so each part's
    // stop() has to bear being called again.
    ~CombinedCapture() override { stop(); }
    std::optional<QString> start(CaptureSink& sink) override {
        m_refused = false;
        for (size_t i = 0; i < m_parts.size(); ++i) {
            if (auto reason = m_parts[i]->start(sink)) {
                // Kept from the part that refused, so that permissionRefused() speaks of the same
                // refusal as the returned reason.
                m_refused = m_parts[i]->permissionRefused();
                // Only the parts started before are stopped: when the third refuses, the first two
                // are. The refusing part has to leave nothing running by itself.
                for (size_t j = 0; j < i; ++j)
                    m_parts[j]->stop();
                return reason;
            }
        }
        return std::nullopt;
    }
    void stop() override {
        for (auto& part : m_parts)
            part->stop();
    }
    bool permissionRefused() const override { return m_refused; }

private:
    std::vector<std::unique_ptr<CaptureSource>> m_parts;
    bool m_refused = false;
};

} // namespace

// Finds the screen by its name first and by its number only when no name matches, then gives its
// rectangle scaled by the device pixel ratio, since the grabber counts in the X server's pixels.
// None when the screen is not found.
std::optional<QRect> captureDisplayGeometry(const CaptureDisplay& display) {
    const QList<QScreen*> screens = QGuiApplication::screens();
    QScreen* found = nullptr;
    for (QScreen* screen : screens)
        if (!display.name.isEmpty() && screen->name() == display.name)
            found = screen;
    // Displays are numbered from 1 in the order the system lists its screens.
    if (!found && display.displayID >= 1 && display.displayID <= screens.size())
        found = screens[int(display.displayID - 1)];
    if (!found)
        return std::nullopt;
    const QRect logical = found->geometry();
    const double ratio = found->devicePixelRatio();
    // A logical size of 1280x720 at a ratio of 1.5 becomes 1920x1080; fractions are cut off.
    return QRect(int(logical.x() * ratio), int(logical.y() * ratio), int(logical.width() * ratio),
                 int(logical.height() * ratio));
}

// The state shared by the owner and the grab thread. open() fills it before the thread starts and
// stop() closes the input after the thread has ended, so only `stopping` is written while both run
// and needs to be atomic.
struct X11ScreenGrab::Grabber {
    ScreenGrabTarget target;
    // Held by reference and read for every frame, so the clock must outlive the grab.
    SessionClock& clock;
    AVFormatContext* input = nullptr;
    int width = 0;
    int height = 0;
    // The frame's size when the grab was opened; targetGone() compares the present size with it.
    QSize windowSize;
    // What is grabbed of a window: its frame with the decorations, the
    // rectangle the window list gives and the video size is made from.
    quint32 grabbed = 0;
    std::atomic<bool> stopping{false};
    std::thread thread;

    Grabber(ScreenGrabTarget t, SessionClock& c) : target(std::move(t)), clock(c) {}
    ~Grabber() {
        if (input)
            avformat_close_input(&input);
    }

    std::optional<QString> open();
    void run(CaptureSink& sink);
    std::optional<QString> targetGone(XConnection& x);
};

// Checks the target first, so that a closed window or a missing display gets its own message and
// not libav's, then opens the x11grab device and checks its pixel format. Once options are set,
// each way out has to free the dictionary.
std::optional<QString> X11ScreenGrab::Grabber::open() {
    XConnection x;
    if (!x.usable())
        return Texts::textTheScreenCannotBeRecorded1().arg(QStringLiteral("no X11 display"));
    const std::optional<QRect> root = x.rootGeometry();
    QString url = x11DisplayName();
    AVDictionary* options = nullptr;
    av_dict_set(&options, "framerate", QByteArray::number(target.frameRate).constData(), 0);
    av_dict_set(&options, "draw_mouse", target.drawMouse ? "1" : "0", 0);
    if (target.windowID) {
        // The window is asked for before the climb because topLevel() returns the id it was given
        // when the window does not exist.
        grabbed = x.geometry(quint32(*target.windowID)) ? x.topLevel(quint32(*target.windowID)) : 0;
        const std::optional<QRect> frame = grabbed ? x.geometry(grabbed) : std::nullopt;
        if (!frame) {
            av_dict_free(&options);
            return Texts::textTheRecordedWindowWasClosed();
        }
        if (frame->width() < 2 || frame->height() < 2) {
            av_dict_free(&options);
            return Texts::textTheWindowToRecordHasNoSize();
        }
        // A window partly off the screen passes; only one with no pixel on it is refused. Without
        // the root's size the test is skipped.
        if (root && !root->intersects(*frame)) {
            av_dict_free(&options);
            return Texts::textTheWindowToRecordLiesOutsideTheScreen();
        }
        // A minimised (unmapped) window has no picture to grab.
        if (!x.isViewable(quint32(*target.windowID))) {
            av_dict_free(&options);
            return Texts::textTheRecordedWindowWasClosed();
        }
        windowSize = frame->size();
        av_dict_set(&options, "window_id", QByteArray::number(grabbed).constData(), 0);
    } else {
        // A display's region must lie wholly on the root, unlike a window, which needs only to
        // touch it.
        if (target.region.width() < 2 || target.region.height() < 2 || (root && !root->contains(target.region))) {
            av_dict_free(&options);
            return Texts::textTheRecordedDisplayIsNoLongerConnected();
        }
        // The offset goes into the URL: a display to the right of a 1920 pixel wide one is
        // ":0+1920,0".
        url += QStringLiteral("+%1,%2").arg(target.region.x()).arg(target.region.y());
        av_dict_set(&options, "video_size",
                    QStringLiteral("%1x%2").arg(target.region.width()).arg(target.region.height()).toUtf8().constData(),
                    0);
    }
    if (const QString missing = screenLibrariesError(); !missing.isEmpty()) {
        av_dict_free(&options);
        return Texts::textTheScreenCannotBeRecorded1().arg(missing);
    }
    // libavdevice's formats can be found by name only after registration; this does it once for
    // the process, whichever capture comes first.
    static std::once_flag registered;
    std::call_once(registered, [] { avdevice_register_all(); });
    const AVInputFormat* grabber = av_find_input_format("x11grab");
    if (!grabber) {
        av_dict_free(&options);
        return Texts::textTheScreenCannotBeRecorded1().arg(QStringLiteral("no X11 grabber in libavdevice"));
    }
    const QByteArray utf8 = url.toUtf8();
    // Opening takes the options it knows out of the dictionary and may leave others in it, so it
    // is freed whether the call succeeded or not.
    const int status = avformat_open_input(&input, utf8.constData(), grabber, &options);
    av_dict_free(&options);
    if (status < 0) {
        input = nullptr;
        return Texts::textTheScreenCannotBeRecorded1().arg(libavErrorText(status));
    }
    const AVCodecParameters* video = input->nb_streams > 0 ? input->streams[0]->codecpar : nullptr;
    // run() copies the pixels unconverted into a Format_RGB32 image, which fits only these two
    // layouts of four bytes a pixel.
    if (!video || (video->format != AV_PIX_FMT_BGR0 && video->format != AV_PIX_FMT_BGRA)) {
        avformat_close_input(&input);
        return Texts::textTheScreenCannotBeRecorded1().arg(QStringLiteral("the screen's colour depth is not 24 bits"));
    }
    width = video->width;
    height = video->height;
    LogMan::app().info(QStringLiteral("the screen capture grabs %1x%2 pixels of %3").arg(width).arg(height).arg(url));
    return std::nullopt;
}

// Tells why the grab cannot go on, or nothing while the target is as it was when opened. It is
// asked between frames and again when a read fails.
std::optional<QString> X11ScreenGrab::Grabber::targetGone(XConnection& x) {
    if (target.windowID) {
        const std::optional<QRect> frame = x.geometry(grabbed);
        // The frame and the client are separate windows when the window is decorated, so both must
        // still exist, and the client must be shown.
        if (!frame || !x.geometry(quint32(*target.windowID)) || !x.isViewable(quint32(*target.windowID)))
            return Texts::textTheRecordedWindowWasClosed();
        // The video size was fixed at opening, so any resize ends the grab: 800x600 to 800x601 is
        // enough. Moving the window is no change here.
        if (frame->size() != windowSize)
            return Texts::textTheRecordedWindowChangedItsSize();
        return std::nullopt;
    }
    const std::optional<QRect> root = x.rootGeometry();
    // Here a root that gives no answer counts as gone, while open() lets it pass.
    if (!root || !root->contains(target.region))
        return Texts::textTheRecordedDisplayIsNoLongerConnected();
    return std::nullopt;
}

// The grab thread's loop. It ends on stop(), on a target that is gone or on a failed read; only
// the last two call captureStopped(), and at most once.
void X11ScreenGrab::Grabber::run(CaptureSink& sink) {
    // The thread's own connection, as the one in open() ended with that call. If it cannot be
    // used, the target checks are skipped and the grab goes on.
    XConnection x;
    AVPacket* packet = av_packet_alloc();
    auto lastCheck = std::chrono::steady_clock::now();
    while (!stopping.load()) {
        const auto now = std::chrono::steady_clock::now();
        // The check costs several round trips to the server, so it is not made for every frame: at
        // 30 frames a second, about one in fifteen.
        if (now - lastCheck > std::chrono::milliseconds(500)) {
            lastCheck = now;
            if (auto reason = x.usable() ? targetGone(x) : std::nullopt) {
                sink.captureStopped(*reason);
                break;
            }
        }
        const int status = av_read_frame(input, packet);
        // The read waits for the next frame's time, and stop() may come during that wait. Looking
        // again keeps a frame or an error that arrives after it from reaching the sink.
        if (stopping.load()) {
            av_packet_unref(packet);
            break;
        }
        if (status < 0) {
            // A window that went away ends the grab; tell it as such.
            std::optional<QString> reason = x.usable() ? targetGone(x) : std::nullopt;
            sink.captureStopped(reason.value_or(Texts::textTheScreenCannotBeRecorded1().arg(libavErrorText(status))));
            break;
        }
        // Stamped with the session clock when the read returns, not with the packet's own time, so
        // that the picture lies on the same clock the factory gives the sound captures.
        const double time = clock.now();
        // The bytes in a row are worked out from the packet: 8294400 bytes over 1080 rows are
        // 7680, just 1920 pixels of 4 bytes. A packet too short for the width is left out.
        const int stride = height > 0 ? packet->size / height : 0;
        if (stride >= width * 4) {
            // Each frame gets its own image, since the packet's bytes are released below while the
            // sink shares ownership of the image.
            auto image = std::make_shared<QImage>(width, height, QImage::Format_RGB32);
            // Copied row by row, because the packet's rows may be longer than the image's.
            for (int y = 0; y < height; ++y)
                std::memcpy(image->scanLine(y), packet->data + qsizetype(y) * stride, size_t(width) * 4);
            sink.capturedVideo(CapturedVideo{std::move(image), time});
        }
        av_packet_unref(packet);
    }
    av_packet_free(&packet);
}

X11ScreenGrab::X11ScreenGrab(ScreenGrabTarget target, SessionClock& clock)
    : m_grabber(std::make_unique<Grabber>(std::move(target), clock)) {}

// The thread uses the grabber through a plain pointer and must have ended before the grabber is
// destroyed.
X11ScreenGrab::~X11ScreenGrab() {
    stop();
}

std::optional<QString> X11ScreenGrab::start(CaptureSink& sink) {
    if (auto reason = m_grabber->open())
        return reason;
    Grabber* grabber = m_grabber.get();
    // The thread keeps a reference to the sink, so the sink must live until stop() has returned.
    grabber->thread = std::thread([grabber, &sink] { grabber->run(sink); });
    return std::nullopt;
}

void X11ScreenGrab::stop() {
    if (!m_grabber)
        return;
    // The order matters: the flag ends the loop, the join waits for a read still under way, and
    // only then may the input be closed. The call must come from another thread than the grab's,
    // which cannot join itself. A second call finds nothing left to do.
    m_grabber->stopping = true;
    if (m_grabber->thread.joinable())
        m_grabber->thread.join();
    if (m_grabber->input)
        avformat_close_input(&m_grabber->input);
}

ScreenCaptureFactory::ScreenCaptureFactory(CaptureSourceFactory& audio, DisplayGeometry geometry)
    : m_audio(audio), m_geometry(std::move(geometry)) {}

// The function is asked anew for each video request; until one is set, the screen is grabbed
// through X11.
void ScreenCaptureFactory::setScreenSharing(std::function<bool()> throughPortal, ScreenCastCapture::Options options) {
    m_throughPortal = std::move(throughPortal);
    m_portalOptions = std::move(options);
}

// Passes sound-only requests on to the audio factory. For a screen recording it gathers the
// picture, the programs' sound and the microphone into one capture. The picture comes first, so
// that when it refuses to start, no sound capture has been started.
std::unique_ptr<CaptureSource> ScreenCaptureFactory::makeCapture(const CaptureRequest& request, SessionClock& clock) {
    if (request.source != RecordSource::app)
        return m_audio.makeCapture(request, clock);
    m_refusal.reset();
    std::vector<std::unique_ptr<CaptureSource>> parts;
    const bool throughPortal = request.video && m_throughPortal && m_throughPortal();
    if (request.video)
        LogMan::app().info(throughPortal
                               ? QStringLiteral("the screen is recorded through the desktop's screen-sharing service")
                               : QStringLiteral("the screen is recorded through X11"));
    if (throughPortal) {
        parts.push_back(std::make_unique<ScreenCastCapture>(request, clock, m_portalOptions));
    } else if (request.video) {
        ScreenGrabTarget target;
        target.drawMouse = request.drawMouse;
        // A window wins over a display when the request names both.
        if (request.window) {
            target.windowID = request.window->windowID;
        } else if (request.display) {
            // Logged once for the life of this factory, not for every recording.
            if (request.app && !m_toldWholeDisplay) {
                m_toldWholeDisplay = true;
                LogMan::app().info(QStringLiteral(
                    "X11 cannot record a display with only some programs or without some: the whole display is "
                    "recorded"));
            }
            const std::optional<QRect> region = m_geometry(*request.display);
            if (!region) {
                m_refusal = Texts::textTheRecordedDisplayIsNoLongerConnected();
                // A capture that refuses, not null, so that the reason reaches the caller through
                // start() like any other failure.
                return std::make_unique<RefusedCapture>(*m_refusal);
            }
            target.region = *region;
        } else {
            m_refusal = Texts::textPleaseSelectScreenWhenRecor();
            return std::make_unique<RefusedCapture>(*m_refusal);
        }
        parts.push_back(std::make_unique<X11ScreenGrab>(target, clock));
    }
    // The sound of every program but this one.
    CaptureRequest programs;
    programs.source = RecordSource::pureAudioApp;
    // Missing sound does not end the recording; the other parts are still captured.
    if (auto sound = m_audio.makeCapture(programs, clock))
        parts.push_back(std::move(sound));
    else
        LogMan::app().warning(QStringLiteral("the programs' sound cannot be captured: the recording has none"));
    if (request.microphone) {
        CaptureRequest mic;
        mic.source = RecordSource::mic;
        mic.microphone = true;
        mic.mic = request.mic;
        if (auto capture = m_audio.makeCapture(mic, clock))
            parts.push_back(std::move(capture));
    }
    // Reached with nothing only when no video was asked for and no sound capture could be made.
    if (parts.empty())
        return nullptr;
    return std::make_unique<CombinedCapture>(std::move(parts));
}
