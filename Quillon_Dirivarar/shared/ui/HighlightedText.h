// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>
#include <QList>
#include <QString>

// A text with every occurrence of a search text in red: a regular expression,
// or a literal text when isNeedEscaped is on. The expression is compiled and
// run anew every time the content is computed.
class HighlightedText : public QLabel {
    Q_OBJECT
public:
    // A range of the text in UTF-16 offsets.
    struct Range {
        qsizetype start = 0;
        qsizetype length = 0;
        bool operator==(const Range& other) const = default;
    };

    HighlightedText(QString text, QString matching, QString monitorKey, bool caseInsensitiv, bool isNeedEscaped,
                    QWidget* parent = nullptr);

    // Sets all five values and computes the content again.
    void setContent(QString text, QString matching, QString monitorKey, bool caseInsensitiv, bool isNeedEscaped);

    // The coloured ranges: every non-empty match that does not split a character;
    // none when the pattern does not compile.
    static QList<Range> highlightRanges(const QString& text, const QString& matching, bool caseInsensitiv,
                                        bool isNeedEscaped);
    QList<Range> ranges() const { return m_ranges; }
    QString plainText() const { return m_text; }
    QString monitorKey() const { return m_monitorKey; }

private:
    void computeContent();

    QString m_text;
    QString m_matching;
    QString m_monitorKey;
    bool m_caseInsensitiv;
    bool m_isNeedEscaped;
    QList<Range> m_ranges;
};
