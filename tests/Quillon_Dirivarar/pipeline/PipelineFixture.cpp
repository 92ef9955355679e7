// SPDX-License-Identifier: GPL-3.0-or-later
#include "PipelineFixture.h"

#include "media/WavFile.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/UserDefaults.h"
#include "shared/AppPaths.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTest>

#include <cmath>

// Supplies the hand-moved clock, the scripted transcription engine and the set-up that the
// pipeline tests share. A test fills the script and guesses, adds a model and a project, then
// starts the project; each context or detector the factory makes reads its next answer from the
// factory and notes there what it was given. Those notes sit behind one mutex, because the engine
// may be called on another thread than the test. Time passes only through advance, which drops a
// due callback whose context object has been destroyed.
void ManualClock::advance(int ms) {
    current = current.addMSecs(ms);
    for (;;) {
        // The search starts afresh after each callback, since a callback may schedule another that
        // is already due. Due entries are taken in the order they were added.
        auto due = std::find_if(m_pending.begin(), m_pending.end(), [&](const Pending& p) { return p.due <= current; });
        if (due == m_pending.end())
            return;
        // Moved out and erased before it is called, because the callback may call after(), which
        // appends to m_pending and would invalidate the iterator.
        Pending p = std::move(*due);
        m_pending.erase(due);
        // A null QPointer can mean that no context was given or that the context has died;
        // hasContext tells the two apart, and only the second skips the call.
        if (!p.hasContext || p.context)
            p.fn();
    }
}

// Keeps a reference to its factory, so the ScriptedWhisper must outlive every context it creates.
class ScriptedContext : public WhisperContextApi {
public:
    explicit ScriptedContext(ScriptedWhisper& owner) : m_owner(owner) {}

    void fullTranscribe(const QList<float>& samples, WhisperRunObserver& observer, const std::optional<RChunk>& chunk,
                        const QString& lang, const QString& prompt, const WhisperOptions& options,
                        const CancelToken& cancel) override {
        ScriptedCall call;
        {
            std::lock_guard lock(m_owner.m_mutex);
            // The number of calls seen so far picks the entry: with two entries, calls one to four
            // get entries 0, 1, 1, 1. The count belongs to the factory, so a new context carries
            // on where the last one stopped. The script must hold at least one entry.
            const qsizetype index = std::min(m_owner.m_seen.size(), m_owner.script.size() - 1);
            call = m_owner.script.at(index);
            m_owner.m_seen.append(
                {samples.size(), chunk ? std::optional<qint64>(chunk->id) : std::nullopt, lang, prompt, options});
        }
        // Cleared before the cancel check, so a call cancelled at the start leaves segmentTexts
        // empty rather than with the previous call's rows. Such a call has still used up a script
        // entry.
        m_texts.clear();
        // As whisper.cpp does: the encoder's first pass asks for the cancel,
        // the first progress report carries the language.
        if (cancel.isCancelled()) {
            observer.onEngineCancelled();
            return;
        }
        observer.onEngineStarted();
        observer.onLanguageDetected(lang);
        observer.onCoreMLUsage(false);
        for (const auto& s : call.segments) {
            observer.addTranscribedSegment(s);
            m_texts << s.text;
        }
        // Thrown after the segments went out, so a test can have partial rows followed by an
        // error. A failure takes precedence over waitForCancel.
        if (call.failure)
            throw *call.failure;
        if (call.waitForCancel) {
            // The callback takes the mutex before notifying; otherwise a cancel falling between
            // the wait's check of isCancelled and its going to sleep would be missed.
            const auto wake = cancel.onCancel([this] {
                std::lock_guard lock(m_owner.m_mutex);
                m_owner.m_changed.notify_all();
            });
            std::unique_lock lock(m_owner.m_mutex);
            // Only ever counts up, so once one call has been held, waitUntilWaiting returns at
            // once.
            ++m_owner.m_waiting;
            m_owner.m_changed.notify_all();
            m_owner.m_changed.wait(lock, [&] { return cancel.isCancelled(); });
            // Released first so that the observer does not run under the mutex that seen() and
            // detectedSamples() also need.
            lock.unlock();
            observer.onEngineCancelled();
            return;
        }
        observer.onEngineProgress(100);
    }
    QStringList segmentTexts() const override { return m_texts; }

private:
    ScriptedWhisper& m_owner;
    QStringList m_texts;
};

std::unique_ptr<WhisperContextApi> ScriptedWhisper::createContext(const QString&, bool, bool) {
    if (loadFailure)
        throw *loadFailure;
    return std::make_unique<ScriptedContext>(*this);
}

class ScriptedDetector : public WhisperLanguageDetector {
public:
    explicit ScriptedDetector(ScriptedWhisper& owner) : m_owner(owner) {}
    std::optional<LanguageGuess> detect(const QList<float>& samples, int) override {
        std::lock_guard lock(m_owner.m_mutex);
        // Answers go by call number. QList::value gives an empty guess past the end, so with one
        // guess listed the second segment fails to be detected.
        const qsizetype index = m_owner.m_detected.size();
        m_owner.m_detected.append(samples.size());
        return m_owner.guesses.value(index);
    }

private:
    ScriptedWhisper& m_owner;
};

std::unique_ptr<WhisperLanguageDetector> ScriptedWhisper::createLanguageDetector(const QString&, bool, bool) {
    if (!detectorLoads)
        return nullptr;
    return std::make_unique<ScriptedDetector>(*this);
}

// Returns a copy made under the lock, so the test can read it while a run is still adding to the
// original.
QList<qsizetype> ScriptedWhisper::detectedSamples() const {
    std::lock_guard lock(m_mutex);
    return m_detected;
}

QList<ScriptedWhisper::Seen> ScriptedWhisper::seen() const {
    std::lock_guard lock(m_mutex);
    return m_seen;
}

// Gives up after ten seconds and returns in the same way, so returning is not in itself proof that
// a call is being held.
void ScriptedWhisper::waitUntilWaiting() {
    std::unique_lock lock(m_mutex);
    m_changed.wait_for(lock, std::chrono::seconds(10), [&] { return m_waiting > 0; });
}

// The services refer to members declared before them, so that declaration order matters. The view
// model is built last, once settings are cleared, the store is open and old project folders are
// gone.
PipelineTest::PipelineTest()
    : m_database(m_dir.filePath(QStringLiteral("default.sqlite"))), services{work.runner(), port,     clock,
                                                                             sleep,         fileBook, neighbours,
                                                                             &whisper,      {},       {}} {
    UserDefaults::standard().removePersistentDomain();
    ObjectStore::open();
    QDir(AppPaths::projectsPath()).removeRecursively();
    QDir().mkpath(AppPaths::modelsPath());
    global = std::make_unique<GlobalViewModel>(services);
}

PipelineTest::~PipelineTest() {
    // Goes first, while the services it was given still exist. Events still queued are then
    // handled before this thread's store connection is closed.
    global.reset();
    work.synchronizer().shutDown();
    QCoreApplication::processEvents();
    ObjectStore::closeThreadConnection();
    UserDefaults::standard().removePersistentDomain();
}

QString PipelineTest::makeWav(const QString& name, double seconds) {
    const QString path = m_dir.filePath(name);
    WavWriter writer(path, 16000, 1);
    // Two seconds give 32000 samples. A step of 0.05 radians per sample at 16 kHz is a tone of
    // about 127 Hz.
    const auto count = size_t(seconds * 16000);
    std::vector<int16_t> samples(count);
    for (size_t i = 0; i < count; ++i)
        samples[i] = int16_t(3000 * std::sin(double(i) * 0.05));
    writer.append(samples.data(), samples.size());
    writer.finish();
    return path;
}

// The record says downloaded even when withFile is false, which gives a test a model whose file is
// missing. The file's content is a placeholder; the scripted engine ignores the path.
RModel PipelineTest::addModel(const QString& key, ModelSize size, bool withFile) {
    RModel model;
    model.modelKey = key;
    model.fileName = key + QStringLiteral(".bin");
    model.state = QNModelState::downloaded;
    model.mSize = size;
    ObjectStore::write([&](WriteTxn& t) { t.put(model); });
    if (withFile) {
        QFile file(QDir(AppPaths::modelsPath()).filePath(model.fileName));
        file.open(QIODevice::WriteOnly);
        file.write("model");
    }
    global->refreshModels();
    return model;
}

RProject PipelineTest::addReadyProject(const QString& name, const std::function<void(RProject&)>& adjust) {
    RProject p;
    p.projectId = name;
    p.fileName = name + QStringLiteral(".mp4");
    p.fileUrl = QUrl::fromLocalFile(m_dir.filePath(p.fileName)).toString();
    // The media the audio came from is there, as for a file a person added.
    if (QFile media(m_dir.filePath(p.fileName)); !media.exists() && media.open(QIODevice::WriteOnly))
        media.write("media");
    p.channelsMeta = QStringLiteral("stream|index=0");
    p.audioUrl = QUrl::fromLocalFile(makeWav(name + QStringLiteral(".wav"), 2.0)).toString();
    p.audioLen = 2000;
    p.state = ProjectState::waitExec;
    // Each project is dated one second after the previous one: the first at the clock's time, the
    // second a second later, so creation order is well defined.
    p.createTime = clock.current.addSecs(ObjectStore::count<RProject>());
    // Takes a model already in the store, so addModel has to come before this unless adjust sets
    // the link.
    if (const auto model = ObjectStore::first<RModel>(Query()))
        p.model = Link<RModel>::to(*model);
    // Runs after all defaults are set and before the write, so it can override any of them.
    if (adjust)
        adjust(p);
    ObjectStore::write([&](WriteTxn& t) { t.put(p); });
    global->reloadProjects();
    return project(name);
}

// An unknown id gives a default-constructed project, so a test compares fields without checking
// for presence first.
RProject PipelineTest::project(const QString& projectId) {
    return ObjectStore::object<RProject>(projectId).value_or(RProject());
}

RTask PipelineTest::task(const QString& taskId) {
    return ObjectStore::object<RTask>(taskId).value_or(RTask());
}

QList<RSubtitle> PipelineTest::rows(const QString& taskId) {
    return ObjectStore::objects<RSubtitle>(Query()
                                               .where(QStringLiteral("taskId"), taskId)
                                               .where(QStringLiteral("state"), SubtitleState::normal)
                                               .orderBy(QStringLiteral("oid")));
}

void PipelineTest::update(const QString& projectId, const std::function<void(RProject&)>& change) {
    ObjectStore::write([&](WriteTxn& t) { t.modify<RProject>(projectId, change); });
}

bool PipelineTest::waitFor(const std::function<bool()>& condition, int ms) {
    return QTest::qWaitFor(condition, ms);
}

void PipelineTest::runToEnd(const RProject& p) {
    global->startProject(p, true);
    // Either sign ends the wait: the stored state is no longer running, or the project has left
    // runningProjectMap. On a time-out ASSERT_TRUE leaves only this function, so the clock stays
    // put and the calling test goes on.
    ASSERT_TRUE(
        waitFor([&] { return project(p.projectId).state != ProjectState::running || !isRunning(p.projectId); }));
    // Releases callbacks scheduled up to one second ahead, which would otherwise stay pending on
    // the manual clock.
    clock.advance(1000);
}
