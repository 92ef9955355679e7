// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RProject.h"
#include "data/RSubtitle.h"
#include "data/RTemplate.h"
#include "platform/template/TemplateEngine.h"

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

// The program's own filters and the setvar tag, one new extension per call.
std::vector<std::shared_ptr<Template::Extension>> makeExtensions();
// A new environment: the language's own filters and tags, then makeExtensions().
std::unique_ptr<Template::Environment> makeEnvironment();
// Renders the text in a new environment; throws Template::Error.
QString render(const QString& text, Template::Dict context);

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
                             bool latestSegment);
QString renderForProjects(const RTemplate& tmpl, const QList<RProject>& projects);
// The text over the project alone: no rows, so "subtitles" is empty.
QString renderText(const QString& text, const RProject& project);

} // namespace TemplateKit
