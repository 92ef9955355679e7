// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RProject.h"
#include "data/RTask.h"

#include <QList>
#include <QString>
#include <QStringList>

class TaskEditorViewModel;

// What the speaker bar shows and does, without widgets: the quick speaker
// buttons, the entries of its "from" menu, the diarization command offered
// for copying, and the row changes of its buttons, all through the task's
// editor model.
class SpeakerBarModel {
public:
    struct SpeakerButton {
        QString name;
        QString label; // the name, " - " and its place from 1
        bool operator==(const SpeakerButton&) const = default;
    };
    // One entry of a name menu: a name (empty for the entry that clears the
    // field) or a divider.
    struct MenuEntry {
        QString name;
        bool divider = false;
        bool operator==(const MenuEntry&) const = default;
    };

    explicit SpeakerBarModel(TaskEditorViewModel& editor) : m_editor(editor) {}

    static QList<SpeakerButton> speakerButtons(const QStringList& projectSpeakers);
    // The "from" menu: an empty entry, a divider, the task's diarized names
    // sorted, a divider, the task's own speakers in stored order, a divider.
    // A list that is absent or empty adds nothing, not even its divider.
    static QList<MenuEntry> fromMenuEntries(const RTask& task);
    // The "to" menu: an empty entry, then the bar's speakers in order.
    static QList<MenuEntry> toMenuEntries(const QStringList& projectSpeakers);
    // The command line of the outside diarization script for the project's
    // audio, its file name quoted for the shell.
    static QString diarizationCommand(const RProject& project);

    // Gives every selected row of the current query the speaker; nothing when
    // no row is selected. The number of rows changed.
    int setSpeakerOfSelectedRows(const QString& name);
    // Narrows the rows to a speaker ("@" and the name); an empty name clears the search.
    void searchSpeaker(const QString& name);
    // Renames a speaker in the rows of the current query through the editor
    // model: rows whose speaker is exactly `from` ("-" for rows without one)
    // get `to` (empty clears it). The task's diarized speakers are rebuilt from
    // all its rows, shown or not, and a search that shows the old name widens
    // to both names. The number of rows changed.
    int replaceSpeaker(const QString& from, const QString& to);

private:
    TaskEditorViewModel& m_editor;
};
