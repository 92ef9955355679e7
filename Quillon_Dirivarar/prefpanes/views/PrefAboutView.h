// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "prefpanes/PrefAboutViewModel.h"

#include <QElapsedTimer>
#include <QList>
#include <QPointF>
#include <QTimer>
#include <QWidget>

class MUpdateViewModel;
class QLabel;
class QLineEdit;
class QPushButton;

// One star of the about page's night sky: where it stands, how big it is, and
// its two endless animations (a twinkle that swings its opacity to a new
// value and back, a drift that shrinks it while it sinks 50 points).
struct StarView {
    QPointF position; // x and y in 0…1000
    double size = 1;  // 1…3
    double opacity = 0.5;
    double twinkleTo = 0.3;
    double twinkleSeconds = 2;
    double driftSeconds = 20;
    double scale = 1;
    double yOffset = 0;

    // A star with new random values.
    static StarView random();
    // Its state after this many seconds of animation.
    void advance(double seconds, const StarView& start);
};

// The about pane ("prefAbout"): the icon, the product name, the version line
// with the update check and the update feed's address, the outcome of the
// last check, and the links (report an issue, write to support, share, rate).
// In the dark theme 45 stars drift behind it.
class PrefAboutView : public QWidget {
    Q_OBJECT
public:
    explicit PrefAboutView(MUpdateViewModel& updates, QWidget* parent = nullptr);

    PrefAboutViewModel& viewModel() { return m_viewModel; }
    QLabel* versionLabel() const { return m_version; }
    QPushButton* checkButton() const { return m_check; }
    QLineEdit* feedField() const { return m_feed; }
    QLabel* statusLabel() const { return m_status; }
    QLabel* feedProblemLabel() const { return m_feedProblem; }
    QPushButton* linkButton(const QString& name) const;
    // The stars drawn now; none in the light theme.
    const QList<StarView>& stars() const { return m_stars; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void rebuildStars();
    void refreshStatus();
    void refreshFeedProblem();
    void animate();

    PrefAboutViewModel m_viewModel;
    QLabel* m_version;
    QPushButton* m_check;
    QLineEdit* m_feed;
    QLabel* m_feedProblem;
    QLabel* m_status;
    QPushButton* m_rate = nullptr;
    QList<StarView> m_stars;
    QList<StarView> m_starStarts;
    QTimer m_frames;
    QElapsedTimer m_clock;
};
