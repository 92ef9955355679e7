// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/views/VideoView.h"

#include "player/MPreference.h"
#include "player/MpvNames.h"
#include "player/PlayerConsole.h"
#include "player/PlayerCore.h"
#include "player/views/SharedOpenGL.h"

#include "platform/settings/SettingsStore.h"

#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QScreen>

#include <mpv/render_gl.h>

// Hosts mpv's OpenGL rendering inside a Qt widget and carries frames from mpv's callback to the
// screen. An update notice is queued to the GUI thread, where maybeUpdate() either asks for a
// repaint, which ends in paintGL(), or discards the frame. The render context is held by the
// player core but lives in this widget's OpenGL context, so initializeGL() creates it and
// freeRenderContext() releases it, keeping the track name in between. Callers must expect mpv() to
// be null after uninit() or once the core is gone; uninit() cannot be undone.
VideoView::VideoView(PlayerCore& player, QWidget* parent) : QOpenGLWidget(parent), m_player(&player) {
    // Before any window composes this view: its context joins the shared one.
    SharedOpenGL::prepare();
    setMinimumSize(16, 16);
    m_displayIdleTimer.setSingleShot(true);
    m_displayIdleTimer.setInterval(3000);
    connect(&m_displayIdleTimer, &QTimer::timeout, this, &VideoView::stopDisplayLink);
    connect(this, &QOpenGLWidget::frameSwapped, this, [this] {
        if (m_linkRunning && mpv() && mpv()->renderContext())
            mpv_render_context_report_swap(mpv()->renderContext());
    });
}

VideoView::~VideoView() {
    uninit();
    // The base class destroys the context after this object is gone.
    if (context())
        disconnect(context(), nullptr, this, nullptr);
    // The core may already point to another view, so its pointer is cleared only while it still
    // names this one.
    if (m_player && m_player->mainVideoView == this)
        m_player->mainVideoView = nullptr;
}

MPVController* VideoView::mpv() const {
    return m_uninited || !m_player ? nullptr : &m_player->mpv();
}

// mpv looks up its OpenGL functions through this while the render context is being created, so the
// widget's context must be current by then; with none current every lookup gives null.
void* VideoView::getProcAddress(void*, const char* name) {
    QOpenGLContext* context = QOpenGLContext::currentContext();
    return context ? reinterpret_cast<void*>(context->getProcAddress(QByteArray(name))) : nullptr;
}

// mpv forbids calling its render API from inside this callback, so the work is only queued.
// m_blocked is atomic because uninit() sets it on the GUI thread while an mpv thread may be
// reading it here.
void VideoView::onMpvUpdate(void* context) {
    auto* view = static_cast<VideoView*>(context);
    if (view->m_blocked.load())
        return;
    QMetaObject::invokeMethod(view, &VideoView::maybeUpdate, Qt::QueuedConnection);
}

bool VideoView::hasRenderContext() const {
    return mpv() && mpv()->renderContext();
}

void VideoView::linkThen(std::function<void()> whenLinked) {
    if (hasRenderContext()) {
        whenLinked();
        return;
    }
    m_whenLinked.push_back(std::move(whenLinked));
    // Already initialised (a view that was shown before): link now.
    if (context() && context()->isValid() && !m_uninited) {
        // Qt makes the context current before its own call to initializeGL(); a direct call has to
        // do that itself.
        makeCurrent();
        initializeGL();
        doneCurrent();
    }
}

void VideoView::initializeGL() {
    if (m_uninited)
        return;
    // linkThen() can run this again for the same context, and the unique connection keeps the slot
    // from being attached twice. A new context after a move gets its own connection.
    connect(context(), &QOpenGLContext::aboutToBeDestroyed, this, &VideoView::freeRenderContext, Qt::UniqueConnection);
    if (!m_player)
        return;
    MPVController& mpv = m_player->mpv();
    if (!mpv.renderContext()) {
        if (!mpv.handle() || !mpv.mpvInitRendering(&VideoView::getProcAddress, nullptr))
            return;
        mpv_render_context_set_update_callback(mpv.renderContext(), &VideoView::onMpvUpdate, this);
        if (m_hadRenderContext)
            reattachVideo(mpv);
        m_hadRenderContext = true;
    }
    // The list is moved to a local first because a callback may reach uninit(), which clears
    // m_whenLinked and would otherwise break the loop.
    auto pending = std::move(m_whenLinked);
    m_whenLinked.clear();
    for (auto& run : pending)
        run();
}

void VideoView::reattachVideo(MPVController& mpv) {
    // Freeing the old render context took mpv's video output with it (with
    // the application's shared contexts that no longer happens on a move);
    // choosing the track again builds the output anew and, paused or not,
    // decodes the frame at the current position again.
    const QString track = std::exchange(m_trackBeforeFree, {});
    if (!mpv.fileLoaded || track.isEmpty() || track == QLatin1String("no"))
        return;
    // Writing the same track again would be no change for mpv, so it is deselected first: for
    // track "1" the writes are "no", then "1".
    mpv.setString(MpvName::vid, QStringLiteral("no"));
    mpv.setString(MpvName::vid, track);
}

// Tests m_player directly instead of mpv(), because uninit() has already set m_uninited when it
// calls here and mpv() would return null, leaving the context unfreed.
void VideoView::freeRenderContext() {
    if (!m_player || !m_player->mpv().renderContext())
        return;
    // Read before freeing, since losing the video output can change the selected track. The OpenGL
    // context is then made current because mpv deletes its own OpenGL objects.
    m_trackBeforeFree = m_player->mpv().getString(MpvName::vid).value_or(QString());
    makeCurrent();
    m_player->mpv().freeRendering();
    doneCurrent();
}

void VideoView::maybeUpdate() {
    mpv_render_context* render = mpv() ? mpv()->renderContext() : nullptr;
    if (!render)
        return;
    if (!(mpv_render_context_update(render) & MPV_RENDER_UPDATE_FRAME))
        return;
    if (isVisible())
        update();
    else
        dropFrame();
}

// Takes the pending frame from mpv without drawing it. Left unconsumed, it could hold up mpv's
// video timing while the widget is hidden.
void VideoView::dropFrame() {
    mpv_render_context* render = mpv() ? mpv()->renderContext() : nullptr;
    if (!render || !context())
        return;
    makeCurrent();
    int skip = 1;
    mpv_render_param params[] = {{MPV_RENDER_PARAM_SKIP_RENDERING, &skip}, {MPV_RENDER_PARAM_INVALID, nullptr}};
    mpv_render_context_render(render, params);
    doneCurrent();
}

void VideoView::paintGL() {
    QOpenGLFunctions* gl = context()->functions();
    mpv_render_context* render = mpv() ? mpv()->renderContext() : nullptr;
    if (!render) {
        gl->glClearColor(0, 0, 0, 1);
        gl->glClear(GL_COLOR_BUFFER_BIT);
        return;
    }
    // Qt's widget size is in logical pixels, the framebuffer's in physical ones: a width of 640 at
    // a ratio of 1.5 renders 960 pixels wide.
    const qreal ratio = devicePixelRatioF();
    mpv_opengl_fbo fbo{int(defaultFramebufferObject()), int(width() * ratio), int(height() * ratio), 0};
    // OpenGL counts framebuffer rows from the bottom, so without the flip the picture would be
    // upside down.
    int flipY = 1;
    mpv_render_param params[] = {
        {MPV_RENDER_PARAM_OPENGL_FBO, &fbo}, {MPV_RENDER_PARAM_FLIP_Y, &flipY}, {MPV_RENDER_PARAM_INVALID, nullptr}};
    mpv_render_context_render(render, params);
    m_forceRender = false;
    if (mpv()->fileLoaded) {
        ++m_renderedFrames;
        emit frameRendered();
    }
}

void VideoView::drawForced() {
    m_forceRender = true;
    update();
}

void VideoView::startDisplayLink() {
    if (m_linkRunning)
        return;
    updateDisplayLink();
    m_linkRunning = true;
}

void VideoView::stopDisplayLink() {
    m_linkRunning = false;
}

// Starting a running timer begins its 3 seconds anew: calls at 0 and 2 seconds stop the link at 5.
void VideoView::scheduleDisplayLinkStop() {
    m_displayIdleTimer.start();
}

void VideoView::invalidateDisplayIdleTimer() {
    m_displayIdleTimer.stop();
}

void VideoView::updateDisplayLink() {
    QScreen* display = screen();
    if (!display)
        return;
    const double rate = display->refreshRate() > 0 ? display->refreshRate() : 60;
    if (m_displayRate == rate)
        return;
    m_displayRate = rate;
    if (mpv())
        mpv()->setDouble(MpvName::overrideDisplayFps, rate);
    refreshEdrMode();
}

void VideoView::refreshEdrMode() {
    // m_displayRate is an optional, so this asks whether a rate was ever set, not whether it is
    // zero.
    if (!mpv() || !mpv()->fileLoaded || !m_displayRate)
        return;
    if (screen())
        PlayerConsole::print(QStringLiteral("Refreshing HDR for @ display") + screen()->name());
    // requestEdrMode() returns false on every path, so the standard colour setup below always
    // follows.
    if (!requestEdrMode())
        setICCProfile();
}

bool VideoView::requestEdrMode() {
    if (!mpv())
        return false;
    const auto primaries = mpv()->getString(MpvName::videoParamsPrimaries);
    const auto gamma = mpv()->getString(MpvName::videoParamsGamma);
    if (!primaries || !gamma) {
        PlayerConsole::print(QStringLiteral("HDR primaries and gamma not available"));
        return false;
    }
    if (*primaries == QLatin1String("bt.709"))
        return false;
    if (*primaries != QLatin1String("display-p3") && *primaries != QLatin1String("bt.2020")) {
        PlayerConsole::print(
            QStringLiteral("Unknown HDR color space information gamma=%1 primaries=%2").arg(*gamma, *primaries));
        return false;
    }
    PlayerConsole::print(QStringLiteral("HDR video was found but the display does not support EDR mode"));
    return false;
}

void VideoView::setICCProfile() {
    if (!mpv())
        return;
    MPVController& mpv = *this->mpv();
    if (!SettingsStore::read(MPreference::loadIccProfile))
        mpv.setString(MpvName::iccProfile, QString());
    // The target and tone-mapping options are written once per view; the ICC setting above is
    // checked on every call.
    if (m_standardColour)
        return;
    m_standardColour = true;
    mpv.setString(MpvName::targetTrc, QStringLiteral("auto"));
    mpv.setString(MpvName::targetPrim, QStringLiteral("auto"));
    mpv.setString(MpvName::targetPeak, QStringLiteral("auto"));
    mpv.setString(MpvName::toneMapping, QStringLiteral("auto"));
    mpv.setString(MpvName::toneMappingParam, QStringLiteral("default"));
    mpv.setFlag(MpvName::screenshotTagColorspace, false);
}

void VideoView::uninit() {
    PlayerConsole::print(QStringLiteral("VideoView uninit /////////////////////////////////// ") +
                         (m_player ? m_player->label() : QStringLiteral("nil")));
    if (m_uninited)
        return;
    // Both flags are set before the context is freed, so no new notice is queued and mpv() already
    // answers null to anything that runs meanwhile.
    m_uninited = true;
    m_blocked = true;
    m_displayIdleTimer.stop();
    m_linkRunning = false;
    m_whenLinked.clear();
    freeRenderContext();
}

void VideoView::releaseWhenUnowned() {
    // A parent would delete the view itself. Without one, deletion waits for the event loop, so
    // callers still on the stack can finish.
    if (!parent())
        deleteLater();
}
