// SPDX-License-Identifier: GPL-3.0-or-later
#include "pipeline/ResultDelivery.h"

#include "pipeline/PipelineNeighbours.h"
#include "pipeline/PipelinePort.h"
#include "pipeline/ProjectViewModel.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Editor.h"
#include "shared/LogMan.h"
#include "shared/MFileBook.h"
#include "shared/OutputTarget.h"
#include "subtitles/ExportKit.h"
#include "texts/Texts.h"
#include "velkkit/DateKit.h"
#include "velkkit/DomainError.h"
#include "velkkit/FileWrite.h"
#include "velkkit/StringExt.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUrl>

namespace {

// Sends the mails that go with a project's run and writes its automatic exports. Each entry point
// starts from a fresh copy of the project record, so the flags and addresses stored at that moment
// decide what happens. The export works through a list of pieces and leaves the address of the
// last written file in the view model, where the result mail picks it up as its attachment; the
// export therefore has to be finished before that mail is prepared. A mail's state is stored as
// sending before the hand-over, and the sender's callback later replaces it with the outcome.
void setMailState(const QString& projectId, RSendMailState state) {
    ObjectStore::write(
        [&](WriteTxn& t) { t.modify<RProject>(projectId, [&](RProject& stored) { stored.autoEmailState = state; }); });
}

// Stores the sender's outcome; the view model may be gone by then.
std::function<void(RSendMailState)> deliverMailResult(const QString& projectId) {
    // The id is captured by value, so the callback needs neither the caller's project copy nor the
    // view model.
    return [projectId](RSendMailState state) { setMailState(projectId, state); };
}

// The export folder as a local path, through the bookmark store; none (with
// the reason logged at the given level) when it cannot be reached.
std::optional<QString> exportFolder(const RProject& p, const MFileBook& fileBook, bool asError) {
    const auto log = [asError](const QString& line) { asError ? LogMan::app().error(line) : LogMan::app().info(line); };
    const auto address = String::storedUrl(p.autoExportFolder);
    if (!address) {
        log(QStringLiteral("export folder not an validate url format"));
        return std::nullopt;
    }
    const auto resolved = fileBook.restoreURL(*address, false);
    if (!resolved) {
        log(QStringLiteral("export folder access fail ") + p.autoExportFolder);
        return std::nullopt;
    }
    // An address that resolves but is not a local file gives an empty string, not nullopt. Callers
    // tell the two apart: the export ends quietly on it, while the result mail goes on.
    if (!resolved->isLocalFile())
        return QString();
    return resolved->toLocalFile();
}

// The one target check's refusal and question, through the pipeline's port.
OutputTarget::Asking targetAsking(PipelinePort& port) {
    // Both lambdas hold the port by reference, so it must outlive the returned object.
    return {[&port](const QString& refusal) { port.showFailure(QString(), refusal); },
            [&port](const QString& question) { return port.confirmReplace(question); }};
}

} // namespace

// Only the last suffix is dropped: "talk.part1.mp4" gives "talk.part1".
QString ResultDelivery::mediaName(const RProject& project) {
    return QFileInfo(project.fileName).completeBaseName();
}

void ResultDelivery::sendStartedEmail(ProjectViewModel& vm) {
    const RProject p = vm.freshProject();
    if (!p.autoEmailOnRunning || !p.autoEmail)
        return;
    // Stored before the hand-over; in the other order an outcome reported at once would be
    // overwritten by sending.
    setMailState(p.projectId, RSendMailState::sending);
    const QString subject = Texts::textTranscribeStarted() + QStringLiteral(" - ") + mediaName(p);
    const QString body = Texts::textFileAddedAtTime() + QLatin1Char(' ') + Date::monthDayTimeText(p.createTime);
    vm.services().neighbours.sendMail(p.autoEmailToBox, subject, body, std::nullopt, deliverMailResult(p.projectId));
}

namespace {

// One automatic export on its way through its pieces.
struct AutoExport {
    // Held weakly so that a render still pending does not keep the view model alive. Once it is
    // gone the chain stops without calling done.
    std::weak_ptr<ProjectViewModel> vm;
    RProject project;
    QString target;
    QString name;
    QStringList pieces;
    // Index of the next piece to take. It moves on before the piece is handled, so a refused or
    // failed piece is not tried again.
    qsizetype next = 0;
    QStringList exported;
    std::function<void()> done;
};

void finishAutoExport(const std::shared_ptr<AutoExport>& run) {
    // When no piece was written, the addresses stored by an earlier export stay as they are.
    if (!run->exported.isEmpty())
        ObjectStore::write([&](WriteTxn& t) {
            t.modify<RProject>(run->project.projectId, [&](RProject& stored) {
                stored.autoExportedUrls = run->exported.join(QLatin1Char(','));
            });
        });
    if (run->done)
        run->done();
}

// Writes the pieces from run->next on, in order; a template's piece goes on
// once its render is back.
void exportPieces(const std::shared_ptr<AutoExport>& run) {
    // The locked pointer keeps the view model, and the services used below, alive until this call
    // returns, even while a question to the user is open.
    const auto vm = run->vm.lock();
    if (!vm)
        return;
    const RProject& p = run->project;
    PipelineServices& services = vm->services();
    // With pieces "srt,A,srt" the first srt is written in this loop, then A is handed over and the
    // function returns with next at 2. A's callback calls in again, writes the last srt, and the
    // loop ends with next at 3, which leads to finishAutoExport.
    while (run->next < run->pieces.size()) {
        const QString piece = run->pieces.at(run->next++);
        if (piece == QStringLiteral("srt")) {
            const QString destination = QDir(run->target).filePath(run->name + QStringLiteral(".srt"));
            LogMan::app().info(QStringLiteral("export to ") + destination);
            // A refusal skips this piece only; the following ones are still exported.
            if (!OutputTarget::approve(destination, p.mediaFiles(), targetAsking(services.port)))
                continue;
            try {
                ExportKit::exportSrtFile(p, false, ExportContent::source, destination, {},
                                         SettingsStore::read(SettingsKey::preview_srt_translate_first),
                                         SubtitleExportTarget::file);
            } catch (const DomainError& error) {
                services.port.showFailure(QString(), error.localizedDescription());
                continue;
            }
            // Each success overwrites the previous address, so after several pieces the last one
            // written is what the result mail attaches.
            vm->autoExportResultURL = QUrl::fromLocalFile(destination);
            run->exported.append(vm->autoExportResultURL->toString());
            continue;
        }
        // The callback's copy of run keeps the shared state alive until the render is back.
        services.neighbours.exportTemplateToFolder(
            p, piece, run->target, [run, piece](const PipelineNeighbours::TemplateExported& outcome) {
                const auto vm = run->vm.lock();
                // A cancelled render ends the whole chain: later pieces are not started and
                // finishAutoExport is not reached, so neither the address list is stored nor done
                // called.
                if (!vm || outcome.cancelled)
                    return;
                if (outcome.error) {
                    const QString text = QStringLiteral("Failed to export template ") + piece + QStringLiteral(": ") +
                                         outcome.error->localizedDescription();
                    LogMan::app().error(text);
                    vm->services().port.showFailure(QString(), text);
                } else if (!outcome.file) {
                    LogMan::app().info(QStringLiteral("auto export fail ") +
                                       QUrl::fromLocalFile(run->target).toString());
                } else {
                    const QUrl address = QUrl::fromLocalFile(*outcome.file);
                    LogMan::app().info(QStringLiteral("auto export success ") + address.toString());
                    vm->autoExportResultURL = address;
                    run->exported.append(address.toString());
                }
                // Reached after a success, an error or a missing file alike, so one failed
                // template does not hold back the rest.
                exportPieces(run);
            });
        // Leaves the remaining pieces and the finish to the callback; looping on would start the
        // next piece before this render is back.
        return;
    }
    finishAutoExport(run);
}

} // namespace

void ResultDelivery::autoExportResults(ProjectViewModel& vm, std::function<void()> done) {
    // Serves the early exits, which still have to report completion. It refers to done itself, so
    // it must not be used once done has been moved into the run below.
    const auto finish = [&done] {
        if (done)
            done();
    };
    const RProject p = vm.freshProject();
    if (!p.autoExport)
        return finish();
    LogMan::app().info(QStringLiteral("project start auto export"));
    // An export the project's settings keep from running is said, naming the
    // project and what to set: nothing else would tell that no file came.
    PipelinePort& port = vm.services().port;
    if (p.autoExportTemplate.isEmpty()) {
        LogMan::app().error(QStringLiteral("export template id is empty"));
        port.showFailure(QString(), Texts::textTheAutomaticExportOf1DidNotRunChooseWhatToEx().arg(p.fileName));
        return finish();
    }
    const auto folder = exportFolder(p, vm.services().fileBook, true);
    // Resolved even when the target is later switched to the media's own folder, so an unreachable
    // export folder stops the export in both cases.
    if (!folder) {
        // Parsed again only to choose the message: a readable address means the folder could not
        // be reached and is named, an unreadable one asks for a folder to be chosen.
        const auto chosen = String::storedUrl(p.autoExportFolder);
        port.showFailure(QString(), chosen ? Texts::textTheAutomaticExportOf1DidNotRunItsExportFolde().arg(
                                                 p.fileName, chosen->toDisplayString(QUrl::PreferLocalFile))
                                           : Texts::textTheAutomaticExportOf1DidNotRunChooseAnExport().arg(p.fileName));
        return finish();
    }
    if (folder->isEmpty())
        return finish();
    LogMan::app().trace(QStringLiteral("ready to send auto export result ") + p.autoExportTemplate + QLatin1Char(' ') +
                        *folder);
    QString target = *folder;
    if (p.autoExportSameLoc) {
        if (const auto media = String::storedUrl(p.fileUrl)) {
            const QUrl mediaFolder = media->adjusted(QUrl::RemoveFilename | QUrl::StripTrailingSlash);
            if (!mediaFolder.isLocalFile()) {
                LogMan::app().error(QStringLiteral("export folder access fail ") + mediaFolder.toString());
                return finish();
            }
            target = mediaFolder.toLocalFile();
        }
    }
    const QString name = mediaName(p);
    if (p.autoExportExtractWav) {
        // Beside a WAV the copy takes the media's own name: refused, as any
        // file there is replaced only after a Yes.
        if (const auto wav = p.audioWavPath(); wav && QFileInfo::exists(*wav)) {
            const QString copy = QDir(target).filePath(name + QStringLiteral(".wav"));
            if (OutputTarget::approve(copy, p.mediaFiles(), targetAsking(port))) {
                // A failed copy is shown but does not stop the export of the pieces.
                if (const auto failure = FileWrite::copy(*wav, copy)) {
                    LogMan::app().error(failure->text());
                    port.showFailure(QString(), failure->text());
                }
            }
        }
    }
    auto run = std::make_shared<AutoExport>();
    // This needs a view model owned by a shared_ptr; otherwise the weak pointer is empty and
    // exportPieces returns at once.
    run->vm = vm.weak_from_this();
    run->project = p;
    run->target = target;
    run->name = name;
    // Empty parts are dropped, so "srt,,A" gives the two pieces srt and A.
    run->pieces = p.autoExportTemplate.split(QLatin1Char(','), Qt::SkipEmptyParts);
    run->done = std::move(done);
    exportPieces(run);
}

void ResultDelivery::sendResultEmail(ProjectViewModel& vm) {
    const RProject p = vm.freshProject();
    if (!p.autoEmail)
        return;
    if (p.autoEmailToBox.isEmpty()) {
        LogMan::app().error(QStringLiteral("email to box is empty. Skip send mail"));
        return;
    }
    LogMan::app().trace(vm.autoExportResultURL ? QStringLiteral("ready to send auto mail result with attachment ") +
                                                     vm.autoExportResultURL->toString()
                                               : QStringLiteral("ready to send auto mail result"));
    const QString subject = Texts::textProjectFinished() + QStringLiteral(" - ") + mediaName(p);
    QString body;
    if (p.autoEmailBodyTemplate == QStringLiteral("srt")) {
        // The directory is deleted with this object at the end of the block, so the text must be
        // read into body before then. If the export throws, body stays empty and the mail is still
        // sent.
        QTemporaryDir scratch;
        try {
            const QString path =
                ExportKit::exportSrtFile(p, false, ExportContent::source, scratch.filePath(QStringLiteral("body.srt")),
                                         {}, false, SubtitleExportTarget::file);
            QFile file(path);
            if (file.open(QIODevice::ReadOnly))
                body = QString::fromUtf8(file.readAll());
        } catch (const DomainError& error) {
            LogMan::app().error(QStringLiteral("mail body: ") + error.localizedDescription());
        }
    } else {
        body = vm.services().neighbours.renderTemplate(p.autoEmailBodyTemplate, p);
    }
    std::optional<QString> attachment;
    if (p.autoExport && vm.autoExportResultURL) {
        // Used only as a gate: the path is ignored, but a folder that cannot be reached ends the
        // method before any mail is sent. The reason is logged as information, not as an error.
        if (!exportFolder(p, vm.services().fileBook, false))
            return;
        attachment = vm.autoExportResultURL->toLocalFile();
    }
    // Set only after the last early return, so a mail that is not sent leaves the stored state
    // untouched.
    setMailState(p.projectId, RSendMailState::sending);
    vm.services().neighbours.sendMail(p.autoEmailToBox, subject, body, attachment, deliverMailResult(p.projectId));
}
