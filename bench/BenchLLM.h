// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SilentLLMPort.h"

#include "llm/core/LLMChatApple.h"
#include "llm/core/LLMChatOllama.h"
#include "llm/core/LLMChatViewModel.h"
#include "llm/core/LLMConfViewModel.h"
#include "llm/core/LLMGlobalVM.h"
#include "llm/core/OnDeviceModel.h"

#include <QNetworkAccessManager>

// The LLM core as a chat's benchmark lends it: a silent port, the retry
// clock, a network manager, no on-device model, the configuration's model.
struct BenchLLM {
    SilentLLMPort port;
    LLMTimerClock clock;
    QNetworkAccessManager network;
    NoOnDeviceModel onDevice;
    LLMGlobalVM global{port};
    LLMChatOllama ollama{network, global};
    LLMChatApple apple{onDevice, global};
    LLMConfViewModel conf{LLMConfViewModel::Services{global, network, ollama, apple}, LLMConfDialogs{}};

    LLMChatServices services() { return LLMChatServices{global, clock, network, ollama, apple, {}}; }
};
