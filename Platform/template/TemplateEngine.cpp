// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/template/TemplateEngine.h"

#include "platform/template/TemplateFilters.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <limits>

#include <optional>

namespace Template {

// ---------------------------------------------------------------- errors

Error::Error(QString reason, int line, int column) : m_reason(std::move(reason)), m_line(line), m_column(column) {
    QString what = m_reason;
    if (m_line > 0)
        what += QStringLiteral(" (line %1, column %2)").arg(m_line).arg(m_column);
    m_what = what.toUtf8();
}

// ---------------------------------------------------------------- context

Context::Context(Dict values) {
    m_scopes.push_back(std::move(values));
}

Value Context::lookup(const QString& name) const {
    for (auto scope = m_scopes.rbegin(); scope != m_scopes.rend(); ++scope) {
        const auto found = scope->find(name);
        if (found != scope->end())
            return found->second;
    }
    return {};
}

void Context::set(const QString& name, Value value) {
    if (value.isAbsent())
        m_scopes.back().erase(name);
    else
        m_scopes.back()[name] = std::move(value);
}

void Context::push() {
    m_scopes.emplace_back();
}

void Context::pop() {
    if (m_scopes.size() > 1)
        m_scopes.pop_back();
}

// ---------------------------------------------------------------- compiled forms

namespace detail {

// One step of a lookup after its first name: ".name" or "[key]", where the
// key is a literal or a dotted lookup of its own.
struct Segment {
    QString name;
    bool bracket = false;
    std::optional<Value> literalKey;
    QStringList keyPath;
};

struct Operand {
    enum class Kind { Literal, Lookup, Range } kind = Kind::Literal;
    Value literal;
    QString head;
    std::vector<Segment> segments;
    std::shared_ptr<const FilterExpression::Compiled> from;
    std::shared_ptr<const FilterExpression::Compiled> to;
};

struct FilterCall {
    const Environment::FilterEntry* entry = nullptr;
    std::vector<Operand> arguments;
};

} // namespace detail

using namespace detail;

struct FilterExpression::Compiled {
    Operand base;
    std::vector<FilterCall> filters;
};

namespace detail {

using Compiled = FilterExpression::Compiled;

// A condition in postfix order, evaluated on a value stack.
struct Instruction {
    enum class Op { Push, Not, And, Or, In, Equal, NotEqual, Less, LessEqual, Greater, GreaterEqual } op = Op::Push;
    std::shared_ptr<const Compiled> operand;
};
using Condition = std::vector<Instruction>;

struct Node {
    enum class Kind { Text, Print, If, For, FilterBlock, Block, Fail, Custom } kind = Kind::Text;
    int line = 0;
    int column = 0;
    QString text;                          // Text; the reason of Fail
    std::shared_ptr<const Compiled> value; // Print; the sequence of For
    struct Branch {
        Condition condition; // empty: else
        bool negate = false;
        std::vector<int> body;
    };
    std::vector<Branch> branches; // If
    QString name;                 // For
    QString secondName;           // For over a dictionary's keys and values
    Condition where;
    std::vector<int> body; // For, FilterBlock, Block
    std::vector<int> emptyBody;
    std::vector<FilterCall> filters; // FilterBlock
    std::unique_ptr<TagNode> custom;
};

} // namespace detail

using namespace detail;

// The nodes of a parsed template in one flat list (so that dropping a deep
// template recurses nowhere); bodies hold indexes into it.
class Document {
public:
    std::vector<Node> nodes;
    std::vector<int> root;
};

// ---------------------------------------------------------------- words

namespace {

bool isQuote(QChar c) {
    return c == u'"' || c == u'\'';
}

// The words of a tag: split at spaces outside quotes, then "|", ":" and ","
// joined to their neighbours ("x | f: a, b" is the one word "x|f:a,b").
QStringList splitWords(const QString& content) {
    QStringList pieces;
    QString current;
    QChar quote;
    bool inWord = false;
    for (const QChar c : content) {
        if (!quote.isNull()) {
            current += c;
            if (c == quote)
                quote = QChar();
            continue;
        }
        if (c.isSpace()) {
            if (inWord)
                pieces.append(current);
            current.clear();
            inWord = false;
            continue;
        }
        if (isQuote(c))
            quote = c;
        current += c;
        inWord = true;
    }
    if (inWord)
        pieces.append(current);

    QStringList words;
    const auto binds = [](QChar c) { return c == u'|' || c == u':' || c == u','; };
    for (const QString& piece : pieces) {
        if (!words.isEmpty() && (binds(words.last().back()) || binds(piece.front())))
            words.last() += piece;
        else
            words.append(piece);
    }
    return words;
}

// Splits at a separator outside quotes, keeping empty parts.
QStringList splitOutsideQuotes(const QString& text, QChar separator) {
    QStringList parts;
    QString current;
    QChar quote;
    for (const QChar c : text) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (isQuote(c)) {
            quote = c;
        } else if (c == separator) {
            parts.append(current);
            current.clear();
            continue;
        }
        current += c;
    }
    parts.append(current);
    return parts;
}

qsizetype indexOutsideQuotes(const QString& text, QStringView needle) {
    QChar quote;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (isQuote(c)) {
            quote = c;
        } else if (QStringView(text).mid(i).startsWith(needle)) {
            return i;
        }
    }
    return -1;
}

bool isWholeNumber(const QString& word) {
    qsizetype i = (word.startsWith(u'-') || word.startsWith(u'+')) ? 1 : 0;
    if (i >= word.size())
        return false;
    for (; i < word.size(); ++i)
        if (!word.at(i).isDigit() || word.at(i).unicode() > 127)
            return false;
    return true;
}

std::optional<Value> literal(const QString& word) {
    if (word.size() >= 2 && isQuote(word.front()) && word.back() == word.front())
        return Value(word.mid(1, word.size() - 2));
    if (word == u"true")
        return Value(true);
    if (word == u"false")
        return Value(false);
    if (isWholeNumber(word)) {
        bool ok = false;
        const qint64 v = word.toLongLong(&ok);
        if (ok)
            return Value(v);
    }
    const QChar first = word.isEmpty() ? QChar() : word.front();
    if (first.isDigit() || first == u'-' || first == u'+' || first == u'.') {
        bool ok = false;
        const float v = word.toFloat(&ok);
        // toFloat refuses what overflows a float; the double reading keeps it as infinity.
        if (ok)
            return Value::fromFloat(v);
        const double wide = word.toDouble(&ok);
        if (ok)
            return Value::fromFloat(
                std::fabs(wide) > double(std::numeric_limits<float>::max())
                    ? std::copysign(std::numeric_limits<float>::infinity(), float(wide > 0 ? 1 : -1))
                    : float(wide));
    }
    return std::nullopt;
}

} // namespace

// ---------------------------------------------------------------- parser

class Parser {
public:
    explicit Parser(const Environment& environment) : m_environment(environment) {}

    std::shared_ptr<const Compiled> compileExpression(const QString& text) const {
        auto compiled = std::make_shared<Compiled>();
        const qsizetype range = indexOutsideQuotes(text, u"...");
        if (range >= 0) {
            compiled->base.kind = Operand::Kind::Range;
            compiled->base.from = compileExpression(text.left(range));
            compiled->base.to = compileExpression(text.mid(range + 3));
            return compiled;
        }
        const QStringList parts = splitOutsideQuotes(text, u'|');
        if (parts.first().isEmpty())
            throw Error(QStringLiteral("Missing variable name"));
        compiled->base = operand(parts.first());
        for (qsizetype i = 1; i < parts.size(); ++i)
            compiled->filters.push_back(filterCall(parts.at(i)));
        return compiled;
    }

    FilterCall filterCall(const QString& text) const {
        const qsizetype colon = indexOutsideQuotes(text, u":");
        const QString name = colon < 0 ? text : text.left(colon);
        FilterCall call;
        call.entry = m_environment.filter(name);
        if (!call.entry)
            throw Error(QStringLiteral("Unknown filter '%1'.").arg(name));
        if (colon >= 0)
            for (const QString& argument : splitOutsideQuotes(text.mid(colon + 1), u','))
                call.arguments.push_back(argument.isEmpty() ? Operand() : operand(argument));
        return call;
    }

    Operand operand(const QString& word) const {
        Operand result;
        if (const auto value = literal(word)) {
            result.literal = *value;
            return result;
        }
        result.kind = Operand::Kind::Lookup;
        qsizetype i = 0;
        const auto readName = [&] {
            const qsizetype start = i;
            while (i < word.size() && word.at(i) != u'.' && word.at(i) != u'[')
                ++i;
            return word.mid(start, i - start);
        };
        result.head = readName();
        if (result.head.isEmpty() || word.at(0) == u']' || isQuote(word.at(0)))
            throw Error(QStringLiteral("Invalid variable '%1'").arg(word));
        while (i < word.size()) {
            Segment segment;
            if (word.at(i) == u'.') {
                ++i;
                segment.name = readName();
                if (segment.name.isEmpty())
                    throw Error(QStringLiteral("Invalid variable '%1'").arg(word));
            } else {
                const qsizetype close = word.indexOf(u']', i);
                if (close < 0)
                    throw Error(QStringLiteral("Invalid variable '%1'").arg(word));
                const QString key = word.mid(i + 1, close - i - 1);
                i = close + 1;
                segment.bracket = true;
                if (const auto value = literal(key))
                    segment.literalKey = *value;
                else if (key.isEmpty() || key.contains(u'['))
                    throw Error(QStringLiteral("Invalid variable '%1'").arg(word));
                else
                    segment.keyPath = key.split(u'.');
            }
            result.segments.push_back(std::move(segment));
        }
        return result;
    }

    // An if condition in postfix order: "in" binds loosest, then "or", "and",
    // "not" and the comparisons; parentheses group.
    Condition condition(const QStringList& words, const QString& tagName) const {
        const auto invalid = [&] {
            return Error(QStringLiteral("'%1' statements should use the syntax `%1 <condition>`.").arg(tagName));
        };
        if (words.isEmpty())
            throw invalid();
        using Op = Instruction::Op;
        static const QHash<QString, Op> binary = {
            {QStringLiteral("in"), Op::In},          {QStringLiteral("or"), Op::Or},
            {QStringLiteral("and"), Op::And},        {QStringLiteral("=="), Op::Equal},
            {QStringLiteral("!="), Op::NotEqual},    {QStringLiteral("<"), Op::Less},
            {QStringLiteral("<="), Op::LessEqual},   {QStringLiteral(">"), Op::Greater},
            {QStringLiteral(">="), Op::GreaterEqual}};
        const auto precedence = [](Op op) {
            switch (op) {
            case Op::In:
                return 1;
            case Op::Or:
                return 2;
            case Op::And:
                return 3;
            case Op::Not:
                return 4;
            default:
                return 5;
            }
        };
        // Pending operators; std::nullopt stands for an open parenthesis.
        std::vector<std::optional<Op>> pending;
        Condition output;
        bool expectOperand = true;
        const auto emitOp = [&](Op op) { output.push_back({op, nullptr}); };

        for (const QString& rawWord : words) {
            QString word = rawWord;
            qsizetype opens = 0;
            while (opens < word.size() && word.at(opens) == u'(')
                ++opens;
            word.remove(0, opens);
            qsizetype closes = 0;
            while (closes < word.size() && word.at(word.size() - 1 - closes) == u')')
                ++closes;
            word.chop(closes);
            for (qsizetype k = 0; k < opens; ++k) {
                if (!expectOperand)
                    throw invalid();
                pending.push_back(std::nullopt);
            }
            if (!word.isEmpty()) {
                const auto op = binary.find(word);
                if (word == u"not") {
                    if (!expectOperand)
                        throw invalid();
                    pending.push_back(Op::Not);
                } else if (op != binary.end()) {
                    if (expectOperand)
                        throw invalid();
                    while (!pending.empty() && pending.back() && precedence(*pending.back()) >= precedence(*op)) {
                        emitOp(*pending.back());
                        pending.pop_back();
                    }
                    pending.push_back(*op);
                    expectOperand = true;
                } else {
                    if (!expectOperand)
                        throw invalid();
                    output.push_back({Op::Push, compileExpression(word)});
                    expectOperand = false;
                }
            }
            for (qsizetype k = 0; k < closes; ++k) {
                if (expectOperand)
                    throw invalid();
                while (!pending.empty() && pending.back()) {
                    emitOp(*pending.back());
                    pending.pop_back();
                }
                if (pending.empty())
                    throw invalid();
                pending.pop_back();
            }
        }
        if (expectOperand)
            throw invalid();
        while (!pending.empty()) {
            if (!pending.back())
                throw invalid();
            emitOp(*pending.back());
            pending.pop_back();
        }
        return output;
    }

    std::shared_ptr<Document> parse(const QString& text);

private:
    struct Token {
        enum class Kind { Text, Variable, Tag, Comment } kind = Kind::Text;
        QString content;
        int line = 1;
        int column = 1;
        bool trimBefore = false;
        bool trimAfter = false;
    };
    std::vector<Token> tokenize(const QString& text) const;

    // A block being parsed and the body new nodes go to.
    struct Open {
        int node;
        enum class Part { Branch, ForBody, ForEmpty, Body } part;
        QString end;
    };
    std::vector<int>& currentBody(Document& document) const {
        if (m_open.empty())
            return document.root;
        const Open& open = m_open.back();
        Node& node = document.nodes[std::size_t(open.node)];
        switch (open.part) {
        case Open::Part::Branch:
            return node.branches.back().body;
        case Open::Part::ForEmpty:
            return node.emptyBody;
        default:
            return node.body;
        }
    }
    void add(Document& document, Node node) const {
        document.nodes.push_back(std::move(node));
        currentBody(document).push_back(int(document.nodes.size() - 1));
    }
    void open(Document& document, Node node, Open::Part part, const QString& end) {
        add(document, std::move(node));
        m_open.push_back({int(document.nodes.size() - 1), part, end});
    }
    // The innermost open block, which the tag must continue or close.
    Node& expectOpen(Document& document, const QString& tag, std::initializer_list<QString> ends) const {
        if (m_open.empty())
            throw Error(QStringLiteral("Unknown template tag '%1'").arg(tag));
        for (const QString& end : ends)
            if (m_open.back().end == end)
                return document.nodes[std::size_t(m_open.back().node)];
        throw Error(QStringLiteral("`%1` was not found.").arg(m_open.back().end));
    }
    void tag(Document& document, const Token& token);

    const Environment& m_environment;
    std::vector<Open> m_open;
};

namespace {

QString joinLines(const QString& content) {
    if (!content.contains(u'\n'))
        return content.trimmed();
    QStringList lines = content.split(u'\n');
    for (QString& line : lines)
        line = line.trimmed();
    return lines.join(u' ').trimmed();
}

bool isTrimmable(QChar c) {
    return c.isSpace();
}

} // namespace

std::vector<Parser::Token> Parser::tokenize(const QString& text) const {
    std::vector<Token> tokens;
    int line = 1;
    int column = 1;
    qsizetype counted = 0;
    // Line and column of a position, counting forward from the last one asked.
    const auto placeAt = [&](qsizetype position) {
        for (; counted < position; ++counted) {
            if (text.at(counted) == u'\n') {
                ++line;
                column = 1;
            } else {
                ++column;
            }
        }
    };
    qsizetype textStart = 0;
    qsizetype position = 0;
    while (true) {
        const qsizetype brace = text.indexOf(u'{', position);
        if (brace < 0 || brace + 1 >= text.size())
            break;
        const QChar kind = text.at(brace + 1);
        if (kind != u'{' && kind != u'%' && kind != u'#') {
            position = brace + 1;
            continue;
        }
        const QString close = kind == u'{'   ? QStringLiteral("}}")
                              : kind == u'%' ? QStringLiteral("%}")
                                             : QStringLiteral("#}");
        const qsizetype end = text.indexOf(close, brace + 2);
        if (brace > textStart) {
            placeAt(textStart);
            tokens.push_back({Token::Kind::Text, text.mid(textStart, brace - textStart), line, column, false, false});
        }
        placeAt(brace);
        if (end < 0)
            throw Error(QStringLiteral("unclosed tag"), line, column);
        Token token;
        token.kind = kind == u'{' ? Token::Kind::Variable : kind == u'%' ? Token::Kind::Tag : Token::Kind::Comment;
        token.line = line;
        token.column = column;
        QString inner = text.mid(brace + 2, end - brace - 2);
        if (inner.startsWith(u'-') || inner.startsWith(u'+')) {
            token.trimBefore = inner.front() == u'-';
            inner.remove(0, 1);
        }
        if (inner.endsWith(u'-') || inner.endsWith(u'+')) {
            token.trimAfter = inner.back() == u'-';
            inner.chop(1);
        }
        if (token.kind != Token::Kind::Comment)
            token.content = joinLines(inner);
        tokens.push_back(std::move(token));
        position = end + 2;
        textStart = position;
    }
    if (textStart < text.size()) {
        placeAt(textStart);
        tokens.push_back({Token::Kind::Text, text.mid(textStart), line, column, false, false});
    }

    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (tokens[i].kind == Token::Kind::Text)
            continue;
        if (tokens[i].trimBefore && i > 0 && tokens[i - 1].kind == Token::Kind::Text) {
            QString& before = tokens[i - 1].content;
            qsizetype keep = before.size();
            while (keep > 0 && isTrimmable(before.at(keep - 1)))
                --keep;
            before.truncate(keep);
        }
        if (tokens[i].trimAfter && i + 1 < tokens.size() && tokens[i + 1].kind == Token::Kind::Text) {
            QString& after = tokens[i + 1].content;
            qsizetype skip = 0;
            while (skip < after.size() && isTrimmable(after.at(skip)))
                ++skip;
            after.remove(0, skip);
        }
    }
    return tokens;
}

std::shared_ptr<Document> Parser::parse(const QString& text) {
    auto document = std::make_shared<Document>();
    m_open.clear();
    std::vector<std::pair<int, int>> openedAt; // where each open block's tag starts
    for (const Token& token : tokenize(text)) {
        try {
            switch (token.kind) {
            case Token::Kind::Comment:
                break;
            case Token::Kind::Text:
                if (!token.content.isEmpty()) {
                    Node node;
                    node.text = token.content;
                    node.line = token.line;
                    node.column = token.column;
                    add(*document, std::move(node));
                }
                break;
            case Token::Kind::Variable: {
                const QStringList words = splitWords(token.content);
                if (words.isEmpty())
                    throw Error(QStringLiteral("Missing variable name"));
                if (words.size() > 1)
                    throw Error(QStringLiteral("Unexpected words in variable '%1'").arg(token.content));
                Node node;
                node.kind = Node::Kind::Print;
                node.line = token.line;
                node.column = token.column;
                node.value = compileExpression(words.first());
                add(*document, std::move(node));
                break;
            }
            case Token::Kind::Tag: {
                const std::size_t before = m_open.size();
                tag(*document, token);
                if (m_open.size() > before)
                    openedAt.emplace_back(token.line, token.column);
                else if (m_open.size() < before)
                    openedAt.pop_back();
                break;
            }
            }
        } catch (const Error& error) {
            if (error.line() > 0)
                throw;
            throw Error(error.reason(), token.line, token.column);
        }
    }
    if (!m_open.empty())
        throw Error(QStringLiteral("`%1` was not found.").arg(m_open.back().end), openedAt.back().first,
                    openedAt.back().second);
    return document;
}

void Parser::tag(Document& document, const Token& token) {
    const QStringList words = splitWords(token.content);
    if (words.isEmpty())
        throw Error(QStringLiteral("Missing tag name"));
    const QString& name = words.first();
    Node node;
    node.line = token.line;
    node.column = token.column;

    if (name == u"if" || name == u"ifnot") {
        node.kind = Node::Kind::If;
        node.branches.push_back({condition(words.mid(1), name), name == u"ifnot", {}});
        open(document, std::move(node), Open::Part::Branch, QStringLiteral("endif"));
    } else if (name == u"elif") {
        Node& owner = expectOpen(document, name, {QStringLiteral("endif")});
        if (owner.branches.back().condition.empty())
            throw Error(QStringLiteral("`endif` was not found."));
        owner.branches.push_back({condition(words.mid(1), name), false, {}});
    } else if (name == u"else") {
        Node& owner = expectOpen(document, name, {QStringLiteral("endif")});
        if (owner.branches.back().condition.empty())
            throw Error(QStringLiteral("`endif` was not found."));
        owner.branches.push_back({});
    } else if (name == u"endif" || name == u"endfor" || name == u"endfilter" || name == u"endblock") {
        expectOpen(document, name, {name});
        m_open.pop_back();
    } else if (name == u"for") {
        // for x in seq [where condition], for key, value in dictionary
        const auto invalid = [] {
            return Error(
                QStringLiteral("'for' statements should use the syntax: `for <x> in <y> [where <condition>]`."));
        };
        if (words.size() < 4 || words.at(2) != u"in" ||
            (words.size() > 4 && (words.at(4) != u"where" || words.size() < 6)))
            throw invalid();
        const QStringList names = words.at(1).split(u',');
        if (names.size() > 2 || names.contains(QString()))
            throw invalid();
        for (const QString& variable : names)
            if (literal(variable) || variable.contains(u'.') || variable.contains(u'[') || variable.contains(u'|'))
                throw invalid();
        node.kind = Node::Kind::For;
        node.name = names.first();
        node.secondName = names.size() > 1 ? names.at(1) : QString();
        node.value = compileExpression(words.at(3));
        if (words.size() > 4)
            node.where = condition(words.mid(5), QStringLiteral("where"));
        open(document, std::move(node), Open::Part::ForBody, QStringLiteral("endfor"));
    } else if (name == u"empty") {
        expectOpen(document, name, {QStringLiteral("endfor")});
        if (m_open.back().part == Open::Part::ForEmpty)
            throw Error(QStringLiteral("`endfor` was not found."));
        m_open.back().part = Open::Part::ForEmpty;
    } else if (name == u"filter") {
        if (words.size() != 2)
            throw Error(QStringLiteral("'filter' tags should use the syntax `filter <filter>|<filter>`."));
        node.kind = Node::Kind::FilterBlock;
        for (const QString& call : splitOutsideQuotes(words.at(1), u'|'))
            node.filters.push_back(filterCall(call));
        open(document, std::move(node), Open::Part::Body, QStringLiteral("endfilter"));
    } else if (name == u"block") {
        if (words.size() != 2)
            throw Error(QStringLiteral("'block' tags should use the syntax `block <name>`."));
        node.kind = Node::Kind::Block;
        open(document, std::move(node), Open::Part::Body, QStringLiteral("endblock"));
    } else if (name == u"include" || name == u"extends") {
        if (words.size() != 2)
            throw Error(QStringLiteral("'%1' tags should use the syntax `%1 \"<template name>\"`.").arg(name));
        node.kind = Node::Kind::Fail;
        node.text =
            QStringLiteral("Template %1 can't be loaded: templates are rendered without a loader.").arg(words.at(1));
        add(document, std::move(node));
    } else if (const TagParser* parser = m_environment.tag(name)) {
        TagToken tagToken;
        tagToken.words = words;
        tagToken.m_environment = &m_environment;
        node.kind = Node::Kind::Custom;
        node.custom = (*parser)(tagToken);
        if (!node.custom)
            throw Error(QStringLiteral("Unknown template tag '%1'").arg(name));
        add(document, std::move(node));
    } else {
        throw Error(QStringLiteral("Unknown template tag '%1'").arg(name));
    }
}

FilterExpression TagToken::compile(const QString& expression) const {
    Parser parser(*m_environment);
    return FilterExpression(parser.compileExpression(expression));
}

// ---------------------------------------------------------------- rendering

class Renderer {
public:
    explicit Renderer(Context& context) : m_context(context) {}

    void step() {
        if (m_context.m_stepsLeft >= 0 && --m_context.m_stepsLeft < 0)
            throw Error(QStringLiteral("render too long: the template did not finish within %1 steps")
                            .arg(m_context.m_stepLimit));
        if (m_context.m_cancelled && ++m_context.m_stepsSinceCancelCheck >= Environment::kCancelCheckSteps) {
            m_context.m_stepsSinceCancelCheck = 0;
            if ((*m_context.m_cancelled)())
                throw Error(QStringLiteral("render cancelled"));
        }
    }

    // Checked after each write, so a buffer passes the limit by one write at
    // most before the render ends.
    void written(const QString& out) const {
        if (m_context.m_outputLimit >= 0 && out.size() > m_context.m_outputLimit)
            throw Error(QStringLiteral("render too large: the template wrote more than %1 characters")
                            .arg(m_context.m_outputLimit));
    }

    Value resolve(const Operand& operand) {
        switch (operand.kind) {
        case Operand::Kind::Literal:
            return operand.literal;
        case Operand::Kind::Lookup: {
            Value value = m_context.lookup(operand.head);
            for (const Segment& segment : operand.segments) {
                if (value.isAbsent())
                    break;
                if (!segment.bracket) {
                    value = value.member(segment.name);
                } else if (segment.literalKey) {
                    value = value.member(*segment.literalKey);
                } else {
                    Value key = m_context.lookup(segment.keyPath.first());
                    for (qsizetype i = 1; i < segment.keyPath.size(); ++i)
                        key = key.member(segment.keyPath.at(i));
                    value = value.member(key);
                }
            }
            return value;
        }
        case Operand::Kind::Range:
            if (const auto bounds = rangeBounds(operand))
                return rangeItems(*bounds);
            return {};
        }
        return {};
    }

    // The ends of a range whose ends are whole numbers (doubles with no
    // fraction count); none for anything else.
    std::optional<std::pair<qint64, qint64>> rangeBounds(const Operand& operand) {
        const auto whole = [](const Value& v) -> std::optional<qint64> {
            if (v.isInt())
                return v.toInt();
            const double d = v.toDouble();
            if (!v.isNumber() || !(d >= -9.2e18 && d <= 9.2e18) || d != std::trunc(d))
                return std::nullopt;
            return qint64(d);
        };
        const auto first = whole(resolve(*operand.from));
        const auto last = whole(resolve(*operand.to));
        if (!first || !last)
            return std::nullopt;
        return std::pair(*first, *last);
    }

    // The numbers of a range, each end included, descending when the first end
    // is the larger. A longer range than any template needs would only
    // exhaust the memory: it is an error.
    Array rangeItems(std::pair<qint64, qint64> bounds) {
        static constexpr quint64 longest = 1000000;
        const auto [first, last] = bounds;
        const quint64 span = first <= last ? quint64(last) - quint64(first) : quint64(first) - quint64(last);
        if (span >= longest)
            throw Error(QStringLiteral("range too long: a range holds at most %1 numbers").arg(longest));
        Array items;
        items.reserve(qsizetype(span + 1));
        const qint64 direction = first <= last ? 1 : -1;
        for (qint64 i = first;; i += direction) {
            step();
            items.append(i);
            if (i == last)
                break;
        }
        return items;
    }

    Value resolve(const Compiled& expression) {
        Value value = resolve(expression.base);
        for (const FilterCall& call : expression.filters)
            value = apply(call, value);
        return value;
    }

    Value apply(const FilterCall& call, const Value& value) {
        Array arguments;
        arguments.reserve(qsizetype(call.arguments.size()));
        for (const Operand& argument : call.arguments)
            arguments.append(resolve(argument));
        if (call.entry->withContext)
            return call.entry->withContext(value, arguments, m_context);
        return call.entry->plain(value, arguments);
    }

    bool test(const Condition& condition) {
        using Op = Instruction::Op;
        // A range stays two numbers unless something other than "in" needs
        // its items.
        struct Slot {
            Value value;
            std::optional<std::pair<qint64, qint64>> range;
        };
        const auto valueOf = [this](Slot& slot) -> const Value& {
            if (slot.range) {
                slot.value = rangeItems(*slot.range);
                slot.range.reset();
            }
            return slot.value;
        };
        std::vector<Slot> stack;
        for (const Instruction& instruction : condition) {
            if (instruction.op == Op::Push) {
                const Compiled& operand = *instruction.operand;
                if (operand.base.kind == Operand::Kind::Range && operand.filters.empty())
                    stack.push_back({Value(), rangeBounds(operand.base)});
                else
                    stack.push_back({resolve(operand), std::nullopt});
                continue;
            }
            if (instruction.op == Op::Not) {
                stack.back() = {!valueOf(stack.back()).isTruthy(), std::nullopt};
                continue;
            }
            Slot right = std::move(stack.back());
            stack.pop_back();
            Slot& left = stack.back();
            if (instruction.op == Op::In && right.range) {
                const Value& needle = valueOf(left);
                const auto [first, last] = *right.range;
                const double v = needle.toDouble();
                const bool inside =
                    needle.isInt()
                        ? (needle.toInt() >= std::min(first, last) && needle.toInt() <= std::max(first, last))
                        : (needle.isNumber() && v == std::trunc(v) && v >= double(std::min(first, last)) &&
                           v <= double(std::max(first, last)));
                left = {inside, std::nullopt};
                continue;
            }
            const bool result = binary(instruction.op, valueOf(left), valueOf(right));
            left = {result, std::nullopt};
        }
        return !stack.empty() && valueOf(stack.back()).isTruthy();
    }

    static bool binary(Instruction::Op op, const Value& left, const Value& right) {
        using Op = Instruction::Op;
        switch (op) {
        case Op::And:
            return left.isTruthy() && right.isTruthy();
        case Op::Or:
            return left.isTruthy() || right.isTruthy();
        case Op::In:
            if (const Array* items = right.array())
                return items->contains(left);
            if (right.isText())
                return left.isText() && right.text().contains(left.text());
            if (const Dict* dict = right.dict())
                return left.isText() && dict->count(left.text()) > 0;
            return false;
        case Op::Equal:
            return left == right;
        case Op::NotEqual:
            return !(left == right);
        default:
            break;
        }
        int order = 0;
        if (left.isNumber() && right.isNumber()) {
            if (left.isInt() && right.isInt())
                order = left.toInt() < right.toInt() ? -1 : left.toInt() > right.toInt() ? 1 : 0;
            else if (left.toDouble() < right.toDouble())
                order = -1;
            else if (left.toDouble() > right.toDouble())
                order = 1;
            else if (left.toDouble() != right.toDouble())
                return false; // not a number
        } else if (left.isText() && right.isText()) {
            order = QString::compare(left.text(), right.text());
        } else {
            return false;
        }
        switch (op) {
        case Op::Less:
            return order < 0;
        case Op::LessEqual:
            return order <= 0;
        case Op::Greater:
            return order > 0;
        default:
            return order >= 0;
        }
    }

    QString render(const Document& document);

private:
    struct Frame {
        enum class Kind { Plain, Loop, Scoped, Filtered } kind = Kind::Plain;
        const std::vector<int>* body = nullptr;
        std::size_t index = 0;
        const Node* node = nullptr;
        // A loop's items (and a dictionary's values for "for k, v").
        Array items;
        Array values;
        qsizetype iteration = 0;
        // The buffer the body writes to; a filter block's result goes to target.
        std::size_t output = 0;
        std::size_t target = 0;
    };

    void startIteration(Frame& frame) {
        m_context.push();
        setLoopVariables(*frame.node, frame.items.at(frame.iteration),
                         frame.values.isEmpty() ? Value() : frame.values.at(frame.iteration));
        Dict loop;
        loop.emplace(QStringLiteral("first"), frame.iteration == 0);
        loop.emplace(QStringLiteral("last"), frame.iteration == frame.items.size() - 1);
        loop.emplace(QStringLiteral("counter"), qint64(frame.iteration + 1));
        loop.emplace(QStringLiteral("counter0"), qint64(frame.iteration));
        loop.emplace(QStringLiteral("length"), qint64(frame.items.size()));
        m_context.set(QStringLiteral("forloop"), std::move(loop));
        frame.index = 0;
    }

    void setLoopVariables(const Node& node, const Value& item, const Value& second) {
        m_context.set(node.name, item);
        if (!node.secondName.isEmpty())
            m_context.set(node.secondName, second);
    }

    void startLoop(const Node& node, std::size_t output) {
        const Value sequence = resolve(*node.value);
        Frame frame;
        frame.kind = Frame::Kind::Loop;
        frame.node = &node;
        frame.body = &node.body;
        frame.output = output;
        if (const Array* items = sequence.array()) {
            frame.items = *items;
        } else if (const Dict* dict = sequence.dict()) {
            for (const auto& [key, value] : *dict) {
                frame.items.append(key);
                if (!node.secondName.isEmpty())
                    frame.values.append(value);
            }
        } else if (sequence.isText()) {
            for (const QString& piece : graphemes(sequence.text()))
                frame.items.append(piece);
        }
        if (!node.where.empty()) {
            Array kept;
            Array keptValues;
            for (qsizetype i = 0; i < frame.items.size(); ++i) {
                step();
                m_context.push();
                setLoopVariables(node, frame.items.at(i), frame.values.isEmpty() ? Value() : frame.values.at(i));
                const bool keep = test(node.where);
                m_context.pop();
                if (keep) {
                    kept.append(frame.items.at(i));
                    if (!frame.values.isEmpty())
                        keptValues.append(frame.values.at(i));
                }
            }
            frame.items = std::move(kept);
            frame.values = std::move(keptValues);
        }
        if (frame.items.isEmpty()) {
            m_context.push();
            m_frames.push_back({Frame::Kind::Scoped, &node.emptyBody, 0, &node, {}, {}, 0, output});
            return;
        }
        m_frames.push_back(std::move(frame));
        startIteration(m_frames.back());
    }

    // Ends the innermost frame's body: the next iteration, or the frame gone.
    void finish() {
        Frame& frame = m_frames.back();
        switch (frame.kind) {
        case Frame::Kind::Plain:
            break;
        case Frame::Kind::Scoped:
            m_context.pop();
            break;
        case Frame::Kind::Loop:
            m_context.pop();
            if (++frame.iteration < frame.items.size()) {
                step();
                startIteration(frame);
                return;
            }
            break;
        case Frame::Kind::Filtered: {
            Value value = m_outputs.back();
            for (const FilterCall& call : frame.node->filters)
                value = apply(call, value);
            m_outputs.pop_back();
            value.printTo(m_outputs.at(frame.target));
            written(m_outputs.at(frame.target));
            break;
        }
        }
        m_frames.pop_back();
    }

    Context& m_context;
    std::vector<Frame> m_frames;
    std::vector<QString> m_outputs;
};

QString Renderer::render(const Document& document) {
    m_outputs.emplace_back();
    m_frames.push_back({Frame::Kind::Plain, &document.root, 0, nullptr, {}, {}, 0, 0});
    const Node* current = nullptr;
    try {
        while (!m_frames.empty()) {
            Frame& frame = m_frames.back();
            current = frame.node;
            if (frame.index >= frame.body->size()) {
                finish();
                continue;
            }
            const Node& node = document.nodes[std::size_t((*frame.body)[frame.index++])];
            const std::size_t output = frame.output;
            current = &node;
            step();
            switch (node.kind) {
            case Node::Kind::Text:
                m_outputs[output] += node.text;
                written(m_outputs[output]);
                break;
            case Node::Kind::Print:
                resolve(*node.value).printTo(m_outputs[output]);
                written(m_outputs[output]);
                break;
            case Node::Kind::If:
                for (const Node::Branch& branch : node.branches) {
                    if (branch.condition.empty() || test(branch.condition) != branch.negate) {
                        m_frames.push_back({Frame::Kind::Plain, &branch.body, 0, &node, {}, {}, 0, output});
                        break;
                    }
                }
                break;
            case Node::Kind::For:
                startLoop(node, output);
                break;
            case Node::Kind::FilterBlock:
                m_outputs.emplace_back();
                m_frames.push_back(
                    {Frame::Kind::Filtered, &node.body, 0, &node, {}, {}, 0, m_outputs.size() - 1, output});
                break;
            case Node::Kind::Block:
                m_frames.push_back({Frame::Kind::Plain, &node.body, 0, &node, {}, {}, 0, output});
                break;
            case Node::Kind::Fail:
                throw Error(node.text);
            case Node::Kind::Custom:
                node.custom->render(m_context, m_outputs[output]);
                written(m_outputs[output]);
                break;
            }
        }
    } catch (const Error& error) {
        if (error.line() > 0 || !current)
            throw;
        throw Error(error.reason(), current->line, current->column);
    }
    return m_outputs.front();
}

Value FilterExpression::resolve(Context& context) const {
    if (!m_compiled)
        return {};
    Renderer renderer(context);
    return renderer.resolve(*m_compiled);
}

// ---------------------------------------------------------------- extensions

void Extension::registerFilter(const QString& name, Filter filter) {
    m_entries.push_back({name, std::move(filter), {}, {}});
}

void Extension::registerFilter(const QString& name, ContextFilter filter) {
    m_entries.push_back({name, {}, std::move(filter), {}});
}

void Extension::registerTag(const QString& name, TagParser parser) {
    m_entries.push_back({name, {}, {}, std::move(parser)});
}

// ---------------------------------------------------------------- environment

struct Environment::Tables {
    QHash<QString, FilterEntry> filters;
    QHash<QString, TagParser> tags;

    void add(const Extension& extension) {
        for (const auto& entry : extension.m_entries) {
            if (entry.tag) {
                if (!tags.contains(entry.name))
                    tags.insert(entry.name, entry.tag);
            } else if (!filters.contains(entry.name)) {
                filters.insert(entry.name, {entry.plain, entry.withContext});
            }
        }
    }
};

Environment::Environment(const std::vector<std::shared_ptr<Extension>>& extensions)
    : m_tables(std::make_unique<Tables>()) {
    m_tables->add(*builtInFilters(*this));
    for (const auto& extension : extensions)
        if (extension)
            m_tables->add(*extension);
}

Environment::~Environment() = default;

const Environment::FilterEntry* Environment::filter(const QString& name) const {
    const auto found = m_tables->filters.constFind(name);
    return found == m_tables->filters.cend() ? nullptr : &found.value();
}

const TagParser* Environment::tag(const QString& name) const {
    const auto found = m_tables->tags.constFind(name);
    return found == m_tables->tags.cend() ? nullptr : &found.value();
}

std::shared_ptr<const Document> Environment::parse(const QString& text) const {
    Parser parser(*this);
    return parser.parse(text);
}

QString Environment::render(const QString& text, Dict context) const {
    if (m_cancelled && m_cancelled())
        throw Error(QStringLiteral("render cancelled"));
    return render(*parse(text), std::move(context));
}

QString Environment::render(const Document& document, Dict context) const {
    Context scopes(std::move(context));
    scopes.m_stepsLeft = m_stepLimit;
    scopes.m_stepLimit = m_stepLimit;
    scopes.m_outputLimit = m_outputLimit;
    if (m_cancelled) {
        if (m_cancelled())
            throw Error(QStringLiteral("render cancelled"));
        scopes.m_cancelled = &m_cancelled;
    }
    Renderer renderer(scopes);
    return renderer.render(document);
}

} // namespace Template
