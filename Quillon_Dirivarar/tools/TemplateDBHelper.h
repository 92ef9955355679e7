// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RProject.h"

#include <QString>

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

// The domain of the render errors thrown above; the code is kRenderFailed.
inline const QString kErrorDomain = QStringLiteral("Quillon.Template");
constexpr qint64 kRenderFailed = 1;

} // namespace TemplateDBHelper
