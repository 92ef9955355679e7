// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RProject.h"
#include "data/RProjectGroup.h"
#include "data/RSubtitle.h"

#include <QList>
#include <QString>

#include <optional>

class PlayClipViewModel;

// What the global search asks of the rest of the application: the group
// chosen in the sidebar, the editors a hit opens, the pipeline's clip saving
// and a hit's clip playing, error reports and usage events. The application lends one over its shell;
// tests lend one that records. Main thread.
class SearchPort {
public:
    virtual ~SearchPort() = default;
    // The group the project list's sidebar shows; none when no group is chosen.
    virtual std::optional<RProjectGroup> selectedGroup() = 0;
    // The project's editor, as a tab of the main window, at the row: after
    // the check that its media can still be read. An editor of the project
    // that is open already is brought forward.
    virtual void openProjectEditor(const RProject& project, const RSubtitle& row) = 0;
    // The live project's editor, as a tab of the main window, without
    // starting a recording.
    virtual void openStreamProjectEditor(const RProject& project, const RSubtitle& row) = 0;
    // One row's audio clip, or the clips of several rows joined into one
    // file, where the user chooses.
    virtual void saveAudioClips(const QList<RSubtitle>& rows) = 0;
    // Plays the row's audio clip, cut out of the project's audio first when
    // it is not there yet, and drives the clip model's state as it goes
    // (playing at once, then finished or error). Nothing when the row has no
    // clip path. The clip model must outlive the playing.
    virtual void playCueAudioClip(const RSubtitle& row, PlayClipViewModel& clip) = 0;
    // An error the search met, in plain text.
    virtual void reportError(const QString& text) = 0;
    // A usage event without properties.
    virtual void track(const QString& event) = 0;
};
