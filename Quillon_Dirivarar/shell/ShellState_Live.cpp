// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ShellState.h"

#include "data/ProjectDBHelper.h"
#include "pipeline/GlobalViewModel.h"
#include "pipeline/ProjectViewModel.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "settings/LiveSettings.h"
#include "settings/SettingsKeys_Live.h"
#include "settings/SettingsKeys_Transcription.h"
#include "shared/LogMan.h"
#include "shell/ShellPort.h"
#include "texts/Texts.h"

#include <QLocale>
#include <QRegularExpression>
#include <QTimer>

// Makes new live projects and answers the recording shortcuts. A name format is expanded, its
// {{...}} parts replaced by the current date or time, then made unique and kept in
// m_newStreamProjectName, from which startRecordStreamProject makes the record, its engine and its
// task. The shortcuts first offer the press to a live window through a hook; if none takes it,
// they open the live project named in the settings.
QString expandDatePlaceholders(const QString& text, const QDateTime& now) {
    static const QRegularExpression placeholder(QStringLiteral("\\{\\{([^}]+)\\}\\}"));
    QString out;
    qsizetype from = 0;
    for (auto it = placeholder.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        out += text.mid(from, match.capturedStart() - from);
        // The C locale keeps month and day names in English whatever the system language.
        // "{{HH}}h" at nine in the morning gives "09h".
        out += QLocale::c().toString(now, match.captured(1));
        from = match.capturedEnd();
    }
    // Adds what follows the last placeholder; without a placeholder this is the whole text,
    // unchanged.
    return out + text.mid(from);
}

QString expandDatePlaceholders(const QString& text) {
    return expandDatePlaceholders(text, QDateTime::currentDateTime());
}

// Two live projects of one day never share a name (two tabs, two rows the
// person cannot tell apart): a taken name gets the first free " (2)", " (3)"…
static QString unusedLiveProjectName(const QString& name) {
    // A deleted project does not hold on to its name, so the name can be given again.
    const auto taken = [](const QString& candidate) {
        return ObjectStore::count<RProject>(Query()
                                                .where(QStringLiteral("fileName"), candidate)
                                                .where(QStringLiteral("state"), Query::Op::ne, ProjectState::deleted)) >
               0;
    };
    if (!taken(name))
        return name;
    // Counting starts at 2, as the bare name is the first: with "Talk" and "Talk (2)" taken the
    // result is "Talk (3)". It ends because the stored projects are finite in number.
    for (int n = 2;; ++n)
        if (const QString candidate = name + QStringLiteral(" (%1)").arg(n); !taken(candidate))
            return candidate;
}

// The name has to be set before the start, which reads it from the member and takes no argument.
void ShellState::createNamedLiveProject() {
    m_newStreamProjectName = unusedLiveProjectName(expandDatePlaceholders(LiveSettings::newLiveProjectNameFormat()));
    emit changed();
    startRecordStreamProject();
}

void ShellState::startRecordStreamProject() {
    LogMan::app().info(QStringLiteral("start to record stream transcribe project."));
    RProject inserted = ProjectDBHelper::insertStreamProject(m_global.services().newProjects, m_newStreamProjectName);
    // On whisper.cpp without a model to run, a new live project starts on the
    // installed system recognizer, with the language of its model.
    const std::optional<QString> recognizer =
        m_global.offlineRecognizerLocale ? m_global.offlineRecognizerLocale() : std::nullopt;
    // All three must hold: the engine is whisper.cpp, no model is chosen, and a system recognizer
    // was found. Otherwise the project keeps the engine it was inserted with.
    if (inserted.engine == TranscribeEngine::localWhisper && !inserted.model.key() && recognizer) {
        ObjectStore::write([&](WriteTxn& t) {
            t.modify<RProject>(inserted.projectId, [&](RProject& p) {
                p.engine = TranscribeEngine::apple;
                p.modelApple = *recognizer;
            });
        });
        LogMan::app().info(
            QStringLiteral("no whisper.cpp model: the new live project starts on the system recognizer (") +
            *recognizer + QLatin1Char(')'));
        // Read again so that the task made next sees the changed engine; the older copy still
        // names whisper.cpp.
        inserted = ObjectStore::object<RProject>(inserted.projectId).value_or(inserted);
    }
    ProjectViewModel::make(m_global.services(), inserted)
        ->createStreamTask(SettingsStore::read(SettingsKey::latest_threads));
    const RProject project = ObjectStore::object<RProject>(inserted.projectId).value_or(inserted);
    m_global.reloadProjects();
    // Opened on the next turn of the event loop, after the list has been reloaded. The project is
    // captured by value, and the timer does not fire if the shell is destroyed first.
    if (m_isProjectOptionsSidebarShow)
        QTimer::singleShot(0, this, [this, project] { selectOnlyProject(project); });
    else
        QTimer::singleShot(0, this, [this, project] { m_port.openStreamProjectEditor(project); });
}

// ---- Recording shortcuts ------------------------------------------------------------------

void ShellState::toggleRecWinModeShortcut() {
    // True from the hook means that a live window took the press; otherwise the named project is
    // opened without recording.
    if (m_hooks.switchLiveWindowMode && m_hooks.switchLiveWindowMode())
        return;
    openNamedLiveProject(false);
}

void ShellState::toggleRecordStartOrStopShortcut() {
    if (m_hooks.toggleLiveWindowRecording && m_hooks.toggleLiveWindowRecording())
        return;
    openNamedLiveProject(true);
}

// Shared by both shortcuts, which differ in whether recording starts with the window. An empty
// setting is answered with a toast rather than with silence.
void ShellState::openNamedLiveProject(bool startRecording) {
    const QString projectId = SettingsStore::read(SettingsKey::auto_open_stream_project_id);
    if (projectId.isEmpty()) {
        showToast(QStringLiteral("⚠️ ") + Texts::textNoStreamWindowFound());
        return;
    }
    const auto project = ObjectStore::object<RProject>(projectId);
    if (!project)
        return;
    if (!m_hooks.openLiveProjectWindow) {
        // Without a window to open (a shell built alone) the press is answered all the same.
        showToast(QStringLiteral("⚠️ ") + Texts::textNoStreamWindowFound());
        return;
    }
    m_hooks.openLiveProjectWindow(*project, SettingsStore::read(SettingsKey::auto_open_stream_tiny), startRecording);
}
