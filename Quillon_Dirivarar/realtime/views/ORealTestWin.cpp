// SPDX-License-Identifier: GPL-3.0-or-later
#include "realtime/views/ORealTestWin.h"

#include "realtime/views/ORealSettingsView.h"
#include "realtime/views/ORealTestContainerView.h"
#include "shared/LogMan.h"
#include "shared/WindowFrameAutosave.h"
#include "shared/ui/MenuBarModifiers.h"
#include "shared/ui/SharedViewModifiers.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

// Builds the test window around its container view, keeps its frame stored as it moves, resizes
// and closes, and passes unclaimed Return presses to the connect button. The view model belongs to
// the window and is handed by reference to the content, so both work on the same marks. The
// settings button at the end knows nothing of the window and only runs the function it was given.
ORealTestWin::ORealTestWin() : QWidget(nullptr, Qt::Window) {
    setAttribute(Qt::WA_DeleteOnClose, true);
    setWindowTitle(Texts::textOpenaiRealtimeApiTest());
    resize(600, 650);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_content = new ORealTestContainerView(m_viewModel, this);
    layout->addWidget(m_content);
    LightDarkViewModifier{}.apply(this);
    // The title must be set by now, since the name the frame is stored under is built from it.
    if (!WindowFrameAutosave::restore(this, frameAutosaveName())) {
        // On a screen area of 1920 by 1080 at the origin, the centres are (959, 539) and (299,
        // 324), so the 600 by 650 window goes to (660, 215).
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            move(screen->availableGeometry().center() - rect().center());
    }
    // Any write of the close mark after this one closes the window, once.
    connect(&m_viewModel, &ORealTestViewModel::winCloseMarkChanged, this, [this] {
        disconnect(&m_viewModel, &ORealTestViewModel::winCloseMarkChanged, this, nullptr);
        // The zero timer lets the code that wrote the mark return first, because closing also
        // deletes the window and the model in it.
        QTimer::singleShot(0, this, &QWidget::close);
    });
}

ORealTestWin::~ORealTestWin() {
    LogMan::app().info(QStringLiteral("-- openai realtime api deinit"));
}

// The window has no parent and deletes itself on close, so the pointer returned is good only until
// then.
ORealTestWin* ORealTestWin::open() {
    auto* window = new ORealTestWin;
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

QString ORealTestWin::frameAutosaveName() const {
    return windowTitle() + QStringLiteral(" Window 7");
}

void ORealTestWin::keyPressEvent(QKeyEvent* event) {
    // Return that no field took is the connect button's while it is off.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !m_viewModel.connectMark()) {
        // A disabled button ignores click(), yet the key still counts as handled.
        m_content->settingsView()->connectButton()->click();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void ORealTestWin::closeEvent(QCloseEvent* event) {
    WindowFrameAutosave::save(this, frameAutosaveName());
    QWidget::closeEvent(event);
}

void ORealTestWin::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    // Moves made before the window is shown, such as the centring in the constructor, are not
    // stored.
    if (isVisible())
        WindowFrameAutosave::save(this, frameAutosaveName());
}

void ORealTestWin::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (isVisible())
        WindowFrameAutosave::save(this, frameAutosaveName());
}

OpenAIConfView::OpenAIConfView(std::function<void()> openWindow, QWidget* parent) : QWidget(parent) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    m_button = new QPushButton(MText::sysSettings(), this);
    m_button->setObjectName(QStringLiteral("realtimeSettingsButton"));
    m_button->setMinimumSize(24, 20);
    MenuBarButton2DModifier style;
    style.isDefaultAction = true;
    style.minWidth = 24;
    style.minHeight = 20;
    style.apply(m_button);
    connect(m_button, &QPushButton::clicked, this, [openWindow = std::move(openWindow)] {
        // Calling an empty std::function throws, so a button without an opener does nothing.
        if (openWindow)
            openWindow();
    });
    row->addWidget(m_button, 0, Qt::AlignVCenter);
}
