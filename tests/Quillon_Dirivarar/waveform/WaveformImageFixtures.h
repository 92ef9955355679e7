// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "../media/MediaFixtures.h"

#include <QMutex>
#include <QStringList>

#include <sys/stat.h>

// Audio for the waveform images, made with ffmpeg's lavfi sources as 16-bit WAV.
class WaveformAudio : public MediaFixtures {
public:
    // A 50 Hz square wave of the amplitude (1 is full scale), mono.
    QString square(const QString& name, double amplitude, double seconds, int rate = 16000) const {
        return make(name, {"-f", "lavfi", "-i", squareSource(amplitude, seconds, rate), "-c:a", "pcm_s16le"});
    }
    QString silence(const QString& name, double seconds) const {
        return make(name, {"-f", "lavfi", "-i", QStringLiteral("anullsrc=r=16000:cl=mono:d=%1").arg(seconds), "-c:a",
                           "pcm_s16le"});
    }
    // Full scale on the left channel, digital silence on the right.
    QString stereoOneSilent(const QString& name, double seconds) const {
        return make(name, {"-f", "lavfi", "-i",
                           QStringLiteral("aevalsrc=if(lt(mod(t*50\\,1)\\,0.5)\\,1\\,-1)|0:s=16000:d=%1").arg(seconds),
                           "-c:a", "pcm_s16le"});
    }
    // Speech-like bursts: every two seconds half a second of silence, then a
    // tone whose loudness changes slowly.
    QString bursts(const QString& name, double seconds) const {
        return make(name, {"-f", "lavfi", "-i",
                           QStringLiteral("aevalsrc=gt(mod(t\\,2)\\,0.5)*(0.2+0.6*abs(sin(PI*t/7)))*sin(2*PI*220*t)"
                                          ":s=16000:d=%1")
                               .arg(seconds),
                           "-c:a", "pcm_s16le"});
    }
    // An AAC file with its index in front, cut in the middle of its audio.
    QString truncatedM4a(const QString& name) const {
        const QString whole = make(QStringLiteral("whole-") + name, {"-f", "lavfi", "-i", "sine=f=440:r=44100:d=10",
                                                                     "-c:a", "aac", "-movflags", "+faststart"});
        QFile in(whole);
        EXPECT_TRUE(in.open(QIODevice::ReadOnly));
        const QByteArray bytes = in.readAll();
        QFile out(path(name));
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes.left(bytes.size() * 2 / 3));
        return out.fileName();
    }
    QString fifo(const QString& name) const {
        const QString file = path(name);
        EXPECT_EQ(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
        return file;
    }

    static QString squareSource(double amplitude, double seconds, int rate) {
        return QStringLiteral("aevalsrc=%1*if(lt(mod(t*50\\,1)\\,0.5)\\,1\\,-1):s=%2:d=%3")
            .arg(amplitude)
            .arg(rate)
            .arg(seconds);
    }
};

// The lines of the "quillon.waveform" category written while it lives.
class WaveformTraceLines {
public:
    WaveformTraceLines() {
        QMutexLocker lock(&mutex());
        lines().clear();
        m_previous = qInstallMessageHandler(&WaveformTraceLines::handle);
    }
    ~WaveformTraceLines() { qInstallMessageHandler(m_previous); }

    QStringList taken() const {
        QMutexLocker lock(&mutex());
        return lines();
    }

private:
    static void handle(QtMsgType, const QMessageLogContext& context, const QString& message) {
        if (context.category && QByteArray(context.category) == "quillon.waveform") {
            QMutexLocker lock(&mutex());
            lines() << message;
        }
    }
    static QStringList& lines() {
        static QStringList taken;
        return taken;
    }
    static QMutex& mutex() {
        static QMutex m;
        return m;
    }

    QtMessageHandler m_previous;
};
