// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tools/TemplateExportPort.h"

#include "data/RProject.h"
#include "data/RSubtitle.h"
#include "velkkit/WorkRunner.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>

class MFileBook;
class QObject;

// The note export: the edited task as a Markdown note in a notes folder, with
// the project's media copied into its "attachments" folder. The note's
// template is a stored one named "obsidian" (or "Obsidian"), else the
// folder's "_quillon.md" or ".quillon.md", else the bundled example, which is
// then written to "_quillon.md" for the user to edit. Main thread; the media
// copy runs as work and the note follows when it is whole.
namespace NoteExport {

struct Request {
    RProject project;
    // The selected rows, or all when none is selected, in the standard order.
    QList<RSubtitle> rows;
    QString folder;
};

// The note's name without ".md": the last path component of the project's
// file name without its extension, cleared of control characters and leading
// dots; "note" when nothing is left.
QString baseName(const RProject& project);

// Writes the attachment, then the note, into the folder; done is called on
// the main thread when the export has ended (written, refused or failed),
// while the context lives. The port is kept until then.
using Port = std::shared_ptr<TemplateExportPort>;
void exportNote(const Request& request, const Port& port, const MFileBook& fileBook, const WorkRunner& runner,
                QObject* context, std::function<void()> done = {});
// The same into the folder of the previous note export; nothing when there
// was none, the "cannot access" alert when it is gone.
void exportNoteToLastFolder(Request request, const Port& port, const MFileBook& fileBook, const WorkRunner& runner,
                            QObject* context, std::function<void()> done = {});

} // namespace NoteExport
