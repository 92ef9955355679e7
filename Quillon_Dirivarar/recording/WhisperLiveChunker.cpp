// SPDX-License-Identifier: GPL-3.0-or-later
#include "recording/WhisperLiveChunker.h"

#include "engines/whisper/Whisper.h"
#include "recording/LineOverlap.h"
#include "shared/LogMan.h"

#include <algorithm>

// Turns a stream of samples into timed text lines by recognising overlapping windows. feed()
// gathers audio until more than a step is there, puts older audio before it and counts the windows
// to decide which open and close a line; transcribeWindow() then recognises the window, cuts
// repeated words, places the text in time and reports it. The last row of m_transcript is the line
// in progress, overwritten by each window until a final result appends a new empty row.
WhisperHeard WhisperLiveRecognizer::transcribe(std::span<const float> samples, const QString& language,
                                              bool translate, bool useVAD) {
    return m_whisper->transcribe(samples, language, translate, useVAD);
}

// The previous end begins at the recording's start, which gives the first line a lower bound like
// the later ones.
WhisperLiveChunker::WhisperLiveChunker(std::shared_ptr<LiveRecognizer> recognizer, LiveChunkerOptions options,
                                       std::optional<double> startTime,
                                       std::function<void(const LiveLineReport&)> report)
    : m_recognizer(std::move(recognizer)), m_options(std::move(options)), m_report(std::move(report)),
      m_startTime(startTime), m_previousEnd(startTime) {}

size_t WhisperLiveChunker::keptWindowSamples() const {
    // With the defaults 2 * 5 seconds plus one spare second: 176000 samples.
    return size_t(m_options.recordSampleChunkSize) * size_t(m_options.recordSubLenSize) * kSampleRate + kSampleRate;
}

int WhisperLiveChunker::lineCycle() const {
    // A setting of 5 gives 4 windows per line and 3 gives 2. From 2 down it is 1, and each window
    // then both opens and closes a line.
    return m_options.recordSubLenSize - 1 >= 2 ? m_options.recordSubLenSize - 1 : 1;
}

void WhisperLiveChunker::feed(std::span<const float> samples) {
    m_buffer.insert(m_buffer.end(), samples.begin(), samples.end());
    // Counts samples that are later dropped as well, because windowStart is derived from it.
    m_fed += samples.size();
    if (m_buffer.size() <= stepSamples())
        return;
    // The window: as much of the previous window as fits before the new audio.
    const size_t kept = keptWindowSamples();
    // An oversized feed loses its oldest audio. This also keeps the unsigned subtraction below
    // from wrapping around.
    if (m_buffer.size() > kept)
        m_buffer.erase(m_buffer.begin(), m_buffer.end() - std::ptrdiff_t(kept));
    const size_t take = std::min(kept - m_buffer.size(), m_oldBuffer.size());
    std::vector<float> window;
    window.reserve(take + m_buffer.size());
    window.insert(window.end(), m_oldBuffer.end() - std::ptrdiff_t(take), m_oldBuffer.end());
    window.insert(window.end(), m_buffer.begin(), m_buffer.end());
    m_buffer.clear();
    // The whole window becomes the next one's history, so with 2-second steps the windows of a
    // line grow to about 2, 4, 6 and 8 seconds.
    m_oldBuffer = window;

    ++m_iter;
    const int cycle = lineCycle();
    // With a cycle of 4, windows 1, 5 and 9 open a line and windows 4, 8 and 12 close one.
    const bool newLine = m_iter % cycle == 0;
    const bool firstOfLine = (m_iter - 1) % cycle == 0;
    // Only the history is shortened; the closing window is a separate copy and is still recognised
    // in full.
    if (newLine && m_oldBuffer.size() > kCarriedSamples)
        m_oldBuffer.erase(m_oldBuffer.begin(), m_oldBuffer.end() - std::ptrdiff_t(kCarriedSamples));
    // With 160000 samples fed and a window of 37333, the window starts about 7.67 seconds into the
    // recording.
    const double windowStart = double(m_fed - window.size()) / kSampleRate;
    transcribeWindow(window, windowStart, newLine, firstOfLine);
}

namespace {

// Spaces are left out because trimming and cutting change them, which would upset the comparison
// of lengths.
qsizetype visibleLength(const QString& text) {
    return std::count_if(text.begin(), text.end(), [](QChar c) { return !c.isSpace(); });
}

} // namespace

WhisperHeard WhisperLiveChunker::keptSegments(const WhisperHeard& heard, const QString& kept) {
    // The cut words are the beginning of the heard text: the segments that
    // held only them are not part of the line.
    WhisperHeard result = heard;
    qsizetype cut = visibleLength(heard.text) - visibleLength(kept);
    // If 4 characters were cut, a first segment of 4 is dropped, while one of 5 still holds kept
    // text and stays. One segment always remains, so there is a time to report.
    while (result.segments.size() > 1) {
        const qsizetype length = visibleLength(result.segments.front().text);
        if (length > cut)
            break;
        cut -= length;
        result.segments.erase(result.segments.begin());
    }
    return result;
}

std::pair<std::optional<double>, std::optional<double>>
WhisperLiveChunker::lineTimes(const WhisperHeard& heard, double windowStart, size_t windowSamples) const {
    if (!m_startTime)
        return {std::nullopt, std::nullopt};
    const double length = double(windowSamples) / kSampleRate;
    const double from = m_previousEnd.value_or(*m_startTime);
    const double windowEnd = *m_startTime + windowStart + length;
    if (heard.segments.empty())
        return {from, std::max(from, windowEnd)};
    // whisper.cpp may time a segment past the audio it was given (its
    // windows are padded to thirty seconds): nothing is later than the window.
    const auto at = [&](double seconds) { return *m_startTime + windowStart + std::clamp(seconds, 0.0, length); };
    // With a start time of 100, a window at 2 and a segment at 1.5, the line starts at 103.5, or
    // at 104 if the previous one ended there.
    const double start = std::max(from, at(heard.segments.front().t0));
    const double end = std::max(start, at(heard.segments.back().t1));
    return {start, end};
}

void WhisperLiveChunker::transcribeWindow(const std::vector<float>& window, double windowStart, bool newLine,
                                          bool firstOfLine) {
    if (m_stopped.load()) {
        LogMan::app().trace(QStringLiteral("capture stopped. Transcribe subtask skip in queue"));
        return;
    }
    const QString language =
        m_options.langStr && !m_options.langStr->isEmpty() ? *m_options.langStr : QStringLiteral("auto");
    const WhisperHeard heard =
        m_recognizer->transcribe(window, language, m_options.translate2En, m_options.whisperVAD);
    QString text = heard.text;
    const std::optional<QString>& detected = heard.detectedLang;
    // Asked again because a stop may arrive while the recogniser is working.
    if (m_stopped.load()) {
        LogMan::app().trace(QStringLiteral("capture stopped. Transcribe subtask skip in queue"));
        return;
    }
    // Taken before the overlap cut, so a line emptied by that cut does not count as silent. A
    // silent window still runs on, or the line would miss its closing report.
    const bool silent = text.isEmpty();
    if (silent)
        LogMan::app().trace(QStringLiteral("empty transcript, skipping"));

    bool forceBreak = false;
    if (detected && m_iter != 0 && m_options.realtime_multi_auto_break) {
        const auto flag = [](bool on) { return on ? QStringLiteral("true") : QStringLiteral("false"); };
        LogMan::app().trace(*detected + QStringLiteral(" -> ") + text + QStringLiteral(" -> ") + flag(newLine) +
                            QLatin1Char(':') + flag(firstOfLine));
        if (m_latestDetectedLang && *m_latestDetectedLang != *detected) {
            LogMan::app().trace(
                QStringLiteral(u"🌏 语言变换 iter:%1 %2 -> %3").arg(m_iter).arg(*m_latestDetectedLang, *detected));
            if (firstOfLine)
                LogMan::app().trace(QStringLiteral(u"因为是刚开始的新行,没必要再换行"));
            else
                forceBreak = true;
        }
        m_latestDetectedLang = detected;
    }

    const qsizetype n = m_transcript.size();
    // Begins before the open row and skips empty ones, so the comparison is with the latest
    // earlier row that has text.
    for (qsizetype i = n - 2; i >= 0; --i) {
        const QString previous = m_transcript.at(i).trimmed();
        if (!previous.isEmpty()) {
            text = LineOverlap::removeLineOverlap(text, previous);
            break;
        }
    }
    text = text.trimmed();

    qsizetype target = n - 1;
    // Takes effect once two rows precede the open one; before that, the text simply replaces the
    // open row. Otherwise this window gets a row of its own, which is closed at once.
    if (forceBreak && n >= 3) {
        m_transcript.append(QString());
        target = n;
        newLine = true;
        // The next window counts as 2, so with a cycle of 4 the following line closes after three
        // windows.
        m_iter = 1;
        // The line left open keeps its row: the new one comes after it.
        if (m_lineEnd && (!m_previousEnd || *m_lineEnd > *m_previousEnd))
            m_previousEnd = m_lineEnd;
    }
    m_transcript[target] = text;
    const auto [start, end] = lineTimes(keptSegments(heard, text), windowStart, window.size());
    m_lineEnd = end;

    LiveLineReport report;
    report.index = int(target);
    report.text = text;
    report.start = start;
    report.end = end;
    report.isFinal = newLine;
    report.detectedLang = detected;
    report.silent = silent;
    m_report(report);
    if (newLine) {
        // The next line starts no earlier than where this one ended.
        if (end)
            m_previousEnd = end;
        // Cleared so that an early break in the next line cannot pick up this line's end.
        m_lineEnd.reset();
        m_transcript.append(QString());
    }
}
