// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "models/views/ProjectPanel.h"

#include <functional>

class GlobalViewModel;
class QLabel;
class QMenu;
class QToolButton;

// A project's audio pre-processing: the audio track to transcribe, voice
// activity detection, silence cutting and the cleaning mode, with the
// extracted audio to listen to and export. A new track or cleaning mode
// extracts the audio again at once; while it runs the row shows the progress.
class ModelEngineAudioView : public ProjectPanel {
    Q_OBJECT
public:
    struct Hooks {
        // Plays the extracted WAV; none opens it in the desktop's player.
        std::function<void(const QString& wavPath)> play;
        // Exports the project's extracted audio ("wav", "flac", "mp3", "m4a");
        // none leaves the exports out.
        std::function<void(const QString& projectId, const QString& format)> exportAudio;
        // Opens QuickCut for the project; none hides the cut button.
        std::function<void(const RProject& project)> openQuickCut;
    };

    ModelEngineAudioView(const QString& projectId, GlobalViewModel& global, Hooks hooks, QWidget* parent = nullptr);

    // The cleaning modes offered for a project, in menu order.
    static QList<RDenoise> offeredDenoise(const RProject& project);
    // The row icon of a cleaning mode and its help; no icon for none.
    static QString denoiseIcon(RDenoise denoise);
    static QString denoiseHelp(RDenoise denoise);
    // "00:01:01.234 - 01:02:05.500".
    static QString chunkText(double t0, double t1);

    // Parts of the view, for the embedding views and tests; absent while not shown.
    QLabel* progressText() const { return m_progress; }
    QToolButton* audioMenu() const { return m_menu; }
    QLabel* notDecodedText() const { return m_notDecoded; }
    QToolButton* vadButton() const { return m_vad; }
    QToolButton* playButton() const { return m_play; }
    QLabel* denoiseMark() const { return m_denoise; }
    QWidget* chunksRow() const { return m_chunks; }
    QToolButton* quickCutButton() const { return m_cut; }

    void playAudio();

protected:
    void refresh() override;

private:
    void build();
    QToolButton* buildMenu(const RProject& p, const QList<AudioTrack>& tracks, QWidget* parent);
    QWidget* buildChunks(const RProject& p);
    void chooseTrack(qint64 index);
    void chooseDenoise(RDenoise denoise);

    GlobalViewModel& m_global;
    Hooks m_hooks;
    QWidget* m_body = nullptr;
    QLabel* m_progress = nullptr;
    QToolButton* m_menu = nullptr;
    QLabel* m_notDecoded = nullptr;
    QToolButton* m_vad = nullptr;
    QToolButton* m_play = nullptr;
    QLabel* m_denoise = nullptr;
    QWidget* m_chunks = nullptr;
    QToolButton* m_cut = nullptr;
    QString m_shape;
};
