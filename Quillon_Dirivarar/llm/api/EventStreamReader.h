// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "llm/api/APIError.h"
#include "llm/api/URLSession.h"

#include <QByteArray>

#include <functional>
#include <optional>

// Cuts a streamed reply (server-sent events) into the payloads of its "data:"
// lines. The bytes are cut at line ends (LF, CR or CRLF) and only whole lines
// are read, so a piece that ends inside a UTF-8 character, inside "data:" or
// inside a chunk loses nothing, and "data:" inside a chunk's text stays text.
// Comment lines (":"), "event:", "id:" and "retry:" are skipped, so is a
// "[DONE]" record wherever it stands: the stream ends with the reply.
//
// A reply that is not an event stream is read whole: one with a status outside
// 2xx, and one whose body holds no event field at all. When it is the service's
// error object, that goes to the sink; otherwise the end names the status, or
// says that the reply is no event stream, so that an HTML page from a proxy
// does not end in silence.
class EventStreamReader {
public:
    struct Sink {
        std::function<void(const QByteArray& payload)> record;
        std::function<void(const OpenAIFailure& failure)> failure;
    };

    // Text kept of a reply that is read whole; what lies beyond is dropped.
    static constexpr qsizetype kWholeReplyLimit = 1 << 20;

    explicit EventStreamReader(Sink sink) : m_sink(std::move(sink)) {}

    void response(const HTTPResponse& response);
    void data(const QByteArray& piece);
    // The end of the reply, with the transport's error when it failed; returns
    // what the stream's completion receives. A line left unfinished by a
    // failed transfer is dropped; after a whole reply it is read as the last.
    std::optional<OpenAIFailure> finish(const std::optional<DomainError>& transportError);

private:
    void readLine(const QByteArray& line);
    void keep(QByteArray& into, const QByteArray& bytes);

    Sink m_sink;
    int m_status = 200;
    bool m_readWhole = false;
    bool m_framed = false; // an event field or comment was seen
    QByteArray m_buffer;   // the unfinished last line, or the whole reply
    QByteArray m_unframed; // lines that are no event field
};
