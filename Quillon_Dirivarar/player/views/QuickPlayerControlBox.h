// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/settings/SettingsStore.h"

#include <QWidget>

class MPlayerViewModel;
class PlayerEditor;
class QLabel;
class QSlider;
class QToolButton;

// The quick player's control bar: play/stop, the current time, a navigation
// slider with a bookmark per marked row, the length, and the two buttons that
// switch how the quick player window shows its video.
class QuickPlayerControlBox : public QWidget {
    Q_OBJECT
public:
    QuickPlayerControlBox(MPlayerViewModel& playerViewModel, PlayerEditor& taskEditor, QWidget* parent = nullptr);

    // The slider's range is 0 … 100 in steps this fine.
    static constexpr int kSliderSteps = 10000;

    QSlider* slider() const { return m_slider; }
    QWidget* navigationArea() const { return m_navigation; }
    QToolButton* floatingControlButton() const { return m_floatingButton; }
    QToolButton* fullScreenButton() const { return m_fullScreenButton; }
    QToolButton* playButton() const { return m_playButton; }
    // The bookmarks in the editor's order; each sits centred on its row's start.
    QList<QToolButton*> bookmarks() const;

    // The centre of a bookmark for a row starting at t0 ms in a file of
    // lengthMs, in a navigation area this wide; none without a length.
    static std::optional<double> bookmarkX(qint64 t0, qint64 lengthMs, double width);

    // Rebuilds the bookmarks from the editor's marked rows.
    void refreshBookmarks();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refreshTime();
    void refreshLayout();
    void refreshPlayState();
    void seekToSlider(double percent, const char* logLine);

    MPlayerViewModel& m_model;
    PlayerEditor& m_editor;
    bool m_isTracking = false;
    QToolButton* m_playButton = nullptr;
    QLabel* m_currentText = nullptr;
    QWidget* m_navigation = nullptr;
    QSlider* m_slider = nullptr;
    QLabel* m_durationText = nullptr;
    QToolButton* m_floatingButton = nullptr;
    QToolButton* m_fullScreenButton = nullptr;
    QList<QToolButton*> m_bookmarks;
    SettingsObservation m_markedObservation;
};
