// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/settings/SettingsKey.h"
#include "settings/LlmDefaults.h"
#include "vocab/SettingsEnums.h"

// LLM translation slots and LLM settings: three slots of twelve keys, one declaration.
namespace SettingsKey {
// Stamps out the settings of the translation slots from one macro, then declares the limits,
// retries and prompts the slots have in common. The suffix S is pasted onto each name, so _2
// yields gpt_host_2 and gpt_model_2. A key added to the macro appears in all three slots at once.
// NAME, HOST and MODEL must be string literals because QStringLiteral wraps them, while
// INSTRUCTION is the address of a function that supplies the default text. Every line of the body
// but the last needs its closing backslash.
#define QUILLON_LLM_SLOT_KEYS(S, NAME, HOST, MODEL, SLEEP, INSTRUCTION, NO_V1)                                         \
    SETTINGS_KEY(QString, gpt_name##S, QStringLiteral(NAME))                                                           \
    SETTINGS_KEY(QString, gpt_host##S, QStringLiteral(HOST))                                                           \
    SETTINGS_CREDENTIAL(gpt_token##S)                                                                                  \
    SETTINGS_CREDENTIAL(gpt_org##S)                                                                                    \
    SETTINGS_KEY(QString, gpt_model##S, QStringLiteral(MODEL))                                                         \
    SETTINGS_KEY(double, gpt_sleep##S, SLEEP)                                                                          \
    SETTINGS_KEY_FN(QString, gpt_instruction##S, INSTRUCTION)                                                          \
    SETTINGS_KEY(QString, gpt_template##S, QStringLiteral("{{ st.text }}"))                                            \
    SETTINGS_KEY(double, gpt_temperature##S, 0.1)                                                                      \
    SETTINGS_KEY(TranslateSaveToColumn, gpt_save_to##S, TranslateSaveToColumn::text1)                                  \
    SETTINGS_KEY(bool, gpt_no_v1##S, NO_V1)                                                                            \
    SETTINGS_KEY(bool, gpt_instruction_once##S, false)
QUILLON_LLM_SLOT_KEYS(, "", "https://api.openai.com", "gpt-3.5-turbo-16k", 1.0, &LlmDefaults::instructionSlot1, false)
QUILLON_LLM_SLOT_KEYS(_2, "Gemini", "https://generativelanguage.googleapis.com/v1beta/openai/", "gemini-2.5-flash", 1.0,
                      &LlmDefaults::instructionSlot2, true)
QUILLON_LLM_SLOT_KEYS(_3, "Ollama", "http://127.0.0.1:11434", "gpt-oss:20b", 0.0, &LlmDefaults::instructionSlot3, false)
SETTINGS_KEY(qint64, gpt_max_subtitles, 600)
SETTINGS_KEY(bool, plugin_gpt_instruction_once, false)
SETTINGS_KEY(bool, llm_examples_imported, false)
// The automatic retry of a failed chat request: on, at most this many
// retries of one message, this many seconds after each failure.
SETTINGS_KEY(bool, llm_is_auto_retry, true)
SETTINGS_KEY(qint64, llm_auto_retry_max, 2)
SETTINGS_KEY(double, llm_auto_retry_delay, 1.0)
SETTINGS_KEY(bool, llm_short_srt_desc, false)
SETTINGS_KEY(bool, llm_test_help, true)
SETTINGS_KEY(QString, apple_llm_summary,
             QStringLiteral("Please summarize the following text in a concise way:\n\n{% for st in subtitles -%}{{ "
                            "st.speakers }}{{ st.text }} {% endfor %}"))
} // namespace SettingsKey
