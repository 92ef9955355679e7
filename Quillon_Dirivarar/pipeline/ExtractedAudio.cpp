// SPDX-License-Identifier: GPL-3.0-or-later
#include "pipeline/ExtractedAudio.h"

#include "media/WavFile.h"
#include "shared/MFileBook.h"
#include "texts/Texts.h"
#include "velkkit/StringExt.h"

#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <sys/stat.h>

namespace ExtractedAudio {

// The stamp is only ever compared for equality. The modification time is put in nanoseconds, so 5
// s and 20 ns become 5000000020, and a second change within one second still shows.
QString stampOf(const QString& mediaPath) {
    struct stat st {};
    if (mediaPath.isEmpty() || ::stat(QFile::encodeName(mediaPath).constData(), &st) != 0)
        return QString();
    return QStringLiteral("%1:%2:%3:%4")
        .arg(quint64(st.st_dev))
        .arg(quint64(st.st_ino))
        .arg(qint64(st.st_size))
        .arg(qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec);
}

std::optional<QString> mediaPath(const RProject& project, const MFileBook& fileBook) {
    if (project.fileKind != ProjectFileKind::file || project.isSubtitleFile())
        return std::nullopt;
    const auto media = String::storedUrl(project.fileUrl);
    if (!media || !media->isLocalFile())
        return std::nullopt;
    // The stored address is tried first; the file book is asked only when no regular file is
    // there.
    if (QFileInfo(media->toLocalFile()).isFile())
        return media->toLocalFile();
    if (const auto moved = fileBook.restoreURL(project.fileUrl);
        moved && moved->isLocalFile() && QFileInfo(moved->toLocalFile()).isFile())
        return moved->toLocalFile();
    return std::nullopt;
}

namespace {

// A WAV the runs can read: 16-bit PCM with at least one frame.
bool isReadableWav(const QString& path) {
    // Only the layout is read, not the samples.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const auto layout = readWavLayout(file);
    return layout && layout->bitsPerSample == 16 && layout->frames() > 0;
}

} // namespace

// The audio is checked before the stamp, so audio that is damaged while its media has changed too
// is reported as audioUnusable.
State of(const RProject& project, const MFileBook& fileBook) {
    if (!project.audioUrl || project.audioUrl->isEmpty())
        return State::usable;
    const auto media = mediaPath(project, fileBook);
    if (!media)
        return State::usable;
    // Where the run reads it: its kept address, in the project's folder
    // (found by the project's id) as the extraction wrote it.
    const auto kept = String::storedUrl(*project.audioUrl);
    // The project's own audio path serves only when the kept address is not a local file.
    const auto wav = kept && kept->isLocalFile() ? std::optional<QString>(kept->toLocalFile()) : project.audioWavPath();
    if (!wav || !isReadableWav(*wav))
        return State::audioUnusable;
    // With no stamp kept there is nothing to compare, and the audio counts as unchanged. Media
    // that cannot be read gives an empty stamp, which differs from a kept one and so means
    // mediaChanged.
    if (!project.audioSourceStamp.isEmpty() && stampOf(*media) != project.audioSourceStamp)
        return State::mediaChanged;
    return State::usable;
}

QString told(State state, const RProject& project) {
    switch (state) {
    case State::mediaChanged:
        return Texts::textTheMedia1ChangedSinceItsAudioWasExtractedIts().arg(project.fileName);
    case State::audioUnusable:
        return Texts::textTheAudioExtractedFrom1IsMissingOrDamagedItIs().arg(project.fileName);
    case State::usable:
        break;
    }
    return QString();
}

} // namespace ExtractedAudio
