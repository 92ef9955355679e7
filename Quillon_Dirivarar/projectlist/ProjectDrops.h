// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>

class QMimeData;

// ---- Files dropped on the project list ---------------------------------------

// The extensions the list takes (compared in lower case): the media
// extensions, then "srt" and "fcpxml".
const QStringList& listDropExtensions();

// What one drop on the list keeps: existing folders, and files whose
// extension the list takes (a missing file with such an extension is kept;
// the adding reports it). Addresses that are not local files are left out.
struct FileDrop {
    QList<QUrl> files;
    QList<QUrl> directories;
    bool isEmpty() const { return files.isEmpty() && directories.isEmpty(); }
};
FileDrop classifyFileDrop(const QList<QUrl>& urls);
// The drop's log line: "drag file in files: [...], directories: [...]".
QString fileDropLogLine(const FileDrop& drop);

// ---- Drags inside the program --------------------------------------------------

// The private types of drags between this program's own views. Their payload
// names the process and this run's token, so a payload made by another
// process (or an earlier run) is refused.
inline constexpr char kProjectsMimeType[] = "application/x-quillon-projects";
inline constexpr char kGroupMimeType[] = "application/x-quillon-project-group";

// This run's token: random, made once per process.
const QString& dragRunToken();

// Dragged projects: the private payload, and as plain text for other
// programs the JSON object {"type":"projects","projectIds":[...]}. The
// suggested name is the one project's file name, or the count and the
// projects word, as one clean file-name component.
QMimeData* makeProjectsDrag(const QStringList& projectIds, const QString& suggestedName);
// A dragged group row: the private payload, and its id as plain text.
QMimeData* makeGroupDrag(const QString& groupId);
// The name under which a drag of these projects may be saved.
QString projectsDragName(const QStringList& fileNames, const QString& projectsWord);
// The suggested name a drag carries, when it carries one.
inline constexpr char kSuggestedNameMimeType[] = "application/x-quillon-suggested-name";

// What a drop on a group row does.
struct GroupDrop {
    enum class Kind {
        refuse,       // not taken
        ignore,       // taken, changes nothing (names no known group or project)
        moveGroup,    // the dragged group takes the target's place
        moveProjects, // the projects go into the target group
    };
    Kind kind = Kind::refuse;
    QString groupId;
    QStringList projectIds;
};

// What the drop is checked against: the ids that exist now.
struct DropBinding {
    std::function<bool(const QString& projectId)> isProject;
    std::function<bool(const QString& groupId)> isGroup;
};

// Reads a drop on the group row of targetGroupId. A private payload counts
// only with this process's id and this run's token. Plain text from anywhere
// is read strictly: up to 50 characters without "{" is a group id, anything
// else must be the projects JSON object with at least one id. Ids that name
// nothing are left out.
GroupDrop classifyGroupDrop(const QMimeData& data, const QString& targetGroupId, const DropBinding& binding);

// ---- Names that become file names -------------------------------------------------

// One path component: separators, control characters and characters file
// systems refuse become "_", leading dots and surrounding blanks go, at most
// 200 bytes of UTF-8; empty or "." / ".." gives the fallback.
QString cleanFileNameComponent(const QString& name, const QString& fallback = QStringLiteral("project"));
