// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/kits/TaskExportMenuPlan.h"

#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_MediaTools.h"
#include "settings/SettingsKeys_Templates.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"
#include "velkkit/StringExt.h"

namespace TaskExportMenu {

namespace {

// Builds the export menu as plain data: either a progress text or an ordered list of entries, in
// which a default-constructed entry is a divider. The short plan() reads the stored templates and
// the two remembered folders, then hands them to the long plan(), which looks up neither itself
// and decides only from its arguments and the project. Order matters, since entries and dividers
// are appended in the sequence in which they are to appear.
TaskExportMenuEntry entry(TaskExportAction action, const QString& label, const QString& toolTip = {},
                          const QString& symbol = {}) {
    return {action, label, toolTip, symbol, QString()};
}

TaskExportMenuEntry divider() {
    return {};
}

} // namespace

QList<RTemplate> templateMenus() {
    return ObjectStore::objects<RTemplate>(Query().where(QStringLiteral("menuName"), Query::Op::ne, QString()));
}

TaskExportMenuPlan plan(const RProject& project, const RTask&, const QList<RTemplate>& templates,
                        const QString& latestObsidianFolder, const QString& latestAudioMp4Folder) {
    TaskExportMenuPlan plan;
    // The test is for presence, not content, so an empty progress text also replaces the menu.
    // Returning here leaves the entries empty.
    if (project.exportState) {
        plan.progressText = project.exportState;
        return plan;
    }
    auto& e = plan.entries;
    e << entry(TaskExportAction::srtFile, Texts::textSrt())
      << entry(TaskExportAction::srtTranslationFile, Texts::textSrt() + QStringLiteral(" - ") + Texts::textTranslate())
      << entry(TaskExportAction::srtClipboard, Texts::textSrt() + u' ' + MText::sysClipboard(),
               Texts::textExportTheSelectedLinesAsSrtFormatToTheClipbo())
      << divider()
      << entry(TaskExportAction::obsidian, Texts::textExportToObsidian(),
               Texts::textYouCanCreateATemplateNamedObsidianInTemplate());
    if (!latestObsidianFolder.isEmpty())
        e << entry(TaskExportAction::obsidianLatest, Texts::textExportToObsidianLatest(),
                   String::abbreviatingWithTildeInPath(latestObsidianFolder));
    e << divider();
    // Projects that come from a subtitle or timeline file skip the whole audio block, its divider
    // included, so no stray divider is left behind.
    const bool media = project.fileKind != ProjectFileKind::srt && project.fileKind != ProjectFileKind::fcpxml;
    if (media) {
        e << entry(TaskExportAction::audioMp4, Texts::textExportToAudioMp4(),
                   Texts::textExportAsAnAudioOnlyMp4VideoFileWithASolidBla());
        if (!latestAudioMp4Folder.isEmpty())
            e << entry(TaskExportAction::audioMp4Latest, Texts::textExportToAudioMp4Latest());
        e << divider();
    }
    for (const RTemplate& t : templates) {
        // templateMenus() already filters these out, but this overload accepts a list from its
        // caller. Skipping before the divider test keeps an unnamed template from adding a
        // divider.
        if (t.menuName.isEmpty())
            continue;
        // This compares the stored order value, not the position in the list, so the divider stays
        // with that template when others are absent.
        if (t.mOrder == 3)
            e << divider();
        TaskExportMenuEntry item = entry(TaskExportAction::exportTemplate, t.menuTitle());
        // Template entries share one action, so the id is what tells the view which template was
        // chosen.
        item.templateId = t.id;
        e << item;
    }
    e << divider();
    if (project.exportedWordTiming) {
        e << entry(TaskExportAction::wordTimestamps, Texts::textExportWordTimestampsJson(),
                   Texts::textSaveTheOriginalWordLevelTimestampJsonFile(),
                   QStringLiteral("textformat.abc.dottedunderline"))
          << divider();
    }
    e << entry(TaskExportAction::customTemplate, Texts::textCustomTemplate(), {}, QStringLiteral("gearshape.2"));
    return plan;
}

TaskExportMenuPlan plan(const RProject& project, const RTask& task) {
    return plan(project, task, templateMenus(), SettingsStore::read(SettingsKey::latest_export_obsidian_folder),
                SettingsStore::read(SettingsKey::latest_export_audiomp4_folder));
}

} // namespace TaskExportMenu
