// SPDX-License-Identifier: GPL-3.0-or-later
#include "recording/RecordViewModel.h"

#include "recording/AudioProcesses.h"
#include "shared/LogMan.h"
#include "texts/Texts.h"
#include "velkkit/DomainError.h"

#include <algorithm>

namespace {

bool sameEntries(const QList<AudioProcess>& a, const QList<AudioProcess>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const AudioProcess& x, const AudioProcess& y) {
        return x == y && x.name == y.name && x.kind == y.kind && x.audioActive == y.audioActive &&
               x.iconName == y.iconName;
    });
}

} // namespace

void RecordViewModel::reloadPureAudioProcesses() {
    AudioProcessSource* source = m_services.audioProcesses;
    if (!source)
        return;
    QList<AudioProcess> listed;
    try {
        listed = source->listAudioProcesses();
    } catch (const DomainError& e) {
        LogMan::app().error(QStringLiteral("Error reading process list: ") + e.localizedDescription());
        return;
    }
    // Read again every few seconds while a picker shows: the views hear of
    // a change only.
    const bool same = sameEntries(listed, pureAudioProcesses);
    pureAudioProcesses = listed;
    if (!same)
        emit changed();
}

void RecordViewModel::selectPureAudioProcessByName(const QString& name) {
    std::optional<AudioProcess> found;
    for (const AudioProcess& process : pureAudioProcesses)
        if (process.name == name) {
            found = process;
            break;
        }
    pureAudioSelectedProcess = found;
    emit changed();
}

// The start records the programs as they play now: a chosen program that no
// longer plays is found again by its stored name (it may have started anew),
// else every program is recorded, and the user is told.
void RecordViewModel::preparePureAudioChoice() {
    reloadPureAudioProcesses();
    if (!pureAudioSelectedProcess || pureAudioProcesses.contains(*pureAudioSelectedProcess))
        return;
    const QString missing = pureAudioSelectedProcess->name;
    selectPureAudioProcessByName(project.recordAppName);
    if (!pureAudioSelectedProcess) {
        LogMan::app().warning(QStringLiteral("the chosen program does not play; recording every program"));
        showToast(Texts::text1IsNotPlayingEveryProgramIsRecorded().arg(missing));
    }
}
