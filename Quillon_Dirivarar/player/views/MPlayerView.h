// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QUrl>
#include <QWidget>

class MPlayerViewModel;
class VideoView;

// Places a player's video view in a window and opens the media the first time
// it is shown; later shows never open it again. The video view belongs to the
// core and is reused: when the host goes, the view is taken out of it (its
// render context is freed with the old window's OpenGL context) instead of
// being destroyed with it. Closing the host does not stop the player.
class MPlayerView : public QWidget {
    Q_OBJECT
public:
    MPlayerView(const QUrl& videoURL, MPlayerViewModel& playerViewModel, QWidget* parent = nullptr);
    ~MPlayerView() override;

    // The core's video view, made the first time a core is shown.
    static VideoView& mainVideoView(MPlayerViewModel& playerViewModel);
    // Whether video can be drawn here (the display offers OpenGL); without
    // it the view shows a notice in place of the picture.
    static bool canShowVideo();

    VideoView& videoView() const { return m_videoView; }
    bool isInitedGL() const { return m_isInitedGL; }

protected:
    void showEvent(QShowEvent* event) override;
    // A core's video shows in one host at a time; when another host lets it
    // go (a floating window closing), this one takes it back.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QUrl m_videoURL;
    MPlayerViewModel& m_playerViewModel;
    VideoView& m_videoView;
    bool m_isInitedGL = false;
};
