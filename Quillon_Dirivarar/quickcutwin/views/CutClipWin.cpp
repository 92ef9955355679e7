// SPDX-License-Identifier: GPL-3.0-or-later
#include "quickcutwin/views/CutClipWin.h"

#include "shared/LogMan.h"
#include "shared/WindowFrameAutosave.h"
#include "texts/Texts.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>

// Hosts one CutClipView in a top-level window that looks after its own place and lifetime. The
// constructor builds the view, centres the window and then lets a stored frame override that,
// while closeEvent stores the frame under the same key. Because the window deletes itself on
// close, the pointer that open returns is good only until then.
CutClipWin::CutClipWin(CutClipSetup setup, QList<ClipRun> runs, const RProject& project, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("CutClipWin"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(Texts::textMediaCut());
    auto* layout = new QVBoxLayout(this);
    m_view = new CutClipView(std::move(setup), std::move(runs), project, false, this);
    layout->addWidget(m_view);
    resize(430, 250);
    // Centred first; a frame remembered under the name wins.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    // The key is read back from the title, so the title has to be set before this.
    m_frameName = windowTitle() + QStringLiteral(" Window 16");
    WindowFrameAutosave::restore(this, m_frameName);
}

CutClipWin::~CutClipWin() {
    LogMan::app().debug(QStringLiteral("-- CutMediaWin deinit"));
}

CutClipWin* CutClipWin::open(CutClipSetup setup, QList<ClipRun> runs, const RProject& project) {
    auto* window = new CutClipWin(std::move(setup), std::move(runs), project);
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

void CutClipWin::closeEvent(QCloseEvent* event) {
    // Saved first, while the window still has the geometry the user left.
    WindowFrameAutosave::save(this, m_frameName);
    QWidget::closeEvent(event);
}
