// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QUuid>

#include <memory>
#include <optional>
#include <vector>

// A rational media time: value / timescale seconds.
struct MediaTime {
    qint64 value = 0;
    qint32 timescale = 600;

    double seconds() const { return timescale > 0 ? double(value) / double(timescale) : 0.0; }
    // The nearest count of 1/timescale seconds.
    static MediaTime fromSeconds(double seconds, qint32 timescale = 600);
    MediaTime operator+(const MediaTime& other) const;
    bool operator==(const MediaTime& other) const { return value * other.timescale == other.value * timescale; }
};

// A timed piece of transcript text; its id is its identity.
struct TextSegment {
    QUuid id = QUuid::createUuid();
    MediaTime startTime;
    MediaTime endTime;
    QString text;
};

// A language-specific rewrite of the recognizer's timed pieces.
class TextPreprocessor {
public:
    virtual ~TextPreprocessor() = default;
    virtual std::vector<TextSegment> process(const std::vector<TextSegment>& segments, bool moreBreaks) const = 0;
};

namespace TextPreprocessorFactory {
// The Chinese preprocessor for the code "zh"; none for any other code.
std::unique_ptr<TextPreprocessor> preprocessor(const std::optional<QString>& languageCode);
} // namespace TextPreprocessorFactory
