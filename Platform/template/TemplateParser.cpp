// SPDX-License-Identifier: GPL-3.0-or-later
// A template's text read into its compiled form: words, tags and expressions.
#include "platform/template/TemplateDocument.h"
#include "platform/template/TemplateEngine.h"

#include "platform/template/TemplateFilters.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <limits>

#include <optional>

namespace Template {

// ---------------------------------------------------------------- parser

class Parser {
public:
    explicit Parser(const Environment& environment) : m_environment(environment) {}

    std::shared_ptr<const Compiled> compileExpression(const QString& text) const {
        auto compiled = std::make_shared<Compiled>();
        // The range is looked for before the filters, so each end is an expression with filters of
        // its own: in "1...n|f" the filter applies to n alone. An end left out, as in "1...", is
        // compiled as an empty text and fails below with the missing name.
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
        // The filters are stored from left to right, the order they are written in.
        compiled->base = operand(parts.first());
        for (qsizetype i = 1; i < parts.size(); ++i)
            compiled->filters.push_back(filterCall(parts.at(i)));
        return compiled;
    }

    FilterCall filterCall(const QString& text) const {
        // Only the first colon outside quotes divides the name from the arguments; a later one
        // stays part of its argument.
        const qsizetype colon = indexOutsideQuotes(text, u":");
        const QString name = colon < 0 ? text : text.left(colon);
        FilterCall call;
        // The filter is resolved while parsing, so an unknown one is an error even in a branch
        // that would never be rendered. The call keeps a pointer into the environment's table.
        call.entry = m_environment.filter(name);
        if (!call.entry)
            throw Error(QStringLiteral("Unknown filter '%1'.").arg(name));
        // An empty argument becomes a default operand instead of being dropped, so later ones keep
        // their places: "f:a,,b" passes three arguments.
        if (colon >= 0)
            for (const QString& argument : splitOutsideQuotes(text.mid(colon + 1), u','))
                call.arguments.push_back(argument.isEmpty() ? Operand() : operand(argument));
        return call;
    }

    Operand operand(const QString& word) const {
        Operand result;
        // Literals are tried first, so a word that literal() accepts can never be read as a
        // variable.
        if (const auto value = literal(word)) {
            result.literal = *value;
            return result;
        }
        result.kind = Operand::Kind::Lookup;
        qsizetype i = 0;
        // Reads up to the next "." or "[" and leaves i there; the loop below goes on from that
        // same i.
        const auto readName = [&] {
            const qsizetype start = i;
            while (i < word.size() && word.at(i) != u'.' && word.at(i) != u'[')
                ++i;
            return word.mid(start, i - start);
        };
        result.head = readName();
        // A word such as ".a" or "[0]" has no head. The emptiness test must come first, as it also
        // protects at(0) from an empty word.
        if (result.head.isEmpty() || word.at(0) == u']' || isQuote(word.at(0)))
            throw Error(QStringLiteral("Invalid variable '%1'").arg(word));
        // For "a.b[0].c" the head is "a" and the segments are the name "b", the literal key 0 and
        // the name "c".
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
                // A key that is no literal is a lookup of its own: "a[b.c]" stores the path "b",
                // "c" for the renderer to resolve. Brackets within the key are refused, since a
                // key path holds plain names only.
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
        // Operands go straight to the output while operators wait on a stack until one that binds
        // no tighter, a closing parenthesis or the end releases them. "a and b or not c" comes out
        // as a, b, and, c, not, or. Throughout, expectOperand tells whether an operand or a binary
        // operator must come next, which is how malformed conditions are caught.
        const auto invalid = [&] {
            return Error(QStringLiteral("'%1' statements should use the syntax `%1 <condition>`.").arg(tagName));
        };
        if (words.isEmpty())
            throw invalid();
        using Op = Instruction::Op;
        // Operators are matched as whole words, so they need spaces around them. "not" is missing
        // here because it takes one operand and is handled apart.
        static const QHash<QString, Op> binary = {
            {QStringLiteral("in"), Op::In},          {QStringLiteral("or"), Op::Or},
            {QStringLiteral("and"), Op::And},        {QStringLiteral("=="), Op::Equal},
            {QStringLiteral("!="), Op::NotEqual},    {QStringLiteral("<"), Op::Less},
            {QStringLiteral("<="), Op::LessEqual},   {QStringLiteral(">"), Op::Greater},
            {QStringLiteral(">="), Op::GreaterEqual}};
        // A higher number binds tighter. "not a == b" therefore means not (a == b): the comparison
        // at 5 is emitted before the waiting "not" at 4.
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
            // Parentheses may touch their neighbours, as in "(a" and "b)", so they are peeled off
            // both ends of the word and counted. A word of parentheses alone leaves nothing in the
            // middle.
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
                    // A prefix operator releases nothing and leaves expectOperand true, so "not
                    // not a" is accepted and gives a, not, not.
                    pending.push_back(Op::Not);
                } else if (op != binary.end()) {
                    if (expectOperand)
                        throw invalid();
                    // Releasing operators of equal precedence too makes them group from the left:
                    // "a or b or c" becomes a, b, or, c, or. An open parenthesis stops the loop,
                    // so nothing outside it is emitted early.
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
                // Everything since the matching open parenthesis is emitted, then its mark is
                // removed. Running out of pending operators first means that the parenthesis was
                // never opened.
                while (!pending.empty() && pending.back()) {
                    emitOp(*pending.back());
                    pending.pop_back();
                }
                if (pending.empty())
                    throw invalid();
                pending.pop_back();
            }
        }
        // Catches a condition that ends in an operator, such as "a and".
        if (expectOperand)
            throw invalid();
        while (!pending.empty()) {
            // A mark still waiting here is a parenthesis that was never closed.
            if (!pending.back())
                throw invalid();
            emitOp(*pending.back());
            pending.pop_back();
        }
        // The result is never empty, since at least one operand was pushed. The parser relies on
        // that: an empty condition marks an else branch.
        return output;
    }

    std::shared_ptr<Document> parse(const QString& text);

private:
    // A piece of the template. The content is the raw text for Text, the inside of the delimiters
    // on one line for Variable and Tag, and empty for Comment.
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
        // An index and not a pointer, because the node list may move its elements as it grows. The
        // end is the name of the tag that closes the block.
        int node;
        enum class Part { Branch, ForBody, ForEmpty, Body } part;
        QString end;
    };
    std::vector<int>& currentBody(Document& document) const {
        // Outside any block new nodes go to the root. The reference returned points into the node
        // list and holds only until the next node is added.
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
        // The node goes in first: appending may move the whole list, which would leave a body
        // reference taken earlier dangling. The body gets the index of the new last node.
        document.nodes.push_back(std::move(node));
        currentBody(document).push_back(int(document.nodes.size() - 1));
    }
    void open(Document& document, Node node, Open::Part part, const QString& end) {
        // The node is added while its parent is still the innermost block. Pushing to m_open first
        // would make the block its own child.
        add(document, std::move(node));
        m_open.push_back({int(document.nodes.size() - 1), part, end});
    }
    // The innermost open block, which the tag must continue or close.
    Node& expectOpen(Document& document, const QString& tag, std::initializer_list<QString> ends) const {
        if (m_open.empty())
            throw Error(QStringLiteral("Unknown template tag '%1'").arg(tag));
        // The error names the tag the open block is waiting for, not the one found: "endif" inside
        // a for loop reports that `endfor` was not found. The node returned must not be used after
        // another one is added.
        for (const QString& end : ends)
            if (m_open.back().end == end)
                return document.nodes[std::size_t(m_open.back().node)];
        throw Error(QStringLiteral("`%1` was not found.").arg(m_open.back().end));
    }
    void tag(Document& document, const Token& token);

    const Environment& m_environment;
    // The blocks still open, outermost first. This explicit stack replaces recursion, so the
    // nesting of blocks does not deepen the call stack.
    std::vector<Open> m_open;
};

namespace {

QString joinLines(const QString& content) {
    // Lets a tag run over several lines: each is trimmed and they are joined with single spaces,
    // so "if a" followed by an indented "and b" reads "if a and b". Line breaks inside quotes are
    // treated the same way.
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
    // Works in two passes: the first cuts the text into tokens, the second applies the trim marks,
    // which needs the neighbours on both sides to exist.
    std::vector<Token> tokens;
    int line = 1;
    int column = 1;
    // Counting never goes back, so positions must be asked for in ascending order. In return the
    // whole text is counted only once.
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
            // A lone brace is plain text. Only the search moves on; textStart stays, so the brace
            // ends up in the surrounding text token.
            position = brace + 1;
            continue;
        }
        const QString close = kind == u'{'   ? QStringLiteral("}}")
                              : kind == u'%' ? QStringLiteral("%}")
                                             : QStringLiteral("#}");
        // The search starts after both opening characters, so the "%" of "{%}" cannot serve to
        // open and to close the tag at once.
        const qsizetype end = text.indexOf(close, brace + 2);
        // The text before the tag is placed and pushed before the tag itself, which keeps the
        // tokens in order and the positions ascending.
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
        // One mark is taken from each end. A "+" is removed like a "-" but sets no flag, so the
        // white space stays. When the inside is a single "-", it is gone before the end is tested
        // and trims only in front.
        if (inner.startsWith(u'-') || inner.startsWith(u'+')) {
            token.trimBefore = inner.front() == u'-';
            inner.remove(0, 1);
        }
        if (inner.endsWith(u'-') || inner.endsWith(u'+')) {
            token.trimAfter = inner.back() == u'-';
            inner.chop(1);
        }
        // A comment loses its content but stays a token, so its trim marks still work on the text
        // around it.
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
        // Only the text directly next to the tag is trimmed, line breaks included; another tag in
        // between stops it. A text may end up empty, which parse() skips, and it keeps the line
        // and column it had before trimming.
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
    // The parser can be used again after an earlier parse that threw with blocks still open.
    m_open.clear();
    std::vector<std::pair<int, int>> openedAt; // where each open block's tag starts
    // The whole text is cut into tokens before the first node is made. An unclosed tag is thrown
    // from here, outside the try, and already carries its position.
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
                // splitWords joins filters and arguments to their value, so "x | f: a" is one
                // word; a second word is therefore a mistake.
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
                // A tag opens one block, closes one or leaves the number as it is, as elif, else
                // and empty do. Comparing the sizes keeps openedAt in step with m_open without
                // tag() having to report what it did.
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
            // Errors from the expression code and from extension tag parsers usually have no
            // position and get that of the current token. One already placed is passed on
            // untouched.
            if (error.line() > 0)
                throw;
            throw Error(error.reason(), token.line, token.column);
        }
    }
    // Reports the innermost block left open, at the place where it was opened rather than at the
    // end of the text.
    if (!m_open.empty())
        throw Error(QStringLiteral("`%1` was not found.").arg(m_open.back().end), openedAt.back().first,
                    openedAt.back().second);
    return document;
}

void Parser::tag(Document& document, const Token& token) {
    // The built-in names are tested before the environment's tags, so an extension tag named "if"
    // would never be reached.
    const QStringList words = splitWords(token.content);
    if (words.isEmpty())
        throw Error(QStringLiteral("Missing tag name"));
    const QString& name = words.first();
    Node node;
    node.line = token.line;
    node.column = token.column;

    if (name == u"if" || name == u"ifnot") {
        node.kind = Node::Kind::If;
        // The condition is compiled before the block opens, so a malformed one leaves nothing half
        // open. "ifnot" differs only in the negate flag of its first branch.
        node.branches.push_back({condition(words.mid(1), name), name == u"ifnot", {}});
        open(document, std::move(node), Open::Part::Branch, QStringLiteral("endif"));
    } else if (name == u"elif") {
        Node& owner = expectOpen(document, name, {QStringLiteral("endif")});
        // An empty condition on the last branch means that else has been seen, and no branch may
        // follow it.
        if (owner.branches.back().condition.empty())
            throw Error(QStringLiteral("`endif` was not found."));
        // New nodes go to the last branch, so adding one is all it takes to redirect what follows.
        owner.branches.push_back({condition(words.mid(1), name), false, {}});
    } else if (name == u"else") {
        Node& owner = expectOpen(document, name, {QStringLiteral("endif")});
        if (owner.branches.back().condition.empty())
            throw Error(QStringLiteral("`endif` was not found."));
        // A default branch has an empty condition, which marks it as the else.
        owner.branches.push_back({});
    } else if (name == u"endif" || name == u"endfor" || name == u"endfilter" || name == u"endblock") {
        // Each closing tag must match the innermost block exactly. Once that is popped, new nodes
        // go to its parent again.
        expectOpen(document, name, {name});
        m_open.pop_back();
    } else if (name == u"for") {
        // for x in seq [where condition], for key, value in dictionary
        const auto invalid = [] {
            return Error(
                QStringLiteral("'for' statements should use the syntax: `for <x> in <y> [where <condition>]`."));
        };
        // Either four words, or at least six when a where follows: five would mean a where without
        // a condition. "key, value" counts as one word, because splitWords joins it at the comma.
        if (words.size() < 4 || words.at(2) != u"in" ||
            (words.size() > 4 && (words.at(4) != u"where" || words.size() < 6)))
            throw invalid();
        const QStringList names = words.at(1).split(u',');
        // At most two names, and none empty, as "key," would give.
        if (names.size() > 2 || names.contains(QString()))
            throw invalid();
        // A loop variable must be a plain name. A literal or a dotted name is never looked up as a
        // single variable, so the body could not read it.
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
        // Refuses a second "empty" in the same loop.
        if (m_open.back().part == Open::Part::ForEmpty)
            throw Error(QStringLiteral("`endfor` was not found."));
        // Later nodes now go to the loop's empty body. The expected end is unchanged, so the same
        // endfor closes the loop.
        m_open.back().part = Open::Part::ForEmpty;
    } else if (name == u"filter") {
        // A chain such as "a | b:1" is joined into one word, so a valid tag has exactly two.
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
        // The failure is stored as a node instead of thrown, so an include in a branch that is not
        // taken does no harm.
        node.kind = Node::Kind::Fail;
        node.text =
            QStringLiteral("Template %1 can't be loaded: templates are rendered without a loader.").arg(words.at(1));
        add(document, std::move(node));
    } else if (const TagParser* parser = m_environment.tag(name)) {
        TagToken tagToken;
        // The extension gets the words with the tag's name first, and the environment so that it
        // can compile expressions.
        tagToken.words = words;
        tagToken.m_environment = &m_environment;
        node.kind = Node::Kind::Custom;
        // The node is added but no block is opened, so an extension tag stands alone and has no
        // body. A parser that returns null is reported like an unknown tag.
        node.custom = (*parser)(tagToken);
        if (!node.custom)
            throw Error(QStringLiteral("Unknown template tag '%1'").arg(name));
        add(document, std::move(node));
    } else {
        throw Error(QStringLiteral("Unknown template tag '%1'").arg(name));
    }
}

FilterExpression TagToken::compile(const QString& expression) const {
    // The environment is set when the parser hands the token to an extension, so compile() is
    // meant for such tokens only. Its errors have no position; parse() gives them that of the tag.
    Parser parser(*m_environment);
    return FilterExpression(parser.compileExpression(expression));
}

std::shared_ptr<const Document> Environment::parse(const QString& text) const {
    // Each call has its own parser, so no open blocks are shared between parses. The document
    // keeps pointers to this environment's filters and must be dropped before it.
    Parser parser(*this);
    return parser.parse(text);
}

} // namespace Template
