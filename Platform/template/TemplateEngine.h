// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/template/TemplateValue.h"

#include <QString>
#include <QStringList>

#include <exception>
#include <functional>
#include <memory>
#include <vector>

// The template language of export templates, prompts and file names:
// {{ variables|with:filters }}, {% tags %} and {# comments #}, with the
// white-space marks "-" (trim) and "+" (keep) inside the delimiters.
//
// A render reads only its context: it opens no file (so include and extends
// fail when reached), runs nothing and reaches no network. Parsing and
// rendering keep their nesting on explicit stacks, so a deeply nested
// template gives its error or its text, never a stack overflow.
namespace Template {

// A syntax or render error: the reason and where the tag that caused it
// starts (1-based; 0 when the error was raised outside a template, by a filter
// before the engine placed it).
class Error : public std::exception {
public:
    explicit Error(QString reason, int line = 0, int column = 0);
    const QString& reason() const { return m_reason; }
    int line() const { return m_line; }
    int column() const { return m_column; }
    // The reason, then " (line L, column C)" once placed.
    const char* what() const noexcept override { return m_what.constData(); }

private:
    QString m_reason;
    int m_line;
    int m_column;
    QByteArray m_what;
};

// The scopes of one render: the context dictionary at the bottom and one
// scope more for each iteration of a for loop (and its empty block). Lookups
// search from the innermost scope outwards; writes go to the innermost.
class Context {
public:
    explicit Context(Dict values = {});
    Value lookup(const QString& name) const;
    // An absent value removes the name from the innermost scope.
    void set(const QString& name, Value value);
    void push();
    void pop();

private:
    friend class Renderer;
    friend class Environment;
    std::vector<Dict> m_scopes;
    qint64 m_stepsLeft = -1;
    qint64 m_stepLimit = -1;
    qsizetype m_outputLimit = -1;
    const std::function<bool()>* m_cancelled = nullptr;
    unsigned m_stepsSinceCancelCheck = 0;
};

// A compiled "value|filter:arg,arg|filter" expression, for the tags of
// extensions.
class FilterExpression {
public:
    FilterExpression() = default;
    Value resolve(Context& context) const;
    struct Compiled;
    explicit FilterExpression(std::shared_ptr<const Compiled> compiled) : m_compiled(std::move(compiled)) {}

private:
    std::shared_ptr<const Compiled> m_compiled;
};

// A parsed tag of an extension; it writes its output (often nothing) to out.
// Errors it throws end the render at the tag's position.
class TagNode {
public:
    virtual ~TagNode() = default;
    virtual void render(Context& context, QString& out) const = 0;
};

class Environment;

// What a tag parser is given: the tag's words (split at spaces outside
// quotes, with "|", ":" and "," bound to their neighbours, the tag's name
// first), and the means to compile a filter expression.
class TagToken {
public:
    QStringList words;
    // Throws Error for an unknown filter or a malformed expression.
    FilterExpression compile(const QString& expression) const;

private:
    friend class Parser;
    const Environment* m_environment = nullptr;
};

using Filter = std::function<Value(const Value& value, const Array& arguments)>;
using ContextFilter = std::function<Value(const Value& value, const Array& arguments, Context& context)>;
// Parses one occurrence of a tag; throws Error with the reason when the tag
// is malformed.
using TagParser = std::function<std::unique_ptr<TagNode>(const TagToken& token)>;

// Filters and tags added to the language. Filters fail by throwing Error.
class Extension {
public:
    void registerFilter(const QString& name, Filter filter);
    void registerFilter(const QString& name, ContextFilter filter);
    void registerTag(const QString& name, TagParser parser);

private:
    friend class Environment;
    struct Entry {
        QString name;
        Filter plain;
        ContextFilter withContext;
        TagParser tag;
    };
    std::vector<Entry> m_entries;
};

class Document;

// The language: the built-in filters and tags, then the extensions' (a name
// already taken keeps its first meaning).
class Environment {
public:
    explicit Environment(const std::vector<std::shared_ptr<Extension>>& extensions = {});
    ~Environment();
    Environment(const Environment&) = delete;
    Environment& operator=(const Environment&) = delete;

    // Parses the text; throws Error.
    std::shared_ptr<const Document> parse(const QString& text) const;
    // Parses and renders the text against the context; throws Error and then
    // gives no output at all.
    QString render(const QString& text, Dict context) const;
    QString render(const Document& document, Dict context) const;

    // At most this many steps (nodes, loop iterations, range elements) per
    // render, then the error "render too long: ..."; none by default. For
    // callers that must finish quickly whatever the template says.
    void setStepLimit(qint64 steps) { m_stepLimit = steps; }
    // At most this many characters in any text a render writes (its output,
    // a filter block's body), then the error "render too large: ..."; none by
    // default. Keeps a runaway template from exhausting the memory.
    void setOutputLimit(qsizetype characters) { m_outputLimit = characters; }
    // Asked before a render and then every kCancelCheckSteps steps, on the
    // render's thread: once it answers true the render ends with the error
    // "render cancelled". For renders that the user or the application's quit
    // may stop while they run on another thread.
    void setCancelCheck(std::function<bool()> cancelled) { m_cancelled = std::move(cancelled); }
    static constexpr unsigned kCancelCheckSteps = 64;

    struct FilterEntry {
        Filter plain;
        ContextFilter withContext;
    };
    const FilterEntry* filter(const QString& name) const;
    const TagParser* tag(const QString& name) const;

private:
    struct Tables;
    std::unique_ptr<Tables> m_tables;
    qint64 m_stepLimit = -1;
    qsizetype m_outputLimit = -1;
    std::function<bool()> m_cancelled;
};

} // namespace Template
