// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/DiarizationHandoff.h"

#include "analysis/PyannoteKit.h"
#include "data/RProject.h"
#include "data/RTask.h"
#include "exchange/ExchangePort.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_General.h"
#include "shared/LogMan.h"
#include "texts/Texts.h"
#include "velkkit/DomainError.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>

// Takes a diarization result from a file or from the store, checks its format and assigns its
// speakers to the subtitle rows of a project. A file's text is saved in the project, then in its
// latest task, each in a write of its own, so a result that comes too early is kept for
// applyPyannoteResultIfPresent(). Both ways end in assign(). The shell command for making such a
// result is built here as well; quoting turns it's into 'it'\''s', which closes the quotes, adds
// an escaped quote and opens them again.
QString DiarizationHandoff::shellQuoted(const QString& word) {
    static const QRegularExpression plain(QStringLiteral(R"(^[A-Za-z0-9._/-]+$)"));
    if (plain.match(word).hasMatch())
        return word;
    QString quoted = word;
    quoted.replace(u'\'', QStringLiteral("'\\''"));
    return u'\'' + quoted + u'\'';
}

// The extension is added before quoting, so that it ends up inside the quotes: "my talk" with a
// count of 2 gives python pyannote.py 'my talk.wav' 2. A count of 0 adds no number.
QString DiarizationHandoff::pyannoteShellCommand(const QString& audioName) {
    QString command = QStringLiteral("python pyannote.py ") + shellQuoted(audioName + QStringLiteral(".wav")) + u' ';
    const qint64 count = SettingsStore::read(SettingsKey::speaker_shell_count);
    if (count != 0)
        command += QString::number(count);
    return command;
}

bool DiarizationHandoff::isProjectId(const QString& text) {
    static const QRegularExpression id(QStringLiteral(R"(^[A-Za-z0-9_-]{1,64}$)"));
    return id.match(text).hasMatch();
}

// "/in/ab_1 final.v2.txt" loses its folder and last extension, then everything from the first
// blank on, which leaves "ab_1". A name that begins with a blank becomes empty and is refused by
// the pattern.
std::optional<QString> DiarizationHandoff::projectIdFromFileName(const QString& fileName) {
    QString name = QFileInfo(fileName).completeBaseName();
    const qsizetype blank = name.indexOf(u' ');
    if (blank >= 0)
        name.truncate(blank);
    if (!isProjectId(name))
        return std::nullopt;
    return name;
}

std::optional<QString> DiarizationHandoff::readResultText(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // Read one byte past the limit, so a file that grows meanwhile is caught too.
    const QByteArray data = file.read(maxResultBytes + 1);
    // A file of exactly maxResultBytes still passes; the extra byte only shows that there is more.
    if (data.size() > maxResultBytes || file.error() != QFileDevice::NoError)
        return std::nullopt;
    // A byte order mark decides the encoding, otherwise UTF-8 is tried. Stateless makes a sequence
    // cut off at the end count as an error instead of being held back for a next call.
    const auto encoding = QStringConverter::encodingForData(data);
    QStringDecoder decode(encoding.value_or(QStringConverter::Utf8), QStringConverter::Flag::Stateless);
    QString text = decode(data);
    // Latin-1 has a character for every byte, so this always yields a text; whether it is a usable
    // result is left to the caller's format check.
    if (decode.hasError())
        text = QString::fromLatin1(data);
    return text;
}

void DiarizationHandoff::markDiarizedSpeakers(RTask& task, const QStringList& speakers) {
    task.showSpeaker = true;
    task.pyannoteSpeakers = speakers.join(u';');
}

void DiarizationHandoff::notify(const QString& title) {
    m_port.postNotification(title, {});
}

// A project that is not found gives an empty list of rows, not an early return. Only a DomainError
// is caught here; any other exception goes on to the caller.
void DiarizationHandoff::assign(const QString& projectId, const QString& taskId, const QString& text) {
    const auto project = ObjectStore::object<RProject>(projectId);
    const QList<RSubtitle> rows = project ? project->frozenSortedSubtitles() : QList<RSubtitle>();
    QStringList speakers;
    try {
        speakers = PyannoteKit::assignSpeakers(text, rows);
    } catch (const DomainError& error) {
        // Nothing was written: the rows and the speaker list stay as they are.
        notify(error.localizedDescription() + u' ' + projectId);
        return;
    }
    // Reached only when assignSpeakers() has returned, so a failed assignment does not switch the
    // speaker display on.
    ObjectStore::write(
        [&](WriteTxn& t) { t.modify<RTask>(taskId, [&](RTask& task) { markDiarizedSpeakers(task, speakers); }); });
    notify(QStringLiteral("🎉 ") + Texts::textPyannotResultReplaceDone());
    if (SettingsStore::read(SettingsKey::enable_analytics))
        m_port.trackEvent(QStringLiteral("Pyannote Auto"));
}

void DiarizationHandoff::applyPyannoteResultFile(const QString& projectId, const QString& filePath) {
    // The id comes from a file name: only a well-formed id is looked up, and
    // only as a bound key.
    const auto project = isProjectId(projectId) ? ObjectStore::object<RProject>(projectId) : std::nullopt;
    if (!project) {
        notify(Texts::textProjectNotExist() + u' ' + projectId);
        return;
    }
    const auto text = readResultText(filePath);
    // An empty, blank or garbled file is told and stored nowhere, so it
    // replaces no result the project holds.
    if (!text || !PyannoteKit::isDiarizationOutput(*text)) {
        notify(Texts::textCantGetPyannoteResultConten() + u' ' + QUrl::fromLocalFile(filePath).toString());
        return;
    }
    // Saved before the task is looked up: if there is no task yet, applyPyannoteResultIfPresent()
    // can still find the text in the project.
    ObjectStore::write([&](WriteTxn& t) { t.modify<RProject>(projectId, [&](RProject& p) { p.pyannote = *text; }); });
    const auto taskId = project->latestTask.key();
    const auto task = taskId ? ObjectStore::object<RTask>(*taskId) : std::nullopt;
    if (!task) {
        notify(Texts::textProjectTranscribeTaskNotSta() + u' ' + projectId);
        return;
    }
    // The task gets its copy whatever its state is, because a later applyPyannoteResultIfPresent()
    // looks there first.
    ObjectStore::write([&](WriteTxn& t) { t.modify<RTask>(task->taskId, [&](RTask& r) { r.pyannote = *text; }); });
    // In any other state the rows are left alone and the stored text waits.
    if (task->state != TaskState::finished && task->state != TaskState::autoTranslating) {
        notify(Texts::textProjectNotReadyToReplacePya());
        return;
    }
    assign(projectId, task->taskId, *text);
}

// Only the id of the project passed in is used; the rest is read again from the store, so a result
// saved since then is seen.
void DiarizationHandoff::applyPyannoteResultIfPresent(const RProject& finished) {
    const auto project = ObjectStore::object<RProject>(finished.projectId);
    if (!project)
        return;
    const auto taskId = project->latestTask.key();
    const auto task = taskId ? ObjectStore::object<RTask>(*taskId) : std::nullopt;
    if (!task)
        return;
    // The task's own result wins over the project's, which is used and copied to the task only
    // when the task has none.
    QString text = task->pyannote;
    if (text.isEmpty()) {
        if (project->pyannote.isEmpty())
            return;
        text = project->pyannote;
        ObjectStore::write([&](WriteTxn& t) { t.modify<RTask>(task->taskId, [&](RTask& r) { r.pyannote = text; }); });
    }
    // Unlike a bad file, a bad stored text is only logged. A copy just made from the project stays
    // in the task.
    if (!PyannoteKit::isDiarizationOutput(text)) {
        LogMan::app().warn(QStringLiteral("pyannote result of %1 is no diarization output, not applied")
                               .arg(project->projectId));
        return;
    }
    LogMan::app().info(QStringLiteral("pyannote result is not empty, auto replace speakers now"));
    // Told before the assignment, which then adds a notice of its own for success or failure.
    notify(Texts::textProjectContainPyannoteResul());
    assign(project->projectId, task->taskId, text);
}
