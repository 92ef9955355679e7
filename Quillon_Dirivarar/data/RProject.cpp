// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/RProject.h"

#include "data/RFile.h"
#include "data/RSubtitle.h"
#include "data/RTask.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Editor.h"
#include "shared/AppPaths.h"
#include "shared/CrashReporter.h"
#include "shared/MFileBook.h"
#include "texts/Texts.h"
#include "velkkit/DomainError.h"
#include "velkkit/MText.h"
#include "velkkit/NumberText.h"
#include "velkkit/StringExt.h"
#include "velkkit/VelkApp.h"

#include <QDir>
#include <QFileInfo>

namespace {

// QDir::filePath only builds text: it does not check the disk, returns an absolute name unchanged,
// and gives the folder itself when the name is empty.
QString joined(const QString& folder, const QString& name) {
    return QDir(folder).filePath(name);
}

// Creates the folder with its parents when nothing is at the path; failures
// are left for the later file operations to report.
QString ensuredFolder(const QString& path) {
    // isDir is also false when a plain file holds the path, so makePath is tried then too. Its
    // result is ignored and the path is returned either way, so callers cannot take a returned
    // path as proof that the folder exists.
    if (!QFileInfo(path).isDir())
        VelkApp::makePath(path);
    return path;
}

// A stored address text: an absolute path or a URL text.
std::optional<QUrl> addressOf(const QString& text) {
    return String::storedUrl(text);
}

void report(const QString& message) {
    CrashReporter::addBreadcrumb(message);
}

} // namespace

// An empty projectId yields the projects folder itself, so callers that write or remove files need
// a real key.
QString projectFolderPath(const QString& projectId) {
    return joined(AppPaths::projectsPath(), projectId);
}

// The cast holds only because RProject derives from this class. A RecordOps object that is not
// part of an RProject must never call these methods.
const RProject& RecordOps<RProject>::self() const {
    return static_cast<const RProject&>(*this);
}

bool RecordOps<RProject>::isWhisperEngine() const {
    return self().engine == TranscribeEngine::localWhisper || self().engine == TranscribeEngine::whisperkit;
}

// The text "autoDetect" counts only together with one of the two whisper engines; with another
// engine the same stored lang gives false.
bool RecordOps<RProject>::isAutoDetectLang() const {
    return isWhisperEngine() && self().lang == QLatin1String("autoDetect");
}

// Looks for the track whose idx equals audioSelected. The field's default of -1 stands for no
// choice yet, so a project in that state normally falls through to the placeholder.
AudioTrack RecordOps<RProject>::selectedAudioTrack() const {
    const int selected = int(self().audioSelected);
    for (const auto& track : AudioTrack::parseList(self().audioChannelsMeta, selected))
        if (track.idx == selected)
            return track;
    // Callers get a track even when nothing matches. They must compare idx with kPlaceholderIndex
    // before using it as a real track number.
    AudioTrack placeholder;
    placeholder.idx = AudioTrack::kPlaceholderIndex;
    placeholder.lang = MText::sysDefault();
    return placeholder;
}

bool RecordOps<RProject>::isLocalWhisperStream() const {
    return self().fileKind == ProjectFileKind::stream && self().engine == TranscribeEngine::localWhisper;
}

std::optional<RTask> RecordOps<RProject>::firstTranscriptionTask() const {
    // Subtitles imported from the media are stored as tasks too, so without the engine filter an
    // import made before the first transcription would be returned here.
    return ObjectStore::first<RTask>(
        Query()
            .where(QStringLiteral("state"), Query::Op::ne, TaskState::deleted)
            .where(QStringLiteral("project"), self().projectId)
            .where(QStringLiteral("engine"), Query::Op::ne, TranscribeEngine::importFromMedia)
            .orderBy(QStringLiteral("createTime")));
}

std::optional<QUrl> RecordOps<RProject>::fileFolderURL() const {
    auto address = addressOf(self().fileUrl);
    if (!address)
        return std::nullopt;
    // RemoveFilename keeps the closing slash: a file /a/b.mp4 gives the folder /a/.
    // mediaFolderPath removes that slash with cleanPath and returns /a.
    return address->adjusted(QUrl::RemoveFilename);
}

bool RecordOps<RProject>::isSubtitleFile() const {
    return self().fileKind == ProjectFileKind::srt || self().fileKind == ProjectFileKind::fcpxml;
}

QString RecordOps<RProject>::mediaFolderPath() const {
    const auto folder = fileFolderURL();
    return folder && folder->isLocalFile() ? QDir::cleanPath(folder->toLocalFile()) : QString();
}

QList<QUrl> RecordOps<RProject>::autoExportedURLList() const {
    QList<QUrl> urls;
    // Empty pieces and pieces that form no address are dropped, so the list can be shorter than
    // the stored text suggests.
    for (const auto& piece : self().autoExportedUrls.split(QLatin1Char(','), Qt::SkipEmptyParts))
        if (auto address = addressOf(piece))
            urls.append(*address);
    return urls;
}

QString RecordOps<RProject>::audioLenRatioText() const {
    // Either length may still be 0, its default. The test prevents a division by zero and gives a
    // single blank instead. With audioLen 30 and audioAssetLen 60 the ratio formatted below is
    // 0.5.
    if (self().audioAssetLen <= 0 || self().audioLen <= 0)
        return QStringLiteral(" ");
    return Float::text1f(float(self().audioLen) / float(self().audioAssetLen));
}

std::optional<QString> RecordOps<RProject>::wordTimestampsPath() const {
    // projectFolder() creates the project's folder when it is absent, so even this lookup can
    // touch the disk. The result is null until the file itself exists.
    const QString path = joined(projectFolder(), QStringLiteral("word-timestamps.json"));
    return QFileInfo(path).isFile() ? std::optional<QString>(path) : std::nullopt;
}

// The four default export paths go through projectFolder(), so the folder is normally there for a
// writer. The file is not checked and may not exist yet.
QString RecordOps<RProject>::defaultExportSrtPath() const {
    return joined(projectFolder(), QStringLiteral("default_export.srt"));
}

QString RecordOps<RProject>::defaultExportAssPath() const {
    return joined(projectFolder(), QStringLiteral("default_export.ass"));
}

QString RecordOps<RProject>::default1ExportSrtPath() const {
    return joined(projectFolder(), QStringLiteral("default1_export.srt"));
}

QString RecordOps<RProject>::default1ExportAssPath() const {
    return joined(projectFolder(), QStringLiteral("default1_export.ass"));
}

std::optional<QString> RecordOps<RProject>::favIconPath() const {
    const QUrl address(self().url, QUrl::StrictMode);
    // A text without a scheme parses as a relative path with an empty host, and so has no icon.
    if (!address.isValid() || address.host().isEmpty())
        return std::nullopt;
    // The icon is named after the host without its dots: a.b.c gives abc.png. Code that stores
    // icons has to build the name in the same way, or this lookup misses them.
    const QString path =
        joined(AppPaths::favIconsPath(), address.host().remove(QLatin1Char('.')) + QLatin1String(".png"));
    return QFileInfo(path).isFile() ? std::optional<QString>(path) : std::nullopt;
}

// Built with projectFolderPath, not projectFolder, so asking for the path creates nothing.
QString RecordOps<RProject>::waveformLogPath() const {
    return joined(projectFolderPath(self().projectId), QStringLiteral("waveform.log"));
}

QString RecordOps<RProject>::waveformDataPath() const {
    // The setting is read on each call, so a path kept from before a change of the setting names
    // the other of the two data files.
    const bool denoised = SettingsStore::read(SettingsKey::waveform_denoise);
    return joined(projectFolderPath(self().projectId),
                  denoised ? QStringLiteral("waveform_denoise.bin") : QStringLiteral("waveform.bin"));
}

// Only the file and url kinds have one extracted audio file. The path is returned whether or not
// the file exists, so mediaFiles lists it even before extraction.
std::optional<QString> RecordOps<RProject>::audioWavPath() const {
    if (self().fileKind != ProjectFileKind::file && self().fileKind != ProjectFileKind::url)
        return std::nullopt;
    return joined(projectFolderPath(self().projectId), QStringLiteral("audio.wav"));
}

QStringList RecordOps<RProject>::mediaFiles() const {
    QStringList files;
    // For a subtitle project fileUrl is the subtitle file, so it is replaced by null here and only
    // the audio and video addresses remain.
    for (const std::optional<QString>& text :
         {isSubtitleFile() ? std::nullopt : std::optional<QString>(self().fileUrl), self().audioUrl, self().videoUrl}) {
        if (!text || text->isEmpty())
            continue;
        // Remote addresses are skipped, since no local output could replace them.
        if (const auto address = addressOf(*text); address && address->isLocalFile())
            files << address->toLocalFile();
    }
    if (const auto wav = audioWavPath())
        files << *wav;
    return files;
}

std::optional<QString> RecordOps<RProject>::subtitleSourceFile() const {
    if (!isSubtitleFile())
        return std::nullopt;
    const auto address = addressOf(self().fileUrl);
    if (!address || !address->isLocalFile())
        return std::nullopt;
    return address->toLocalFile();
}

QString RecordOps<RProject>::makeProjectFolder() const {
    const QString path = projectFolderPath(self().projectId);
    if (QFileInfo::exists(path))
        return path;
    // Unlike projectFolder(), which ignores a failure, this raises it at once with the path in the
    // message.
    if (!VelkApp::makePath(path))
        throw DomainError(QStringLiteral("RProject"), 1, Texts::textTheProjectFolder1CouldNotBeCreated().arg(path));
    return path;
}

QString RecordOps<RProject>::thumbnailsFolder() const {
    const QString path = joined(projectFolder(), QStringLiteral("thumbnails"));
    // mkdir makes one level only. That is enough because projectFolder() on the line above has
    // already made the parents; the result is not checked.
    if (!QFileInfo(path).isDir())
        QDir().mkdir(path);
    return path;
}

QString RecordOps<RProject>::projectFolder() const {
    return ensuredFolder(projectFolderPath(self().projectId));
}

// The route depends on fileKind: a media file goes through the container test or its bookmark, a
// url project returns its stored address, a subtitle project offers its optional video, and a live
// project has no address. Callers must handle null for each kind.
std::optional<QUrl> RecordOps<RProject>::getPermissionURL(const MFileBook& book) const {
    const RProject& p = self();
    switch (p.fileKind) {
    case ProjectFileKind::file: {
        const auto address = addressOf(p.fileUrl);
        if (!address) {
            report(QStringLiteral("file url can't convert to url ") + p.fileUrl);
            return std::nullopt;
        }
        // A file inside the application's container can be opened directly, so the bookmark book
        // is not asked.
        if (address->isLocalFile() && URL::isInAppContainer(address->toLocalFile()))
            return address;
        const auto resolved = book.restoreURL(*address, false);
        if (!resolved) {
            report(QStringLiteral("can't restore url from file url ") + address->toString());
            return std::nullopt;
        }
        // A refused start is only reported and the address is still returned, so opening it may
        // fail later. Access that was started stays on after the return; nothing in this method
        // ends it.
        if (!SecurityScopedAccess::start(*resolved))
            report(QStringLiteral("getPermissionURL: startAccessingSecurityScopedResource returned false for ") +
                   resolved->fileName());
        return resolved;
    }
    case ProjectFileKind::url:
        return addressOf(p.fileUrl);
    case ProjectFileKind::srt:
    case ProjectFileKind::fcpxml: {
        // A subtitle project without a video is a normal case, so null is returned without a
        // breadcrumb.
        if (!p.videoUrl)
            return std::nullopt;
        const auto address = addressOf(*p.videoUrl);
        if (!address)
            report(QStringLiteral("file url can't convert to videoUrl ") + *p.videoUrl);
        return address;
    }
    case ProjectFileKind::stream:
        report(QStringLiteral("filekind ") + QLatin1String(caseName(p.fileKind)) +
               QStringLiteral(" permission url is nil"));
        return std::nullopt;
    }
    // Reached only when fileKind holds a value that none of the cases names.
    return std::nullopt;
}

QString RecordOps<RProject>::displayTitle() const {
    QString title = String::deletingPathExtension(self().fileName);
    // The link can be set while its task no longer resolves; the plain file name is used then. For
    // talk.mp4 and a task titled "second" the result is "talk - second".
    if (self().latestTask)
        if (auto task = ObjectStore::resolve(self().latestTask); task && !task->snapshotName.isEmpty())
            title += QStringLiteral(" - ") + task->snapshotTitle();
    return title;
}

QList<RSubtitle> RecordOps<RProject>::frozenSortedSubtitles() const {
    // Only the link's key is needed, so the task itself is not loaded. A project without a latest
    // task gives an empty list.
    const auto taskId = self().latestTask.key();
    if (!taskId)
        return {};
    // Rows with an equal oid are ordered newest first, which keeps their order stable between
    // calls.
    return ObjectStore::objects<RSubtitle>(Query()
                                               .where(QStringLiteral("taskId"), *taskId)
                                               .where(QStringLiteral("state"), Query::Op::ne, SubtitleState::deleted)
                                               .orderBy(QStringLiteral("oid"))
                                               .orderBy(QStringLiteral("createTime"), Query::Order::descending));
}

QList<RProject> RecordOps<RProject>::recentProjectsWithTask() {
    return ObjectStore::objects<RProject>(Query()
                                              .where(QStringLiteral("fileKind"), Query::Op::ne, ProjectFileKind::stream)
                                              .where(QStringLiteral("latestTask"), Query::Op::notNull)
                                              .where(QStringLiteral("state"), Query::Op::ne, ProjectState::deleted)
                                              .where(QStringLiteral("type"), Query::Op::ne, ProjectType::system)
                                              .orderBy(QStringLiteral("createTime"), Query::Order::descending)
                                              .limit(3));
}
