// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AppLLM.h"

#include "app/AppEditorWin.h"
#include "app/AppPipeline.h"
#include "editor/TaskEditorViewModel.h"
#include "editorwin/bars/InspectorTabs.h"
#include "editorwin/bars/ProjectInspectorView.h"
#include "editorwin/views/EditorWinHooks.h"
#include "llm/core/LLMConfViewModel.h"
#include "llm/core/LLMDBHelper.h"
#include "llm/core/LLMRoleResult.h"
#include "llm/views/LLMChatViews.h"
#include "llm/views/LLMRoleEditWin.h"
#include "llm/views/LLMViews.h"
#include "platform/objectstore/ObjectStore.h"
#include "shared/LogMan.h"

#include <QFileDialog>
#include <QPointer>

#include "llm/core/LLMChatApple.h"
#include "llm/core/LLMChatOllama.h"
#include "llm/core/LLMChatViewModel.h"
#include "llm/core/LLMGlobalVM.h"
#include "llm/core/LLMPort.h"
#include "llm/core/OnDeviceModel.h"
#include "shared/OutputTarget.h"
#include "shell/MTrack.h"
#include "shell/views/MWinKit.h"
#include "texts/Texts.h"
#include "velkkit/MacOSKit.h"

// Makes the LLM objects of a run and wires them into the editors, the pipeline and the window
// opener. Role runs from an editor and from the pipeline both end in the runRole of m_global,
// while windows and panels are built around the same global state, common chat and configuration
// model. The last two are made at the first request, so what attach installs can ask for them at
// any time. Those callbacks capture this object, which must outlive whatever may still call them.
// Alerts, windows and usage events leave through Port, which the global state borrows.
class AppLLM::Port : public LLMPort {
public:
    Port(MTrack& track, MWinKit& windows) : m_track(track), m_windows(windows) {}

    void showAlert(const QString& title, const QString& message) override { MacOSKit::showAlert(title, message); }
    void showError(const QString& text) override { MacOSKit::showError(text); }
    // The result of a role run from an editor: its append to the memo is a
    // step of that editor's history.
    void showTextWindow(const QString& text, const std::optional<QString>& projectId) override {
        ::showTextWindow(text, projectId, global ? global->runningTaskEditorViewModel() : nullptr);
    }
    // Opens nothing until the configuration window is registered with the opener.
    void showLLMConfWin() override { m_windows.showLLMConfWin(); }
    void track(const QString& event, const QVariantMap& properties) override { m_track.track(event, properties); }

    // Null until the AppLLM constructor has made the global state, which itself needs this port
    // first; while it is null, showTextWindow passes no editor.
    LLMGlobalVM* global = nullptr;

private:
    MTrack& m_track;
    MWinKit& m_windows;
};

// Members are built in the order the header declares them, whatever the order written here: the
// port before the global state that takes it, the clock and the on-device model before their
// users, the global state before both back ends. Moving a field in the header can make one of
// these dereference a pointer that is not set yet. Destruction runs backwards, so the
// configuration model and the common chat go while what they borrow still exists.
AppLLM::AppLLM(QNetworkAccessManager& network, MTrack& track, MWinKit& windows)
    : m_network(network), m_windows(windows), m_port(std::make_unique<Port>(track, windows)),
      m_clock(std::make_unique<LLMTimerClock>()), m_onDevice(std::make_unique<NoOnDeviceModel>()),
      m_global(std::make_unique<LLMGlobalVM>(*m_port)), m_ollama(std::make_unique<LLMChatOllama>(network, *m_global)),
      m_apple(std::make_unique<LLMChatApple>(*m_onDevice, *m_global)) {
    // Given as a callback, so the common chat is still made on first use and not during
    // construction.
    m_global->setCommonChat([this]() -> LLMChatViewModel& { return commonChat(); });
    // Closes the circle between the two: the global state got the port above, the port gets the
    // global state now that it exists.
    m_port->global = m_global.get();
}

// Defaulted here and not in the header, because deleting through a unique_ptr needs the complete
// type and Port is defined only in this file.
AppLLM::~AppLLM() = default;

void AppLLM::runLaunchSteps() {
    m_global->fixErrorChats();
    m_global->installBuiltInRoles();
}

// The first call makes the chat model and later calls return the same object, so panels, windows
// and role editors share one conversation state. The common channel is asked for only at that
// first call.
LLMChatViewModel& AppLLM::commonChat() {
    if (!m_commonChat)
        m_commonChat = std::make_unique<LLMChatViewModel>(
            m_global->commonChannel(),
            LLMChatServices{*m_global, *m_clock, m_network, *m_ollama, *m_apple,
                            [this](const LLMRoleTarget& target, const std::optional<RLLMChat>& chat,
                                   const std::optional<DomainError>& error) {
                                // Whatever the chat model reports for a role's target, a chat or
                                // an error, is applied through the global state.
                                LLMRoleResult::apply(*m_global, target, chat, error);
                            }});
    return *m_commonChat;
}

// Made on the first call, like the common chat. The file dialogs look up the configuration window
// when they run and not when they are set up, since that window's own factory calls conf() and so
// the model can exist before the window.
LLMConfViewModel& AppLLM::conf() {
    if (!m_conf) {
        LLMConfDialogs dialogs;
        dialogs.confirmDelete = [] { return MacOSKit::confirmDeleteQuestion(); };
        dialogs.chooseRoleFile = [this]() -> std::optional<QString> {
            const QString path = QFileDialog::getOpenFileName(m_windows.kept(MWinKit::Window::llmConf), QString(),
                                                              QString(), QStringLiteral("JSON (*.json)"));
            // QFileDialog returns an empty string when the user cancels; the model gets that as no
            // choice.
            return path.isEmpty() ? std::nullopt : std::optional<QString>(path);
        };
        // The configuration has no project at hand to test on, unlike the quick panel in attach,
        // which passes the project of its editor.
        dialogs.openRoleEditor = [this](const RLLMRole& role) { openRoleEditor(role, std::nullopt); };
        dialogs.chooseExportFile = [this](const QString& proposed) {
            return OutputTarget::approved(MacOSKit::chooseSaveFile(m_windows.kept(MWinKit::Window::llmConf), QString(),
                                                                   proposed, QStringLiteral("JSON (*.json)")));
        };
        m_conf = std::make_unique<LLMConfViewModel>(
            LLMConfViewModel::Services{*m_global, m_network, *m_ollama, *m_apple}, std::move(dialogs));
    }
    return *m_conf;
}

void AppLLM::openRoleEditor(const RLLMRole& role, const std::optional<RProject>& project) {
    if (!m_editors)
        return;
    // The callbacks below copy this plain pointer, so the editors must exist for as long as a role
    // edit window may call them.
    AppEditorWin* editors = m_editors;
    const LLMRoleEditServices services{
        *m_global, conf(), commonChat(),
        [editors](const RProject& tested, const RTask& task) {
            // Each call gives a new editor model on the tested project and task, which shares the
            // clock and the neighbours of the real editors.
            return std::make_unique<TaskEditorViewModel>(
                EditorServices{*editors, editors->services().session.project.clock, editors->neighbours()}, tested,
                task);
        },
        [editors](const RProject& shown) {
            const auto taskId = shown.latestTask.key();
            // Nothing opens when the project names no latest task or the store no longer holds it;
            // the key is tested first, as an empty optional must not be dereferenced.
            if (const auto task = taskId ? ObjectStore::object<RTask>(*taskId) : std::nullopt)
                editors->open(shown, *task, true, std::nullopt);
        }};
    showLLMRoleEditWin(services, role, project);
}

void AppLLM::attach(AppEditorWin& editors, AppPipelineNeighbours& pipeline) {
    // From here on openRoleEditor opens windows; the rest of this method only installs callbacks
    // that run later.
    m_editors = &editors;
    m_windows.setFactory(MWinKit::Window::llmConf, [this]() -> QWidget* {
        auto* window = new LLMConfWin(conf(), commonChat());
        window->view()->setChatOpener([this] { m_windows.showLLMChatWin(); });
        return window;
    });
    // A new chat window on each request, over the common channel, which
    // takes the first validated connection when it has none.
    m_windows.setFactory(MWinKit::Window::llmChat, [this]() -> QWidget* {
        RLLMChannel channel = m_global->commonChannel();
        if (!LLMDBHelper::connectOf(channel)) {
            const QList<RLLMConnect> validated = LLMDBHelper::fetchValidatedConnections();
            if (validated.isEmpty()) {
                MacOSKit::showAlert(QString(), Texts::textPleaseAddLlmConnectionFirst());
                return nullptr;
            }
            // Reached only when no connection was found for the channel, so one that resolves is
            // never replaced.
            ObjectStore::write([&](WriteTxn& txn) {
                txn.modify<RLLMChannel>(channel.convKey, [&](RLLMChannel& stored) {
                    stored.connect = Link<RLLMConnect>::to(validated.first());
                });
            });
            // Read again, because the write changed the stored channel and not the local copy the
            // window is about to get.
            channel = m_global->commonChannel();
        }
        // The last service, the role result callback that commonChat fills in, is left empty for
        // this window.
        return new LLMChatWin(channel, LLMChatServices{*m_global, *m_clock, m_network, *m_ollama, *m_apple, {}}, conf(),
                              [this] { m_windows.showLLMConfWin(); });
    });
    AppEditorNeighbours& neighbours = editors.neighbours();
    neighbours.llmConfOpener = [this] { m_windows.showLLMConfWin(); };
    // What a role's answers write into the rows, the project's memo or the
    // text mode's answer, until the run ends, is one step of the editor's undo
    // history (a new task is a step of its own). The run's end is told before
    // its last answer is written: the step closes a turn later.
    neighbours.llmRoleRunner = [this](TaskEditorViewModel& editor, const RLLMRole& role, const QList<RSubtitle>& rows) {
        // Set before the run starts, since Port::showTextWindow asks the global state for the
        // running editor when a result arrives.
        m_global->setRunningTaskEditor(&editor, false);
        const qint64 step =
            editor.openRowStep(EditorHistory::idsOf(rows), LLMRoleResult::editorStepReach(role.resultRule));
        // A run can outlast its editor. The guarded pointer turns null when the editor is deleted,
        // and it is tested twice because the editor can also go between the end of the run and the
        // delayed close.
        const QPointer<TaskEditorViewModel> guard(&editor);
        m_global->runRole(role, editor.project(), editor.task(), rows, [guard, step] {
            if (guard)
                guard->services().clock.after(0, guard.data(), [guard, step] {
                    if (guard)
                        guard->closeRowStep(step);
                });
        });
    };
    pipeline.llmBatchRunning = [this] { return m_global->isBatchRunning(); };
    pipeline.llmBatchStop = [this] { m_global->stopBatch(); };
    pipeline.llmRoleRunner = [this](const QString& key, const RProject& project, const RTask& task,
                                    const QList<RSubtitle>& rows, PipelineNeighbours::Done done) {
        // The role is looked up by key when the step runs, so one that is gone or marked deleted
        // by then is refused. On false, done has been neither called nor handed on; on true it
        // belongs to the run.
        const auto role = ObjectStore::object<RLLMRole>(key);
        if (!role || role->state == RLLMRoleState::deleted) {
            LogMan::app().warning(QStringLiteral("automatic LLM role not found: ") + key);
            return false;
        }
        m_global->runRole(*role, project, task, rows, std::move(done));
        return true;
    };
    editors.addInspectorPanel(
        [this](TaskEditorViewModel& editor, MPlayerViewModel*, InspectorViewObject tab, QWidget* at) -> QWidget* {
            // The common chat, so role runs' exchanges show there too.
            if (tab == InspectorViewObject::llmchat)
                return new LLMChatEmbedView(
                    commonChat(), conf(), [this] { m_windows.showLLMConfWin(); }, at);
            if (tab != InspectorViewObject::llmRole)
                return nullptr;
            auto* quick = new QuickLLMView(
                *m_global, conf(), commonChat(), editor, [this] { m_windows.showLLMConfWin(); }, at);
            // If the editor model is gone by the time the role editor is asked for, nothing opens.
            const QPointer<TaskEditorViewModel> tested(&editor);
            quick->setRoleEditor([this, tested](const RLLMRole& role) {
                if (tested)
                    openRoleEditor(role, tested->project());
            });
            return quick;
        });
}
