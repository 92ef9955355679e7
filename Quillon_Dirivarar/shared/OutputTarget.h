// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// Where a file the program makes may go, decided once for every writer (the
// exports, clips, burns, audio MP4, template and note exports, copies,
// downloads, recordings): a target that is the media the output is made from
// is refused, and a file already at a target is replaced only after the
// person said Yes. Files are compared by their resolved path and by device
// and inode, so a link, a hard link or a bind mount of the media is the media.
// A writer asks before it starts (before ffmpeg runs, before the first byte),
// also when it picks the name itself beside the media (a folder chosen, a
// batch, chunks), and keeps refuseOverMedia as its last guard at the write.
namespace OutputTarget {

// Two names of one file.
bool isSameFile(const QString& a, const QString& b);

// A media file of a project the program knows: a writer never writes over
// one, whichever project (or none) its output is made from. With readFrom,
// the subtitle file a project's rows were read from: a file already there,
// asked about as every such file is, the question saying whose file it is.
struct KnownMedia {
    QString path;
    QString project;
    bool readFrom = false;
};
// The launch tells where the projects' media are; none are known until then.
void setKnownMedia(std::function<QList<KnownMedia>()> list);
// The project whose media stands at path, if any (a file rows were read
// from is no media).
std::optional<KnownMedia> knownMediaAt(const QString& path);
// The name a writer proposes or picks beside the media: path itself, or when
// a project's media stands there, the first of "name 2.ext", "name 3.ext"…
// that is none.
QString avoidingKnownMedia(const QString& path);

// What stands at the targets of one write.
struct Standing {
    // The first target that is one of the media, as the writer named it.
    std::optional<QString> overMedia;
    // When that target is another project's media, not the writer's own:
    // that project's name.
    std::optional<QString> mediaOfProject;
    // The targets where a file (or anything else) already is, media aside.
    QStringList existing;
    // Of those, the subtitle files projects were read from: each target as
    // the writer named it, with the project's name.
    QList<KnownMedia> readFrom;

    bool isFree() const { return !overMedia && existing.isEmpty(); }
};
// With otherMedia, a target that is any project's media counts as media too.
Standing examine(const QStringList& targets, const QStringList& media, bool otherMedia = true);

// "The export cannot be saved over the media it is made from ("<target>")…"
QString refusalText(const QString& target);
// The refusal of a target that is the media of another project.
QString refusalText(const QString& target, const QString& project);
// The first of the targets found standing where a folder is (no link).
std::optional<QString> folderAmong(const QStringList& existing);
// "Could not write "<target>": A folder has this name": a folder stands
// where the file is to go, which no answer could replace.
QString folderRefusalText(const QString& target);
// The question before replacing the files, naming each, and for each of
// readFrom, "This is the file the project "<name>" was made from."
QString replaceQuestion(const QStringList& existing, const QList<KnownMedia>& readFrom = {});

// How the asking view shows a refusal and asks the question; the question's
// answer is Yes only for its confirming button.
struct Asking {
    std::function<void(const QString& refusal)> refuse;
    std::function<bool(const QString& question)> confirmReplace;
    // The writer makes again files it made before, which projects may have
    // been made from (QuickCut's chunks): those are asked about like any
    // file already there, not refused.
    bool remakesProjectsMedia = false;
};
// Over the kit's alerts, above the window that asks.
Asking desktopAsking();

// Main thread. True when the writer may write every target: none is one of
// the media and none is a folder (else the refusal is shown and nothing is
// asked) and the person agreed to replace those that exist (one question for
// all of them).
bool approve(const QStringList& targets, const QStringList& media, const Asking& asking = desktopAsking());
bool approve(const QString& target, const QStringList& media, const Asking& asking = desktopAsking());
// The path a save dialog gave, when the check lets it be written; none when
// the dialog was cancelled, the target refused or the replace declined.
std::optional<QString> approved(const std::optional<QString>& chosen, const QStringList& media = {},
                                const Asking& asking = desktopAsking());

// A writer's last guard at the write itself, any thread: throws a DomainError
// of the domain and code with the refusal text when target is one of media.
void refuseOverMedia(const QString& target, const QStringList& media, const QString& domain, qint64 code);

} // namespace OutputTarget
