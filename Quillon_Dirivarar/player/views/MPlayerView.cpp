// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/views/MPlayerView.h"

#include "player/MPlayerViewModel.h"
#include "player/PlayerConsole.h"
#include "player/PlayerCore.h"
#include "player/views/VideoView.h"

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

MPlayerView::MPlayerView(const QUrl& videoURL, MPlayerViewModel& playerViewModel, QWidget* parent)
    : QWidget(parent), m_videoURL(videoURL), m_playerViewModel(playerViewModel),
      m_videoView(mainVideoView(playerViewModel)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(&m_videoView);
    m_videoView.show();
}

MPlayerView::~MPlayerView() {
    // Keep the core's view for the next host.
    m_videoView.hide();
    m_videoView.setParent(nullptr);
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
