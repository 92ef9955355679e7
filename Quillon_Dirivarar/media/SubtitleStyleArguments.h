// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "vocab/PersistedEnums.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <variant>

// The subtitle look as the media programs take it: the preview player's mpv
// options, the style burned in by FFmpeg and the pieces of an export command,
// all read from the settings when asked.
namespace SubtitleStyleArguments {

// ---- The preview player's style

using MpvValue = std::variant<double, bool, qint64, QString>;
struct MpvOption {
    QString name;
    MpvValue value;
    bool operator==(const MpvOption&) const = default;
};
// The options in the order the player sets them, read from the keys now.
// Sizes and places are relative to the video's picture. With the preview's
// size as a scale (not fixed), the layout is the burned-in style's (font,
// size, outline, spacing, margins, converted from the burn's 288-unit script
// to the player's 720 units), so a row breaks into the lines the burned
// video shows, times the scale; colours, shadow and line spacing stay the
// preview's. A fixed preview size keeps the preview's own style throughout.
QList<MpvOption> previewPlayerOptions();

// ---- The burned-in style

// The force_style text from the burned-in style keys.
QString burnedInStyleText();
// A text as the value of one option of a filter inside a filter graph given
// as one argument: escaped for the option list and again for the graph, so it
// can neither end its option nor its filter.
QString filterOptionValue(const QString& value);
// "subtitles=filename=…:force_style=…" with both values escaped.
QString subtitlesFilter(const QString& subtitleFilePath, const QString& forceStyle);

// ---- Pieces of an export command

struct ExportSpan {
    qint64 startMs = 0;
    qint64 endMs = 0;
    bool operator==(const ExportSpan&) const = default;
};
// The span of the selected rows when `eburn_target` asks for it; an end that
// would print like the start moves 100 ms later.
std::optional<ExportSpan> exportSpan(qint64 firstRowStartMs, qint64 lastRowEndMs);
// "HH:MM:SS.mmm"; a negative time counts as zero.
QString spanTimeText(qint64 ms);
QStringList spanArguments(const std::optional<ExportSpan>& span);
// "<project file name without extension>_export[_start-end].<extension>", one path component.
QString suggestedExportName(const QString& projectFileName, const QString& extension,
                            const std::optional<ExportSpan>& span);

QString packExtension();
QString hardExtension();
// The encoder options of the quality setting, for "mp4" outputs only.
QStringList mp4EncoderArguments(const QString& extension);
// "-vf" and the chain: the subtitles filter (unless burning without them),
// the GIF frame rate and width, then the other filters; nothing when empty.
QStringList videoFilterArguments(const QString& subtitlesFilterText, bool gif, const QStringList& otherFilters = {});
QStringList gifOutputArguments();
// The volume filter, which replaces the audio codec options, or those options unchanged.
QStringList audioArguments(const QStringList& audioCodecArguments);

struct ChapterArguments {
    QStringList input;  // after the media input
    QStringList output; // among the output options
};
// For a hard export with chapters; none for GIF or when chapters are off.
std::optional<ChapterArguments> hardChapterArguments(const QString& extension, const QString& chaptersPath);
// Whether a pack export writes the chapters into the finished file.
bool packWritesChapters();

enum class TrackText { original, translation };
struct PackTracks {
    QList<TrackText> tracks;
    QStringList arguments; // codec, language and disposition of the subtitle tracks
};
PackTracks packTracks(bool mp4Container, PreviewerSubtitleStyle previewStyle);

} // namespace SubtitleStyleArguments
