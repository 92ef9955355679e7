// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RSubtitle.h"
#include "speech/SpeechRun.h"
#include "velkkit/WorkRunner.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class MFileBook;
class SpeechSynthesizer;
class TaskEditorViewModel;

// What the launcher is lent by the application.
struct SpeechServices {
    WorkRunner runner;
    std::shared_ptr<SpeechSynthesizer> synthesizer;
    const MFileBook* fileBook = nullptr;
    // The private folder run folders go in (the user's cache).
    QString runRoot;
    // The dialogs the launcher and the run show, on the main thread.
    std::function<void(const QString& text, std::function<void()> dismissed)> sheetAlert;
    std::function<void(const QString& message)> showAlert;
    std::function<void(const QString& message)> showError;
    std::function<void(const QString& path, const QString& name)> offerSave;
    std::function<void(const QString& path)> revealFile;
    std::function<void()> openSpeechModelPage;
};

// The launcher of speech generation: the checks before a run and its start on
// the runner. The run reports to the editor model on the main thread
// (speechGenState, speechGenStateMsg) and ends with the state idle.
class SpeechTaskViewModel {
public:
    explicit SpeechTaskViewModel(SpeechServices services);

    // Checks the synthesiser, takes the selected rows in cue order (a toast
    // when there are none), shows the speech bar and starts the run.
    void generateSpeechForSelection(TaskEditorViewModel& editor);
    // Starts a run over the rows (in speaking order): refused with an alert
    // while one runs.
    void startKokoroSpeech(TaskEditorViewModel& editor, const QList<RSubtitle>& rows);

    // The launcher's pieces of the run request.
    static qint64 leadingOffset(RSpeechGenStrategy strategy, const QList<RSubtitle>& rows,
                                const std::optional<RSubtitle>& editorFirstRow);
    static QString baseName(const QString& fileName);
    // The alert shown while the synthesiser or its data is missing.
    static QString notInstalledText();

    const SpeechServices& services() const { return m_services; }

private:
    SpeechServices m_services;
};
