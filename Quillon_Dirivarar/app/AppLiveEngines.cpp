// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AppLiveEngines.h"

#include "app/AppPipeline.h"
#include "recognizers/DeepgramStream.h"
#include "recording/RecordServices.h"

// Owns one live engine for each recognizer it offers and lends them out by address. Since
// registerIn stores plain pointers in the engine table, this object must outlive the sessions that
// use them; registering again just overwrites the same entries.
AppLiveEngines::AppLiveEngines(RecordPort& port, SessionClock& clock)
    : m_systemSpeech(SystemSpeechSetup{PocketsphinxModels(systemSpeechModelRoots()), QString()}, port, clock),
      m_parakeet(port, clock), m_whisperKit(port, clock), m_deepgram(port, clock, DeepgramStream::defaultHost()) {}

void AppLiveEngines::registerIn(RecordServices& services) {
    services.engines[TranscribeEngine::apple] = &m_systemSpeech;
    services.engines[TranscribeEngine::parakeet] = &m_parakeet;
    services.engines[TranscribeEngine::whisperkit] = &m_whisperKit;
    services.engines[TranscribeEngine::deepgram] = &m_deepgram;
}
