// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "scrivel/views/TextDocument.h"

#include <QFont>
#include <QObject>

#include <optional>

// How wide the gutter is: the widest line number of the text in the line
// number font plus the paddings, or nothing with line numbers off. The width
// of the numbers is measured once per line count and font; whenever the
// gutter width differs from the one last announced, didUpdateGutterWidth
// tells the view.
namespace Scrivel {

class GutterWidthService : public QObject {
    Q_OBJECT
public:
    explicit GutterWidthService(const TextDocument& document, QObject* parent = nullptr);

    double gutterLeadingPadding = 0;
    double gutterTrailingPadding = 0;

    const QFont& font() const { return m_font; }
    // A different font drops the measured width.
    void setFont(const QFont& font);
    bool showLineNumbers() const { return m_showLineNumbers; }
    // A change announces the new gutter width (when it differs).
    void setShowLineNumbers(bool show);
    std::optional<qint64> gutterMinimumCharacterCount() const { return m_minimumCharacterCount; }
    // Drops the measured width. Counts are taken between 0 and 64 characters.
    void setGutterMinimumCharacterCount(std::optional<qint64> count);

    // The width of the widest line number, rounded up to a whole pixel;
    // measures (and announces a changed gutter width) when the line count or
    // the font changed since the last measure.
    double lineNumberWidth();
    // 0 with line numbers off, else the number width plus both paddings.
    double gutterWidth();
    // Emits didUpdateGutterWidth when the gutter width differs from the one
    // last announced; the first call always does.
    void sendGutterWidthUpdatedIfNeeded();
    // Drops the measured width and, with line numbers shown, measures again
    // at once, so a line count that gained a digit widens the gutter before
    // its numbers are drawn.
    void invalidateLineNumberWidth();

signals:
    void didUpdateGutterWidth();

private:
    const TextDocument& m_document;
    QFont m_font;
    bool m_showLineNumbers = false;
    std::optional<qint64> m_minimumCharacterCount;
    std::optional<double> m_lineNumberWidth;
    qint64 m_previousLineCount = 0;
    std::optional<QFont> m_previousFont;
    std::optional<double> m_previouslySentGutterWidth;
};

} // namespace Scrivel
