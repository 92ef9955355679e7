// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AppSearch.h"

#include "app/AppEditorWin.h"
#include "editor/TaskEditorViewModel.h"
#include "editorwin/ProjectEditorSession.h"
#include "editorwin/views/ProjectEditorWin.h"
#include "pipeline/GlobalViewModel.h"
#include "pipeline/ProjectGroupViewModel.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "projectlist/views/ProjectListView.h"
#include "search/SearchPort.h"
#include "search/SearchViewModel.h"
#include "search/views/SearchBarResultView.h"
#include "search/views/SearchBarView.h"
#include "search/views/SearchConfigWin.h"
#include "search/views/SearchWin.h"
#include "settings/SettingsKeys_Editor.h"
#include "shared/MErr.h"
#include "shell/MTrack.h"
#include "shell/ShellPort.h"
#include "shell/ShellState.h"
#include "shell/SubtitleSizes.h"
#include "shell/views/EditorTabHost.h"
#include "shell/views/MWinKit.h"
#include "texts/Texts.h"
#include "velkkit/MacOSKit.h"

#include <QFileInfo>
#include <QPointer>
#include <QTableView>

// The search's way into the shell: its editors, the sidebar and the pipeline.
class AppSearch::Port : public SearchPort {
public:
    Port(ShellState& shell, ProjectGroupViewModel& groups, MTrack& track)
        : m_shell(shell), m_groups(groups), m_track(track) {}

    // Until this has run both pointers are null, and openProjectEditor() returns without opening
    // anything.
    void setEditors(AppEditorWin& editors, EditorTabHost* tabHost) {
        m_editors = &editors;
        m_tabHost = tabHost;
    }

    std::optional<RProjectGroup> selectedGroup() override { return m_groups.selectedGroup; }

    void openProjectEditor(const RProject& project, const RSubtitle& row) override {
        if (!m_shell.checkFilePermission(project))
            return;
        // A project without a stored latest task has nothing to edit, so the click ends here.
        const std::optional<RTask> task = ObjectStore::resolve(project.latestTask);
        if (!task || !m_editors || !m_tabHost)
            return;
        const QString title = ProjectEditorSession::editorWindowTitle(project);
        // The project's id is the key of its tab. A page found under it is reused, and a new
        // editor is built only when there is none.
        if (QWidget* open = m_tabHost->page(project.projectId)) {
            // The open editor comes forward and shows the row, when it
            // edits the row's task.
            m_tabHost->openPage(project.projectId, title, nullptr);
            // Each step can fail: the page may be another kind of widget, and its session may have
            // no task editor. A row from an earlier task is not looked for in the editor of a
            // newer one; the tab just comes forward.
            if (auto* window = qobject_cast<ProjectEditorWin*>(open))
                if (TaskEditorViewModel* editor = window->session().taskEditor())
                    if (editor->task().taskId == row.taskId)
                        editor->revealRow(row);
        } else {
            const QWidget* main = m_tabHost->window();
            m_tabHost->openPage(
                project.projectId, title,
                new ProjectEditorWin(m_editors->services(), project, *task, row,
                                     main ? std::optional<QSizeF>(QSizeF(main->size())) : std::nullopt));
        }
        // Reached whether the editor was already open or is new, but not after the early returns
        // above, so a refused project is not remembered as the latest.
        SettingsStore::write(SettingsKey::latest_open_project_id, std::optional<QString>(project.projectId));
    }

    void openStreamProjectEditor(const RProject& project, const RSubtitle&) override {
        // The row is not passed on, so the live editor opens on the project alone.
        m_shell.port().openStreamProjectEditor(project);
    }

    void saveAudioClips(const QList<RSubtitle>& rows) override {
        // The shell passes over rows whose clip can be neither found nor cut
        // out of the project's audio; when that is every row, the click is
        // answered here rather than left without a trace.
        for (const RSubtitle& row : rows)
            if (clipCanBeMade(row)) {
                // One usable row is enough to hand over the whole list. With three rows of which
                // only the second has a clip on disk, all three go to the shell, which passes over
                // the rest.
                m_shell.global().playSubtitleAudioClips(rows);
                return;
            }
        if (rows.isEmpty())
            return;
        // The first row stands for all of them in the message: its clip path is shown or, when it
        // has none, its project's folder.
        const RSubtitle& first = rows.first();
        MacOSKit::showFailure(Texts::textCutAudioFail(),
                              Texts::textSubtitleAudioClipNotExi() + u' ' +
                                  first.clipAudioPath().value_or(projectFolderPath(first.projectId)));
    }

    void playCueAudioClip(const RSubtitle& row, PlayClipViewModel& clip) override {
        m_shell.playCueAudioClip(row, clip);
    }

    void reportError(const QString& text) override {
        MErr::report(text);
        // The log alone would leave the click unanswered.
        m_shell.showToast(QStringLiteral("⚠️ ") + text);
    }

    void track(const QString& event) override { m_track.track(event); }

private:
    // A row without a clip path is refused even when its project has audio. With a path, either
    // the clip exists already or the audio must be there to cut it from.
    static bool clipCanBeMade(const RSubtitle& row) {
        const std::optional<QString> clip = row.clipAudioPath();
        if (!clip)
            return false;
        if (QFileInfo::exists(*clip))
            return true;
        const std::optional<QString> audio = row.audioFilePath();
        return audio && QFileInfo::exists(*audio);
    }

    ShellState& m_shell;
    ProjectGroupViewModel& m_groups;
    MTrack& m_track;
    AppEditorWin* m_editors = nullptr;
    QPointer<EditorTabHost> m_tabHost;
};

// The model borrows the port, so the port has to be built before it and destroyed after it.
AppSearch::AppSearch(ShellState& shell, ProjectGroupViewModel& groups, MTrack& track)
    : m_port(std::make_unique<Port>(shell, groups, track)), m_model(std::make_unique<SearchViewModel>(*m_port)) {
    // The model is the connection's context, so the connection ends with it and the captured
    // pointer is not used afterwards.
    QObject::connect(&groups, &ProjectGroupViewModel::changed, m_model.get(),
                     [model = m_model.get()] { model->notifyScopeChanged(); });
}

AppSearch::~AppSearch() {
    // The window works on *m_model, so it has to go before the members do. Deleting null is
    // harmless when no window was ever made.
    delete m_window.data();
}

void AppSearch::attach(ProjectListView& list, MWinKit& windows) {
    m_bar = new SearchBarView(*m_model);
    m_panel = new SearchBarResultView(*m_model, list.table());
    list.setSearchBar(m_bar);
    // One search window, kept by the opener and brought forward when asked again.
    windows.setFactory(MWinKit::Window::search, [this]() -> QWidget* {
        // The window is remembered here as well, so that the destructor can reach it.
        m_window = new SearchWin(*m_model, SubtitleSizes::fontSizes);
        return m_window;
    });
    m_bar->setWindowOpener([&windows] { windows.open(MWinKit::Window::search); });
}

void AppSearch::setEditors(AppEditorWin& editors, EditorTabHost* tabHost) {
    m_port->setEditors(editors, tabHost);
    // Captures nothing, so this hook stays valid even after the search itself is gone.
    editors.hooks().openSearchConfig = [](TaskEditorViewModel& editor) { SearchConfigWin::open(editor); };
}
