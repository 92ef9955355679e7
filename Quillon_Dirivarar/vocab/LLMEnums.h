// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "vocab/StoredEnumTable.h"

// Enums kept by the LLM records, with their stored codes in declaration order.
// Codes are frozen; several differ from the declaration position on purpose.

// clang-format off

// state of RLLMConnect
#define RLLM_CONNECT_STATE_CASES(X) \
    X(inited, 0) \
    X(deleted, 4)
QUILLON_INT_ENUM(RLLMConnectState, RLLM_CONNECT_STATE_CASES)

// proto of RLLMConnect: an OpenAI-compatible service at host, an Ollama server
// at hostOllama, or the system's on-device model
#define RLLM_API_PROTOCOL_CASES(X) \
    X(chatgpt, 0) \
    X(ollama, 1) \
    X(apple, 2)
QUILLON_INT_ENUM(RLLMAPIProtocol, RLLM_API_PROTOCOL_CASES)

// state of RLLMRole
#define RLLM_ROLE_STATE_CASES(X) \
    X(inited, 0) \
    X(deleted, 4)
QUILLON_INT_ENUM(RLLMRoleState, RLLM_ROLE_STATE_CASES)

// rule of RLLMRole: which rows a role works on and how they are grouped
#define RLLM_ROLE_PROCESS_RULE_CASES(X) \
    X(selectedAll, 0) \
    X(selectedEach, 1) \
    X(projectAll, 2) \
    X(textModeContent, 3) \
    X(projectAllEach, 4) \
    X(selectedSrt, 5) \
    X(projectAllSrt, 6) \
    X(prompt, 9)
QUILLON_INT_ENUM(RLLMRoleProcessRule, RLLM_ROLE_PROCESS_RULE_CASES)

// resultRule of RLLMRole: where a role's result goes
#define RLLM_ROLE_RESULT_RULE_CASES(X) \
    X(popup, 0) \
    X(projectMemo, 9) \
    X(textModeRight, 1) \
    X(textModeRightAssiant, 2) \
    X(rowTranslate, 3) \
    X(rowMemo, 4) \
    X(rowOrigin, 5) \
    X(srt, 6) \
    X(srt1, 7) \
    X(srtc, 8)
QUILLON_INT_ENUM(RLLMRoleResultRule, RLLM_ROLE_RESULT_RULE_CASES)

// maxSendTokens of RLLMChannel: the code is the token count itself
#define RLLM_NODE_MAX_TOKENS_CASES(X) \
    X(t1024, 1024) \
    X(t1536, 1536) \
    X(t2048, 2048) \
    X(t2560, 2560) \
    X(t3072, 3072) \
    X(t4096, 4096) \
    X(t5120, 5120) \
    X(t8192, 8192) \
    X(t12288, 12288) \
    X(t16385, 16385) \
    X(t24577, 24577) \
    X(t32768, 32768)
QUILLON_INT_ENUM(RLLMNodeMaxTokens, RLLM_NODE_MAX_TOKENS_CASES)

// chatBoxSize of RLLMChannel
#define RLLM_CHAT_BOX_SIZE_CASES(X) \
    X(small, 0) \
    X(normal, 1) \
    X(large, 2)
QUILLON_INT_ENUM(RLLMChatBoxSize, RLLM_CHAT_BOX_SIZE_CASES)

// sysPromptStyle of RLLMChannel
#define RLLM_SYS_PROMPT_STYLE_CASES(X) \
    X(hidden, 0) \
    X(short_, 1) \
    X(full, 2)
QUILLON_INT_ENUM(RLLMSysPromptStyle, RLLM_SYS_PROMPT_STYLE_CASES)

// state of RLLMChat: which side of an exchange was removed
#define RLLM_CHAT_STATE_CASES(X) \
    X(active, 0) \
    X(userDeleted, 1) \
    X(botDeleted, 2) \
    X(deleted, 4)
QUILLON_INT_ENUM(RLLMChatState, RLLM_CHAT_STATE_CASES)

// loadingState of RLLMChat
#define RLLM_CHAT_LOADING_STATE_CASES(X) \
    X(finish, 0) \
    X(loading, 1) \
    X(retry, 3)
QUILLON_INT_ENUM(RLLMChatLoadingState, RLLM_CHAT_LOADING_STATE_CASES)

// typingState of RLLMChat
#define RLLM_CHAT_TYPING_STATE_CASES(X) \
    X(finish, 0) \
    X(typing, 1)
QUILLON_INT_ENUM(RLLMChatTypingState, RLLM_CHAT_TYPING_STATE_CASES)

// clang-format on
