// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/NoteExport.h"

#include "shared/FolderAccess.h"
#include "shared/StoreFailure.h"
#include "tools/TemplateDBHelper.h"
#include "tools/TemplateExport.h"
#include "tools/TemplateKit.h"

#include "media/MediaKit.h"
#include "pipeline/GlobalViewModel.h"
#include "pipeline/ProjectKit.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Templates.h"
#include "shared/LogMan.h"
#include "shared/Utility.h"
#include "subtitles/ExportKit.h"
#include "texts/Texts.h"
#include "velkkit/DomainError.h"
#include "velkkit/FileKit.h"
#include "velkkit/FileWrite.h"
#include "velkkit/MText.h"
#include "velkkit/StringExt.h"
#include "velkkit/VelkApp.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

namespace {

// Writes a project's subtitle rows as a Markdown note, with its media copied next to it.
// exportNote first settles everything that can be refused (rows, media, folder, template, target
// names, approval) and only then hands the copy to the runner; writeNote renders and saves the
// note once that copy has succeeded. So a note isn't written for an attachment that failed to
// copy. Messages go through the port, and done is called on the early exits as well as after the
// work. writeNote stores the folder that exportNoteToLastFolder later reads.
const QString kMissingTemplate = QStringLiteral("obsidian template not exist");

// The note template, or none after the alert was shown.
std::optional<QString> noteTemplate(const QString& folder, TemplateExportPort& port) {
    // A stored template wins outright: the folder is then not searched, and no example is written
    // into it.
    if (const auto stored = TemplateDBHelper::obsidianTemplate())
        return stored->content;
    const QString own = QDir(folder).filePath(QStringLiteral("_quillon.md"));
    const QString hidden = QDir(folder).filePath(QStringLiteral(".quillon.md"));
    for (const QString& path : {own, hidden}) {
        const QFileInfo info(path);
        // The first name counts only as a regular file, while for the second it is enough that
        // something exists there.
        if (path == own ? !info.isFile() : !info.exists())
            continue;
        LogMan::app().info(QStringLiteral("use folder obsidian template ") + path);
        // A file that is found but can't be read ends the search with the alert. Falling through
        // to the example would quietly replace the user's own template.
        const auto text = FileKit::readText(path);
        if (!text)
            port.showError(kMissingTemplate);
        return text;
    }
    const auto example = ProjectKit::bundleText(QStringLiteral("example-obsidian"));
    if (!example) {
        port.showError(kMissingTemplate);
        return std::nullopt;
    }
    // Saving the example is a courtesy to the user: when the write fails, it is logged without an
    // alert and the export goes on with the text already in memory.
    try {
        ExportKit::writeBytesAtomically(own, example->toUtf8());
        LogMan::app().info(QStringLiteral("folder .quillon template successfully inited ") + own);
    } catch (const DomainError&) {
        LogMan::app().error(QStringLiteral("can't write .quillon template to ") + own);
    }
    return example;
}

// The file the note attaches: a video's extracted audio, else the media
// itself; a project made from a subtitle file attaches its video, else the
// subtitle file. The path looked for, there or not; none when the project
// names no local file.
std::optional<QString> attachedMedia(const RProject& project, const MFileBook& fileBook) {
    const auto address = String::storedUrl(project.fileUrl);
    // The video case comes first and returns without looking at the disk, so a video whose audio
    // was never extracted gives a path to nothing; exportNote tests for the file.
    if (address && Utility::isVideoFile(*address))
        return project.audioWavPath();
    if (const auto media = project.getPermissionURL(fileBook); media && media->isLocalFile())
        return media->toLocalFile();
    if (project.isSubtitleFile() && !project.videoUrl && address && address->isLocalFile())
        return address->toLocalFile();
    return std::nullopt;
}

// Compares the parent folders, not the path itself, because the target need not exist yet and
// canonicalFilePath gives an empty string for what doesn't exist. Links are resolved on both
// sides. The added slash keeps "/notes-old/a.md" from passing as inside "/notes".
bool liesInFolder(const QString& path, const QString& folder) {
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    const QString parent = QFileInfo(QFileInfo(path).absolutePath()).canonicalFilePath();
    return !canonical.isEmpty() && !parent.isEmpty() && (parent == canonical || parent.startsWith(canonical + u'/'));
}

// Copies the file whole under a hidden name beside the target, then puts it
// in place; a cancelled or failed copy leaves nothing behind.
void copyWhole(const QString& source, const QString& target, const CancelToken& cancel) {
    QFile in(source);
    FileWrite::Writer out(target);
    // Always leaves by throwing, so the code after a call to it can rely on the step having
    // worked. The partial output is discarded before the exception starts.
    const auto fail = [&](const QString& why) {
        out.discard();
        throw TemplateExport::fileError(why);
    };
    if (!in.open(QIODevice::ReadOnly))
        fail(Texts::textCouldNotRead12().arg(source, in.errorString()));
    if (!out.open())
        fail(out.failure()->text());
    // One block of 1 MiB is reused for the whole copy, so memory use doesn't grow with the media.
    // It can stay uninitialized because only the bytes just read are written out.
    QByteArray buffer(1 << 20, Qt::Uninitialized);
    while (true) {
        // Checked before each block, so a cancel takes effect after at most one more read and
        // write. It returns without throwing, since a cancel is not an error to show.
        if (cancel.isCancelled()) {
            out.discard();
            return;
        }
        const qint64 read = in.read(buffer.data(), buffer.size());
        if (read < 0)
            fail(Texts::textCouldNotRead12().arg(source, in.errorString()));
        if (read == 0)
            break;
        if (!out.write(buffer.constData(), read))
            fail(out.failure()->text());
    }
    // The condition is passed in so that a cancel arriving after the last block can still stop the
    // file from being put in place. A commit that returns false without a failure is taken as that
    // cancel and stays silent.
    if (!out.commit([&cancel] { return !cancel.isCancelled(); }) && out.failure())
        fail(out.failure()->text());
}

// Runs after the attachment is in place. The text is rendered completely in memory before the file
// is touched, so a template error creates no note, though the copied attachment stays.
void writeNote(const NoteExport::Request& request, const QList<RSubtitle>& rows, const QString& text,
               const QString& attachment, const QString& note, TemplateExportPort& port) {
    QString rendered;
    try {
        rendered = TemplateKit::render(text, TemplateKit::makeContext(request.project, rows, std::nullopt, std::nullopt,
                                                                      QUrl::fromLocalFile(attachment)));
    } catch (const Template::Error& error) {
        // An empty note would pass for a written one: the reason is shown instead.
        LogMan::app().error(QString::fromUtf8(error.what()));
        port.showError(StoreFailure::reason(error));
        return;
    }
    try {
        ExportKit::writeBytesAtomically(note, rendered.toUtf8());
    } catch (const DomainError& error) {
        port.showError(error.localizedDescription());
        return;
    }
    // Told as every saved file is; the folder opens only from the notice.
    port.reveal(note);
    // Reached only after the note was saved, so a failed export doesn't change the folder that
    // exportNoteToLastFolder will use.
    SettingsStore::write(SettingsKey::latest_export_obsidian_folder,
                         String::storedAddress(QUrl::fromLocalFile(request.folder)));
    port.track(QStringLiteral("export Obsidian"), {}, false);
}

} // namespace

namespace NoteExport {

// Backslashes become slashes first, so a Windows path is cut the same way on every platform:
// "C:\clips\talk.part1.mp4" gives "talk.part1", as only the last extension goes.
QString baseName(const RProject& project) {
    QString name = QFileInfo(QString(project.fileName).replace(u'\\', u'/')).fileName();
    const qsizetype dot = name.lastIndexOf(u'.');
    // A dot at position 0 is not an extension: ".mp4" keeps its text here and becomes "mp4" once
    // the leading dot is removed below.
    if (dot > 0)
        name.truncate(dot);
    // Must come before the dots are stripped, or a control character in front of a dot would
    // shield it and the note would end up hidden.
    name.removeIf([](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7f; });
    while (name.startsWith(u'.'))
        name.remove(0, 1);
    // Trimming serves only the test for a blank name; other names keep their outer spaces.
    return name.trimmed().isEmpty() ? QStringLiteral("note") : name;
}

void exportNote(const Request& request, const Port& shared, const MFileBook& fileBook, const WorkRunner& runner,
                QObject* context, std::function<void()> done) {
    TemplateExportPort& port = *shared;
    // Holds done by reference, so it is for the synchronous exits only; the work's callback
    // outlives this call and captures its own copy.
    const auto finish = [&done] {
        if (done)
            done();
    };
    const QList<RSubtitle> rows = TemplateExport::withoutErased(request.rows);
    if (rows.isEmpty()) {
        port.showToast(Texts::textNoSelectedRowInTable());
        return finish();
    }
    // The media is looked for before anything is written into the folder.
    const auto media = attachedMedia(request.project, fileBook);
    // Two cases share the alert: a path was worked out but no file is there, so the path is named,
    // or the project gave no path, so its file name is.
    if (!media || !QFileInfo(*media).isFile()) {
        port.showError(media ? MText::sysCantAccessFile() + u' ' + QDir::toNativeSeparators(*media)
                             : MText::sysCantAccessFile() + u' ' + request.project.fileName);
        return finish();
    }
    // A relative path is refused because it would be resolved against the process's current
    // directory.
    if (!QDir::isAbsolutePath(request.folder) || !QFileInfo(request.folder).isDir()) {
        LogMan::app().error(QStringLiteral("toFolderPath is nil"));
        port.showError(MText::sysCantAccessFile());
        return finish();
    }
    // Nothing is written (the example template, the attachment, the note)
    // into a folder that takes none: said at once, with why.
    if (const auto why = FolderAccess::whyNotWritable(request.folder)) {
        port.showError(*why);
        return finish();
    }
    // May write the example into the folder, hence its place after the folder checks. It has
    // already shown its alert when it returns none.
    const auto text = noteTemplate(request.folder, port);
    if (!text)
        return finish();
    const QDir folder(request.folder);
    const QString base = baseName(request.project);
    const QString extension = GlobalViewModel::fullPathExtension(*media);
    const QString attachments = folder.filePath(QStringLiteral("attachments"));
    if (!QFileInfo(attachments).isDir() && !VelkApp::makePath(attachments)) {
        port.showError(FolderAccess::notMadeText(attachments));
        return finish();
    }
    // Builds both names from one stamp so that note and attachment stay recognizable as a pair:
    // base "talk", stamp "S" and extension "wav" give "attachments/talk_S.wav" and "talk_S.md".
    // Without an extension no dot is added.
    const auto named = [&](const QString& stamp) {
        const QString suffix = stamp.isEmpty() ? QString() : u'_' + stamp;
        const QString attachment =
            QDir(attachments).filePath(base + suffix + (extension.isEmpty() ? QString() : u'.' + extension));
        return std::pair{attachment, folder.filePath(base + suffix + QStringLiteral(".md"))};
    };
    auto [attachment, note] = named(QString());
    // One taken name is enough to rename both.
    if (QFileInfo(attachment).isFile() || QFileInfo(note).isFile()) {
        std::tie(attachment, note) = named(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmmss")));
        LogMan::app().warn(QStringLiteral("target file or markdown file already exist, auto rename to -> ") +
                           attachment + QStringLiteral(" & ") + note);
    }
    if (!liesInFolder(attachment, attachments) || !liesInFolder(note, request.folder)) {
        LogMan::app().error(QStringLiteral("note targets lead outside the notes folder: ") + note);
        port.showError(MText::sysCantAccessFile());
        return finish();
    }
    // Names already taken were left for stamped ones; the media itself is refused all the same.
    if (!OutputTarget::approve({attachment, note}, request.project.mediaFiles() << *media,
                               TemplateExport::targetAsking(port)))
        return finish();
    // The work and its callback run after this function has returned, so they capture copies. The
    // shared pointer keeps the port alive until the callback is through.
    runner.run(
        context, [source = *media, attachment](const CancelToken& cancel) { copyWhole(source, attachment, cancel); },
        std::function<void(const WorkResult<void>&)>(
            [request, rows, text = *text, attachment, note, shared, done](const WorkResult<void>& result) {
                // A result that is neither an error nor a success, such as a cancelled copy, shows
                // nothing and writes no note, but done is still called.
                if (result.error)
                    shared->showError(result.error->localizedDescription());
                else if (result.succeeded())
                    writeNote(request, rows, text, attachment, note, *shared);
                if (done)
                    done();
            }));
}

void exportNoteToLastFolder(Request request, const Port& port, const MFileBook& fileBook, const WorkRunner& runner,
                            QObject* context, std::function<void()> done) {
    const QString last = SettingsStore::read(SettingsKey::latest_export_obsidian_folder);
    if (last.isEmpty()) {
        if (done)
            done();
        return;
    }
    const QUrl address = String::storedUrl(last).value_or(QUrl());
    // The setting may hold a file URL or a plain path; whatever doesn't parse as a local file URL
    // is used as it stands.
    const QString folder = address.isLocalFile() ? address.toLocalFile() : last;
    if (!QFileInfo(folder).isDir()) {
        port->showError(MText::sysCantAccessFile());
        if (done)
            done();
        return;
    }
    // The request is this function's own copy, so any folder the caller had set is replaced
    // without affecting the caller.
    request.folder = folder;
    exportNote(request, port, fileBook, runner, context, std::move(done));
}

} // namespace NoteExport
