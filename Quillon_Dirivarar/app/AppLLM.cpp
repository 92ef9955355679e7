// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AppLLM.h"

#include "llm/core/LLMChatApple.h"
#include "llm/core/LLMChatOllama.h"
#include "llm/core/LLMChatViewModel.h"
#include "llm/core/LLMGlobalVM.h"
#include "llm/core/LLMPort.h"
#include "llm/core/OnDeviceModel.h"
#include "shell/MTrack.h"
#include "shell/views/MWinKit.h"
#include "velkkit/MacOSKit.h"

class AppLLM::Port : public LLMPort {
public:
    Port(MTrack& track, MWinKit& windows) : m_track(track), m_windows(windows) {}

    void showAlert(const QString& title, const QString& message) override { MacOSKit::showAlert(title, message); }
    void showError(const QString& text) override { MacOSKit::showError(text); }
    // Opens nothing until the configuration window is registered with the opener.
    void showLLMConfWin() override { m_windows.showLLMConfWin(); }
    void track(const QString& event, const QVariantMap& properties) override { m_track.track(event, properties); }

private:
    MTrack& m_track;
    MWinKit& m_windows;
};

AppLLM::AppLLM(QNetworkAccessManager& network, MTrack& track, MWinKit& windows)
    : m_network(network), m_port(std::make_unique<Port>(track, windows)), m_clock(std::make_unique<LLMTimerClock>()),
      m_onDevice(std::make_unique<NoOnDeviceModel>()), m_global(std::make_unique<LLMGlobalVM>(*m_port)),
      m_ollama(std::make_unique<LLMChatOllama>(network, *m_global)),
      m_apple(std::make_unique<LLMChatApple>(*m_onDevice, *m_global)) {}

AppLLM::~AppLLM() = default;

void AppLLM::runLaunchSteps() {
    m_global->fixErrorChats();
    m_global->installBuiltInRoles();
}

LLMChatViewModel& AppLLM::commonChat() {
    if (!m_commonChat)
        m_commonChat = std::make_unique<LLMChatViewModel>(
            m_global->commonChannel(), LLMChatServices{*m_global, *m_clock, m_network, *m_ollama, *m_apple, {}});
    return *m_commonChat;
}
