// SPDX-License-Identifier: GPL-3.0-or-later
#include "speech/SpeechTaskViewModel.h"

#include "editor/EditorPort.h"
#include "editor/TaskEditorViewModel.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "platform/speech/SpeechSynthesizer.h"
#include "settings/SettingsKeys_Editor.h"
#include "settings/SettingsKeys_MediaTools.h"
#include "shared/LogMan.h"
#include "shared/MFileBook.h"
#include "shared/StoreFailure.h"
#include "subtitles/ExportKit.h"
#include "texts/Texts.h"
#include "velkkit/DomainError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QPointer>
#include <QUrl>

#include <algorithm>

namespace {

// Hands the run's reports to the editor model on the main thread; reports
// for an editor that has gone are dropped.
class EditorRunPort : public SpeechRunPort, public std::enable_shared_from_this<EditorRunPort> {
public:
    // Starts speech runs from the editor and carries their reports back to it. The launcher checks
    // the synthesiser, the selection and the running state, copies rows, settings and project into
    // a request, and starts the run on the runner with a port made for it. The port's methods are
    // called on the run's thread and queue their work for the main thread, where the editor's
    // state and the dialogs are touched. The editor's speechGenState links both sides: it is set
    // to running before the start and back to idle by the port's end step.
    EditorRunPort(TaskEditorViewModel& editor, const SpeechServices& services)
        : m_editor(&editor), m_services(services) {}

    // An empty optional clears the message. The bare this in the queued work relies on post, which
    // holds a shared pointer to the port until the work has run.
    void setProgress(const std::optional<QString>& text) override {
        post([this, text] {
            m_editor->speechGenStateMsg = text;
            emit m_editor->changed();
        });
    }
    void offerSave(const QString& path, const QString& baseName) override {
        post([this, path, baseName] {
            // The dialogs are optional; calling an empty std::function would throw.
            if (m_services.offerSave)
                m_services.offerSave(path, baseName);
        });
    }
    void revealFile(const QString& path) override {
        post([this, path] {
            if (m_services.revealFile)
                m_services.revealFile(path);
        });
    }
    void showError(const QString& text) override {
        post([this, text] {
            if (m_services.showError)
                m_services.showError(text);
        });
    }
    void showNothingToSpeak() override {
        post([this] { m_editor->raiseToast(QStringLiteral("⚠️ ") + nothingToSpeakText()); });
    }
    void showLateSpeech(qint64 latestMs) override {
        post([this, latestMs] {
            m_editor->raiseToast(QStringLiteral("⚠️ ") + lateSpeechText(latestMs));
        });
    }
    // Queued calls to one receiver arrive in the order they were posted, so the state turns idle
    // only after the run's earlier reports were handled.
    void finish() override {
        post([this] {
            m_editor->speechGenState = RSpeechGenState::idle;
            m_editor->speechGenStateMsg.reset();
            emit m_editor->changed();
            m_editor->services().port.trackEvent(QStringLiteral("Speech Save File"), false);
        });
    }

    static QString nothingToSpeakText() { return Texts::textNothingToSpeakTheSelectedRowsHoldNoText(); }
    // Gives seconds with one decimal in the default locale: 1,300 ms read 1.3 or 1,3.
    static QString lateSpeechText(qint64 latestMs) {
        return Texts::textSomeRowsTakeLongerToSpeakThanTheirTimesSoThe().arg(
            QLocale().toString(double(latestMs) / 1000.0, 'f', 1));
    }

private:
    // The call runs on the main thread while the editor lives; it keeps this
    // port alive until then, since the run may have ended meanwhile.
    void post(std::function<void()> call) {
        QPointer<TaskEditorViewModel> editor = m_editor;
        // The application object is the receiver once the editor is gone; the check inside then
        // drops the call. Queued delivery also means the run never waits for a dialog.
        QMetaObject::invokeMethod(
            editor ? static_cast<QObject*>(editor.data()) : QCoreApplication::instance(),
            [self = shared_from_this(), editor, call = std::move(call)] {
                if (editor)
                    call();
            },
            Qt::QueuedConnection);
    }

    // Becomes null by itself when the editor is destroyed, which is what the check in post looks
    // at.
    QPointer<TaskEditorViewModel> m_editor;
    // A copy, so the callbacks stay usable for a run that outlives the launcher.
    SpeechServices m_services;
};

} // namespace

SpeechTaskViewModel::SpeechTaskViewModel(SpeechServices services) : m_services(std::move(services)) {}

QString SpeechTaskViewModel::notInstalledText() {
    return Texts::textSpeechGenerationSpeaksThroughEspeakNgWhichFo();
}

// Not zero only for the padding strategy with rows that begin at the editor's very first row,
// compared by id. If that row starts at 3,000 ms the result is 3,000, and the run's origin becomes
// 3,000 - 3,000 = 0, so the audio keeps the silence before it.
qint64 SpeechTaskViewModel::leadingOffset(RSpeechGenStrategy strategy, const QList<RSubtitle>& rows,
                                          const std::optional<RSubtitle>& editorFirstRow) {
    if (rows.isEmpty() || strategy != RSpeechGenStrategy::padding || !editorFirstRow ||
        rows.first().id != editorFirstRow->id)
        return 0;
    return rows.first().t0;
}

// Cuts the last extension only: "talk.en.mp4" gives "talk.en". The name stays whole when the dot
// opens it, as in ".mp4" or "a/.mp4", or belongs to a folder, as in "v1.2/clip".
QString SpeechTaskViewModel::baseName(const QString& fileName) {
    const qsizetype dot = fileName.lastIndexOf(u'.');
    const qsizetype slash = fileName.lastIndexOf(u'/');
    return dot > 0 && dot > slash + 1 ? fileName.left(dot) : fileName;
}

void SpeechTaskViewModel::generateSpeechForSelection(TaskEditorViewModel& editor) {
    if (!m_services.synthesizer || !m_services.synthesizer->isInstalled()) {
        if (m_services.sheetAlert)
            m_services.sheetAlert(notInstalledText(), m_services.openSpeechModelPage);
        return;
    }
    QList<RSubtitle> rows;
    for (const RSubtitle& row : editor.subtitles())
        if (editor.isSelected(row))
            rows.append(row);
    // The run takes the first and last row of the list as the limits of its timeline, so the order
    // has to be right before it starts.
    RSubtitleOrder::sortStandard(rows);
    if (rows.isEmpty()) {
        editor.raiseToast(QStringLiteral("⚠️ ") + Texts::textPleaseSelectRows());
        return;
    }
    // The flag is stored only when it is still off. A failed write stops here, before any speech
    // is started.
    if (!editor.task().showSpeech) {
        try {
            ObjectStore::write([&](WriteTxn& txn) {
                if (auto task = ObjectStore::object<RTask>(editor.task().taskId)) {
                    task->showSpeech = true;
                    txn.update(*task);
                }
            });
        } catch (const std::exception& error) {
            if (m_services.showError)
                m_services.showError(StoreFailure::reason(error));
            return;
        }
        // Lets the editor pick up the stored flag; the rows gathered above are copies and stay as
        // they were.
        editor.reloadRecords();
        emit editor.changed();
    }
    startKokoroSpeech(editor, rows);
}

// Does nothing for another engine. The remaining checks and the subtitle export come before the
// state is set to running, so each early return leaves the editor's state as it was.
void SpeechTaskViewModel::startKokoroSpeech(TaskEditorViewModel& editor, const QList<RSubtitle>& rows) {
    if (editor.speechEngine != ENUSpeechEngine::kokoro)
        return;
    const RSpeechGenStrategy strategy = SettingsStore::read(SettingsKey::speech_gen_strategy);
    const QList<RSubtitle>& all = editor.subtitles();
    // An empty list has no first element to read; without one the leading offset is 0.
    const std::optional<RSubtitle> first = all.isEmpty() ? std::nullopt : std::optional<RSubtitle>(all.first());
    if (editor.speechGenState == RSpeechGenState::running) {
        if (m_services.showAlert)
            m_services.showAlert(Texts::textThereAreStillOngoingTtsTasksPleaseTryAgainLa());
        return;
    }
    if (rows.isEmpty()) {
        LogMan::app().warning(QStringLiteral("TTS: No rows to synthesize"));
        return;
    }

    // Values are copied because the run reads them on its own thread while the editor may go on
    // changing.
    SpeechRunRequest request;
    request.liveRowCount = rows.size();
    request.voice = SettingsStore::read(SettingsKey::speech_kokoro_voice);
    request.strategy = strategy;
    request.frozenRows = rows;
    request.leadingOffsetMs = leadingOffset(strategy, rows, first);
    // Both are needed: the choice of the translation field and a task that shows its translation.
    request.useTranslation = editor.speechTranslationField && editor.task().showText1;
    request.speed = static_cast<float>(SettingsStore::read(SettingsKey::speech_speed));
    request.baseName = baseName(editor.project().fileName);
    request.frozenProject = editor.project();
    // Compares counts only, which is enough for rows picked from the editor's list. For a
    // replacement it moves the origin to the start of the media.
    request.isAllRows = rows.size() == all.size();
    request.runRoot = m_services.runRoot;
    if (strategy == RSpeechGenStrategy::replace) {
        // The task's subtitles for the copy, written here into the run's own
        // folder (never beside the media, where the user may keep a file).
        try {
            request.runFolder = SpeechRun::makeRunFolder(m_services.runRoot);
            QList<RSubtitle> taskRows = editor.baseQuery();
            RSubtitleOrder::sortStandard(taskRows);
            request.subtitlePath = ExportKit::exportSrtFile(
                editor.project(), true, ExportContent::both,
                QDir(*request.runFolder).filePath(QStringLiteral("subtitles.srt")), taskRows,
                SettingsStore::read(SettingsKey::preview_srt_translate_first), SubtitleExportTarget::file);
        } catch (const DomainError& error) {
            if (m_services.showError)
                m_services.showError(error.localizedDescription());
            return;
        } catch (const std::exception& error) {
            if (m_services.showError)
                m_services.showError(StoreFailure::reason(error));
            return;
        }
        // Stays unset without a file book, without a URL, or when the URL is no local file.
        if (m_services.fileBook)
            if (const auto url = editor.project().getPermissionURL(*m_services.fileBook); url && url->isLocalFile())
                request.permissionPath = url->toLocalFile();
    }

    // Set before the start, so a second request made right afterwards meets the alert above.
    editor.speechGenState = RSpeechGenState::running;
    editor.speechGenStateMsg.reset();
    emit editor.changed();

    // Has to be owned by a shared_ptr, since post calls shared_from_this. The lambda below shares
    // the port and the synthesiser, keeping both alive for the whole run.
    auto port = std::make_shared<EditorRunPort>(editor, m_services);
    auto synthesizer = m_services.synthesizer;
    m_services.runner.start(
        [request, synthesizer, port](const CancelToken&) { SpeechRun::run(request, *synthesizer, *port); });
}
