// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/views/MPlayerView.h"

#include "player/MPlayerViewModel.h"
#include "player/PlayerConsole.h"
#include "player/PlayerCore.h"
#include "player/views/SharedOpenGL.h"
#include "player/views/VideoView.h"
#include "texts/Texts.h"

#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

VideoView& MPlayerView::mainVideoView(MPlayerViewModel& playerViewModel) {
    PlayerCore& core = playerViewModel.player();
    if (auto* existing = dynamic_cast<VideoView*>(core.mainVideoView)) {
        PlayerConsole::print(QStringLiteral("////////////////////// reuse mainVideoView "));
        return *existing;
    }
    PlayerConsole::print(QStringLiteral("////////////////////// create new mainVideoView "));
    auto* view = new VideoView(core); // owned by the core while no window holds it
    view->resize(100, 100);
    core.mainVideoView = view;
    return *view;
}

bool MPlayerView::canShowVideo() {
    // Asked once: whether this display gives OpenGL contexts at all. The
    // answer makes the context the video views share.
    return SharedOpenGL::prepare();
}

MPlayerView::MPlayerView(const QUrl& videoURL, MPlayerViewModel& playerViewModel, QWidget* parent)
    : QWidget(parent), m_videoURL(videoURL), m_playerViewModel(playerViewModel),
      m_videoView(mainVideoView(playerViewModel)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (canShowVideo()) {
        layout->addWidget(&m_videoView);
        m_videoView.show();
        m_videoView.installEventFilter(this);
        return;
    }
    // Without OpenGL the video view cannot draw, and a window holding it
    // cannot be drawn either: the sound plays, the picture says why it is missing.
    auto* notice = new QLabel(Texts::textVideoCannotBeShownWithoutOpengl(), this);
    notice->setObjectName(QStringLiteral("noVideoNotice"));
    notice->setAlignment(Qt::AlignCenter);
    notice->setWordWrap(true);
    layout->addWidget(notice);
}

MPlayerView::~MPlayerView() {
    // Keep the core's view for the next host.
    m_videoView.removeEventFilter(this);
    // Only while it is still here: a newer host may have taken it already.
    if (m_videoView.parent() == this) {
        m_videoView.hide();
        m_videoView.setParent(nullptr);
    }
}

void MPlayerView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (m_isInitedGL)
        return;
    m_isInitedGL = true;
    QPointer<MPlayerView> self(this);
    QMetaObject::invokeMethod(
        this,
        [self] {
            if (!self)
                return;
            self->m_playerViewModel.setInitState(MPlayerInitState::loading);
            self->m_playerViewModel.player().open(self->m_videoURL, self->m_playerViewModel.fallbackMediaURL());
        },
        Qt::QueuedConnection);
}

bool MPlayerView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &m_videoView && event->type() == QEvent::ParentChange && !m_videoView.parent()) {
        QPointer<MPlayerView> self(this);
        QMetaObject::invokeMethod(
            this,
            [self] {
                if (!self || self->m_videoView.parent() || !self->layout())
                    return;
                self->layout()->addWidget(&self->m_videoView);
                self->m_videoView.show();
            },
            Qt::QueuedConnection);
    }
    return QWidget::eventFilter(watched, event);
}
