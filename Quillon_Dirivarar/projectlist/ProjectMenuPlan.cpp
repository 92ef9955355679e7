// SPDX-License-Identifier: GPL-3.0-or-later
#include "projectlist/ProjectMenuPlan.h"

#include "texts/Texts.h"
#include "velkkit/MText.h"

#include <QTextBoundaryFinder>

namespace {

using Kind = ProjectMenuEntry::Kind;
using A = ProjectMenuAction;

// The kind stays item, the group id empty and the value -1; callers that need a submenu, a picker
// or a payload set these on the returned entry.
ProjectMenuEntry item(A action, const QString& icon, const QString& text, const QString& hint = {}) {
    ProjectMenuEntry e;
    e.action = action;
    e.icon = icon;
    e.text = text;
    e.hint = hint;
    return e;
}

// The action stays none, which keeps separators out of reach of dropUnavailable.
ProjectMenuEntry separator() {
    ProjectMenuEntry e;
    e.kind = Kind::separator;
    return e;
}

// The entry for a new group and its separator are there even when no groups exist, so the submenu
// is never empty.
ProjectMenuEntry groupSubmenu(const QList<RProjectGroup>& groups) {
    ProjectMenuEntry menu = item(A::none, QStringLiteral("sidebar.leading"), MText::sysGroup());
    menu.kind = Kind::submenu;
    menu.children << item(A::newGroup, QStringLiteral("plus"), Texts::textNewGroup()) << separator();
    for (const RProjectGroup& g : groups) {
        ProjectMenuEntry e = item(A::moveToGroup, QString(), groupItemLabel(groups, g));
        e.groupId = g.groupId;
        // The label is padded with spaces, so the counts line up only in a font of fixed width.
        e.monospace = true;
        menu.children << e;
    }
    return menu;
}

ProjectMenuEntry priorityPicker() {
    ProjectMenuEntry picker =
        item(A::priority, QStringLiteral("flag"), MText::sysPriority(), Texts::textHighPriorityWillProcessFirst());
    picker.kind = Kind::picker;
    for (qint64 n = 0; n <= 9; ++n) {
        ProjectMenuEntry option = item(A::priority, QString(), QString::number(n));
        option.value = n;
        picker.children << option;
    }
    return picker;
}

void dropUnavailable(QList<ProjectMenuEntry>& entries, const QList<A>& unavailable) {
    // Submenu heads and separators share the action none, so they are kept whatever the list
    // holds. The recursion then visits only the entries that stayed.
    entries.removeIf([&](const ProjectMenuEntry& e) { return e.action != A::none && unavailable.contains(e.action); });
    for (ProjectMenuEntry& e : entries)
        dropUnavailable(e.children, unavailable);
}

} // namespace

// The finder starts at position 0 and gives -1 once it is past the end, so each boundary found
// closes one character. An "e" followed by a combining accent is two QChars but counts as 1; an
// empty text gives 0.
qsizetype graphemeCount(const QString& text) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype count = 0;
    while (finder.toNextBoundary() != -1)
        ++count;
    return count;
}

// With names of 4 and 9 characters the short one gets 9 - 4 + 3 = 8 spaces and the long one 3, so
// both counts start after 12 characters. The group has to be one of the list, or its name could be
// longer than the longest found and the padding shrink below 3.
QString groupItemLabel(const QList<RProjectGroup>& groups, const RProjectGroup& group) {
    qsizetype longest = 0;
    for (const RProjectGroup& g : groups)
        longest = std::max(longest, graphemeCount(g.groupName));
    const qsizetype own = graphemeCount(group.groupName);
    return group.groupName + QString(longest - own + 3, QLatin1Char(' ')) + QString::number(group.kProjectCount);
}

// Entries appear in the order they are appended. One srt project outside the queue, for example,
// skips the url, batch and queue entries and gets mark, priority, editor and reopen in a row.
QList<ProjectMenuEntry> projectMenuPlan(const ProjectMenuInput& input) {
    QList<ProjectMenuEntry> plan;
    if (input.selectionCount <= 0)
        return plan;
    if (input.pluginProjectSidebar)
        plan << groupSubmenu(input.groups);
    plan << item(A::quickCut, QStringLiteral("scissors"), Texts::textQuickCut()) << separator();
    // Only the first project's kind decides, so a mixed selection that begins with a url project
    // shows these entries as well.
    if (input.firstKind == ProjectFileKind::url)
        plan << item(A::copyURL, QStringLiteral("link"), Texts::textCopyUrl())
             << item(A::selectStreamByPrefix, QStringLiteral("play.rectangle.on.rectangle"),
                     Texts::textBatchSelectStream())
             << separator();
    if (input.selectionCount >= 2)
        plan << item(A::batchExport, QStringLiteral("square.and.arrow.up.on.square"), Texts::textBatchExport())
             << item(A::batchStart, QStringLiteral("figure.run.square.stack"), Texts::textBatchStart());
    if (input.anyInRunQueue)
        plan << item(A::leaveRunQueue, QStringLiteral("airplane.arrival"), Texts::textExitFromRunQueue());
    // Joins the two conditions above, so their entries share one closing separator, and none is
    // added when neither block was.
    if (input.selectionCount >= 2 || input.anyInRunQueue)
        plan << separator();
    plan << item(A::mark, QStringLiteral("star"), Texts::textMark()) << priorityPicker();
    if (input.selectionCount == 1)
        plan << item(A::editor, QStringLiteral("list.and.film"), Texts::textEditor());
    // A subtitle file whose encoding may have been guessed wrong is read again in another.
    if (input.selectionCount == 1 && input.firstKind == ProjectFileKind::srt)
        plan << item(A::reopenWithEncoding, QStringLiteral("character"), Texts::textReopenWithEncoding());
    plan << separator()
         << item(A::finder, QStringLiteral("folder"), Texts::textShowInFileManager(),
                 Texts::textShowTheMediaFileInTheFileManager());
    ProjectMenuEntry audio = item(A::none, QStringLiteral("square.and.arrow.down"), Texts::textAudioFile(),
                                  Texts::textSaveTheExtractedAudioFi());
    audio.kind = Kind::submenu;
    audio.children << item(A::audioWav, QString(), QStringLiteral("wav"))
                   << item(A::audioFlac, QString(), QStringLiteral("flac"))
                   << item(A::audioMp3, QString(), QStringLiteral("mp3"))
                   << item(A::audioM4a, QString(), QStringLiteral("m4a"));
    plan << audio << separator()
         << item(A::duplicate, QStringLiteral("doc.on.doc"), MText::sysDuplicate(),
                 Texts::textDuplicateProjectFileOnlyNot())
         << item(A::remove, QStringLiteral("trash"), Texts::textDelete())
         << item(A::reset, QStringLiteral("arrowshape.turn.up.backward"), Texts::textReset()) << separator()
         << item(A::diarizationWav, QStringLiteral("speaker.wave.2"), Texts::textPyannoteWav(),
                 Texts::textManualExportProjectWavFileT())
         << item(A::diarizationCommand, QStringLiteral("person.fill.viewfinder"), Texts::textPyannoteShell(),
                 Texts::textCopyThePythonPyannoteComman());
    // Runs once over the finished tree, so the conditions above need not ask which hooks exist,
    // and entries inside submenus are covered too.
    dropUnavailable(plan, input.unavailable);
    return plan;
}
