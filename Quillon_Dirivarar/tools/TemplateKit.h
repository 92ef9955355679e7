// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RProject.h"
#include "data/RSubtitle.h"
#include "data/RTemplate.h"
#include "platform/template/TemplateEngine.h"
#include "velkkit/CancelToken.h"

#include <QList>
#include <QString>
#include <QUrl>

#include <memory>
#include <optional>
#include <vector>

// Every template of the program (export templates, prompts, file-name
// patterns, note templates) is rendered here, or by a caller doing the same
// three steps: a new environment with the program's extension, a context
// built from a project and its rows, and the render. A render runs on its
// caller's thread and touches no shared state; it reads the clock once, when
// its context is built. Errors are the engine's Template::Error: a render that
// fails gives no text at all.
namespace TemplateKit {

// The bounds of every render the program makes, so a runaway template (loops
// in loops, text repeated without end) ends with its error instead of holding
// its thread or exhausting the memory. Far above what a real template needs:
// an FCPXML export of a 20,000-row transcript takes about 400,000 steps and
// writes a few million characters, while 5 million steps of loops in loops
// end in about a second.
constexpr qint64 kStepLimit = 5'000'000;
// 32 Mi characters: 64 MiB of text in memory.
constexpr qsizetype kOutputLimit = qsizetype(32) * 1024 * 1024;

// The program's own filters and the setvar tag, one new extension per call.
std::vector<std::shared_ptr<Template::Extension>> makeExtensions();
// A new environment: the language's own filters and tags, then
// makeExtensions(), bounded by kStepLimit and kOutputLimit. With a token, a
// render it makes ends with "render cancelled" within a moment of the token's
// cancel (renders on the work runner, which Cancel and quitting cancel).
std::unique_ptr<Template::Environment> makeEnvironment(const CancelToken* cancel = nullptr);
// Renders the text in a new environment; throws Template::Error.
QString render(const QString& text, Template::Dict context);
// What the user is told of a failed render of the named template: the name,
// the reason and, where the engine knows it, the line and column.
QString errorText(const QString& templateName, const Template::Error& error);

// What a template sees of the project and the rows, in the order given (row:
// one row of its own as "st"; text: "text"; file: the address a note is
// written beside, which replaces the project's filePath, fileUrl and fileName).
// Never fails.
Template::Dict makeContext(const RProject& project, const QList<RSubtitle>& rows,
                           const std::optional<RSubtitle>& row = std::nullopt,
                           const std::optional<QString>& text = std::nullopt,
                           const std::optional<QUrl>& file = std::nullopt);
// Only "projects": one record per project, each with its own current rows.
Template::Dict makeProjectsContext(const QList<RProject>& projects);

// The rows of several projects joined: with latestSegment, "duration" and
// "durationSecond" are the end of the last row (its seconds truncated).
QString renderForBatchExport(const RTemplate& tmpl, const RProject& project, const QList<RSubtitle>& rows,
                             bool latestSegment, const CancelToken* cancel = nullptr);
QString renderForProjects(const RTemplate& tmpl, const QList<RProject>& projects, const CancelToken* cancel = nullptr);
// The text over the project alone: no rows, so "subtitles" is empty.
QString renderText(const QString& text, const RProject& project);

} // namespace TemplateKit
