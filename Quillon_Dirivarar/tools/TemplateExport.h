// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tools/TemplateExportPort.h"

#include "data/RProject.h"
#include "data/RSubtitle.h"
#include "data/RTemplate.h"
#include "shared/OutputTarget.h"
#include "velkkit/CancelToken.h"
#include "velkkit/DomainError.h"
#include "velkkit/WorkRunner.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

// Exporting an edited task through a stored template: to a save dialog, the
// clipboard, the template editor's test result, or a folder together with the
// thumbnails the text names. Main thread, from user actions, but for the
// render itself, which exportInBackground runs on the work runner; what goes
// wrong is shown through the port.
namespace TemplateExport {

// The rows without the erased ones, which no export shows.
QList<RSubtitle> withoutErased(QList<RSubtitle> rows);
// The error of a file the export could not write or copy.
DomainError fileError(const QString& message);
// The one target check's refusal and question, through the export's port.
OutputTarget::Asking targetAsking(TemplateExportPort& port);

// The rows an export may use: every row of the task, and the selected ones
// (or all when none is selected), both in the standard row order.
struct Rows {
    QList<RSubtitle> all;
    QList<RSubtitle> selectedOrAll;
};

// What a test render gives the template editor: its text, the template's
// suffix and the tab (the template's order) to go back to.
struct TestResult {
    QString text;
    QString suffix;
    qint64 fromTab = 0;
};

// Renders the template over the project and the rows its applyWith names
// (erased rows left out) and delivers the text by outputType, or by the
// template's own when none is given. A test render's result is returned.
std::optional<TestResult> exportWithTemplate(const RTemplate& tmpl, std::optional<RTemplateOutputType> outputType,
                                             const RProject& project, const Rows& rows, TemplateExportPort& port);

// The same with the render on the runner, so a long render holds no window.
// An export to a file asks for its place first (a save dialog, or a folder
// for a template that names thumbnails), then renders and writes the file on
// the runner while the port shows the rendering state, whose Cancel cancels
// the work (as quitting does): a cancelled export leaves nothing at the
// chosen place, and a closed dialog starts nothing. Other outputs are
// delivered on the main thread as above, a test result to onTestResult;
// nothing reaches the port or onTestResult once the context is gone.
WorkHandle exportInBackground(const RTemplate& tmpl, std::optional<RTemplateOutputType> outputType,
                              const RProject& project, const Rows& rows, std::shared_ptr<TemplateExportPort> port,
                              const WorkRunner& runner, QObject* context,
                              std::function<void(const TestResult&)> onTestResult);

// The three steps of an export. prepare() runs on the main thread (it may
// ask the FCPXML question); render() on any thread, throwing Template::Error
// ("render cancelled" once the token is cancelled); deliver() on the main
// thread.
struct Request {
    RTemplate tmpl;
    RTemplateOutputType type = RTemplateOutputType::file;
    RProject project;
    // The rows the template's applyWith names, erased rows left out.
    QList<RSubtitle> rows;
};
struct Rendered {
    QString text;
    // The name the export proposes (see saveName).
    QString name;
};
// Where an export to a file goes: a file, or a folder that takes the file
// and the thumbnails its text names.
struct Destination {
    QString path;
    bool folder = false;
};
// Asks the port for the place (name proposed as the file's); none when the
// dialog was closed.
std::optional<Destination> chooseDestination(const Request& request, const QString& name, TemplateExportPort& port);
// Writes the rendered text there in the form of the template's suffix: the
// written file; throws DomainError naming the file and the reason. With a
// cancel token, a cancel before the file takes its name leaves nothing.
QString writeToDestination(const Request& request, const Rendered& rendered, const Destination& destination,
                           const CancelToken* cancel);

Request prepare(const RTemplate& stored, std::optional<RTemplateOutputType> outputType, const RProject& project,
                const Rows& rows, TemplateExportPort& port);
Rendered render(const Request& request, const CancelToken* cancel = nullptr);
std::optional<TestResult> deliver(const Request& request, const Rendered& rendered, TemplateExportPort& port);

// The name an export proposes: the template's own file-name pattern rendered
// for the project when customFileName is on, otherwise the media name. A
// pattern that fails to render falls back to the media name.
QString saveName(const RTemplate& tmpl, const RProject& project);

// An image the text refers to: the path as written, and its file name.
struct ImageReference {
    QString path;
    QString fileName;
};
// Markdown images first, then HTML img tags, each path once, in text order.
QList<ImageReference> imageReferences(const QString& text);
// Where a referenced image goes inside the folder: none for a path that is
// absolute, holds a ".." component or would lead out of the folder.
std::optional<QString> destinationInFolder(const QString& folder, const QString& referencedPath);

// Writes "<fileName>.<suffix>" into the folder and copies each thumbnail the
// text refers to from the project's thumbnails folder to its place under the
// folder; references that would lead outside the folder are refused and
// logged, and missing thumbnails only logged. The written file; throws
// DomainError at the first file that cannot be written or copied.
QString exportThumbnails(const QString& fileName, const QString& suffix, const QString& content, const QString& folder,
                         const RProject& project);

// The thumbnail page of all rows: asks for a folder and writes
// "<name>.html" with the thumbnails beside it. Throws DomainError when no row
// has a thumbnail (before asking), or when rendering or writing fails; a
// cancelled dialog ends it quietly.
void exportThumbnailHTML(const RProject& project, const QList<RSubtitle>& allRows, TemplateExportPort& port);

} // namespace TemplateExport
