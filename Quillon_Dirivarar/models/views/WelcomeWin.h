// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RModel.h"

#include <QWidget>

#include <functional>
#include <optional>

class GlobalViewModel;
class ModelConfViewModel;
class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;

// The first-run welcome window: five main features, and the offer to download
// the smallest whisper.cpp model ("ggml-tiny") from the main or the backup
// server through the model catalogue, with its progress; once it is there,
// "Try demo" gives it to every whisper.cpp project without a model. "Skip"
// closes the window; a running download goes on in the catalogue.
//
// A download needs a network. When the system recognizer's English model is
// installed (the launch hands in its locale), the window also offers that
// recognizer, which needs none: it becomes the engine of those projects and
// of new ones. A line tells how to add a whisper.cpp model file by hand.
class WelcomeWin : public QWidget {
    Q_OBJECT
public:
    WelcomeWin(ModelConfViewModel& catalogue, GlobalViewModel& global, std::function<void(const QString&)> track = {},
               std::optional<QString> systemRecognizerLocale = std::nullopt, QWidget* parent = nullptr);
    ~WelcomeWin() override;

    // The record whose download this window started.
    const std::optional<RModel>& currentModel() const { return m_currentModel; }
    QComboBox* sourcePicker() const { return m_source; }
    QPushButton* downloadButton() const { return m_download; }
    QPushButton* tryDemoButton() const { return m_tryDemo; }
    QProgressBar* progressBar() const { return m_progress; }
    QLabel* progressText() const { return m_percent; }
    QLabel* skipLink() const { return m_skip; }
    // Present only with a system recognizer locale.
    QPushButton* systemRecognizerButton() const { return m_systemRecognizer; }
    QLabel* modelFileHint() const { return m_modelFileHint; }

    void startDownload();
    void tryDemo();
    void skip();
    // Gives the system recognizer to every whisper.cpp project without a model
    // and to new projects, then closes.
    void useSystemRecognizer();
    // The progress text: one fraction digit ("42.0%").
    static QString percentText(double fraction);

private:
    void refresh();

    ModelConfViewModel& m_catalogue;
    GlobalViewModel& m_global;
    std::function<void(const QString&)> m_track;
    std::optional<RModel> m_currentModel;
    std::optional<QString> m_systemRecognizerLocale;
    bool m_hintChecked = false;
    QComboBox* m_source;
    QPushButton* m_download;
    QPushButton* m_tryDemo;
    QProgressBar* m_progress;
    QLabel* m_percent;
    QLabel* m_skip;
    QPushButton* m_systemRecognizer = nullptr;
    QLabel* m_modelFileHint;
};
