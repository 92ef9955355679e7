// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/SettingsKeys_LLM.h"
#include "vocab/SettingsEnums.h"

// The twelve settings of one LLM translator slot, in the order the slot's
// settings view takes them as two-way bindings. Slot 1 uses the plain names
// ("gpt_name"), slots 2 and 3 the names with "_2" and "_3". The token and the
// organisation are credentials: they live in the keychain, not among the
// plain settings.
struct LlmSlotSettings {
    TransEngine engine;
    const Setting<QString>& name;
    const Setting<QString>& host;
    const SettingsCredentialKey& token;
    const Setting<double>& sleep;
    const Setting<QString>& model;
    const SettingsCredentialKey& org;
    const Setting<QString>& instruction;
    const Setting<QString>& messageTemplate;
    const Setting<double>& temperature;
    const Setting<TranslateSaveToColumn>& saveTo;
    const Setting<bool>& noV1;
    const Setting<bool>& instructionOnce;
};

// The settings of slot 1, 2 or 3; null for any other number.
inline const LlmSlotSettings* llmSlotSettings(int slot) {
    using namespace SettingsKey;
    static const LlmSlotSettings table[] = {
        {TransEngine::gpt, gpt_name, gpt_host, gpt_token, gpt_sleep, gpt_model, gpt_org, gpt_instruction, gpt_template,
         gpt_temperature, gpt_save_to, gpt_no_v1, gpt_instruction_once},
        {TransEngine::gpt2, gpt_name_2, gpt_host_2, gpt_token_2, gpt_sleep_2, gpt_model_2, gpt_org_2, gpt_instruction_2,
         gpt_template_2, gpt_temperature_2, gpt_save_to_2, gpt_no_v1_2, gpt_instruction_once_2},
        {TransEngine::gpt3, gpt_name_3, gpt_host_3, gpt_token_3, gpt_sleep_3, gpt_model_3, gpt_org_3, gpt_instruction_3,
         gpt_template_3, gpt_temperature_3, gpt_save_to_3, gpt_no_v1_3, gpt_instruction_once_3},
    };
    return slot >= 1 && slot <= 3 ? &table[slot - 1] : nullptr;
}
