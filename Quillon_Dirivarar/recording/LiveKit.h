// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The text rules live engines apply to a recognised text before it becomes a
// live line: the text is cut into sentences (at line breaks, sentence-end
// marks and after Chinese sentence-final particles), each sentence cleaned,
// and the sentences joined with a separator. Characters are user-perceived
// characters (a CR LF pair is one, and not a line break). Pure; any thread.
class LiveKit {
public:
    LiveKit() = delete;

    static QString splitSentences(const QString& text, const QString& separator);
    static bool isSentenceEnd(const QString& c, const std::optional<QString>& previous,
                              const std::optional<QString>& next);
    static QString stripLeadingPunctuation(const QString& text);
    static QString removeSpacesBeforePunctuation(const QString& text);
    static QString stripTrailingPeriods(const QString& text);

    // The user-perceived characters of a text, in order.
    static QStringList characters(const QString& text);
};
