// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "vocab/StoredEnumTable.h"

#include <QString>

// Closed choices that settings keys (and a few record fields) hold by their
// stored value. The stored values are frozen: they are what every settings file
// and database holds, and several deliberately differ from declaration order.

// Engines, editor and recording

#define TRANS_ENGINE_CASES(X)                                                                                          \
    X(deepl, 0)                                                                                                        \
    X(google, 1)                                                                                                       \
    X(microsoft, 2)                                                                                                    \
    X(libreTranslate, 3) X(googleWeb, 4) X(gpt, 7) X(gpt2, 8) X(gpt3, 9) X(appleTranslate, 5) X(appleTranslate26, 6)
// The table expands twice here: once into enumerators whose underlying values are the stored
// codes, once into the entries searched by fromCode and name. Order in the table and order by
// value therefore differ: appleTranslate is listed after gpt3, so allCases yields it later, yet it
// compares lower because 5 < 9. Reordering the lines changes only the listing order, while
// changing a number makes saved settings read as another engine or as none. Codes 0 to 9 are all
// taken, so a new engine needs another number; reusing one stops the build at the codesUnique
// assertion. A stored 10 converts to nullopt.
QUILLON_INT_ENUM(TransEngine, TRANS_ENGINE_CASES)

#define DEEPL_HOST_TYPE_CASES(X) X(free, 0) X(custom, 2) X(local, 3)
QUILLON_INT_ENUM(DeepLHostType, DEEPL_HOST_TYPE_CASES)

#define TRANSLATE_SAVE_TO_COLUMN_CASES(X) X(text, 0) X(text1, 1) X(memo, 2)
QUILLON_INT_ENUM(TranslateSaveToColumn, TRANSLATE_SAVE_TO_COLUMN_CASES)

#define WHISPER_BIN_HOST_CASES(X) X(huggingface, 0) X(backup1, 1) X(backup2, 2) X(backup3, 3)
QUILLON_INT_ENUM(WhisperBinHost, WHISPER_BIN_HOST_CASES)

#define EDITOR_LAYOUT_CASES(X) X(hstack, 0) X(hstackLeft, 3) X(vstack, 1) X(largeSizePreview, 2)
QUILLON_INT_ENUM(EditorLayout, EDITOR_LAYOUT_CASES)

#define RML_COMPUTE_UNITS_CASES(X) X(cpuOnly, 2) X(cpuAndGPU, 1) X(all, 3) X(cpuAndNeuralEngine, 0)
QUILLON_INT_ENUM(RMLComputeUnits, RML_COMPUTE_UNITS_CASES)

#define DIARIZATION_METHOD_CASES(X) X(embed, 0) X(pyannote, 1)
QUILLON_INT_ENUM(DiarizationMethod, DIARIZATION_METHOD_CASES)

#define MONITOR_TAB_VIEW_CASES(X) X(readme, 0) X(logs, 3)
QUILLON_INT_ENUM(MonitorTabView, MONITOR_TAB_VIEW_CASES)

#define RECORD_SOURCE_CASES(X) X(app, 0) X(mic, 1) X(pureAudioApp, 2)
QUILLON_INT_ENUM(RecordSource, RECORD_SOURCE_CASES)

// The ready-made colour styles of the floating captions, in menu order; the
// custom choice is stored as 99, not 16.
#define FLOAT_WIN_PREDEFINED_STYLE_CASES(X)                                                                            \
    X(none, 0)                                                                                                         \
    X(system, 1)                                                                                                       \
    X(softBeige, 2)                                                                                                    \
    X(goldenNight, 3)                                                                                                  \
    X(shadowGlow, 4)                                                                                                   \
    X(typeWriter, 5)                                                                                                   \
    X(typeWriterDark, 6)                                                                                               \
    X(underWater, 7)                                                                                                   \
    X(darkElegance, 8)                                                                                                 \
    X(nightSimplicity, 9)                                                                                              \
    X(lightClarity, 10)                                                                                                \
    X(softNeutral, 11)                                                                                                 \
    X(pastelHarmony, 12)                                                                                               \
    X(mildElegance, 13) X(softSimplicity, 14) X(subtleSimplicity, 15) X(custom, 99)
QUILLON_INT_ENUM(FloatWinPredefinedStyle, FLOAT_WIN_PREDEFINED_STYLE_CASES)

// Export, burning and thumbnails

#define BURN_METHOD_CASES(X) X(cutOrigin, 0) X(v1, 1) X(v2, 2) X(v3Embed, 3) X(v3Hard, 4)
QUILLON_INT_ENUM(BurnMethod, BURN_METHOD_CASES)

#define EBURN_TYPE_CASES(X) X(pack, 0) X(hard, 1)
QUILLON_INT_ENUM(EBurnType, EBURN_TYPE_CASES)

#define EXPORT_TARGET_RANGE_CASES(X) X(full, 0) X(selectedSubtitle, 1)
QUILLON_INT_ENUM(ExportTargetRange, EXPORT_TARGET_RANGE_CASES)

#define EXPORT_EMBED_TRACK_CASES(X)                                                                                    \
    X(original, 0) X(translation, 1) X(originalAndTranslation, 2) X(multilingualTranslation, 3)
QUILLON_INT_ENUM(ExportEmbedTrack, EXPORT_EMBED_TRACK_CASES)

#define EXPORT_HARD_FILE_FORMAT_CASES(X) X(mkv, 0) X(mp4, 1)
QUILLON_INT_ENUM(ExportHardFileFormat, EXPORT_HARD_FILE_FORMAT_CASES)

#define BURN_HARD_FILE_FORMAT_CASES(X) X(mp4, 1) X(gif, 2)
QUILLON_INT_ENUM(BurnHardFileFormat, BURN_HARD_FILE_FORMAT_CASES)

#define BATCH_EXPORT_TO_CASES(X) X(segment, 0) X(srt, 1) X(template_, 2)
QUILLON_INT_ENUM(BatchExportTo, BATCH_EXPORT_TO_CASES)

#define THUMBNAIL_VIEW_SIZE_CASES(X) X(mini, 30) X(small, 60) X(medium, 90) X(large, 120) X(extra, 180) X(ultra, 240)
QUILLON_INT_ENUM(ThumbnailViewSize, THUMBNAIL_VIEW_SIZE_CASES)

#define THUMBNAIL_EXTRACT_SIZE_CASES(X)                                                                                \
    X(s240, 240) X(s320, 320) X(s640, 640) X(s1024, 1024) X(s1920, 1920) X(sAsSrc, 0)
QUILLON_INT_ENUM(ThumbnailExtractSize, THUMBNAIL_EXTRACT_SIZE_CASES)

#define THUMBNAIL_GENERATE_MODE_CASES(X) X(all, 0) X(manual, 1) X(speakerTurn, 2)
QUILLON_INT_ENUM(ThumbnailGenerateMode, THUMBNAIL_GENERATE_MODE_CASES)

#define THUMBNAIL_SHOW_IN_CASES(X) X(hide, 0) X(subtitle, 1) X(waveform, 2)
QUILLON_INT_ENUM(ThumbnailShowIn, THUMBNAIL_SHOW_IN_CASES)

// The display texts of these choices are in settings/SettingsEnumLabels.h.

// Interface language and editor inspector tabs, which settings keys hold

#define MLANG_CASES(X)                                                                                                 \
    X(system, "base")                                                                                                  \
    X(english, "en")                                                                                                   \
    X(chinese, "zh-Hans")                                                                                              \
    X(traditional, "zh-Hant")                                                                                          \
    X(korean, "ko")                                                                                                    \
    X(japan, "ja") X(french, "fr") X(german, "de") X(spanish, "es") X(turkish, "tr") X(italian, "it") X(dutch, "nl")   \
        X(portuguese, "pt-PT") X(polish, "pl") X(thai, "th") X(ukrainian, "uk") X(vietnamese, "vi") X(swedish, "sv")   \
            X(finnish, "fi") X(indonesian, "id") X(norwegian, "nb")
QUILLON_TEXT_ENUM(MLang, MLANG_CASES)

#define INSPECTOR_VIEW_OBJECT_CASES(X)                                                                                 \
    X(base, 0)                                                                                                         \
    X(files, 1)                                                                                                        \
    X(llmRole, 2) X(llmchat, 3) X(chapters, 4) X(quickEditor, 5) X(memo, 6) X(kits, 7) X(subtitleStyle, 8) X(export_, 9)
QUILLON_INT_ENUM(InspectorViewObject, INSPECTOR_VIEW_OBJECT_CASES)

// Online media download

// Which yt-dlp the downloader runs: the one the system's package manager
// installed, or one at a path the user sets.
#define YTDLP_MODE_CASES(X) X(embed, 0) X(custom, 1)
QUILLON_INT_ENUM(YTDLPMode, YTDLP_MODE_CASES)

// Where yt-dlp takes the cookies it sends.
#define YTDL_COOKIE_MODE_CASES(X) X(disable, 0) X(cookie_file, 1) X(browser_chrome, 11) X(browser_firefox, 12)
QUILLON_INT_ENUM(YTDLCookieMode, YTDL_COOKIE_MODE_CASES)
