// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engines/whisper/WhisperRun.h"

#include <QByteArray>
#include <QString>

#include <whisper.h>

struct RChunk;

// The whisper.cpp parameters of one run of the file context, decided from the
// project's options before the run. Option values outside what whisper.cpp
// can take are brought into range here, so a stored value never makes a run
// fail or run away.
class WhisperRunPlan {
public:
    // useExtra is the setting "use_extra_whispercpp"; vadModelPath the Silero
    // model file, empty when the application has none.
    WhisperRunPlan(const WhisperOptions& options, const RChunk* chunk, const QString& language, const QString& prompt,
                   int processorCount, bool useExtra, const QString& vadModelPath);

    // The parameters, pointing into this plan's texts: the plan must outlive
    // the whisper_full call that uses them.
    whisper_full_params params() const;

    int threads() const { return m_threads; }
    bool greedy() const { return m_greedy; }
    int offsetMs() const { return m_offsetMs; }
    bool wrapping() const { return m_wrapping; }
    bool usesVAD() const { return !m_vadModelPath.isEmpty(); }
    QString vadModelPath() const { return QString::fromUtf8(m_vadModelPath); }

    // whisper.cpp keeps at most this many decoders.
    static constexpr int kMaxDecoders = 8;

private:
    WhisperOptions m_options;
    bool m_useExtra;
    int m_threads;
    bool m_greedy;
    int m_offsetMs;
    bool m_wrapping;
    QByteArray m_language;
    QByteArray m_prompt;
    QByteArray m_vadModelPath;
};
