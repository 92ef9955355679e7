// SPDX-License-Identifier: GPL-3.0-or-later
#include "playerwin/PlayerOptionChoices.h"

#include "editor/TaskEditorViewModel.h"
#include "platform/settings/SettingsStore.h"
#include "player/MPlayerViewModel.h"
#include "settings/SettingsKeys_Editor.h"
#include "shell/SubtitleSizes.h"
#include "texts/Texts.h"
#include "velkkit/NumberText.h"

namespace PlayerOptionChoices {

// Supplies the values, captions and actions behind the player's options, so that the views
// offering them agree. Lists come from shared tables or a local constant, captions are formatted
// from raw values, and each choice is passed to the player, the editor or the settings. Nothing
// here keeps the current selection.
const QList<double>& speeds() {
    return TaskEditorViewModel::speeds();
}

const QList<qint64>& fontSizes() {
    return SubtitleSizes::fontSizesPreviewer;
}

const QList<double>& fontScales() {
    return SubtitleSizes::fontScalePreviewer;
}

const QList<double>& subtitleDelays() {
    // Built on the first call and kept, so the returned reference stays valid for callers.
    static const QList<double> delays{0, 0.1, 0.15, 0.2, 0.25, 0.3, 0.35, 0.4, 0.45, 0.5};
    return delays;
}

QString speedCaption(double speed) {
    return Double::trimmedText(speed);
}

QString speedMenuLabel(double speed) {
    return Double::trimmedText(speed) + QLatin1Char('x');
}

QString scaleCaption(double scale) {
    return Double::fieldLocale().toString(scale, 'f', 1);
}

QString delayCaption(double seconds) {
    // The exact comparison is enough because the list holds a literal 0.
    if (seconds == 0)
        return Texts::textNoDelay();
    return Double::fieldText(seconds, 6);
}

QString trackCaption(const MPVTrack& track) {
    const QString title = track.readableTitle();
    return title.isEmpty() ? QString::number(track.id) : QString::number(track.id) + QLatin1Char(' ') + title;
}

bool offersAudioTracks(const MPVTrackList& tracks) {
    return tracks.size() >= 2;
}

bool offersSubtitleTracks(const MPVTrackList& tracks) {
    return !tracks.isEmpty();
}

QString resolutionText(double width, double height) {
    return Double::text0f(width) + QStringLiteral(" x ") + Double::text0f(height);
}

// Writing the test as !(fps > 0) also turns away NaN, which fails every comparison. Rounding comes
// before trimming, so 23.976023 reads "23.976fps" and 25 reads "25fps".
std::optional<QString> frameRateText(double fps) {
    // Sound alone (or a still cover) has no frame rate to show.
    if (fps >= 100 || !(fps > 0))
        return std::nullopt;
    // As the media has it: 29.97 and 23.976 are not 30 and 24.
    return Double::trimmedText(Double::rounded(fps, 3)) + QStringLiteral("fps");
}

void chooseAudioTrack(MPlayerViewModel& player, qint64 id) {
    // A picker can also report a change when the program updates its selection; without this test
    // that would switch the track again.
    if (!player.isUserInteraction())
        return;
    for (const MPVTrackPtr& track : player.audioChannels()) {
        if (track->id == id) {
            player.selectAudioTrack(track);
            return;
        }
    }
}

void chooseSubtitleTrack(MPlayerViewModel& player, qint64 id) {
    player.chooseSubtitleTrack(id);
}

void chooseSpeed(TaskEditorViewModel& editor, double speed) {
    editor.setSpeed(speed);
}

void chooseFontSize(TaskEditorViewModel& editor, qint64 size) {
    editor.setPreviewFontSize(size);
}

void chooseFontScale(TaskEditorViewModel& editor, double scale) {
    editor.setPreviewFontScale(scale);
}

// Needs no player or editor, as the settings store is the only thing written here.
void chooseSubtitleDelay(double seconds) {
    SettingsStore::write(SettingsKey::previewer_subtitle_delay, seconds);
}

} // namespace PlayerOptionChoices
