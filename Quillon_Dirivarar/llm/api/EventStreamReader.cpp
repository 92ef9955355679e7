// SPDX-License-Identifier: GPL-3.0-or-later
#include "llm/api/EventStreamReader.h"

namespace {

// Turns the pieces of a reply into records and failures for the sink. response() picks the mode
// from the status, data() then either stores bytes or cuts off the finished lines for readLine(),
// and finish() deals with what is left. m_framed and m_unframed gather the evidence from which
// finish() decides whether the body was an event stream at all.
qsizetype lastLineEnd(const QByteArray& bytes) {
    for (qsizetype i = bytes.size() - 1; i >= 0; --i)
        if (bytes[i] == '\n' || bytes[i] == '\r')
            return i;
    return -1;
}

} // namespace

void EventStreamReader::response(const HTTPResponse& response) {
    m_status = response.statusCode;
    m_readWhole = response.statusCode < 200 || response.statusCode > 299;
}

// Appends only up to the limit and drops the rest: with 1048570 bytes held, a piece of 10 adds 6.
void EventStreamReader::keep(QByteArray& into, const QByteArray& bytes) {
    const qsizetype room = kWholeReplyLimit - into.size();
    if (room > 0)
        into += bytes.left(room);
}

void EventStreamReader::data(const QByteArray& piece) {
    if (m_readWhole) {
        keep(m_buffer, piece);
        return;
    }
    m_buffer += piece;
    const qsizetype end = lastLineEnd(m_buffer);
    if (end < 0)
        return;
    const QByteArray lines = m_buffer.left(end);
    // The line end goes too, and the unfinished tail stays for the next piece. When a CRLF is
    // split between pieces, the LF only makes an empty line later.
    m_buffer.remove(0, end + 1);
    qsizetype start = 0;
    // The extra step at i == size closes the last line, whose end was cut off above; that test
    // comes first so that lines[i] is not read out of range.
    for (qsizetype i = 0; i <= lines.size(); ++i) {
        if (i == lines.size() || lines[i] == '\n' || lines[i] == '\r') {
            if (i > start)
                readLine(lines.mid(start, i - start));
            start = i + 1;
        }
    }
}

void EventStreamReader::readLine(const QByteArray& line) {
    if (line.startsWith(':')) {
        m_framed = true;
        return;
    }
    const qsizetype colon = line.indexOf(':');
    const QByteArray field = colon < 0 ? line : line.left(colon);
    if (field == "data") {
        m_framed = true;
        const QByteArray payload = line.mid(colon + 1).trimmed();
        if (payload.isEmpty() || payload == "[DONE]")
            return;
        // A bad payload is reported, but reading goes on with the next line.
        if (!payload.isValidUtf8()) {
            m_sink.failure(OpenAIErrors::unknownContent());
            return;
        }
        m_sink.record(payload);
        return;
    }
    if (field == "event" || field == "id" || field == "retry") {
        m_framed = true;
        return;
    }
    // The line end is put back so that an error object spread over several lines can be decoded as
    // one text in finish().
    keep(m_unframed, line + '\n');
}

std::optional<OpenAIFailure> EventStreamReader::finish(const std::optional<DomainError>& transportError) {
    if (transportError) {
        m_buffer.clear();
        return OpenAIFailure(*transportError);
    }
    // Here m_buffer holds the whole body, not an unfinished line. An error object goes to the sink
    // and the return stays empty, so the failure is told once.
    if (m_readWhole) {
        if (auto error = APIErrorResponse::decode(m_buffer)) {
            m_sink.failure(OpenAIFailure(std::move(*error)));
            return std::nullopt;
        }
        return OpenAIFailure(OpenAIErrors::request(
            OpenAIErrors::httpStatus, QStringLiteral("The service answered with HTTP status %1.").arg(m_status)));
    }
    if (!m_buffer.isEmpty()) {
        const QByteArray last = m_buffer;
        m_buffer.clear();
        readLine(last);
    }
    // A single event field or comment is enough to count as a stream, and an empty body also ends
    // without a failure.
    if (m_framed || m_unframed.isEmpty())
        return std::nullopt;
    if (auto error = APIErrorResponse::decode(m_unframed)) {
        m_sink.failure(OpenAIFailure(std::move(*error)));
        return std::nullopt;
    }
    return OpenAIFailure(OpenAIErrors::request(OpenAIErrors::notAnEventStream,
                                               QStringLiteral("The service's reply is not an event stream.")));
}
