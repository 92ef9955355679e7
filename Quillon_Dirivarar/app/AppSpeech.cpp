// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AppSpeech.h"

#include "app/AppEditorNeighbours.h"
#include "models/ModelConfViewModel.h"
#include "platform/speech/EspeakSynthesizer.h"
#include "shared/OutputTarget.h"
#include "shared/ui/SavedFileToast.h"
#include "shell/views/MWinKit.h"
#include "speech/SpeechTaskViewModel.h"
#include "velkkit/MacOSKit.h"

#include <QDir>
#include <QStandardPaths>

// Builds the dialogs, synthesizer and cache folder that speech generation needs, then gives them
// to one launcher behind neighbours.speechGenerator. Every editor that calls the generator shares
// that launcher, which the stored lambda keeps alive. The windows object is captured by reference
// and the file book is passed by address, so both must outlive it.
void lendSpeech(AppEditorNeighbours& neighbours, MWinKit& windows, const MFileBook& fileBook, WorkRunner runner) {
    SpeechServices services{std::move(runner), std::make_shared<EspeakSynthesizer>(), &fileBook,
                            QStandardPaths::writableLocation(QStandardPaths::CacheLocation)};
    services.sheetAlert = [](const QString& text, std::function<void()> dismissed) {
        // The button index is ignored: whichever way the sheet reports back, the dismissed
        // callback runs if there is one.
        MacOSKit::sheetAlert(text, [dismissed = std::move(dismissed)](int) {
            if (dismissed)
                dismissed();
        });
    };
    services.showAlert = [](const QString& message) { MacOSKit::showAlert(QString(), message); };
    services.showError = [](const QString& message) { MacOSKit::showError(message); };
    services.offerSave = [](const QString& path, const QString& name) {
        // The chosen destination passes through OutputTarget::approve together with the source
        // path, and its verdict is returned to the panel.
        MacOSKit::saveCopyPanel(path, name, true, [path](const QString& destination) {
            return OutputTarget::approve(destination, {path});
        });
    };
    services.revealFile = [](const QString& path) { SavedFileToast::announce(path); };
    services.openSpeechModelPage = [&windows] { windows.showModelPreferences(ModelTab::fluidAudio); };
    auto launcher = std::make_shared<SpeechTaskViewModel>(std::move(services));
    neighbours.speechGenerator = [launcher](TaskEditorViewModel& editor) {
        launcher->generateSpeechForSelection(editor);
    };
}
