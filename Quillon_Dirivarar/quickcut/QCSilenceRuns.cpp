// SPDX-License-Identifier: GPL-3.0-or-later
// The detection presets, the level table, cut points from segments, and the
// session's detection runs on the work runner.
#include "quickcut/QCSilenceRuns.h"

#include "quickcut/QuickCutViewModel.h"
#include "shared/LogMan.h"
#include "velkkit/UIDKit.h"

#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {

// Between clearing the cuts and setting the found ones, so that the strip
// shows the change.
constexpr int kCommitDelayMs = 300;

// Indexed by level minus 1. The two functions below have the count 5 written out, so a change of
// the table's length must reach both.
constexpr double kAmplitudes[] = {0.0005, 0.001, 0.005, 0.01, 0.02};
// The same value as level 3, in step with silenceLevelForAmplitude, which falls back to 3.
constexpr double kOtherAmplitude = 0.005;

} // namespace

// Fractions are cut off, not rounded: 2.9 becomes 2 and gives 0.001, while 0.9 becomes 0 and gets
// the fallback 0.005.
double silenceAmplitudeThreshold(double level) {
    // NaN would slip through the range test below, since both comparisons are false for it, and
    // converting it to int is undefined.
    if (!std::isfinite(level))
        return kOtherAmplitude;
    const double whole = std::trunc(level);
    if (whole < 1 || whole > 5)
        return kOtherAmplitude;
    return kAmplitudes[int(whole) - 1];
}

// Compares exactly, so a table value gives its level back, but one that went through float, such
// as 0.01f, ends at 3.
int silenceLevelForAmplitude(double amplitude) {
    for (int i = 0; i < 5; ++i)
        if (amplitude == kAmplitudes[i])
            return i + 1;
    return 3;
}

// Silence 0-2, speech 2-5 and silence 5-6 give a cut at 2 that closes an ignored chunk and one at
// 5 that closes a kept chunk. An empty list gives no cuts.
QList<QCCutPointRef> cutPointsFromSegments(const QList<AudioSegment>& segments) {
    QList<AudioSegment> kept = segments;
    if (kept.size() >= 2)
        kept.removeLast();
    QList<QCCutPointRef> points;
    points.reserve(kept.size());
    for (const AudioSegment& segment : kept)
        points.append(
            QCCutPoint::make(segment.endTime, segment.isSilence ? QCChunkType::ignore : QCChunkType::process));
    return points;
}

// The threshold kept here is a detection level such as 2.0, not an amplitude; startSilenceScan
// converts it.
VADAnalytics::VADAnalytics(double threshold, double silenceDurationSec, QObject* parent)
    : QObject(parent), m_id(UIDKit::longRandomId()), m_threshold(threshold), m_silenceDurationSec(silenceDurationSec) {}

// The cuts and the count of an earlier run stay in place until setResult replaces them.
void VADAnalytics::setRunning() {
    m_state = 1;
    emit changed();
}

// The signal comes last, so that a listener finds cuts, count and state that belong together.
void VADAnalytics::setResult(const QList<QCCutPointRef>& cps) {
    m_cps = cps;
    m_voiceCount = int(std::count_if(m_cps.cbegin(), m_cps.cend(), [](const QCCutPointRef& point) {
        return point->leftChunkType == QCChunkType::process;
    }));
    m_state = 2;
    emit changed();
}

void VADAnalytics::reset() {
    m_cps.clear();
    m_voiceCount = 0;
    m_state = 0;
    emit changed();
}

// The order counts: runVADPreset works through the session's presets by index.
QList<VADAnalyticsRef> defaultVADAnalytics() {
    QList<VADAnalyticsRef> presets;
    for (const double level : {2.0, 3.0, 4.0})
        for (const double seconds : {3.0, 2.0})
            presets.append(std::make_shared<VADAnalytics>(level, seconds));
    return presets;
}

QList<VADAnalyticsFFMpeg> defaultVADAnalyticsFFMpeg() {
    QList<VADAnalyticsFFMpeg> presets;
    for (int decibels = -48; decibels <= -28; decibels += 4)
        for (const double seconds : {3.0, 2.0}) {
            VADAnalyticsFFMpeg preset;
            preset.id = UIDKit::longRandomId();
            preset.decibels = decibels;
            preset.silenceDurationSec = seconds;
            presets.append(preset);
        }
    return presets;
}

// The session's side.

void QuickCutViewModel::setVadProcessing(bool processing) {
    if (m_vadProcessing == processing)
        return;
    m_vadProcessing = processing;
    emit vadProcessingChanged();
}

// Runs one scan on the work runner and hands its segments to done. A result without a value
// arrives as an empty list, so a chain of presets goes on. After a cancelled or outdated scan done
// is not called, so whoever cancels must clear the processing flag.
WorkHandle QuickCutViewModel::startSilenceScan(double level, double minimumSilence,
                                               std::function<void(const QList<AudioSegment>&)> done) {
    // Path, amplitude and generation are copied here so that the work itself reads no member of
    // the session.
    const QString wav = m_mediaWavPath.value_or(QString());
    const float amplitude = float(silenceAmplitudeThreshold(level));
    // resetVADAnalytics raises the number; both callbacks compare it and drop what belongs to an
    // earlier one.
    const int generation = m_vadGeneration;
    return m_runner.run(
        this,
        [wav, amplitude, minimumSilence](const CancelToken&, const Progress& progress) {
            return detectSilenceSegments(wav, progress, amplitude, minimumSilence);
        },
        std::function<void(const WorkResult<QList<AudioSegment>>&)>(
            [this, generation, done = std::move(done)](const WorkResult<QList<AudioSegment>>& result) {
                // A scan of the media before is of no use any more.
                if (!result.cancelled && generation == m_vadGeneration)
                    done(result.value.value_or(QList<AudioSegment>()));
            }),
        [this, generation](double fraction) {
            if (generation != m_vadGeneration)
                return;
            // A fraction from 0 to 1, in spite of the member's name.
            m_vadInferPercent = std::clamp(fraction, 0.0, 1.0);
            emit vadProgressChanged();
        });
}

void QuickCutViewModel::startVADDetection() {
    // One scan at a time: the popup offers no start while one runs.
    if (!m_mediaWavPath || m_vadProcessing)
        return;
    // Stays set across the whole chain, until runVADPreset finds no preset left or
    // resetVADAnalytics ends it.
    setVadProcessing(true);
    runVADPreset(0);
}

void QuickCutViewModel::resetVADAnalytics() {
    // Raised before the cancel, so that whatever the old scan still reports is already outdated.
    // It also stops a delayed commit of replaceWithAnalysedSoon.
    ++m_vadGeneration;
    m_vadWork.cancel();
    m_vadWork = {};
    // The dropped scan no longer calls done, so the flag would otherwise stay set and block the
    // next start.
    setVadProcessing(false);
    for (const VADAnalyticsRef& preset : std::as_const(m_analytics))
        if (preset->state() != 0)
            preset->reset();
}

// Runs the presets one after another: each scan's result starts the next index. With six presets,
// index 6 ends the chain and clears the flag.
void QuickCutViewModel::runVADPreset(int index) {
    if (index >= m_analytics.size() || !m_mediaWavPath) {
        setVadProcessing(false);
        return;
    }
    const VADAnalyticsRef preset = m_analytics.at(index);
    preset->setRunning();
    // Replaced for each preset, so that resetVADAnalytics cancels the scan that is running now.
    m_vadWork = startSilenceScan(preset->threshold(), preset->silenceDurationSec(),
                                 [this, preset, index](const QList<AudioSegment>& segments) {
                                     preset->setResult(cutPointsFromSegments(segments));
                                     runVADPreset(index + 1);
                                 });
}

// Shares the processing flag with the preset chain, so the two exclude each other. Its result goes
// straight to the cuts and into no preset.
void QuickCutViewModel::startSilenceDetection(double level, double minimumSilence) {
    if (!m_mediaWavPath || m_vadProcessing)
        return;
    setVadProcessing(true);
    m_vadWork = startSilenceScan(level, minimumSilence,
                                 [this](const QList<AudioSegment>& segments) { applySilenceSegments(segments); });
}

void QuickCutViewModel::applySilenceSegments(const QList<AudioSegment>& segments) {
    setVadProcessing(false);
    replaceWithAnalysedSoon(cutPointsFromSegments(segments));
}

void QuickCutViewModel::applyVADAnalytics(const VADAnalyticsRef& preset) {
    if (!preset)
        return;
    // Copies: edits of the applied cuts must not change the preset's result.
    replaceWithAnalysedSoon(QCCutPoint::copyCutPoints(preset->cps()));
}

void QuickCutViewModel::replaceWithAnalysedSoon(const QList<QCCutPointRef>& points) {
    LogMan::app().info(QStringLiteral("apply analysed cut points: ") + QString::number(points.size()));
    // The empty list is a passing state, not a step of the history: undo
    // after applying goes back to the cuts from before, redo to the result.
    m_editor.replaceCutPoints({}, false);
    // If new media is opened within the delay, the number has changed and the cuts found for the
    // old media are not set.
    const int generation = m_vadGeneration;
    QTimer::singleShot(kCommitDelayMs, this, [this, points, generation] {
        if (generation == m_vadGeneration)
            commitAnalysedCutPoints(points);
    });
}

void QuickCutViewModel::commitAnalysedCutPoints(const QList<QCCutPointRef>& points) {
    // With true the change becomes a step of the history, unlike the clearing before it.
    m_editor.replaceCutPoints(points, true);
    m_editor.setShowVADDetect(false);
}
