// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/TemplateDBHelper.h"

#include "tools/TemplateKit.h"
#include "tools/TemplateRecords.h"

#include "data/RTemplate.h"
#include "pipeline/ProjectKit.h"
#include "platform/objectstore/ObjectStore.h"
#include "shared/LogMan.h"
#include "subtitles/ExportDocument.h"
#include "velkkit/DomainError.h"

namespace {

// Turns a stored template and a project into text, which is either handed back or saved as a file
// in a folder. Both routes look the template up by id and end without a result when there is none.
// The folder route passes one request through three steps: reading gathers the template, project
// and rows, rendering makes the text from them alone, and writing places it. The steps must run in
// that order.
std::optional<RTemplate> storedTemplate(const QString& templateId) {
    auto found = ObjectStore::object<RTemplate>(templateId);
    if (!found)
        LogMan::app().info(QStringLiteral("can't get template ") + templateId);
    return found;
}

// The template over the project's current rows; throws Template::Error.
QString renderOverProject(const RTemplate& tmpl, const RProject& project) {
    auto environment = TemplateKit::makeEnvironment();
    return environment->render(tmpl.content, TemplateKit::makeContext(project, ProjectKit::sortedSubtitles(project)));
}

} // namespace

namespace TemplateDBHelper {

QString renderTemplate(const RProject& project, const QString& templateId) {
    const auto tmpl = storedTemplate(templateId);
    if (!tmpl)
        return {};
    try {
        return renderOverProject(*tmpl, project);
    } catch (const Template::Error& error) {
        LogMan::app().error(QString::fromUtf8(error.what()));
        return {};
    }
}

std::optional<QString> exportTemplateToFolder(const RProject& project, const QString& templateId,
                                              const QString& folder) {
    const auto request = readFolderExport(project, templateId, folder);
    if (!request)
        return std::nullopt;
    // The argument is evaluated before the write is entered, so a render that throws never reaches
    // the folder.
    return writeFolderExport(*request, renderFolderExport(*request));
}

std::optional<FolderExport> readFolderExport(const RProject& project, const QString& templateId,
                                             const QString& folder) {
    const auto tmpl = storedTemplate(templateId);
    if (!tmpl)
        return std::nullopt;
    // The rows are put in order here, so the render step takes them as they stand in the request.
    return FolderExport{*tmpl, project, ProjectKit::sortedSubtitles(project), folder};
}

// A cancelled render also ends in the exception; only its log entry is left out, since the user
// asked for it to stop.
QString renderFolderExport(const FolderExport& request, const CancelToken* cancel) {
    try {
        auto environment = TemplateKit::makeEnvironment(cancel);
        return environment->render(request.tmpl.content, TemplateKit::makeContext(request.project, request.rows));
    } catch (const Template::Error& error) {
        // An empty file over a good earlier export would be a loss: nothing is written.
        if (!cancel || !cancel->isCancelled())
            LogMan::app().error(QString::fromUtf8(error.what()));
        throw DomainError(kErrorDomain, kRenderFailed, QString::fromUtf8(error.what()));
    }
}

QString folderExportPath(const FolderExport& request) {
    return ExportDocument::pathInFolder(request.folder, TemplateNumbers::projectName(request.project),
                                        request.tmpl.suffix);
}

QString writeFolderExport(const FolderExport& request, const QString& text) {
    // The same path function is open to callers, so a place asked about beforehand matches the one
    // written.
    const QString target = folderExportPath(request);
    ExportDocument::saveDocument(text, target, request.tmpl.suffix);
    return target;
}

} // namespace TemplateDBHelper
