// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/TaskEditorViewModel.h"

#include "editor/EditorPlayer.h"
#include "editor/EditorPort.h"
#include "editor/kits/ExportKit_Editor.h"

#include "data/RFile.h"
#include "media/MediaExports.h"
#include "pipeline/ProjectKit.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Export.h"
#include "shared/LogMan.h"
#include "shared/MErr.h"
#include "shared/MFileBook.h"
#include "texts/Texts.h"
#include "velkkit/DomainError.h"
#include "velkkit/FileWrite.h"
#include "velkkit/MText.h"
#include "velkkit/WorkRunner.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>

namespace {
QList<RSubtitle> inStandardOrder(QList<RSubtitle> rows) {
    RSubtitleOrder::sortStandard(rows);
    return rows;
}

// A record's file id becomes part of a file name: only plain names pass.
bool isPlainFileId(const QString& id) {
    if (id.isEmpty() || id == QStringLiteral(".") || id == QStringLiteral(".."))
        return false;
    for (QChar c : id)
        if (!(c.isLetterOrNumber() || c == u'-' || c == u'_' || c == u'.'))
            return false;
    return true;
}
} // namespace

QString TaskEditorViewModel::defaultExportName() const {
    return QFileInfo(m_project.fileName).completeBaseName();
}

void TaskEditorViewModel::exportPreviewSubtitles() {
    ++exportSRTToProjectSandboxCount;
    const QList<RSubtitle> rows = inStandardOrder(baseQuery());
    exportSRTToProjectSandboxRowsCount = rows.size();
    try {
        ExportKit::exportPreviewSubtitleFiles(m_task, m_project, rows, SubtitleExportTarget::preview, std::nullopt);
    } catch (const DomainError& error) {
        tellPreviewWriteFailure(error);
        return;
    }
    // Written again: what its alert told is over; a refused typing's word stands.
    if (std::exchange(m_previewWriteFailing, false))
        m_toldRefusedWrite = m_toldRefusedTyping;
    LogMan::app().trace(QStringLiteral("video previewer subtitle exported: %1").arg(rows.size()));
}

// The file is written again at every edit: the person is told once, until a
// write succeeds again, and not at each keystroke of a disk that stays full.
// It is told on the next turn: where the keystroke that rewrote it had its
// typing refused by the store too (the same disk, full), the person was told
// that already, and that one word stands for both. Told, the alert stands in
// turn for the editor's own writes the same disk refuses after it (the row's
// record of its edit, written as the alert takes the focus from its field).
void TaskEditorViewModel::tellPreviewWriteFailure(const DomainError& error) {
    MErr::report(error);
    if (std::exchange(m_previewWriteFailing, true))
        return;
    const QString text = Texts::textThePlayerCannotShowTheSubtitlesTheirFileCoul().arg(error.localizedDescription());
    m_services.clock.after(0, this, [this, text] {
        if (std::exchange(m_toldRefusedWrite, true)) {
            LogMan::app().warn(QStringLiteral("player's subtitles not written; told as the write refused"));
            return;
        }
        m_services.port.showFailure(QString(), text);
    });
}

// The text goes to a temporary file beside the target and replaces it only
// once written in full: a failed write reports why and leaves the old file.
// A live project's recordings are laid end to end, so the file never runs backwards.
void TaskEditorViewModel::saveRowsAsSrtFile(int mode) {
    const QList<RSubtitle> rows = ProjectKit::onRecordingTimeline(m_project, inStandardOrder(baseQuery()));
    const QString text = ExportKit::saveSrtText(m_task, rows, SubtitleExportTarget::file, mode == 2);
    const std::optional<QString> path = m_services.port.chooseSavePath(
        ExportKit::saveSrtName(m_project, m_task, mode == 2), QStringLiteral("srt"), m_project.mediaFolderPath());
    // Over a subtitle file the rows were read from it is asked, as over any file.
    if (!path || !OutputTarget::approve(*path, m_project.mediaFiles(), targetAsking()))
        return;
    QString note;
    const QByteArray bytes = ExportKit::savedSrtBytes(m_task, text, mode == 2, &note);
    if (const auto failure = FileWrite::write(*path, bytes)) {
        LogMan::app().error(QStringLiteral("save srt failed: ") + failure->text());
        m_services.port.showAlert(MText::sysError(), failure->text());
        return;
    }
    if (!note.isEmpty())
        m_services.port.showAlert(QString(), QFileInfo(*path).fileName() + QStringLiteral(": ") + note);
    m_services.port.revealFile(*path);
}

void TaskEditorViewModel::saveWordTimestampsCopy() {
    const std::optional<QString> source = m_project.wordTimestampsPath();
    if (!source || !QFileInfo::exists(*source))
        return;
    const std::optional<QString> path = m_services.port.chooseSavePath(
        QStringLiteral("word-timestamps"), QFileInfo(*source).suffix(), m_project.mediaFolderPath());
    if (!path || !OutputTarget::approve(*path, m_project.mediaFiles() << *source, targetAsking()))
        return;
    QFile in(*source);
    QByteArray bytes;
    const bool read = in.open(QIODevice::ReadOnly);
    if (read)
        bytes = in.readAll();
    if (!read || in.error() != QFileDevice::NoError) {
        LogMan::app().error(QStringLiteral("save word timestamps failed: ") + *source + QStringLiteral(": ") +
                            in.errorString());
        m_services.port.showAlert(MText::sysError(),
                                  QFileInfo(*source).fileName() + QStringLiteral(": ") + in.errorString());
        return;
    }
    if (const auto failure = FileWrite::write(*path, bytes)) {
        LogMan::app().error(QStringLiteral("save word timestamps failed: ") + failure->text());
        m_services.port.showAlert(MText::sysError(), failure->text());
        return;
    }
    m_services.port.revealFile(*path);
}

namespace {
// The end is said while its editor is open, a finished file as every saved
// file is; the project's progress is cleared either way.
MediaKit::AudioMp4Finished reportFailedAudioMp4(TaskEditorViewModel& editor) {
    return [editor = QPointer<TaskEditorViewModel>(&editor)](const std::optional<QString>& failure,
                                                             const QString& made) {
        if (!editor)
            return;
        if (failure)
            editor->services().port.showAlert(MText::sysError(), Texts::textExportToAudioMp4() + QStringLiteral(": ") +
                                                                     MText::sysFailed() + u'\n' + *failure);
        else if (!made.isEmpty())
            editor->services().port.revealFile(made);
    };
}
} // namespace

OutputTarget::Asking TaskEditorViewModel::targetAsking() {
    return {[this](const QString& refusal) { m_services.port.showFailure(QString(), refusal); },
            [this](const QString& question) { return m_services.port.confirmReplace(question); }};
}

void TaskEditorViewModel::exportAudioMp4(const WorkRunner& runner, const QString& folder) {
    try {
        MediaKit::exportAudioMP4(runner, m_project, m_task, folder, targetAsking(), reportFailedAudioMp4(*this));
    } catch (const DomainError& refusal) {
        m_services.port.showFailure(QString(), refusal.localizedDescription());
    }
}

void TaskEditorViewModel::exportAudioMp4ToLatestFolder(const WorkRunner& runner, const MFileBook& book) {
    try {
        MediaKit::exportAudioMP4ToLatestFolder(runner, book, m_project, m_task, targetAsking(),
                                               reportFailedAudioMp4(*this));
    } catch (const DomainError& refusal) {
        m_services.port.showFailure(QString(), refusal.localizedDescription());
    }
}

void TaskEditorViewModel::exportStreamFileSubtitles(const RFile& file) {
    if (!isPlainFileId(file.fileId)) {
        LogMan::app().error(QStringLiteral("stream file id is not a plain file name: ") + file.fileId);
        return;
    }
    QList<RSubtitle> rows;
    for (const RSubtitle& row : ProjectKit::activeSubtitles(m_task.taskId))
        if (row.sid && *row.sid == file.id)
            rows.append(row);
    RSubtitleOrder::sortStandard(rows);
    const QString path =
        QDir(m_project.projectFolder()).filePath(QStringLiteral("stream_") + file.fileId + QStringLiteral(".srt"));
    try {
        ExportKit::exportPreviewSubtitleFiles(m_task, m_project, rows, SubtitleExportTarget::preview, path);
    } catch (const DomainError& error) {
        tellPreviewWriteFailure(error);
        return;
    }
    LogMan::app().trace(QStringLiteral("video previewer subtitle exported: ") + path);
}

namespace {
void afterPreviewStyleChange(TaskEditorViewModel& editor) {
    editor.exportPreviewSubtitles();
    if (EditorPlayer* player = editor.player()) {
        if (player->shownSubtitleTrack() == 100)
            player->reloadProjectSubtitleTrack();
        player->refreshSubtitleStyle();
    }
}
} // namespace

void TaskEditorViewModel::setPreviewFontSize(qint64 size) {
    SettingsStore::write(SettingsKey::embed_st_font_size, size);
    afterPreviewStyleChange(*this);
}

void TaskEditorViewModel::setPreviewFontScale(double scale) {
    SettingsStore::write(SettingsKey::embed_st_font_scale, scale);
    afterPreviewStyleChange(*this);
}

void TaskEditorViewModel::setPreviewLineSpacing(qint64 spacing) {
    SettingsStore::write(SettingsKey::embed_st_line_spacing, spacing);
    afterPreviewStyleChange(*this);
}
