// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ShellState.h"

#include "data/RMediaFormat.h"
#include "media/WavExtraction.h"
#include "pipeline/GlobalViewModel.h"
#include "pipeline/PipelinePort.h"
#include "pipeline/ProjectKit.h"
#include "pipeline/ProjectViewModel.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_General.h"
#include "settings/SettingsKeys_LLM.h"
#include "settings/SettingsKeys_MediaTools.h"
#include "settings/SettingsKeys_Translation.h"
#include "shared/LogMan.h"
#include "shared/MFileBook.h"
#include "shell/ShellPort.h"
#include "texts/LanguageNames.h"
#include "texts/Texts.h"
#include "velkkit/StringExt.h"
#include "velkkit/VelkApp.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QRegularExpression>

// ---- Project-list commands ----------------------------------------------------------

void ShellState::batchExportSelected() {
    const QList<RProject> selected = m_global.selectedProjects();
    if (selected.isEmpty()) {
        m_port.showAlert(QString(), Texts::textPleaseSelectRows());
        return;
    }
    m_port.openBatchExport(selected);
}

// Splits the selection in two after one confirmation: idle projects are reset together at once,
// while each running one is cancelled and reset by itself when its run has stopped.
void ShellState::resetSelectedProjects() {
    const QList<RProject> selected = m_global.selectedProjects();
    if (selected.isEmpty())
        return;
    QStringList names;
    for (const RProject& p : selected)
        names.append(p.fileName);
    const QString text = Texts::textResetTheMediaToInitStat() + QStringLiteral(" \n [") + names.join(QLatin1Char(',')) +
                         QLatin1Char(']');
    if (!m_port.confirmWarning(text, Texts::textOK()))
        return;
    // A project that runs is interrupted first; its reset waits for the run
    // to stop, so the finishing run cannot write over the reset record.
    QList<RProject> idle;
    for (const RProject& p : selected) {
        if (const auto vm = m_global.runningProjectMap.value(p.projectId)) {
            // The id stays in the set until the run stops, so asking again meanwhile neither
            // connects a second handler nor cancels twice.
            if (!m_resetWhenStopped.contains(p.projectId)) {
                m_resetWhenStopped.insert(p.projectId);
                connect(vm.get(), &ProjectViewModel::runStopped, this, [this, id = p.projectId] {
                    // The connection outlives this one stop. Taking the id out of the set makes a
                    // later stop of the same view model do nothing, unless a new reset was asked
                    // for.
                    if (!m_resetWhenStopped.remove(id))
                        return;
                    // After the run queue has taken the project out of its map.
                    m_global.services().clock.after(0, this, [this, id] {
                        // Read again from the store, as the copy in the selection dates from
                        // before the run ended. A project that is gone by now is left alone.
                        if (const auto fresh = ObjectStore::object<RProject>(id))
                            resetNow({*fresh});
                    });
                });
                vm->cancelRun();
            }
            continue;
        }
        idle.append(p);
    }
    resetNow(idle);
}

// Resets through runOverProjects, which calls the first function for a project and the second at
// the end. The shared list carries the media from one to the other, so preparation starts once for
// the whole batch.
void ShellState::resetNow(const QList<RProject>& projects) {
    if (projects.isEmpty())
        return;
    // The media of the projects reset (all, unless the person cancelled) are read again.
    auto media = std::make_shared<QList<RProject>>();
    m_global.runOverProjects(
        GlobalViewModel::BulkWork::resetting, projects,
        [this, media](const RProject& p) {
            if (m_hooks.resetProjectForRerun)
                m_hooks.resetProjectForRerun(p);
            else
                m_global.resetProject(p, false);
            // The record is read after the reset, so preparation works on the reset state and not
            // on the copy passed in. Projects of other kinds are reset but not prepared again.
            if (p.fileKind == ProjectFileKind::file)
                media->append(ObjectStore::object<RProject>(p.projectId).value_or(p));
        },
        [this, media](qsizetype) {
            if (!media->isEmpty() && m_global.services().prepareAddedProjects)
                m_global.services().prepareAddedProjects(
                    *media, [] { LogMan::app().trace(QStringLiteral("reset project finish")); });
        });
}

// Media projects take precedence: the folders of live projects are revealed only when nothing else
// is selected. Two files and one live project reveal just the two files.
void ShellState::showSelectedProjectsInFinder() {
    const QList<RProject> selected = m_global.selectedProjects();
    QList<RProject> media;
    QList<RProject> live;
    for (const RProject& p : selected)
        (p.fileKind == ProjectFileKind::stream ? live : media).append(p);
    QStringList paths;
    if (!media.isEmpty()) {
        const MFileBook& book = m_global.services().fileBook;
        for (const RProject& p : media) {
            // A project whose address cannot be restored is left out and the others are still
            // revealed. The alert is kept for URL projects that have not been downloaded.
            const auto restored = book.restoreURL(p.fileUrl);
            if (!restored) {
                if (p.fileKind == ProjectFileKind::url && p.urlState != URLProjectState::downloaded)
                    m_port.showFailure(QString(), Texts::textUrlProjectsMediaNotDown());
                continue;
            }
            paths.append(restored->toLocalFile());
        }
    } else {
        for (const RProject& p : live) {
            const QString folder = projectFolderPath(p.projectId);
            // A live project is shown by its folder rather than by a media file; when makePath
            // reports failure, that project is left out.
            if (!VelkApp::makePath(folder))
                continue;
            paths.append(folder);
        }
    }
    if (!paths.isEmpty())
        m_port.revealAsked(paths);
}

// Quotes one argument for a POSIX shell. Text made up of the listed characters stays bare; the
// rest goes between single quotes, where the shell expands nothing. The pattern needs at least one
// character, so an empty text comes out as '' and still counts as an argument.
QString shellQuoted(const QString& text) {
    static const QRegularExpression safe(QStringLiteral("^[A-Za-z0-9_@%+=:,./-]+$"));
    if (safe.match(text).hasMatch())
        return text;
    QString quoted = text;
    // A single quote cannot be escaped inside single quotes, so the quoting is closed, an escaped
    // quote added and the quoting opened again: it's becomes 'it'\''s'.
    quoted.replace(QLatin1Char('\''), QStringLiteral("'\\''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

// Builds one "cd" line and then one line for each selected project. With the folder "/tmp/my
// wavs", project id p1 and two speakers, the clipboard gets cd '/tmp/my wavs' followed by python
// pyannote.py p1.wav 2. The commands are only copied, not run.
void ShellState::copySelectedPyannoteCommands() {
    const auto folder = SettingsStore::read(SettingsKey::auto_wav_folder);
    if (!folder) {
        m_port.showAlert(QString(), Texts::textPleaseFirstSetThePyannoteWavExportDirectoryO());
        return;
    }
    const QList<RProject> selected = m_global.selectedProjects();
    if (selected.isEmpty())
        return;
    const qint64 speakers = SettingsStore::read(SettingsKey::speaker_shell_count);
    QStringList lines{QStringLiteral("cd ") + shellQuoted(folder->toLocalFile())};
    for (const RProject& p : selected) {
        QString line = QStringLiteral("python pyannote.py ") + shellQuoted(p.projectId + QStringLiteral(".wav")) +
                       QLatin1Char(' ');
        // Zero means that no speaker count is set, and the argument is then left out.
        if (speakers != 0)
            line += QString::number(speakers);
        lines.append(line);
    }
    m_port.copyToClipboard(lines.join(QLatin1Char('\n')));
}

void ShellState::interruptSubTask(const RProject& project) {
    if (!m_global.runningProjectMap.contains(project.projectId)) {
        LogMan::app().error(QStringLiteral("no running project[") + project.fileName + QStringLiteral("] in context"));
        return;
    }
    // The run's own interrupt: it stops the engine, the request to a service
    // or the step after the run, whichever is under way.
    m_global.interruptSubTask(project);
}

// ---- Translation ------------------------------------------------------------------------

namespace {

bool filled(const QString& text) {
    return !text.isEmpty();
}

// An LLM slot needs its host, and a token too when the host is the OpenAI service.
bool llmSlotReady(const QString& host, const QString& token) {
    if (!filled(host))
        return false;
    const QString serviceHost = QUrl(host).host().toLower();
    const bool isOpenAI =
        serviceHost == QLatin1String("openai.com") || serviceHost.endsWith(QLatin1String(".openai.com"));
    return !isOpenAI || filled(token);
}

// Both records change in the caller's transaction, so the project does not come to point at a task
// that is not yet marked as a translation.
void markTaskForTranslation(WriteTxn& t, const RTask& task, const RProject& project) {
    t.modify<RTask>(task.taskId, [](RTask& stored) { stored.taskType = RTaskType::translate; });
    t.modify<RProject>(project.projectId, [&](RProject& stored) { stored.latestTask = Link<RTask>::to(task); });
}

void logTranslationFinished(const RProject& project) {
    LogMan::app().info(QFileInfo(project.fileName).completeBaseName() + QStringLiteral(" tranlsation finished"));
}

// The language a project's rows are in, as far as it is known: the
// translation's source, else the spoken language chosen or detected.
QString knownSourceLanguage(const RProject& project) {
    // The order matters: an explicit translation source beats the spoken language, and the two
    // automatic values count as no choice. With no source, lang "auto" and a detected "ja" the
    // answer is "ja"; with nothing detected it is empty.
    if (!project.autoTransFrom.isEmpty())
        return project.autoTransFrom;
    if (project.lang != QLatin1String("auto") && project.lang != QLatin1String("autoDetect"))
        return project.lang;
    return project.langDetected.value_or(QString());
}

// "en", "en_US" and "en-GB" are one language; an unknown one is none.
bool samePrimaryLanguage(const QString& a, const QString& b) {
    static const QRegularExpression separator(QStringLiteral("[-_]"));
    // Only the part before the first separator is compared, in lower case: "PT_br" and "pt" both
    // give "pt". Testing one side for emptiness is enough, as an empty second side cannot equal a
    // filled first one.
    const QString primaryA = a.section(separator, 0, 0).toLower();
    return !primaryA.isEmpty() && primaryA == b.section(separator, 0, 0).toLower();
}

} // namespace

// Judges by the stored settings alone; no request is sent to the service. An engine the switch
// does not name stays not ready. A positive answer can also write to the project, so this is more
// than a query.
bool isTranslateEngineReady(const RProject& project) {
    bool ready = false;
    switch (project.autoTransEngine) {
    case TransEngine::deepl:
        // The free type is judged by its key, the other by its host.
        ready = SettingsStore::read(SettingsKey::deepl_host_type) == DeepLHostType::free
                    ? filled(SettingsStore::read(SettingsKey::deepl_key))
                    : filled(SettingsStore::read(SettingsKey::deepl_host));
        break;
    case TransEngine::google:
        ready = filled(SettingsStore::read(SettingsKey::google_translate_apikey));
        break;
    case TransEngine::microsoft:
        ready = filled(SettingsStore::read(SettingsKey::microsoft_translate_key));
        break;
    case TransEngine::libreTranslate:
        ready = filled(SettingsStore::read(SettingsKey::libretranslate_host));
        break;
    case TransEngine::gpt:
        ready = llmSlotReady(SettingsStore::read(SettingsKey::gpt_host), SettingsStore::read(SettingsKey::gpt_token));
        break;
    case TransEngine::gpt2:
        ready =
            llmSlotReady(SettingsStore::read(SettingsKey::gpt_host_2), SettingsStore::read(SettingsKey::gpt_token_2));
        break;
    case TransEngine::gpt3:
        ready =
            llmSlotReady(SettingsStore::read(SettingsKey::gpt_host_3), SettingsStore::read(SettingsKey::gpt_token_3));
        break;
    // These engines need no setting here and count as ready at once.
    case TransEngine::googleWeb:
    case TransEngine::appleTranslate:
    case TransEngine::appleTranslate26:
        ready = true;
        break;
    }
    // A ready engine also needs a source language, so an empty one is stored as English. This
    // changes the stored record only: the caller's copy still has the empty value until it is read
    // again.
    if (ready && project.autoTransFrom.isEmpty())
        ObjectStore::write([&](WriteTxn& t) {
            t.modify<RProject>(project.projectId,
                               [](RProject& stored) { stored.autoTransFrom = QStringLiteral("en"); });
        });
    return ready;
}

bool ShellState::isTranslateEngineConfigured(const RProject& project) {
    if (isTranslateEngineReady(project))
        return true;
    m_port.showErrorAlert(Texts::textPleaseSetupTranslateEngineP());
    return false;
}

void ShellState::translateProject(const RProject& project, const RTask& task) {
    if (!project.autoTranslate || project.autoTransTo.isEmpty()) {
        m_port.showAlert(QString(), Texts::textPleaseFirstEnableTheTranslationFeatureInTheL());
        return;
    }
    // Marked before the start, so that the run begins with the task already stored as a
    // translation.
    ObjectStore::write([&](WriteTxn& t) { markTaskForTranslation(t, task, project); });
    m_global.startProject(project, false, [project](const std::optional<RTask>&) { logTranslationFinished(project); });
}

QString ShellState::batchTranslationTitle(const QList<BatchTranslated>& projects, bool stopped) {
    if (stopped)
        return Texts::textBatchTranslationStopped();
    // An empty reason means translated. With three projects, no reason gives "every", three
    // reasons give "none", and one or two give "some"; a stopped batch has its own title whatever
    // the count.
    const auto translated =
        std::count_if(projects.begin(), projects.end(), [](const BatchTranslated& p) { return p.reason.isEmpty(); });
    if (translated == projects.size())
        return Texts::textEveryProjectWasTranslated();
    return translated == 0 ? Texts::textNoProjectWasTranslated() : Texts::textSomeProjectsWereNotTranslated();
}

// Writes the count first, then the translated names, then the others with their reasons; a part
// without entries loses its heading too. One project done out of two gives a count of 1 of 2,
// followed by a single name under each heading.
QString ShellState::batchTranslationSummary(const QList<BatchTranslated>& projects) {
    const auto named = [](const BatchTranslated& p) {
        return p.target.isEmpty() ? p.name
                                  : p.name + QStringLiteral(" → ") + languageDisplayName(p.target, false, false);
    };
    QStringList translated;
    QStringList notTranslated;
    for (const BatchTranslated& p : projects)
        if (p.reason.isEmpty())
            translated << named(p);
        else
            notTranslated << named(p) + QStringLiteral(": ") + p.reason;
    QStringList lines{Texts::textProjectsTranslated1Of2().arg(translated.size()).arg(projects.size())};
    if (!translated.isEmpty())
        lines << Texts::textTranslated() << translated;
    if (!notTranslated.isEmpty())
        lines << Texts::textNotTranslatedAndWhy() << notTranslated;
    return lines.join(QLatin1Char('\n'));
}

// Sorts the given projects into those refused at once, with a reason in the early table, and those
// with a task to run. Both end in the tell function, which merges the early reasons with the
// batch's problems into one summary in the order given. The batch itself runs in the
// translateTasks hook.
void ShellState::batchTranslate(const QList<RProject>& projects) {
    // Each project by name and target language, in the order given, with
    // why it was not translated where it was not.
    struct Named {
        QString id;
        QString name;
        QString target;
    };
    QList<Named> named;
    QHash<QString, QString> early;
    QList<std::pair<RProject, RTask>> work;
    for (const RProject& given : projects) {
        // The stored record decides, not the copy handed in. A project that is missing or deleted
        // drops out entirely and does not appear in the summary.
        const std::optional<RProject> p = ObjectStore::object<RProject>(given.projectId);
        if (!p || p->state == ProjectState::deleted)
            continue;
        named.append({p->projectId, p->fileName, p->autoTransTo});
        // Never a translation into the language the rows are in, nor into none.
        if (p->autoTransTo.isEmpty()) {
            early.insert(p->projectId, Texts::textPleaseSelectLanguage());
            continue;
        }
        // An unknown source is empty and matches no language, so such a project goes on to be
        // translated.
        if (const QString source = knownSourceLanguage(*p); samePrimaryLanguage(source, p->autoTransTo)) {
            early.insert(p->projectId, Texts::textItsRowsAreIn1AlreadyChooseAnotherLanguageToT().arg(
                                           languageDisplayName(p->autoTransTo, false, false)));
            continue;
        }
        // The rows of the latest imported subtitle task are preferred; the latest task is used
        // when there is none.
        std::optional<RTask> task = ObjectStore::resolve(p->latestImportedSubTask);
        if (!task)
            task = ObjectStore::resolve(p->latestTask);
        if (!task) {
            early.insert(p->projectId, Texts::textNoRowsToTranslate());
            continue;
        }
        ObjectStore::write([&](WriteTxn& t) { markTaskForTranslation(t, *task, *p); });
        // The project is read again so that the work item carries the latestTask just written,
        // while the task is the one resolved before its type was changed.
        work.append({*ObjectStore::object<RProject>(p->projectId), *task});
    }
    // With every given project missing or deleted there is nothing to tell, so no window or
    // summary appears.
    if (named.isEmpty())
        return;
    const QPointer<ShellState> self(this);
    // The progress window while the batch runs; its Cancel stops the batch.
    auto progress = std::make_shared<std::unique_ptr<WorkProgress>>();
    // Shared because the functions that use these values are made before the values exist: the
    // tell function holds the window's place before it is opened, and the Cancel handler holds the
    // stop function's place before translateTasks has returned it.
    auto stop = std::make_shared<std::function<void()>>();
    auto stopped = std::make_shared<bool>(false);
    // The names and early reasons are copied in here, so this has to stay below the loop that
    // fills them.
    const auto tell = [self, named, early, progress, stopped](const QHash<QString, QString>& problems) {
        // The progress window goes before the summary, which would otherwise
        // ask over it and go with it. The batch ends a turn after its last
        // run, never inside the window's own Cancel.
        progress->reset();
        if (!self)
            return;
        QList<BatchTranslated> told;
        // An early reason wins over the batch's. An id found in neither table gets an empty reason
        // and is told as translated, so translateTasks has to report each project it did not
        // finish, those after a stop included.
        for (const Named& p : named)
            told.append({p.name, p.target, early.value(p.id, problems.value(p.id))});
        const QString title = batchTranslationTitle(told, *stopped);
        const QString summary = batchTranslationSummary(told);
        LogMan::app().info(QStringLiteral("batch translate: ") + title + QLatin1Char('\n') + summary);
        // Shown as a failure only when nothing was translated and the person did not stop the
        // batch; a stopped batch gets the plain alert even with no result.
        const bool none =
            std::none_of(told.begin(), told.end(), [](const BatchTranslated& p) { return p.reason.isEmpty(); });
        if (none && !*stopped)
            self->m_port.showFailure(title, summary);
        else
            self->m_port.showAlert(title, summary);
        self->m_global.reloadProjects();
    };
    // Every project was refused early, so the summary comes without a progress window.
    if (work.isEmpty())
        return tell({});
    // Without the hook, each project that was ready to run gets the same reason, and the early
    // ones keep their own.
    if (!m_hooks.translateTasks) {
        QHash<QString, QString> problems;
        for (const auto& [p, task] : work)
            problems.insert(p.projectId, Texts::textThisTranslationEngineCannotRunHereChooseAnot());
        return tell(problems);
    }
    *progress = m_global.services().port.showWorkProgress(
        Texts::counted("textNProjectsAreBeingTranslated", work.size()), work.size(),
        [stop, stopped] {
            *stopped = true;
            // The flag is set first, so that the summary knows of the stop even if the stop
            // function is not in place yet.
            if (*stop)
                (*stop)();
        },
        Texts::textStop());
    *stop = m_hooks.translateTasks(
        work,
        [progress](qsizetype done) {
            // The tell function takes the window away, so a count that arrives after it finds
            // nothing to update.
            if (*progress)
                (*progress)->update(done);
        },
        tell);
}

// ---- Download format by keyword and diarization WAVs ---------------------------------------

void applyDownloadFormat(WriteTxn& t, const RMediaFormat& format, const RProject& project) {
    // The three fields describe one format and change together, so that the id, the name shown and
    // the audio flag do not drift apart.
    t.modify<RProject>(project.projectId, [&](RProject& stored) {
        stored.urlStreamDownId = format.downId;
        stored.urlStreamDownFormat = format.displayName();
        stored.urlAudioOnly = format.formatType == YTFormatType::audio;
    });
}

// Sets, for each selected project, the first format whose label holds the keyword. The keyword may
// stand anywhere in the label, not just at its start, and case counts: "720" finds "mp4 720p", but
// "MP4" does not.
void ShellState::batchSelectDownloadFormatByPrefix() {
    const auto keyword =
        m_port.promptText(Texts::textBatchSelectStream(), Texts::textPleaseEnterThePrefixKeywordForBatchAutoSelec(),
                          SettingsStore::read(SettingsKey::url_prefix_select));
    if (!keyword || keyword->isEmpty())
        return;
    for (const RProject& p : m_global.selectedProjects()) {
        for (const RMediaFormat& format : ProjectKit::mediaFormats(p)) {
            const QString label = format.displayName();
            if (label.isEmpty() || !label.contains(*keyword, Qt::CaseSensitive))
                continue;
            ObjectStore::write([&](WriteTxn& t) { applyDownloadFormat(t, format, p); });
            // The first match in the order of mediaFormats wins; going on would let a later match
            // overwrite it. A project without a match keeps the format it had.
            break;
        }
    }
    m_global.reloadProjects();
}

void ShellState::exportSelectedPyannoteWavs() {
    const QList<RProject> selected = m_global.selectedProjects();
    if (selected.isEmpty())
        return;
    if (!SettingsStore::read(SettingsKey::auto_wav_folder)) {
        m_port.showAlert(QString(), Texts::textPleaseFirstSetThePyannoteWavExportDirectoryO());
        return;
    }
    QStringList exported;
    QStringList failed;
    for (const RProject& p : selected) {
        // Live and text-based projects are passed over without a word, as are those below whose
        // extracted audio is not on disk. They count neither as exported nor as failed.
        if (p.fileKind != ProjectFileKind::file && p.fileKind != ProjectFileKind::url)
            continue;
        const QString wav = QDir(projectFolderPath(p.projectId)).filePath(QStringLiteral("audio.wav"));
        if (!QFileInfo(wav).isFile())
            continue;
        if (const auto copy = MediaKit::exportPyannoteWav(wav, p.projectId, String::deletingPathExtension(p.fileName)))
            exported.append(*copy);
        else
            failed.append(p.fileName);
    }
    // The user is told when a copy could not be written, and when nothing
    // selected had audio to copy, rather than seeing nothing happen.
    if (!failed.isEmpty())
        m_port.showErrorAlert(Texts::textCouldNotWriteTheDiarizationWavOf() + QLatin1Char('\n') +
                              failed.join(QLatin1Char('\n')));
    else if (exported.isEmpty())
        m_port.showFailure(QString(), Texts::textAudioFileNotExtract());
    // Independent of the alerts above: of three projects with one failed copy, the error names
    // that one and the other two are still revealed.
    if (!exported.isEmpty())
        m_port.revealSavedFiles(exported);
}
