// SPDX-License-Identifier: GPL-3.0-or-later
// The compiled form of a template, which the parser makes and the renderer
// walks (TemplateParser.cpp, TemplateRenderer.cpp). Private to the template
// library.
#pragma once

#include "platform/template/TemplateEngine.h"

#include <memory>
#include <optional>
#include <vector>

namespace Template {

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

// --- The words of a tag (TemplateWords.cpp) ----------------------------------

bool isQuote(QChar c);
// The words of a tag: split at spaces outside quotes, then "|", ":" and ","
// joined to their neighbours ("x | f: a, b" is the one word "x|f:a,b").
QStringList splitWords(const QString& content);
// Splits at a separator outside quotes, keeping empty parts.
QStringList splitOutsideQuotes(const QString& text, QChar separator);
qsizetype indexOutsideQuotes(const QString& text, QStringView needle);
std::optional<Value> literal(const QString& word);

} // namespace Template
