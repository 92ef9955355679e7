// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Every mpv option, property, command and event-reason name the player uses,
// in one place, as libmpv 0.35 spells them. A name that changes in a later
// mpv changes here only.
namespace MpvName {

// Options set before mpv_initialize.
inline constexpr char vo[] = "vo";
inline constexpr char ao[] = "ao";
// Lets playback go on silently when no audio device can be opened.
inline constexpr char audioFallbackToNull[] = "audio-fallback-to-null";
inline constexpr char config[] = "config";
inline constexpr char ytdl[] = "ytdl";
inline constexpr char loadScripts[] = "load-scripts";
inline constexpr char inputDefaultBindings[] = "input-default-bindings";
inline constexpr char inputMediaKeys[] = "input-media-keys";
inline constexpr char watchLaterDirectory[] = "watch-later-directory"; // "watch-later-dir" from 0.36 on
// Holds the file open at its end instead of unloading it, which is the state in which eof-reached
// can be seen and togglePause can restart from 0.
inline constexpr char keepOpen[] = "keep-open";
// A count of 0 leaves the number of decoder threads to mpv; the same holds for the audio decoder's
// option below.
inline constexpr char vdLavcThreads[] = "vd-lavc-threads";
inline constexpr char adLavcThreads[] = "ad-lavc-threads";
inline constexpr char alang[] = "alang";
inline constexpr char volumeMax[] = "volume-max";
// Takes a comma-separated list of codecs to pass through undecoded, so several codecs share this
// one option.
inline constexpr char audioSpdif[] = "audio-spdif";
inline constexpr char audioDevice[] = "audio-device";
inline constexpr char subAuto[] = "sub-auto";
inline constexpr char subCodepage[] = "sub-codepage";
inline constexpr char resetOnNextFile[] = "reset-on-next-file";

// Properties set after mpv_initialize.
inline constexpr char keepaspect[] = "keepaspect";
inline constexpr char gpuHwdecInterop[] = "gpu-hwdec-interop";
inline constexpr char background[] = "background";
inline constexpr char overrideDisplayFps[] = "override-display-fps";
inline constexpr char iccProfile[] = "icc-profile";
inline constexpr char targetPrim[] = "target-prim";
inline constexpr char targetTrc[] = "target-trc";
inline constexpr char targetPeak[] = "target-peak";
inline constexpr char toneMapping[] = "tone-mapping";
inline constexpr char toneMappingParam[] = "tone-mapping-param";
inline constexpr char screenshotTagColorspace[] = "screenshot-tag-colorspace";

// Properties read, written or observed while playing.
inline constexpr char mpvVersion[] = "mpv-version";
// Can be a plain file path or a web address, in whichever form the file was loaded.
inline constexpr char path[] = "path";
// PlayerCore::togglePause reads this from mpv directly, since a load starts paused and the event
// saying so may not have arrived yet.
inline constexpr char pause[] = "pause";
inline constexpr char eofReached[] = "eof-reached";
// PlayerCore::onVideoReconfig checks this when both display sizes are 0: with an idle core the
// zeros are ignored, not stored as a new size.
inline constexpr char coreIdle[] = "core-idle";
inline constexpr char idleActive[] = "idle-active";
inline constexpr char timePos[] = "time-pos";
inline constexpr char duration[] = "duration";
inline constexpr char width[] = "width";
inline constexpr char height[] = "height";
// Display size, with the aspect ratio applied, unlike width and height.
// PlayerCore::onVideoReconfig swaps the pair when the stored rotation is 90 or 270, so 1920x1080
// is kept as 1080x1920.
inline constexpr char dwidth[] = "dwidth";
inline constexpr char dheight[] = "dheight";
inline constexpr char videoRotate[] = "video-rotate";
// PlayerCore::videoSizeForDisplay subtracts video-rotate from this and wraps negatives: 0 - 90
// gives -90, then 270, so width and height are swapped.
inline constexpr char videoParamsRotate[] = "video-params/rotate";
inline constexpr char videoParamsPrimaries[] = "video-params/primaries";
inline constexpr char videoParamsGamma[] = "video-params/gamma";
inline constexpr char speed[] = "speed";
inline constexpr char mute[] = "mute";
inline constexpr char volume[] = "volume";
inline constexpr char audioDelay[] = "audio-delay";
// Read as a list of maps. PlayerCore::getAudioDevices returns no devices at all if any entry is
// not a map or holds a value that is not a string.
inline constexpr char audioDeviceList[] = "audio-device-list";
inline constexpr char trackList[] = "track-list";
inline constexpr char trackListCount[] = "track-list/count";
// Ends in a slash because a track index and field name are appended, as in "track-list/0/id".
inline constexpr char trackListPrefix[] = "track-list/";
inline constexpr char vid[] = "vid";
inline constexpr char aid[] = "aid";
inline constexpr char sid[] = "sid";
inline constexpr char secondarySid[] = "secondary-sid";
inline constexpr char subDelay[] = "sub-delay";
inline constexpr char subScale[] = "sub-scale";
inline constexpr char subFont[] = "sub-font";
// The "options/" prefix reaches an option through the property interface, so these styles can
// change during playback.
inline constexpr char optSubFontSize[] = "options/sub-font-size";
inline constexpr char optSubColor[] = "options/sub-color";
inline constexpr char optSubBackColor[] = "options/sub-back-color";
inline constexpr char optSubBorderSize[] = "options/sub-border-size";
inline constexpr char optSubBorderColor[] = "options/sub-border-color";
inline constexpr char optSubBold[] = "options/sub-bold";
inline constexpr char optSubItalic[] = "options/sub-italic";
inline constexpr char optSubSpacing[] = "options/sub-spacing";
inline constexpr char optSubMarginY[] = "options/sub-margin-y";
inline constexpr char optSubShadowColor[] = "options/sub-shadow-color";
inline constexpr char optSubShadowOffset[] = "options/sub-shadow-offset";
inline constexpr char optSubAssLineSpacing[] = "options/sub-ass-line-spacing";
// Written from media/SubtitleStyleArguments.h's list with the ones above.
inline constexpr char optSubScaleWithWindow[] = "options/sub-scale-with-window";
inline constexpr char optSubUseMargins[] = "options/sub-use-margins";
inline constexpr char optSubMarginX[] = "options/sub-margin-x";

// Observed only; nothing is done when they change.
inline constexpr char vf[] = "vf";
inline constexpr char af[] = "af";
inline constexpr char scaletempo[] = "scaletempo";
inline constexpr char loopPlaylist[] = "loop-playlist";
inline constexpr char chapter[] = "chapter";
inline constexpr char deinterlace[] = "deinterlace";
inline constexpr char hwdec[] = "hwdec";
inline constexpr char subPos[] = "sub-pos";
inline constexpr char contrast[] = "contrast";
inline constexpr char brightness[] = "brightness";
inline constexpr char gamma[] = "gamma";
inline constexpr char hue[] = "hue";
inline constexpr char saturation[] = "saturation";
inline constexpr char fullscreen[] = "fullscreen";
inline constexpr char ontop[] = "ontop";
inline constexpr char windowScale[] = "window-scale";
inline constexpr char mediaTitle[] = "media-title";

// Commands.
inline constexpr char loadfile[] = "loadfile";
inline constexpr char stop[] = "stop";
// PlayerCore::shutdown sends this last, after the position is saved and the observers are removed.
inline constexpr char quit[] = "quit";
inline constexpr char seek[] = "seek";
// Needs a file still open, so PlayerCore::stop sends it before the stop command.
inline constexpr char writeWatchLaterConfig[] = "write-watch-later-config";
inline constexpr char subAdd[] = "sub-add";
inline constexpr char subReload[] = "sub-reload";
inline constexpr char subRemove[] = "sub-remove";

// Values.
inline constexpr char voLibmpv[] = "libmpv";
inline constexpr char voNull[] = "null";
// The target is in seconds. PlayerCore shifts it first to land on the wanted frame: at 25 fps, 10
// s is sent as 10 - 0.04 + 0.006 = 9.966.
inline constexpr char seekAbsoluteExact[] = "absolute+exact";
// Without "+exact" a percent seek goes to a key frame, which is faster but can land away from the
// target.
inline constexpr char seekAbsolutePercent[] = "absolute-percent";
// The exact percent form serves when the duration or the frame rate is unknown; otherwise
// PlayerCore::seekToPercent converts to seconds.
inline constexpr char seekAbsolutePercentExact[] = "absolute-percent+exact";

} // namespace MpvName
