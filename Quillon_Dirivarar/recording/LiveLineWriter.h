// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "recognizers/RecognizerResult.h"
#include "recording/LiveLines.h"

#include <QPointer>
#include <QString>

#include <array>
#include <atomic>
#include <memory>
#include <optional>

class RecordViewModel;
class SessionClock;

// The one owner of a live engine run's lines: results posted from any thread
// (the engine's result loops, one per source or language) are handled one
// after another on the main thread in the order they were posted, so the
// choice of line, its number, its times and the CJK buffers never
// interleave. Each result updates the open line of its source and writes its
// row; a final one moves the next line's start to its end, goes through the
// session's dictionaries and joins the transcript. A result that says where
// in the recording its speech was heard is timed there, but never starts
// before its source's previous line ended; one that does not runs from the
// end of the line before to the moment it came. Results are dropped once the
// session no longer captures or the run closed the writer.
class LiveLineWriter : public std::enable_shared_from_this<LiveLineWriter> {
public:
    // plain: one line per source, as the Whisper variant and Parakeet write;
    // systemSpeech: results carry their language, Chinese, Japanese and
    // Korean are cut into early lines and a change of language closes a line.
    enum class Mode { plain, systemSpeech };

    static std::shared_ptr<LiveLineWriter> make(RecordViewModel& session, SessionClock& clock, Mode mode);

    // Any thread. An empty or blank text is dropped. heard: the speech's
    // seconds from the recording's first captured sample.
    void post(const QString& text, bool isFinal, bool isMic, const std::optional<QString>& language = std::nullopt,
              const std::optional<AudioTimeRange>& heard = std::nullopt);
    // Main thread: what is still queued, and everything later, is dropped.
    void close() { m_closed = true; }
    bool isClosed() const { return m_closed; }

    // Main thread, for the engines and tests: handles one result now.
    void write(const QString& text, bool isFinal, bool isMic, const std::optional<QString>& language, double end,
               const std::optional<AudioTimeRange>& heard = std::nullopt);

private:
    LiveLineWriter(RecordViewModel& session, SessionClock& clock, Mode mode);
    void writePiece(const QString& text, bool isFinal, bool isMic, const std::optional<QString>& language,
                    std::optional<double> start, double end);

    QPointer<RecordViewModel> m_session;
    SessionClock& m_clock;
    Mode m_mode;
    std::atomic<bool> m_closed{false};
    std::optional<QString> m_currentOutputLanguage;
    std::optional<QString> m_latestUsingLang;
    LiveLines::CjkBuffers m_cjk;
    // Where each source's last finished line ended: the application audio, then the microphone.
    std::array<std::optional<double>, 2> m_previousEnd;
};
