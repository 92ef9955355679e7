// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "scrivel/LanguageMode.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <memory>
#include <vector>

// The language mode of export templates: {{ variables|filters }}, {% tags %}
// and {# comments #} in any surrounding text. The template engine closes a
// delimiter at the first matching closer, strings or not, and a delimiter may
// go on over several lines; so a line's colours follow from its own text and
// the state the previous line ended in. The mode keeps that state for every
// line, from one scan when the text is loaded; an edit scans again only the
// lines it touched and those after them whose entry state it changed, and the
// lines are coloured one at a time as the view asks for them. Nothing parses
// the whole text while the user types.
namespace Scrivel {

// Where a line starts: in plain text, inside {{ }}, inside {% %} before or
// after the tag's name, or inside {# #}.
enum class TemplateLineState : quint8 { text, variable, tagStart, tag, comment };

// A coloured piece of one line, in UTF-16 units of the line, with the capture
// name the themes style it by ("tag" for the delimiters, "keyword" for a tag's
// name and the word operators, "function" for a filter, "property" after a
// dot, "string", "number", "constant.builtin", "operator", "punctuation" and
// "comment").
struct TemplateCapture {
    Utf16Range range;
    QString name;
    friend bool operator==(const TemplateCapture&, const TemplateCapture&) = default;
};

// One line without its line break, from the state the line starts in: the
// state the next line starts in, and the captures when asked for.
TemplateLineState scanTemplateLine(QStringView line, TemplateLineState entry,
                                   QList<TemplateCapture>* captures = nullptr);

class TemplateInternalLanguageMode : public InternalLanguageMode,
                                     public std::enable_shared_from_this<TemplateInternalLanguageMode> {
public:
    TemplateInternalLanguageMode(StringViewRef stringView, std::shared_ptr<LineManager> lineManager);

    void parseText(const QString& text) override;
    LineChangeSet applyTextChange(const TextChange& change) override;
    std::unique_ptr<LineSyntaxHighlighter> makeLineHighlighter() override;
    std::optional<SyntaxNode> syntaxNode(const LinePosition&) override { return std::nullopt; }
    qint64 indentLevel(const Line& line, const IndentStrategy& strategy) const override;
    // A new line keeps the indentation of the line it breaks.
    NewLineIndentation newLineIndentation(const LinePosition& from, const LinePosition& to,
                                          const IndentStrategy& strategy) override;
    DetectedIndentStrategy detectIndentation() const override { return {}; }

    // The state the row starts in; plain text past the last line.
    TemplateLineState entryState(qint64 row) const;
    // The captures of one line of the current text.
    QList<TemplateCapture> lineCaptures(const Line& line) const;
    const LineManager& lineManager() const { return *m_lineManager; }
    // Counts the parses and edits: a result read before the latest is stale.
    quint64 generation() const { return m_generation; }
    // What the mode has read so far: whole texts, and lines scanned on edits.
    quint64 wholeTextScans() const { return m_wholeTextScans; }
    quint64 linesScannedOnEdits() const { return m_linesScannedOnEdits; }

private:
    // The line's text without its break, valid until the text changes.
    QStringView lineText(const Line& line) const;
    void rescanFromTheLines();

    StringViewRef m_stringView;
    std::shared_ptr<LineManager> m_lineManager;
    // The entry state of every row.
    std::vector<TemplateLineState> m_entryStates;
    quint64 m_generation = 0;
    quint64 m_wholeTextScans = 0;
    quint64 m_linesScannedOnEdits = 0;
};

} // namespace Scrivel
