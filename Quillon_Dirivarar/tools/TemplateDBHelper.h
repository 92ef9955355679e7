// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RProject.h"
#include "data/RSubtitle.h"
#include "data/RTemplate.h"
#include "velkkit/CancelToken.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

// Stored templates (RTemplate, by id) rendered for a project, for the steps
// after a run: the automatic export and the result e-mail. The project's rows
// are its current ones (the latest task's active rows in cue order).
namespace TemplateDBHelper {

// The rendered text; empty when no template has the id ("can't get template "
// in the log) or the render fails (its reason in the log).
QString renderTemplate(const RProject& project, const QString& templateId);

// Renders the template into the folder as "<media name>.<suffix>" (a PDF or
// Word document for "pdf" and "docx", UTF-8 text otherwise), written whole
// beside the target and then put in its place, so an earlier export is
// replaced only by a complete one. The written path; none (nothing written)
// when no template has the id. Throws DomainError with the template's reason
// when the render fails, and the save error when the file cannot be written;
// in both cases nothing in the folder changes.
std::optional<QString> exportTemplateToFolder(const RProject& project, const QString& templateId,
                                              const QString& folder);

// The same in three steps, for a render off the main thread. What the export
// needs from the store, read on the main thread: none when no template has
// the id.
struct FolderExport {
    RTemplate tmpl;
    RProject project;
    QList<RSubtitle> rows;
    QString folder;
};
std::optional<FolderExport> readFolderExport(const RProject& project, const QString& templateId, const QString& folder);
// On any thread: the text. Throws DomainError (kRenderFailed) with the
// template's reason, "render cancelled" once the token is cancelled.
QString renderFolderExport(const FolderExport& request, const CancelToken* cancel = nullptr);
// Where the export goes: the project's name and the template's suffix in the folder.
QString folderExportPath(const FolderExport& request);
// On the main thread: writes the text whole into the folder; the written
// path. Throws the save error, and then nothing in the folder changes.
QString writeFolderExport(const FolderExport& request, const QString& text);

// --- Built-in templates ------------------------------------------------------
// The built-in templates are stored rows keyed "sys-<n>"; which exist tells
// the version of the set: none, 6 ("sys-1" without "sys-7") or 7 ("sys-7").
// Rows already stored are never changed at launch, so a user's edits of a
// built-in template survive updates.

// At launch: a new database gets the list in the resource "templates.json"
// (each text from "<id>.txt") and the reserved rows of version 7; version 6
// gets the reserved rows; version 7 is left as it is. An id already stored
// is skipped, so an odd list or a repeated step never fails.
void initBuiltInTemplates();
// The three reserved rows "sys-7" to "sys-9", empty, ordered 6 to 8.
void upgradeTemplatesTo7();
// The built-in template of that id as the install makes it (its bundled menu
// name and text); none for an id the bundled list does not hold or whose
// text is empty.
std::optional<RTemplate> builtInTemplate(const QString& id);
// The bundled text "<name>.txt"; empty when there is none.
QString resourceText(const QString& name);

// Before an export with the template: an "fcpxml" template whose build is 0
// is offered the built-in text once (confirm asks, and true restores it); its
// build becomes 1 whatever the answer. The template as it is to be rendered.
RTemplate checkFcpxmlTemplate(const RTemplate& tmpl, const std::function<bool(const QString& question)>& confirm);
// Gives the template the text of "sys-1" again.
void restoreFcpxmlTemplate(const RTemplate& tmpl);

// The stored template the note export uses (menu name "obsidian" or
// "Obsidian"), and the one the view as text of a recording uses ("viewtext",
// "ViewText" or "Viewtext"): the first in stored order.
std::optional<RTemplate> obsidianTemplate();
std::optional<RTemplate> viewTextTemplate();

// The domain of the render errors thrown above; the code is kRenderFailed.
inline const QString kErrorDomain = QStringLiteral("Quillon.Template");
constexpr qint64 kRenderFailed = 1;

} // namespace TemplateDBHelper
