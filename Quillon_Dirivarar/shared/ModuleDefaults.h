// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QVariantMap>

#include <array>
#include <utility>

// Values fixed once for the whole application.

// The format into which live audio is converted for the whisper.cpp engine.
namespace AudioOutputSettings {
inline constexpr const char* kFormatLinearPCM = "lpcm";
inline constexpr double kSampleRate = 16000.0;
inline constexpr int kNumberOfChannels = 1;
inline constexpr int kEncoderAudioQualityHigh = 96;
// The same as keyed settings: "format", "sampleRate", "channels", "quality".
const QVariantMap& settings();
} // namespace AudioOutputSettings

// The `type` every message of a realtime voice client carries.
namespace RealtimeMessageType {
inline constexpr const char* itemMessage = "message";
inline constexpr const char* itemFunctionCall = "function_call";
inline constexpr const char* itemFunctionCallOutput = "function_call_output";
inline constexpr const char* sessionUpdate = "session.update";
inline constexpr const char* inputAudioAppend = "input_audio_buffer.append";
inline constexpr const char* inputAudioCommit = "input_audio_buffer.commit";
inline constexpr const char* inputAudioClear = "input_audio_buffer.clear";
inline constexpr const char* itemCreate = "conversation.item.create";
inline constexpr const char* itemTruncate = "conversation.item.truncate";
inline constexpr const char* itemDelete = "conversation.item.delete";
inline constexpr const char* responseCreate = "response.create";
inline constexpr const char* responseCancel = "response.cancel";
} // namespace RealtimeMessageType

// The realtime connection's JSON key convention: property names in snake case
// on the wire ("inputAudioFormat" <-> "input_audio_format").
namespace RealtimeKeyCoding {
QString toSnakeCase(const QString& propertyName);
QString fromSnakeCase(const QString& key);
} // namespace RealtimeKeyCoding

// The silence-detection presets QuickCut starts with, in order.
namespace QuickCutDefaults {
// Energy analysis: (threshold level, minimum silence in seconds).
inline constexpr std::array<std::pair<double, double>, 6> energyPresets{
    {{2, 3}, {2, 2}, {3, 3}, {3, 2}, {4, 3}, {4, 2}}};
// FFmpeg analysis: (level in dB, minimum silence in seconds).
inline constexpr std::array<std::pair<int, double>, 12> ffmpegPresets{{{-48, 3},
                                                                       {-48, 2},
                                                                       {-44, 3},
                                                                       {-44, 2},
                                                                       {-40, 3},
                                                                       {-40, 2},
                                                                       {-36, 3},
                                                                       {-36, 2},
                                                                       {-32, 3},
                                                                       {-32, 2},
                                                                       {-28, 3},
                                                                       {-28, 2}}};
// A new cut point lies beyond the end of any media, is the last one, and its
// left chunk is processed.
inline constexpr double cutPointOnSecond = 9999999999.0;
inline constexpr bool cutPointIsLast = true;
inline constexpr bool cutPointIsSelected = false;
} // namespace QuickCutDefaults

// A new waveform drawer's starting state.
namespace WaveformDrawerDefaults {
inline constexpr bool shouldDrawSilencePadding = false;
inline constexpr double lastOffset = 0;
inline constexpr int lastSampleCount = 0;
} // namespace WaveformDrawerDefaults
