// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Default instructions of the three LLM translation slots, in the interface
// language of the process that first reads the key.
namespace LlmDefaults {
QString instructionSlot1();
QString instructionSlot2();
QString instructionSlot3();
} // namespace LlmDefaults
