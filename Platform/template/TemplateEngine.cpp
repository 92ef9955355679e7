// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/template/TemplateEngine.h"
#include "platform/template/TemplateDocument.h"

#include "platform/template/TemplateFilters.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <limits>

#include <optional>

namespace Template {

// ---------------------------------------------------------------- errors

Error::Error(QString reason, int line, int column) : m_reason(std::move(reason)), m_line(line), m_column(column) {
    // The text is built once and kept as bytes in the object, since what() hands out a bare
    // pointer into it. A line of 0 means not yet placed, and then the reason stands alone.
    QString what = m_reason;
    if (m_line > 0)
        what += QStringLiteral(" (line %1, column %2)").arg(m_line).arg(m_column);
    m_what = what.toUtf8();
}

// ---------------------------------------------------------------- context

Context::Context(Dict values) {
    // This bottom scope is what lets set() use back() without testing for an empty list.
    m_scopes.push_back(std::move(values));
}

Value Context::lookup(const QString& name) const {
    // Innermost first, so a loop variable hides an outer value of the same name.
    for (auto scope = m_scopes.rbegin(); scope != m_scopes.rend(); ++scope) {
        const auto found = scope->find(name);
        if (found != scope->end())
            return found->second;
    }
    return {};
}

void Context::set(const QString& name, Value value) {
    // Erasing uncovers rather than hides: an outer scope's value of that name is found again.
    if (value.isAbsent())
        m_scopes.back().erase(name);
    else
        m_scopes.back()[name] = std::move(value);
}

void Context::push() {
    m_scopes.emplace_back();
}

void Context::pop() {
    // The bottom scope stays even when pop() is called once too often.
    if (m_scopes.size() > 1)
        m_scopes.pop_back();
}

// ---------------------------------------------------------------- extensions

void Extension::registerFilter(const QString& name, Filter filter) {
    // The members left empty tell the kinds of entry apart; Tables::add tests tag first.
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
                // The first entry of a name wins. Filters and tags have separate tables, so one of
                // each may share a name.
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
    // The built-ins go in first, so no extension can replace them.
    m_tables->add(*builtInFilters(*this));
    for (const auto& extension : extensions)
        if (extension)
            m_tables->add(*extension);
}

Environment::~Environment() = default;

const Environment::FilterEntry* Environment::filter(const QString& name) const {
    // The pointer leads into the table, which is filled in the constructor only. Compiled filter
    // calls keep it, so a document must not outlive its environment.
    const auto found = m_tables->filters.constFind(name);
    return found == m_tables->filters.cend() ? nullptr : &found.value();
}

const TagParser* Environment::tag(const QString& name) const {
    const auto found = m_tables->tags.constFind(name);
    return found == m_tables->tags.cend() ? nullptr : &found.value();
}

QString Environment::render(const QString& text, Dict context) const {
    // Asked before parsing, so a render already cancelled does no work.
    if (m_cancelled && m_cancelled())
        throw Error(QStringLiteral("render cancelled"));
    return render(*parse(text), std::move(context));
}

} // namespace Template
