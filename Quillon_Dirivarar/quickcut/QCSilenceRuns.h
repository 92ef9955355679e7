// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analysis/SilenceSegments.h"
#include "quickcut/QCCutPoint.h"

#include <QList>
#include <QObject>
#include <QString>

#include <memory>

// The sample amplitude of a detection level: the level truncated to an
// integer, 1 to 5 give 0.0005, 0.001, 0.005, 0.01 and 0.02; any other level,
// also one that is not a finite number, gives 0.005.
double silenceAmplitudeThreshold(double level);

// The detection level whose amplitude is exactly `amplitude`; 3 for any other
// value (the stored default 0.015 among them).
int silenceLevelForAmplitude(double amplitude);

// One cut at the end of every segment but the last (a single segment keeps
// its own), each with a fresh uuid and closing a dropped chunk when its
// segment is silence, a kept one when it is speech.
QList<QCCutPointRef> cutPointsFromSegments(const QList<AudioSegment>& segments);

// One detection preset of a session (a level and a minimum silence) and the
// result of its last run. Lives on the main thread; changed() follows every
// change of the result fields.
class VADAnalytics : public QObject {
    Q_OBJECT
public:
    VADAnalytics(double threshold, double silenceDurationSec, QObject* parent = nullptr);

    const QString& id() const { return m_id; }
    double threshold() const { return m_threshold; }
    double silenceDurationSec() const { return m_silenceDurationSec; }
    const QList<QCCutPointRef>& cps() const { return m_cps; }
    // 0 not run yet, 1 running, 2 done.
    int state() const { return m_state; }
    // The cuts of cps that close kept chunks.
    int voiceCount() const { return m_voiceCount; }
    int silentCount() const { return m_silentCount; }

    void setRunning();
    // Stores a finished run's cuts: voiceCount is counted from them, state 2.
    void setResult(const QList<QCCutPointRef>& cps);
    // Back to not run (new media: the old result does not fit it).
    void reset();

signals:
    void changed();

private:
    QString m_id;
    double m_threshold;
    double m_silenceDurationSec;
    QList<QCCutPointRef> m_cps;
    int m_state = 0;
    int m_voiceCount = 0;
    int m_silentCount = 0;
};
using VADAnalyticsRef = std::shared_ptr<VADAnalytics>;

// A silence preset by decibel level; a table only, no scan reads it.
struct VADAnalyticsFFMpeg {
    QString id;
    int decibels = 0;
    double silenceDurationSec = 0;
    QList<QCCutPointRef> cps;
    int state = 0;
    int voiceCount = 0;
    int silentCount = 0;
};

// The session's six presets, as (level, seconds): (2, 3), (2, 2), (3, 3),
// (3, 2), (4, 3), (4, 2).
QList<VADAnalyticsRef> defaultVADAnalytics();
// The twelve decibel presets, -48 to -28 dB in steps of 4, each with 3 and 2 s.
QList<VADAnalyticsFFMpeg> defaultVADAnalyticsFFMpeg();
