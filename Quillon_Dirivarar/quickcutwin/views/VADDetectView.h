// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "quickcut/QCSilenceRuns.h"

#include <QFrame>
#include <QPointer>
#include <QWidget>

#include <functional>

class QLabel;
class QProgressBar;
class QPushButton;
class QSlider;
class QToolButton;
class QVBoxLayout;
class QuickCutViewModel;

// One finished preset in the detection popup: "3,2s -> 12" and the chunk
// text, and Apply from 4 kept chunks on (dimmed without it below). Shows
// nothing while the preset has not finished.
class VADAnalyticsResultView : public QWidget {
    Q_OBJECT
public:
    VADAnalyticsResultView(VADAnalyticsRef item, QuickCutViewModel& session, QWidget* parent = nullptr);

    QLabel* text() const { return m_text; }
    QPushButton* applyButton() const { return m_apply; }

private:
    void refresh();

    VADAnalyticsRef m_item;
    QuickCutViewModel& m_session;
    QLabel* m_text = nullptr;
    QPushButton* m_apply = nullptr;
};

// The silence detection panel: its title and close button, the threshold
// level (1 to 5, its amplitude stored in vad_threshold at every move) and
// the minimum silence (1 to 5 s, stored in vad_silenceDurationSec), one row
// per finished preset, and the actions: the magnifier runs every preset, Run
// (the default button) one detection with the level and duration shown.
// While a scan runs the actions give way to its progress.
class VADDetectView : public QWidget {
    Q_OBJECT
public:
    VADDetectView(QuickCutViewModel& session, double initialLevel = 3, QWidget* parent = nullptr);

    double thresholdSliderValue() const;
    QSlider* thresholdSlider() const { return m_threshold; }
    QSlider* durationSlider() const { return m_duration; }
    QLabel* thresholdText() const { return m_thresholdText; }
    QLabel* durationText() const { return m_durationText; }
    QToolButton* closeButton() const { return m_close; }
    QToolButton* analyseButton() const { return m_analyse; }
    QPushButton* runButton() const { return m_run; }
    QLabel* progressText() const { return m_progressText; }
    QList<VADAnalyticsResultView*> resultRows() const { return m_rows; }

    // The whole seconds a stored duration shows as: 1 to 5, 3 for a value
    // that is not a finite number.
    static int shownDuration(double stored);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void refreshProcessing();
    void refreshProgress();

    QuickCutViewModel& m_session;
    QSlider* m_threshold = nullptr;
    QSlider* m_duration = nullptr;
    QLabel* m_thresholdText = nullptr;
    QLabel* m_durationText = nullptr;
    QToolButton* m_close = nullptr;
    QWidget* m_actions = nullptr;
    QWidget* m_running = nullptr;
    QToolButton* m_analyse = nullptr;
    QPushButton* m_run = nullptr;
    QProgressBar* m_spinner = nullptr;
    QLabel* m_progressText = nullptr;
    QList<VADAnalyticsResultView*> m_rows;
    bool m_levelTaken = false;
};

// The panel as a popup under its anchor; it says when it closes (Escape, a
// click outside), so the session's flag can follow.
class VADDetectPopup : public QFrame {
    Q_OBJECT
public:
    VADDetectPopup(QuickCutViewModel& session, QWidget* parent = nullptr);
    VADDetectView* view() const { return m_view; }
    void showUnder(QWidget* anchor);

signals:
    void closed();

protected:
    void hideEvent(QHideEvent* event) override;
    // Return and Enter press Run while it is offered.
    void keyPressEvent(QKeyEvent* event) override;

private:
    VADDetectView* m_view;
};

// Shows the popup while the session's isShowVADDetect is set, anchored to
// what anchor() gives (the control strip's detection button), and clears the
// flag when the popup closes by itself. Owned by the window.
class VADDetectPresenter : public QObject {
    Q_OBJECT
public:
    VADDetectPresenter(QuickCutViewModel& session, std::function<QWidget*()> anchor, QWidget* window);
    ~VADDetectPresenter() override;
    VADDetectPopup* popup() const { return m_popup; }

private:
    void refresh();

    QuickCutViewModel& m_session;
    std::function<QWidget*()> m_anchor;
    QWidget* m_window;
    QPointer<VADDetectPopup> m_popup;
};
