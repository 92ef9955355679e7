// SPDX-License-Identifier: GPL-3.0-or-later
#include "media/ModelTest.h"

#include "data/RProject.h"
#include "data/RTask.h"
#include "media/MediaKit.h"
#include "media/WavExtraction.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/whisper/GgmlBackends.h"
#include "shared/AppPaths.h"
#include "shared/LogMan.h"
#include "texts/Texts.h"
#include "velkkit/DomainError.h"
#include "velkkit/NumberText.h"
#include "velkkit/StringExt.h"
#include "velkkit/UIDKit.h"
#include "velkkit/VelkApp.h"

#include <whisper.h>

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <algorithm>
#include <memory>
#include <thread>

namespace MediaKit {
namespace {

// Tries out one speech model on the sample of a stored system project and reports the text and the
// time taken. testModel loads that project, has its sound extracted to a WAV through
// SystemProjectWav when needsAudioExtraction asks for it, and then hands the decoded samples to
// transcribe. The project, the model's testing flag and the task all live in the object store, and
// the steps pass state on through short write transactions there. The extraction has to come
// before the decoding, which takes its path from the project as read back from the store.
const QString systemProjectId = QStringLiteral("sys.compile");

// WAV extraction of the system project: it reads and writes the project record
// itself, as the pipeline does for any project.
class SystemProjectWav final : public WavExtractTarget {
public:
    // Holds a copy of the record. The write methods change the stored project and leave this copy
    // as it was, so a caller that needs the new values reads the project again, as testModel does.
    explicit SystemProjectWav(RProject project) : m_project(std::move(project)) {}

    std::optional<QString> mediaFilePath() const override { return localPath(m_project.fileUrl); }
    // The sample lies in the application's own asset folder: no grant is needed.
    std::optional<QString> permissionPath() const override { return localPath(m_project.fileUrl); }
    QString projectId() const override { return m_project.projectId; }
    QString projectName() const override { return m_project.fileName; }
    int audioSelected() const override { return int(m_project.audioSelected); }
    RDenoise audioDenoise() const override { return m_project.denoise; }
    RDenoise storedDenoise() const override { return m_project.denoise; }
    bool hasLatestImportedSubTask() const override { return false; }
    // Creates the folder before handing out its path, and throws projectNotAccessible when that
    // fails, so the extraction never receives a folder that could not be made.
    QString projectFolderPath() override {
        const QString folder = m_project.projectFolder();
        if (!VelkApp::makePath(folder))
            throw error(projectNotAccessible, Texts::textProjectNotAccessable() + u' ' + folder);
        return folder;
    }

    void writeMediaDescription(const MediaDescription& d) override {
        change([&](RProject& p) {
            p.audioChannelsMeta = d.audioChannelsMeta;
            p.audioChannels = d.audioChannels;
            p.channelsMeta = d.channelsMeta;
            p.isNoVideoStream = d.isNoVideoStream;
        });
    }
    void writeAudioAssetLen(qint64 ms) override {
        change([&](RProject& p) { p.audioAssetLen = ms; });
    }
    void writeAudioLen(qint64 ms) override {
        change([&](RProject& p) { p.audioLen = ms; });
    }
    void resetStoredDenoise() override {
        change([](RProject& p) { p.denoise = RDenoise::none; });
    }
    // State, address, size and the cleared message go into one transaction, so a reader does not
    // meet the new state beside an old address or an old error.
    void markAudioExtracted(const QString& wavPath) override {
        change([&](RProject& p) {
            p.state = ProjectState::waitExec;
            p.audioUrl = String::storedAddress(QUrl::fromLocalFile(wavPath));
            p.audioUrlFileSize = QFileInfo(wavPath).size();
            p.errMsg.reset();
        });
    }
    void markAudioExtractFailed(const QString& message) override {
        change([&](RProject& p) {
            p.state = ProjectState::audioExtractFail;
            p.errMsg = message;
        });
    }
    void writeExtraState(const std::optional<QString>& text) override {
        change([&](RProject& p) { p.extraState = text; });
    }
    // The test makes its own task in testModel, so the extraction is told that no snapshot task
    // was created, and embedded subtitles leave no trace.
    bool createSnapshotTask(const TMediaSubtitleInfo&, const QString&) override { return false; }
    void writeEmbeddedSubtitlesImported(const QStringList&) override {}

private:
    // Gives a path for file addresses alone; any other scheme yields nullopt instead of a path
    // that would not exist on disk.
    static std::optional<QString> localPath(const QString& fileUrl) {
        const QUrl url(fileUrl);
        if (!url.isLocalFile())
            return std::nullopt;
        return url.toLocalFile();
    }
    // Runs fn on the stored record inside a transaction of its own, so two calls in a row are two
    // separate writes.
    template <class F> void change(F&& fn) {
        ObjectStore::write([&](WriteTxn& t) { t.modify<RProject>(m_project.projectId, fn); });
    }

    RProject m_project;
};

} // namespace

// True for a project still in its initial state, even if it has an audio address, for one without
// an address, and for one whose local WAV is gone. An address that is invalid or not a local file
// gives false, since its existence cannot be checked on disk.
bool needsAudioExtraction(const RProject& project) {
    if (project.state == ProjectState::inited || !project.audioUrl)
        return true;
    const QUrl url(*project.audioUrl);
    if (!url.isValid() || !url.isLocalFile())
        return false;
    return !QFileInfo::exists(url.toLocalFile());
}

namespace {

QString wavPathOf(const RProject& project) {
    return project.audioUrl ? QUrl(*project.audioUrl).toLocalFile() : QString();
}

struct WhisperContextDeleter {
    void operator()(whisper_context* context) const { whisper_free(context); }
};

// One transcription of the samples; the text of all segments, or throws 4050.
QString transcribe(const QString& modelFile, const QString& lang, const QList<float>& samples, int threads,
                   const CancelToken& cancel) {
    // whisper.cpp finds no compute back end until ggml's modules are loaded.
    if (!GgmlBackends::load()) {
        const QString missing = GgmlBackends::libraryError();
        throw error(modelTestFailed, Texts::textTranscriptionFail() + QStringLiteral(": ") +
                                         (missing.isEmpty() ? QFileInfo(modelFile).fileName() : missing));
    }
    // The defaults are taken first and then overridden; the model runs on the processor, whatever
    // back ends were loaded.
    whisper_context_params contextParams = whisper_context_default_params();
    contextParams.use_gpu = false;
    // The owning pointer frees the model on every way out, including the throws below.
    const std::unique_ptr<whisper_context, WhisperContextDeleter> context(
        whisper_init_from_file_with_params(QFile::encodeName(modelFile).constData(), contextParams));
    if (!context)
        throw error(modelTestFailed,
                    Texts::textTranscriptionFail() + QStringLiteral(": ") + QFileInfo(modelFile).fileName());

    // With 16 hardware threads and no count asked for, 16 / 2 = 8 is clamped to 4; a machine that
    // reports 0 or 1 still gets one thread.
    whisper_full_params params = whisper_full_default_params(WHISPER_SAMPLING_GREEDY);
    // whisper.cpp's threads wait by spinning: more than half the machine gains
    // little and slows everything else down.
    params.n_threads = threads > 0 ? threads : int(std::clamp(std::thread::hardware_concurrency() / 2, 1u, 4u));
    params.print_progress = false;
    params.print_realtime = false;
    params.print_timestamps = false;
    // Named because whisper keeps a bare pointer to the text: a temporary would be gone before
    // whisper_full reads it.
    const QByteArray language = lang.toLatin1();
    params.language = language.constData();
    // Polled by whisper during the computation; returning true stops it. The callback takes an
    // untyped, non-const pointer, hence the const_cast below, but the token is only read here. It
    // must outlive whisper_full.
    params.abort_callback = [](void* token) { return static_cast<const CancelToken*>(token)->isCancelled(); };
    params.abort_callback_user_data = const_cast<CancelToken*>(&cancel);
    const int code = whisper_full(context.get(), params, samples.constData(), int(samples.size()));
    // The token is checked as well as the code, so text from a cancelled run is dropped even if
    // whisper reports success.
    if (cancel.isCancelled() || code != 0)
        throw error(modelTestFailed, Texts::textTranscriptionFail() + QStringLiteral(" (%1)").arg(code));

    QString transcription;
    const int segments = whisper_full_n_segments(context.get());
    // Segments are joined with nothing between them, so spacing is what whisper put into their
    // text; only the outer ends are trimmed.
    for (int i = 0; i < segments; ++i)
        transcription += QString::fromUtf8(whisper_full_get_segment_text(context.get(), i));
    return transcription.trimmed();
}

void setTesting(const QString& modelKey, bool testing) {
    ObjectStore::write([&](WriteTxn& t) { t.modify<RModel>(modelKey, [&](RModel& m) { m.isTesting = testing; }); });
}

} // namespace

// Runs in the caller's thread and returns when the text is ready; failures are thrown. A missing
// system project is reported before anything is written. A threads value of 0 or less leaves the
// choice to transcribe.
ModelTestResult testModel(const RModel& model, const CancelToken& cancel, int threads) {
    auto project = ObjectStore::object<RProject>(systemProjectId);
    if (!project)
        throw error(noSystemProject, Texts::textSystemErrorCantGetSyste());

    if (needsAudioExtraction(*project)) {
        ObjectStore::write([&](WriteTxn& t) {
            t.modify<RProject>(systemProjectId, [](RProject& p) { p.state = ProjectState::audioExtracting; });
        });
        SystemProjectWav target(*project);
        extractWav(target, cancel);
        // Read again because the extraction wrote the WAV's address to the store, not to this
        // copy.
        project = ObjectStore::object<RProject>(systemProjectId);
    }

    setTesting(model.modelKey, true);
    // The flag goes off again however the run ends, so the catalogue never shows a test that no longer runs.
    struct TestingFlag {
        QString key;
        // Runs during unwinding too, where an escaping exception would end the program, so a
        // failed write is logged instead.
        ~TestingFlag() {
            try {
                setTesting(key, false);
            } catch (const std::exception& e) {
                LogMan::app().error(QStringLiteral("model test flag not cleared: ") + QString::fromUtf8(e.what()));
            }
        }
    } flag{model.modelKey};

    // Stored as processing before the work starts, so the run has a record that the success and
    // failure paths below both update by its taskId.
    RTask task;
    task.taskId = UIDKit::dateId();
    task.project = Link<RProject>(systemProjectId);
    task.modelKey = model.modelKey;
    task.lang = model.type == ModelType::local ? QStringLiteral("auto") : QStringLiteral("en");
    task.state = TaskState::processing;
    ObjectStore::write([&](WriteTxn& t) { t.add(task); });

    // Started after the extraction, so the time covers decoding the WAV, loading the model and
    // transcribing.
    QElapsedTimer clock;
    clock.start();
    QString transcription;
    try {
        const QList<float> samples = decodeWaveFile(wavPathOf(*project));
        transcription =
            transcribe(QDir(AppPaths::modelsPath()).filePath(model.fileName), task.lang, samples, threads, cancel);
    } catch (...) {
        // A run that did not finish leaves no task behind (removed at the next launch).
        ObjectStore::write(
            [&](WriteTxn& t) { t.modify<RTask>(task.taskId, [](RTask& r) { r.state = TaskState::deleted; }); });
        // The first exception goes on to the caller unchanged, after the task was marked.
        throw;
    }
    // Whole seconds, cut off and not rounded: 2999 ms counts as 2.
    const qint64 seconds = clock.elapsed() / 1000;
    ObjectStore::write([&](WriteTxn& t) {
        t.modify<RTask>(task.taskId, [&](RTask& r) {
            r.state = TaskState::finished;
            r.transcription = transcription;
            r.totalUseTime = seconds;
            r.finishTime = QDateTime::currentDateTime();
        });
    });
    LogMan::app().info(QStringLiteral("model test of %1 took %2 s").arg(model.modelKey).arg(seconds));
    return {task.taskId, model.modelKey, model.coreMLActiveState == ModelCoreMLActiveState::active,
            task.lang,   seconds,        transcription};
}

QString modelTestDurationText(qint64 seconds) {
    return Int::hmsDurationText(seconds, UnitsStyle::abbreviated);
}

// One line per fact, with the Core ML line present only when that module was active, then a rule
// of 28 dashes and the text itself.
QString modelTestReportText(const ModelTestResult& result) {
    QStringList lines{QStringLiteral("Model: ") + result.modelKey + u' '};
    if (result.coreMLActive)
        lines << QStringLiteral("CoreML module: ✅");
    lines << Texts::textLanguage() + QStringLiteral(": ") + result.lang
          << Texts::textTotalConvertTime() + QStringLiteral(": ") + modelTestDurationText(result.totalUseTime)
          << QString(28, u'-') << Texts::textResult() + QStringLiteral(": ") + result.transcription;
    return lines.join(u'\n');
}

} // namespace MediaKit
