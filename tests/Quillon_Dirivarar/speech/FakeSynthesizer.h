// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/speech/SpeechSynthesizer.h"

#include <QStringList>

// Speaks a text that is a number as that many milliseconds of silence at
// 24,000 Hz; "fail" throws; notes every call.
class FakeSynthesizer : public SpeechSynthesizer {
public:
    QStringList calls;
    bool installed = true;
    bool prepareFails = false;

    bool isInstalled() override { return installed; }
    void prepare(const QString& voice) override {
        calls << "prepare " + voice;
        if (prepareFails)
            throw SpeechSynthesisError(QStringLiteral("no voice"));
    }
    SpeechPcm synthesize(const QString& text, const QString& voice, float) override {
        calls << "speak " + text + " " + voice;
        if (text == QLatin1String("fail"))
            throw SpeechSynthesisError(QStringLiteral("cannot speak"));
        bool ok = false;
        const qint64 ms = text.split(u' ').first().toLongLong(&ok);
        SpeechPcm pcm;
        pcm.sampleRate = 24000;
        pcm.samples.assign(std::size_t(ok ? ms * 24 : 2400), int16_t(100));
        return pcm;
    }
    void release() override { calls << "release"; }
};
