// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class ExchangePort;
struct RProject;
struct RTask;

// The hand-off between the text results of the outside diarization script and
// a project: the command line the user is shown, storing a result file on the
// project and its latest task, and assigning its speakers to the task's rows
// once the task is complete. Every outcome is told by a desktop notification.
// Main thread.
class DiarizationHandoff {
public:
    // A result file larger than this is not read.
    static constexpr qint64 maxResultBytes = 8 * 1024 * 1024;

    explicit DiarizationHandoff(ExchangePort& port) : m_port(port) {}

    // "python pyannote.py " + the file "<name>.wav" + " " + the speaker count
    // (left out when 0). The file name is quoted for the shell whenever it
    // holds anything but letters, digits and "._-/".
    static QString pyannoteShellCommand(const QString& audioName);
    static QString shellQuoted(const QString& word);

    // The project id a result file names: its name without the extension,
    // cut before the first blank. None when that is not a project id.
    static std::optional<QString> projectIdFromFileName(const QString& fileName);
    static bool isProjectId(const QString& text);
    // The whole text of a result file, or none when it cannot be read or is
    // larger than maxResultBytes. UTF-8 unless a byte-order mark says otherwise.
    static std::optional<QString> readResultText(const QString& path);

    // Inside a write: the task shows its speaker column, and its speakers are
    // the names joined by ";".
    static void markDiarizedSpeakers(RTask& task, const QStringList& speakers);

    // A result file for the project: stored on the project and its latest
    // task, and assigned at once when that task is finished or translating.
    // A file that is no diarization output (empty, blank, garbled, too large)
    // is told and stored nowhere; a result that gives no row a speaker is
    // told and changes nothing.
    void applyPyannoteResultFile(const QString& projectId, const QString& filePath);
    // After a project's run (not a range run) has finished: assigns the result
    // its latest task or the project holds, if it is diarization output.
    void applyPyannoteResultIfPresent(const RProject& project);

private:
    void assign(const QString& projectId, const QString& taskId, const QString& text);
    void notify(const QString& title);

    ExchangePort& m_port;
};
