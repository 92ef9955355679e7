// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/LLMRTables.h"
#include "data/RProject.h"

#include <memory>
#include <optional>

class LLMChatApple;
class LLMChatOllama;
class AppEditorWin;
class AppPipelineNeighbours;
class LLMChatViewModel;
class LLMConfViewModel;
class LLMGlobalVM;
class LLMTimerClock;
class MTrack;
class MWinKit;
class NoOnDeviceModel;
class QNetworkAccessManager;

// The LLM core of one run: its process-wide state, the Ollama and on-device
// back ends and the chat model of the common channel (made on its first
// use), each made once and lent to whoever needs them. Its alerts go to the
// kit's dialogs, its configuration window through the window opener, its
// usage events to the analytics. At launch it finishes the chats a previous
// run left loading, then installs the built-in roles on the first launch.
class AppLLM {
public:
    AppLLM(QNetworkAccessManager& network, MTrack& track, MWinKit& windows);
    ~AppLLM();
    AppLLM(const AppLLM&) = delete;
    AppLLM& operator=(const AppLLM&) = delete;

    void runLaunchSteps();
    // The configuration window with the window opener (kept, hidden on
    // close), a new chat window on each request (its chat-test button),
    // role runs for the editors and the pipeline's automatic step, the
    // quick LLM panel on the editors' "LLM" inspector tab and the common
    // chat on their "Chat" tab.
    void attach(AppEditorWin& editors, AppPipelineNeighbours& pipeline);

    LLMGlobalVM& global() { return *m_global; }
    LLMChatOllama& ollama() { return *m_ollama; }
    LLMChatApple& apple() { return *m_apple; }
    LLMChatViewModel& commonChat();
    LLMConfViewModel& conf();

    // A new role edit window for the role, testing on the project when one
    // is given (the editor's quick panel); its test editors are made with
    // the editors' services, so nothing opens before attach.
    void openRoleEditor(const RLLMRole& role, const std::optional<RProject>& project);

private:
    class Port;
    AppEditorWin* m_editors = nullptr;
    QNetworkAccessManager& m_network;
    MWinKit& m_windows;
    std::unique_ptr<Port> m_port;
    std::unique_ptr<LLMTimerClock> m_clock;
    std::unique_ptr<NoOnDeviceModel> m_onDevice;
    std::unique_ptr<LLMGlobalVM> m_global;
    std::unique_ptr<LLMChatOllama> m_ollama;
    std::unique_ptr<LLMChatApple> m_apple;
    std::unique_ptr<LLMChatViewModel> m_commonChat;
    std::unique_ptr<LLMConfViewModel> m_conf;
};
