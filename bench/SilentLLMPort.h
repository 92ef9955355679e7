// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "llm/core/LLMPort.h"

// The LLM core's port for benchmarks: nothing is shown, nothing is sent.
class SilentLLMPort : public LLMPort {
public:
    void showAlert(const QString&, const QString&) override {}
    void showError(const QString&) override {}
    void showLLMConfWin() override {}
    void showTextWindow(const QString&, const std::optional<QString>&) override {}
    void track(const QString&, const QVariantMap&) override {}
};
