// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "recording/DeepgramLive.h"
#include "recording/OnDeviceLive.h"
#include "recording/SystemSpeechLive.h"

struct RecordServices;

// The live engines of the recording sessions, but the whisper.cpp engine the
// sessions run themselves and the realtime client: the system recognizer,
// Parakeet, the Whisper variant and Deepgram.
class AppLiveEngines {
public:
    AppLiveEngines(RecordPort& port, SessionClock& clock);
    void registerIn(RecordServices& services);

private:
    SystemSpeechLiveEngine m_systemSpeech;
    ParakeetLiveEngine m_parakeet;
    WhisperKitLiveEngine m_whisperKit;
    DeepgramLiveEngine m_deepgram;
};
