// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "player/views/MPlayerView.h"

#include <QPointer>
#include <QSize>
#include <QWidget>

class MPlayerViewModel;
class QLabel;
class QuickCutPlayer;
class QuickCutViewModel;

// The upper area of the QuickCut window: the video of the session's media
// through the player's view, a placeholder for audio, a text while the kind of
// media is not known yet, and a loading row while the player starts. It sizes
// the player's video area from its own height (88 points less, centred).
class QuickCutPreviewView : public QWidget {
    Q_OBJECT
public:
    QuickCutPreviewView(QuickCutViewModel& session, MPlayerViewModel& playerViewModel, QuickCutPlayer& player,
                        QWidget* parent = nullptr);

    QSize previewSize() const { return m_previewSize; }
    // Parts, for tests; absent until media is set.
    // The player's view, or the notice where no video can be drawn.
    QWidget* videoHost() const { return m_video; }
    QWidget* audioCover() const { return m_audioCover; }
    QWidget* unknownCover() const { return m_unknownCover; }
    QWidget* loadingRow() const { return m_loading; }

    // The area's colours: "#eeeeee" in the light look, "#161616" in the dark.
    static QColor backgroundColor(bool light);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void mediaChanged();
    void refresh();
    void place();

    QuickCutViewModel& m_session;
    MPlayerViewModel& m_playerViewModel;
    QuickCutPlayer& m_player;
    QSize m_previewSize{0, 0};
    bool m_appeared = false;
    QPointer<QWidget> m_video;
    QWidget* m_audioCover = nullptr;
    QLabel* m_audioSymbol = nullptr;
    QWidget* m_unknownCover = nullptr;
    QWidget* m_loading = nullptr;
    QWidget* m_loadingSpinner = nullptr;
    QLabel* m_loadingText = nullptr;
    // Why the player could not open the media; empty while it can.
    QString m_openFailure;
};
