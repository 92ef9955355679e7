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
    const auto tmpl = storedTemplate(templateId);
    if (!tmpl)
        return std::nullopt;
    QString text;
    try {
        text = renderOverProject(*tmpl, project);
    } catch (const Template::Error& error) {
        // An empty file over a good earlier export would be a loss: nothing is written.
        LogMan::app().error(QString::fromUtf8(error.what()));
        throw DomainError(kErrorDomain, kRenderFailed, QString::fromUtf8(error.what()));
    }
    const QString target = ExportDocument::pathInFolder(folder, TemplateNumbers::projectName(project), tmpl->suffix);
    ExportDocument::saveDocument(text, target, tmpl->suffix);
    return target;
}

} // namespace TemplateDBHelper
