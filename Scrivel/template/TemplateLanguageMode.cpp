// SPDX-License-Identifier: GPL-3.0-or-later
#include "scrivel/template/TemplateLanguageMode.h"

#include "scrivel/DefaultTheme.h"

#include <QHash>

#include <algorithm>
#include <atomic>
#include <cstring>

namespace Scrivel {

namespace {

const QString& captureName(const char* name) {
    // The few names a line uses, made once rather than per token.
    static const QHash<QByteArray, QString> names = [] {
        QHash<QByteArray, QString> all;
        for (const char* each : {"tag", "keyword", "function", "property", "string", "number", "constant.builtin",
                                 "operator", "punctuation", "comment"})
            all.insert(QByteArray(each), QString::fromLatin1(each));
        return all;
    }();
    return *names.constFind(QByteArray::fromRawData(name, qsizetype(std::strlen(name))));
}

bool isTrimMark(QChar c) {
    return c == u'-' || c == u'+';
}

bool isWordStart(QChar c) {
    return c.isLetter() || c == u'_';
}

bool isWordPart(QChar c) {
    return c.isLetterOrNumber() || c == u'_';
}

bool isOperatorCharacter(QChar c) {
    return QStringView(u"=<>!+-*/%~").contains(c);
}

// The inside of {{ }} or {% %} between from and to: the tag's name, words,
// filters, strings and numbers. A tag that has not yet shown its name gets
// it from the first thing in it.
struct ExpressionScanner {
    QStringView line;
    QList<TemplateCapture>* captures;

    void add(qsizetype from, qsizetype to, const char* name) const {
        if (captures && to > from)
            captures->append({{from, to - from}, captureName(name)});
    }

    void scan(qsizetype from, qsizetype to, TemplateLineState& state) const {
        static const QStringList wordOperators{QStringLiteral("in"), QStringLiteral("and"), QStringLiteral("or"),
                                               QStringLiteral("not"), QStringLiteral("is")};
        static const QStringList constants{QStringLiteral("true"),  QStringLiteral("false"), QStringLiteral("True"),
                                           QStringLiteral("False"), QStringLiteral("none"),  QStringLiteral("None"),
                                           QStringLiteral("null"),  QStringLiteral("nil")};
        bool afterPipe = false;
        bool afterDot = false;
        qsizetype i = from;
        while (i < to) {
            const QChar c = line.at(i);
            if (c.isSpace()) {
                ++i;
                continue;
            }
            const bool naming = state == TemplateLineState::tagStart;
            state = state == TemplateLineState::tagStart ? TemplateLineState::tag : state;
            qsizetype j = i + 1;
            if (c == u'"' || c == u'\'') {
                while (j < to && line.at(j) != c)
                    j += line.at(j) == u'\\' ? 2 : 1;
                j = std::min(j + 1, to);
                add(i, j, "string");
            } else if (c.isDigit()) {
                while (j < to && (line.at(j).isDigit() || line.at(j) == u'.'))
                    ++j;
                add(i, j, "number");
            } else if (isWordStart(c)) {
                while (j < to && isWordPart(line.at(j)))
                    ++j;
                const QStringView word = line.sliced(i, j - i);
                if (naming)
                    add(i, j, "keyword");
                else if (afterPipe)
                    add(i, j, "function");
                else if (afterDot)
                    add(i, j, "property");
                else if (wordOperators.contains(word))
                    add(i, j, "keyword");
                else if (constants.contains(word))
                    add(i, j, "constant.builtin");
            } else if (c == u'|') {
                add(i, j, "operator");
            } else if (c == u'.') {
                add(i, j, "punctuation");
            } else if (isOperatorCharacter(c)) {
                while (j < to && isOperatorCharacter(line.at(j)))
                    ++j;
                add(i, j, "operator");
            } else if (QStringView(u",:()[]").contains(c)) {
                add(i, j, "punctuation");
            }
            afterPipe = c == u'|';
            afterDot = c == u'.';
            i = j;
        }
    }
};

// Colours one line at a time from its own text and its entry state; there is
// no tree to read, so a line costs the same in any text.
class TemplateLineHighlighter : public LineSyntaxHighlighter {
public:
    explicit TemplateLineHighlighter(std::shared_ptr<TemplateInternalLanguageMode> mode)
        : m_mode(std::move(mode)), m_theme(std::make_shared<DefaultTheme>()) {
        styles = captureStyles(*m_theme);
    }
    bool canSyntaxHighlight() const override { return true; }

    QList<TreeSitterSyntaxHighlightToken> highlightSynchronously(ByteRange line) const override {
        if (line.length.value <= 0)
            return {};
        const Line found = m_mode->lineManager().lineContaining(line.location.value / 2);
        if (!found || LineManager::location(found) != line.location.value / 2)
            return {};
        QList<TreeSitterSyntaxHighlightToken> tokens;
        for (const TemplateCapture& capture : m_mode->lineCaptures(found)) {
            const CaptureStyle style = styles(capture.name);
            if (!style.textColor && !style.font && !style.shadow)
                continue;
            tokens.append({capture.range, style.textColor, style.shadow, style.font, style.fontTraits});
        }
        return tokens;
    }

    // The reading is quick: it happens on the next turn of the event loop,
    // over the text as it is then.
    void highlightAsynchronously(ByteRange line, Completion completion) override {
        auto request = std::make_shared<Request>();
        m_current = request;
        const quint64 generation = m_mode->generation();
        std::weak_ptr<State> state = m_state;
        deliverLater([request, generation, line, state, completion = std::move(completion)] {
            if (request->cancelled.load())
                return;
            const auto alive = state.lock();
            if (!alive)
                return completion({{}, TreeSitterSyntaxHighlighterError::operationDeallocated});
            if (generation != alive->mode->generation())
                return completion({{}, TreeSitterSyntaxHighlighterError::cancelled});
            completion({alive->highlighter->highlightSynchronously(line), std::nullopt});
        });
    }

    void cancelHighlighting() override {
        if (m_current)
            m_current->cancelled.store(true);
        m_current.reset();
    }

private:
    struct Request {
        std::atomic<bool> cancelled{false};
    };
    struct State {
        TemplateLineHighlighter* highlighter;
        std::shared_ptr<TemplateInternalLanguageMode> mode;
    };

    std::shared_ptr<TemplateInternalLanguageMode> m_mode;
    std::shared_ptr<DefaultTheme> m_theme;
    std::shared_ptr<State> m_state = std::make_shared<State>(State{this, m_mode});
    std::shared_ptr<Request> m_current;
};

} // namespace

TemplateLineState scanTemplateLine(QStringView line, TemplateLineState entry, QList<TemplateCapture>* captures) {
    const ExpressionScanner expressions{line, captures};
    const qsizetype n = line.size();
    TemplateLineState state = entry;
    qsizetype at = 0;
    while (at < n) {
        if (state == TemplateLineState::text) {
            qsizetype brace = line.indexOf(u'{', at);
            while (brace >= 0 && brace + 1 < n) {
                const QChar kind = line.at(brace + 1);
                if (kind == u'{' || kind == u'%' || kind == u'#')
                    break;
                brace = line.indexOf(u'{', brace + 1);
            }
            if (brace < 0 || brace + 1 >= n)
                return state;
            const QChar kind = line.at(brace + 1);
            at = brace + 2;
            if (kind == u'#') {
                state = TemplateLineState::comment;
                const qsizetype close = line.indexOf(u"#}", at);
                expressions.add(brace, close < 0 ? n : close + 2, "comment");
                if (close < 0)
                    return state;
                at = close + 2;
                state = TemplateLineState::text;
                continue;
            }
            if (at < n && isTrimMark(line.at(at)))
                ++at;
            expressions.add(brace, at, "tag");
            state = kind == u'{' ? TemplateLineState::variable : TemplateLineState::tagStart;
            continue;
        }
        if (state == TemplateLineState::comment) {
            // A comment that began on an earlier line.
            const qsizetype close = line.indexOf(u"#}", at);
            expressions.add(at, close < 0 ? n : close + 2, "comment");
            if (close < 0)
                return state;
            at = close + 2;
            state = TemplateLineState::text;
            continue;
        }
        // Inside {{ }} or {% %}, up to the first closer, as the engine reads it.
        const qsizetype close = line.indexOf(state == TemplateLineState::variable ? u"}}" : u"%}", at);
        const qsizetype insideEnd = close > at && isTrimMark(line.at(close - 1)) ? close - 1 : close < 0 ? n : close;
        expressions.scan(at, insideEnd, state);
        if (close < 0)
            return state;
        expressions.add(insideEnd, close + 2, "tag");
        at = close + 2;
        state = TemplateLineState::text;
    }
    return state;
}

TemplateInternalLanguageMode::TemplateInternalLanguageMode(StringViewRef stringView,
                                                           std::shared_ptr<LineManager> lineManager)
    : m_stringView(std::move(stringView)), m_lineManager(std::move(lineManager)) {
    if (!m_stringView || !m_lineManager)
        qFatal("A template language mode needs a string view and a line manager.");
}

void TemplateInternalLanguageMode::parseText(const QString& text) {
    // From the text itself, split where the line manager splits it: the
    // editor may hand the text over before it rebuilds its lines.
    ++m_generation;
    ++m_wholeTextScans;
    m_entryStates.clear();
    TemplateLineState state = TemplateLineState::text;
    m_entryStates.push_back(state);
    qint64 start = 0;
    while (true) {
        const auto delimiter = lineDelimiterRange(text, start);
        const qint64 end = delimiter ? delimiter->location : text.size();
        state = scanTemplateLine(QStringView(text).sliced(start, end - start), state);
        if (!delimiter)
            break;
        start = delimiter->end();
        m_entryStates.push_back(state);
    }
}

void TemplateInternalLanguageMode::rescanFromTheLines() {
    ++m_wholeTextScans;
    const qint64 count = m_lineManager->lineCount();
    m_entryStates.assign(std::size_t(std::max<qint64>(count, 1)), TemplateLineState::text);
    TemplateLineState state = TemplateLineState::text;
    for (qint64 row = 0; row + 1 < count; ++row) {
        state = scanTemplateLine(lineText(m_lineManager->line(row)), state);
        m_entryStates[std::size_t(row + 1)] = state;
    }
}

LineChangeSet TemplateInternalLanguageMode::applyTextChange(const TextChange& change) {
    ++m_generation;
    LineChangeSet changes;
    const qint64 lineCount = m_lineManager->lineCount();
    const qint64 first = change.startLinePosition.row;
    const qint64 removed = change.oldEndLinePosition.row - first;
    const qint64 added = change.newEndLinePosition.row - first;
    const qint64 known = qint64(m_entryStates.size());
    if (first < 0 || removed < 0 || added < 0 || first + removed >= known || known - removed + added != lineCount) {
        // The states and the lines no longer match: read them all again.
        rescanFromTheLines();
        for (qint64 row = 0; row < lineCount; ++row)
            changes.markLineEdited(m_lineManager->line(row));
        return changes;
    }
    const auto after = m_entryStates.begin() + std::ptrdiff_t(first + 1);
    m_entryStates.erase(after, after + std::ptrdiff_t(removed));
    m_entryStates.insert(m_entryStates.begin() + std::ptrdiff_t(first + 1), std::size_t(added),
                         TemplateLineState::text);
    // The edited lines, then on while a line starts in another state than
    // before (a "{#" typed turns what follows into a comment up to its "#}").
    for (qint64 row = first; row + 1 < lineCount; ++row) {
        const TemplateLineState exit =
            scanTemplateLine(lineText(m_lineManager->line(row)), m_entryStates[std::size_t(row)]);
        ++m_linesScannedOnEdits;
        TemplateLineState& next = m_entryStates[std::size_t(row + 1)];
        const bool edited = row + 1 <= first + added;
        if (!edited && next == exit)
            break;
        next = exit;
        if (!edited)
            changes.markLineEdited(m_lineManager->line(row + 1));
    }
    return changes;
}

std::unique_ptr<LineSyntaxHighlighter> TemplateInternalLanguageMode::makeLineHighlighter() {
    return std::make_unique<TemplateLineHighlighter>(shared_from_this());
}

qint64 TemplateInternalLanguageMode::indentLevel(const Line& line, const IndentStrategy& strategy) const {
    return IndentLevelMeasurer(*m_stringView)
        .indentLevel({LineManager::location(line), line->data.totalLength}, strategy.length)
        .level;
}

NewLineIndentation TemplateInternalLanguageMode::newLineIndentation(const LinePosition& from, const LinePosition&,
                                                                    const IndentStrategy& strategy) {
    const Line line = m_lineManager->line(from.row);
    if (!line)
        return {};
    return {indentLevel(line, strategy), false};
}

TemplateLineState TemplateInternalLanguageMode::entryState(qint64 row) const {
    if (row < 0 || row >= qint64(m_entryStates.size()))
        return TemplateLineState::text;
    return m_entryStates[std::size_t(row)];
}

QList<TemplateCapture> TemplateInternalLanguageMode::lineCaptures(const Line& line) const {
    QList<TemplateCapture> captures;
    if (line)
        scanTemplateLine(lineText(line), entryState(LineManager::row(line)), &captures);
    return captures;
}

QStringView TemplateInternalLanguageMode::lineText(const Line& line) const {
    const qint64 start = std::min(LineManager::location(line), m_stringView->length());
    const qint64 length = std::clamp<qint64>(line->data.length(), 0, m_stringView->length() - start);
    return QStringView(m_stringView->string()).sliced(start, length);
}

} // namespace Scrivel
