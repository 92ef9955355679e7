// SPDX-License-Identifier: GPL-3.0-or-later
#include "KitsFixture.h"

#include "editor/kits/TaskExportMenuPlan.h"

#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Templates.h"

#include <QDir>

namespace {

using A = TaskExportAction;

// Checks the export menu as a plain list of entries, without building a widget.
// TaskExportMenu::plan takes a project, a task, templates and the remembered folders, and
// actionsOf reduces its result to the actions, dividers included, so that order can be compared in
// one step. A project whose export state is set yields progress text instead of entries. The
// shorter form of plan reads templates and folders from the stores, so the last test fills those
// before calling it.
QList<A> actionsOf(const TaskExportMenuPlan& plan) {
    QList<A> out;
    for (const auto& e : plan.entries)
        out.append(e.action);
    return out;
}

// The literals go through fromLatin1, which takes one character per byte, so names given here
// should stay plain ASCII.
RTemplate templateNamed(const char* id, const char* menu, qint64 order) {
    RTemplate t;
    t.id = QString::fromLatin1(id);
    t.menuName = QString::fromLatin1(menu);
    t.mOrder = order;
    return t;
}

} // namespace

TEST_F(KitsTest, ExportMenuEntriesFollowTheProject) {
    // The second template has a blank menu name and must be skipped: three templates go in, and
    // every expected list below holds two exportTemplate entries with a divider between them.
    const QList<RTemplate> templates = {templateNamed("a", "Notes", 1), templateNamed("b", "", 2),
                                        templateNamed("c", "Report", 3)};
    struct Case {
        const char* what;
        ProjectFileKind kind;
        bool wordTiming;
        QString obsidian, audio;
        QList<A> actions;
    };
    // Audio entries appear for file and url projects but not for the srt and fcpxml imports, even
    // with an audio folder remembered. The "latest" entries need a remembered folder as well as
    // their base entry. The word timestamp entry shows up in the one case that sets the flag.
    const Case cases[] = {
        {"a media project with nothing remembered",
         ProjectFileKind::file,
         false,
         {},
         {},
         {A::srtFile, A::srtTranslationFile, A::srtClipboard, A::divider, A::obsidian, A::divider, A::audioMp4,
          A::divider, A::exportTemplate, A::divider, A::exportTemplate, A::divider, A::customTemplate}},
        {"an SRT import with word timings and remembered folders",
         ProjectFileKind::srt,
         true,
         "/x/notes",
         "/x/audio",
         {A::srtFile, A::srtTranslationFile, A::srtClipboard, A::divider, A::obsidian, A::obsidianLatest, A::divider,
          A::exportTemplate, A::divider, A::exportTemplate, A::divider, A::wordTimestamps, A::divider,
          A::customTemplate}},
        {"an FCPXML import",
         ProjectFileKind::fcpxml,
         false,
         {},
         "/x/audio",
         {A::srtFile, A::srtTranslationFile, A::srtClipboard, A::divider, A::obsidian, A::divider, A::exportTemplate,
          A::divider, A::exportTemplate, A::divider, A::customTemplate}},
        {"remembered audio folder",
         ProjectFileKind::url,
         false,
         {},
         "/x/audio",
         {A::srtFile, A::srtTranslationFile, A::srtClipboard, A::divider, A::obsidian, A::divider, A::audioMp4,
          A::audioMp4Latest, A::divider, A::exportTemplate, A::divider, A::exportTemplate, A::divider,
          A::customTemplate}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case changes its own copy, so a kind or flag set for one case can't leak into the
        // next.
        RProject project = m_project;
        project.fileKind = c.kind;
        project.exportedWordTiming = c.wordTiming;
        const auto plan = TaskExportMenu::plan(project, m_task, templates, c.obsidian, c.audio);
        EXPECT_FALSE(plan.progressText);
        EXPECT_EQ(actionsOf(plan), c.actions);
    }
}

TEST_F(KitsTest, ExportMenuDetails) {
    RProject project = m_project;
    // Built from the real home path, so the shortened "~/Notes" tooltip is expected on whichever
    // machine runs the test.
    const QString folder = QDir::homePath() + QStringLiteral("/Notes");
    const auto plan = TaskExportMenu::plan(project, m_task, {templateNamed("c", "Report", 3)}, folder, {});
    // Looked up by action, not by position, so a new entry elsewhere in the menu doesn't break the
    // check. The assertion after it keeps the end iterator from being dereferenced.
    const auto latest = std::find_if(plan.entries.cbegin(), plan.entries.cend(),
                                     [](const auto& e) { return e.action == A::obsidianLatest; });
    ASSERT_NE(latest, plan.entries.cend());
    EXPECT_EQ(latest->toolTip, QStringLiteral("~/Notes"));
    const auto report = std::find_if(plan.entries.cbegin(), plan.entries.cend(),
                                     [](const auto& e) { return e.action == A::exportTemplate; });
    ASSERT_NE(report, plan.entries.cend());
    EXPECT_EQ(report->label, QStringLiteral("Report"));
    EXPECT_EQ(report->templateId, QStringLiteral("c"));
    EXPECT_EQ(plan.entries.first().label, QStringLiteral("SRT"));

    // The state text is passed through unchanged, and it suppresses all entries, even the one for
    // the folder given here.
    project.exportState = QStringLiteral("42.5");
    const auto busy = TaskExportMenu::plan(project, m_task, {}, folder, {});
    EXPECT_EQ(busy.progressText, QStringLiteral("42.5"));
    EXPECT_TRUE(busy.entries.isEmpty());
}

TEST_F(KitsTest, ExportMenuReadsStoredTemplatesAndFolders) {
    // Only "Zeta" may reach the menu: the second stored template has no menu name, hence the count
    // of one below.
    ObjectStore::write([](WriteTxn& t) {
        t.add(templateNamed("z", "Zeta", 0));
        t.add(templateNamed("e", "", 0));
    });
    SettingsStore::write(SettingsKey::latest_export_obsidian_folder, QStringLiteral("/tmp/notes"));
    const auto plan = TaskExportMenu::plan(m_project, m_task);
    EXPECT_EQ(actionsOf(plan).count(A::exportTemplate), 1);
    EXPECT_EQ(actionsOf(plan).count(A::obsidianLatest), 1);
}
