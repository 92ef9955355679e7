// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RTask.h"
#include "vocab/PersistedEnums.h"
#include "vocab/SettingsEnums.h"

#include <QString>
#include <QStringList>

#include <functional>

class PipelineClock;
class TaskEditorViewModel;

// The rules of the editor's top toolbar that need no widget: the segment
// filter's chip, the translate button, the task switches, the search bar's
// mode pair and keyword actions, and which view toggles show. Main thread.
namespace EditorTopBar {

// --- Segment filter -------------------------------------------------------------------------------
// "📍" + the localised "Filtering", a space and the segment number.
QString filteringStatusText(qint64 sid);
// Shows every row of the task again, then scrolls to the last row 0.3 s later.
void clearSegmentFilter(TaskEditorViewModel& editor, PipelineClock& clock);

// --- Translate button -----------------------------------------------------------------------------
struct TranslateButtonLook {
    QString symbol;
    QString toolTip;
    bool tinted = false;    // the controls are shown
    bool isDefault = false; // the window's default action, with the hint hand beside it
    bool operator==(const TranslateButtonLook&) const = default;
};
TranslateButtonLook translateButtonLook(bool showTransBox, bool needHint);
// Shows or hides the translation controls of the task: opening them shows the
// translation column; hiding them hides the column too when the first listed
// row has no translation. The first press passes the translation hint on.
void toggleTranslationControls(TaskEditorViewModel& editor, bool& needHint, bool& needHint2);

// --- Task switches ----------------------------------------------------------------------------------
// Inverts one Bool field of the editor's task in one write.
void flipTaskFlag(TaskEditorViewModel& editor, bool RTask::*field);
// The lines the player shows once the translation column is switched.
PlayerSubtitleLayout syncedSubtitleLayout(bool showText1, PlayerSubtitleLayout current);
// After the diarization method changed: the speaker column is shown (and stored).
void showSpeakersForDiarization(TaskEditorViewModel& editor);

// The view toggles at the right end, by id: "reformat", "thumbnail", "speech",
// "speaker", "retranscribe", "export", "tools", "view".
struct ViewToggleInputs {
    bool hasVideoFrames = false;
    bool liveProject = false;
    bool subRefillTask = false;
};
QStringList viewToggles(const ViewToggleInputs& in);

// --- Search bar -----------------------------------------------------------------------------------------
// Find and replace behave as a choice of two: switching one on turns the other
// off; switching the active one off is undone.
struct SearchModes {
    bool find = true;
    bool replace = false;
    bool operator==(const SearchModes&) const = default;
};
SearchModes afterFindSwitched(SearchModes modes, bool on);
SearchModes afterReplaceSwitched(SearchModes modes, bool on);

// Empties both fields and, unless search on typing is on, searches.
void resetKeywords(TaskEditorViewModel& editor, bool realtimeSearch, const std::function<void()>& search);
// Looks for repeated rows ("###"), whatever the search on typing.
void findDuplicated(TaskEditorViewModel& editor, const std::function<void()>& search);
// The three texts of the tips alert, an empty line between them.
QString searchTipsText();

} // namespace EditorTopBar
