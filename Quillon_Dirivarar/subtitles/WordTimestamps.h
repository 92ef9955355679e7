// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>
#include <utility>
#include <vector>

// The machine-readable transcript kept beside a finished on-device
// transcription ("word-timestamps.json"): the engine's segments and every word
// with its own times and confidence.
struct JSNSegment {
    qint64 id = 0;
    QString text;
    float start = 0;
    float end = 0;
};

struct JSNWord {
    qint64 id = 0;
    QString word;
    float start = 0;
    float end = 0;
    float probability = 0;
    qint64 segment = 0;
};

// What the on-device engine returns: segments, each with optional word timings.
struct EngineTranscription {
    struct Word {
        QString word;
        float start = 0;
        float end = 0;
        float probability = 0;
    };
    struct Segment {
        qint64 id = 0;
        float start = 0;
        float end = 0;
        QString text;
        std::optional<std::vector<Word>> words;
    };
    std::vector<Segment> segments;
};

// Words are numbered across the whole transcript, not per segment.
std::pair<std::vector<JSNSegment>, std::vector<JSNWord>> wordTimestampRecords(const EngineTranscription& result);

// The document, laid out line by line to the byte: two-space indentation,
// " : " after every key, no line feed after the closing brace.
QString wordTimestampsJSON(const std::vector<JSNSegment>& segments, const std::vector<JSNWord>& words);

QString jsonQuotedString(const QString& text);
// Whole values as integers, others in the shortest form that reads back as the
// same float, exponent form below 0.0001. JSON has no NaN or infinity: such a
// value is written as 0.
QString jsonNumberText(float value);
