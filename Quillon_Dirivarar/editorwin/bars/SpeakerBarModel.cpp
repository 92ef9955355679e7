// SPDX-License-Identifier: GPL-3.0-or-later
#include "editorwin/bars/SpeakerBarModel.h"

#include "editor/EditorNeighbours.h"
#include "editor/TaskEditorViewModel.h"
#include "exchange/DiarizationHandoff.h"
#include "platform/objectstore/ObjectStore.h"

#include <algorithm>

// The label adds the position counted from 1, so the second speaker, SPEAKER_01, reads "SPEAKER_01
// - 2". The plain name is kept beside it.
QList<SpeakerBarModel::SpeakerButton> SpeakerBarModel::speakerButtons(const QStringList& projectSpeakers) {
    QList<SpeakerButton> buttons;
    for (qsizetype i = 0; i < projectSpeakers.size(); ++i)
        buttons.append({projectSpeakers.at(i), projectSpeakers.at(i) + QStringLiteral(" - ") + QString::number(i + 1)});
    return buttons;
}

// Entries with true close a group. Diarized names "B;A" and task names "D;C" give the empty name,
// a break, A, B, a break, D, C, a break: only the diarized names are sorted. A name in both lists
// appears twice.
QList<SpeakerBarModel::MenuEntry> SpeakerBarModel::fromMenuEntries(const RTask& task) {
    QList<MenuEntry> entries{{QString(), false}, {QString(), true}};
    if (task.pyannoteSpeakers && !task.pyannoteSpeakers->isEmpty()) {
        QStringList names = task.pyannoteSpeakers->split(u';');
        std::sort(names.begin(), names.end());
        for (const QString& name : names)
            entries.append({name, false});
        entries.append({QString(), true});
    }
    if (task.taskSpeakers && !task.taskSpeakers->isEmpty()) {
        for (const QString& name : task.taskSpeakers->split(u';'))
            entries.append({name, false});
        entries.append({QString(), true});
    }
    return entries;
}

// The empty name comes first, so a target can also be no speaker.
QList<SpeakerBarModel::MenuEntry> SpeakerBarModel::toMenuEntries(const QStringList& projectSpeakers) {
    QList<MenuEntry> entries{{QString(), false}};
    for (const QString& name : projectSpeakers)
        entries.append({name, false});
    return entries;
}

QString SpeakerBarModel::diarizationCommand(const RProject& project) {
    return DiarizationHandoff::pyannoteShellCommand(project.projectId);
}

// Returns the number of selected rows, or 0 without recording a step when none is selected.
int SpeakerBarModel::setSpeakerOfSelectedRows(const QString& name) {
    QList<qint64> ids;
    for (const RSubtitle& row : m_editor.subtitles())
        if (m_editor.isSelected(row))
            ids.append(row.id);
    if (ids.isEmpty())
        return 0;
    m_editor.recordRowStep(ids, [&] {
        ObjectStore::write([&](WriteTxn& txn) {
            for (qint64 id : ids)
                if (auto stored = ObjectStore::object<RSubtitle>(id)) {
                    // The row is read afresh from the store, so only its speaker changes and the
                    // editor's copy is not written over it.
                    stored->speaker = name;
                    txn.update(*stored);
                }
        });
    });
    return int(ids.size());
}

// A name such as Ann searches for "@Ann"; an empty name clears the keyword and searches again.
void SpeakerBarModel::searchSpeaker(const QString& name) {
    m_editor.stKeyword = name.isEmpty() ? QString() : QStringLiteral("@") + name;
    m_editor.searchSubtitles();
}

// A from of "-" means rows without a speaker. The rows are counted before renaming, since
// afterwards they would no longer match, and only those the editor currently lists are counted.
int SpeakerBarModel::replaceSpeaker(const QString& from, const QString& to) {
    const QString matched = from == QStringLiteral("-") ? QString() : from;
    int changed = 0;
    for (const RSubtitle& row : m_editor.subtitles())
        if (row.speaker == matched)
            ++changed;
    // The model renames in the shown rows and rebuilds the task's speaker
    // list from all its rows, so speakers of rows a search hides stay listed.
    m_editor.renameSpeaker(from, to);
    return changed;
}
