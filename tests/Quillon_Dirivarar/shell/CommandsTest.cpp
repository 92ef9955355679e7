// SPDX-License-Identifier: GPL-3.0-or-later
#include "ShellFixture.h"

#include "data/RMediaFormat.h"
#include "pipeline/ProjectKit.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_General.h"
#include "settings/SettingsKeys_LLM.h"
#include "settings/SettingsKeys_MediaTools.h"
#include "settings/SettingsKeys_Translation.h"
#include "texts/LanguageNames.h"
#include "texts/Texts.h"

#include <QDir>
#include <QFile>

namespace {

using CommandsTest = ShellTest;

TEST_F(CommandsTest, ResetAsksFirstAndInterruptsARunningProjectBeforeResettingIt) {
    addModel();
    whisper.script = {ScriptedCall{{}, true, {}}};
    QStringList resets;
    ShellHooks hooks;
    hooks.resetProjectForRerun = [&](const RProject& p) {
        resets << p.projectId + (isRunning(p.projectId) ? ":running" : ":idle");
        update(p.projectId, [](RProject& stored) { stored.state = ProjectState::inited; });
    };
    makeShell(hooks);
    addReadyProject("a", [](RProject& p) { p.fileName = "a.mp4"; });
    addReadyProject("b", [](RProject& p) { p.fileName = "b.mp3"; });
    global->startProject(project("b"), true);
    ASSERT_TRUE(isRunning("b"));
    whisper.waitUntilWaiting();
    shell->setSelection({"a", "b"});

    shellPort.confirmAnswer = false;
    shell->resetSelectedProjects();
    ASSERT_EQ(shellPort.confirmations.size(), 1);
    EXPECT_TRUE(shellPort.confirmations[0].endsWith(" \n [a.mp4,b.mp3]"));
    EXPECT_TRUE(resets.isEmpty());

    shellPort.confirmAnswer = true;
    shell->resetSelectedProjects();
    EXPECT_EQ(resets, QStringList{"a:idle"});
    ASSERT_TRUE(waitFor([&] { return !isRunning("b"); }));
    clock.advance(0);
    EXPECT_EQ(resets, (QStringList{"a:idle", "b:idle"}));
    EXPECT_EQ(project("b").state, ProjectState::inited);
}

TEST_F(CommandsTest, DiarizationCommandsAreQuotedForTheShell) {
    addReadyProject("p1");
    addReadyProject("p 2; rm -rf ~");
    shell->setSelection({"p1", "p 2; rm -rf ~"});
    shell->copySelectedPyannoteCommands();
    EXPECT_EQ(shellPort.alerts, QStringList{"|" + Texts::textPleaseFirstSetThePyannoteWavExportDirectoryO()});

    SettingsStore::write(SettingsKey::auto_wav_folder, std::optional<QUrl>(QUrl::fromLocalFile("/data/it's here")));
    shell->copySelectedPyannoteCommands();
    SettingsStore::write(SettingsKey::speaker_shell_count, qint64(0));
    shell->setSelection({"p1"});
    shell->copySelectedPyannoteCommands();
    EXPECT_EQ(shellPort.clipboard, (QStringList{"cd '/data/it'\\''s here'\npython pyannote.py p1.wav 2\n"
                                                "python pyannote.py 'p 2; rm -rf ~.wav' 2",
                                                "cd '/data/it'\\''s here'\npython pyannote.py p1.wav "}));
    EXPECT_EQ(shellQuoted(""), "''");
}

TEST_F(CommandsTest, InterruptingAProjectThatDoesNotRunOnlyLogs) {
    addModel();
    whisper.script = {ScriptedCall{{}, true, {}}};
    addReadyProject("idle");
    addReadyProject("run");
    global->startProject(project("run"), true);
    whisper.waitUntilWaiting();
    shell->interruptSubTask(project("idle"));
    EXPECT_TRUE(isRunning("run"));
    shell->interruptSubTask(project("run"));
    EXPECT_TRUE(waitFor([&] { return !isRunning("run"); }));
}

// Stop (the options column's, and leaving the run queue) reaches the step
// under way: here the translation after the run, which a cancelled engine
// thread, long ended, would not stop.
TEST_F(CommandsTest, StoppingARunInItsTranslationStepStopsTheTranslation) {
    addModel();
    neighbours.holdsTranslation = true;
    whisper.script = {ScriptedCall{{seg(0, 500, "a")}, false, {}}};
    const RProject p = addReadyProject("translated", [](RProject& r) { r.autoTranslate = true; });
    runToEnd(p);
    const auto vm = global->runningProjectMap.value("translated");
    ASSERT_TRUE(vm);
    ASSERT_TRUE(neighbours.pendingTranslation);

    shell->interruptSubTask(project("translated"));
    EXPECT_TRUE(neighbours.calls.contains("interrupt translation"));
    EXPECT_EQ(task(vm->taskId).state, TaskState::interrupting);
    neighbours.pendingTranslation();
}

TEST_F(CommandsTest, TranslationEngineReadiness) {
    struct Case {
        TransEngine engine;
        std::function<void()> settings;
        bool ready;
    } cases[] = {
        {TransEngine::deepl, [] { SettingsStore::write(SettingsKey::deepl_key, QString()); }, false},
        {TransEngine::deepl, [] { SettingsStore::write(SettingsKey::deepl_key, QString(" ")); }, true},
        {TransEngine::deepl,
         [] {
             SettingsStore::write(SettingsKey::deepl_key, QString());
             SettingsStore::write(SettingsKey::deepl_host_type, DeepLHostType::local);
             SettingsStore::write(SettingsKey::deepl_host, QString("http://127.0.0.1:8080"));
         },
         true},
        {TransEngine::google, [] {}, false},
        {TransEngine::libreTranslate, [] {}, true},
        {TransEngine::libreTranslate, [] { SettingsStore::write(SettingsKey::libretranslate_host, QString()); }, false},
        {TransEngine::gpt, [] { SettingsStore::write(SettingsKey::gpt_token, QString()); }, false},
        {TransEngine::gpt, [] { SettingsStore::write(SettingsKey::gpt_token, QString("sk")); }, true},
        {TransEngine::gpt3, [] {}, true}, // a local server needs no token
        {TransEngine::gpt2,
         [] {
             SettingsStore::write(SettingsKey::gpt_host_2, QString("https://api.openai.com/v1"));
             SettingsStore::write(SettingsKey::gpt_token_2, QString());
         },
         false},
        {TransEngine::googleWeb, [] {}, true},
        {TransEngine::appleTranslate, [] {}, true},
    };
    int n = 0;
    for (const auto& c : cases) {
        c.settings();
        const QString id = QStringLiteral("t%1").arg(n++);
        addReadyProject(id, [&](RProject& p) { p.autoTransEngine = c.engine; });
        EXPECT_EQ(isTranslateEngineReady(project(id)), c.ready) << id.toStdString();
        EXPECT_EQ(project(id).autoTransFrom, c.ready ? "en" : "") << id.toStdString();
    }
    // The shell's form tells the user what is missing.
    EXPECT_FALSE(shell->isTranslateEngineConfigured(project("t3")));
    EXPECT_EQ(shellPort.errorAlerts, QStringList{Texts::textPleaseSetupTranslateEngineP()});
    addReadyProject("de", [](RProject& p) { p.autoTransFrom = "de"; });
    EXPECT_TRUE(isTranslateEngineReady(project("de")));
    EXPECT_EQ(project("de").autoTransFrom, "de");
}

TEST_F(CommandsTest, TranslateAsksForTheFeatureAndMarksTheTask) {
    addReadyProject("p", [](RProject& p) { p.autoTranslate = true; });
    const RTask task = addTask("p");
    shell->translateProject(project("p"), task);
    EXPECT_EQ(shellPort.alerts, QStringList{"|" + Texts::textPleaseFirstEnableTheTranslationFeatureInTheL()});
    EXPECT_EQ(ObjectStore::object<RTask>(task.taskId)->taskType, RTaskType::base);

    // Batch: a project with imported subtitles is marked and handed on; one
    // with no task at all is named as having no rows, and with nothing here
    // to translate, so is the other: one summary names both.
    addReadyProject("q", [](RProject& p) { p.autoTransTo = "de"; });
    ObjectStore::write([&](WriteTxn& t) {
        t.modify<RProject>("p", [&](RProject& p) {
            p.latestImportedSubTask = Link<RTask>::to(task);
            p.autoTransTo = "de";
        });
    });
    shellPort.alerts.clear();
    shell->batchTranslate({project("p"), project("q")});
    EXPECT_EQ(ObjectStore::object<RTask>(task.taskId)->taskType, RTaskType::translate);
    EXPECT_EQ(project("p").latestTask.key(), task.taskId);
    const QList<ShellState::BatchTranslated> told{
        {"p.mp4", project("p").autoTransTo, Texts::textThisTranslationEngineCannotRunHereChooseAnot()},
        {"q.mp4", project("q").autoTransTo, Texts::textNoRowsToTranslate()}};
    EXPECT_EQ(ShellState::batchTranslationTitle(told, false), Texts::textNoProjectWasTranslated());
    EXPECT_EQ(shellPort.alerts,
              QStringList{Texts::textNoProjectWasTranslated() + "|" + ShellState::batchTranslationSummary(told)});
}

// Batch Translate never translates rows into the language they are in, nor
// into none: such a project is named with why, and only the others go on.
TEST_F(CommandsTest, BatchTranslateNeverTranslatesIntoTheLanguageTheRowsAreIn) {
    struct Case {
        const char* id;
        std::function<void(RProject&)> languages;
        QString reason; // empty: handed on (and told that nothing here translates)
    };
    const QString english = languageDisplayName(QStringLiteral("en"), false, false);
    const QList<Case> cases{
        {"none", [](RProject& p) { p.autoTransTo.clear(); }, Texts::textPleaseSelectLanguage()},
        {"spoken", [](RProject& p) { p.lang = "en"; p.autoTransTo = "en"; },
         Texts::textItsRowsAreIn1AlreadyChooseAnotherLanguageToT().arg(english)},
        {"detected", [](RProject& p) { p.lang = "autoDetect"; p.langDetected = "en"; p.autoTransTo = "en"; },
         Texts::textItsRowsAreIn1AlreadyChooseAnotherLanguageToT().arg(english)},
        {"source", [](RProject& p) { p.autoTransFrom = "en_US"; p.autoTransTo = "en-GB"; },
         Texts::textItsRowsAreIn1AlreadyChooseAnotherLanguageToT().arg(languageDisplayName("en-GB", false, false))},
        {"other", [](RProject& p) { p.lang = "en"; p.autoTransTo = "de"; }, {}},
        {"unknown", [](RProject& p) { p.lang = "auto"; p.autoTransTo = "de"; }, {}},
    };
    QList<RProject> chosen;
    QList<ShellState::BatchTranslated> told;
    for (const Case& c : cases) {
        addReadyProject(c.id, c.languages);
        RTask task = addTask(c.id);
        ObjectStore::write([&](WriteTxn& t) {
            t.modify<RProject>(c.id, [&](RProject& p) { p.latestImportedSubTask = Link<RTask>::to(task); });
        });
        chosen << project(c.id);
        told.append({QString::fromLatin1(c.id) + ".mp4", project(c.id).autoTransTo,
                     c.reason.isEmpty() ? Texts::textThisTranslationEngineCannotRunHereChooseAnot() : c.reason});
    }
    shellPort.alerts.clear();
    shell->batchTranslate(chosen);
    EXPECT_EQ(shellPort.alerts,
              QStringList{Texts::textNoProjectWasTranslated() + "|" + ShellState::batchTranslationSummary(told)});
    // Only the projects handed on were marked for translation.
    for (const Case& c : cases)
        EXPECT_EQ(ObjectStore::resolve(project(c.id).latestImportedSubTask)->taskType == RTaskType::translate,
                  c.reason.isEmpty())
            << c.id;
}

// A download format of an online-media project, stored in order.
void addFormat(const QString& projectId, const QString& downId, const QString& resolution, YTFormatType type,
               qint64 order) {
    RMediaFormat f;
    f.id = projectId + "---" + downId;
    f.downId = downId;
    f.projectId = projectId;
    f.resolution = resolution;
    f.formatType = type;
    f.acodec = QStringLiteral("opus");
    f.mOrder = order;
    ObjectStore::write([&](WriteTxn& t) { t.put(f); });
}

TEST_F(CommandsTest, TheDownloadFormatKeywordPicksTheFirstMatchingLabel) {
    const auto online = [](RProject& p) { p.fileKind = ProjectFileKind::url; };
    addReadyProject("u", online);
    addFormat("u", "18", "640x360", YTFormatType::videoWithAudio, 0);
    addFormat("u", "140", "audio only", YTFormatType::audio, 1);
    addFormat("u", "22", "1280x720", YTFormatType::videoWithAudio, 2);
    addReadyProject("f"); // no formats: passed over
    shell->setSelection({"u", "f"});

    struct Case {
        std::optional<QString> keyword;
        QString downId; // what the project holds afterwards
        bool audioOnly;
    };
    const QList<Case> cases{
        {"x720", "22", false},       // in the middle of the label
        {"audio", "140", true},      // the audio format's label starts with "audio"
        {"80x7", "22", false},       // a video again: audio only is cleared
        {"OPUS", "22", false},       // case-sensitive: no match, nothing changes
        {std::nullopt, "22", false}, // cancelled
        {"", "22", false},           // confirmed empty
    };
    for (const Case& c : cases) {
        shellPort.promptAnswer = c.keyword;
        shell->batchSelectDownloadFormatByPrefix();
        const RProject p = project("u");
        EXPECT_EQ(p.urlStreamDownId, c.downId) << c.keyword.value_or("<cancel>").toStdString();
        EXPECT_EQ(p.urlAudioOnly, c.audioOnly) << c.keyword.value_or("<cancel>").toStdString();
    }
    EXPECT_EQ(project("u").urlStreamDownFormat, ProjectKit::mediaFormats(project("u")).last().displayName());
    EXPECT_TRUE(project("f").urlStreamDownId.isEmpty());
}

TEST_F(CommandsTest, DiarizationWavsAreCopiedForProjectsWithExtractedAudio) {
    addReadyProject("a");
    addReadyProject("b"); // no audio.wav in its folder
    addReadyProject("s", [](RProject& p) { p.fileKind = ProjectFileKind::stream; });
    for (const QString id : {"a", "s"}) {
        QDir().mkpath(projectFolderPath(id));
        QFile::copy(QUrl(*project(id).audioUrl).toLocalFile(), QDir(projectFolderPath(id)).filePath("audio.wav"));
    }
    shell->setSelection({"a", "b", "s"});
    shell->exportSelectedPyannoteWavs();
    EXPECT_EQ(shellPort.alerts, QStringList{"|" + Texts::textPleaseFirstSetThePyannoteWavExportDirectoryO()});

    const QString folder = m_dir.filePath("diarization");
    QDir().mkpath(folder);
    SettingsStore::write(SettingsKey::auto_wav_folder, std::optional<QUrl>(QUrl::fromLocalFile(folder)));
    shell->exportSelectedPyannoteWavs();
    ASSERT_EQ(shellPort.revealed.size(), 1);
    EXPECT_EQ(shellPort.revealed[0], QStringList{QDir(folder).filePath("a.wav")});
    EXPECT_TRUE(QFile::exists(QDir(folder).filePath("a.wav")));
    EXPECT_FALSE(QFile::exists(QDir(folder).filePath("s.wav")));

    // Nothing to export opens nothing.
    shell->setSelection({"b"});
    shell->exportSelectedPyannoteWavs();
    EXPECT_EQ(shellPort.revealed.size(), 1);
}

} // namespace
