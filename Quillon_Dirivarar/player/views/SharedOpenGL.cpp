// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/views/SharedOpenGL.h"

#include "media/ProcessorSet.h"

#include <QApplication>
#include <QEvent>
#include <QOpenGLContext>
#include <QPointer>
#include <QSurfaceFormat>
#include <QTimer>
#include <QWidget>

#include <memory>

// Exported by QtGui (the setter behind Qt::AA_ShareOpenGLContexts) without a
// public declaration: the attribute alone makes the context while the
// application object is built, before anything needs it.
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);

namespace {

QOpenGLContext* s_context = nullptr;
bool s_asked = false;

// Before the platform goes with the application object, as Qt does with the
// context it makes itself.
void releaseContext() {
    if (QOpenGLContext::globalShareContext() == s_context)
        qt_gl_set_global_share_context(nullptr);
    delete s_context;
    s_context = nullptr;
}

// A window that shows its first video view is made anew by Qt: a native window
// of the OpenGL kind replaces the one it drew without OpenGL (the main window,
// when an editor with video opens in its tab). The new native window is not
// the active one, and without a word from the window manager the keyboard
// would stay with no window: the window that had it takes it back.
class KeepsFocusThroughNewNativeWindow : public QObject {
public:
    explicit KeepsFocusThroughNewNativeWindow(QObject* parent)
        : QObject(parent), m_active(QApplication::activeWindow()) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::WindowActivate && watched->isWidgetType())
            m_active = static_cast<QWidget*>(watched)->window();
        if (event->type() != QEvent::WinIdChange || !watched->isWidgetType())
            return false;
        auto* window = static_cast<QWidget*>(watched);
        // The window last active, or the first one while none has been (its
        // activation may still be on its way).
        if (!window->isWindow() || !window->isVisible() || (m_active && window != m_active))
            return false;
        const QWidget* active = QApplication::activeWindow();
        if (active && active != window)
            return false;
        QTimer::singleShot(0, window, [guarded = QPointer<QWidget>(window)] {
            if (guarded && guarded->isVisible() && !guarded->isActiveWindow())
                guarded->activateWindow();
        });
        return false;
    }

private:
    QPointer<QWidget> m_active;
};

// Qt reads the attribute when a video view moves to another window; set after
// the application object it still works, and Qt's warning that it comes late
// says nothing here.
void turnOnContextSharing() {
    static QtMessageHandler previous = nullptr;
    previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& message) {
        if (!message.contains(QLatin1String("AA_ShareOpenGLContexts")) && previous)
            previous(type, context, message);
    });
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    qInstallMessageHandler(previous);
}

} // namespace

namespace SharedOpenGL {

bool prepare() {
    if (s_asked)
        return s_context != nullptr;
    s_asked = true;
    // One made by Qt (the attribute set before the application object) serves as well.
    if (QOpenGLContext::globalShareContext()) {
        s_context = QOpenGLContext::globalShareContext();
        return true;
    }
    auto context = std::make_unique<QOpenGLContext>();
    context->setFormat(QSurfaceFormat::defaultFormat());
    // The first context loads the driver, which starts its threads and may
    // move them, and this one, off the processors the program was given.
    // Mesa's shader cache is written by work queues that give themselves
    // every processor of the machine, as they start and again as the queue
    // grows: a program held to part of the machine goes without the cache
    // (a shader is compiled once per run), unless the person chose otherwise.
    if (ProcessorSet::isRestricted() && !qEnvironmentVariableIsSet("MESA_SHADER_CACHE_DISABLE"))
        qputenv("MESA_SHADER_CACHE_DISABLE", "true");
    ProcessorSet::StartedThreadsHold driverThreads;
    const bool created = context->create();
    driverThreads.hold(500);
    if (!created)
        return false;
    s_context = context.release();
    qt_gl_set_global_share_context(s_context);
    // Read by the OpenGL widgets when they move to another window: with it set
    // they keep their context instead of making a new one.
    turnOnContextSharing();
    qAddPostRoutine(releaseContext);
    if (qApp)
        qApp->installEventFilter(new KeepsFocusThroughNewNativeWindow(qApp));
    return true;
}

bool isPrepared() {
    return s_context != nullptr;
}

} // namespace SharedOpenGL
