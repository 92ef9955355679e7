// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QString>

#include <vector>

// One imported title: whole milliseconds, text trimmed at both ends.
struct SubtitleEntry {
    qint64 startTime = 0;
    qint64 endTime = 0;
    QString text;

    bool operator==(const SubtitleEntry& other) const = default;
};

// Final Cut Pro XML (and the older xmeml interchange documents) to SRT text.
// The XML reader never resolves external entities: a reference to one stays
// unexpanded and adds no text.
namespace FCPXMLKit {

enum class FCPXMLVersion {
    v1_0,
    v1_1,
    v1_2,
    v1_3,
    v1_4,
    v1_5,
    v1_6,
    v1_7,
    v1_8,
    v1_9,
    v1_10,
    v1_11,
    v1_12,
    v1_13,
    unknown
};

QString rawValue(FCPXMLVersion version);
std::optional<FCPXMLVersion> versionFromRawValue(const QString& raw);

// SRT text of the document's titles; empty when the content is blank or no
// title gave an entry. Never fails.
QString convertToSrt(const QString& content);
FCPXMLVersion detectVersion(const QString& content);
QString generateSrt(const std::vector<SubtitleEntry>& entries);

} // namespace FCPXMLKit

// The reader of one document. Where a title's text is committed depends on the
// version: per text element from 1.5 on and for unknown documents (its
// text-style runs joined, with what stands between them, into one row; a run
// outside any text on its own from 1.6 on), per title before that.
class FCPXMLParser {
public:
    explicit FCPXMLParser(FCPXMLKit::FCPXMLVersion version) : m_version(version) {}

    // The committed entries, sorted stably by start time; entries committed
    // before a syntax error are kept.
    std::vector<SubtitleEntry> parse(const QString& content);

    // Milliseconds of a time attribute: 3600/2400s, 10s, 0.5, 00:01:02.5;
    // 0 when the value cannot be read.
    static qint64 parseTime(const QString& value);

private:
    void didStartElement(const QString& name, const QHash<QString, QString>& attributes);
    void foundCharacters(QStringView characters);
    void didEndElement(const QString& name);
    void addCurrentSubtitle();

    FCPXMLKit::FCPXMLVersion m_version;
    std::vector<SubtitleEntry> m_subtitles;
    QString m_currentElement;
    QString m_currentText;
    qint64 m_currentOffset = 0;
    qint64 m_currentDuration = 0;
    bool m_isInTextStyle = false;
    bool m_isInText = false;
    QHash<QString, QString> m_titleAttributes;
};
