// SPDX-License-Identifier: GPL-3.0-or-later
#include "recording/LiveLineWriter.h"

#include "dict/DictManager.h"
#include "recording/RecordViewModel.h"
#include "recording/SessionClock.h"
#include "shared/LogMan.h"
#include "velkkit/TextHead.h"

#include <QMetaObject>

#include <algorithm>
#include <exception>

// Turns recognizer results into live lines and their stored rows. post stamps a result with the
// session clock and queues it to the session's thread; write checks again that the result is still
// wanted, settles its times and cuts it into pieces if the mode asks for it; writePiece then
// updates a line in memory, saves its row and, for a final piece, moves the shared start time on.
std::shared_ptr<LiveLineWriter> LiveLineWriter::make(RecordViewModel& session, SessionClock& clock, Mode mode) {
    // The constructor is private, so make_shared cannot reach it. The writer must be owned by a
    // shared_ptr, since post calls weak_from_this.
    return std::shared_ptr<LiveLineWriter>(new LiveLineWriter(session, clock, mode));
}

LiveLineWriter::LiveLineWriter(RecordViewModel& session, SessionClock& clock, Mode mode)
    : m_session(&session), m_clock(clock), m_mode(mode) {}

void LiveLineWriter::post(const QString& text, bool isFinal, bool isMic, const std::optional<QString>& language,
                          const std::optional<AudioTimeRange>& heard) {
    if (TextHead::isBlank(text) || m_closed)
        return;
    // Taken at posting, so time spent waiting in the queue does not lengthen the line.
    const double end = m_clock.now();
    RecordViewModel* session = m_session.data();
    if (!session)
        return;
    // A queued result does not keep the writer alive; if the writer is gone by then, the result is
    // dropped.
    std::weak_ptr<LiveLineWriter> weak = weak_from_this();
    QMetaObject::invokeMethod(
        session,
        [weak, text, isFinal, isMic, language, end, heard] {
            if (const auto self = weak.lock())
                self->write(text, isFinal, isMic, language, end, heard);
        },
        Qt::QueuedConnection);
}

void LiveLineWriter::write(const QString& text, bool isFinal, bool isMic, const std::optional<QString>& language,
                           double end, const std::optional<AudioTimeRange>& heard) {
    RecordViewModel* session = m_session.data();
    // Checked again because the session may have stopped, or the writer closed, while the result
    // was queued.
    if (m_closed || !session || session->streamState() != StreamState::capturing || TextHead::isBlank(text))
        return;
    // The recording's file begins with its first captured sample, and its
    // rows count from the recording's start: the speech is timed where the
    // recognizer heard it in the file, never before the end of the source's
    // previous line and never ending before it starts. The pieces of one
    // result share its times.
    std::optional<double> start;
    if (heard && heard->valid && session->startTime) {
        start = *session->startTime + heard->start;
        end = *session->startTime + heard->end();
        // With a session start of 100 and a previous end of 112, speech heard from 11.5 to 14.5
        // gives 111.5 to 114.5, and the start moves up to 112.
        if (const std::optional<double>& previous = m_previousEnd[isMic ? 1 : 0])
            start = std::max(*start, *previous);
        end = std::max(end, *start);
    }
    if (m_mode == Mode::plain) {
        writePiece(text, isFinal, isMic, std::nullopt, start, end);
        return;
    }
    const QString lang = language.value_or(QString());
    for (const LiveLines::SegmentedTranscriptionOutput& piece :
         LiveLines::appleResultPieces(m_cjk, m_latestUsingLang, text, isFinal, isMic, lang))
        if (!TextHead::isBlank(piece.text))
            writePiece(piece.text, piece.isFinal, isMic, lang, start, end);
}

// Dereferences the session unchecked, so it may be called only after write has tested it.
void LiveLineWriter::writePiece(const QString& text, bool isFinal, bool isMic, const std::optional<QString>& language,
                                std::optional<double> start, double end) {
    RecordViewModel& vm = *m_session;
    // Untimed: from where the line before ended.
    if (!start)
        start = vm.t0Time;
    vm.t1Time = end;
    const qsizetype at =
        m_mode == Mode::plain
            ? LiveLines::pickTranscriptLine(vm.transcriptMix, isMic)
            : LiveLines::currentTranscriptLine(vm.transcriptMix, m_currentOutputLanguage, isMic, language.value_or(""));
    TranscriptAppMic& line = vm.transcriptMix[at];
    line.text = text;
    line.isFinal = isFinal;
    const qint64 oid = line.oid();
    try {
        const std::optional<RSubtitle> row =
            vm.saveStreamSubtitle(oid, text, start, vm.t1Time, isFinal, isMic, language, false);
        // Reached only if the save did not throw; after a failure the next untimed line still
        // starts from the old t0Time.
        if (isFinal) {
            vm.t0Time = vm.t1Time;
            m_previousEnd[isMic ? 1 : 0] = end;
            if (row && vm.project.autoDict && !vm.dicts.isEmpty())
                DictManager::shared().applyDictItems(*row, vm.dicts);
        }
    } catch (const std::exception& e) {
        LogMan::app().error(QStringLiteral("Failed to store a live line: ") + QString::fromUtf8(e.what()));
    }
    // Outside the try, so a final text joins the transcript even when its row could not be stored.
    if (isFinal)
        vm.transcript.append(text);
}
