// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "player/MPVTrack.h"

#include <QList>
#include <QString>

#include <optional>

class MPlayerViewModel;
class TaskEditorViewModel;

// The choices the player's options menu and options panel offer, their
// captions, and what choosing one does. Both views go through here, so a
// value chosen in either reaches the player the same way.
namespace PlayerOptionChoices {

// The subtitle "track" that stands for the editor's own preview subtitles.
inline constexpr qint64 editorSubtitleTrack = 100;

// The editor's speeds (0.1 … 4), fixed sizes 10 … 100, scales 0.5 … 2.0,
// and subtitle delays 0, 0.1, 0.15 … 0.5 seconds.
const QList<double>& speeds();
const QList<qint64>& fontSizes();
const QList<double>& fontScales();
const QList<double>& subtitleDelays();

// 0.75 reads "0.75", 1.0 reads "1".
QString speedCaption(double speed);
// The options panel's speed label: "1x", "0.75x".
QString speedMenuLabel(double speed);
// One decimal, in the interface language's digits: "0.5", "1.0" ("0,5" in German).
QString scaleCaption(double scale);
// "No delay" for 0, else the seconds ("0.15"; "0,15" in German).
QString delayCaption(double seconds);
// The track id, a blank and its language and title.
QString trackCaption(const MPVTrack& track);
// The audio picker needs two tracks or more; the subtitle picker one.
bool offersAudioTracks(const MPVTrackList& tracks);
bool offersSubtitleTracks(const MPVTrackList& tracks);
// "1920 x 1080"; the frame rate as "29.97fps" (up to three decimals), none
// for 0 (sound alone) or 100 and more.
QString resolutionText(double width, double height);
std::optional<QString> frameRateText(double fps);

// A user's choice of audio track: the first track of that id is switched
// to; an id of no track, or a change the program made, does nothing.
void chooseAudioTrack(MPlayerViewModel& player, qint64 id);
// 100 loads the project's preview subtitles (with the delay); another id
// becomes mpv's "sid".
void chooseSubtitleTrack(MPlayerViewModel& player, qint64 id);
// The editor's speed and the player's, with the editor's toast.
void chooseSpeed(TaskEditorViewModel& editor, double speed);
// The preview subtitle's fixed size or scale: stored, the preview file
// rewritten and the player's subtitles refreshed.
void chooseFontSize(TaskEditorViewModel& editor, qint64 size);
void chooseFontScale(TaskEditorViewModel& editor, double scale);
// Stored; the players showing the preview subtitles follow at once.
void chooseSubtitleDelay(double seconds);

} // namespace PlayerOptionChoices
