// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/TemplateExport.h"

#include "shared/FolderAccess.h"
#include "tools/TemplateDBHelper.h"
#include "tools/TemplateKit.h"
#include "tools/TemplateRecords.h"

#include "pipeline/ProjectKit.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Editor.h"
#include "settings/SettingsKeys_Templates.h"
#include "shared/LogMan.h"
#include "shared/OutputTarget.h"
#include "subtitles/ExportDocument.h"
#include "texts/Texts.h"
#include "velkkit/DomainError.h"
#include "velkkit/FileWrite.h"
#include "velkkit/MText.h"
#include "velkkit/VelkApp.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QUrl>

namespace {

// Takes a template from request to result: test output for the caller, text on the clipboard, or a
// saved file with its thumbnails. A request fixes the template, output type and rows, rendering
// makes a name and a text from it, and delivery places them. The direct route asks for the file's
// place after rendering, while the background route asks before it and reports in a completion
// callback. Dialogs and messages go through the port, which the render and the write do not use.
// Thumbnails are copied by reading image references out of the rendered text and keeping each copy
// inside the export folder.
Template::Dict contextWithName(const RProject& project, const QList<RSubtitle>& rows, const QString& name) {
    Template::Dict context = TemplateKit::makeContext(project, rows);
    // Replaces any value the context already has under this key, so the template sees the name the
    // export really uses.
    context.insert_or_assign(QStringLiteral("saveFileName"), name);
    return context;
}

// The deepest folder of the path that exists, resolved through its links.
QString canonicalExistingAncestor(const QString& path) {
    QFileInfo info(path);
    // The folders of a target need not exist yet, so this climbs a level at a time: for "/out/a/b"
    // with only "/out" present it stops at "/out".
    while (!info.exists()) {
        const QString parent = info.absolutePath();
        // The root is its own parent; without this test a path with no existing ancestor would
        // loop forever.
        if (parent == info.absoluteFilePath())
            return {};
        info = QFileInfo(parent);
    }
    return info.canonicalFilePath();
}

// The slash is added before the prefix test so that "/out2/a" does not count as inside "/out". A
// folder that already ends in one, such as "/", is used as it is.
bool isInside(const QString& path, const QString& folder) {
    return path == folder || path.startsWith(folder.endsWith(u'/') ? folder : folder + u'/');
}

} // namespace

namespace TemplateExport {

// Works on its own copy of the list, so the caller's rows keep the erased ones.
QList<RSubtitle> withoutErased(QList<RSubtitle> rows) {
    rows.removeIf([](const RSubtitle& row) { return row.erased; });
    return rows;
}

DomainError fileError(const QString& message) {
    return DomainError(QStringLiteral("NSCocoaErrorDomain"), 512, message);
}

// Both callbacks hold the port by reference, so the result must not outlive it; callers here pass
// it straight to approve.
OutputTarget::Asking targetAsking(TemplateExportPort& port) {
    return {[&port](const QString& refusal) { port.showError(refusal); },
            [&port](const QString& question) { return port.confirmReplace(question); }};
}

// A custom name that fails to render is logged and the project's name used instead, so a bad file
// name template does not stop the export.
QString saveName(const RTemplate& tmpl, const RProject& project) {
    if (tmpl.customFileName && !tmpl.fileName.isEmpty()) {
        try {
            return TemplateKit::renderText(tmpl.fileName, project);
        } catch (const Template::Error& error) {
            LogMan::app().error(QStringLiteral("file name template failed: ") + QString::fromUtf8(error.what()));
        }
    }
    return TemplateNumbers::projectName(project);
}

// The fcpxml check comes first because the output type, the choice of rows and the text are all
// taken from the template it returns. It may ask the user through the port.
Request prepare(const RTemplate& stored, std::optional<RTemplateOutputType> outputType, const RProject& project,
                const Rows& rows, TemplateExportPort& port) {
    // An absent type compares unequal, so only an explicit test request is tracked, not a template
    // whose own type is the test result.
    if (outputType == RTemplateOutputType::testResult)
        port.track(QStringLiteral("Test Template"), {}, false);
    Request request;
    request.tmpl = TemplateDBHelper::checkFcpxmlTemplate(
        stored, [&port](const QString& question) { return port.confirm(question); });
    // A type given by the caller wins over the template's own.
    request.type = outputType.value_or(request.tmpl.outputType);
    request.project = project;
    // Erased rows are dropped after the choice, so a selection of nothing but erased rows gives an
    // empty list rather than falling back to the rest.
    request.rows =
        withoutErased(request.tmpl.applyWith == RTemplateApplyWith::selected ? rows.selectedOrAll : rows.all);
    return request;
}

Rendered render(const Request& request, const CancelToken* cancel) {
    Rendered rendered;
    // The name comes first because the content can use it as saveFileName. A failure here is
    // absorbed by saveName, while one in the content goes to the caller as Template::Error.
    rendered.name = saveName(request.tmpl, request.project);
    auto environment = TemplateKit::makeEnvironment(cancel);
    rendered.text =
        environment->render(request.tmpl.content, contextWithName(request.project, request.rows, rendered.name));
    return rendered;
}

namespace {

QMap<QString, QString> exportProperties(const RTemplate& tmpl) {
    return {{QStringLiteral("MExport Format"), tmpl.suffix}, {QStringLiteral("MExport Name"), tmpl.displayName()}};
}

// Searches the template's source, not the rendered text, so the choice between a folder and a
// single file can be made before any render.
bool namesThumbnails(const RTemplate& tmpl) {
    return tmpl.content.contains(QStringLiteral("st.thumbnail"));
}

// What a revealing save does once the file is in place, with the file shown through the port.
void announceSaved(const RTemplate& tmpl, const QString& path, TemplateExportPort& port) {
    if (tmpl.suffix == QStringLiteral("fcpxml"))
        SettingsStore::write(SettingsKey::active_editor_toolbar_fcpxml, true);
    port.reveal(path);
}

} // namespace

// Gives a folder for a template that names thumbnails, as the images need a place beside the page,
// and a file path for others. None means the user backed out or the place was not approved, and
// callers then write nothing.
std::optional<Destination> chooseDestination(const Request& request, const QString& name, TemplateExportPort& port) {
    const RTemplate& tmpl = request.tmpl;
    if (namesThumbnails(tmpl)) {
        const auto last = SettingsStore::read(SettingsKey::latest_export_template_folder);
        const auto folder = port.chooseFolder(last ? std::optional<QString>(last->toLocalFile()) : std::nullopt);
        // The page takes its own name in the folder: the media's own name there is asked about too.
        if (!folder || !OutputTarget::approve(ExportDocument::pathInFolder(*folder, name, tmpl.suffix),
                                              request.project.mediaFiles(), targetAsking(port)))
            return std::nullopt;
        // Remembered only after approval, so a closed dialog or a refused folder leaves the
        // earlier choice in place.
        SettingsStore::write(SettingsKey::latest_export_template_folder,
                             std::optional<QUrl>(QUrl::fromLocalFile(*folder)));
        return Destination{*folder, true};
    }
    const auto path = port.chooseSavePath(name, tmpl.suffix, request.project.mediaFolderPath());
    // Tracked before the answer is looked at, so a closed dialog counts too. The folder route is
    // tracked by the callers instead, once the files are written.
    port.track(QStringLiteral("Custom Export"), exportProperties(tmpl), true);
    if (!path || !OutputTarget::approve(*path, request.project.mediaFiles(), targetAsking(port)))
        return std::nullopt;
    return Destination{*path, false};
}

// The returned path is the main document's on both routes, ready to be revealed. Only the
// single-file route looks at the token here; the background work checks it once more before
// calling.
QString writeToDestination(const Request& request, const Rendered& rendered, const Destination& destination,
                           const CancelToken* cancel) {
    const RTemplate& tmpl = request.tmpl;
    if (destination.folder)
        return exportThumbnails(rendered.name, tmpl.suffix, rendered.text, destination.path, request.project);
    // The document is complete in memory before the write begins, so an error while making it
    // leaves the destination as it was.
    const QByteArray bytes = ExportDocument::documentBytes(rendered.text, tmpl.suffix);
    // A cancel that comes while the document is made still leaves nothing at the chosen name.
    if (const auto failure =
            FileWrite::write(destination.path, bytes, [cancel] { return !cancel || !cancel->isCancelled(); })) {
        LogMan::app().error(QStringLiteral("template export failed: ") + failure->text());
        throw failure->error();
    }
    return destination.path;
}

std::optional<TestResult> deliver(const Request& request, const Rendered& rendered, TemplateExportPort& port) {
    const RTemplate& tmpl = request.tmpl;
    const QString& text = rendered.text;
    switch (request.type) {
    case RTemplateOutputType::testResult:
        return TestResult{text, tmpl.suffix, tmpl.mOrder};
    case RTemplateOutputType::clipboard:
        port.copyToClipboard(text);
        port.showToast(MText::sysCopyToClipboardDone());
        return std::nullopt;
    case RTemplateOutputType::file:
        // Only the file type goes on past the switch; the other two have returned.
        break;
    }
    const auto destination = chooseDestination(request, rendered.name, port);
    if (!destination)
        return std::nullopt;
    try {
        // The render is over and this route has no cancel button, so no token is passed and the
        // write's check always says to go on.
        const QString written = writeToDestination(request, rendered, *destination, nullptr);
        if (destination->folder) {
            port.reveal(written);
            port.track(QStringLiteral("Custom Export"), exportProperties(tmpl), true);
        } else {
            announceSaved(tmpl, written, port);
        }
    } catch (const DomainError& error) {
        // A failed write is shown rather than thrown, so callers get none here just as they do
        // after a successful save.
        port.showError(error.localizedDescription());
    }
    return std::nullopt;
}

// Gives a result only for a test. None covers the rest: text delivered, a dialog closed, or a
// render or write that failed.
std::optional<TestResult> exportWithTemplate(const RTemplate& stored, std::optional<RTemplateOutputType> outputType,
                                             const RProject& project, const Rows& rows, TemplateExportPort& port) {
    const Request request = prepare(stored, outputType, project, rows, port);
    Rendered rendered;
    try {
        rendered = render(request);
    } catch (const Template::Error& error) {
        port.showError(TemplateKit::errorText(request.tmpl.displayName(), error));
        return std::nullopt;
    }
    return deliver(request, rendered, port);
}

WorkHandle exportInBackground(const RTemplate& tmpl, std::optional<RTemplateOutputType> outputType,
                              const RProject& project, const Rows& rows, std::shared_ptr<TemplateExportPort> port,
                              const WorkRunner& runner, QObject* context,
                              std::function<void(const TestResult&)> onTestResult) {
    // Shared and const, because the work and its completion callback both read the request after
    // this function has returned.
    auto request = std::make_shared<const Request>(prepare(tmpl, outputType, project, rows, *port));
    // A file's place is asked before the render, so the dialog is answered
    // before the rendering notice shows, and a cancelled render has written
    // nothing there.
    std::optional<Destination> destination;
    if (request->type == RTemplateOutputType::file) {
        // The name is rendered here for the dialog and again in render for the content, both times
        // from the same template and project.
        destination = chooseDestination(*request, saveName(request->tmpl, request->project), *port);
        // The empty handle means no work was started; the rendering notice was not shown either,
        // so there is nothing to end.
        if (!destination)
            return {};
    }
    // What the work came to: the render's text, or the written file, or what the user is told of its error.
    struct Outcome {
        // Stays set when the write that follows it fails, so the callback must look at the error
        // before it delivers this text.
        std::optional<Rendered> rendered;
        std::optional<QString> written;
        QString error;
    };
    const WorkHandle work = runner.run(
        context,
        [request, destination](const CancelToken& cancel) {
            Outcome outcome;
            try {
                outcome.rendered = render(*request, &cancel);
                // A destination exists only for the file type. Test and clipboard results stop at
                // the text, because handing them over needs the port and is left to the callback.
                if (destination && !cancel.isCancelled())
                    outcome.written = writeToDestination(*request, *outcome.rendered, *destination, &cancel);
            } catch (const Template::Error& error) {
                // Both error types are turned into text inside the work, so they arrive as a value
                // with the outcome and not as an error of the runner.
                outcome.error = TemplateKit::errorText(request->tmpl.displayName(), error);
            } catch (const DomainError& error) {
                outcome.error = error.localizedDescription();
            }
            return outcome;
        },
        std::function<void(const WorkResult<Outcome>&)>(
            [request, destination, port, onTestResult = std::move(onTestResult)](const WorkResult<Outcome>& done) {
                // Comes before every return below, so the notice closes on success, failure and
                // cancel alike.
                port->endRendering();
                // A file already in place when the cancel came is whole: it is shown as saved.
                if (done.value && done.value->written) {
                    if (destination->folder) {
                        port->reveal(*done.value->written);
                        port->track(QStringLiteral("Custom Export"), exportProperties(request->tmpl), true);
                    } else {
                        announceSaved(request->tmpl, *done.value->written, *port);
                    }
                    return;
                }
                // Cancelled by the user or the quit: nothing more to do or say.
                if (done.cancelled)
                    return;
                // An error the runner reports about the work itself, apart from those the work
                // caught and kept as text in its outcome.
                if (done.error) {
                    port->showError(done.error->localizedDescription());
                    return;
                }
                if (!done.value)
                    return;
                // The render's error, or that of the file it could not write.
                if (!done.value->error.isEmpty()) {
                    port->showError(done.value->error);
                    return;
                }
                // A destination with neither a written file nor an error means the write was
                // skipped. Going on to deliver would open the file dialog a second time.
                if (!done.value->rendered || destination)
                    return;
                // Only test and clipboard results get here, so deliver does not ask for a place.
                const auto result = deliver(*request, *done.value->rendered, *port);
                if (result && onTestResult)
                    onTestResult(*result);
            }));
    // Needs the handle that run returned, since the notice's cancel action keeps a copy of it.
    port->showRendering(request->tmpl.displayName(), [work] { work.cancel(); });
    return work;
}

QList<ImageReference> imageReferences(const QString& text) {
    // "![a](img/1.png)" gives "img/1.png". The extension must stand right before the closing
    // parenthesis, so a reference with a title after its path does not match.
    static const QRegularExpression markdown(QStringLiteral(R"(\!\[.*?\]\(([^)]+\.(?:png|jpg|jpeg|gif|webp))\))"),
                                             QRegularExpression::CaseInsensitiveOption);
    // Takes src in single or double quotes wherever it stands in the tag. The value must end in
    // one of the extensions, so "a.png?x=1" does not match.
    static const QRegularExpression html(
        QStringLiteral(R"(<img[^>]+src\s*=\s*["']([^"']+\.(?:png|jpg|jpeg|gif|webp))["'][^>]*>)"),
        QRegularExpression::CaseInsensitiveOption);
    QList<ImageReference> references;
    QSet<QString> seen;
    // Markdown references come first and HTML ones after them, whatever their order in the text.
    for (const QRegularExpression* pattern : {&markdown, &html}) {
        for (auto it = pattern->globalMatch(text); it.hasNext();) {
            const QString path = it.next().captured(1);
            // Duplicates are judged by the path as written: "a.png" and "./a.png" stay two
            // references, though both have the file name "a.png".
            if (seen.contains(path))
                continue;
            seen.insert(path);
            references.append({path, path.section(u'/', -1)});
        }
    }
    return references;
}

// Maps a path from the rendered text to a place inside the folder, or none when it would leave it.
// It judges the written form first, then the cleaned path, then the links on disk, and creates
// nothing itself.
std::optional<QString> destinationInFolder(const QString& folder, const QString& referencedPath) {
    QString path = referencedPath;
    if (path.startsWith(QStringLiteral("./")))
        path = path.mid(2);
    // Absolute paths are refused, and the colon rules out both drive letters and addresses with a
    // scheme such as "https:".
    if (path.isEmpty() || path.startsWith(u'/') || path.startsWith(u'\\') || path.contains(u':'))
        return std::nullopt;
    // Control characters are refused, and backslashes too, since Windows reads them as separators
    // and the split below looks only for "/".
    for (const QChar c : path)
        if (c.unicode() < 0x20 || c == u'\\')
            return std::nullopt;
    const QStringList parts = path.split(u'/');
    // Whole parts are compared, so "a..b.png" passes and "img/../a.png" does not. This must
    // precede cleanPath, which would fold the ".." away.
    if (parts.contains(QStringLiteral("..")))
        return std::nullopt;
    const QString root = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    const QString target = QDir::cleanPath(root + u'/' + path);
    // A path such as "." cleans to the folder itself, which is no place for a file.
    if (!isInside(target, root) || target == root)
        return std::nullopt;
    // A link inside the folder must not lead the copy elsewhere.
    const QString canonicalRoot = QFileInfo(root).canonicalFilePath();
    // The image's folder may not exist yet, so its deepest existing ancestor is resolved. The root
    // is resolved as well, because the chosen folder may itself be reached through a link.
    const QString reached = canonicalExistingAncestor(QFileInfo(target).absolutePath());
    if (canonicalRoot.isEmpty() || reached.isEmpty() || !isInside(reached, canonicalRoot))
        return std::nullopt;
    // The ancestor test covers only the folders above the target; the last part could still be a
    // link that a write would follow.
    if (QFileInfo(target).isSymLink())
        return std::nullopt;
    return target;
}

// Saves the document first, then copies the thumbnails it refers to. A missing image or a path
// outside the folder is logged and skipped; a folder that cannot be made or a failed copy throws,
// with the document and earlier copies left in place.
QString exportThumbnails(const QString& fileName, const QString& suffix, const QString& content, const QString& folder,
                         const RProject& project) {
    LogMan::app().info(QStringLiteral("export thumbnails if needed"));
    const QString output = ExportDocument::pathInFolder(folder, fileName, suffix);
    ExportDocument::saveDocument(content, output, suffix);
    const QDir thumbnails(project.thumbnailsFolder());
    QSet<QString> copied;
    for (const ImageReference& reference : imageReferences(content)) {
        // The source is found by file name alone: "img/a.png" is read as "a.png" in the project's
        // thumbnails folder and written to "img/a.png" under the export folder.
        const QString source = thumbnails.filePath(reference.fileName);
        if (reference.fileName.isEmpty() || reference.fileName == QStringLiteral("..") || !QFileInfo(source).isFile()) {
            LogMan::app().warn(QStringLiteral("Thumbnail file not found: ") + reference.fileName);
            continue;
        }
        const auto destination = destinationInFolder(folder, reference.path);
        if (!destination) {
            LogMan::app().warn(QStringLiteral("Thumbnail path leads outside the export folder: ") + reference.path);
            continue;
        }
        // Differently written references can lead to one file, as "a.png" and "./a.png" do; it is
        // copied once.
        if (copied.contains(*destination))
            continue;
        const QString parent = QFileInfo(*destination).absolutePath();
        if (!VelkApp::makePath(parent))
            throw fileError(FolderAccess::notMadeText(parent));
        if (const auto failure = FileWrite::copy(source, *destination))
            throw fileError(failure->text());
        copied.insert(*destination);
    }
    LogMan::app().info(QStringLiteral("Copied %1 thumbnail files to target directories").arg(copied.size()));
    return output;
}

void exportThumbnailHTML(const RProject& project, const QList<RSubtitle>& allRows, TemplateExportPort& port) {
    // Checked before the folder dialog, so the user is not asked for a place when there is nothing
    // to show.
    const bool anyThumbnail =
        std::any_of(allRows.cbegin(), allRows.cend(), [](const RSubtitle& r) { return r.thumbnail; });
    if (!anyThumbnail)
        throw DomainError::text(Texts::textPleaseGenerateTheThumbnailsFirstAndThenCreat());
    const auto page = ProjectKit::bundleText(QStringLiteral("example-thumbnail-html"));
    if (!page)
        return;
    // Opens without a suggested folder and does not store the choice, unlike the folder route of
    // chooseDestination.
    const auto folder = port.chooseFolder(std::nullopt);
    const QString name = TemplateNumbers::projectName(project);
    if (!folder || !OutputTarget::approve(ExportDocument::pathInFolder(*folder, name, QStringLiteral("html")),
                                          project.mediaFiles(), targetAsking(port)))
        return;
    QString text;
    try {
        text = TemplateKit::render(*page, contextWithName(project, allRows, name));
    } catch (const Template::Error& error) {
        // Turned into a DomainError, the type the thumbnail check and the copy step throw as well,
        // so a caller can handle them together.
        throw DomainError(TemplateDBHelper::kErrorDomain, TemplateDBHelper::kRenderFailed,
                          QString::fromUtf8(error.what()));
    }
    // The page is revealed only after the document and its images are written; an error on the way
    // passes to the caller first.
    port.reveal(exportThumbnails(name, QStringLiteral("html"), text, *folder, project));
}

} // namespace TemplateExport
