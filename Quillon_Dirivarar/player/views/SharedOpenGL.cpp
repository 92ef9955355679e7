// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/views/SharedOpenGL.h"

#include <QCoreApplication>
#include <QOpenGLContext>
#include <QSurfaceFormat>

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

} // namespace

namespace SharedOpenGL {

bool prepare() {
    if (s_asked)
        return s_context != nullptr;
    s_asked = true;
    // One made by Qt (the attribute set before the application object) serves as well.
    if (QOpenGLContext::globalShareContext()) {
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
        s_context = QOpenGLContext::globalShareContext();
        return true;
    }
    auto context = std::make_unique<QOpenGLContext>();
    context->setFormat(QSurfaceFormat::defaultFormat());
    if (!context->create())
        return false;
    s_context = context.release();
    qt_gl_set_global_share_context(s_context);
    // Read by the OpenGL widgets when they move to another window: with it set
    // they keep their context instead of making a new one.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    qAddPostRoutine(releaseContext);
    return true;
}

bool isPrepared() {
    return s_context != nullptr;
}

} // namespace SharedOpenGL
