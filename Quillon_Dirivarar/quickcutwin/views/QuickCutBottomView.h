// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include <functional>

class MPlayerViewModel;
class QLabel;
class QPushButton;
class QStackedLayout;
class QuickCutControlBox;
class QuickCutViewModel;
class QuickCutWaveformView;

// The bar under the preview, by the state of the session's "audio.wav":
// nothing before the preparation, the extraction progress while it runs, the
// reason and a retry when it failed, and once it is ready the control box
// over the waveform strip.
class QuickCutBottomView : public QWidget {
    Q_OBJECT
public:
    QuickCutBottomView(QuickCutViewModel& session, MPlayerViewModel& playerViewModel,
                       std::function<void()> focusKeyCatcher, QWidget* parent = nullptr);

    // "Extracting media audio ... 42.0%" for the fraction 0.42.
    static QString progressText(double fraction);

    QLabel* progressLabel() const { return m_progressText; }
    QLabel* failureLabel() const { return m_failureText; }
    QPushButton* retryButton() const { return m_retry; }
    QuickCutControlBox* controlBox() const { return m_controlBox; }
    QuickCutWaveformView* waveformStrip() const { return m_waveform; }
    // The page shown now: 0 nothing, 1 extracting, 2 failed, 3 ready.
    int shownPage() const;

private:
    void refresh();

    QuickCutViewModel& m_session;
    QStackedLayout* m_pages = nullptr;
    QLabel* m_progressText = nullptr;
    QLabel* m_failureText = nullptr;
    QPushButton* m_retry = nullptr;
    QuickCutControlBox* m_controlBox = nullptr;
    QuickCutWaveformView* m_waveform = nullptr;
};
